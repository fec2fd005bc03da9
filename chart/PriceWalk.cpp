/*
 * Converts the three input texts to a walk's numbers, without checking their range.
 */
#include "PriceWalk.h"

#include "framework/runtime/Text.h"

namespace quorbel {

WalkInputs ReadWalkInputs(std::string_view priceText, std::string_view stepText,
                          std::string_view countText) noexcept {
    WalkInputs inputs;
    inputs.startingPrice = rt::Val(priceText);
    inputs.step = rt::Val(stepText);
    // Zero and negative counts pass; RunPriceWalk makes no flip for them.
    inputs.flipCount = rt::CInt32(rt::Val(countText));
    return inputs;
}

}  // namespace quorbel

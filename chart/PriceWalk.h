#pragma once

#include <cstdint>
#include <string_view>

#include "framework/runtime/BackgroundTasks.h"

namespace quorbel {

// The three inputs of a walk, read from the chart window's fields.
struct WalkInputs {
    double startingPrice = 0.0;
    double step = 0.0;
    int32_t flipCount = 0;
};

// Val of each text, in the order price, step, count; the count goes through CInt32.
WalkInputs ReadWalkInputs(std::string_view priceText, std::string_view stepText,
                          std::string_view countText) noexcept;

// One coin flip from a source: an rt::Ref<rt::Random> (a nil one raises NilObjectException) or
// anything else with InRange(min, max).
template <class Source>
int32_t FlipCoin(Source& source) {
    if constexpr (requires { source->InRange(0, 1); }) {
        return source->InRange(0, 1);
    } else {
        return source.InRange(0, 1);
    }
}

// The coin-flip price walk: for each flip i = 1..flipCount the price moves down by the step on
// outcome 0 and up on 1, onFlip(i, price) receives the new price, and the background tasks get
// their turn. No flip count below 1 makes a flip.
template <class Source, class OnFlip>
void RunPriceWalk(const WalkInputs& inputs, Source&& source, OnFlip&& onFlip) {
    double price = inputs.startingPrice;
    // Down on 0, up otherwise, chosen without a branch: the outcomes are random, so a branch would
    // be mispredicted every other flip. Adding -step is exactly subtracting step.
    const double moves[2] = {-inputs.step, inputs.step};
    // A 64-bit counter: a count of INT32_MAX must end without the counter overflowing.
    for (int64_t i = 1; i <= inputs.flipCount; ++i) {
        price += moves[FlipCoin(source) != 0];
        onFlip(static_cast<int32_t>(i), price);
        rt::YieldToBackgroundTasks();
    }
}

}  // namespace quorbel

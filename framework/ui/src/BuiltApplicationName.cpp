#include "BuiltApplicationName.h"

namespace ui::detail {
namespace {

// Constant-initialised: it is there before any dynamic initialiser sets it.
const char* builtName = nullptr;

}  // namespace

BuiltApplicationName::BuiltApplicationName(const char* name) noexcept {
    builtName = name;
}

const char* BuiltApplicationName::Name() noexcept {
    return builtName;
}

}  // namespace ui::detail

#pragma once

namespace ui::detail {

// The application's name, given by the program's target when it is built, the way a bundle
// names its application: quorbel_application_name(<target> <name>) in CMake adds a source to
// the program that sets it before main. The platform's own windows (message boxes) show it;
// without one, they show the executable's file name.
class BuiltApplicationName {
public:
    explicit BuiltApplicationName(const char* name) noexcept;

    // The name, or null for a program built without one.
    static const char* Name() noexcept;
};

}  // namespace ui::detail

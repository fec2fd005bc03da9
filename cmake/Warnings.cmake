# Project-wide compiler flags: warnings, optional -Werror, optional sanitizers.
add_library(quorbel_flags INTERFACE)
target_compile_options(quorbel_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(QUORBEL_WERROR)
    target_compile_options(quorbel_flags INTERFACE -Werror)
endif()
if(QUORBEL_SANITIZE)
    target_compile_options(quorbel_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(quorbel_flags INTERFACE -fsanitize=address,undefined)
endif()

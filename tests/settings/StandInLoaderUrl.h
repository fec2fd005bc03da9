#pragma once

#include <string_view>

// The chart library's loader address of a test build. Its stand-in listens on a port that the
// test's server gets from the kernel, so the address is known only at run time: empty until set.
namespace quorbel::settings::test {

// Throws std::length_error for an address longer than a loopback address can be.
void SetChartLoaderUrl(std::string_view url);

}  // namespace quorbel::settings::test

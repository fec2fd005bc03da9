#pragma once

#include <cstdint>

namespace rt {

// About how many bytes this process can still allocate: what the system has available for new
// allocations, or less where the process's limit of address space or of data comes first. Gives
// the largest value when the system tells nothing.
uint64_t MemoryLeft() noexcept;

}  // namespace rt

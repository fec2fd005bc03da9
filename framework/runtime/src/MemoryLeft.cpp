#include "framework/runtime/MemoryLeft.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include <sys/resource.h>

namespace rt {
namespace {

// A "Name:   1234 kB" line of a /proc file, in bytes.
std::optional<uint64_t> KilobyteField(const char* file, std::string_view name) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':') {
            try {
                return std::stoull(line.substr(name.size() + 1)) * 1024;
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

// What is left under a limit of the process, given what the process holds of it now.
std::optional<uint64_t> LeftUnder(int resource, std::string_view heldField) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    const uint64_t held = KilobyteField("/proc/self/status", heldField).value_or(0);
    return limit.rlim_cur > held ? limit.rlim_cur - held : 0;
}

}  // namespace

uint64_t MemoryLeft() noexcept {
    try {
        uint64_t left = KilobyteField("/proc/meminfo", "MemAvailable")
                            .value_or(std::numeric_limits<uint64_t>::max());
        for (const std::optional<uint64_t> under :
             {LeftUnder(RLIMIT_AS, "VmSize"), LeftUnder(RLIMIT_DATA, "VmData")}) {
            left = std::min(left, under.value_or(left));
        }
        return left;
    } catch (const std::bad_alloc&) {
        return 0;  // not even the few bytes to read the figures
    }
}

}  // namespace rt

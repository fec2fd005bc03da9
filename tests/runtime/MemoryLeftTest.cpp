/*
 * Holds rt::MemoryLeft() against figures the kernel publishes under /proc. The second test lowers
 * the soft limit on address space, then on data, measures under it and puts the old limit back.
 */
#include "framework/runtime/MemoryLeft.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include <sys/resource.h>

namespace {

// A "Name:   1234 kB" figure of a /proc file, in bytes.
uint64_t Figure(const char* file, const std::string& name) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with(name + ":")) {
            // stoull skips the blanks after the colon and stops at " kB": "VmSize:   2048 kB"
            // gives 2048 * 1024 = 2097152.
            return std::stoull(line.substr(name.size() + 1)) * 1024;
        }
    }
    ADD_FAILURE() << "no " << name << " in " << file;
    return 0;
}

TEST(MemoryLeft, IsWhatTheSystemHasAvailable) {
    const uint64_t left = rt::MemoryLeft();
    EXPECT_GT(left, 0u);
    EXPECT_LE(left, Figure("/proc/meminfo", "MemTotal"));
}

TEST(MemoryLeft, IsNoMoreThanTheProcessMayStillMapOrHoldAsData) {
    constexpr uint64_t kAllowance = 64 << 20;
    struct Case {
        int resource;
        const char* held;
    };
    for (const Case& c : {Case{RLIMIT_AS, "VmSize"}, Case{RLIMIT_DATA, "VmData"}}) {
        SCOPED_TRACE(c.held);
        rlimit before{};
        ASSERT_EQ(::getrlimit(c.resource, &before), 0);
        rlimit lowered = before;
        // The hard limit is kept, so the old soft limit can be set again afterwards.
        lowered.rlim_cur = Figure("/proc/self/status", c.held) + kAllowance;
        if (before.rlim_cur != RLIM_INFINITY && before.rlim_cur < lowered.rlim_cur) {
            GTEST_SKIP() << "the limit is lower already";
        }
        ASSERT_EQ(::setrlimit(c.resource, &lowered), 0);
        const uint64_t left = rt::MemoryLeft();
        ::setrlimit(c.resource, &before);
        EXPECT_LE(left, kAllowance);
        // The lower bound leaves room for memory the process takes between reading the figure and
        // measuring.
        EXPECT_GT(left, kAllowance / 2);
    }
}

}  // namespace

// Chart making when memory runs out. This program replaces the global allocation functions so
// that a test can make every large allocation fail.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "ChartWindowDriver.h"
#include "framework/runtime/Exceptions.h"
#include "framework/ui/testing/TestSeams.h"

namespace {

std::atomic<std::size_t> largestAllowedAllocation{std::numeric_limits<std::size_t>::max()};

}  // namespace

void* operator new(std::size_t size) {
    if (size > largestAllowedAllocation.load(std::memory_order_relaxed)) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Every form of new and delete that allocates plainly goes the same way, so that none is paired
// with another allocator's (the sanitizers check the pairs).
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

TEST(ChartMakingOutOfMemory, ReachesTheLastHandlerAndGraphIsReadyAgain) {
    programtest::ChartWindowDriver driver;
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    ui::test::MsgBoxRecorder messages;
    window.tfNumber()->SetText("2000000");

    largestAllowedAllocation = 16 << 20;
    window.pbGraph()->Push();
    largestAllowedAllocation = std::numeric_limits<std::size_t>::max();

    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"An error occurred in pbGraph.Action()",
                                        std::to_string(rt::OutOfMemoryException::kNumber)}));
    EXPECT_EQ(window.pbGraph()->Caption(), "Graph");
    EXPECT_TRUE(window.pbGraph()->Enabled());
    EXPECT_EQ(window.charts->Count(), 1);
    EXPECT_EQ(window.lbGraphs()->Text(), "Charts: 1");
}

}  // namespace

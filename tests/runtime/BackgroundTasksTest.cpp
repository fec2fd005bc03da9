/*
 * Checks that a yield calls the installed hook once, that it does nothing without one, and that
 * installing a hook returns the previous one, null if there was none.
 */
#include "framework/runtime/BackgroundTasks.h"

#include <gtest/gtest.h>

namespace {

int yields = 0;

TEST(BackgroundTasks, YieldRunsTheInstalledHook) {
    rt::YieldToBackgroundTasks();  // nothing installed: nothing runs
    const rt::BackgroundTaskHook before = rt::SetBackgroundTaskHook([] { ++yields; });
    EXPECT_EQ(before, nullptr);
    rt::YieldToBackgroundTasks();
    rt::YieldToBackgroundTasks();
    EXPECT_EQ(yields, 2);
    EXPECT_NE(rt::SetBackgroundTaskHook(nullptr), nullptr);
    rt::YieldToBackgroundTasks();
    EXPECT_EQ(yields, 2);
}

}  // namespace

// The user-interface tests' main: the framework's own start (RuntimeInit) makes the
// application object, as the program's main does. Listing the tests needs no display.

#include <gtest/gtest.h>

#include "framework/ui/Runtime.h"
#include "framework/ui/TestSeams.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    ui::RuntimeInit();
    // No test waits for a person: a message box that a test does not expect is recorded here.
    const ui::test::MsgBoxRecorder unexpectedMessages;
    return RUN_ALL_TESTS();
}

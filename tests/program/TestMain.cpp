#include <gtest/gtest.h>

#include "framework/ui/Runtime.h"

// The program's windows need the framework's application object before anything is made.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ui::RuntimeInit();
    return RUN_ALL_TESTS();
}

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The chart library's server and the child processes need an event loop; no window of the
    // tests' own is shown.
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

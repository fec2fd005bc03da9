// Shared main of the web view tests: the engine, loaded from a plug-in, wants shared OpenGL
// contexts asked for before the application object exists, as the framework does at start.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> application;
    // Listing the tests needs no display; the build lists them without one.
    if (!::testing::GTEST_FLAG(list_tests)) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        application = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "framework/ui/Runtime.h"

// The program's windows need the framework's application object before anything is made. They
// are real windows on Qt's offscreen platform, also when ctest lists the tests at build time.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    ui::RuntimeInit();
    const int failed = RUN_ALL_TESTS();
    ui::RuntimeExit();
    return failed;
}

// A program that forgot to ask for shared OpenGL contexts before making its application object
// still gets a working view.

#include "TestView.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace viewertest {
namespace {

TEST(HtmlViewerWithoutSharedContexts, AViewStillLoadsAPage) {
    ASSERT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QTemporaryDir folder;
    TestView view;
    view.LoadSourceAndWait("<html><body>shown</body></html>", folder.filePath("page"));
    EXPECT_EQ(view.Run("document.body.textContent"), std::optional<std::string>("\"shown\""));
}

}  // namespace
}  // namespace viewertest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

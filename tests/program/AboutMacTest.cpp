/*
 * Checks the about window: its design, the addresses its buttons give out, the life of its
 * implicit instance and its class record. The fixture takes the implicit instance before a test
 * and closes it afterwards, so the next test starts with a window of its own. The record test
 * needs no window and does without the fixture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "AboutMac.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/testing/QtAccess.h"
#include "framework/ui/testing/TestSeams.h"
#include "quorbel/Settings.h"

namespace {

class AboutMacTest : public ::testing::Test {
protected:
    void SetUp() override { window = quorbel::implicit::AboutMac(); }
    void TearDown() override {
        // A test may have closed the window and cleared the reference itself, as the one on the
        // implicit instance does.
        if (window) {
            ui::qt::FrameOf(*window)->close();
        }
        window = nullptr;
        // Work that closing left in the event queue runs now, before the next SetUp asks for the
        // implicit instance.
        QApplication::processEvents();
    }

    rt::Ref<quorbel::AboutMac> window;
};

TEST_F(AboutMacTest, IsBuiltFromItsDesign) {
    EXPECT_EQ(window->Title(), "About");
    EXPECT_EQ(window->Width(), 374);
    EXPECT_EQ(window->Height(), 331);
    EXPECT_FALSE(window->Resizeable());
    EXPECT_FALSE(window->MaximizeButton());
    EXPECT_TRUE(window->MinimizeButton());
    EXPECT_FALSE(window->MenuBar());

    EXPECT_EQ(window->pbBook()->Caption(), "Go to Book Home Page");
    EXPECT_EQ(window->pbApp()->Caption(), "Go to App Home Page");
    EXPECT_EQ(window->pbBook()->Top(), 291);
    EXPECT_EQ(window->pbApp()->Top(), 94);
    EXPECT_EQ(window->Label1()->Text(), "For an extensive discussion of whether or not stock ");
    // Lines in a label's text are parted by carriage returns, not line feeds.
    EXPECT_EQ(window->lbCopyright()->Text(), std::string("Quorbel\rby\r") +
                                                 quorbel::settings::kAuthorName + "\r" +
                                                 quorbel::settings::kCopyrightLine);
    EXPECT_EQ(window->lbBookPitch()->Text(),
              std::string("market chart patterns are real, see my book:\r\rMalvestine\r\rat\r\r") +
                  quorbel::settings::kBookPageDisplay);
    EXPECT_EQ(window->Line1()->X2(), 350);
    EXPECT_EQ(window->Line1()->Y1(), 128);
}

TEST_F(AboutMacTest, EachButtonHandsItsAddressToTheBrowserOncePerPress) {
    ui::test::ShowURLRecorder browser;
    window->pbBook()->Push();
    window->pbApp()->Push();
    window->pbBook()->Push();
    // Three presses give three entries in the order pressed; the repeated book address shows that
    // a second press is neither dropped nor merged.
    EXPECT_EQ(browser.Texts(),
              (std::vector<std::string>{quorbel::settings::kBookUrl, quorbel::settings::kAppUrl,
                                        quorbel::settings::kBookUrl}));
    EXPECT_TRUE(ui::qt::FrameOf(*window)->isVisible());
}

TEST_F(AboutMacTest, TheImplicitInstanceIsTheOpenWindowUntilItIsClosed) {
    EXPECT_EQ(quorbel::implicit::AboutMac(), window);
    // A weak reference watches the window without keeping it alive. The fixture's own reference
    // has to go too, or Lock would still find the window after the close.
    rt::WeakRef<quorbel::AboutMac> closed(window);
    ui::qt::FrameOf(*window)->close();
    window = nullptr;
    QApplication::processEvents();
    EXPECT_FALSE(closed.Lock());
}

TEST(AboutMacRecord, DeclaresItsElevenMethodsAndTwoEvents) {
    const rt::ClassRecord& record = quorbel::AboutMac::BuildClassRecord();
    std::vector<std::string> methods;
    for (const rt::MethodRecord& method : record.Methods()) {
        methods.push_back(method.name);
    }
    // The order is compared as well, so moving a method in the record fails here just as adding
    // one does.
    EXPECT_EQ(methods,
              (std::vector<std::string>{"Layout", "CreateControls", "_CreateControls0", "pbBook",
                                        "lbCopyright", "lbBookPitch", "pbApp", "Line1", "Label1",
                                        "pbBook_Action", "pbApp_Action"}));
    EXPECT_EQ(record.FindMethod("_CreateControls0")->attributes.size(), 1u);
    std::vector<int32_t> events;
    for (const auto& [number, handler] : record.Handlers()) {
        events.push_back(number);
    }
    // Sorted first, so the order in which the record gives its handlers doesn't matter.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<int32_t>{7, 16}));
}

}  // namespace

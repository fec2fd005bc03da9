/*
 * Drives a real chart window and checks both its fields and what its page has drawn. Opening the
 * window makes a chart by itself, so a test that counts charts or reads Graph's caption first
 * waits until Graph is ready. Failures are brought about from outside: by a temporary folder that
 * can't be used, a cleared generator, an emptied plug-in entry or a huge flip count.
 * MsgBoxRecorder collects the messages these give, except in the one test that answers a real box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ChartPage.h"
#include "ChartWindowDriver.h"
#include "Charts.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/PluginLoader.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/testing/QtAccess.h"
#include "framework/ui/testing/TestSeams.h"

namespace {

using programtest::ChartWindowDriver;

TEST(ChartsRecord, DeclaresItsMethodsEventsAndProperties) {
    const rt::ClassRecord& record = quorbel::Charts::BuildClassRecord();
    // Compared by address, so BuildClassRecord has to give the same record object on each call.
    EXPECT_EQ(record.Base(), &ui::Window::BuildClassRecord());
    std::vector<std::string> methods;
    for (const rt::MethodRecord& method : record.Methods()) {
        methods.push_back(method.name);
        EXPECT_EQ(method.attributes.size(), method.name == "_CreateControls0" ? 1u : 0u)
            << method.name;
    }
    // The list is compared in the record's order, so a method added, renamed or moved has to be
    // changed here too.
    EXPECT_EQ(methods, (std::vector<std::string>{
                           "Layout",           "CreateControls", "_CreateControls0",
                           "pbGraph",          "lbFlips",        "lbStartingPrice",
                           "htmlChart",        "tfPrice",        "lbPerFlip",
                           "tfFlip",           "tfNumber",       "lbGraphs",
                           "pbBack",           "pbGraph_Action", "htmlChart_DocumentComplete",
                           "tfNumber_KeyDown", "pbBack_Action",  "EditMenu",
                           "EditSelectAll",    "EditSeparator2", "EditClear",
                           "EditPaste",        "EditCopy",       "EditCut",
                           "EditSeparator1",   "EditUndo",       "FileMenu",
                           "FileQuit",         "Open",           "Resized",
                           "MakeChart"}));
    EXPECT_EQ(record.FindMethod("tfNumber_KeyDown")->parameters,
              (std::vector<std::string>{"TextField", "String"}));
    EXPECT_EQ(record.FindMethod("tfNumber_KeyDown")->result, "Boolean");
    // These lookups would not notice an additional handler; the count after them does.
    for (int32_t event : {7, 16, 27, 29}) {
        EXPECT_NE(record.HandlerFor(event), nullptr) << event;
    }
    EXPECT_EQ(record.Handlers().size(), 4u);
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(record.Properties().size(), 3u);
    EXPECT_EQ(record.Properties()[0].name, "rand");
    EXPECT_EQ(record.Properties()[1].name, "charts");
    EXPECT_EQ(record.Properties()[2].name, "chartPointer");
    EXPECT_EQ(record.Properties()[2].type, rt::ValueType::Int32);
}

class ChartsTest : public ::testing::Test {
protected:
    // Made anew for each test and destroyed with it, which closes the window if the test left it
    // open.
    ChartWindowDriver driver;
};

TEST_F(ChartsTest, TheWindowIsBuiltFromItsDesign) {
    auto& window = *driver.window;
    EXPECT_EQ(window.Title(), "Quorbel");
    EXPECT_EQ(window.Width(), 640);
    EXPECT_EQ(window.Height(), 480);
    EXPECT_EQ(window.MinWidth(), 610);
    EXPECT_EQ(window.MinHeight(), 400);
    EXPECT_TRUE(window.Resizeable());
    // With 50 taken off each side length, 641 by 431 gives the 591 by 381 at which the first chart
    // is drawn.
    EXPECT_EQ(window.htmlChart()->Width(), 641);
    EXPECT_EQ(window.htmlChart()->Height(), 431);
    EXPECT_EQ(window.pbBack()->Caption(), "Back");
    EXPECT_EQ(window.tfPrice()->Text(), "50.00");
    EXPECT_EQ(window.tfFlip()->Text(), "0.50");
    EXPECT_EQ(window.tfNumber()->Text(), "200");
    EXPECT_EQ(window.lbFlips()->Text(), "Number of Flips:");
    EXPECT_EQ(window.lbPerFlip()->Text(), "Per Flip:");
    EXPECT_EQ(window.lbStartingPrice()->Text(), "Price:");
    EXPECT_EQ(window.FileQuit()->Text(), "&Quit");
    EXPECT_EQ(window.EditSelectAll()->Text(), "Select &All");
}

TEST_F(ChartsTest, TheKeyboardFocusRunsFromGraphThroughTheViewAndTheFieldsToBack) {
    auto& window = *driver.window;
    const std::vector<std::pair<std::string, QWidget*>> stops = {
        {"pbGraph", ui::qt::WidgetOf(*window.pbGraph())},
        {"htmlChart", ui::qt::WidgetOf(*window.htmlChart())},
        {"tfPrice", ui::qt::WidgetOf(*window.tfPrice())},
        {"tfFlip", ui::qt::WidgetOf(*window.tfFlip())},
        {"tfNumber", ui::qt::WidgetOf(*window.tfNumber())},
        {"pbBack", ui::qt::WidgetOf(*window.pbBack())},
    };
    // The control whose widget is the widget or holds it.
    const auto owner = [&stops](QWidget* widget) -> std::string {
        // Climbs from a widget to its parents, because focus may rest on a widget inside a
        // control; the name found is then that of the control. A widget outside all six gives an
        // empty name.
        for (; widget != nullptr; widget = widget->parentWidget()) {
            for (const auto& [name, stop] : stops) {
                if (stop == widget) {
                    return name;
                }
            }
        }
        return {};
    };
    // The walk starts from Graph's own widget, so Graph counts as visited already.
    std::vector<std::string> order = {"pbGraph"};
    QWidget* widget = stops.front().second;
    // The focus chain is a ring that also holds widgets without Tab focus. The loop ends when all
    // six controls were met, and the limit of 500 steps lets a missing one fail the comparison
    // instead of looping forever.
    for (int step = 0; step < 500 && order.size() < stops.size(); ++step) {
        widget = widget->nextInFocusChain();
        const std::string name =
            (widget->focusPolicy() & Qt::TabFocus) != 0 ? owner(widget) : std::string();
        // Only the first visit counts, so a control with several inner widgets appears once in the
        // order.
        if (!name.empty() && std::find(order.begin(), order.end(), name) == order.end()) {
            order.push_back(name);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"pbGraph", "htmlChart", "tfPrice", "tfFlip",
                                               "tfNumber", "pbBack"}));
}

TEST_F(ChartsTest, OpeningMakesTheFirstChartWithTheDesignInputs) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    EXPECT_EQ(window.Top(), 100);
    EXPECT_EQ(window.Left(), 500);
    for (const auto& label :
         {window.lbFlips(), window.lbGraphs(), window.lbPerFlip(), window.lbStartingPrice()}) {
        EXPECT_EQ(label->TextSize(), 11.0F);
    }
    EXPECT_TRUE(window.rand);
    EXPECT_EQ(window.charts->Count(), 1);
    // chartPointer is a zero-based index into charts, while the label shows their count. At index
    // 0 there is no earlier chart, so Back is off.
    EXPECT_EQ(window.chartPointer, 0);
    EXPECT_EQ(window.lbGraphs()->Text(), "Charts: 1");
    EXPECT_FALSE(window.pbBack()->Enabled());
    EXPECT_EQ(window.pbGraph()->Caption(), "Graph");
    EXPECT_TRUE(driver.GraphHasFocus());

    const auto drawn = driver.Drawn();
    EXPECT_EQ(drawn.rows, 201);  // the header and one row per flip
    EXPECT_EQ(drawn.width, 591);
    EXPECT_EQ(drawn.height, 381);
}

TEST_F(ChartsTest, ReturnInTheFlipCountMakesAChartAndOtherKeysReachTheField) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    // Emptied first, so that the typed digits are the whole text and don't join the 200 of the
    // design.
    window.tfNumber()->SetText("");
    driver.Type(window.tfNumber(), Qt::Key_3, "3");
    driver.Type(window.tfNumber(), Qt::Key_5, "5");
    EXPECT_EQ(window.tfNumber()->Text(), "35");
    // The keypad's Enter is another key: no chart.
    driver.Type(window.tfNumber(), Qt::Key_Enter, "\r", Qt::KeypadModifier);
    // No wait is needed to see that no chart came: a chart is stored while the key is being
    // handled, as the count right after Return shows further down.
    EXPECT_EQ(window.charts->Count(), 1);
    // Return in the other fields makes no chart either.
    driver.Type(window.tfPrice(), Qt::Key_Return, "\r");
    EXPECT_EQ(window.charts->Count(), 1);

    driver.Type(window.tfNumber(), Qt::Key_Return, "\r");
    EXPECT_EQ(window.charts->Count(), 2);
    driver.WaitUntilGraphIsReady();
    EXPECT_EQ(window.tfNumber()->Text(), "35");
    EXPECT_EQ(window.lbGraphs()->Text(), "Charts: 2");
    EXPECT_TRUE(window.pbBack()->Enabled());
    // 35 flips and the header row.
    EXPECT_EQ(driver.Drawn().rows, 36);
}

TEST_F(ChartsTest, BackStepsThroughTheHistoryAndANewChartGoesAfterTheNewest) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    // The history then holds charts of 200, 10 and 20 flips at indexes 0, 1 and 2. Their row
    // counts of 201, 11 and 21 differ, so a drawing tells which page is shown.
    for (const char* flips : {"10", "20"}) {
        window.tfNumber()->SetText(flips);
        window.pbGraph()->Push();
        driver.WaitUntilGraphIsReady();
    }
    ASSERT_EQ(window.chartPointer, 2);
    EXPECT_EQ(window.lbGraphs()->Text(), "Charts: 3");

    window.pbBack()->Push();
    // Waits for the drawing, since Graph stays ready during a step back and its caption would not
    // show when the page has changed.
    driver.WaitForDrawingOf(11);
    EXPECT_EQ(window.chartPointer, 1);
    EXPECT_TRUE(window.pbBack()->Enabled());
    EXPECT_TRUE(driver.GraphHasFocus());

    window.pbBack()->Push();
    driver.WaitForDrawingOf(201);
    EXPECT_EQ(window.chartPointer, 0);
    EXPECT_FALSE(window.pbBack()->Enabled());
    EXPECT_EQ(window.lbGraphs()->Text(), "Charts: 3");

    window.tfNumber()->SetText("5");
    window.pbGraph()->Push();
    driver.WaitUntilGraphIsReady();
    // The pointer stood at 0 with three pages stored. The new page goes to index 3, and the pages
    // at 1 and 2 are kept rather than cut off.
    EXPECT_EQ(window.chartPointer, 3);
    EXPECT_EQ(window.lbGraphs()->Text(), "Charts: 4");
    EXPECT_TRUE(window.pbBack()->Enabled());
    EXPECT_EQ(window.charts->Count(), 4);
}

TEST_F(ChartsTest, ResizingRewritesEveryPageAndReloadsTheCurrentOne) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    for (const char* flips : {"10", "20", "30", "40"}) {
        window.tfNumber()->SetText(flips);
        window.pbGraph()->Push();
        driver.WaitUntilGraphIsReady();
    }
    // Two steps back from index 4 of five pages lead over the 30-flip page to the 20-flip page at
    // index 2. That leaves pages on both sides of the current one, all of which the resize has to
    // rewrite.
    window.pbBack()->Push();
    driver.WaitForDrawingOf(31);
    window.pbBack()->Push();
    driver.WaitForDrawingOf(21);
    ASSERT_EQ(window.chartPointer, 2);

    driver.ResizeContent(800, 600);
    // At the design size the view is 1 wider and 49 lower than the window. A content of 800 by 600
    // thus gives a view of 801 by 551, and a chart of 751 by 501.
    const int32_t width = window.htmlChart()->Width() - 50;
    const int32_t height = window.htmlChart()->Height() - 50;
    EXPECT_EQ(width, 801 - 50);
    EXPECT_EQ(height, 551 - 50);
    // The text runs on to the next key so that the numbers match whole: a height of 501 must not
    // be found in 5010.
    const std::string size = "'width'                  : " + std::to_string(width) +
                             ",  'height'                 : " + std::to_string(height) +
                             ",  'tooltip'";
    for (int32_t i = 0; i <= window.charts->LastIndex(); ++i) {
        EXPECT_NE(window.charts->At(i).find(size), std::string::npos) << "page " << i;
    }
    // The third page is shown again, at the new size.
    const auto drawn = driver.WaitForDrawing(
        [width](const ChartWindowDriver::Drawing& drawing) { return drawing.width == width; },
        "the new width");
    // The page had 21 rows at its old size too, which is why the wait goes by the width. The row
    // count then shows that the current page was reloaded and not another.
    EXPECT_EQ(drawn.rows, 21);
    EXPECT_EQ(drawn.width, width);
    EXPECT_EQ(drawn.height, height);
}

TEST_F(ChartsTest, ResizingWritesTheSizeAChartIsMadeWithForAnyViewSize) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    // A second page, so that the loop below also checks one that is not current.
    window.pbGraph()->Push();
    driver.WaitUntilGraphIsReady();
    // Without a temporary file no page is shown again: no view has to draw these sizes.
    const ui::test::MsgBoxRecorder messages;
    driver.BreakTemporaryFolder();
    // Taking 50 from the smallest int32, or from 49 above it, would leave the range of the type; a
    // height of 49 falls just below zero, to -1. The last pair is the size of the design. The
    // expected numbers come from ChartSizeForView, so the test holds resizing to that function's
    // rule and has none of its own.
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    for (const auto& [viewWidth, viewHeight] :
         {std::pair{kMin, kMin + 49}, std::pair{0, 49}, std::pair{641, 431}}) {
        window.htmlChart()->SetWidth(viewWidth);
        window.htmlChart()->SetHeight(viewHeight);
        // Called directly, so the pages are rewritten before it returns and the window itself
        // needs no resizing.
        window.Resized();
        const quorbel::ChartSize size = quorbel::ChartSizeForView(viewWidth, viewHeight);
        const std::string written = "'width'                  : " + std::to_string(size.width) +
                                    ",  'height'                 : " + std::to_string(size.height) +
                                    ",  'tooltip'";
        for (int32_t i = 0; i <= window.charts->LastIndex(); ++i) {
            EXPECT_NE(window.charts->At(i).find(written), std::string::npos)
                << viewWidth << " by " << viewHeight << ", page " << i;
        }
    }
    // One message for each call of Resized. The pages were rewritten all the same, as the checks
    // in the loop show, so the rewriting doesn't depend on the file.
    EXPECT_EQ(messages.Texts().size(), 3u);
    driver.RestoreTemporaryFolder();
}

TEST_F(ChartsTest, WithoutATemporaryFileNothingIsStoredOrShown) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    ui::test::MsgBoxRecorder messages;
    driver.BreakTemporaryFolder();

    window.pbGraph()->Push();
    // The file is needed before the page is stored, so the history and its label are unchanged.
    EXPECT_EQ(window.charts->Count(), 1);
    EXPECT_EQ(window.lbGraphs()->Text(), "Charts: 1");
    // No page was handed to the view, so no completed load comes to make Graph ready again.
    EXPECT_EQ(window.pbGraph()->Caption(), "Wait...");
    EXPECT_FALSE(window.pbGraph()->Enabled());

    driver.ResizeContent(700, 500);
    // The stored page takes the new size although it can't be shown: 700 + 1 - 50 is 651.
    EXPECT_NE(window.charts->At(0).find("'width'                  : 651,"), std::string::npos);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Sorry, can't make temporary file.",
                                                          "Sorry, can't make temporary file."}));

    // With a folder again, Return in the flip count makes a chart and Graph is ready after it.
    driver.RestoreTemporaryFolder();
    // Graph is still disabled here; Return in the field makes a chart regardless of the button's
    // state.
    driver.Type(window.tfNumber(), Qt::Key_Return, "\r");
    driver.WaitUntilGraphIsReady();
    EXPECT_EQ(window.charts->Count(), 2);

    driver.BreakTemporaryFolder();
    window.pbBack()->Push();
    // The step back is not taken when its page can't be shown: the pointer stays at 1, and Back
    // stays enabled for another try.
    EXPECT_EQ(window.chartPointer, 1);
    EXPECT_TRUE(window.pbBack()->Enabled());
    // The two from before and one from Back.
    EXPECT_EQ(messages.Texts().size(), 3u);
    driver.RestoreTemporaryFolder();
}

// Dismisses the next real message box with a press of Return and keeps what it showed. The key's
// release never comes: on a desktop it goes to whatever has the keyboard once the box is gone.
class ReturnToTheNextMessageBox {
public:
    // Has to exist before the action that opens the box. The box holds that call in an event loop
    // of its own, and this timer fires inside it.
    ReturnToTheNextMessageBox() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Until the box is on the screen the poll just goes on; the key press below needs the
            // box's native window.
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            // Stopped before the key is pressed, so that this object answers one box and leaves a
            // later one alone.
            poll_.stop();
            title = box->windowTitle().toStdString();
            text = box->text().toStdString();
            QTest::keyPress(box->windowHandle(), Qt::Key_Return);
        });
        poll_.start(10);
    }

    std::string title;
    std::string text;

private:
    QTimer poll_;
};

TEST_F(ChartsTest, AMessageBoxBearsTheApplicationsNameAndTheReturnThatClosedItDoesNotStayDown) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    driver.BreakTemporaryFolder();
    const ReturnToTheNextMessageBox box;
    // Returns only when the box has been closed, so the box's title and text can be read right
    // after it.
    window.pbGraph()->Push();
    driver.RestoreTemporaryFolder();
    EXPECT_EQ(box.text, "Sorry, can't make temporary file.");
    EXPECT_EQ(box.title, "Quorbel");
    EXPECT_EQ(ui::qt::FrameOf(window)->windowTitle(), "Quorbel");

    // A digit is typed into the field, and makes no chart.
    driver.Type(window.tfNumber(), Qt::Key_5, "5");
    // The box got the press and no release followed. A key state kept by counting presses and
    // releases would still show the key as held, and typing a digit could then pass for Return.
    EXPECT_FALSE(ui::Keyboard()->AsyncKeyDown(36));
    EXPECT_EQ(window.charts->Count(), 1);
    // The 5 went in behind the 200 of the design.
    EXPECT_EQ(window.tfNumber()->Text(), "2005");
}

TEST_F(ChartsTest, ANilGeneratorGivesItsOneMessageAndGraphStaysBusy) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    ui::test::MsgBoxRecorder messages;
    // Cleared after the first chart is done, so that it is the push below that meets the missing
    // generator.
    window.rand = nullptr;
    window.pbGraph()->Push();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Tried to access a Nil object."}));
    // This error leaves Graph busy, unlike the failure in the next test, which gives two messages
    // and makes Graph ready again.
    EXPECT_EQ(window.pbGraph()->Caption(), "Wait...");
    EXPECT_EQ(window.charts->Count(), 1);
}

TEST_F(ChartsTest, AnyOtherErrorGivesTwoMessagesAndGraphIsReadyAgainWithTheStoredPageKept) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    ui::test::MsgBoxRecorder messages;
    // Without the viewer's page-loading routine the hand-over to the view fails.
    rt::PluginEntrypointsTable& entries = *rt::PluginEntrypoints();
    void* loadPage = entries.At(4);
    entries.Set(4, nullptr);
    window.pbGraph()->Push();
    // Put back before any check. The table is shared by the whole process and filled only once, so
    // an entry left empty would fail the tests that follow.
    entries.Set(4, loadPage);

    // The second message is nothing but the exception's number, as text.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"An error occurred in pbGraph.Action()",
                                        std::to_string(rt::PluginUnavailableException::kNumber)}));
    EXPECT_EQ(window.pbGraph()->Caption(), "Graph");
    EXPECT_TRUE(window.pbGraph()->Enabled());
    // The page was stored before the hand-over failed, and stays.
    EXPECT_EQ(window.charts->Count(), 2);
    EXPECT_EQ(window.lbGraphs()->Text(), "Charts: 2");
}

TEST_F(ChartsTest, ACountWhosePageCouldNotBeHeldOrShownIsRefusedAtOnceAndTheHistoryStays) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    // With a second page the pointer is at 1 and Back is enabled, so the checks below can see that
    // a refusal changes neither.
    window.tfNumber()->SetText("10");
    window.pbGraph()->Push();
    driver.WaitUntilGraphIsReady();

    // 2^31 - 1 flips, which every larger count becomes, would need some 92 GB; 10^8 flips fit
    // in this machine's memory but make a page larger than the view draws.
    const std::string counts[] = {"2147483647", "99999999999", std::string(100'000, '9'),
                                  "100000000"};
    for (const std::string& count : counts) {
        // Cut short because one of the counts has 100,000 digits.
        SCOPED_TRACE(count.substr(0, 20));
        // Made anew for each count, so the two messages expected are those of this push alone.
        ui::test::MsgBoxRecorder messages;
        window.tfNumber()->SetText(count);
        window.pbGraph()->Push();
        EXPECT_EQ(messages.Texts(),
                  (std::vector<std::string>{"An error occurred in pbGraph.Action()",
                                            std::to_string(rt::OutOfMemoryException::kNumber)}));
        // Checked without running the event loop: the refusal is over, and Graph is ready again,
        // when Push returns.
        EXPECT_EQ(window.pbGraph()->Caption(), "Graph");
        EXPECT_TRUE(window.pbGraph()->Enabled());
        EXPECT_EQ(window.charts->Count(), 2);
        EXPECT_EQ(window.chartPointer, 1);
        EXPECT_EQ(window.lbGraphs()->Text(), "Charts: 2");
        EXPECT_TRUE(window.pbBack()->Enabled());
    }

    window.pbBack()->Push();
    driver.WaitForDrawingOf(201);
    ui::test::MsgBoxRecorder messages;
    // The field still holds the last count of the loop, so this push is refused too, now with the
    // pointer at 0 and Back off. A refusal that moved the pointer to the newest page would show
    // here.
    window.pbGraph()->Push();
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(window.chartPointer, 0);
    EXPECT_FALSE(window.pbBack()->Enabled());
    EXPECT_EQ(driver.Drawn().rows, 201) << "the view keeps the page it shows";
}

TEST_F(ChartsTest, AMillionFlipChartIsStillMadeAndDrawn) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    window.tfNumber()->SetText("1000000");
    window.pbGraph()->Push();
    // Read before any wait: the page is built and stored by the time Push returns, and loading it
    // comes afterwards.
    EXPECT_EQ(window.charts->Count(), 2);
    driver.WaitUntilGraphIsReady();
    // A row for each flip and the header.
    EXPECT_EQ(driver.WaitForDrawingOf(1'000'001).rows, 1'000'001);
}

TEST_F(ChartsTest, APageWhoseFileWentBeforeTheViewReadItStillMakesGraphReady) {
    auto& window = *driver.window;
    driver.WaitUntilGraphIsReady();
    window.tfNumber()->SetText("10");
    window.pbGraph()->Push();
    // The view reads the file later, from the event loop.
    for (const std::string& file : driver.TemporaryFiles()) {
        // No events have run since the push, so the view has not opened the file yet. The paths
        // were gathered into a list first, so removing files doesn't disturb the walk through the
        // folder.
        std::filesystem::remove(file);
    }
    driver.WaitUntilGraphIsReady();
    // The history holds the page itself and not its file, so losing the file costs no entry.
    EXPECT_EQ(window.charts->Count(), 2);

    // Another chart shows that the view still loads and draws pages after the failed one.
    window.tfNumber()->SetText("20");
    window.pbGraph()->Push();
    driver.WaitUntilGraphIsReady();
    EXPECT_EQ(driver.WaitForDrawingOf(21).rows, 21);
}

TEST_F(ChartsTest, ClosingTheWindowReleasesItAndItsHistory) {
    driver.WaitUntilGraphIsReady();
    // Taken before Close, which clears the driver's reference. Being weak, they don't keep
    // anything alive, so a Lock that still succeeds means something else holds the object.
    rt::WeakRef<quorbel::Charts> window(driver.window);
    rt::WeakRef<rt::StringArray> history(driver.window->charts);
    rt::WeakRef<rt::Random> generator(driver.window->rand);
    driver.Close();
    EXPECT_FALSE(window.Lock());
    EXPECT_FALSE(history.Lock());
    EXPECT_FALSE(generator.Lock());
    EXPECT_FALSE(ui::Window::_GetImplicitWindow("Charts"));
    // The page files are gone as soon as the window is closed; the driver's destructor is not
    // needed for that.
    EXPECT_TRUE(driver.TemporaryFiles().empty());
}

TEST_F(ChartsTest, TheImplicitInstanceIsTheOneWindow) {
    EXPECT_EQ(quorbel::implicit::Charts(), driver.window);
}

TEST_F(ChartsTest, MenuItemAccessorsNeedAMenuBar) {
    auto& window = *driver.window;
    EXPECT_TRUE(window.FileQuit()->IsA(ui::QuitMenuItem::BuildClassRecord()));
    EXPECT_EQ(window.EditSeparator1()->Text(), "-");
    // The accessors go through the window's menu bar when they are called, so without a bar
    // EditCopy throws instead of giving back a null item.
    window.SetMenuBar(nullptr);
    EXPECT_THROW(window.EditCopy(), rt::NilObjectException);
}

}  // namespace

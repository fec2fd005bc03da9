#pragma once

#include <Qt>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Charts.h"
#include "LoopbackServer.h"

namespace programtest {

// Drives one chart window as a user would, with the chart library's stand-in served on a free
// port, where the test build's pages load it from, and a temporary folder of the test's own.
class ChartWindowDriver {
public:
    ChartWindowDriver();
    ~ChartWindowDriver();

    struct Drawing {
        int rows = -1;  // the data table's rows, header included
        int width = -1;
        int height = -1;
    };

    // Spins the event loop until Graph reads "Graph" and is enabled again.
    void WaitUntilGraphIsReady();
    // What the stand-in last drew in the view.
    Drawing Drawn();
    // Waits for the view to show a drawing of that many rows (header included), and gives it:
    // Back and resizing load a page without making Graph busy.
    Drawing WaitForDrawingOf(int rows);
    Drawing WaitForDrawing(const std::function<bool(const Drawing&)>& wanted,
                           const std::string& what);
    bool GraphHasFocus();
    // Presses and releases a key in the control's widget.
    void Type(const rt::Ref<ui::RectControl>& control, Qt::Key key, const std::string& text,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Resizes the window so that its content area has this size.
    void ResizeContent(int width, int height);
    // Takes the run's temporary folder away and points TMPDIR at a folder where none can be
    // made; back to the test's own folder, where the next file makes a new one.
    void BreakTemporaryFolder();
    void RestoreTemporaryFolder();
    // Closes the window by its close button and lets the framework release it.
    void Close();
    // The files in the test's temporary folder and the folders in it.
    std::vector<std::string> TemporaryFiles() const;

    rt::Ref<quorbel::Charts> window;

private:
    viewertest::LoopbackServer server_;
    std::string temporaryFolder_;
    std::optional<std::string> outerTemporaryFolder_;
};

}  // namespace programtest

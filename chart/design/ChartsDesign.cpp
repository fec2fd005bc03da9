/*
 * Supplies the property lists from which the chart window and its controls are made. Each function
 * builds its list on the first call, keeps it in a static and returns a copy.
 * Charts::_CreateControls0 takes the control lists one by one, and the name that opens each list
 * is the one the control is made under and looked up by. Positions are laid out for the starting
 * size of 640 by 480.
 */
#include "ChartsDesign.h"

#include "framework/ui/DesignKinds.h"

namespace quorbel {

std::string ChartsWindowDesign() {
    static const std::string list = ui::WindowList({.width = 640,
                                                    .height = 480,
                                                    .minWidth = 610,
                                                    .minHeight = 400,
                                                    .title = "Quorbel",
                                                    .resizeable = true,
                                                    .maximizeButton = true,
                                                    .composite = true,
                                                    .placement = 2,
                                                    .liveResize = true});
    return list;
}

std::string PbGraphDesign() {
    // Spans 554 to 634, which leaves 6 to the window's right edge; Back ends at 550, 4 before it.
    static const std::string list =
        ui::PushButtonList({"pbGraph", 554, 445, 80, 22, false, false, true, true, 2}, "Graph");
    return list;
}

// The bottom row: captions right-aligned against their fields, the counter left-aligned.
std::string LbFlipsDesign() {
    // Ends at 300, 5 before its field at 305.
    static const std::string list =
        ui::LabelList({"lbFlips", 205, 445, 95, 20, true, false, false, true, 4},
                      {"Number of Flips:", ui::kTextAlignRight, false, false});
    return list;
}

std::string LbStartingPriceDesign() {
    static const std::string list =
        ui::LabelList({"lbStartingPrice", 15, 445, 29, 20, true, false, false, true, 5},
                      {"Price:", ui::kTextAlignRight, false, false});
    return list;
}

std::string HtmlChartDesign() {
    // Ends at 431, clear of the bottom row, which begins at 444.
    static const std::string list =
        ui::HtmlViewerList({"htmlChart", 0, 0, 641, 431, true, true, true, true, 7});
    return list;
}

std::string TfPriceDesign() {
    // With the starting texts of the three fields, 50.00, 0.50 and 200, a walk can end no lower
    // than -50 and no higher than 150.
    static const std::string list =
        ui::TextFieldList({"tfPrice", 47, 444, 50, 22, true, false, false, true, 8}, "50.00");
    return list;
}

std::string LbPerFlipDesign() {
    static const std::string list =
        ui::LabelList({"lbPerFlip", 100, 445, 48, 20, true, false, false, true, 9},
                      {"Per Flip:", ui::kTextAlignRight, false, false});
    return list;
}

std::string TfFlipDesign() {
    static const std::string list =
        ui::TextFieldList({"tfFlip", 153, 444, 50, 22, true, false, false, true, 10}, "0.50");
    return list;
}

std::string TfNumberDesign() {
    static const std::string list =
        ui::TextFieldList({"tfNumber", 305, 444, 50, 22, true, false, false, true, 11}, "200");
    return list;
}

std::string LbGraphsDesign() {
    // Stands until the first chart is made; AppendPage then replaces the whole text with "Charts:
    // 1".
    static const std::string list =
        ui::LabelList({"lbGraphs", 364, 445, 74, 20, true, false, false, true, 13},
                      {"Graphs: 0", ui::kTextAlignLeft, false, false});
    return list;
}

std::string PbBackDesign() {
    static const std::string list =
        ui::PushButtonList({"pbBack", 470, 445, 80, 22, false, false, true, true, 12}, "Back");
    return list;
}

}  // namespace quorbel

/*
 * Composes the property lists of the About window and its controls, along with the two multi-line
 * label texts. Each list is built on the first call, kept in a function-local static and returned
 * as a copy, so a caller may change its string without touching the stored one. The label lists
 * take in their texts during that first call. Positions are fixed numbers, so a control that grows
 * means moving those below it by hand.
 */
#include "AboutMacDesign.h"

#include <string_view>

#include "framework/ui/DesignKinds.h"
#include "quorbel/Settings.h"

namespace quorbel {
namespace {

// A label's lines are separated by a carriage return alone.
constexpr char kLineBreak = '\r';

}  // namespace

// The break goes before each added line, never after the last, so the four lines are joined by
// three breaks.
std::string AboutNoticeText() {
    std::string text = "Quorbel";
    for (std::string_view line : {std::string_view("by"), std::string_view(settings::kAuthorName),
                                  std::string_view(settings::kCopyrightLine)}) {
        text += kLineBreak;
        text += line;
    }
    return text;
}

// An empty view adds a break and no text, which leaves a blank line. The seven lines, three of
// them blank, are joined by six breaks.
std::string AboutRecommendationText() {
    std::string text = "market chart patterns are real, see my book:";
    for (std::string_view line : {std::string_view(), std::string_view("Malvestine"),
                                  std::string_view(), std::string_view("at"), std::string_view(),
                                  std::string_view(settings::kBookPageDisplay)}) {
        text += kLineBreak;
        text += line;
    }
    return text;
}

std::string AboutMacWindowDesign() {
    static const std::string list = ui::WindowList({.width = 374,
                                                    .height = 331,
                                                    .minWidth = 64,
                                                    .minHeight = 64,
                                                    .title = "About",
                                                    .resizeable = false,
                                                    .maximizeButton = false,
                                                    .composite = false,
                                                    .placement = 0,
                                                    .liveResize = false});
    return list;
}

// Both buttons are 228 wide at 73, centred in the 374-pixel window; the labels span its full
// width.
std::string PbBookDesign() {
    // The right edge is 73 + 228 = 301, which leaves 73 of 374 on that side too. The top, 291, is
    // 3 below the end of lbBookPitch at 157 + 131 = 288.
    static const std::string list = ui::PushButtonList(
        {"pbBook", 73, 291, 228, 22, true, true, true, false, 0}, "Go to Book Home Page");
    return list;
}

std::string LbCopyrightDesign() {
    // Ends at 15 + 68 = 83, 11 above pbApp. A further line in the notice needs more height here
    // and a lower start for what follows.
    static const std::string list =
        ui::LabelList({"lbCopyright", 0, 15, 374, 68, true, true, true, false, 1},
                      {AboutNoticeText(), ui::kTextAlignCentre, true, true});
    return list;
}

std::string LbBookPitchDesign() {
    static const std::string list =
        ui::LabelList({"lbBookPitch", 0, 157, 374, 131, true, true, false, false, 2},
                      {AboutRecommendationText(), ui::kTextAlignCentre, true, true});
    return list;
}

std::string PbAppDesign() {
    static const std::string list = ui::PushButtonList(
        {"pbApp", 73, 94, 228, 22, true, true, true, false, 3}, "Go to App Home Page");
    return list;
}

// Its bounds do not match its end points; the design sets both.
std::string Line1Design() {
    // The end points draw a level rule from 20 to 350 at height 128, between the bottom of pbApp
    // at 94 + 22 = 116 and the top of Label1 at 141.
    static const std::string list = ui::LineList({"Line1", 20, 128, 100, 50, 20, 350, 128, 128});
    return list;
}

// Single-line: the sentence goes on in the first line of lbBookPitch, directly below.
std::string Label1Design() {
    // Keep this label and lbBookPitch together when moving either, as one sentence runs through
    // both.
    static const std::string list =
        ui::LabelList({"Label1", 0, 141, 374, 20, true, true, false, false, 4},
                      {"For an extensive discussion of whether or not stock ", ui::kTextAlignCentre,
                       false, true});
    return list;
}

}  // namespace quorbel

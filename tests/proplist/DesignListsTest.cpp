/*
 * Checks the property lists that hold the program's window and control designs, by length in bytes
 * and record by record in content. The expected records come from small builders: a head shared by
 * the controls other than the line, followed by a tail for the kind of control. Designs() pairs
 * them with the function that yields the list and the class record that types its values, and one
 * loop reads each list, compares it and applies it to a real object. Further cases pin the raw
 * bytes of chosen lists and the texts of the About window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AboutMacDesign.h"
#include "ChartsDesign.h"
#include "ListBytes.h"
#include "framework/runtime/PropertyList.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"
#include "quorbel/Settings.h"

namespace {

using listbytes::Hex;
using Records = std::vector<std::pair<std::string, rt::Value>>;

// Each of these helpers names the held type outright, leaving no choice to conversion: U(0) holds
// a uint8_t and I(0) an int32_t, though both are zero.
rt::Value B(bool v) {
    return rt::Value(std::in_place_type<bool>, v);
}
rt::Value I(int32_t v) {
    return rt::Value(std::in_place_type<int32_t>, v);
}
rt::Value S(float v) {
    return rt::Value(std::in_place_type<float>, v);
}
rt::Value U(uint8_t v) {
    return rt::Value(std::in_place_type<uint8_t>, v);
}
rt::Value T(std::string v) {
    return rt::Value(std::in_place_type<std::string>, std::move(v));
}
const rt::Value kWhite(std::in_place_type<rt::Color>, rt::Color{{0xff, 0xff, 0xff, 0x00}});
const rt::Value kBlack(std::in_place_type<rt::Color>, rt::Color{{0x00, 0x00, 0x00, 0x00}});
constexpr int32_t kLeastInt32 = -2147483647 - 1;

// Takes a by value and appends to that copy. Order is kept, which the record-by-record comparison
// relies on.
Records operator+(Records a, const Records& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The designs, transcribed record by record.

Records WindowRecords(int32_t width, int32_t height, int32_t minWidth, int32_t minHeight,
                      std::string title, bool resizeable, bool maximize, bool composite,
                      int32_t placement, bool liveResize) {
    // The keys keep the list's own spelling, such as MacProcID, since the reader's keys are
    // compared with them as exact strings. Values not passed in, such as the limit of 32000, are
    // the same in both windows.
    return {{"Width", I(width)},
            {"Height", I(height)},
            {"MinWidth", I(minWidth)},
            {"MinHeight", I(minHeight)},
            {"MaxWidth", I(32000)},
            {"MaxHeight", I(32000)},
            {"Frame", I(0)},
            {"Title", T(std::move(title))},
            {"CloseButton", B(true)},
            {"Resizeable", B(resizeable)},
            {"MaximizeButton", B(maximize)},
            {"MinimizeButton", B(true)},
            {"FullScreenButton", B(false)},
            {"Composite", B(composite)},
            {"MacProcID", I(0)},
            {"Placement", I(placement)},
            {"Visible", B(true)},
            {"LiveResize", B(liveResize)},
            {"FullScreen", B(false)},
            {"MenuBarVisible", B(true)},
            {"HasBackColor", B(false)},
            {"BackColor", kWhite}};
}

// The 12 records that open each control's list except the line's. With a name of n letters they
// take 130 + n bytes, so pbGraph's take 137.
Records Head(std::string name, int32_t left, int32_t top, int32_t width, int32_t height,
             bool lockLeft, bool lockTop, bool lockRight, bool lockBottom, int32_t tabIndex) {
    return {{"Name", T(std::move(name))},
            {"Index", I(kLeastInt32)},
            {"Left", I(left)},
            {"Top", I(top)},
            {"Width", I(width)},
            {"Height", I(height)},
            {"LockLeft", B(lockLeft)},
            {"LockTop", B(lockTop)},
            {"LockRight", B(lockRight)},
            {"LockBottom", B(lockBottom)},
            {"TabPanelIndex", I(0)},
            {"TabIndex", I(tabIndex)}};
}

// Sixteen records, which with the head make the 28 of a button. They take 185 bytes plus the
// caption, so "Graph" gives 190, and 137 + 190 is the 327 expected for pbGraph.
Records ButtonTail(std::string caption) {
    return {{"TabStop", B(true)},    {"Caption", T(std::move(caption))},
            {"Default", B(false)},   {"Cancel", B(false)},
            {"Enabled", B(true)},    {"Visible", B(true)},
            {"HelpTag", T("")},      {"AutoDeactivate", B(true)},
            {"ButtonStyle", I(0)},   {"TextFont", T("System")},
            {"TextSize", S(0.0F)},   {"TextUnit", U(0)},
            {"Bold", B(false)},      {"Italic", B(false)},
            {"Underline", B(false)}, {"InitialParent", T("")}};
}

// The key is Multiline here, unlike the declared MultiLine, because the comparison is with the
// list's spelling. A label has no TabStop record, which leaves 19 after the head.
Records LabelTail(std::string text, int32_t textAlign, bool multiline, bool transparent) {
    return {{"Text", T(std::move(text))}, {"TextAlign", I(textAlign)},
            {"TextColor", kBlack},        {"Multiline", B(multiline)},
            {"Enabled", B(true)},         {"Visible", B(true)},
            {"Selectable", B(false)},     {"Transparent", B(transparent)},
            {"HelpTag", T("")},           {"AutoDeactivate", B(true)},
            {"TextFont", T("System")},    {"TextSize", S(0.0F)},
            {"TextUnit", U(0)},           {"Bold", B(false)},
            {"Italic", B(false)},         {"Underline", B(false)},
            {"DataSource", T("")},        {"DataField", T("")},
            {"InitialParent", T("")}};
}

Records FieldTail(std::string text) {
    return {{"TabStop", B(true)},
            {"Border", B(true)},
            {"Password", B(false)},
            {"UseFocusRing", B(true)},
            {"TextColor", kBlack},
            {"BackColor", kWhite},
            {"Enabled", B(true)},
            {"Format", T("")},
            {"Visible", B(true)},
            {"HelpTag", T("")},
            {"AutoDeactivate", B(true)},
            {"TextFont", T("System")},
            {"TextSize", S(0.0F)},
            {"TextUnit", U(0)},
            {"Bold", B(false)},
            {"Italic", B(false)},
            {"Underline", B(false)},
            {"CueText", T("")},
            {"Text", T(std::move(text))},
            {"Mask", T("")},
            {"ReadOnly", B(false)},
            {"LimitText", I(0)},
            {"AcceptTabs", B(false)},
            {"Alignment", I(2)},
            {"AutomaticallyCheckSpelling", B(false)},
            {"DataSource", T("")},
            {"DataField", T("")}};
}

const Records kViewerTail = {{"TabStop", B(true)},        {"Visible", B(true)}, {"HelpTag", T("")},
                             {"AutoDeactivate", B(true)}, {"Enabled", B(true)}, {"Renderer", I(0)},
                             {"InitialParent", T("")}};

// Written in full because the line's list does not follow Head: Top comes before Left, the end
// points come before TabPanelIndex, and there are no lock or TabIndex records. kBlack has to be
// defined above, as globals in one source are initialised in order of definition.
const Records kLine1 = {{"Name", T("Line1")},    {"Index", I(kLeastInt32)},
                        {"Top", I(128)},         {"Left", I(20)},
                        {"Width", I(100)},       {"Height", I(50)},
                        {"X1", I(20)},           {"X2", I(350)},
                        {"Y1", I(128)},          {"Y2", I(128)},
                        {"TabPanelIndex", I(0)}, {"Visible", B(true)},
                        {"BorderWidth", I(1)},   {"LineColor", kBlack},
                        {"InitialParent", T("")}};

// Both About buttons share the same left and width: 73 + 228 + 73 is 374, the window's width, so
// they sit in the middle.
Records AboutButton(std::string name, int32_t top, int32_t tabIndex, std::string caption) {
    return Head(std::move(name), 73, top, 228, 22, true, true, true, false, tabIndex) +
           ButtonTail(std::move(caption));
}

Records AboutLabel(std::string name, int32_t top, int32_t height, bool lockRight, int32_t tabIndex,
                   std::string text, bool multiline) {
    return Head(std::move(name), 0, top, 374, height, true, true, lockRight, false, tabIndex) +
           LabelTail(std::move(text), 1, multiline, true);
}

// list and record are functions, so neither the bytes nor the class record is asked for until the
// loop calls them. length is a second check that does not depend on the reader.
struct Design {
    const char* name;
    std::string (*list)();
    const rt::ClassRecord& (*record)();
    std::size_t length;
    Records expected;
};

std::vector<Design> Designs() {
    using ui::HTMLViewer, ui::Label, ui::Line, ui::PushButton, ui::TextField, ui::Window;
    // These texts are built from settings, so the lengths of their lists are computed. The other
    // bytes come to 374: 363 for a label with no name and no text, plus 11 for the name
    // lbCopyright or lbBookPitch. The AboutTexts cases check the wording itself.
    const std::string notice = quorbel::AboutNoticeText();
    const std::string pitch = quorbel::AboutRecommendationText();
    return {
        {"Charts", quorbel::ChartsWindowDesign, Window::BuildClassRecord, 293,
         WindowRecords(640, 480, 610, 400, "Quorbel", true, true, true, 2, true)},
        {"pbGraph", quorbel::PbGraphDesign, PushButton::BuildClassRecord, 327,
         Head("pbGraph", 554, 445, 80, 22, false, false, true, true, 2) + ButtonTail("Graph")},
        {"lbFlips", quorbel::LbFlipsDesign, Label::BuildClassRecord, 386,
         Head("lbFlips", 205, 445, 95, 20, true, false, false, true, 4) +
             LabelTail("Number of Flips:", 2, false, false)},
        {"lbStartingPrice", quorbel::LbStartingPriceDesign, Label::BuildClassRecord, 384,
         Head("lbStartingPrice", 15, 445, 29, 20, true, false, false, true, 5) +
             LabelTail("Price:", 2, false, false)},
        {"htmlChart", quorbel::HtmlChartDesign, HTMLViewer::BuildClassRecord, 225,
         Head("htmlChart", 0, 0, 641, 431, true, true, true, true, 7) + kViewerTail},
        {"tfPrice", quorbel::TfPriceDesign, TextField::BuildClassRecord, 472,
         Head("tfPrice", 47, 444, 50, 22, true, false, false, true, 8) + FieldTail("50.00")},
        {"lbPerFlip", quorbel::LbPerFlipDesign, Label::BuildClassRecord, 381,
         Head("lbPerFlip", 100, 445, 48, 20, true, false, false, true, 9) +
             LabelTail("Per Flip:", 2, false, false)},
        {"tfFlip", quorbel::TfFlipDesign, TextField::BuildClassRecord, 470,
         Head("tfFlip", 153, 444, 50, 22, true, false, false, true, 10) + FieldTail("0.50")},
        {"tfNumber", quorbel::TfNumberDesign, TextField::BuildClassRecord, 471,
         Head("tfNumber", 305, 444, 50, 22, true, false, false, true, 11) + FieldTail("200")},
        {"lbGraphs", quorbel::LbGraphsDesign, Label::BuildClassRecord, 380,
         Head("lbGraphs", 364, 445, 74, 20, true, false, false, true, 13) +
             LabelTail("Graphs: 0", 0, false, false)},
        {"pbBack", quorbel::PbBackDesign, PushButton::BuildClassRecord, 325,
         Head("pbBack", 470, 445, 80, 22, false, false, true, true, 12) + ButtonTail("Back")},

        {"AboutMac", quorbel::AboutMacWindowDesign, Window::BuildClassRecord, 291,
         WindowRecords(374, 331, 64, 64, "About", false, false, false, 0, false)},
        {"pbBook", quorbel::PbBookDesign, PushButton::BuildClassRecord, 341,
         AboutButton("pbBook", 291, 0, "Go to Book Home Page")},
        {"lbCopyright", quorbel::LbCopyrightDesign, Label::BuildClassRecord, 374 + notice.size(),
         AboutLabel("lbCopyright", 15, 68, true, 1, notice, true)},
        {"lbBookPitch", quorbel::LbBookPitchDesign, Label::BuildClassRecord, 374 + pitch.size(),
         AboutLabel("lbBookPitch", 157, 131, false, 2, pitch, true)},
        {"pbApp", quorbel::PbAppDesign, PushButton::BuildClassRecord, 339,
         AboutButton("pbApp", 94, 3, "Go to App Home Page")},
        {"Line1", quorbel::Line1Design, Line::BuildClassRecord, 165, kLine1},
        {"Label1", quorbel::Label1Design, Label::BuildClassRecord, 421,
         AboutLabel("Label1", 141, 20, false, 4,
                    "For an extensive discussion of whether or not stock ", false)},
    };
}

TEST(Designs, EachListReadsToItsLengthWithEveryRecordAsDesigned) {
    const std::vector<Design> designs = Designs();
    ASSERT_EQ(designs.size(), 18U);
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        const std::string list = design.list();
        EXPECT_EQ(list.size(), design.length);

        // Reading succeeds only when the last value ends at the list's last byte.
        std::vector<rt::PropertyListRecord> records;
        // A list that cannot be read is reported as a failure and the loop moves on, so one bad
        // design does not hide the rest.
        try {
            records = rt::ReadPropertyList(design.record(), list);
        } catch (const rt::PropertyListException& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        // Stops the test on a count mismatch, as the loop below indexes both vectors with one
        // counter.
        ASSERT_EQ(records.size(), design.expected.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].key, design.expected[i].first) << "record " << i + 1;
            EXPECT_EQ(records[i].value, design.expected[i].second)
                << "record " << i + 1 << " " << design.expected[i].first;
        }

        // Reading needs only the class record. Applying the list to a new object also goes through
        // the real setters, which may refuse a value.
        rt::Ref<rt::Object> target = design.record().MakeObject();
        EXPECT_NO_THROW(rt::_SetProperties(target, list));
    }
}

TEST(Designs, KindsHoldTheirRecordCounts) {
    // The counts are literals, so they do not lean on the tables above: a field, for example, has
    // 12 head records and 27 after them, 39 in all.
    const struct {
        const rt::ClassRecord& record;
        std::string list;
        std::size_t records;
    } kinds[] = {
        {ui::Window::BuildClassRecord(), quorbel::ChartsWindowDesign(), 22},
        {ui::PushButton::BuildClassRecord(), quorbel::PbGraphDesign(), 28},
        {ui::Label::BuildClassRecord(), quorbel::LbFlipsDesign(), 31},
        {ui::TextField::BuildClassRecord(), quorbel::TfPriceDesign(), 39},
        {ui::HTMLViewer::BuildClassRecord(), quorbel::HtmlChartDesign(), 19},
        {ui::Line::BuildClassRecord(), quorbel::Line1Design(), 15},
    };
    for (const auto& kind : kinds) {
        EXPECT_EQ(rt::ReadPropertyList(kind.record, kind.list).size(), kind.records)
            << kind.record.Name();
    }
}

TEST(Designs, GraphButtonBeginsAndEndsAsInTheWorkedExample) {
    const std::string list = quorbel::PbGraphDesign();
    ASSERT_EQ(list.size(), 327U);
    // The first three records take 16 + 10 + 9 = 35 bytes. Each is a key, a space and a value; the
    // string starts with its four-byte length, 7, and numbers are stored low byte first, so the
    // Left of 554, which is 0x22a, appears as 2a 02 00 00.
    EXPECT_EQ(Hex(list.substr(0, 35)),
              "4e 61 6d 65 20 07 00 00 00 70 62 47 72 61 70 68 "
              "49 6e 64 65 78 20 00 00 00 80 "
              "4c 65 66 74 20 2a 02 00 00");
    const std::string tail =
        "54 65 78 74 53 69 7a 65 20 00 00 00 00 "
        "54 65 78 74 55 6e 69 74 20 00 "
        "42 6f 6c 64 20 00 "
        "49 74 61 6c 69 63 20 00 "
        "55 6e 64 65 72 6c 69 6e 65 20 00 "
        "49 6e 69 74 69 61 6c 50 61 72 65 6e 74 20 00 00 00 00";
    // The last six records, TextSize to InitialParent, take 13 + 10 + 6 + 8 + 11 + 18 = 66 bytes.
    // TextUnit and the flags take one byte each, and an empty string is just its four-byte zero
    // length.
    EXPECT_EQ(Hex(list.substr(327 - 66)), tail);
}

TEST(Designs, WindowListsStoreTheirSizesAndEndWithWhite) {
    // The string searched for is given its length, 13, because building it from the literal alone
    // would stop at the first zero byte.
    for (const std::string& list :
         {quorbel::ChartsWindowDesign(), quorbel::AboutMacWindowDesign()}) {
        // 32000 is 00 7d 00 00: a zero byte inside a value ends nothing.
        EXPECT_NE(list.find(std::string("MaxWidth \x00\x7d\x00\x00", 13)), std::string::npos);
        EXPECT_EQ(Hex(list.substr(list.size() - 28)),
                  "48 61 73 42 61 63 6b 43 6f 6c 6f 72 20 00 "
                  "42 61 63 6b 43 6f 6c 6f 72 20 ff ff ff 00");
    }
}

TEST(Designs, OddlyCasedKeysSetTheDeclaredProperties) {
    auto copyright = rt::New<ui::Label>();
    rt::_SetProperties(copyright, quorbel::LbCopyrightDesign());
    EXPECT_TRUE(copyright->MultiLine());
    EXPECT_EQ(copyright->Text(), quorbel::AboutNoticeText());

    auto window = rt::New<ui::Window>();
    // Set to 9 first, so that reading 0 afterwards shows the list's MacProcID reached this
    // property and is not merely the value it began with.
    window->SetMacProcId(9);
    rt::_SetProperties(window, quorbel::ChartsWindowDesign());
    EXPECT_EQ(window->MacProcId(), 0);
    EXPECT_EQ(window->Title(), "Quorbel");
}

long Count(const std::string& text, char c) {
    return std::count(text.begin(), text.end(), c);
}

TEST(AboutTexts, NoticeIsFourLinesJoinedByCarriageReturns) {
    const std::string notice = quorbel::AboutNoticeText();
    EXPECT_EQ(notice, std::string("Quorbel\rby\r") + quorbel::settings::kAuthorName + "\r" +
                          quorbel::settings::kCopyrightLine);
    // Three separators make four lines. The counts would also change if a settings string brought
    // a line break of its own.
    EXPECT_EQ(Count(notice, '\r'), 3);
    EXPECT_EQ(Count(notice, '\n'), 0);
    EXPECT_NE(notice.back(), '\r');
}

TEST(AboutTexts, RecommendationIsSevenLinesWithThreeEmptyOnes) {
    const std::string pitch = quorbel::AboutRecommendationText();
    // Two carriage returns in a row give one empty line, which happens three times; the six in all
    // separate seven lines.
    EXPECT_EQ(pitch,
              std::string("market chart patterns are real, see my book:\r\rMalvestine\r\rat\r\r") +
                  quorbel::settings::kBookPageDisplay);
    EXPECT_EQ(Count(pitch, '\r'), 6);
    EXPECT_EQ(Count(pitch, '\n'), 0);
    EXPECT_NE(pitch.back(), '\r');
}

TEST(AboutTexts, FirstWordsLabelIsOneLineEndingInABlank) {
    auto label = rt::New<ui::Label>();
    rt::_SetProperties(label, quorbel::Label1Design());
    // The blank at the end counts in the 52. A list stores a string with its length, so the blank
    // is part of the value and has to survive being applied.
    EXPECT_EQ(label->Text().size(), 52U);
    EXPECT_EQ(label->Text().back(), ' ');
    EXPECT_FALSE(label->MultiLine());
}

}  // namespace

/*
 * Feeds hand-made byte strings to rt::_SetProperties and checks which properties change, which
 * exception comes back and what its message says. A record is a name, one blank and a value, and
 * the target's class record decides how the value is read: four bytes for an int32, one for a
 * Boolean, a count and then that many bytes for a text. Malformed lists sit in a table that one
 * test walks, comparing snapshots taken before and after. Oddities serves the cases that need a
 * property without a setter, an object property or a setter that throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ListBytes.h"
#include "PropertySnapshot.h"
#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/PropertyList.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/Label.h"
#include "framework/ui/Window.h"

namespace {

using listbytes::Byte;
using listbytes::Le32;
using proplist::Snapshot;

// What no design holds: a read-only property, one of a type a list cannot carry, and a setter
// that refuses a value, as the framework's own setters may.
class Oddities : public rt::Object {
    RT_OBJECT(Oddities)

public:
    int32_t checked = 0;
    rt::Ref<rt::Object> parent;

    void SetChecked(int32_t value) {
        // Zero is accepted. A list spells -1 as ff ff ff ff, and that throws here before checked
        // is touched.
        if (value < 0) {
            throw rt::OutOfBoundsException("Checked must not be negative");
        }
        checked = value;
    }
    int32_t Checked() const { return checked; }

protected:
    Oddities() = default;
};

const rt::ClassRecord& Oddities::BuildClassRecord() {
    // Fixed is given as a whole PropertyRecord whose last member is empty, so it has a getter and
    // no setter. Parent is bound to a reference field, which gives it the object type that the
    // list reader refuses. Checked goes through SetChecked, so a well-formed value can still
    // raise.
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Oddities", &rt::Object::BuildClassRecord())
            .Property(rt::PropertyRecord{"Fixed",
                                         rt::ValueType::Int32,
                                         {},
                                         [](const rt::Object&) { return rt::Value(int32_t{7}); },
                                         {}})
            .Property("Parent", &Oddities::parent)
            .Property("Checked", &Oddities::Checked, &Oddities::SetChecked)
            .Factory<Oddities>()
            .Build();
    return record;
}

TEST(PropertyListReader, ReadsEachValueInItsDeclaredWidth) {
    // Bytes 00 and 20 inside values end neither the record nor the list.
    const std::string list = "Name " + Le32(3) + "a b" +          //
                             "TextAlign " + Le32(32) +            // 20 00 00 00
                             "Top " + Le32(0xffffffff) +          // -1
                             "Index " + Le32(0x80000000) +        // the least int32
                             "TextSize " + Le32(0x41300000) +     // 11.0
                             "TextUnit " + Byte(0x20) +           //
                             "TextColor " + "\x01\x02\x03\x04" +  // in list order
                             "HelpTag " + Le32(0) +               // empty: the next name follows
                             "Visible " + Byte(1);
    auto label = rt::New<ui::Label>();
    rt::_SetProperties(label, list);

    EXPECT_EQ(label->Name(), "a b");
    EXPECT_EQ(label->TextAlign(), 32);
    EXPECT_EQ(label->Top(), -1);
    EXPECT_EQ(label->Index(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(label->TextSize(), 11.0F);
    EXPECT_EQ(static_cast<uint8_t>(label->TextUnit()), 0x20);
    EXPECT_EQ(label->TextColor(), (rt::Color{{1, 2, 3, 4}}));
    EXPECT_EQ(label->HelpTag(), "");
    EXPECT_TRUE(label->Visible());

    // ReadPropertyList needs a class record but no object, so the record boundaries can be checked
    // by themselves. "Name " takes 5 bytes, the count 4 and "a b" 3, which puts TextAlign at 12.
    // The last record is "Visible " and one byte, so it begins 9 before the end.
    const auto records = rt::ReadPropertyList(ui::Label::BuildClassRecord(), list);
    // Fatal on a mismatch, because the indexing below relies on nine records being there.
    ASSERT_EQ(records.size(), 9U);
    EXPECT_EQ(records[1].offset, 12U);
    EXPECT_EQ(records[1].key, "TextAlign");
    EXPECT_EQ(records[8].offset, list.size() - 9);
}

TEST(PropertyListReader, MatchesNamesIgnoringAsciiCaseAcrossBases) {
    auto label = rt::New<ui::Label>();
    rt::_SetProperties(label, "Multiline " + Byte(1) + "LEFT " + Le32(7));
    EXPECT_TRUE(label->MultiLine());
    EXPECT_EQ(label->Left(), 7);

    auto window = rt::New<ui::Window>();
    // The width begins with a zero byte, so its string is given a length of 4; made from the bare
    // literal it would be empty. 00 7d 00 00 is 0x7d00, or 32000.
    rt::_SetProperties(window,
                       "MacProcID " + Le32(5) + "MaxWidth " + std::string("\x00\x7d\x00\x00", 4));
    EXPECT_EQ(window->MacProcId(), 5);
    EXPECT_EQ(window->MaxWidth(), 32000);

    // Renderer is declared by the viewer's base, Name by the control base under that.
    auto viewer = rt::New<ui::HTMLViewer>();
    rt::_SetProperties(viewer, "Renderer " + Le32(0) + "Name " + Le32(9) + "htmlChart");
    EXPECT_EQ(viewer->Renderer(), 0);
    EXPECT_EQ(viewer->Name(), "htmlChart");
}

TEST(PropertyListReader, CountsTextInUtf8Bytes) {
    // "5 €" is three characters and five bytes.
    auto label = rt::New<ui::Label>();
    // The literal stops before Bold because B is a hex digit and would be drawn into the \xac
    // escape.
    rt::_SetProperties(label, "Text " + Le32(5) + "5 \xe2\x82\xac" + "Bold " + Byte(1));
    EXPECT_EQ(label->Text(), "5 \xe2\x82\xac");
    EXPECT_TRUE(label->Bold());
}

TEST(PropertyListReader, EmptyListSetsNothing) {
    auto label = rt::New<ui::Label>();
    const auto before = Snapshot(*label);
    rt::_SetProperties(label, "");
    EXPECT_EQ(Snapshot(*label), before);
}

TEST(PropertyListReader, NilTargetRaisesNilObjectException) {
    EXPECT_THROW(rt::_SetProperties(nullptr, "Left " + Le32(1)), rt::NilObjectException);
}

// One bad list and the error expected for it. The record function is stored, not called, so the
// table asks for no class record during static initialisation. The offset is the start of the name
// when the name or the property is at fault, the start of the value when that is short or out of
// range, and just past the count when a text's bytes are missing.
struct Malformed {
    const char* what;
    const rt::ClassRecord& (*record)();
    std::string list;
    std::size_t offset;
    const char* fault;  // part of the message
};

// Most cases start with a good record, which must not be applied when a later one is bad.
const std::string kGood = "Left " + Le32(7);  // 9 bytes

// Offsets add up from the 9 bytes of kGood: "Top " takes 4 more, so a short value there is
// reported at 13. "Text " takes 5 and its count 4, so missing text bytes are reported at 18. In
// the case counted in characters, 3 bytes cover "5", the blank and e2, and the next name begins at
// 21 with 82 ac. kGood has to stay defined above the table, since both are initialised in order of
// definition.
const Malformed kMalformed[] = {
    {"unknown name", ui::Label::BuildClassRecord, kGood + "Nonsense " + Byte(1), 9,
     "no property \"Nonsense\""},
    {"name declared by another class", ui::Label::BuildClassRecord, kGood + "Caption " + Le32(0), 9,
     "no property \"Caption\""},
    {"name with no blank", ui::Label::BuildClassRecord, kGood + "Top", 9, "no blank"},
    {"stray byte after the last record", ui::Label::BuildClassRecord, kGood + Byte(0), 9,
     "no blank"},
    {"blank where a name should be", ui::Label::BuildClassRecord, kGood + " Top " + Le32(1), 9,
     "empty name"},
    {"ends after the blank", ui::Label::BuildClassRecord, kGood + "Top ", 13,
     "ends inside int32 Top"},
    {"ends inside an int32", ui::Label::BuildClassRecord, kGood + "Top " + "\x01\x02", 13,
     "ends inside int32 Top (4 bytes needed, 2 left)"},
    {"ends inside a single", ui::Label::BuildClassRecord,
     kGood + "TextSize " + std::string(3, '\0'), 18, "ends inside single TextSize"},
    {"ends inside a colour", ui::Label::BuildClassRecord, kGood + "TextColor " + Byte(0xff), 19,
     "ends inside colour TextColor"},
    {"ends before a Boolean", ui::Label::BuildClassRecord, kGood + "Visible ", 17,
     "ends inside Boolean Visible"},
    {"ends before a unit", ui::Label::BuildClassRecord, kGood + "TextUnit ", 18,
     "ends inside 1-byte unit TextUnit"},
    {"ends inside a text's count", ui::Label::BuildClassRecord,
     kGood + "Text " + std::string("\x02\x00", 2), 14, "ends inside the byte count of text Text"},
    {"ends inside a text's bytes", ui::Label::BuildClassRecord, kGood + "Text " + Le32(5) + "ab",
     18, "text Text needs 5 bytes but the list has 2 left"},
    {"count far past the end", ui::Label::BuildClassRecord,
     kGood + "Text " + Le32(0xffffffff) + "ab", 18, "needs 4294967295 bytes"},
    {"text counted in characters", ui::Label::BuildClassRecord,
     kGood + "Text " + Le32(3) + "5 \xe2\x82\xac" + "Bold " + Byte(0), 21,
     "no property \"\\x82\\xacBold\""},
    {"Boolean 02", ui::Label::BuildClassRecord, kGood + "Visible " + Byte(2), 17,
     "Boolean Visible is 2, not 0 or 1"},
    {"Boolean ff", ui::Label::BuildClassRecord, kGood + "Multiline " + Byte(0xff), 19,
     "Boolean Multiline is 255"},
    {"property with no setter", Oddities::BuildClassRecord,
     "Checked " + Le32(3) + "Fixed " + Le32(1), 12, "property Fixed cannot be set"},
    {"property a list cannot carry", Oddities::BuildClassRecord,
     "Checked " + Le32(3) + "Parent " + Le32(0), 12, "of type object, which a list cannot carry"},
};

TEST(PropertyListReader, RefusesMalformedListsAndSetsNothing) {
    for (const Malformed& bad : kMalformed) {
        SCOPED_TRACE(bad.what);
        rt::Ref<rt::Object> target = bad.record().MakeObject();
        const auto before = Snapshot(*target);
        try {
            rt::_SetProperties(target, bad.list);
            // Not fatal, so the snapshots are still compared for this case and the loop goes on to
            // the next.
            ADD_FAILURE() << "no exception";
        } catch (const rt::PropertyListException& e) {
            const std::string message = e.Message();
            EXPECT_NE(message.find(bad.fault), std::string::npos) << message;
            EXPECT_NE(message.find("at offset " + std::to_string(bad.offset)), std::string::npos)
                << message;
        }
        // Had records been applied as they were parsed, Left would now be 7, or Checked 3. The
        // whole list has to be read before the first setter runs.
        EXPECT_EQ(Snapshot(*target), before);
    }
}

TEST(PropertyListReader, SetterThatRaisesStopsTheListThere) {
    // The list itself is sound; the setter refuses -1. What came before it stays set, and the
    // setter's own exception reaches the caller.
    auto odd = rt::New<Oddities>();
    const std::string list =
        "Checked " + Le32(3) + "Checked " + Le32(0xffffffff) + "Checked " + Le32(5);
    EXPECT_THROW(rt::_SetProperties(odd, list), rt::OutOfBoundsException);
    // Setters run in list order: 3 goes in, -1 throws and 5 is not tried. Undoing the first would
    // leave 0, and carrying on would leave 5.
    EXPECT_EQ(odd->checked, 3);
}

}  // namespace

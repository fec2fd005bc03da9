/*
 * Checks rt::PropertyListWriter from both ends: the exact bytes it produces, shown as hex, and
 * whether rt::_SetProperties reads them back into a TextField with the same values. Calls chain
 * and append to one list, which str() shows and Take() hands over.
 */
#include <gtest/gtest.h>

#include <string>

#include "ListBytes.h"
#include "framework/runtime/PropertyList.h"
#include "framework/runtime/PropertyListWriter.h"
#include "framework/ui/TextField.h"

namespace {

using listbytes::Hex;

TEST(PropertyListWriter, WritesEachTypeInItsWidth) {
    rt::PropertyListWriter writer;
    // The least int32 is spelled as a subtraction because 2147483648 does not fit in an int; low
    // byte first it becomes 00 00 00 80. Likewise 1.5 is 0x3fc00000 and comes out as 00 00 c0 3f.
    writer.Int32("A", 32)
        .Int32("B", -2147483647 - 1)
        .Boolean("C", true)
        .Unit("D", 0)
        .Single("E", 1.5F)
        .Colour("F", rt::Color{{0xff, 0xfe, 0xfd, 0x00}})
        .Text("G", "")
        .Text("H", "Z\xc3\xbcrich \xe2\x82\xac");  // "Zürich €": 8 characters, 11 bytes
    EXPECT_EQ(Hex(writer.str()),
              "41 20 20 00 00 00 "
              "42 20 00 00 00 80 "
              "43 20 01 "
              "44 20 00 "
              "45 20 00 00 c0 3f "
              "46 20 ff fe fd 00 "
              "47 20 00 00 00 00 "
              "48 20 0b 00 00 00 5a c3 bc 72 69 63 68 20 e2 82 ac");
}

TEST(PropertyListWriter, TakeHandsOverTheListAndStartsAfresh) {
    rt::PropertyListWriter writer;
    writer.Boolean("Bold", false);
    // The length is given because false is written as a zero byte, and the bare literal would stop
    // before it at 5 bytes.
    EXPECT_EQ(writer.Take(), std::string("Bold \0", 6));
    EXPECT_EQ(writer.str(), "");
}

TEST(PropertyListWriter, WhatItWritesReadsBack) {
    const std::string list = rt::PropertyListWriter()
                                 .Text("Name", "tf \xe2\x82\xac")
                                 .Int32("LimitText", 32000)
                                 .Boolean("ReadOnly", true)
                                 .Single("TextSize", 11.0F)
                                 .Unit("TextUnit", 3)
                                 .Colour("BackColor", rt::Color{{0xff, 0xff, 0xff, 0x00}})
                                 .Take();
    auto field = rt::New<ui::TextField>();
    rt::_SetProperties(field, list);
    EXPECT_EQ(field->Name(), "tf \xe2\x82\xac");
    EXPECT_EQ(field->LimitText(), 32000);
    EXPECT_TRUE(field->ReadOnly());
    EXPECT_EQ(field->TextSize(), 11.0F);
    EXPECT_EQ(static_cast<uint8_t>(field->TextUnit()), 3);
    EXPECT_EQ(field->BackColor(), (rt::Color{{0xff, 0xff, 0xff, 0x00}}));
}

}  // namespace

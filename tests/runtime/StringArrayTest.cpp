/*
 * Checks the string array through its public calls: growth by Append(), access by At() and Set(),
 * refusal of bad indices, and creation by way of its class record. Indices run from 0 to
 * LastIndex(), which is Count() - 1 and so -1 for an empty array.
 */
#include "framework/runtime/StringArray.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Exceptions.h"

namespace {

TEST(StringArray, GrowsFromEmptyAndIndexesFromZero) {
    rt::Ref<rt::StringArray> array = rt::New<rt::StringArray>();
    EXPECT_EQ(array->LastIndex(), -1);
    EXPECT_EQ(array->Count(), 0);
    array->Append("first");
    array->Append("second");
    EXPECT_EQ(array->LastIndex(), 1);
    EXPECT_EQ(array->Count(), 2);
    EXPECT_EQ(array->At(0), "first");
    // as_const picks the const overload of At(), which is separate code from the one above.
    EXPECT_EQ(std::as_const(*array).At(1), "second");
}

// 100000 characters are far too many for a string's inline buffer, so the text lives on the heap
// and a move hands over that same block. Equal data() addresses before and after therefore show
// that nothing was copied.
TEST(StringArray, MovesTextsInWithoutCopying) {
    const rt::Ref<rt::StringArray> made = rt::New<rt::StringArray>();
    rt::StringArray& array = *made;
    std::string page(100000, 'x');
    const char* storage = page.data();
    array.Append(std::move(page));
    EXPECT_EQ(array.At(0).data(), storage);

    std::string replacement(100000, 'y');
    storage = replacement.data();
    array.Set(0, std::move(replacement));
    EXPECT_EQ(array.At(0).data(), storage);

    // At() returns a reference to the element itself, so an edit through it changes the array.
    array.At(0).replace(0, 1, "z");
    EXPECT_EQ(array.At(0).substr(0, 2), "zy");
}

TEST(StringArray, RefusesIndicesOutsideItsElements) {
    const rt::Ref<rt::StringArray> made = rt::New<rt::StringArray>();
    rt::StringArray& array = *made;
    EXPECT_THROW(array.At(0), rt::OutOfBoundsException);
    array.Append("only");
    EXPECT_THROW(array.At(1), rt::OutOfBoundsException);
    EXPECT_THROW(array.At(-1), rt::OutOfBoundsException);
    EXPECT_THROW(std::as_const(array).At(1), rt::OutOfBoundsException);
    // Set() only replaces: the index one past the end is refused, not taken as an append.
    EXPECT_THROW(array.Set(1, "x"), rt::OutOfBoundsException);
    EXPECT_EQ(array.At(0), "only");
}

TEST(StringArray, HasAClassRecordThatMakesIt) {
    const rt::ClassRecord& record = rt::StringArray::BuildClassRecord();
    EXPECT_EQ(record.Name(), "StringArray");
    EXPECT_EQ(record.Base(), &rt::Object::BuildClassRecord());
    EXPECT_EQ(rt::FindClassRecord("StringArray"), &record);
    rt::Ref<rt::Object> made = record.MakeObject();
    EXPECT_NO_THROW(rt::RuntimeCheckCast<rt::StringArray>(made));
}

}  // namespace

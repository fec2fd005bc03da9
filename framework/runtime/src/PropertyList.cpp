/*
 * Parses a flat byte string of records, each a name, one blank and a value, and applies it to an
 * object. A value carries no type of its own: the property that the class record finds under the
 * name decides how many bytes are read and how. ReadPropertyList drives a ListReader, which holds
 * the position, and passes each property found to ReadValue. RuntimeMassPropertySetter parses the
 * whole list before it calls the first setter, so a malformed list throws PropertyListException
 * with the object still unchanged.
 */
#include "framework/runtime/PropertyList.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "framework/runtime/Exceptions.h"

namespace rt {
namespace {

constexpr char kBlank = ' ';

// The name as it may appear in a message: printable ASCII kept, any other byte as \xNN, and
// long names cut, since a bad list's "name" can be any run of bytes.
std::string Printable(std::string_view name) {
    constexpr std::size_t kMaxShown = 40;
    static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string shown;
    for (std::size_t i = 0; i < name.size() && i < kMaxShown; ++i) {
        // Where char is signed, bytes from 0x80 up are negative; without this cast the shift below
        // would index kHex with a negative number.
        const auto byte = static_cast<unsigned char>(name[i]);
        // Backslash and quote are escaped too, so a literal backslash can't be taken for an escape
        // and a quote can't seem to end the name in the message.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\' && byte != '"') {
            shown += static_cast<char>(byte);
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0f];
        }
    }
    // The limit counts bytes of the name, not of the output: 40 unprintable bytes become 160
    // characters before the dots.
    if (name.size() > kMaxShown) {
        shown += "...";
    }
    return shown;
}

[[noreturn]] void Fail(const std::string& fault, std::size_t offset) {
    throw PropertyListException("Property list: " + fault + " at offset " + std::to_string(offset));
}

// Walks the list byte by byte; every read checks what is left first.
class ListReader {
public:
    // Only a view is kept, so the list's bytes must outlive the reader and the names it hands out.
    explicit ListReader(std::string_view list) : list_(list) {}

    bool AtEnd() const noexcept { return pos_ == list_.size(); }
    std::size_t Offset() const noexcept { return pos_; }
    // The subtraction can't wrap, because pos_ moves only over bytes already known to be there and
    // so stays at or below the size.
    std::size_t Left() const noexcept { return list_.size() - pos_; }

    // Takes the bytes up to the next blank and steps over it, so a name can't contain one. With
    // "Left " at offset 0 the blank is at 4: four bytes are returned and the value starts at 5.
    std::string_view Name() {
        const std::size_t start = pos_;
        const std::size_t blank = list_.find(kBlank, start);
        if (blank == std::string_view::npos) {
            Fail("name \"" + Printable(list_.substr(start)) + "\" has no blank after it", start);
        }
        if (blank == start) {
            Fail("empty name", start);
        }
        pos_ = blank + 1;
        return list_.substr(start, blank - start);
    }

    // `part` and `key` only name what is read, for the message of a list that ends too soon.
    uint8_t Byte(const char* part, std::string_view key) {
        Need(1, part, key);
        return static_cast<uint8_t>(list_[pos_++]);
    }

    // Little-endian, assembled byte by byte: no alignment or host order assumed.
    uint32_t Word(const char* part, std::string_view key) {
        // All four bytes are checked before the first is taken, so the failure message gives the
        // offset at which the word starts.
        Need(4, part, key);
        uint32_t word = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // Going through uint8_t prevents sign extension, which would let a byte such as 0xFF
            // set all the higher bits. The bytes 2C 01 00 00 give 0x2C + 0x100 = 300.
            word |= uint32_t{static_cast<uint8_t>(list_[pos_++])} << shift;
        }
        return word;
    }

    std::string Text(std::string_view key) {
        const uint32_t count = Word("the byte count of text", key);
        // The count is compared before any text is allocated. Otherwise substr would quietly
        // shorten the text while pos_ moved past the end, and Left() would wrap.
        if (count > Left()) {
            Fail("text " + Printable(key) + " needs " + std::to_string(count) +
                     " bytes but the list has " + std::to_string(Left()) + " left",
                 pos_);
        }
        std::string text(list_.substr(pos_, count));
        pos_ += count;
        return text;
    }

private:
    void Need(std::size_t bytes, const char* part, std::string_view key) const {
        if (Left() < bytes) {
            Fail("list ends inside " + std::string(part) + " " + Printable(key) + " (" +
                     std::to_string(bytes) + " bytes needed, " + std::to_string(Left()) + " left)",
                 pos_);
        }
    }

    std::string_view list_;
    std::size_t pos_ = 0;
};

// Needs a type that ListCanCarry accepts. Each case names the held type with in_place_type, so the
// choice isn't left to conversions between bool, uint8_t and int32_t.
Value ReadValue(ListReader& reader, const PropertyRecord& property, std::string_view key) {
    const char* type = TypeName(property.type);
    switch (property.type) {
        case ValueType::Boolean: {
            // Taken before Byte moves on, so the message points at the bad byte and not at the one
            // after it.
            const std::size_t at = reader.Offset();
            const uint8_t byte = reader.Byte(type, key);
            if (byte > 1) {
                Fail("Boolean " + Printable(key) + " is " + std::to_string(byte) + ", not 0 or 1",
                     at);
            }
            return Value(std::in_place_type<bool>, byte == 1);
        }
        case ValueType::Unit:
            return Value(std::in_place_type<uint8_t>, reader.Byte(type, key));
        case ValueType::Int32:
            return Value(std::in_place_type<int32_t>, static_cast<int32_t>(reader.Word(type, key)));
        case ValueType::Single:
            // The bits are kept as they are: 0x3F800000 becomes 1.0, where a numeric conversion
            // would give 1065353216.0.
            return Value(std::in_place_type<float>, std::bit_cast<float>(reader.Word(type, key)));
        case ValueType::Color: {
            const uint32_t word = reader.Word(type, key);
            Color color;
            for (std::size_t i = 0; i < color.bytes.size(); ++i) {
                // The lowest byte of the word was first in the list, so bytes[0] gets the first
                // one and the list's order is kept.
                color.bytes[i] = static_cast<uint8_t>(word >> (8 * i));
            }
            return Value(std::in_place_type<Color>, color);
        }
        case ValueType::Text:
            return Value(std::in_place_type<std::string>, reader.Text(key));
        case ValueType::None:
        case ValueType::Object:
        case ValueType::Ptr:
        case ValueType::Exception:
            break;
    }
    // Refused by the caller before the value is read.
    return {};
}

// Must accept exactly the types ReadValue has a reading case for. A type accepted here but not
// read there would give an empty Value and consume nothing, and its value bytes would then be
// parsed as the next name.
bool ListCanCarry(ValueType type) noexcept {
    switch (type) {
        case ValueType::Boolean:
        case ValueType::Unit:
        case ValueType::Int32:
        case ValueType::Single:
        case ValueType::Color:
        case ValueType::Text:
            return true;
        case ValueType::None:
        case ValueType::Object:
        case ValueType::Ptr:
        case ValueType::Exception:
            break;
    }
    return false;
}

}  // namespace

// Returns the records in list order. An empty list gives an empty vector, and a name that occurs
// twice gives two records.
std::vector<PropertyListRecord> ReadPropertyList(const ClassRecord& record, std::string_view list) {
    return TranslateAllocationFailure([&] {
        std::vector<PropertyListRecord> records;
        ListReader reader(list);
        while (!reader.AtEnd()) {
            // Kept because Name moves the position: faults of the property itself are reported at
            // the start of its name.
            const std::size_t start = reader.Offset();
            const std::string_view key = reader.Name();
            const PropertyRecord* property = record.FindProperty(key);
            if (property == nullptr) {
                Fail("class " + record.Name() + " has no property \"" + Printable(key) + "\"",
                     start);
            }
            if (!ListCanCarry(property->type)) {
                Fail("property " + property->name + " is of type " + TypeName(property->type) +
                         ", which a list cannot carry",
                     start);
            }
            // Refusing this here lets the loop in RuntimeMassPropertySetter call set without a
            // test of its own.
            if (!property->set) {
                Fail("property " + property->name + " cannot be set", start);
            }
            Value value = ReadValue(reader, *property, key);
            records.push_back(PropertyListRecord{start, key, property, std::move(value)});
        }
        return records;
    });
}

void RuntimeMassPropertySetter(Object& target, std::string_view list) {
    const std::vector<PropertyListRecord> records = ReadPropertyList(target.Record(), list);
    TranslateAllocationFailure([&] {
        // Setters run in list order, so for a repeated name the last value is set last. An
        // exception from a setter ends the loop and leaves the earlier properties changed.
        for (const PropertyListRecord& entry : records) {
            entry.property->set(target, entry.value);
        }
    });
}

void _SetProperties(const Ref<Object>& target, std::string_view list) {
    RuntimeMassPropertySetter(*target, list);
}

}  // namespace rt

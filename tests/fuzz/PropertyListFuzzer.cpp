// The property-list reader under libFuzzer. Each input is applied to an object of every class of
// the framework that a design targets and to one that declares a property of every type; the only
// exception allowed out of the reader is PropertyListException, a refused list must leave its
// target untouched, and an accepted list must write back to exactly its own bytes.
//
// The long run, one command from the repository's root: six jobs of 1.7 million inputs, about
// 10^7 in all, some twelve minutes on six cores (clang, ASan+UBSan; new inputs go to
// build/fuzz-corpus, the committed corpus is only read):
// clang-format off
//   cmake --preset fuzz -B build/fuzz && cmake --build build/fuzz --target property_list_fuzzer && mkdir -p build/fuzz-corpus && build/fuzz/bin/property_list_fuzzer build/fuzz-corpus tests/fuzz/corpus -runs=1700000 -jobs=6 -workers=6 -max_len=4096
// clang-format on

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "PropertySnapshot.h"
#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/PropertyList.h"
#include "framework/runtime/PropertyListWriter.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Runtime.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"

namespace {

// One property of every type a list can carry, the two oddly cased names, and the two kinds
// a list must be refused for: read-only, and of a type no list can hold.
class AllTypes : public rt::Object {
    RT_OBJECT(AllTypes)

public:
    bool flag = false;
    uint8_t unit = 0;
    int32_t number = 0;
    float single = 0.0F;
    rt::Color colour;
    std::string text;
    bool multiLine = false;
    int32_t macProcId = 0;
    rt::Ref<rt::Object> parent;

protected:
    AllTypes() = default;
};

const rt::ClassRecord& AllTypes::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("AllTypes", &rt::Object::BuildClassRecord())
            .Property("Flag", &AllTypes::flag)
            .Property("Unit", &AllTypes::unit)
            .Property("Number", &AllTypes::number)
            .Property("Single", &AllTypes::single)
            .Property("Colour", &AllTypes::colour)
            .Property("Text", &AllTypes::text)
            .Property("MultiLine", &AllTypes::multiLine)
            .Property("MacProcId", &AllTypes::macProcId)
            .Property("Parent", &AllTypes::parent)
            .Property(rt::PropertyRecord{"Fixed",
                                         rt::ValueType::Int32,
                                         {},
                                         [](const rt::Object&) { return rt::Value(int32_t{7}); },
                                         {}})
            .Factory<AllTypes>()
            .Build();
    return record;
}

[[noreturn]] void Finding() {
    std::abort();
}

// Writes the records back as the program's writer would; floats go by their bits.
std::string WriteBack(const std::vector<rt::PropertyListRecord>& records) {
    rt::PropertyListWriter writer;
    for (const rt::PropertyListRecord& record : records) {
        const std::string_view key = record.key;
        std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, bool>) {
                    writer.Boolean(key, value);
                } else if constexpr (std::is_same_v<V, uint8_t>) {
                    writer.Unit(key, value);
                } else if constexpr (std::is_same_v<V, int32_t>) {
                    writer.Int32(key, value);
                } else if constexpr (std::is_same_v<V, float>) {
                    writer.Single(key, value);
                } else if constexpr (std::is_same_v<V, rt::Color>) {
                    writer.Colour(key, value);
                } else if constexpr (std::is_same_v<V, std::string>) {
                    writer.Text(key, value);
                } else {
                    Finding();  // the reader produced a value no list can hold
                }
            },
            record.value);
    }
    return writer.Take();
}

void Apply(const rt::ClassRecord& record, std::string_view list) {
    rt::Ref<rt::Object> target = record.MakeObject();
    const std::vector<rt::Value> before = proplist::Snapshot(*target);
    try {
        rt::_SetProperties(target, list);
    } catch (const rt::PropertyListException&) {
        if (proplist::Snapshot(*target) != before) {
            Finding();  // a refused list changed its target
        }
        return;
    }
    if (WriteBack(rt::ReadPropertyList(record, list)) != list) {
        Finding();  // the reader took a record in another width than the writer gives it
    }
}

}  // namespace

// A window is made only with the framework's application object, here on Qt's offscreen platform.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::RuntimeInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    Apply(AllTypes::BuildClassRecord(), list);
    Apply(ui::Window::BuildClassRecord(), list);
    Apply(ui::PushButton::BuildClassRecord(), list);
    Apply(ui::Label::BuildClassRecord(), list);
    Apply(ui::TextField::BuildClassRecord(), list);
    Apply(ui::HTMLViewer::BuildClassRecord(), list);
    Apply(ui::Line::BuildClassRecord(), list);
    return 0;
}

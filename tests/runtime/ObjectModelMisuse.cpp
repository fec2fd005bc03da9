// Uses of the object model that must not compile. The tests compile this file once per case,
// with the case's name defined; without one it must compile, so a failure is the case's own.

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"

namespace {

class Recorded : public rt::Object {
    RT_OBJECT(Recorded)

protected:
    Recorded() = default;
};

const rt::ClassRecord& Recorded::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Recorded", &rt::Object::BuildClassRecord()).Build();
    return record;
}

#if defined(REF_FROM_RAW_POINTER)
// A counted reference adopted from `this` freed the object its constructor was making.
class SelfReferring : public rt::Object {
    RT_OBJECT(SelfReferring)

protected:
    SelfReferring() { const rt::Ref<SelfReferring> self(this); }
};
#elif defined(CLASS_WITHOUT_OWN_RECORD)
// Made, it reported its base's name as its class.
class Unrecorded : public Recorded {
protected:
    Unrecorded() = default;
};
#elif defined(PUBLIC_CONSTRUCTOR)
// Made without New, it would have no record and a count that nothing owns.
class Public : public rt::Object {
    RT_OBJECT(Public)

public:
    Public() = default;
};
#endif

}  // namespace

int main() {
    const rt::Ref<Recorded> recorded = rt::New<Recorded>();
#if defined(CLASS_WITHOUT_OWN_RECORD)
    const rt::Ref<Unrecorded> unrecorded = rt::New<Unrecorded>();
#elif defined(PUBLIC_CONSTRUCTOR)
    const rt::Ref<Public> made = rt::New<Public>();
#endif
    return recorded ? 0 : 1;
}

#include "StartSequence.h"
#include "framework/runtime/Initializers.h"
#include "framework/ui/Runtime.h"

// The command line and the environment are not read.
int main() {
    ui::RuntimeInit();
    rt::RuntimePerformInitializers(quorbel::start::Initializers());
    quorbel::start::_Main();
    rt::RuntimePerformFinalizers(quorbel::start::Finalizers());
    return ui::RuntimeExit();
}

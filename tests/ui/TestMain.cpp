// The user-interface tests' main.

#include "tests/ui/UiTestSupport.h"

int main(int argc, char** argv) {
    return uitest::RunTests(argc, argv);
}

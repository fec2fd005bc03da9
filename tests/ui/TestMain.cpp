// The user-interface tests' main.

#include "UiTestSupport.h"

int main(int argc, char** argv) {
    return uitest::RunTests(argc, argv);
}

// Writes the bytes of every setting in hexadecimal, one setting a line, in the header's order.

#include <cstdio>
#include <initializer_list>

#include "quorbel/Settings.h"

int main() {
    using namespace quorbel::settings;
    for (const char* value :
         {kChartLoaderUrl, kAuthorName, kCopyrightLine, kBookPageDisplay, kBookUrl, kAppUrl}) {
        for (const char* byte = value; *byte != '\0'; ++byte) {
            std::printf("%02x", static_cast<unsigned>(static_cast<unsigned char>(*byte)));
        }
        std::printf("\n");
    }
    return 0;
}

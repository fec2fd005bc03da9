// Feeds every file of the given folders to the fuzz target once, for builds without libFuzzer:
// CI replays the committed corpus this way.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    // libFuzzer would make this call itself; here main must, before the first input, because the
    // target builds windows that need the application object.
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        // Subfolders are not entered, and a path that cannot be opened as a folder throws and ends
        // the run.
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration order is unspecified; sorting makes the replay order repeatable.
    std::sort(files.begin(), files.end());
    // With no inputs the replay would otherwise pass having tested nothing.
    if (files.empty()) {
        std::cerr << "no corpus files found\n";
        return 1;
    }
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // A finding aborts the process inside this call, so later files are not replayed.
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << "replayed " << files.size() << " inputs\n";
    return 0;
}

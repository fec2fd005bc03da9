#include "framework/ui/TemporaryFiles.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace ui {
namespace {

// The temporary files whose items live.
std::vector<std::string>& LivingTemporaryFiles() {
    static auto* paths = new std::vector<std::string>;
    return *paths;
}

}  // namespace

rt::Ref<FolderItem> GetTemporaryFolderItem() {
    // TMPDIR as it is: a folder it names that cannot be written gives no file, not one elsewhere.
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    path += "/quorbel-XXXXXX";
    const int descriptor = ::mkstemp(path.data());  // made 0600
    if (descriptor < 0) {
        return nullptr;
    }
    ::fchmod(descriptor, S_IRUSR | S_IWUSR);
    ::close(descriptor);
    LivingTemporaryFiles().push_back(path);
    return rt::New<FolderItem>(std::move(path), true);
}

namespace detail {

void DeleteLeftoverTemporaryFiles() noexcept {
    for (const std::string& path : LivingTemporaryFiles()) {
        ::unlink(path.c_str());
    }
    LivingTemporaryFiles().clear();
}

void ForgetTemporaryFile(const std::string& path) noexcept {
    auto& paths = LivingTemporaryFiles();
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
}

}  // namespace detail
}  // namespace ui

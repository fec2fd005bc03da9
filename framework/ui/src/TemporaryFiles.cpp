#include "framework/ui/TemporaryFiles.h"

#include "TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace ui {
namespace {

// The run's own folder; empty until the first file is asked for.
std::string& RunFolder() {
    static auto* folder = new std::string;
    return *folder;
}

// TMPDIR when it names a folder, else /tmp, as the C library's own temporary files do.
std::string BaseFolder() {
    const char* named = std::getenv("TMPDIR");
    struct stat status {};
    if (named != nullptr && *named != '\0' && ::stat(named, &status) == 0 &&
        S_ISDIR(status.st_mode)) {
        return named;
    }
    return "/tmp";
}

}  // namespace

rt::Ref<FolderItem> GetTemporaryFolderItem() {
    std::string& folder = RunFolder();
    if (folder.empty()) {
        std::string pattern = BaseFolder() + "/quorbel-XXXXXX";
        // A fresh name, made 0700: no other user can put or replace anything inside.
        if (::mkdtemp(pattern.data()) == nullptr) {
            return nullptr;
        }
        folder = std::move(pattern);
    }
    // The engine reads a file as HTML only when its name says so.
    constexpr std::string_view kSuffix = ".html";
    std::string path = folder + "/page-XXXXXX";
    path += kSuffix;
    const int descriptor = ::mkstemps(path.data(), static_cast<int>(kSuffix.size()));
    if (descriptor < 0) {
        return nullptr;
    }
    ::fchmod(descriptor, S_IRUSR | S_IWUSR);
    ::close(descriptor);
    return rt::New<FolderItem>(std::move(path), true);
}

namespace detail {

void DeleteTemporaryFolder() noexcept {
    std::string& folder = RunFolder();
    if (folder.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    folder.clear();
}

}  // namespace detail
}  // namespace ui

#pragma once

#include <string>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"

namespace ui {

// A file by its path. A temporary item deletes its file when it is released.
class FolderItem : public rt::Object {
    RT_OBJECT(FolderItem)

public:
    ~FolderItem() override;

    // True when something exists at the path.
    bool Exists() const;
    const std::string& NativePath() const noexcept { return path_; }
    // The path as a file:// address.
    std::string URLPath() const;

protected:
    FolderItem() = default;
    explicit FolderItem(std::string path, bool temporary = false);

private:
    std::string path_;
    bool temporary_ = false;
};

}  // namespace ui

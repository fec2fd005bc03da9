/*
 * Wraps a file's path, answers whether the file exists and gives its address as a URL; a temporary
 * item owns its file and removes it when the item is destroyed.
 */
#include "framework/ui/FolderItem.h"

#include <utility>

#include "QtSupport.h"

#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace ui {

FolderItem::FolderItem(std::string path, bool temporary)
    : path_(std::move(path)), temporary_(temporary) {}

FolderItem::~FolderItem() {
    // Whoever needs the file must hold the item. The result is ignored, so a file already gone
    // goes unnoticed.
    if (temporary_) {
        ::unlink(path_.c_str());
    }
}

bool FolderItem::Exists() const {
    struct stat status {};
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    return !path_.empty() && ::stat(path_.c_str(), &status) == 0;
}

std::string FolderItem::URLPath() const {
    return detail::ToStdString(
        QUrl::fromLocalFile(detail::ToQString(path_)).toString(QUrl::FullyEncoded));
}

const rt::ClassRecord& FolderItem::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("FolderItem", &rt::Object::BuildClassRecord())
            .Method("Exists", {}, "Boolean")
            .Method("NativePath", {}, "String")
            .Method("URLPath", {}, "String")
            .Factory<FolderItem>()
            .Build();
    return record;
}

}  // namespace ui

/*
 * Puts a page's bytes on disk and gives the file a second, HTML-looking name when asked. One
 * open-write-close helper serves both jobs, truncating for the page file and exclusive for a
 * copied alias. Its three-way result lets the alias loop tell a taken name, which is worth another
 * try, from a real failure.
 */
#include "PageFile.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace htmlviewer {

namespace {

// A single write may take fewer bytes than asked, so the loop moves on by what was taken. With
// size 0 it succeeds without touching data, which may then be null.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

enum class Written { kDone, kExists, kFailed };

// `flags` carries O_CREAT and O_TRUNC or O_EXCL; a file this call made is removed again when
// its bytes could not all be written.
Written WriteFile(const QByteArray& path, int flags, const char* data, size_t size) {
    const int fd = ::open(path.constData(), flags | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno == EEXIST ? Written::kExists : Written::kFailed;
    }
    const bool written = WriteAll(fd, data, size);
    // The close runs even after a failed write, and its result counts: some file systems report a
    // write error only here.
    const bool closed = ::close(fd) == 0;
    if (written && closed) {
        return Written::kDone;
    }
    // O_EXCL proves that the open created the file. A truncated one may have existed before, so it
    // stays, possibly cut short.
    if ((flags & O_EXCL) != 0) {
        ::unlink(path.constData());
    }
    return Written::kFailed;
}

}  // namespace

bool WritePageFile(const QString& path, const char* data, size_t size) {
    if (path.isEmpty() || (data == nullptr && size > 0)) {
        return false;
    }
    return WriteFile(QFile::encodeName(path), O_CREAT | O_TRUNC, data, size) == Written::kDone;
}

bool HasHtmlName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

QString MakeHtmlAlias(const QString& path, const char* data, size_t size) {
    const QByteArray target = QFile::encodeName(path);
    constexpr int kTries = 10;
    // For "page.tmp" the names tried are "page.tmp.html", then "page.tmp-1.html" up to
    // "page.tmp-9.html".
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const QString alias = attempt == 0 ? path + QStringLiteral(".html")
                                           : path + QStringLiteral("-%1.html").arg(attempt);
        const QByteArray name = QFile::encodeName(alias);
        if (::link(target.constData(), name.constData()) == 0) {
            return alias;
        }
        if (errno == EEXIST) {
            continue;
        }
        // O_EXCL never follows a link planted at the new name.
        switch (WriteFile(name, O_CREAT | O_EXCL, data, size)) {
            case Written::kDone:
                return alias;
            case Written::kExists:
                continue;
            case Written::kFailed:
                return {};
        }
    }
    return {};
}

}  // namespace htmlviewer

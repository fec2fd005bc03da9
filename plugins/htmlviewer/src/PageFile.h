#pragma once

#include <QString>

#include <cstddef>

namespace htmlviewer {

// Writes the bytes into the file at path, replacing what it held. False when it can't.
bool WritePageFile(const QString& path, const char* data, size_t size);

// The engine takes the type of a file:// document from its name alone and never reads a
// file as HTML unless the name says so (measured: no extension, ".tmp" and ".txt" all show
// as plain text).
bool HasHtmlName(const QString& path);

// Makes a second name, ending in ".html", for the file at path, next to it: a hard link, or a
// copy of the same bytes where the file system has no hard links. Never replaces an existing
// file. Returns the new name, or an empty text when none could be made.
QString MakeHtmlAlias(const QString& path, const char* data, size_t size);

}  // namespace htmlviewer

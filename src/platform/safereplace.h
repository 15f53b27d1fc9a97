#pragma once

#include "platform/replacementfile.h"

#include <QByteArrayView>
#include <QString>

namespace vantrak {

// Replaces the file at path with bytes through a ReplacementFile named after it with ".TMP"
// added. A symbolic link is followed and stays a link; the old file's permissions are kept
// (0600 for a new file). False, with the file untouched, on any failure, and when the file's
// state cannot be read.
bool ReplaceFileWhole(const QString& path, QByteArrayView bytes);

// The work file ReplaceFileWhole uses for the file at path, for removal at start.
void RemoveStaleWorkFileOf(const QString& path);

} // namespace vantrak

#pragma once

#include <QByteArrayView>
#include <QString>

namespace vantrak {

// Replaces the file at path with bytes: they go to a work file beside it, which is flushed to
// disk and renamed over the old file, so a crash or a full disk never leaves a half-written
// or empty file; on any failure the old file is untouched and the work file is gone. A
// symbolic link is followed, and the old file's permissions are kept (0600 for a new file).
bool ReplaceFileWhole(const QString& path, QByteArrayView bytes);

} // namespace vantrak

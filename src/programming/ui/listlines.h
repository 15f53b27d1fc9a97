#pragma once

#include "programming/tracklist.h"

class QListWidget;

namespace vantrak {

// The entries of a list control as track lines, and back.
TrackLines linesOf(const QListWidget* list);
// Replaces the entries; no entry is highlighted afterwards.
void setLines(QListWidget* list, const TrackLines& lines);

} // namespace vantrak

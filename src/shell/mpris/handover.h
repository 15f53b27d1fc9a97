#pragma once

#include <QDBusConnection>
#include <QString>

namespace vantrak {

// A second start with a file gives the file to the copy that runs already, through that
// copy's OpenUri, and ends.
struct HandOver {
    enum class Outcome { Delivered, Refused, NoPlayer };
    Outcome outcome = Outcome::NoPlayer;
    QString message; // the running copy's reason, or what went wrong on the bus
};

// A file name or file:// URI as OpenUri takes it: an absolute file:// URI.
QString FileUri(const QString& fileOrUri);

HandOver HandToRunningCopy(const QString& fileOrUri, QDBusConnection connection);

} // namespace vantrak

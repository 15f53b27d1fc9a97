#pragma once

#include <QString>

namespace vantrak {

// Why the settings file at `path` could not be written, as a short phrase for the user ("its
// folder is read-only"), found by looking at the file and its folder after the failure.
QString SettingsWriteProblem(const QString& path);

// The message for settings that could not be saved at exit: names the file and the reason.
QString SettingsNotSavedMessage(const QString& path, const QString& reason);

} // namespace vantrak

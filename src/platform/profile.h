#pragma once

#include <QString>

namespace vantrak {

// Vantrak's configuration directory, $XDG_CONFIG_HOME/vantrak/ (default ~/.config/vantrak/),
// with a trailing slash; created when missing.
QString WindowsDirectory();

// The settings file, "trakvans.ini" in WindowsDirectory().
QString SettingsFilePath();

// An INI profile file with the rules of Windows private profiles: sections and keys match
// without regard to case and the first match wins; a written value replaces the old one in
// place and leaves every other line of the file as it was; a new key goes to the end of its
// section and a new section to the end of the file. The file is opened for each call.
class ProfileFile final {
public:
    explicit ProfileFile(QString path);

    const QString& path() const { return m_path; }

    // The value, trimmed of surrounding blanks and cut to capacity − 1 characters; the
    // default when the file, the section or the key is missing.
    QString read(const QString& section, const QString& key, const QString& defaultValue,
                 int capacity = 256) const;
    // Writes the whole file anew through a work file that is flushed and renamed over it, so
    // a crash never leaves a half-written file. False when the file could not be written.
    bool write(const QString& section, const QString& key, const QString& value) const;
    bool exists() const;

private:
    QString m_path;
};

// The settings file's ReadSetting / WriteSetting.
QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue,
                    int capacity = 256);
bool WriteSetting(const QString& section, const QString& key, const QString& value);

} // namespace vantrak

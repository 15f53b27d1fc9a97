#pragma once

#include <QString>
#include <span>

namespace vantrak {

// Vantrak's configuration directory, $XDG_CONFIG_HOME/vantrak/ (default ~/.config/vantrak/),
// with a trailing slash; created when missing.
QString WindowsDirectory();

// The settings file, "trakvans.ini" in WindowsDirectory().
QString SettingsFilePath();

// One key to write: see ProfileFile::write.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// An INI profile file with the rules of Windows private profiles: sections and keys match
// without regard to case and the first match wins; a written value replaces the old one in
// place and leaves every other line of the file as it was; a new key goes to the end of its
// section and a new section to the end of the file. The file is opened for each call.
//
// The file is bytes: a line a write does not change keeps its bytes and line end, whatever
// they are. Names and values are UTF-8; bytes that are not read as U+FFFD, so such a name
// matches nothing. Lines end in CR LF, LF or CR; added lines take the file's first line end
// (LF in a new file). ";" starts a comment, "[name]" a section, "name=value" is a key; a line
// without "=" is kept and ignored, and so is a later section repeating an earlier name.
class ProfileFile final {
public:
    explicit ProfileFile(QString path);

    const QString& path() const { return m_path; }

    // The value, trimmed of surrounding blanks and cut to capacity − 1 characters; the
    // default, as given but cut the same way, when the file, section or key is missing.
    QString read(const QString& section, const QString& key, const QString& defaultValue,
        int capacity = 256) const;
    // Writes the whole file anew through a work file that is flushed and renamed over it, so
    // a crash never leaves a half-written file. False when the file could not be written, and
    // for a name or value that would not read back as the same key (an empty name, a line
    // break, "=" in a key, "]" in a section, a key starting with "[" or ";").
    bool write(const QString& section, const QString& key, const QString& value) const;
    // Several keys in one pass, with the same result as writing them one after another, but
    // one replacement of the file: all of them land or none does.
    bool write(std::span<const ProfileEntry> entries) const;
    bool exists() const;
    // Removes the work file a write killed halfway left beside the file.
    void removeStaleWorkFile() const;

private:
    QString m_path;
};

// The settings file's ReadSetting / WriteSetting.
QString ReadSetting(
    const QString& section, const QString& key, const QString& defaultValue, int capacity = 256);
bool WriteSetting(const QString& section, const QString& key, const QString& value);

} // namespace vantrak

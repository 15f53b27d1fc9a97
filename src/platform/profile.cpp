/*
 * Reads and writes single values in an INI file that is kept as raw bytes. ProfileText cuts the
 * bytes into lines, stored as offsets, finds a key among them and edits only the bytes concerned.
 * ProfileFile puts this to work on disk: read loads and looks up, while write checks the entries,
 * loads, applies them all in memory and replaces the file once if the bytes changed. Offsets go
 * stale with an edit, so setValue splits the text again before it returns.
 */
#include "platform/profile.h"

#include "platform/fileops.h"
#include "platform/replacementfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace vantrak {

namespace {

constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";
constexpr QByteArrayView kNewFileLineEnd = "\n";
// The settings file's work file is its name with this added: "trakvans.ini.TMP".
constexpr std::string_view kWorkSuffix = ".TMP";

// Names and values as text. A U+FEFF they begin with is part of them: QString::fromUtf8 would
// take it for a byte order mark and drop it, and the text would not read back as written.
QString decodedText(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// One line of the file: [begin, contentEnd) is its text, [contentEnd, end) its line end.
struct Line {
    qsizetype begin;
    qsizetype contentEnd;
    // Equals contentEnd only for a last line without a line end; endLastLine relies on this.
    qsizetype end;
};

enum class LineKind { Other, Section, Key };

struct LineMeaning {
    LineKind kind = LineKind::Other;
    // This is a view into the bytes given to meaningOf, so it must not be used after those bytes
    // are edited.
    QByteArrayView name; // trimmed
    qsizetype valueAt = 0; // key lines: offset of the value, just after the "=", in the line
};

// For "  Width = 80" the "=" is at offset 8, so the result is a key named "Width" with valueAt 9.
// Lines of kind Other are skipped by the search but stay in the file.
LineMeaning meaningOf(QByteArrayView text)
{
    qsizetype at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    // The order of the tests matters: "; a=b" must be seen as a comment and "[a=b]" as a section
    // before "=" is looked for.
    if (at == text.size() || text[at] == ';')
        return {};
    if (text[at] == '[') {
        const qsizetype close = text.indexOf(']', at + 1);
        if (close < 0)
            return {};
        return { LineKind::Section, trimmed(text.sliced(at + 1, close - at - 1)), 0 };
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return {};
    const QByteArrayView name = trimmed(text.first(equals));
    if (name.isEmpty())
        return {};
    return { LineKind::Key, name, equals + 1 };
}

bool sameName(QByteArrayView inFile, const QString& wanted)
{
    return decodedText(inFile).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The file's lines and where one key lives in it.
class ProfileText final {
public:
    explicit ProfileText(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        split();
    }

    const QByteArray& bytes() const { return m_bytes; }

    std::optional<QString> value(const QString& section, const QString& key) const
    {
        const Place place = find(section, key);
        if (!place.key)
            return std::nullopt;
        const Line& line = m_lines[*place.key];
        const LineMeaning meaning = meaningAt(*place.key);
        const qsizetype from = line.begin + meaning.valueAt;
        // Blanks around the value are dropped here, on reading; the file keeps them.
        return decodedText(trimmed(view().sliced(from, line.contentEnd - from)));
    }

    void setValue(const QString& section, const QString& key, const QString& value)
    {
        const Place place = find(section, key);
        if (place.key) {
            const Line& line = m_lines[*place.key];
            const qsizetype from = line.begin + meaningAt(*place.key).valueAt;
            // The replaced range starts just after the "=", so blanks there go as well: setting
            // "Width = 80" to 90 gives "Width =90". The line end lies outside the range and stays.
            m_bytes.replace(from, line.contentEnd - from, value.toUtf8());
        } else if (place.section) {
            // Going after the last line that is not blank keeps the blank lines before the next
            // section where they are, below the new key.
            insertLineAfter(place.lastInSection, keyLine(key, value));
        } else {
            appendSection(section, key, value);
        }
        // The edit has moved the bytes, and the next setValue in the same write needs fresh
        // offsets.
        split();
    }

private:
    struct Place {
        std::optional<std::size_t> section;
        std::optional<std::size_t> key;
        std::size_t lastInSection = 0; // the last line of the section that is not blank
    };

    QByteArrayView view() const { return m_bytes; }
    QByteArrayView textOf(const Line& line) const
    {
        return view().sliced(line.begin, line.contentEnd - line.begin);
    }
    LineMeaning meaningAt(std::size_t index) const { return meaningOf(textOf(m_lines[index])); }

    void split()
    {
        m_lines.clear();
        m_lineEnd.clear();
        const QByteArrayView all = view();
        // The byte order mark is stepped over but stays in m_bytes. As part of the first line it
        // would keep a "[name]" there from being seen as a section.
        qsizetype at = all.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
        while (at < all.size()) {
            qsizetype stop = at;
            while (stop < all.size() && all[stop] != '\n' && all[stop] != '\r')
                ++stop;
            qsizetype next = stop;
            // CR LF counts as one line end; taken as two it would produce an empty line after each
            // real one.
            if (next < all.size())
                next += (all[next] == '\r' && next + 1 < all.size() && all[next + 1] == '\n') ? 2
                                                                                              : 1;
            // The first line end found becomes the one for added lines, even when the file mixes
            // several.
            if (m_lineEnd.isEmpty() && next > stop)
                m_lineEnd = all.sliced(stop, next - stop).toByteArray();
            m_lines.push_back({ at, stop, next });
            at = next;
        }
        if (m_lineEnd.isEmpty())
            m_lineEnd = kNewFileLineEnd.toByteArray();
    }

    Place find(const QString& section, const QString& key) const
    {
        Place place;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const LineMeaning meaning = meaningAt(i);
            if (!place.section) {
                if (meaning.kind == LineKind::Section && sameName(meaning.name, section)) {
                    place.section = i;
                    // Starts at the header, so a new key in an empty section lands directly below
                    // it.
                    place.lastInSection = i;
                }
                continue;
            }
            // The next header ends the search, even if it repeats the wanted name.
            if (meaning.kind == LineKind::Section)
                break;
            if (!trimmed(textOf(m_lines[i])).isEmpty())
                place.lastInSection = i;
            if (meaning.kind == LineKind::Key && sameName(meaning.name, key)) {
                place.key = i;
                break;
            }
        }
        return place;
    }

    QByteArray keyLine(const QString& key, const QString& value) const
    {
        return key.toUtf8() + '=' + value.toUtf8() + m_lineEnd;
    }

    // A last line without a line end gets one before anything follows it.
    void endLastLine()
    {
        if (!m_lines.empty() && m_lines.back().contentEnd == m_lines.back().end)
            m_bytes.append(m_lineEnd);
    }

    void insertLineAfter(std::size_t index, const QByteArray& text)
    {
        if (index + 1 == m_lines.size()) {
            endLastLine();
            m_bytes.append(text);
        } else {
            // The end offset lies past the line's own line end, so the new text becomes a line of
            // its own.
            m_bytes.insert(m_lines[index].end, text);
        }
    }

    void appendSection(const QString& section, const QString& key, const QString& value)
    {
        // Adding section B with y=2 to a file that holds "[A]", LF, "x=1" first ends the x line,
        // then adds a blank line, then "[B]" and "y=2". An empty file gets neither of the first
        // two, and a file ending in a blank line gets no second one. m_lines still describes the
        // old bytes here, which is fine because text is only appended.
        endLastLine();
        if (!m_lines.empty() && !trimmed(textOf(m_lines.back())).isEmpty())
            m_bytes.append(m_lineEnd);
        m_bytes.append('[' + section.toUtf8() + ']' + m_lineEnd);
        m_bytes.append(keyLine(key, value));
    }

    QByteArray m_bytes;
    std::vector<Line> m_lines;
    QByteArray m_lineEnd;
};

// The file's bytes; empty for a file that does not exist, nothing when its state or its bytes
// cannot be read (a write must not then replace what it could not see).
std::optional<QByteArray> load(const QString& path)
{
    int error = 0;
    const std::optional<std::string> bytes
        = ReadWholeFile(std::filesystem::path(QFile::encodeName(path).toStdString()), &error);
    if (!bytes)
        return error == ENOENT ? std::optional(QByteArray()) : std::nullopt;
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool writable(const ProfileEntry& entry)
{
    // Tested as trimmed, since write stores the names that way: a key "  ;x" would land in the
    // file as a comment.
    const QString section = entry.section.trimmed();
    const QString key = entry.key.trimmed();
    return !section.isEmpty() && !key.isEmpty() && !hasLineBreak(entry.section)
        && !hasLineBreak(entry.key) && !hasLineBreak(entry.value)
        && !section.contains(QLatin1Char(']')) && !key.contains(QLatin1Char('='))
        && !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';'));
}

// Capacity counts one place more than the text may fill: "abcdef" with capacity 5 becomes "abcd",
// and a capacity of 1 or less leaves nothing. Sizes are in UTF-16 units, so a cut can fall inside
// a surrogate pair; the half left over is then dropped.
QString cutToCapacity(QString text, int capacity)
{
    if (capacity <= 1)
        return {};
    if (text.size() >= capacity) {
        text.truncate(capacity - 1);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

} // namespace

QString WindowsDirectory()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative path is treated like a missing one, as it would make the folder depend on the
    // working directory.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    const QString directory = QDir::cleanPath(base + QStringLiteral("/vantrak"));
    QDir().mkpath(directory);
    return directory + QLatin1Char('/');
}

QString SettingsFilePath()
{
    return WindowsDirectory() + QStringLiteral("trakvans.ini");
}

ProfileFile::ProfileFile(QString path)
    : m_path(std::move(path))
{
}

QString ProfileFile::read(
    const QString& section, const QString& key, const QString& defaultValue, int capacity) const
{
    std::optional<QByteArray> bytes = load(m_path);
    std::optional<QString> value;
    // A file that cannot be read gives the default, just as a missing key does.
    if (bytes)
        value = ProfileText(std::move(*bytes)).value(section.trimmed(), key.trimmed());
    return cutToCapacity(value.value_or(defaultValue), capacity);
}

bool ProfileFile::write(const QString& section, const QString& key, const QString& value) const
{
    const ProfileEntry entry { section, key, value };
    return write(std::span(&entry, 1));
}

bool ProfileFile::write(std::span<const ProfileEntry> entries) const
{
    // All entries are checked before the file is touched, so one bad entry refuses the whole
    // batch.
    for (const ProfileEntry& entry : entries) {
        if (!writable(entry))
            return false;
    }
    std::optional<QByteArray> bytes = load(m_path);
    if (!bytes)
        return false;
    ProfileText text(*bytes);
    for (const ProfileEntry& entry : entries)
        text.setValue(entry.section.trimmed(), entry.key.trimmed(), entry.value);
    // Nothing changed, as when "Width=80" is set to 80 again, so the file on disk is left alone
    // and the write counts as done.
    if (text.bytes() == *bytes)
        return true;
    const QByteArray& replacement = text.bytes();
    try {
        ReplaceFileWhole(QFile::encodeName(m_path).toStdString(), kWorkSuffix,
            std::span(reinterpret_cast<const std::uint8_t*>(replacement.data()),
                static_cast<std::size_t>(replacement.size())));
        return true;
    } catch (const std::exception&) {
        // The file is as it was (or, after a rename whose outcome is unknown, perhaps as
        // written): the caller reports the settings as not saved.
        return false;
    }
}

bool ProfileFile::exists() const
{
    return QFileInfo::exists(m_path);
}

void ProfileFile::removeStaleWorkFile() const
{
    // The suffix must be the one write uses, or the leftover would not be found.
    RemoveStaleWorkFileOf(QFile::encodeName(m_path).toStdString(), kWorkSuffix);
}

QString ReadSetting(
    const QString& section, const QString& key, const QString& defaultValue, int capacity)
{
    // The path is worked out anew on each call, which also creates the configuration folder when
    // it is missing.
    return ProfileFile(SettingsFilePath()).read(section, key, defaultValue, capacity);
}

bool WriteSetting(const QString& section, const QString& key, const QString& value)
{
    return ProfileFile(SettingsFilePath()).write(section, key, value);
}

} // namespace vantrak

// The profile file parser and writer on any file: reading never crashes, a write that succeeds
// reads back as written, and the lines it did not touch keep their bytes.
#include "platform/profile.h"

#include <QFile>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace vantrak;

namespace {

const QString& path()
{
    static const QString file = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm")
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
        return QString::fromStdString(
            (base / ("vantrak-profile-fuzz-" + std::to_string(::getpid()) + ".ini")).string());
    }();
    return file;
}

// Profile values lose surrounding spaces and tabs, nothing else.
QString blanksTrimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.sliced(begin, end - begin);
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// The input is the file, then three names to use after the last NUL bytes: section, key and
// value, each up to the next NUL.
struct Input {
    QByteArray file;
    QString section, key, value;
};

Input split(const std::uint8_t* data, std::size_t size)
{
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<QByteArray> parts = all.split('\0');
    Input input;
    input.file = parts.value(0);
    input.section = QString::fromUtf8(parts.value(1, "Section"));
    input.key = QString::fromUtf8(parts.value(2, "Key"));
    input.value = QString::fromUtf8(parts.value(3, "value"));
    return input;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = split(data, size);
    {
        QFile file(path());
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(input.file) == input.file.size());
    }
    const ProfileFile profile(path());
    const QString before = profile.read(input.section, input.key, "<none>", 100000);
    const QString other = profile.read("Other Section", "Other Key", "<none>", 100000);
    profile.read(input.section, input.key, "", 1);

    if (profile.write(input.section, input.key, input.value)) {
        check(
            profile.read(input.section, input.key, "<none>", 100000) == blanksTrimmed(input.value));
        if (input.section.compare("Other Section", Qt::CaseInsensitive) != 0
            || input.key.compare("Other Key", Qt::CaseInsensitive) != 0)
            check(profile.read("Other Section", "Other Key", "<none>", 100000) == other);
    } else {
        QFile file(path());
        check(file.open(QIODevice::ReadOnly));
        check(file.readAll() == input.file); // a refused write leaves the file as it was
        check(profile.read(input.section, input.key, "<none>", 100000) == before);
    }
    QFile::remove(path());
    return 0;
}

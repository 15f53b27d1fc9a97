/*
 * Finds the data files a cue or toc sheet names, and rewrites a sheet's text with those names
 * changed. Both jobs split the text with forEachLine and let findFileName locate the name, so they
 * agree on which lines count. Listing yields normalized paths, while rewriting hands the name to
 * the caller's function just as the sheet spells it.
 */
#include "platform/cdio/sheetfiles.h"

#include "platform/fileops.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

namespace vantrak {

namespace {

constexpr std::string_view kCueKeywords[] = { "FILE" };
constexpr std::string_view kTocKeywords[] = { "FILE", "AUDIOFILE", "DATAFILE" };

// Offsets into a line: the name without quotes, and the token with them.
struct FileName {
    // Ends are exclusive. For an unquoted name both ranges are the same.
    std::size_t nameBegin;
    std::size_t nameEnd;
    std::size_t tokenBegin;
    std::size_t tokenEnd;
};

// The match is case-sensitive and needs a blank after the keyword, so FILENAME does not pass for
// FILE, nor does a keyword that ends the line.
bool startsWithKeyword(const std::string& line, std::size_t at, SheetKind kind, std::size_t* after)
{
    const auto keywords = kind == SheetKind::Cue ? std::span<const std::string_view>(kCueKeywords)
                                                 : std::span<const std::string_view>(kTocKeywords);
    for (std::string_view keyword : keywords) {
        const std::size_t end = at + keyword.size();
        if (line.compare(at, keyword.size(), keyword) == 0 && end < line.size()
            && (line[end] == ' ' || line[end] == '\t')) {
            *after = end;
            return true;
        }
    }
    return false;
}

// KEYWORD "name with spaces" ..., or (in a cue sheet) FILE name TYPE.
std::optional<FileName> findFileName(const std::string& line, SheetKind kind)
{
    const std::size_t keyword = line.find_first_not_of(" \t");
    std::size_t afterKeyword = 0;
    // The npos test must come first: compare() throws when its position lies past the end of the
    // line.
    if (keyword == std::string::npos || !startsWithKeyword(line, keyword, kind, &afterKeyword))
        return std::nullopt;
    const std::size_t begin = line.find_first_not_of(" \t", afterKeyword);
    if (begin == std::string::npos)
        return std::nullopt;
    if (line[begin] == '"') {
        const std::size_t close = line.find('"', begin + 1);
        if (close == std::string::npos)
            return std::nullopt;
        return FileName { begin + 1, close, begin, close + 1 };
    }
    if (kind == SheetKind::Toc)
        return std::nullopt;
    // Unquoted: the name runs up to the file type, the last word of the line.
    std::size_t end = line.find_last_not_of(" \t");
    // In `FILE my disc.bin BINARY` the name begins at 5 and the last blank is at 16, so the name
    // is [5, 16), "my disc.bin". In `FILE disc.bin` the last blank lies before the name, which
    // then runs to the end of the line.
    const std::size_t typeStart = line.find_last_of(" \t", end);
    if (typeStart != std::string::npos && typeStart > begin)
        end = line.find_last_not_of(" \t", typeStart);
    return FileName { begin, end + 1, begin, end + 1 };
}

// Each line, without its end; the last one needs no end of its own.
template <typename Visit> void forEachLine(const std::string& text, Visit visit)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // The carriage return is taken off so it cannot end up in a name, and reported so that a
        // rewrite can put it back.
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf)
            line.pop_back();
        visit(line, crlf);
        // Text ending in a line break gives no extra empty line, since start then equals the size.
        start = end + 1;
    }
}

} // namespace

std::vector<std::filesystem::path> sheetDataFiles(
    const std::filesystem::path& sheet, SheetKind kind, std::string* problem)
{
    const std::optional<std::string> read = ReadWholeFile(sheet);
    if (!read) {
        if (problem != nullptr)
            *problem = "cannot be read";
        return {};
    }
    return sheetDataFiles(*read, sheet, kind, problem);
}

std::vector<std::filesystem::path> sheetDataFiles(const std::string& text,
    const std::filesystem::path& sheet, SheetKind kind, std::string* problem)
{
    std::vector<std::filesystem::path> files;
    forEachLine(text, [&](const std::string& line, bool) {
        const auto file = findFileName(line, kind);
        if (!file)
            return;
        std::filesystem::path name = line.substr(file->nameBegin, file->nameEnd - file->nameBegin);
        // Relative names count from the sheet's folder, not the working directory. Normalizing is
        // purely textual and lets "a.bin" and "./a.bin" count as one file.
        if (name.is_relative())
            name = sheet.parent_path() / name;
        name = name.lexically_normal();
        // A sheet may name one file for several tracks; it is listed once, at its first mention.
        if (std::find(files.begin(), files.end(), name) == files.end())
            files.push_back(std::move(name));
    });
    if (files.empty() && problem != nullptr)
        *problem = "names no data file";
    return files;
}

std::string sheetWithDataFiles(const std::string& text, SheetKind kind,
    const std::function<std::string(const std::string&)>& rename)
{
    std::string out;
    forEachLine(text, [&](std::string line, bool crlf) {
        if (const auto file = findFileName(line, kind)) {
            const std::string name = line.substr(file->nameBegin, file->nameEnd - file->nameBegin);
            // The whole token is replaced, so an unquoted name comes out quoted and may now hold
            // blanks; the rest of the line, such as the file type, stays.
            line.replace(
                file->tokenBegin, file->tokenEnd - file->tokenBegin, '"' + rename(name) + '"');
        }
        out += line;
        // Each line keeps its own kind of ending, and a last line without one gains "\n".
        out += crlf ? "\r\n" : "\n";
    });
    return out;
}

} // namespace vantrak

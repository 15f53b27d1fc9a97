#include "faults/faultdriver.h"

#include "catalogue/catalogue_fixtures.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/catalogueindex.h"
#include "catalogue/editorentry.h"
#include "catalogue/editorsave.h"
#include "faults/faultlayer.h"
#include "platform/profile.h"

#include <QString>
#include <fstream>

namespace vantrak::faults {

namespace {

struct Outcome {
    std::string kind;
    std::u16string message;
};

Outcome fromError(const std::optional<CatalogueError>& error)
{
    if (!error)
        return { "changed", {} };
    if (error->message.ends_with(u"Nothing was changed."))
        return { "unchanged", error->message };
    return { "unknown", error->message };
}

// The editor's OK: the entry of that title and artist is updated, or a new one appended.
Outcome save(const std::filesystem::path& directory, const std::u16string& title)
{
    EditorFields fields;
    fields.Title = title;
    fields.Artist = title == u"Two" ? u"B" : u"New";
    fields.RecordCompany = u"Label";
    fields.Category = u"Rock";
    // The editor has its index from when it opened; one that failed to load is empty, and the
    // search then reads the whole file.
    const CatalogueIndex index = LoadCatalogueIndex(directory);
    return fromError(SaveEditorEntry(directory, index, fields, DiscIdentity { 7, 8, 9 }).error);
}

Outcome run(const std::string& operation, const std::filesystem::path& directory)
{
    if (operation == "append")
        return save(directory, u"Added");
    if (operation == "update")
        return save(directory, u"Two");
    if (operation == "delete")
        return fromError(test::DeleteDiscTwo(directory));
    if (operation == "convert")
        return fromError(ConvertVersion1Catalogue(directory).error);
    if (operation == "settings") {
        const ProfileEntry entries[] = { { "Position", "Top", "300" }, { "New", "Key", "1" } };
        const bool written
            = ProfileFile(QString::fromStdString(directory / "trakvans.ini")).write(entries);
        return { written ? "changed" : "unchanged", {} };
    }
    if (operation == "start") {
        // What the program's start does to these files before the main window loads.
        const Outcome outcome = fromError(ConvertVersion1Catalogue(directory).error);
        ProfileFile(QString::fromStdString(directory / "trakvans.ini")).removeStaleWorkFile();
        return outcome;
    }
    return { "unknown", u"no such operation" };
}

} // namespace

int RunOperation(const std::string& operation, const std::filesystem::path& directory,
    const std::filesystem::path& outcomeFile)
{
    // Only the operation itself is counted.
    Arm(true);
    const Outcome outcome = run(operation, directory);
    Arm(false);
    std::ofstream out(outcomeFile);
    out << outcome.kind << '\t' << QString::fromStdU16String(outcome.message).toStdString() << '\n';
    return out ? 0 : 1;
}

} // namespace vantrak::faults

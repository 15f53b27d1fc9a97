#include "platform/cdio/imageopener.h"

#include "platform/cdio/cdiolog.h"
#include "platform/cdio/sheetfiles.h"
#include "platform/cdio/tocreader.h"
#include "platform/fileops.h"
#include "platform/isolated.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace vantrak {

namespace {

std::string lowerExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

driver_id_t driverFor(const std::string& extension)
{
    if (extension == ".cue" || extension == ".bin")
        return DRIVER_BINCUE;
    if (extension == ".toc")
        return DRIVER_CDRDAO;
    if (extension == ".nrg")
        return DRIVER_NRG;
    return DRIVER_UNKNOWN;
}

struct Sheet {
    std::filesystem::path path;
    SheetKind kind;
    const char* called; // how a message names it
};

// Checks the data files a sheet names before libcdio reads it, and stages a rewritten copy
// where libcdio would read the wrong file or none (see StagedSheet). *text is the sheet as read.
bool prepareSheet(const Sheet& sheet, std::filesystem::path* openPath,
    std::unique_ptr<StagedSheet>* staging, std::vector<std::filesystem::path>* dataFiles,
    std::string* text, std::string* reason)
{
    std::optional<std::string> read = ReadWholeFile(sheet.path);
    if (!read) {
        *reason = std::string(sheet.called) + " cannot be read";
        return false;
    }
    *text = std::move(*read);
    std::string problem;
    const auto files = sheetDataFiles(*text, sheet.path, sheet.kind, &problem);
    if (files.empty()) {
        *reason = std::string(sheet.called) + " " + problem;
        return false;
    }
    if (sheet.kind == SheetKind::Cue && files.size() > 1) {
        *reason = "its cue sheet names several data files, and Vantrak plays images with one";
        return false;
    }
    std::error_code error;
    for (const std::filesystem::path& file : files) {
        if (!std::filesystem::is_regular_file(file, error)) {
            *reason = std::string(sheet.called) + " names the data file \"" + file.string()
                + "\", which does not exist";
            return false;
        }
    }

    *dataFiles = files;
    *openPath = sheet.path;
    if (sheet.kind == SheetKind::Cue) {
        std::filesystem::path named = sheet.path;
        named.replace_extension(".bin");
        if (std::filesystem::equivalent(named, files.front(), error))
            return true;
        *staging = StagedSheet::create("image.cue",
            sheetWithDataFiles(
                *text, SheetKind::Cue, [](const std::string&) { return "image.bin"; }),
            "image.bin", files.front(), reason);
    } else {
        // Every name made absolute, so that where the program was started does not matter.
        const std::string rewritten
            = sheetWithDataFiles(*text, SheetKind::Toc, [&](const std::string& name) {
                  const std::filesystem::path file = name;
                  return (file.is_absolute() ? file : sheet.path.parent_path() / file)
                      .lexically_normal()
                      .string();
              });
        *staging = StagedSheet::create("image.toc", rewritten, {}, {}, reason);
    }
    if (!*staging)
        return false;
    *openPath = (*staging)->sheetPath();
    return true;
}

// Opens the image at openPath (the user's file, or a staged copy of its sheet) in libcdio and
// reads its table of contents; a message names the user's file.
bool readImage(const std::filesystem::path& openPath, const std::filesystem::path& path,
    driver_id_t driver, OpenedImage* image, std::string* reason)
{
    CdioLogCapture capture;
    image->cdio = openCdio(openPath.string(), driver);
    if (!image->cdio) {
        std::string said = capture.firstMessage();
        // libcdio names the staged copy; the user knows the original.
        if (const std::string staged = openPath.string(); openPath != path) {
            for (std::size_t at = said.find(staged); at != std::string::npos;
                 at = said.find(staged, at + path.string().size()))
                said.replace(at, staged.size(), path.string());
        }
        if (driver == DRIVER_UNKNOWN)
            *reason = "it is not a CUE/BIN, cdrdao TOC or NRG disc image";
        else if (said.empty())
            *reason = "it is not a disc image libcdio can read";
        else
            *reason = "libcdio cannot read it (" + said + ")";
        return false;
    }
    auto contents = readDiscContents(image->cdio.get(), reason);
    if (!contents)
        return false;
    image->contents = std::move(*contents);
    return true;
}

} // namespace

std::optional<OpenedImage> openImage(
    const std::filesystem::path& path, std::string* message, std::string_view knownSheet)
{
    std::string reason;
    const auto refuse = [&]() -> std::optional<OpenedImage> {
        if (message != nullptr)
            *message
                = "Vantrak cannot play the disc image \"" + path.string() + "\": " + reason + ".";
        return std::nullopt;
    };

    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        reason = "the file does not exist";
        return refuse();
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        reason = "it is not a file";
        return refuse();
    }

    OpenedImage image;
    std::filesystem::path openPath = path;
    // An image without a sheet (a Nero image, a lone BIN) is its own data file.
    std::vector<std::filesystem::path> dataFiles { path };
    std::string sheetText;
    std::string extension = lowerExtension(path);
    std::filesystem::path cue = path;
    if (extension == ".bin")
        cue.replace_extension(".cue");
    if ((extension == ".cue" || extension == ".bin")
        && std::filesystem::is_regular_file(cue, error)) {
        if (!prepareSheet({ cue, SheetKind::Cue, "its cue sheet" }, &openPath, &image.staging,
                &dataFiles, &sheetText, &reason))
            return refuse();
        extension = ".cue";
    } else if (extension == ".toc") {
        if (!prepareSheet({ path, SheetKind::Toc, "its TOC file" }, &openPath, &image.staging,
                &dataFiles, &sheetText, &reason))
            return refuse();
    }

    const driver_id_t driver = driverFor(extension);
    // Taken before libcdio reads them, so that a change while it does is a change.
    image.dataFiles = recordDataFiles(dataFiles);
    // libcdio's parsers trust the files they read and some inputs crash them (a two-line TOC
    // divides by zero): a copy of the process reads the image first, and only an image it read
    // to the end is opened here.
    const auto read = [&](OpenedImage* into, std::string* why) {
        return readImage(openPath, path, driver, into, why);
    };
    // The sheet libcdio reads is the user's own when none was staged.
    const bool known = !knownSheet.empty() && driver == DRIVER_BINCUE && !image.staging
        && sheetText == knownSheet;
    const IsolatedResult trial = known
        ? IsolatedResult { IsolatedOutcome::Succeeded, {} }
        : runIsolated([&](std::string* why) {
              OpenedImage scratch;
              return read(&scratch, why);
          });
    switch (trial.outcome) {
    case IsolatedOutcome::Succeeded:
        break;
    case IsolatedOutcome::Failed:
        reason = trial.text;
        return refuse();
    case IsolatedOutcome::Died:
        reason = "libcdio broke down reading it (" + trial.text + ")";
        return refuse();
    case IsolatedOutcome::TimedOut:
        reason = "libcdio did not finish reading it";
        return refuse();
    }
    if (!read(&image, &reason))
        return refuse();
    return image;
}

} // namespace vantrak

/*
 * Finds the drawer for SVG pictures: one set by hand comes first, else the one the module's
 * exported function returns. The module is tried at most once per run, on the first request that
 * finds no drawer set.
 */
#include "platform/ui/svgdrawer.h"

#include "platform/modulefolders.h"
#include "platform/sharedlibrary.h"

#include <atomic>
#include <cstdio>
#include <optional>

namespace vantrak {

namespace {

using DrawerOfModule = const SvgDrawer*();

// Atomic, because pictures are also drawn on pool threads, which ask for the drawer too.
std::atomic<const SvgDrawer*> g_given { nullptr };

} // namespace

const SvgDrawer* LoadSvgDrawer(
    const std::vector<std::filesystem::path>& folders, std::string* problem)
{
    const std::optional<std::filesystem::path> path = findModule(folders, kSvgModuleName);
    if (!path) {
        *problem = std::string("the picture module ") + kSvgModuleName + " is missing";
        return nullptr;
    }
    // Never unloaded: the drawer and the pictures' engines live as long as the program.
    SharedLibrary module(path->string());
    if (!module.opened()) {
        *problem = "the picture module could not be loaded (" + module.problem() + ")";
        return nullptr;
    }
    DrawerOfModule* drawer = nullptr;
    module.find(drawer, "vantrak_svg_drawer");
    if (drawer == nullptr) {
        *problem = "the picture module " + path->string() + " is not Vantrak's";
        return nullptr;
    }
    return drawer();
}

const SvgDrawer* TheSvgDrawer()
{
    if (const SvgDrawer* given = g_given.load())
        return given;
    // The static is initialised once even when several threads arrive together. A null result is
    // kept as well, so a failed load is neither retried nor reported again.
    static const SvgDrawer* const loaded = [] {
        std::string problem;
        const SvgDrawer* drawer = LoadSvgDrawer(moduleFolders(), &problem);
        if (drawer == nullptr)
            std::fprintf(stderr, "vantrak: pictures cannot be drawn: %s\n", problem.c_str());
        return drawer;
    }();
    return loaded;
}

void UseSvgDrawer(const SvgDrawer* drawer)
{
    g_given.store(drawer);
}

} // namespace vantrak

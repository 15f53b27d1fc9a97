/*
 * Checks how a library is opened by name and its calls are looked up through typed pointers, and
 * how a module file is searched for in a list of folders. A failed open or lookup is kept as
 * state, so the tests ask opened(), complete() and problem() afterwards. The C library stands for
 * one that is there, with strlen as the call to find.
 */
#include "platform/modulefolders.h"
#include "platform/sharedlibrary.h"

#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// A library that is not there opens nothing and finds nothing, and says so; nothing crashes
// on the way.
TEST(SharedLibrary, AMissingLibraryIsNotOpenedAndSaysWhy)
{
    SharedLibrary library("libvantrak-not-there.so.0");
    EXPECT_FALSE(library.opened());
    EXPECT_FALSE(library.complete());
    EXPECT_NE(library.problem().find("libvantrak-not-there.so.0"), std::string::npos)
        << library.problem();
    // Starts out non-null, so the null below proves that a failed find() clears the pointer.
    decltype(&std::strlen) length = &std::strlen;
    library.find(length, "strlen");
    EXPECT_EQ(length, nullptr);
}

// The calls found are the library's own; one it lacks leaves it incomplete, naming that call.
TEST(SharedLibrary, FindsItsCallsAndNamesTheFirstOneMissing)
{
    SharedLibrary library("libc.so.6");
    ASSERT_TRUE(library.opened()) << library.problem();
    decltype(&std::strlen) length = nullptr;
    library.find(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(library.complete());
    EXPECT_EQ(library.problem(), "");

    void (*missing)() = nullptr;
    library.find(missing, "vantrak_no_such_call");
    // A second miss must not replace the first name in problem().
    library.find(missing, "vantrak_nor_this_one");
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(library.complete());
    EXPECT_EQ(library.problem(), "no vantrak_no_such_call in the library");
}

TEST(ModuleFolders, TheFirstFolderThatHasTheModuleWins)
{
    QTemporaryDir dir;
    const std::filesystem::path top = dir.path().toStdString();
    for (const char* folder : { "empty", "second", "third" })
        std::filesystem::create_directories(top / folder);
    std::ofstream(top / "second" / "m.so") << "2";
    std::ofstream(top / "third" / "m.so") << "3";
    // The order of this list decides: a folder that does not exist and one without the file are
    // passed over, then "second" wins over "third".
    const std::vector<std::filesystem::path> folders { top / "gone", top / "empty", top / "second",
        top / "third" };
    EXPECT_EQ(findModule(folders, "m.so"), top / "second" / "m.so");
    EXPECT_EQ(findModule(folders, "other.so"), std::nullopt);
    EXPECT_EQ(findModule({}, "m.so"), std::nullopt);
}

} // namespace
} // namespace vantrak

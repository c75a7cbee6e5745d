/*
 * Checks how a path's extension is replaced, as plain text without touching the disk, and which
 * paths count as existing files, using a temporary folder.
 */
#include "rtl/Paths.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using rtl::ChangeFileExt;

// A dot counts only in the last name part, so /data.d/a gains an extension. A dot that opens the
// name counts too: .hidden becomes .sgy.
TEST(ChangeFileExt, ReplacesTheLastExtensionOfTheName) {
    struct Case {
        const char* path;
        const char* result;
    } cases[] = {
        {"/data/a.segy", "/data/a.sgy"},
        {"/data/a.SGY", "/data/a.sgy"},
        {"/data/a", "/data/a.sgy"},
        {"/data.d/a", "/data.d/a.sgy"},
        {"a.b.txt", "a.b.sgy"},
        {"", ".sgy"},
        {"/data/a.", "/data/a.sgy"},
        {"/data/.hidden", "/data/.sgy"},
        // A colon ends a name part as a folder separator does: the dot before it is no
        // extension's.
        {"/data/a.b:c", "/data/a.b:c.sgy"},
        {"d:chart.png", "d:chart.sgy"},
        {"/my.data/x:", "/my.data/x:.sgy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeFileExt(c.path, ".sgy"), c.result) << c.path;
}

TEST(FileExists, CountsFilesButNotFolders) {
    testsupport::TempDir dir;
    testsupport::WriteBytes(dir.File("f.sgy"), {1});
    EXPECT_TRUE(rtl::FileExists(dir.File("f.sgy")));
    EXPECT_FALSE(rtl::FileExists(dir.File("missing.sgy")));
    EXPECT_FALSE(rtl::FileExists(dir.Path().string()));
    EXPECT_FALSE(rtl::FileExists(""));
    // Cut at the NUL, this path would name f.sgy, which exists, so the whole string has to be
    // judged.
    EXPECT_FALSE(rtl::FileExists(dir.File("f.sgy") + std::string(1, '\0') + "x"));
}

/*
 * Exercises the file, path, INI and line-splitting helpers, mostly against real files. The disk
 * tests each work in a TemporaryFolder of their own, set the scene with ReplaceFile and then check
 * what is left on disk. The replacement tests share one rule: whatever stops a write, the old
 * content must still be readable. The path tests check how typed names in another case or with
 * dots are matched to the names on disk.
 */
#include "common/base/files.h"

#include <gmock/gmock.h>

#include <csignal>

#include "common/base/ini_file.h"
#include "tests/support/expectations.h"
#include "tests/support/hostile_system.h"
#include "tests/support/locations.h"

namespace df {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
namespace fs = std::filesystem;

TEST(FileReplacement, KeepsTheOldFileWhenTheDiskIsFull) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "a", "old");
    {
        // The inner scope ends the disk limit before the old content is read back.
        const FullDisk disk(10);
        EXPECT_THAT(ErrorOf([&] { ReplaceFile(folder / "a", std::string(100, 'x')); }), StartsWith("Cannot write"));
    }
    EXPECT_EQ(ReadTextFile(folder / "a"), "old");
    // The listing must hold "a" alone, so a failed write also has to remove its partial file.
    EXPECT_THAT(FileNames(folder.Location()), ElementsAre("a"));
}

TEST(FileReplacement, KeepsTheOldFileWhenKilledInMidWrite) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "a", "old");
    // SIGKILL cannot be caught, so the destructor of FileReplacement does not run and cannot tidy
    // up.
    const auto write_and_die = [&] {
        FileReplacement file(folder / "a");
        file.Write("half");
        std::raise(SIGKILL);
    };
    // EXPECT_EXIT runs the lambda in a child process; the test itself lives on to inspect the same
    // folder.
    EXPECT_EXIT(write_and_die(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadTextFile(folder / "a"), "old");
    // The half-written file stays behind under a name that IsUnfinishedFile recognizes.
    EXPECT_EQ(std::ranges::count_if(ListFiles(folder.Location()), IsUnfinishedFile), 1);
}

TEST(FileReplacement, ReportsAReadOnlyFolder) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "a", "old");
    const ReadOnlyFolder locked(folder.Location());
    EXPECT_THROW(ReplaceFile(folder / "a", "new"), EFCreateError);
    EXPECT_EQ(ReadTextFile(folder / "a"), "old");
}

TEST(FileReplacement, KeepsLinksAndPermissions) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "real", "old");
    fs::permissions(folder / "real", fs::perms::owner_all);
    fs::create_symlink("real", folder / "link");
    // Writing through the link must change its target. If the link itself were replaced by a file,
    // "real" would still read "old".
    ReplaceFile(folder / "link", "new");
    EXPECT_EQ(ReadTextFile(folder / "real"), "new");
    // The owner's execute bit is one that a newly created file would not normally have, so this
    // shows that the mode was carried over.
    EXPECT_EQ(fs::status(folder / "real").permissions(), fs::perms::owner_all);
}

TEST(CopyDataFile, NamesTheFileThatFailedAndSparesAFileCopiedOntoItself) {
    const TemporaryFolder folder;
    const Path file = folder / "a";
    // The source does not exist yet, so the message names it; below, the folder "x" is missing and
    // the message names the target.
    EXPECT_EQ(ErrorOf([&] { CopyDataFile(file, folder / "b"); }), "Cannot open file " + file.string());
    EXPECT_EQ(DataFileSize(file), -1);
    ReplaceFile(file, "data");
    EXPECT_EQ(ErrorOf([&] { CopyDataFile(file, folder / "x/b"); }), "Cannot create file " + (folder / "x/b").string());
    // "./a" is another spelling of the source. Emptying the target before reading would lose the
    // data, so the size must still be 4.
    CopyDataFile(file, folder / "./a");
    EXPECT_EQ(DataFileSize(file), 4);
}

TEST(Paths, FindExistingNamesInAnyCase) {
    const TemporaryFolder folder;
    CreateFolder(folder / "dark");
    ReplaceFile(folder / "dark/Dark.gob", "");
    EXPECT_EQ(FindFile(folder / PathFromText("DARK\\DARK.GOB")), folder / "dark/Dark.gob");
    // The existing folder takes its spelling from the disk, while the missing last name stays as
    // typed.
    EXPECT_EQ(ResolveNoCase(folder / "DARK/NEW.GOB"), folder / "dark/NEW.GOB");
    // A folder does not count as a file, even when its name matches.
    EXPECT_EQ(FindFile(folder / "DARK"), std::nullopt);
    EXPECT_EQ(ListFiles(folder / "dark", "*.LFD;*.GOB").size(), 1u);
    EXPECT_EQ(ListFiles(folder / "dark", "*.LFD").size(), 0u);
}

TEST(Paths, PlainPathsAreAbsoluteWithoutDotsAndSpelledAsOnDisk) {
    const TemporaryFolder folder;
    // Relative cases start from the working folder, which the system reports with links resolved,
    // so the expected root must be free of links too.
    const Path root = fs::canonical(folder.Location());
    CreateFolder(root / "Dark/Sub");
    ReplaceFile(root / "Dark/Level.gob", "");
    fs::create_directory_symlink(root / "Dark/Sub", root / "link");
    const WorkingFolder working(root / "Dark");
    // Existing parts take the spelling on disk and missing ones keep theirs: "./SUB/New.gob" gives
    // "Dark/Sub/New.gob". A link that is not left by ".." stays in the path.
    const struct {
        Path given;
        Path plain;
    } cases[] = {
        {"./Level.gob", root / "Dark/Level.gob"},
        {"../Dark/Level.gob", root / "Dark/Level.gob"},
        {"Sub/./../Level.gob", root / "Dark/Level.gob"},
        {"../DARK/level.GOB", root / "Dark/Level.gob"},
        {"sub/", root / "Dark/Sub"},
        {"./SUB/New.gob", root / "Dark/Sub/New.gob"},
        {root / "Dark/Level.gob", root / "Dark/Level.gob"},
        {root / "link/./New.gob", root / "link/New.gob"},
        // The system leaves a link by ".." to the folder above its target.
        {root / "link/../Level.gob", root / "Dark/Level.gob"},
        {"/..", "/"},
    };
    for (const auto& [given, plain] : cases) EXPECT_EQ(PlainPath(given), plain) << given;
}

TEST(Paths, BareNamesCannotLeaveTheirFolder) {
    for (const char* name : {"", ".", "..", "../A", "A\\B", "/A", "A\nB"}) EXPECT_FALSE(IsBareName(name)) << name;
    // Leading dots and blanks are fine as long as the whole name is not "." or "..".
    EXPECT_TRUE(IsBareName("..A B.BM"));
}

TEST(IniFile, ReadsInAnyCaseWithDefaults) {
    const IniFile ini("[Map]\nSector Editor  X = 0x10\nbad=ten\n;off=1\nblank= \nbad=2\n");
    EXPECT_EQ(ini.ReadInteger("MAP", "sector editor  x", 0), 16);
    // The first of two equal keys counts, and "ten" is no number, so the default 5 comes back and
    // not the later 2.
    EXPECT_EQ(ini.ReadInteger("Map", "bad", 5), 5);
    // A key that is present but blank gives an empty text; the fallback is for missing keys.
    EXPECT_EQ(ini.ReadString("Map", "blank", "fallback"), "");
    EXPECT_EQ(ini.ReadString("Map", ";off", "fallback"), "fallback");
}

TEST(IniFile, KeepsWhatItDoesNotKnow) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "A.INI", "; mine\n[one]\nown=1\nkey=old\n\n[gone]\nx=1\n");
    IniFile::Update(folder / "a.ini", [](IniFile& ini) {
        // The value is cut at its line break, so it cannot start a section of its own.
        ini.WriteString("ONE", "key", "new\r\n[injected]");
        ini.WriteBool("one", "flag", true);
        ini.EraseSection("gone");
        ini.WriteInteger("two", "n", -2);
    });
    // The new key joins the end of its section, ahead of the blank line, and all line ends become
    // CR LF.
    EXPECT_EQ(ReadTextFile(folder / "A.INI"), "; mine\r\n[one]\r\nown=1\r\nkey=new\r\nflag=1\r\n\r\n[two]\r\nn=-2\r\n");
}

TEST(Text, LinesEndInAnyWay) {
    // CR LF is one ending, so the LF after it ends an empty line.
    EXPECT_THAT(SplitLines("a\r\n\nb\rc"), ElementsAre("a", "", "b", "c"));
}

}  // namespace
}  // namespace df

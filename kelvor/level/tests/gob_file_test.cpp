/*
 * Runs listing, adding, removing and extracting on a small GOB in a temporary folder and checks
 * the entries, files and questions that result. Store writes the container afresh, Add takes files
 * from the same folder, and Content reads the entries back in stored order as NAME=text. The
 * prompter answers from user.answers and keeps the texts it was shown.
 */
#include "kelvor/level/gob_file.h"

#include <gmock/gmock.h>

#include "tests/support/expectations.h"
#include "tests/support/hostile_system.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GobFile : public testing::Test {
protected:
    GobFile() { Store({{"A.TXT", AsBytes("old a")}, {"B.TXT", AsBytes("old b")}}); }

    void Store(const std::vector<GobItem>& items) { ReplaceFile(gob, WriteGob(items)); }
    Lines Add(const Lines& files) { return AddFiles(GobFormat(), folder.Location(), gob, files, user, unseen); }

    Lines Content() const {
        const Bytes file = ReadFile(gob);
        Lines lines;
        for (const ContainerEntry& entry : GobFormat().Read(file))
            lines.push_back(entry.key + "=" + std::string(AsText(entry.data)));
        return lines;
    }

    TemporaryFolder folder;
    Path gob = folder / "my.gob";
    ScriptedPrompter user;
    Progress unseen;
};

TEST_F(GobFile, ListsOnlyWhatIsAGob) {
    Lines lines;
    EXPECT_EQ(ListDetails(GobFormat(), folder / "MY.GOB", lines), ContainerStatus::kListed);
    EXPECT_EQ(ListNames(GobFormat(), folder / "absent", lines), ContainerStatus::kMissing);
    ReplaceFile(gob, "GO");
    EXPECT_EQ(ListNames(GobFormat(), gob, lines), ContainerStatus::kWrongKind);
    ReplaceFile(gob, "GOB\n\xFF\xFF\xFF\x7F");
    EXPECT_THROW(ListNames(GobFormat(), gob, lines), DamagedData);
    // The data starts at 8, and B.TXT follows the five bytes of A.TXT at 8 + 5 = 13. The three
    // calls that failed have added no line.
    EXPECT_THAT(lines, ElementsAre("A.TXT                  8           5", "B.TXT                 13           5"));
}

TEST_F(GobFile, AsksBeforeItReplacesAndNeverAddsItself) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) ReplaceFile(folder / name, "new");
    user.answers = {Answer::kYes, Answer::kNo};
    // The result names what was not added. The container itself is refused before the first
    // question although it comes last in the list, and c.txt is new and needs no answer.
    EXPECT_THAT(Add({"a.txt", "b.txt", "c.txt", "my.gob"}), ElementsAre("my.gob", "b.txt"));
    EXPECT_THAT(user.texts, ElementsAre("my.gob cannot be added to itself", "Replace A.TXT", "Replace B.TXT"));
    // A replaced entry moves behind those that stay.
    EXPECT_THAT(Content(), ElementsAre("B.TXT=old b", "A.TXT=new", "C.TXT=new"));

    RemoveSelected(GobFormat(), gob, {"a.txt", "B.TXT", "C.TXT"}, unseen);
    // Twelve bytes are left without entries, so the lower case a.txt has matched A.TXT.
    EXPECT_EQ(DataFileSize(gob), 12);
}

TEST_F(GobFile, AFailedRebuildKeepsTheOldFile) {
    for (const char* name : {"c.txt", "C.TXT", "thirteen_c.bm"}) ReplaceFile(folder / name, "new");
    EXPECT_THAT(ErrorOf([&] { Add({"c.txt", "thirteen_c.bm"}); }), HasSubstr("longer than the 12 characters"));
    EXPECT_THAT(ErrorOf([&] { Add({"c.txt", "C.TXT"}); }), HasSubstr("would both be stored as C.TXT"));
    EXPECT_THROW(Add({"absent"}), EFOpenError);
    {
        const FullDisk disk(20);
        EXPECT_THROW(Add({"c.txt"}), Error);
    }
    EXPECT_THAT(Content(), ElementsAre("A.TXT=old a", "B.TXT=old b"));
    // The GOB and the three files written above: a failed rebuild leaves no partial file behind.
    EXPECT_EQ(FileNames(folder.Location()).size(), 4u);
}

TEST_F(GobFile, ExtractsInsideTheFolderAndAsksBeforeItOverwrites) {
    Store({{"A", AsBytes("1")}, {"../UP", {}}, {"..", {}}, {"A", AsBytes("2")}, {"OTHER", {}}});
    CreateFolder(folder / "out");
    user.answers = {Answer::kNo};
    ExtractSelected(GobFormat(), folder / "out", gob, {"a", "../UP", ".."}, user, unseen);
    // The first A is written without a question; the second finds it there and is refused, so the
    // file keeps 1. Both names that lead out of the folder are reported in one message.
    EXPECT_THAT(user.texts, ElementsAre("Overwrite " + (folder / "out/A").string(), HasSubstr("\"../UP\"\r\n\"..\"")));
    EXPECT_THAT(FileNames(folder / "out"), ElementsAre("A"));
    EXPECT_THAT(FileNames(folder.Location()), ElementsAre("my.gob"));
    EXPECT_EQ(ReadTextFile(folder / "out/A"), "1");

    EXPECT_TRUE(ExtractGOBEntry(folder / "out", gob, "A"));
    EXPECT_EQ(ReadTextFile(folder / "out/A"), "2") << "the last of two entries wins";
    // Unlike the selection above, this lookup minds the case.
    EXPECT_FALSE(ExtractGOBEntry(folder / "out", gob, "other"));
}

}  // namespace
}  // namespace df::kelvor

/*
 * Checks how LFD containers name their resources and what adding, replacing and extracting do to
 * the files on disk. The fixture's container has a map name and a padded resource name, so a
 * rebuild that dropped either would show in the byte comparison.
 */
#include "kelvor/toolkit/containers/lfd_file.h"

#include "common/formats/lfd.h"
#include "kelvor/toolkit/containers/container_kind.h"
#include "kelvor/toolkit/tests/samples.h"
#include "tests/support/hostile_system.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LfdFile : public ResourceFolder {
protected:
    Lines Add(const Lines& files) { return AddFiles(LfdFormat(), folder.Location(), lfd, files, prompter, gauge); }

    const Path lfd = Put(
        "A.LFD", WriteLfd({.map_name = "other",
                           .resources = {{"ANIM", "longname", AsBytes("old")}, {"BMAP", "pad  ", AsBytes("kept")}}}));
    ScriptedPrompter prompter;
    Progress gauge;
};

TEST(LfdKeys, StandForFileNames) {
    // A key is a type of four characters, filled up with question marks, and a name of up to eight
    // that ends at the first dot or space. So "my notes.html" becomes HTM?my, and comes out again
    // as my.HTM.
    const std::array<const char*, 3> cases[] = {
        {"Menu.plt", "PLTTmenu", "menu.PLT"}, {"muchtoolong.VOC", "VOICmuchtool", "muchtool.VOC"},
        {"a.b.dlt", "DELTa", "a.DLT"},        {"my notes.html", "HTM?my", "my.HTM"},
        {"wall.bm", "BM??wall", "wall.BM"},   {"readme", "????readme", "readme"},
    };
    for (const auto& [file, key, extracted] : cases) {
        EXPECT_EQ(LfdFormat().KeyOfFile(file), key);
        EXPECT_EQ(LfdFormat().FileOfKey(key), extracted);
    }
    EXPECT_EQ(LfdFormat().FileOfKey("BMAPsky"), "sky");
    EXPECT_THROW(LfdFormat().KeyOfFile(" .plt"), Error);
}

TEST_F(LfdFile, AFileWhoseCutNameIsTakenReplacesThatResource) {
    Put("longname2.anm", "newer");
    // The name is cut to longname, which is taken; the old resource goes and the new one is
    // appended.
    Add({"longname2.anm"});
    EXPECT_THAT(prompter.texts, ElementsAre("Replace ANIMlongname"));
    const Lfd expected{.map_name = "other",
                       .resources = {{"BMAP", "pad  ", AsBytes("kept")}, {"ANIM", "longname", AsBytes("newer")}}};
    EXPECT_EQ(ReadFile(lfd), WriteLfd(expected));
    // The map takes 16 bytes and 16 more for each of 2 entries, and a resource has a header of 16,
    // so the first data start at 64 and the second at 64 + 4 + 16 = 84.
    EXPECT_THAT(ContainerDetails(kLfdKind, lfd),
                ElementsAre("BMAPpad               64           4", "ANIMlongname          84           5"));
}

TEST_F(LfdFile, AFailedRebuildKeepsTheOldContainer) {
    const Bytes before = ReadFile(lfd);
    {
        const FullDisk full(100);
        EXPECT_THROW(Add({"menu.plt"}), Error);
    }
    EXPECT_EQ(ReadFile(lfd), before);
    EXPECT_THAT(FileNames(folder.Location()), ElementsAre("A.LFD", "LEVEL.PAL", "menu.plt"));
}

TEST_F(LfdFile, NeitherNameNorTypeCanSteerAnExtraction) {
    Put("A.LFD",
        WriteLfd({.resources = {
                      {"PLTT", "../up", AsBytes("1")}, {"/up?", ".", AsBytes("2")}, {"TEXT", "good", AsBytes("3")}}}));
    // One level down, so that a name climbing with ../ would land in the folder whose listing is
    // checked below.
    CreateFolder(folder / "out");
    ExtractSelected(LfdFormat(), folder / "out", lfd, ContainerNames(kLfdKind, lfd), prompter, gauge);
    EXPECT_THAT(FileNames(folder / "out"), ElementsAre("good.TXT"));
    EXPECT_THAT(FileNames(folder.Location()), ElementsAre("A.LFD", "LEVEL.PAL", "menu.plt"));
    EXPECT_THAT(prompter.texts, ElementsAre(HasSubstr("PLTT../up")));
}

}  // namespace
}  // namespace df::kelvor

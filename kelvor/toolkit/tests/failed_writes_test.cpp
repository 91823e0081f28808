/*
 * Runs a table of commands that write files, first under a tiny limit on file size and then in a
 * read-only folder, and checks that the error names the target and that the folder is unchanged
 * byte for byte. Inputs are built first and the snapshot comes after them; since a failed command
 * must leave no trace, the commands can share one folder.
 */
#include <map>

#include "kelvor/toolkit/containers/container_kind.h"
#include "kelvor/toolkit/convert/converters.h"
#include "kelvor/toolkit/convert/header_patches.h"
#include "kelvor/toolkit/convert/splitting.h"
#include "kelvor/toolkit/tests/samples.h"
#include "tests/support/hostile_system.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {
namespace {

class FailedWrites : public ResourceFolder {
protected:
    std::map<Path, Bytes> Snapshot() const {
        std::map<Path, Bytes> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Location())) {
            // A folder is recorded with empty content, so one that a failed command left behind
            // shows up as well.
            found[entry.path()] = entry.is_directory() ? Bytes() : ReadFile(entry.path());
        }
        return found;
    }

    template <typename Obstacle, typename... Arguments>
    std::string ErrorUnder(const std::function<void()>& command, const Arguments&... arguments) {
        // The obstacle lasts until the return, after the message has been taken, so the snapshot
        // that follows runs unhindered.
        const Obstacle obstacle(arguments...);
        return ErrorOf(command);
    }

    ScriptedPrompter prompter;
    Progress gauge;
};

TEST_F(FailedWrites, EveryCommandNamesItsFileAndLeavesTheFolderAsItWas) {
    const Path here = folder.Location();
    const Path bmp = PutBitmap("in.bmp", SamplePicture(8, 8));
    const Path bm = Put("a.bm", MultipleBm(0));
    const Path anim = Put("a.anm", SampleAnim(2));
    const Path delt = Put("a.dlt", WriteDelt({0, 0, SamplePicture(8, 8)}));
    const Path fme = Put("a.fme", WriteFme({}, EncodePlainCell(SamplePicture(8, 8))));
    const Path lfd = folder / "a.lfd";
    const ContainerFormat& format = kLfdKind.format();
    CreateContainer(format, lfd, {}, {}, gauge);
    // Gives the container the entry ANIMa, which the commands for removing and extracting ask for
    // by key.
    AddFiles(format, here, lfd, {"a.anm", "a.dlt"}, prompter, gauge);
    BMSplit(bm, folder / "a.bm_");
    ANIMSplit(anim, folder / "a.an_");

    // Pairs a command with the file its error must name. Apart from new.bm_, the targets exist
    // already, so surviving means keeping their old content.
    const std::pair<Path, std::function<void()>> commands[] = {
        {bm, [&] { BMP2BM(bmp, bm, {pal}, false, prompter); }},
        {fme, [&] { BMP2FMECompressed(bmp, fme, {pal}, {}, prompter); }},
        {delt, [&] { BMP2DELT(bmp, delt, {pltt}, {}, prompter); }},
        {bmp, [&] { FME2BMP(fme, pal, bmp, prompter); }},
        {pal, [&] { PLTT2PAL(pltt, pal, prompter); }},
        {bm, [&] { BMSetTransparent(bm, kBmWeapon); }},
        {delt,
         [&] {
             DELTSetOffsets(delt, {1, 2});
         }},
        {fme,
         [&] {
             FMESetInserts(fme, {1, 2});
         }},
        {fme, [&] { FMESetFlip(fme, true, prompter); }},
        {folder / "new.bm_", [&] { BMSplit(bm, folder / "new.bm_"); }},
        {bm, [&] { BMGroup(bm, folder / "a.bm_", {"000.bm"}); }},
        {anim, [&] { ANIMGroup(anim, folder / "a.an_", {"000.dlt"}); }},
        {lfd, [&] { CreateContainer(format, lfd, {}, {}, gauge); }},
        {lfd, [&] { AddFiles(format, here, lfd, {"menu.plt"}, prompter, gauge); }},
        {lfd, [&] { RemoveSelected(format, lfd, {"ANIMa"}, gauge); }},
        {anim, [&] { ExtractSelected(format, here, lfd, {"ANIMa"}, prompter, gauge); }},
    };
    const auto before = Snapshot();
    for (const auto& [file, command] : commands) {
        EXPECT_THAT(ErrorUnder<FullDisk>(command, rlim_t{4}), testing::HasSubstr(file.string()));
        EXPECT_THAT(ErrorUnder<ReadOnlyFolder>(command, here), testing::HasSubstr(file.string()));
        // Stops at the first change, as later commands and snapshots would start from a spoiled
        // folder.
        ASSERT_TRUE(Snapshot() == before) << file;
    }
}

}  // namespace
}  // namespace df::kelvor

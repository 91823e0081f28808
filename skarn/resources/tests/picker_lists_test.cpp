/*
 * Checks which names the picker offers for a kind and category, and how it words actions and
 * views. The fixture puts made-up containers into a test game, asks for the names and joins them
 * into one text, so that order and repeats are compared as well.
 */
#include "skarn/resources/picker_lists.h"

#include <gmock/gmock.h>

#include "tests/support/skarn/resources.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;

class PickerLists : public testing::Test {
protected:
    void PutGob(const Path& gob, std::string_view names) {
        std::map<std::string, Bytes> entries;
        // Stored in upper case while the expected names are in lower case, so the change of case
        // is tested too. The content does not matter.
        for (const std::string_view name : SplitWords(names)) entries[ToUpper(name)] = {1};
        game.PutGob(gob, entries);
    }

    std::string Names(std::string_view extension, int category) {
        std::string text;
        for (const std::string& name : PickerNames(project, app.m_catalog, extension, category)) {
            Append(text, text.empty() ? "" : " ", name);
        }
        return text;
    }

    // Declared before the game, which is built on it.
    AppState app;
    TestGame game{app};
    CDataProject project;
};

TEST_F(PickerLists, CategoriesGoByTheNames) {
    PutGob("TEXTURES.GOB", "zaswitch.bm zaeye.bm zaeye2.bm iestars.bm idgroove.bm idmetal.bm zdrebl1.bm notes.txt");
    PutGob("SPRITES.GOB", "bullet.fme beer.fme ikeyr.fme iammo.fme bossk.wax barrel.wax iarmor.wax idplans.wax");
    PutGob("SOUNDS.GOB", "beep-01.voc beep-10.voc wind.voc door2.voc stfire.voc landing.voc");
    // Near misses share the containers: "beep-01" is a page sound but "beep-10" a weapon,
    // "bullet.fme" is in no category but the first, and "landing.voc" is in two because it also
    // begins with "land". Category 9 is beyond the five of sprites and so filters nothing.
    const struct {
        const char* extension;
        int category;
        const char* names;
    } kCases[] = {
        {".bm", 1, "zaeye.bm zaswitch.bm"},
        {".bm", 2, "iestars.bm"},
        {".bm", 3, "idmetal.bm zdrebl1.bm"},
        {".fme", 0, "beer.fme bullet.fme iammo.fme ikeyr.fme"},
        {".fme", 1, "iammo.fme"},
        {".fme", 2, "ikeyr.fme"},
        {".fme", 3, "beer.fme"},
        {".wax", 1, "bossk.wax"},
        {".wax", 2, "iarmor.wax"},
        {".wax", 3, "idplans.wax"},
        {".wax", 4, "barrel.wax"},
        {".wax", 9, "barrel.wax bossk.wax iarmor.wax idplans.wax"},
        {".voc", 1, "wind.voc"},
        {".voc", 2, "beep-01.voc landing.voc"},
        {".voc", 3, "stfire.voc"},
        {".voc", 4, "beep-10.voc"},
        {".voc", 5, "door2.voc"},
        {".voc", 6, "landing.voc"},
        {"", 0, ""},
    };
    for (const auto& [extension, category, names] : kCases) {
        EXPECT_EQ(Names(extension, category), names) << extension << category;
    }
}

TEST_F(PickerLists, TheGamesScreenArtIsHiddenButNeverTheLevelsOwnTextures) {
    PutGob("TEXTURES.GOB", "mortar1.bm zstatus.bm wall.bm");
    // "MARBLE.BM" begins like screen art but is the level's, "WALL.BM" has a namesake in the game,
    // and "MARBLE.FME" is of another kind.
    for (const char* name : {"MARBLE.BM", "WALL.BM", "MARBLE.FME"}) project.WriteEntryBytes(name, {1});

    EXPECT_EQ(Names(".bm", 0), "marble.bm wall.bm wall.bm");
}

TEST(PickerNames, OfActionsAndViews) {
    EXPECT_THAT((Lines{ActionName(13), ActionName(14), ViewName(0), ViewName(1), ViewName(31)}),
                ElementsAre("Special action", "Enemy State 15", "000.00", "011.25", "348.75"));
}

}  // namespace
}  // namespace df::skarn

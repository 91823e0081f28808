/*
 * Tests the catalog of the game's GOB files on small GOBs, written into one temporary folder for
 * the CD and one for the installation. A Load method tells by its result whether there is a list,
 * and the Find methods then search it; the width lookup is also used without a load before it.
 */
#include "skarn/document/game_catalog.h"

#include <gmock/gmock.h>

#include "common/base/files.h"
#include "skarn/document/app_state.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class GameCatalog : public testing::Test {
protected:
    GameCatalog() {
        app.m_strDFPath = cd.Location();
        app.m_strInstall = install.Location();
    }

    static void PutGob(const Path& path, const std::vector<GobItem>& items) {
        ReplaceFile(path, WriteGob(items), Flush::kNo);
    }

    // Both folders are declared before the state that refers to them, so they outlive it; the
    // catalog reference must follow app.
    TemporaryFolder cd;
    TemporaryFolder install;
    AppState app;
    CGameCatalog& catalog = app.m_catalog;
    // The last two bytes are the width, low byte first: 64 here, and 0 + 1 * 256 = 256 in the next
    // one.
    const Bytes narrow = {'B', 'M', ' ', 30, 64, 0};
    const Bytes wide = {'B', 'M', ' ', 30, 0, 1};
};

TEST_F(GameCatalog, ListsOnlyTheObjectsAndTheSoundsThatHaveContent) {
    PutGob(cd / "DARK.GOB", {{"SECBASE.LEV", wide}, {"ship.3do", wide}});
    PutGob(install / "Sounds.Gob", {{"MUTE.VOC", {}}, {"door.voc", narrow}, {"THEME.GMD", wide}});

    ASSERT_TRUE(catalog.Load3dos() && catalog.LoadSounds());
    EXPECT_THAT(catalog.m_p3dos.entries, ElementsAre(Field(&GobEntry::name, "SHIP.3DO")));
    EXPECT_THAT(catalog.m_pSounds.entries, ElementsAre(Field(&GobEntry::name, "DOOR.VOC")));
    EXPECT_EQ(catalog.m_pSounds.Read(*catalog.FindSound("Door.voc")), narrow);
    EXPECT_EQ(catalog.FindSound("DOOR"), nullptr);
}

TEST_F(GameCatalog, KeepsAListUntilItsFolderIsAnotherOne) {
    PutGob(cd / "SPRITES.GOB", {{"OLD.WAX", wide}});
    PutGob(install / "SPRITES.GOB", {{"NEW.WAX", wide}});
    ASSERT_TRUE(catalog.LoadSprites());

    // With the file gone, only the list in memory can still give old.wax; the other folder has
    // just new.wax.
    std::filesystem::remove(cd / "SPRITES.GOB");
    EXPECT_TRUE(catalog.LoadSprites() && catalog.FindSprite("old.wax"));

    app.m_strDFPath = install.Location();
    EXPECT_TRUE(catalog.LoadSprites() && catalog.FindSprite("new.wax") && !catalog.FindSprite("old.wax"));
}

TEST_F(GameCatalog, AMissingOrDamagedFileGivesNothing) {
    EXPECT_FALSE(catalog.LoadTextures());
    // The directory starts at byte 8 and claims 0x7FFFFFFF entries, with nothing behind the count.
    ReplaceFile(cd / "TEXTURES.GOB", std::string_view("GOB\n\x08\0\0\0\xFF\xFF\xFF\x7F", 12), Flush::kNo);
    EXPECT_FALSE(catalog.LoadTextures());
    EXPECT_THAT(catalog.m_pTextures.entries, IsEmpty());
    EXPECT_EQ(catalog.GetTextureWidth("WALL.BM"), -1);
}

TEST_F(GameCatalog, TheWidthOfTheExactNameComesBeforeThatOfALongerOne) {
    // BIGWALL.BM comes first, so a search for the first name that contains wall.bm would answer
    // 256. STUB.BM ends before its width.
    PutGob(cd / "TEXTURES.GOB", {{"BIGWALL.BM", wide}, {"WALL.BM", narrow}, {"STUB.BM", AsBytes("BM")}});

    EXPECT_EQ(catalog.GetTextureWidth("wall.bm"), 64);
    EXPECT_EQ(catalog.GetTextureWidth("gwall"), 256);
    EXPECT_EQ(catalog.GetTextureWidth("STUB.BM"), -1);
    EXPECT_EQ(catalog.GetTextureWidth("FLOOR.BM"), -1);
}

}  // namespace
}  // namespace df::skarn

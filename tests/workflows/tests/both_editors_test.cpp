/*
 * Checks that a level keeps its meaning when it passes between the two editors in a GOB. Each test
 * builds a level in one editor's model, writes it as a GOB, reads it with the other editor's code
 * and compares the models after the way back. Details that the editors write differently, such as
 * blanks and the order of the texture table, are levelled out before the comparison.
 */
#include <gmock/gmock.h>

#include "common/base/files.h"
#include "common/formats/gob.h"
#include "kelvor/level/inf_file.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "sample/stand_in_game.h"
#include "skarn/document/project.h"
#include "tests/support/expectations.h"
#include "tests/support/kelvor/levels.h"
#include "tests/support/skarn/levels.h"

namespace df {
namespace {

using skarn::CDataProject;

constexpr std::string_view kLogic =
    "items 1\nitem: line name: hall num: 2\n seq\n class: trigger switch1\n client: hall\n class: elevator inv\n "
    "seqend\n";

kelvor::Level OpenInKelvor(const Bytes& gob) {
    std::map<std::string, std::string_view> texts;
    // The map's texts are views into the GOB's bytes, so gob must stay alive until the parsers are
    // done.
    for (const GobEntry& entry : ReadGobDirectory(ByteReader(gob)))
        texts[entry.name] = AsText(GobEntryData(gob, entry));
    kelvor::Level level;
    Progress unseen;
    // The level file comes first, because the objects and the logic are read into the level that
    // it has filled. A GOB that lacks one of the three entries makes at() throw.
    ParseLEV(texts.at("SECBASE.LEV"), level, unseen);
    ParseO(texts.at("SECBASE.O"), {}, level, unseen);
    ParseINF(texts.at("SECBASE.INF"), level, unseen);
    return level;
}

Bytes SaveInKelvor(kelvor::Level level, std::string_view logic) {
    Progress unseen;
    const std::string lev = FormatLEV(level, unseen);
    const std::string objects = FormatO(level, unseen);
    // The logic goes in as the text that was passed. Classes held in the level itself are not
    // written.
    return WriteGob(std::vector<GobItem>{
        {"SECBASE.LEV", AsBytes(lev)}, {"SECBASE.O", AsBytes(objects)}, {"SECBASE.INF", AsBytes(logic)}});
}

Bytes PassThroughSkarn(const Bytes& gob) {
    return CDataProject::ReadGob(gob).WriteGob(skarn::kVersionText);
}

// The second editor pads its logic lines, and does not store which sector holds an object.
std::vector<kelvor::TOB> ComparableObjects(kelvor::Level level) {
    for (kelvor::TOB& object : level.ObjectList) {
        object.Sec = kelvor::kNone;
        for (std::string& line : object.Seq) {
            std::string words;
            // Each word is followed by one blank, so "LOGIC:   TROOP" and "LOGIC: TROOP" both
            // become "LOGIC: TROOP " and compare equal.
            for (const std::string_view word : SplitWords(line)) Append(words, word, ' ');
            line = words;
        }
    }
    return level.ObjectList;
}

void ExpectToSurviveSkarn(const Bytes& gob) {
    const Bytes saved = PassThroughSkarn(gob);
    const kelvor::Level before = OpenInKelvor(gob);
    const kelvor::Level after = OpenInKelvor(saved);
    // Two empty levels would compare equal, so the test stops here unless there is something to
    // compare.
    ASSERT_GT(before.SectorList.size(), 1);
    EXPECT_EQ(after.SectorList, before.SectorList);
    EXPECT_EQ(ComparableObjects(after), ComparableObjects(before));
    // The first pass may change the bytes, but a second pass over its own output must not.
    EXPECT_EQ(AsText(PassThroughSkarn(saved)), AsText(saved));
}

TEST(BothEditors, TheSampleLevelSurvivesTheSecondEditor) {
    const TemporaryFolder folder;
    sample::WriteSampleGob(folder / "sample.gob");
    ExpectToSurviveSkarn(ReadFile(folder / "sample.gob"));
}

TEST(BothEditors, TheMainEditorsOdditiesKeepTheirMeaning) {
    kelvor::Level level = kelvor::GridLevel(2, 2);
    kelvor::TSECTOR& hall = level.SectorList[1];
    hall.Name = "hall";
    hall.FloorAlt = 2.5;
    // Only the top bit is set, which shows whether the flags keep their full 32 bits and their
    // sign.
    hall.Flag1 = INT32_MIN;
    hall.Walls[2].Light = -2;
    hall.Walls[2].TopTx.Name = "";
    hall.Walls[2].SignTx = {"SWITCH.BM", 1.25, -3};
    level.ObjectList.push_back({.ObClass = "SPRITE", .DataName = "PLAIN.WAX"});
    level.ObjectList.push_back(
        {.Y = 4, .Yaw = 90, .ObClass = "SPRITE", .DataName = "GUARD.WAX", .Seq = {"LOGIC: TROOP"}});
    const Bytes gob = SaveInKelvor(level, kLogic);

    const CDataProject project = CDataProject::ReadGob(gob);
    const skarn::CDataSector& read = project.m_pLevel.m_pSectors.at(1);
    // The second editor holds altitudes with the opposite sign, so 2.5 is read as -2.5.
    EXPECT_EQ(read.m_dFloorAltitude, -2.5);
    EXPECT_EQ(read.m_pWalls[2].m_nLight, -2);
    EXPECT_EQ(project.m_pLevel.GetTextureName(read.m_pWalls[2].m_top.m_nTexture), "");
    EXPECT_EQ(project.m_pObjects.m_pObjects.at(2).m_strData, "GUARD.WAX");
    ExpectToSurviveSkarn(gob);
}

TEST(BothEditors, ALevelOfTheSecondEditorSurvivesTheMainOne) {
    CDataProject project = skarn::GridProject(2, 2);
    project.m_pLevel.m_pSectors[1].m_strName = "hall";
    skarn::CDataWall& wall = project.m_pLevel.m_pSectors[1].m_pWalls[2];
    wall.m_nLight = -2;
    wall.m_sign = {project.m_pLevel.FindOrAddTexture("SWITCH.BM"), 1.25, -3};
    project.m_pObjects.RegisterResource(project.m_pObjects.m_pObjects.emplace_back(skarn::CDataObjectItem{.m_dY = -4}));
    project.SetInfText(kLogic);
    // One save and load comes first, so that the later comparisons are with a project that has
    // itself been read from a GOB, not with one built in memory.
    project = CDataProject::ReadGob(project.WriteGob(skarn::kVersionText));

    const kelvor::Level level = OpenInKelvor(project.WriteGob(skarn::kVersionText));
    EXPECT_EQ(level.SectorList.at(1).Walls[2].InfClasses.size(), 2);
    CDataProject back = CDataProject::ReadGob(SaveInKelvor(level, project.GetInfText()));
    EXPECT_EQ(back.m_pObjects.m_pObjects, project.m_pObjects.m_pObjects);

    // The main editor orders the texture table in its own way.
    for (skarn::CDataSector& sector : back.m_pLevel.m_pSectors) {
        std::vector<skarn::CDataTexture*> textures = {&sector.m_floor, &sector.m_ceiling};
        for (skarn::CDataWall& each : sector.m_pWalls) {
            textures.insert(textures.end(), {&each.m_mid, &each.m_top, &each.m_bottom, &each.m_sign});
        }
        for (skarn::CDataTexture* texture : textures) {
            // Each number is translated by name into the project's table: a texture that is 2 in
            // one table and 0 in the other becomes 0. Without this, equal sectors would differ in
            // their numbers alone.
            texture->m_nTexture = project.m_pLevel.FindOrAddTexture(back.m_pLevel.GetTextureName(texture->m_nTexture));
        }
    }
    EXPECT_EQ(back.m_pLevel.m_pSectors, project.m_pLevel.m_pSectors);
}

// A wall part without a texture has no entry in the main editor's table, which refuses the level rather than give
// that part a texture without a name.
TEST(BothEditors, TheMainEditorRefusesAWallPartWithoutATexture) {
    CDataProject project = skarn::GridProject(2, 1);
    project.m_pLevel.m_pSectors[0].m_pWalls[0].m_top.m_nTexture = -1;
    const Bytes gob = project.WriteGob(skarn::kVersionText);
    EXPECT_EQ(ErrorOf([&] { OpenInKelvor(gob); }), "List index out of bounds");
}

}  // namespace
}  // namespace df

/*
 * Tests how the O text of a level's objects is read and written, and how an object's map colour
 * follows from its class and logic. Inputs are put together from class lines with logic blocks
 * after them, and LogicOf flattens the result to one string per object, which shows at once who
 * got which block.
 */
#include "skarn/document/objects.h"

#include <gmock/gmock.h>

#include "common/base/text.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;

std::string ClassLine(const std::string& object_class, int data = 0) {
    return "CLASS: " + object_class + " DATA: " + std::to_string(data) +
           " X: 1 Y: 2 Z: 3 PCH: 4 YAW: 5 ROL: 6 DIFF: 7\n";
}

// The values of each object's logic lines, joined.
Lines LogicOf(const std::string& objects) {
    Lines logic;
    // The 99 exceeds the number of objects in each text used here, and reading simply ends with
    // the text. The loop binds to a member of the temporary, which keeps the whole file alive
    // until it ends.
    for (const CDataObjectItem& object : ReadO("OBJECTS 99\n" + objects).m_pObjects) {
        logic.emplace_back();
        for (const CDataObjectSeq& line : object.m_pSeq) logic.back() += line.m_strValue + ';';
    }
    return logic;
}

TEST(O, AnObjectWithoutLogicDoesNotTakeThatOfTheNextOnReload) {
    CDataObjectFile file{.m_strVersion = "1.0", .m_strLevelName = "ARC"};
    // The text holds no colours, so these must be the ones that reading works out, or the
    // comparison at the end fails.
    file.m_pObjects = {{.m_crColor = {255, 0, 0}},
                       {1, "SPRITE", "B.WAX", 0, 1, -2, 3, 4, 5, 6, -1, {255, 128, 0}, -1, {{"LOGIC", "ITEM SHIELD"}}}};
    // Fills the name tables that reading would build. The second object starts with data 0 and is
    // written with DATA 1, its place in the table.
    for (CDataObjectItem& object : file.m_pObjects) file.RegisterResource(object);
    const std::string text = WriteO(file, "1.00");
    EXPECT_THAT(text,
                testing::HasSubstr(JoinLines(
                    {"", "/*   1 : B.WAX          */",
                     "CLASS: SPRITE     DATA:   1 X:  1.00 Y: -2.00 Z:  3.00 PCH:  4.00 YAW:  5.00 ROL:  6.00 DIFF: -1",
                     " SEQ", "  LOGIC:     ITEM SHIELD", " SEQEND", "", "#"})));
    EXPECT_EQ(ReadO(text), file);
}

TEST(O, OnlyAdjacentObjectsOfOneClassShareALogicBlock) {
    const std::string block = "SEQ\nLOGIC: A\nSEQEND\n";
    const std::string sprite = ClassLine("SPRITE");
    // The class matches in any case, and a comment of one line does not part the objects.
    EXPECT_THAT(LogicOf(sprite + sprite + "/* 2 : X.WAX */\n" + ClassLine("sprite") + block),
                ElementsAre("A;", "A;", "A;"));
    EXPECT_THAT(LogicOf(ClassLine("FRAME") + sprite + block), ElementsAre("", "A;"));
    // The blank line parts the first sprite from the rest, so it gets no logic; the third has a
    // block of its own.
    EXPECT_THAT(LogicOf(sprite + " \n" + sprite + block + sprite + block), ElementsAre("", "A;", "A;"));
}

TEST(O, CommentsEndAtTheirMarkAndKeywordsAreWholeWords) {
    // DATA 1 picks the second POD, B.3DO. SAFE after 3D shows that the count of 1 does not limit
    // the reading either.
    const CDataObjectFile file = ReadO("/* one line */\nPODS 2\n# first\nPOD: A.3DO\n\nPOD:\tB.3DO\nOBJECTS 1\n" +
                                       ClassLine("3D", 1) + ClassLine("SAFE"));
    ASSERT_EQ(file.m_pObjects.size(), 1);
    EXPECT_EQ(file.m_pObjects[0].m_strData, "B.3DO");

    // The class line inside the comment makes no object, and neither does the quoted CLASS: within
    // a value. SEQUENCE is a key of its own, not the start of a block, and stray comes after the
    // block.
    EXPECT_THAT(
        LogicOf("/*\n" + ClassLine("SAFE") + "*/\n" + ClassLine("3D") +
                "seq\n VUE: SEQUEL.VUE \"CLASS:\" \n\n/* LOGIC: OFF\nLOGIC: OFF */\nSEQUENCE:2\nseqend\nstray\n"),
        ElementsAre("SEQUEL.VUE \"CLASS:\";2;"));
}

TEST(O, ReadsValuesFromTheNextLineAndNamesFromTheComment) {
    // No table has an entry 8, so the name comes from the comment above the class line. The
    // unknown SEC is skipped, and the SAFE that lacks values still counts as an object.
    const CDataObjectFile file = ReadO(
        "OBJECTS 3\n/*   0 : LOST.FME */\nCLASS: FRAME DATA: 8 X: 1 Y: 2 Z: 3\n  PCH: 4 YAW: 5 ROL: 6 DIFF: 7 SEC: 9\n"
        "CLASS: SAFE DATA: 0 X: 1\nCLASS: SPIRIT");
    ASSERT_EQ(file.m_pObjects.size(), 3);
    EXPECT_EQ(file.m_pObjects[0], (CDataObjectItem{0, "FRAME", "LOST.FME", 8, 1, 2, 3, 4, 5, 6, 7, {128, 128, 128}}));
    EXPECT_EQ(file.m_pObjects[2].m_strData, "spirit");
}

TEST(O, ColoursFollowClassAndLogic) {
    const struct {
        const char* object_class;
        CDataObjectSeq line;
        MapColor color;
    } cases[] = {
        {"Spirit", {"LOGIC", "PLAYER"}, {0, 255, 0}},       {"SPRITE", {"logic", "D_Troop1"}, {0, 0, 255}},
        {"SPRITE", {"LOGIC", "I_OFFICERR"}, {255, 0, 255}}, {"SPRITE", {"LOGIC", "GENERATOR X"}, {255, 255, 0}},
        {"SPRITE", {"TYPE", "REMOTE"}, {0, 0, 255}},        {"SPRITE", {"LOGIC", "ANIM"}, {1, 1, 1}},
        {"FRAME", {"LOGIC", "ITEM ENERGY"}, {255, 128, 0}}, {"FRAME", {"LOGIC", "POWER"}, {0, 255, 255}},
        {"FRAME", {"RADIUS", "2"}, {128, 128, 128}},
    };
    for (const auto& [object_class, line, color] : cases) {
        // The odd starting colour shows in the ANIM row that a logic without a colour leaves the
        // old one, and in the others that it was replaced.
        CDataObjectItem object{.m_strClass = object_class, .m_strData = "IMEDKIT.FME", .m_crColor = {1, 1, 1}};
        object.UpdateMapColor(&line);
        EXPECT_EQ(object.m_crColor, color) << object_class << ' ' << line.m_strValue;
    }
}

}  // namespace
}  // namespace df::skarn

/*
 * Checks how object files, variant numbers and typed lines turn into logic sequences, without a
 * window. DefaultLogic is tested on chosen files and then on the whole object catalogue,
 * ParseSequence on accepted and refused text.
 */
#include <gmock/gmock.h>

#include "common/base/error.h"
#include "skarn/panes/default_logics.h"
#include "skarn/panes/object_catalog.h"

namespace df::skarn {
namespace {

// Variants count from 0, so variant 8 of the officer gives I_OFFICER5. Upper and lower case file
// names both match.
TEST(DefaultLogics, GoByFileAndVariant) {
    const struct {
        const char* file;
        int variant;
        Sequence lines;
    } cases[] = {
        {"BARREL.WAX", 5, {{"LOGIC", "BARREL"}}},
        {"offcfin.wax", 8, {{"LOGIC", "I_OFFICER5"}}},
        {"stormfin.wax", 2, {}},
        {"kyl3do.3do", 6, {{"LOGIC", "KEY"}, {"PAUSE", "TRUE"}, {"VUE", "MATT.VUE \"KYLES\""}}},
        {"mine.wax", 0, {}},
    };
    for (const auto& row : cases) EXPECT_EQ(DefaultLogic(row.file, row.variant), row.lines) << row.file;
}

TEST(DefaultLogics, CoverTheCatalogueButForPlainPictures) {
    std::vector<std::string_view> without;
    for (const CObjectCatalogEntry& entry : ObjectCatalog()) {
        if (DefaultLogic(entry.m_strFile, 0).empty()) without.push_back(entry.m_strFile);
    }
    // ElementsAre also compares the order, so the names must stand here in catalogue order.
    EXPECT_THAT(without, testing::ElementsAre("safe", "bullexp.wax", "concexp.wax", "ashtray.fme", "bobaball.wax",
                                              "crix.wax", "default.wax"));
}

TEST(SequenceText, KeepsEveryLineHoweverItIsTyped) {
    // The empty line is dropped and outer blanks are trimmed, while the tab inside the VUE value
    // stays.
    EXPECT_EQ(
        ParseSequence({"logic: item shield", "", " eye\ttrue ", "radius:0", "pause", "vue:\ta.vue\t\"b\""}),
        (Sequence{{"LOGIC", "ITEM SHIELD"}, {"EYE", "TRUE"}, {"RADIUS", "0"}, {"PAUSE", ""}, {"VUE", "A.VUE\t\"B\""}}));
}

TEST(SequenceText, RefusesLinesThatWouldBreakTheObjectFile) {
    for (const char* line : {"seqend", "Class: sprite", "logic: anim /* spins", "# a note"}) {
        // One line per call, so that no refusal can hide behind another.
        EXPECT_THROW(ParseSequence({line}), Error) << line;
    }
}

}  // namespace
}  // namespace df::skarn

/*
 * Tests object categories, classes, colours, logic sequences and generator logic. The first two
 * tests read the data folder of the source tree through kInstalled and so depend on its contents.
 * The third builds a folder of its own, to try a category file that lies outside KLVDATA and a
 * category past the end of the list.
 */
#include "kelvor/editors/object_data.h"

#include <gmock/gmock.h>

#include "common/base/files.h"
#include "kelvor/level/o_file.h"
#include "tests/support/expectations.h"
#include "tests/support/locations.h"

namespace df::kelvor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

const Settings kInstalled{.ProgramDir = SourceDataFolder()};

TEST(ObjectData, EveryListedObjectHasAClassAColourAndWholeSequences) {
    const ObjectColours colours = LoadObjectColours(kInstalled.ProgramDir);
    const LogicSequences sequences(kInstalled, false);
    int objects = 0;
    for (int category = 0; category < CountOf(ObjectCategories(kInstalled)); ++category) {
        for (const std::string& line : ObjectsOfCategory(kInstalled, category)) {
            SCOPED_TRACE(line);
            const std::string file = ObjectFileOfLine(line);
            EXPECT_NE(ClassOfObjectFile(file), nullptr);
            EXPECT_NE(colours.Of(file), kDefaultObjectColour);
            // Sequences are numbered from 1 up to and including Count; an object with none passes.
            for (int number = 1; number <= sequences.Count(file); ++number)
                EXPECT_THAT(sequences.Sequence(file, number),
                            testing::AllOf(Not(testing::IsEmpty()), Not(Contains(""))));
            ++objects;
        }
    }
    // The loops test nothing when the lists are empty, so a minimum count is needed to notice
    // that.
    EXPECT_GE(objects, 90);
    EXPECT_THAT(sequences.Sequence("spirit", 1), Contains(StartsWith("EYE:")));
}

TEST(ObjectData, AGeneratorTakesOverTheLogicWord) {
    EXPECT_THAT(SplitWords(GeneratorLogic(kInstalled, {"LOGIC: TROOP"}).front()),
                ElementsAre("LOGIC:", "GENERATOR", "TROOP"));
    EXPECT_TRUE(GeneratorLogic(kInstalled, {}).front().ends_with(" ????"));
}

TEST(ObjectData, ACategoryFileMustLieInTheDataFolder) {
    const TemporaryFolder program_dir;
    CreateFolder(program_dir / "KLVDATA");
    // The target exists, so the error below cannot come from a missing file.
    ReplaceFile(program_dir / "outside", "text");
    ReplaceFile(program_dir / "KLVDATA/objects.kvn", "../outside\n");
    const Settings settings{.ProgramDir = program_dir.Location()};
    EXPECT_EQ(ErrorOf([&] { ObjectsOfCategory(settings, 0); }), "Cannot open file ../outside");
    // The list has one line, which makes category 0 the last one.
    EXPECT_EQ(ErrorOf([&] { ObjectsOfCategory(settings, 1); }), "List index out of bounds");
}

}  // namespace
}  // namespace df::kelvor

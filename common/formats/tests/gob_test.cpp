/*
 * Checks the GOB container byte by byte and its refusal of damaged directories. The tests share a
 * file of one entry, whose fixed layout lets them damage a field by its position.
 */
#include "common/formats/gob.h"

#include <gmock/gmock.h>

#include "common/base/error.h"

namespace df {
namespace {

using namespace std::string_view_literals;

Bytes OneEntry() {
    const GobItem items[] = {{"A.TXT", AsBytes("abc")}};
    return WriteGob(items);
}

TEST(Gob, LaysOutHeaderDataAndDirectory) {
    EXPECT_EQ(AsText(WriteGob({})), "GOB\n\x08\0\0\0\0\0\0\0"sv);
    const Bytes file = OneEntry();
    EXPECT_EQ(AsText(file), "GOB\n\x0b\0\0\0abc\1\0\0\0\x08\0\0\0\3\0\0\0A.TXT\0\0\0\0\0\0\0\0"sv);

    const auto entries = ReadGobDirectory(ByteReader(file));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "A.TXT");
    EXPECT_EQ(AsText(GobEntryData(file, entries[0])), "abc");
}

TEST(Gob, RefusesNumbersThatLeaveTheFile) {
    // The data takes bytes 8 to 10, so the count stands at 11 and the entry's fields at 15 and 19.
    // 0x7F in a field's highest byte makes it far larger than the file.
    const std::pair<const char*, int> fields[] = {{"directory", 4}, {"count", 11}, {"offset", 15}, {"size", 19}};
    for (const auto& [field, at] : fields) {
        Bytes file = OneEntry();
        file[at + 3] = 0x7F;
        EXPECT_THROW(ReadGobDirectory(ByteReader(file)), DamagedData) << field;
    }
}

TEST(Gob, TakesANegativeCountAsNoEntries) {
    Bytes file = OneEntry();
    file[14] = 0xFF;
    EXPECT_TRUE(ReadGobDirectory(ByteReader(file)).empty());
}

TEST(Gob, WritesNothingWhenANameDoesNotFit) {
    // The first name just fits with 12 characters, so a writer that handed out pieces before
    // checking all names would reach the failure.
    const GobItem items[] = {{"TWELVE_C.HAR", {}}, {"THIRTEEN_C.HA", {}}};
    EXPECT_THROW(WriteGob(items, [](ByteView) { ADD_FAILURE(); }), Error);
}

}  // namespace
}  // namespace df

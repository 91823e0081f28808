/*
 * Checks the VOC reader and writer against SoX, then gives ReadVoc files that are cut short or
 * badly measured. VocOf builds such files from raw block bytes, and SamplesBySox turns a sound
 * file into bare samples to compare.
 */
#include "common/formats/voc.h"

#include <gmock/gmock.h>

#include "common/base/files.h"
#include "tests/support/process.h"

namespace df {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A file of those blocks, given with their types and lengths.
Bytes VocOf(const Bytes& blocks) {
    Bytes file = WriteVoc({});
    // Even an empty sound is written with a block and an end byte, 33 bytes in all; cutting at 26
    // leaves the header alone.
    file.resize(26);
    file.insert(file.end(), blocks.begin(), blocks.end());
    return file;
}

Bytes SamplesBySox(const Path& file) {
    const Path raw = WithExtension(file, ".raw");
    // -D turns off dithering, which could alter samples.
    const ProcessResult sox = RunProcess({"sox", file, "-D", "-e", "unsigned", "-b", "8", raw});
    EXPECT_EQ(sox.status, 0) << sox.output;
    return ReadFile(raw);
}

TEST(Voc, SoxHearsTheSameSamplesInTheVocAndInOurWav) {
    Sound ramp;
    for (int i = 0; i < 1001; ++i) ramp.samples.push_back(static_cast<std::uint8_t>(i * 7));
    const Bytes text_and_three_sound_blocks =
        VocOf({5, 3, 0, 0, 'h', 'i', 0, 1, 4, 0, 0, 165, 0, 10, 20, 2, 2, 0, 0, 30, 40, 1, 4, 0, 0, 165, 0, 50, 60, 0});

    const TemporaryFolder folder;
    for (const Bytes& voc : {WriteVoc(ramp), text_and_three_sound_blocks}) {
        const Sound sound = ReadVoc(voc).value();
        ReplaceFile(folder / "sound.voc", voc, Flush::kNo);
        ReplaceFile(folder / "sound.wav", WriteWav(sound), Flush::kNo);

        EXPECT_EQ(SamplesBySox(folder / "sound.voc"), sound.samples);
        EXPECT_EQ(SamplesBySox(folder / "sound.wav"), sound.samples);
        EXPECT_THAT(RunProcess({"sox", "--info", "-r", folder / "sound.wav"}).output, HasSubstr("10989"));
    }
}

TEST(Voc, ADamagedFileGivesWhatItHolds) {
    EXPECT_FALSE(ReadVoc(AsBytes("Creative")));
    // The end block comes first, so the sound behind it is not reached.
    EXPECT_FALSE(ReadVoc(VocOf({0, 1, 3, 0, 0, 165, 0, 9})));
    EXPECT_THAT(ReadVoc(VocOf({1, 255, 255, 255, 165, 0, 1, 2})).value().samples, ElementsAre(1, 2));

    // The second block holds one byte where a sound header needs two, so reading stops there and 8
    // is never added.
    const Bytes second_block_too_short = {1, 3, 0, 0, 165, 0, 7, 1, 1, 0, 0, 165, 1, 3, 0, 0, 165, 0, 8};
    EXPECT_THAT(ReadVoc(VocOf(second_block_too_short)).value().samples, ElementsAre(7));
}

}  // namespace
}  // namespace df

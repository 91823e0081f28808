#include "common/formats/voc.h"

#include <algorithm>

#include "common/base/error.h"

namespace df {
namespace {

constexpr std::string_view kVocMagic = "Creative Voice File\x1A";
constexpr int kVocHeaderSize = 26;
constexpr int kVocVersion = 0x010A;
constexpr int kVocVersionCheck = ~kVocVersion + 0x1234;

// A block is its type, a length of 24 bits, and that many bytes. The last one is the type alone.
enum BlockType { kEnd = 0, kSoundData = 1, kMoreSoundData = 2 };
constexpr int kBlockHeaderSize = 4;
constexpr int kLongestBlock = 0xFFFFFF;

// A sound block begins with the time constant and the kind of packing, which is none in the game's files.
constexpr int kSoundHeaderSize = 2;

constexpr int kWavHeaderSize = 44;

}  // namespace

std::optional<Sound> ReadVoc(ByteView file) {
    ByteReader reader(file);
    reader.Seek(std::min<std::int64_t>(kVocHeaderSize, reader.Size()));

    std::optional<Sound> sound;
    while (reader.Remaining() >= kBlockHeaderSize) {
        const std::uint32_t header = reader.UInt32();
        const std::uint32_t type = header & 0xFF;
        if (type == kEnd) break;

        ByteView block = reader.Take(std::min<std::int64_t>(header >> 8, reader.Remaining()));
        if (type == kSoundData) {
            if (block.size() < kSoundHeaderSize) break;
            if (!sound) sound = Sound{.time_constant = block[0]};
            block = block.subspan(kSoundHeaderSize);
        }
        if (sound && (type == kSoundData || type == kMoreSoundData)) {
            sound->samples.insert(sound->samples.end(), block.begin(), block.end());
        }
    }
    return sound;
}

Bytes WriteVoc(const Sound& sound) {
    const std::int64_t length = kSoundHeaderSize + std::ssize(sound.samples);
    if (length > kLongestBlock) throw Error("The sound is too long for a VOC file");

    ByteWriter file;
    file.Append(kVocMagic);
    file.Int16(kVocHeaderSize);
    file.Int16(kVocVersion);
    file.Int16(kVocVersionCheck);
    file.Int32(length << 8 | kSoundData);
    file.Int8(sound.time_constant);
    file.Int8(0);
    file.Append(sound.samples);
    file.Int8(kEnd);
    return file.Take();
}

Bytes WriteWav(const Sound& sound) {
    ByteWriter file;
    file.Append("RIFF");
    file.Int32(kWavHeaderSize - 8 + std::ssize(sound.samples));
    file.Append("WAVEfmt ");
    file.Int32(16);  // the size of the format chunk
    file.Int16(1);   // PCM
    file.Int16(1);   // channels
    file.Int32(sound.SampleRate());
    file.Int32(sound.SampleRate());  // bytes a second
    file.Int16(1);                   // bytes a sample
    file.Int16(8);                   // bits a sample
    file.Append("data");
    file.Int32(std::ssize(sound.samples));
    file.Append(sound.samples);
    return file.Take();
}

}  // namespace df

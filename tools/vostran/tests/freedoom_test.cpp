/*
 * Converts the flats, textures and sprites of a whole Freedoom WAD with the built program and
 * compares the results pixel by pixel with what DeuTex extracts. SetUp runs DeuTex and reads the
 * WAD's directory and palette, on which the helpers rely. Textures are composed a second time
 * here, from DeuTex's patches, by the placement rules of the converter. ExpectSame then sets each
 * picture of ours against its counterpart and leaves the judgement of single pixels to Agrees.
 */
#include <gmock/gmock.h>

#include <bit>
#include <sstream>

#include "common/formats/bm.h"
#include "common/formats/palette.h"
#include "common/formats/wad.h"
#include "common/formats/wax.h"
#include "tests/support/locations.h"
#include "tools/vostran/tests/deutex.h"

namespace df::vostran {
namespace {

// Colours are compared, not indexes, since a palette may hold one colour twice.
using Color = int;
// The colour that stands for a transparent pixel in DeuTex's pictures.
constexpr Color kHole = 0x002F2F;

struct TrueColorPicture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

TrueColorPicture ReadPpm(const Path& path) {
    std::istringstream file(ReadTextFile(path));
    TrueColorPicture picture;
    std::string word;
    // The two words are the format mark and the highest channel value, neither of which is needed.
    file >> word >> picture.width >> picture.height >> word;
    // Exactly one byte of white space separates the header from the pixels, which are binary and
    // must not be read as text.
    const std::uint8_t* next = AsBytes(file.view()).subspan(static_cast<std::size_t>(file.tellg()) + 1).data();
    picture.pixels.resize(picture.width * picture.height);
    for (Color& pixel : picture.pixels) {
        pixel = next[0] << 16 | next[1] << 8 | next[2];
        next += 3;
    }
    return picture;
}

class Freedoom : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ExtractWithDeutex(FreedoomWad(GetParam()), extracted_.Location());
        directory_ = ReadWadDirectory(wad_.View());
        palette_ = ReadPal(WadLump(wad_.View(), *Find("PLAYPAL")));
    }

    std::vector<WadEntry>::const_iterator Find(std::string_view name) const {
        return std::ranges::find(directory_, name, &WadEntry::name);
    }

    TrueColorPicture Extracted(const char* kind, std::string name) const {
        // DeuTex writes a backslash in a name as '^' in the file name, and the rest in lower case.
        std::ranges::replace(name, '\\', '^');
        return ReadPpm(extracted_ / kind / (ToLower(name) + ".ppm"));
    }

    TrueColorPicture Compose(const ExtractedTexture& texture) const {
        TrueColorPicture result{texture.width, texture.height, std::vector(texture.width * texture.height, kHole)};
        for (const ExtractedTexture::Patch& place : texture.patches) {
            // A patch that is not between the markers is left out, as is one of more than 500
            // columns, because the converter skips both.
            if (std::ranges::find(Find("P_START"), Find("P_END"), place.name, &WadEntry::name) == Find("P_END"))
                continue;
            const TrueColorPicture patch = Extracted("patches", place.name);
            if (patch.width > 500) continue;
            // A patch of 128 rows at y = -8 fills rows 0 to 119 with its own rows 0 to 119 and
            // loses the last 8, just as DrawPatch does it.
            const int top = std::max(place.y, 0);
            for (int y = top; y < std::min(place.y + patch.height, result.height); ++y) {
                for (int x = std::max(place.x, 0); x < std::min(place.x + patch.width, result.width); ++x) {
                    const Color color = patch.pixels[(y - top) * patch.width + x - place.x];
                    // A hole leaves what earlier patches have drawn.
                    if (color != kHole) result.pixels[y * result.width + x] = color;
                }
            }
        }
        return result;
    }

    // A hole is index 0; a colour is itself, or the nearest one that the game does not reserve.
    bool Agrees(std::uint8_t index, Color color) {
        // The indexes below 32 are reserved: of these only 0 may appear, and only for a hole.
        if (color == kHole || index < 32) return color == kHole && index == 0;
        // A shortcut for the many pixels with a colour that was already found exact for this
        // index. The initial kHole cannot match here, as holes have returned above.
        if (color == agreed_[index]) return true;
        const auto distance = [&](Rgb other) {
            return std::abs(other.red - (color >> 16)) + std::abs(other.green - (color >> 8 & 255)) +
                   std::abs(other.blue - (color & 255));
        };
        if (distance(palette_[index]) == 0) agreed_[index] = color;
        auto [nearest, is_new] = nearest_.try_emplace(color);
        // The search through the palette is done once per colour and leaves out the 32 reserved
        // entries.
        if (is_new) nearest->second = std::ranges::min(std::span(palette_).subspan(32), {}, distance);
        return palette_[index] == nearest->second;
    }

    void ExpectSame(const std::string& name, const Picture& ours, const TrueColorPicture& theirs, int height) {
        // A failure here, or at a pixel, ends only this comparison; the test goes on with the next
        // picture.
        ASSERT_EQ(std::pair(ours.Width(), ours.Height()), std::pair(theirs.width, height)) << name;
        const std::uint8_t* pixels = ours.Pixels().data();
        const Color* colors = theirs.pixels.data();
        const std::size_t unpadded = theirs.pixels.size();
        for (std::size_t i = 0, end = ours.Pixels().size(); i < end; ++i) {
            // The pixels lie row by row, so the modulo starts again at the top row once the
            // unpadded picture is used up. With 3 rows padded to 4, row 3 is compared with row 0.
            if (!Agrees(pixels[i], colors[i % unpadded])) FAIL() << name << " differs at pixel " << i;
        }
    }

    void Convert(const std::string& list) const {
        ReplaceFile(ours_ / "all.lst", list);
        const Lines command = {BuiltProgram("vostran"), "all.lst", FreedoomWad(GetParam())};
        // The error list is read only when the status is wrong.
        EXPECT_EQ(RunProcess(command, ours_.Location()).status, 0) << ReadTextFile(ours_ / "errors.lst");
    }

    Picture FirstImage(const std::string& name) const {
        // A switch has two images, the first of which is the state that was named.
        return ReadBm(ReadFile(ours_ / (name + ".BM"))).images[0].picture;
    }

    // In the order in which they were written.
    std::vector<Picture> Cells(const std::string& sprite) const {
        const Bytes file = ReadFile(ours_ / (sprite + ".wax"));
        const WaxHeader header = ReadWaxHeader(file);
        const int actions = kWaxSlots - static_cast<int>(std::ranges::count(header.actions, 0));
        // The cells begin behind the header and the tables of actions, sequences and frames. From
        // there they follow one another to the end of the file, each as long as its data_size.
        std::int64_t offset = 160 + 156 * actions + 144 * header.sequence_count + 32 * header.frame_count;
        std::vector<Picture> cells;
        while (offset < std::ssize(file)) {
            Cell cell = ReadCell(file, offset);
            offset += cell.data_size;
            cells.push_back(std::move(cell.picture));
        }
        return cells;
    }

    TemporaryFolder extracted_;
    TemporaryFolder ours_;
    MappedFile wad_{FreedoomWad(GetParam())};
    std::vector<WadEntry> directory_;
    Palette palette_;
    std::map<Color, Rgb> nearest_;
    std::vector<Color> agreed_ = std::vector(256, kHole);
};

TEST_P(Freedoom, EveryGraphicConvertsAndAgreesWithDeutex) {
    const Extraction all(extracted_.Location());
    // Keeps the loops below from passing on an extraction that came out nearly empty.
    ASSERT_GT(std::min({all.flats.size(), all.textures.size(), all.sprites.size()}), 100);

    // Some textures bear the name of a flat and take its file.
    Convert("[FLATS]\n" + JoinLines(all.flats));
    for (const std::string& flat : all.flats) {
        // DeuTex shows index 247, a second black, as a hole. A flat has no holes.
        TrueColorPicture expected = Extracted("flats", flat);
        std::ranges::replace(expected.pixels, kHole, 0);
        // Flats are stored mirrored, so they are turned back before the comparison.
        ExpectSame(flat, Mirrored(FirstImage(flat)), expected, 64);
    }
    Convert(all.List());
    for (const ExtractedTexture& texture : all.textures) {
        // Skies such as SKY1 are stored mirrored as well; a longer name that begins with SKY is
        // not.
        const bool sky = texture.name.size() == 4 && texture.name.starts_with("SKY");
        const Picture image = FirstImage(texture.name);
        ExpectSame(texture.name, sky ? Mirrored(image) : image, Compose(texture),
                   std::bit_ceil<unsigned>(texture.height));
    }
    for (const std::string& sprite : all.sprites) {
        const std::vector<Picture> cells = Cells(sprite);
        // The cells are expected in the order of the sprite's lumps in the WAD, one for each. If
        // there are too few, at() throws.
        std::size_t next = 0;
        for (const std::string& lump : all.sprite_lumps) {
            if (!lump.starts_with(sprite)) continue;
            const TrueColorPicture expected = Extracted("sprites", lump);
            ExpectSame(lump, cells.at(next++), expected, expected.height);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPhases, Freedoom, testing::Values("freedoom1.wad", "freedoom2.wad"));

}  // namespace
}  // namespace df::vostran

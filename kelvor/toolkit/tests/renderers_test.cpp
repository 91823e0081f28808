/*
 * Renders small sample files and checks both halves of a result, the canvas by its pixels and the
 * lines of information. Files lie in a temporary folder or are packed in a GOB, and the picture
 * formats are drawn in the widened sample palette. Its colour 0 is not black, which tells a
 * transparent pixel that was drawn from one that was left out.
 */
#include "kelvor/toolkit/viewer/renderers.h"

#include "common/formats/gob.h"
#include "common/formats/wax.h"
#include "kelvor/toolkit/tests/samples.h"
#include "kelvor/toolkit/viewer/file_kinds.h"
#include "kelvor/toolkit/viewer/readouts.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr Rgb kBlack;

// Mixes quoted and bare names, upper and lower case, a comment inside a list and a coordinate that
// is no number. The counts above the first OBJECT are totals, 4 + 3 vertices in 2 objects, and
// must not be taken for lists.
constexpr std::string_view kModel = R"(3DO 1.2
OBJECTS 2
VERTICES 7
OBJECT "base"
VERTICES 4
 0: -1 -1 -1
# not a vertex
 1:  1 -1 -1
 2:  1  1  1
 3: -1  1  1
QUADS 1
 0: 0 1 2 3 62 FLAT
TEXTURE VERTICES 1
 0: 9 9 9
object mast
vertices 3
 0: 0 0 0
 1: 0 x 0.5
 2: 0 0 0
TRIANGLES 1
 0: 0 1 2
)";

class Renderers : public ResourceFolder {
protected:
    bool Shows(const Rendering& shown, const Picture& picture, int left = 0) const {
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (shown.canvas.At(left + x, y) != colours[picture.At(x, y)]) return false;
            }
        }
        return true;
    }

    const Picture picture = SamplePicture(5, 4);
};

TEST_F(Renderers, ShowAnEntryOfAGobByItsNameInUpperCase) {
    const Bytes bm = SimpleBm(picture);
    const GobItem items[] = {{"OTHER.BM", AsBytes("x")}, {"WALL.BM", bm}};
    const Path gob = Put("textures.gob", WriteGob(items));

    const Rendering shown = DisplayBM({gob, "wall.bm"}, colours);
    EXPECT_TRUE(Shows(shown, picture));
    // The name is shown as it was asked for, not as stored. logSizeY is 2 because 2 to the power
    // of 2 is the height of 4, and the data are 5 * 4 bytes.
    EXPECT_THAT(shown.info,
                ElementsAre("[" + gob.string() + "]wall.bm", " ", "Type        : Simple", " ", "Size X      : 5",
                            "Size Y      : 4", "idem X      : 5", "idem Y      : 4", "Transparent : 36h (NO)",
                            "logSizeY    : 2", "Compressed  : 0", "Data Size   : 20"));
    EXPECT_EQ(ErrorOf([&] { DisplayBM({gob, "NONE.BM"}, colours); }), "RES not found in GOB");
    // A missing model gives an empty result where a missing BM throws.
    EXPECT_TRUE(Display3DO({gob, "NONE.3DO"}).info.empty());
}

TEST_F(Renderers, PutAllPicturesOfASwitchSideBySideWhateverTheirSizes) {
    const Rendering shown = DisplayBM({Put("A.BM", MultipleBm(0))}, colours);
    // Widths of 32, 8 and 16 with gaps of 10 put the pictures at columns 0, 42 and 60; the canvas
    // takes the tallest height.
    ASSERT_EQ(shown.canvas.Width(), 32 + 10 + 8 + 10 + 16);
    ASSERT_EQ(shown.canvas.Height(), 16);
    EXPECT_TRUE(Shows(shown, SamplePicture(32, 16)));
    EXPECT_TRUE(Shows(shown, SamplePicture(8, 8, 1), 42));
    EXPECT_TRUE(Shows(shown, SamplePicture(16, 16, 2), 60));
    EXPECT_EQ(shown.canvas.At(41, 0), kBlack);
    EXPECT_THAT(shown.info, IsSupersetOf({"Type        : Multiple (Switch)", "Number of BM: 3", "Subheader 3",
                                          "Transparent : 3Eh (YES)"}));
    EXPECT_EQ(DisplayBM({Put("A.BM", MultipleBm(8))}, colours).info[2], "Type        : Animated (rate = 8)");
}

TEST_F(Renderers, MirrorAFlippedFrameButNeverASprite) {
    const Rendering frame = DisplayFME({Put("A.FME", WriteFme({-2, -4, 1}, EncodePlainCell(picture)))}, colours);
    EXPECT_TRUE(Shows(frame, Mirrored(picture)));
    EXPECT_THAT(frame.info, IsSupersetOf({"Insert X    : -2", "Flipped     : 1", "Data Size   : 20"}));

    const WaxPlan plan{.actions = {{.sequences = {0}}},
                       .sequences = {{0}},
                       .frames = {{.flip = 1}},
                       .cells = {EncodeCompressedCell(picture)}};
    const Rendering sprite = DisplayWAX({Put("A.WAX", WriteWax(plan))}, colours);
    EXPECT_TRUE(Shows(sprite, picture));
    EXPECT_THAT(sprite.info, IsSupersetOf({"Type        : Compressed", "Data Size   : 20"}));
}

TEST_F(Renderers, StopAtTheLastFrameOfAnAnimAndLeaveItsGapsBlack) {
    int frame = 9;
    // Asks for frame 9 of 6; the number is passed by reference and comes back as 5, the last one.
    const Rendering shown = DisplayDELT(Put("A.ANM", SampleAnim(6)), colours, frame);
    EXPECT_EQ(frame, 5);
    EXPECT_THAT(shown.info,
                IsSupersetOf({"Frame       : 5", "Frame Range : 0 -> 5", "Size X      : 7", "Offset Y    : -4"}));
    // Frame 5 starts at colour 1 + 5 = 6. At (6, 1) the sample has a gap, as (6 + 2) % 11 is 8 and
    // above 7, and a DELT leaves it black.
    EXPECT_EQ(shown.canvas.At(0, 0), colours[6]);
    EXPECT_EQ(shown.canvas.At(6, 1), kBlack);
    EXPECT_THROW(DisplayDELT(Put("A.ANM", SampleAnim(0)), colours, frame), DamagedData);
}

TEST_F(Renderers, DrawTheColourThatTheReadoutNames) {
    const Rendering range = DisplayPLTT(pltt, {16, 31, colours});
    // A colour keeps its place whatever range is shown, since the readout gets just the mask and
    // the point. Position (45, 10) falls outside the range from 16 to 31 and stays black.
    EXPECT_EQ(range.canvas.At(45, 30), colours[18]);
    EXPECT_EQ(Readout("*.PLT", {45, 30}), "Color 018  0x12");
    EXPECT_EQ(range.canvas.At(45, 10), kBlack);
    EXPECT_THAT(range.info, IsSupersetOf({"Colors      : 16", " From       : 16", "Data Size   : 48"}));

    ColorMap tables{};
    tables[30][200] = 77;
    EXPECT_EQ(DisplayCMP(Put("A.CMP", WriteCmp(tables, {})), colours).canvas.At(17, 2405), colours[77]);
    EXPECT_EQ(Readout("*.CMP", {17, 2405}), "Color 200  0xC8  Light 30  0x1E");
    EXPECT_EQ(Readout("*.BM", {7, 1234}), "007 : 1234");
}

TEST_F(Renderers, ProjectAModelThreeWays) {
    const Path file = Put("A.3DO", kModel);
    const Rendering shown = Display3DO({file});
    // A unit is 50 pixels, and the views are centred on (100, 100), (300, 100) and (100, 300). The
    // mast reaches 0.5, or 25 pixels, so 125 is drawn and 126 is not. The quad has y equal to z at
    // its corners, so the third view sees it edge-on, as a diagonal.
    for (const Point on : {Point{150, 150}, {100, 50}, {350, 150}, {150, 350}, {50, 250}, {300, 125}}) {
        EXPECT_EQ(shown.canvas.At(on.x, on.y), kOutlineColour) << on.x << ", " << on.y;
    }
    for (const Point off : {Point{120, 120}, {150, 250}, {300, 126}}) EXPECT_EQ(shown.canvas.At(off.x, off.y), kBlack);
    EXPECT_THAT(shown.info, ElementsAre(file.string(), " ", "Objects : 2", ".Object # 0 \"base\"", "..Vertices  : 4",
                                        "..Triangles : 0", "..Quads     : 1", ".Object # 1 mast", "..Vertices  : 3",
                                        "..Triangles : 1", "..Quads     : 0"));

    const Path reaching = Put("B.3DO", "OBJECT a\nVERTICES 2\n0: 0 0 0\n1: 10 10 10\nTRIANGLES 1\n0: 0 1 1\n");
    EXPECT_EQ(Display3DO({reaching}).canvas.At(399, 200), kOutlineColour);
}

TEST_F(Renderers, RefuseAModelWhoseNumbersDoNotHold) {
    // In turn: no object, faces before an object, a count far beyond the vertices given, a count
    // that is no number, and a triangle that names vertex 1 when there is just vertex 0.
    for (const char* text :
         {"3DO 1.2\n", "QUADS 1\n0: 0 0 0 0\nOBJECT a\n", "OBJECT a\nVERTICES 2000000000\n0: 1 1 1\n",
          "OBJECT a\nVERTICES many\n", "OBJECT a\nVERTICES 1\n0: 1 1 1\nTRIANGLES 1\n0: 0 0 1\n"}) {
        EXPECT_THROW(Display3DO({Put("A.3DO", text)}), DamagedData) << text;
    }
}

TEST_F(Renderers, RefuseFilesThatAreCutShort) {
    const std::pair<const char*, Bytes> files[] = {
        {"A.BM", MultipleBm(0)},  {"A.FME", WriteFme({}, EncodePlainCell(picture))},
        {"A.ANM", SampleAnim(2)}, {"A.CMP", WriteCmp({}, {})},
        {"A.WAX", Bytes(100)},
    };
    for (const auto& [name, content] : files) {
        const Path file = Put(name, ByteView(content).first(content.size() - 3));
        int frame = 0;
        // Goes through the table of file kinds, so the choice of renderer by extension is tested
        // too.
        EXPECT_THROW(KindOfFile(file)->render(file, DisplayPalettes(), frame), DamagedData) << name;
    }
}

}  // namespace
}  // namespace df::kelvor

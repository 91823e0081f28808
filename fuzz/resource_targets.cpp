/*
 * Lists the fuzz targets for resource files and builds small sound inputs for them. A target's
 * read function feeds the input to the readers of one or both editors and then uses the result as
 * an editor would, by showing it or writing it back. The results are dropped, as what counts is
 * whether a call fails. The seeds are made with the project's own writers or come from the sample
 * files.
 */
#include "common/formats/bm.h"
#include "common/formats/bmp.h"
#include "common/formats/delt.h"
#include "common/formats/lfd.h"
#include "common/formats/voc.h"
#include "fuzz/target.h"
#include "kelvor/level/gob_file.h"
#include "kelvor/toolkit/containers/lfd_file.h"
#include "kelvor/toolkit/viewer/renderers.h"
#include "skarn/preview/resource_preview.h"
#include "skarn/resources/items/item_tree.h"
#include "skarn/resources/items/schema_map.h"

namespace df::fuzz {
namespace {

Picture SmallPicture() {
    Picture picture(6, 4);
    // Row 1 gets 7 in columns 1 to 5. Row 2 gets it in columns 0 to 2, since x / 2 runs through 0,
    // 1, 1, 2, 2.
    for (int x = 1; x < 6; ++x) picture.At(x, 1) = picture.At(x / 2, 2) = 7;
    return picture;
}

Bytes SmallDelt() {
    return WriteDelt({.picture = SmallPicture()});
}

// Project, state and preview are built anew for each input, so that no state in them carries over
// to the next. The frames flag has to be set before LoadBytes for the load to see it.
void PreviewInSkarn(std::string_view extension, ByteView input) {
    skarn::CDataProject project;
    skarn::AppState app;
    skarn::CResourcePreview preview(project, app);
    preview.m_bAllFrames = true;
    preview.LoadBytes(extension, "a", input);
    preview.m_p3do.GetBounds();
}

// In the viewers of both editors.
void ViewPicture(std::string_view extension, kelvor::Rendering (*display)(const kelvor::ResourceName&, const Palette&),
                 ByteView input) {
    PreviewInSkarn(extension, input);
    display({AsFile(input, "picture")}, {});
}

void ViewDelt(ByteView input, int frame) {
    kelvor::DisplayDELT(AsFile(input, "picture"), {}, frame);
}

void ReadContainer(const kelvor::ContainerFormat& format, ByteView input) {
    for (const kelvor::ContainerEntry& entry : format.Read(input)) {
        // The keys and the data come from the input, so both calls are made for each entry even
        // though their results go unused.
        format.FileOfKey(entry.key);
        ToBytes(entry.data);
    }
}

void ReadGob(ByteView input) {
    ReadContainer(kelvor::GobFormat(), input);
    // Reached only when the other editor's reader has not thrown.
    skarn::CDataProject::ReadGob(input).WriteGob(skarn::kVersionText);
}

void ReadPalettes(ByteView input) {
    WritePltt(ReadPltt(input));
    WithContrast(ReadPal(input), 9);
    // Generated inputs are shorter than a colour map; three of them in a row fall on both sides of its size.
    ByteWriter longer;
    for (int i = 0; i < 3; ++i) longer.Append(input);
    ReadCmp(longer.View());
}

// As the item editor saves a sprite, from a folder that has a bitmap for each cell.
void WriteWaxFromMap(ByteView input) {
    const skarn::WaxSchema schema = skarn::ReadSchemaMap(AsText(input));
    for (const std::string& line : schema.cells) skarn::BitmapOfCellLine(line);
    // One copy of the same picture stands for each cell line, so two cells give two bitmaps and
    // WriteWax gets as many as the schema lists.
    const std::vector bitmaps(schema.cells.size(), skarn::CIndexedBitmap::Create({}, SmallPicture()));
    skarn::WriteWax(bitmaps, schema);
}

std::vector<Bytes> SmallSchemaMaps() {
    // The numbers refer to lines that exist: scene 0 names sequences 0 and 1, sequence 0 names
    // frames 0 and 1, and these name cells 0 and 1. The frames differ in flip and the cells in
    // comp, so that one seed covers both values of each.
    const skarn::WaxSchema schema{
        .scenes = {"0: Seq= 0, 1, fr= 8, ww= 65536, wh= 65536", "1: Seq= 1, fr= 0, ww= 1, wh= 1"},
        .sequences = {"0: Frames= 0, 1", "1: Frames= 1"},
        .frames = {"0: Cell= 0, x= -3, y= -4, flip= 0", "1: Cell= 1, x= 5, y= 6, flip= 1"},
        .cells = {"0, File= cell0000.bmp, comp= 1", "1, File= cell0001.bmp, comp= 0"}};
    return {ToBytes(AsBytes(skarn::WriteSchemaMap("a.wax", schema)))};
}

std::vector<Bytes> SmallBms() {
    const BmImage image = MakeBmImage(SmallPicture(), kBmOpaque);
    return {WriteBm(image), WriteMultipleBm({.images = {image, image}})};
}

std::vector<Bytes> SmallGobs() {
    // The last item has no data, so that the seed covers an empty entry too.
    const GobItem items[] = {{"A.LEV", AsBytes("LEV 2.1\n")}, {"A.INF", AsBytes("INF 1.0\n")}, {"B.LEV", {}}};
    return {WriteGob(items)};
}

using Seeds = std::vector<Bytes>;

}  // namespace

std::vector<Target> ResourceTargets() {
    // Without captures, the lambda converts to the plain function pointer that Target::seeds
    // holds. Both model targets use it.
    const auto models = [] { return SampleFiles(".3DO"); };
    return {
        {"gob", ReadGob, SmallGobs},
        {"lfd", [](ByteView input) { ReadContainer(kelvor::LfdFormat(), input); },
         [] {
             return Seeds{WriteLfd({.resources = {{"TEXT", "a", AsBytes("abc")}, {"ME??", "b", {}}}})};
         }},
        {"bm", [](ByteView input) { ViewPicture(".bm", kelvor::DisplayBM, input); }, SmallBms},
        {"fme", [](ByteView input) { ViewPicture(".fme", kelvor::DisplayFME, input); },
         [] { return SampleFiles(".FME"); }},
        {"wax", [](ByteView input) { ViewPicture(".wax", kelvor::DisplayWAX, input); },
         [] { return Seeds{SampleFiles(".WAX").front()}; }},
        {"schema_map", WriteWaxFromMap, SmallSchemaMaps},
        {"wax_outline", [](ByteView input) { skarn::OpenItemFile(AsFile(input, "a.wax")); },
         [] { return Seeds{SampleFiles(".WAX").front()}; }},
        {"delt", [](ByteView input) { ViewDelt(input, kelvor::kSingleDelt); }, [] { return Seeds{SmallDelt()}; }},
        {"anim", [](ByteView input) { ViewDelt(input, 1); },
         [] {
             return Seeds{WriteAnim(Seeds{SmallDelt(), SmallDelt()})};
         }},
        {"palettes", ReadPalettes, [] { return SampleFiles(".CMP"); }},
        {"bmp", [](ByteView input) { ReadBmp(input); }, [] { return Seeds{WriteBmp(SmallPicture(), {})}; }},
        {"voc", [](ByteView input) { skarn::ConvertVocToWav(input); },
         [] { return Seeds{WriteVoc({.samples = Bytes(20, 128)})}; }},
        {"kelvor_3do", [](ByteView input) { kelvor::Display3DO({AsFile(input, "model")}); }, models},
        {"skarn_3do", [](ByteView input) { PreviewInSkarn(".3do", input); }, models},
    };
}

}  // namespace df::fuzz

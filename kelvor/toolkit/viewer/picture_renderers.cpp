/*
 * Decodes BM, FME, WAX, DELT and ANIM files into a canvas and the lines of text that describe
 * them. Each Display function reads its file, paints through Drawn or SideBySide with the palette
 * it is given, and builds its text from the shared line helpers. DisplayDELT also corrects the
 * caller's frame number. BmpInfo supplies text alone, from a size the caller already knows.
 */
#include <algorithm>
#include <bit>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/formats/bm.h"
#include "common/formats/delt.h"
#include "common/formats/fme.h"
#include "common/formats/wax.h"
#include "kelvor/toolkit/viewer/readouts.h"
#include "kelvor/toolkit/viewer/renderers.h"

namespace df::kelvor {
namespace {

void Add(Lines& lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

Lines SizeLines(const Picture& picture) {
    return {InfoLine("Size X", picture.Width()), InfoLine("Size Y", picture.Height())};
}

RgbCanvas Drawn(const Picture& picture, const Palette& palette) {
    RgbCanvas canvas(picture.Width(), picture.Height());
    canvas.DrawPicture(picture, palette, 0);
    return canvas;
}

RgbCanvas SideBySide(const std::vector<BmImage>& images, const Palette& palette) {
    constexpr int kGap = 10;
    if (images.empty()) return {};
    // Starting at minus one gap cancels the gap added after the last image: widths of 64 and 32
    // make -10 + 74 + 42 = 106. With no images the width would stay at -10, hence the early return
    // above.
    std::int64_t width = -kGap;
    int height = 0;
    for (const BmImage& image : images) {
        width += image.picture.Width() + kGap;
        height = std::max(height, image.picture.Height());
    }
    RgbCanvas canvas(width, height);
    int left = 0;
    for (const BmImage& image : images) {
        canvas.DrawPicture(image.picture, palette, left);
        left += image.picture.Width() + kGap;
    }
    return canvas;
}

enum class HeaderOf { kFile, kSubBm };

Lines HeaderLines(const BmHeader& header, HeaderOf owner) {
    const char* verdict = header.transparent == kBmOpaque ? "h (NO)" : "h (YES)";
    Lines lines{InfoLine("Size X", header.size_x),
                InfoLine("Size Y", header.size_y),
                InfoLine("idem X", header.idem_x),
                InfoLine("idem Y", header.idem_y),
                InfoLine("Transparent", HexByte(header.transparent) + verdict),
                InfoLine("logSizeY", header.log_size_y)};
    // Only the file's own header reports compression; a subheader's list goes without that line.
    if (owner == HeaderOf::kFile) lines.push_back(InfoLine("Compressed", header.compressed));
    lines.push_back(InfoLine("Data Size", header.data_size));
    return lines;
}

Lines MultipleBmLines(const Bm& bm) {
    const std::string type =
        bm.frame_rate == 0 ? "Multiple (Switch)" : "Animated (rate = " + Decimal(bm.frame_rate) + ")";
    Lines lines{InfoLine("Type", type), " ", "Main Header", " "};
    Add(lines, HeaderLines(bm.header, HeaderOf::kFile));
    Add(lines, {" ", InfoLine("Number of BM", CountOf(bm.images)), " "});
    // The subheaders are numbered from 1 on screen, so images[0] appears as "Subheader 1".
    for (int i = 0; i < CountOf(bm.images); ++i) {
        Add(lines, {"Subheader " + Decimal(i + 1), " "});
        Add(lines, HeaderLines(bm.images[i].header, HeaderOf::kSubBm));
        lines.push_back(" ");
    }
    return lines;
}

// The data size comes from the caller, because an FME may report the size stored in its cell,
// while a WAX counts the pixels of the decoded picture.
Lines CellLines(const ResourceName& name, const Cell& cell, const Lines& frame_lines, std::int64_t data_size) {
    Lines lines{name.Text(), " ", InfoLine("Type", cell.compressed != 0 ? "Compressed" : "Simple"), " "};
    Add(lines, frame_lines);
    Add(lines, SizeLines(cell.picture));
    Add(lines, {InfoLine("Compressed", cell.compressed), InfoLine("Data Size", data_size)});
    return lines;
}

}  // namespace

// Padding the label to 12 characters puts the colons of short labels in the same column.
std::string InfoLine(std::string_view label, std::string_view value) {
    return RPad(label, 12) + ": " + std::string(value);
}

std::string InfoLine(std::string_view label, std::int64_t value) {
    return InfoLine(label, Decimal(value));
}

Rendering DisplayBM(const ResourceName& name, const Palette& palette) {
    const Bytes file = name.Read();
    // The header is looked at before ReadBm is called, so a compressed BM ends here with an empty
    // Rendering.
    if (ReadBmHeader(file).compressed != 0) return {};
    const Bm bm = ReadBm(file);
    Rendering shown{SideBySide(bm.images, palette), {name.Text(), " "}};
    if (bm.header.IsMultiple()) {
        Add(shown.info, MultipleBmLines(bm));
    } else {
        Add(shown.info, {InfoLine("Type", "Simple"), " "});
        Add(shown.info, HeaderLines(bm.header, HeaderOf::kFile));
    }
    return shown;
}

Rendering DisplayFME(const ResourceName& name, const Palette& palette) {
    const auto [frame, cell] = ReadFme(name.Read());
    const Lines frame_lines{InfoLine("Insert X", frame.insert_x), InfoLine("Insert Y", frame.insert_y),
                            InfoLine("Flipped", frame.flip), " "};
    // Flipping affects only what is drawn. The size lines describe the cell as stored, and the
    // data size is the cell's own figure when it is compressed and its number of pixels otherwise.
    return {Drawn(frame.flip != 0 ? Mirrored(cell.picture) : cell.picture, palette),
            CellLines(name, cell, frame_lines, cell.compressed != 0 ? cell.data_size : CountOf(cell.picture.Pixels()))};
}

Rendering DisplayWAX(const ResourceName& name, const Palette& palette) {
    const Bytes file = name.Read();
    // One cell stands for the whole WAX: the one that the frame from ReadFirstWaxFrame points to.
    const Cell cell = ReadCell(file, ReadFirstWaxFrame(file).cell_offset);
    return {Drawn(cell.picture, palette), CellLines(name, cell, {}, CountOf(cell.picture.Pixels()))};
}

// Serves both formats: kSingleDelt in frame means that the file is one DELT, and any other value
// picks a frame of an ANIM. In the second case frame is also an output, holding the number really
// shown.
Rendering DisplayDELT(const Path& file, const Palette& palette, int& frame) {
    // The views in data and frames look into this mapping, so it has to live until ReadDelt is
    // done.
    const MappedFile content(ResolveNoCase(file));
    ByteView data = content.View();
    // This holds for a single DELT, whose header is not counted. For an ANIM it is replaced below
    // by the full length of the chosen frame.
    std::int64_t data_size = std::ssize(data) - kDeltHeaderSize;
    Lines info{file.string(), " "};
    if (frame != kSingleDelt) {
        const std::vector<ByteView> frames = ReadAnim(data);
        if (frames.empty()) throw DamagedData("The ANIM has no frames");
        const int last = CountOf(frames) - 1;
        // With 12 frames, a request for 15 shows frame 11 and hands 11 back to the caller. The
        // check for an empty list has to come first, since last would be -1 and the clamp's bounds
        // would cross.
        frame = std::clamp(frame, 0, last);
        data = frames[frame];
        data_size = std::ssize(data);
        Add(info, {InfoLine("Frame", frame), InfoLine("Frame Range", "0 -> " + Decimal(last)), " "});
    }

    // An ANIM may leave a frame out altogether.
    const Delt delt = data.empty() && frame != kSingleDelt ? Delt() : ReadDelt(data);
    Add(info, SizeLines(delt.picture));
    Add(info,
        {InfoLine("Offset X", delt.offset_x), InfoLine("Offset Y", delt.offset_y), InfoLine("Data Size", data_size)});
    // Colour 0 is blanked in a copy, so the caller's palette keeps its own entry for other
    // pictures.
    Palette on_black = palette;
    on_black[0] = {};
    return {Drawn(delt.picture, on_black), std::move(info)};
}

Lines BmpInfo(const Path& file, int width, int height) {
    constexpr int kTallestTexture = 2048;
    Lines lines{file.string(), "", InfoLine("Size X", width), InfoLine("Size Y", height)};
    // Heights such as 256 or 2048 pass, while 200 brings the warning, as does anything above 2048.
    // A height of 0 has no bit set and is warned about too. The cast is needed because
    // has_single_bit takes unsigned types only.
    if (!std::has_single_bit(static_cast<unsigned>(height)) || height > kTallestTexture) {
        Add(lines, {" ", "WARNING: Size Y is not a power of 2!"});
    }
    return lines;
}

}  // namespace df::kelvor

/*
 * Writes a level as LEV text: the header, the texture table, then the sectors with their vertices
 * and walls. The textures in use are collected from the sectors first, because the table precedes
 * the sectors and they refer to it by number. The text goes to a callback in pieces, which one
 * entry point joins into a string and the other writes to a file. The word positions must match
 * those that the LEV reader expects.
 */
#include <functional>

#include "kelvor/level/lev_file.h"
#include "kelvor/level/level_text.h"
#include "kelvor/level/name_table.h"

namespace df::kelvor {
namespace {

// Equal to 262144 characters. It is a threshold and not a limit, since the size is tested only
// after a whole sector has been added.
constexpr std::size_t kPieceSize = 1 << 18;

std::string Measure(double value) {
    return Fixed(value, 2, 5);
}

void AppendSectionTitle(std::string& text, std::string_view title) {
    AppendLine(text, '#');
    AppendHeading(text, title);
    AppendLine(text, '#');
}

// Has to add each name that SectorWriter will later look up. The two must agree on signs as well:
// an empty sign name is left out here and written as -1 there. Other names are added even when
// empty.
NameTable CollectTextures(const Level& level, Progress& progress) {
    NameTable table;
    progress.Step("Compiling TEXTURE TABLE...", CountOf(level.SectorList));
    for (const TSECTOR& sector : level.SectorList) {
        table.Add(sector.FloorTx.Name);
        table.Add(sector.CeilingTx.Name);
        for (const TWALL& wall : sector.Walls) {
            table.Add(wall.MidTx.Name);
            table.Add(wall.TopTx.Name);
            table.Add(wall.BotTx.Name);
            if (!wall.SignTx.Name.empty()) table.Add(wall.SignTx.Name);
        }
        progress.Advance();
    }
    return table;
}

// Appends to a text that it does not own, so the caller may empty that text between two sectors.
// The table must already hold the names of the sectors written.
class SectorWriter {
public:
    SectorWriter(std::string& text, NameTable& textures) : text_(text), textures_(textures) {}

    void Write(const TSECTOR& sector, int number) {
        AppendLine(text_, "SECTOR ", Decimal(number));
        AppendLine(text_, " NAME             ", sector.Name);
        AppendLine(text_, " AMBIENT          ", Decimal(sector.Ambient));
        WriteTexture(" FLOOR TEXTURE    ", sector.FloorTx, 0);
        // WriteTexture leaves its line open, so the line end comes first here, and again after the
        // ceiling texture.
        AppendLine(text_, kLineEnd, " FLOOR ALTITUDE   ", Measure(-sector.FloorAlt));
        WriteTexture(" CEILING TEXTURE  ", sector.CeilingTx, 0);
        // The altitudes are negated to undo the change of sign made on reading: a ceiling held as
        // 16 is written as -16.
        AppendLine(text_, kLineEnd, " CEILING ALTITUDE ", Measure(-sector.CeilingAlt));
        AppendLine(text_, " SECOND ALTITUDE  ", Measure(-sector.SecondAlt));
        AppendLine(text_, " FLAGS            ", Decimal(sector.Flag1), ' ', Decimal(sector.Flag2), ' ',
                   Decimal(sector.Flag3));
        AppendLine(text_, " LAYER            ", Decimal(sector.Layer));
        AppendLine(text_, " VERTICES ", Decimal(CountOf(sector.Vertices)));
        for (int i = 0; const TVERTEX& vertex : sector.Vertices) {
            // The number after the # starts at 0 in each sector. The reader takes only the two
            // coordinates and ignores it.
            AppendLine(text_, "  X: ", Measure(vertex.X), " Z: ", Measure(vertex.Z), " # ", Decimal(i++, 2));
        }
        AppendLine(text_, " WALLS ", Decimal(CountOf(sector.Walls)));
        for (const TWALL& wall : sector.Walls) WriteWall(wall);
        AppendLine(text_, '#');
    }

private:
    // Puts the whole wall on one line, since the reader ignores a wall line with fewer than its 37
    // items. A light of -1 comes out as 65535.
    void WriteWall(const TWALL& wall) {
        Append(text_, "  WALL LEFT: ", Decimal(wall.LeftVx, 2), " RIGHT: ", Decimal(wall.RightVx, 2));
        WriteTexture(" MID: ", wall.MidTx, 3);
        WriteTexture(" TOP: ", wall.TopTx, 3);
        WriteTexture(" BOT: ", wall.BotTx, 3);
        if (wall.SignTx.Name.empty()) {
            // The three values keep the later words in their places even when there is no sign.
            text_ += " SIGN: -1 0.00 0.00";
        } else {
            // A sign has no fourth value, unlike the other three textures; one more word here
            // would shift ADJOIN and all that follows.
            WriteNameAndOffsets(" SIGN: ", wall.SignTx, 0);
        }
        Append(text_, " ADJOIN: ", Decimal(wall.Adjoin), " MIRROR: ", Decimal(wall.Mirror),
               " WALK: ", Decimal(wall.Walk));
        Append(text_, " FLAGS: ", Decimal(wall.Flag1), ' ', Decimal(wall.Flag2), ' ', Decimal(wall.Flag3));
        // The game reads the light as an unsigned 16-bit number.
        AppendLine(text_, " LIGHT: ", Decimal(static_cast<std::uint16_t>(wall.Light)));
    }

    void WriteNameAndOffsets(std::string_view keyword, const TTEXTURE& texture, int width) {
        Append(text_, keyword, Decimal(textures_.NumberOf(texture.Name), width));
        Append(text_, ' ', Measure(texture.OffsX), ' ', Measure(texture.OffsY));
    }

    void WriteTexture(std::string_view keyword, const TTEXTURE& texture, int width) {
        WriteNameAndOffsets(keyword, texture, width);
        Append(text_, ' ', Decimal(texture.Number));
    }

    std::string& text_;
    NameTable& textures_;
};

// The text is handed over in pieces, since that of a large level runs to megabytes.
void WriteLEV(Level& level, Progress& progress, const std::function<void(std::string_view)>& write) {
    std::string text;
    AppendLine(text, "LEV ", level.LEV_VERSION);
    AppendLine(text, '#');
    AppendBanner(text);
    AppendLine(text, '#');
    AppendLine(text, "LEVELNAME ", level.LEV_LEVELNAME);
    AppendLine(text, "PALETTE   ", level.LEV_PALETTE);
    AppendLine(text, "MUSIC     ", level.LEV_MUSIC);
    AppendLine(text, "PARALLAX  ", Fixed(level.LEV_PARALLAX1, 4, 9), ' ', Fixed(level.LEV_PARALLAX2, 4, 9));

    NameTable textures = CollectTextures(level, progress);
    // The level's own table is replaced here, before any sector is written, and stays replaced if
    // a later write throws. The count and the table lines below are taken from this new list.
    level.TextureList = textures.Finish();
    AppendSectionTitle(text, "TEXTURE TABLE");
    AppendLine(text, "TEXTURES ", Decimal(CountOf(level.TextureList)));
    AppendTableLines(text, "TEXTURE:", level.TextureList);

    AppendSectionTitle(text, "SECTOR DEFINITIONS");
    AppendLine(text, "NUMSECTORS ", Decimal(CountOf(level.SectorList)));
    AppendLine(text, '#');
    progress.Step("Writing GEOMETRY...", CountOf(level.SectorList));
    SectorWriter writer(text, textures);
    for (int number = 0; const TSECTOR& sector : level.SectorList) {
        // Sectors are numbered from 0 in list order.
        writer.Write(sector, number++);
        progress.Advance();
        // Tested between sectors, so a piece ends after a complete one. Clearing the text is
        // possible because the callback has already dealt with the piece.
        if (text.size() < kPieceSize) continue;
        write(text);
        text.clear();
    }
    // Hands over what is left since the last piece. A level without sectors has its header and
    // table written here, and the piece is empty when the last sector has just filled one.
    write(text);
}

}  // namespace

std::string FormatLEV(Level& level, Progress& progress) {
    std::string text;
    // Each piece must be appended, because the view is good only until WriteLEV clears its buffer.
    WriteLEV(level, progress, [&](std::string_view piece) { text += piece; });
    return text;
}

void SaveLEVFile(FileReplacement& file, Level& level, Progress& progress) {
    const ProgressJob job(progress, "Saving LEV File");
    WriteLEV(level, progress, [&](std::string_view piece) { file.Write(piece); });
    // Reached only when every piece was written, since an exception from WriteLEV skips it.
    file.Finish();
}

}  // namespace df::kelvor

/*
 * Turns a CDataLevel into LEV text by appending to a single string, from the banner and header
 * through the texture table to the sectors with their vertices and walls. The order of lines, and
 * of numbers within a line, is what ReadLev relies on, so a change here needs the same change
 * there. Offsets, altitudes and vertices are written with two decimals, and finer differences are
 * lost on saving.
 */
#include "common/base/numbers.h"
#include "skarn/document/level.h"
#include "skarn/document/level_text.h"

namespace df::skarn {
namespace {

// With a share of the lines of its sector and its vertex.
constexpr std::size_t kUsualBytesPerWall = 320;

// Writes the two lines that ReadSurface takes apart. Labels are padded to 20 columns, the width of
// the fixed labels in AppendSector: " FLOOR TEXTURE" has 14 characters and gets 6 blanks.
void AppendSurface(std::string& text, std::string_view name, const CDataTexture& texture, double altitude) {
    constexpr std::size_t kLabelWidth = 20;
    const std::string label = ' ' + std::string(name);
    AppendLine(text, RPad(label + " TEXTURE", kLabelWidth), Decimal(texture.m_nTexture), ' ',
               Fixed(texture.m_dOffsetX, 2), ' ', Fixed(texture.m_dOffsetY, 2), ' ', Decimal(texture.m_nFlags));
    AppendLine(text, RPad(label + " ALTITUDE", kLabelWidth), Fixed(altitude, 2));
}

// This part stands alone because SIGN has no flags, whereas MID, TOP and BOT do. The blank at the
// end separates it from the next label or number.
void AppendIndexAndOffsets(std::string& text, std::string_view label, const CDataTexture& texture) {
    Append(text, label, Decimal(texture.m_nTexture, 3), ' ', Fixed(texture.m_dOffsetX, 2, 5), ' ',
           Fixed(texture.m_dOffsetY, 2, 5), ' ');
}

void AppendWallPart(std::string& text, std::string_view label, const CDataTexture& texture) {
    AppendIndexAndOffsets(text, label, texture);
    Append(text, Decimal(texture.m_nFlags, 2), ' ');
}

// Puts 24 numbers on one line: left and right, four for each of MID, TOP and BOT, three for SIGN,
// then adjoin, mirror, walk, three flags and the light. The labels serve human readers; ReadWall
// goes by the sequence alone. The wall's own number is not written, since its place in the list
// gives it.
void AppendWall(std::string& text, const CDataWall& wall) {
    Append(text, "  WALL LEFT: ", Decimal(wall.m_nLeft, 3), " RIGHT: ", Decimal(wall.m_nRight, 3), ' ');
    AppendWallPart(text, "MID: ", wall.m_mid);
    AppendWallPart(text, "TOP: ", wall.m_top);
    AppendWallPart(text, "BOT: ", wall.m_bottom);
    AppendIndexAndOffsets(text, "SIGN: ", wall.m_sign);
    Append(text, "ADJOIN: ", Decimal(wall.m_nAdjoin, 3), " MIRROR: ", Decimal(wall.m_nMirror, 3),
           " WALK: ", Decimal(wall.m_nWalk, 3));
    AppendLine(text, " FLAGS: ", Decimal(wall.m_nFlags1, 2), ' ', Decimal(wall.m_nFlags2, 2), ' ',
               Decimal(wall.m_nFlags3, 2), " LIGHT: ", Decimal(wall.m_nLight));
}

void AppendSector(std::string& text, const CDataSector& sector) {
    AppendLine(text, '#', kLineEnd, "SECTOR ", Decimal(sector.m_nNumber));
    AppendLine(text, " NAME               ", sector.m_strName);
    AppendLine(text, " AMBIENT            ", Decimal(sector.m_nAmbient));
    AppendSurface(text, "FLOOR", sector.m_floor, sector.m_dFloorAltitude);
    AppendSurface(text, "CEILING", sector.m_ceiling, sector.m_dCeilingAltitude);
    AppendLine(text, " SECOND ALTITUDE    ", Fixed(sector.m_dSecondAltitude, 2));
    AppendLine(text, " FLAGS              ", Decimal(sector.m_nFlags1), ' ', Decimal(sector.m_nFlags2), ' ',
               Decimal(sector.m_nFlags3));
    AppendLine(text, " LAYER              ", Decimal(sector.m_nLayer));
    // The count comes from the vector itself, so it cannot disagree with the lines below it.
    AppendLine(text, " VERTICES ", Decimal(CountOf(sector.m_pVertices)));
    for (int number = 0; const CDataVertex& vertex : sector.m_pVertices) {
        // The index after "#" helps to match a vertex with LEFT and RIGHT of a wall. ReadVertices
        // takes two numbers from the line and ignores it.
        AppendLine(text, "  X: ", Fixed(vertex.m_dX, 2, 8), " Z: ", Fixed(vertex.m_dZ, 2, 8), " # ", Decimal(number++));
    }
    // The walls must come last, because ReadSector returns as soon as it has read them.
    AppendLine(text, " WALLS ", Decimal(CountOf(sector.m_pWalls)));
    for (const CDataWall& wall : sector.m_pWalls) AppendWall(text, wall);
}

}  // namespace

std::string WriteLev(const CDataLevel& level, std::string_view generated_by) {
    // The walls are counted first to reserve the text in one go: 1000 walls reserve 320000 bytes.
    // This is an estimate, and a longer text still grows.
    std::size_t walls = 0;
    for (const CDataSector& sector : level.m_pSectors) walls += sector.m_pWalls.size();
    std::string text;
    text.reserve(walls * kUsualBytesPerWall);

    // The version is fixed, as it describes the layout written here; m_strVersion is not
    // consulted.
    AppendBanner(text, "LEV 2.1", generated_by, level.m_strAuthor);
    AppendHeading(text, "General Level Information");
    AppendLine(text, "LEVELNAME ", level.m_strLevelName);
    AppendLine(text, "PALETTE   ", level.m_strPalette);
    AppendLine(text, "MUSIC     ", level.m_strMusic);
    AppendParallax(text, level.m_dParallaxH, level.m_dParallaxV);
    AppendHeading(text, "Texture Table");
    AppendNameTable(text, "TEXTURES", "TEXTURE:", level.m_pTextures);
    AppendHeading(text, "Sector Definitions");
    AppendLine(text, "NUMSECTORS ", Decimal(CountOf(level.m_pSectors)));
    for (const CDataSector& sector : level.m_pSectors) AppendSector(text, sector);
    AppendLine(text, '#');
    return text;
}

}  // namespace df::skarn

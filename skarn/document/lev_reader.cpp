/*
 * Parses LEV text into a CDataLevel in one forward pass. ReadLev handles the header lines itself
 * and, at NUMSECTORS, passes its LineReader down to ReadSectors, ReadSector, ReadVertices and
 * ReadWalls. They all move that one reader, so each goes on where the one before it stopped, and
 * the order of calls follows the order of the lines. A field whose line is absent keeps the
 * default of its struct.
 */
#include <cstdint>

#include "common/base/numbers.h"
#include "skarn/document/level.h"
#include "skarn/document/level_text.h"

namespace df::skarn {
namespace {

// "# AUTHOR JOHN SMITH" names John Smith.
void ReadAuthor(std::string_view comment, std::string& author) {
    // The lowered copy finds the label in any case and also flattens a name in capitals; the loop
    // below then raises the initials: "JOHN SMITH" becomes "john smith" and then "John Smith".
    const std::string lower = ToLower(comment);
    // The label with the colon is tried first, because the shorter one would leave the colon in
    // front of the name. Without either label, the author found so far stays.
    for (const std::string_view label : {"author:", "author"}) {
        const std::size_t at = lower.find(label);
        if (at == std::string::npos) continue;
        author = Trim(std::string_view(lower).substr(at + label.size()));
        for (std::size_t i = 0; i < author.size(); ++i) {
            if (i == 0 || IsSeparator(author[i - 1])) author[i] = ToUpper(author[i]);
        }
        return;
    }
}

// Braces evaluate their initializers from left to right, so the four reads take the index, both
// offsets and the flags in file order. Arguments of an ordinary function call would not guarantee
// that.
CDataTexture ReadTexture(Words& words) {
    return {words.Int(), words.Real(), words.Real(), words.Int()};
}

// The numbers go by position: Int and Real pass over labels such as "LEFT" without checking them.
// The initializers must therefore keep the order in which the numbers stand on the line.
CDataWall ReadWall(Words words, int number) {
    CDataWall wall{.m_nNumber = number,
                   .m_nLeft = words.Int(),
                   .m_nRight = words.Int(),
                   .m_mid = ReadTexture(words),
                   .m_top = ReadTexture(words),
                   .m_bottom = ReadTexture(words),
                   .m_sign = {words.Int(), words.Real(), words.Real()},
                   .m_nAdjoin = words.Int(),
                   .m_nMirror = words.Int(),
                   .m_nWalk = words.Int(),
                   .m_nFlags1 = words.Int(),
                   .m_nFlags2 = words.Int(),
                   .m_nFlags3 = words.Int(),
                   .m_nLight = words.Int()};
    // The game's light has 16 bits, and many files hold it unsigned: 65534 is -2.
    if (wall.m_nLight <= UINT16_MAX && wall.m_nLight > INT16_MAX) wall.m_nLight -= UINT16_MAX + 1;
    return wall;
}

// A surface is spread over two lines, and the word after FLOOR or CEILING tells which half this
// one holds. The other half is left as it was.
void ReadSurface(Words& words, CDataTexture& texture, double& altitude) {
    const std::string_view what = words.Next();
    if (EqualsNoCase(what, "texture")) texture = ReadTexture(words);
    if (EqualsNoCase(what, "altitude")) altitude = words.Real();
}

void ReadVertices(LineReader& lines, int count, CDataSector& sector) {
    sector.m_pVertices.clear();
    // The count is tested first, so that no line after the last vertex is taken from the reader.
    while (CountOf(sector.m_pVertices) < count && lines.NextInBlock({"walls", "sector"})) {
        Words words(lines.Content());
        sector.m_pVertices.push_back({words.Real(), words.Real()});
    }
}

void ReadWalls(LineReader& lines, int count, CDataSector& sector) {
    while (CountOf(sector.m_pWalls) < count && lines.NextInBlock({"sector"})) {
        // Lines that are not walls are passed over without counting. The number is the wall's
        // index, as the size is taken before the push.
        if (lines.Is("wall")) sector.m_pWalls.push_back(ReadWall(Words(lines.Content()), CountOf(sector.m_pWalls)));
    }
}

// A sector ends with its walls. Nothing, when the text ends before one begins.
std::optional<CDataSector> ReadSector(LineReader& lines) {
    CDataSector sector;
    bool begun = false;
    while (lines.NextWithContent()) {
        // Cuts a comment off the end of the line. Without a "#", find gives npos and substr keeps
        // the whole line.
        Words words(lines.Content().substr(0, lines.Content().find('#')));
        // The capture takes the first word once, when the lambda is made, so the branches below
        // read on from the second word.
        const auto is = [keyword = words.Next()](std::string_view word) { return EqualsNoCase(keyword, word); };
        if (is("sector")) {
            sector.m_nNumber = words.Int();
            begun = true;
        } else if (is("name")) {
            sector.m_strName = words.Name();
        } else if (is("ambient")) {
            sector.m_nAmbient = words.Int();
        } else if (is("floor")) {
            ReadSurface(words, sector.m_floor, sector.m_dFloorAltitude);
        } else if (is("ceiling")) {
            ReadSurface(words, sector.m_ceiling, sector.m_dCeilingAltitude);
        } else if (is("second")) {
            if (EqualsNoCase(words.Next(), "altitude")) sector.m_dSecondAltitude = words.Real();
        } else if (is("flags")) {
            for (int* flags : {&sector.m_nFlags1, &sector.m_nFlags2, &sector.m_nFlags3}) *flags = words.Int();
        } else if (is("layer")) {
            sector.m_nLayer = words.Int();
        } else if (is("vertices")) {
            ReadVertices(lines, words.Int(), sector);
        } else if (is("walls")) {
            ReadWalls(lines, words.Int(), sector);
            return sector;
        }
    }
    // A last sector that has no WALLS line is still kept, provided its SECTOR line was seen.
    return begun ? std::optional(std::move(sector)) : std::nullopt;
}

void ReadSectors(LineReader& lines, int count, CDataLevel& level) {
    while (CountOf(level.m_pSectors) < count) {
        std::optional<CDataSector> sector = ReadSector(lines);
        if (!sector) return;
        level.m_pSectors.push_back(std::move(*sector));
    }
}

}  // namespace

CDataLevel ReadLev(std::string_view text) {
    CDataLevel level;
    // Next is used here and not NextWithContent, because the author stands in a comment line.
    for (LineReader lines(text); lines.Next();) {
        Words words(lines.Content());
        const auto is = [keyword = words.Next()](std::string_view word) { return EqualsNoCase(keyword, word); };
        if (lines.Raw().starts_with('#') && !lines.InLongComment()) {
            ReadAuthor(lines.Raw(), level.m_strAuthor);
        } else if (is("lev")) {
            level.m_strVersion = words.Name();
        } else if (is("levelname")) {
            level.m_strLevelName = words.Name();
        } else if (is("palette")) {
            level.m_strPalette = words.Name();
        } else if (is("music")) {
            level.m_strMusic = words.Name();
        } else if (is("parallax")) {
            level.m_dParallaxH = words.Real();
            level.m_dParallaxV = words.Real();
        } else if (is("textures")) {
            level.m_pTextures = ReadNameTable(lines, words.Int(), {"numsectors"});
        } else if (is("numsectors")) {
            ReadSectors(lines, words.Int(), level);
            // The sectors are the last part of the file, so whatever follows them is not looked
            // at.
            break;
        }
    }
    return level;
}

}  // namespace df::skarn

/*
 * Reads the LEV text into a level, one line at a time. Each line is split into words and tried
 * first as a header, table or sector start, then as a detail of the sector begun last. Texture
 * numbers are turned into names on the spot, so the texture table has to come before the sectors
 * that use it. All of this happens on a copy of the level, which replaces the original only once
 * the text has been read and holds a sector.
 */
#include <algorithm>

#include "kelvor/level/lev_file.h"
#include "kelvor/level/level_text.h"
#include "kelvor/level/name_table.h"

namespace df::kelvor {
namespace {

// The bounds start crossed over, the minimum at 999 and the maximum at -999, so that the first
// layer read sets both: layer 2 gives 2 and 2.
constexpr int kBeyondAnyLayer = 999;
// The words proper count from 1, so the light, the 36th word of a full wall line, needs 37 items.
constexpr int kItemsOfAWallLine = 37;

// Values are taken by their place in the line; a line with too few words is ignored.
class LevReader {
public:
    LevReader(Level& level, Progress& progress) : level_(level), progress_(progress) {}

    void ReadLine(std::string_view line) {
        if (line.starts_with('#')) return;
        const TStringParser words(line);
        // Details that come before the first SECTOR line have no owner and are passed over.
        if (!ReadLevelLine(words) && !level_.SectorList.empty()) ReadSectorLine(words, level_.SectorList.back());
    }

private:
    // Compares only the start of the line, so a keyword that begins another one must be tested
    // after the longer one. The item count is one more than the words needed: a keyword with one
    // value takes three.
    static bool Is(const TStringParser& words, std::string_view keyword, int items = 0) {
        return words.Count() >= items && StartsWithNoCase(words[0], keyword);
    }

    bool ReadLevelLine(const TStringParser& words) {
        // Must stay ahead of LEV, which would match this line too and take the level's name for
        // the version.
        if (Is(words, "LEVELNAME", 3)) {
            level_.LEV_LEVELNAME = words[2];
        } else if (Is(words, "LEV", 3)) {
            level_.LEV_VERSION = words[2];
        } else if (Is(words, "PALETTE", 3)) {
            level_.LEV_PALETTE = words[2];
        } else if (Is(words, "MUSIC", 3)) {
            level_.LEV_MUSIC = words[2];
        } else if (Is(words, "PARALLAX", 4)) {
            level_.LEV_PARALLAX1 = words.Real(2);
            level_.LEV_PARALLAX2 = words.Real(3);
        } else if (Is(words, "TEXTURES")) {
            BeginCountedBlock(words, "Parsing TEXTURES...", progress_);
        } else if (Is(words, "TEXTURE:")) {
            ReadTableLine(words, level_.TextureList);
            progress_.Advance();
        } else if (Is(words, "NUMSECTORS")) {
            BeginCountedBlock(words, "Parsing GEOMETRY...", progress_);
        } else if (Is(words, "SECTOR")) {
            level_.SectorList.emplace_back();
            progress_.Advance();
        } else {
            // Tells ReadLine to try the line as a detail of the current sector.
            return false;
        }
        return true;
    }

    void ReadSectorLine(const TStringParser& words, TSECTOR& sector) {
        if (Is(words, "X:", 5)) {
            sector.Vertices.push_back({.X = words.Real(2), .Z = words.Real(4)});
        } else if (Is(words, "WALL", kItemsOfAWallLine)) {
            // Nearly every sector has as many walls as vertices.
            if (sector.Walls.empty()) sector.Walls.reserve(sector.Vertices.size());
            sector.Walls.push_back(Wall(words));
        } else if (Is(words, "NAME")) {
            sector.Name = words[2].substr(0, kSectorNameLength);
        } else if (Is(words, "AMBIENT", 3)) {
            sector.Ambient = words.Int16(2);
        } else if (Is(words, "FLOOR")) {
            ReadSurface(words, sector.FloorTx, sector.FloorAlt);
        } else if (Is(words, "CEILING")) {
            ReadSurface(words, sector.CeilingTx, sector.CeilingAlt);
        } else if (Is(words, "SECOND", 4)) {
            // Altitudes change sign on the way in and again when written, so a second altitude of
            // -8.00 in the file is held as 8.
            sector.SecondAlt = -words.Real(3);
        } else if (Is(words, "FLAGS", 5)) {
            sector.Flag1 = words.Int32(2);
            sector.Flag2 = words.Int32(3);
            sector.Flag3 = words.Int32(4);
        } else if (Is(words, "LAYER", 3)) {
            sector.Layer = words.Int16(2);
            level_.LayerMin = std::min(level_.LayerMin, sector.Layer);
            level_.LayerMax = std::max(level_.LayerMax, sector.Layer);
        }
    }

    // FLOOR and CEILING each head two kinds of line, told apart by the second word. A texture line
    // needs seven items, for the number, two offsets and a last value, while an altitude line
    // needs four.
    void ReadSurface(const TStringParser& words, TTEXTURE& texture, Real48& altitude) const {
        if (words[2] == "TEXTURE") {
            if (words.Count() >= 7) texture = Texture(words, 3);
        } else if (words.Count() >= 4) {
            altitude = -words.Real(3);
        }
    }

    // Only a sign may name no entry (-1); any other number outside the table refuses the file.
    TTEXTURE Texture(const TStringParser& words, int first) const {
        // The level keeps the texture's name instead of its number, so the table can be rebuilt in
        // another order when saving.
        return {TableEntry(level_.TextureList, words.Int32(first)), words.Real(first + 1), words.Real(first + 2),
                words.Int16(first + 3)};
    }

    TWALL Wall(const TStringParser& words) const {
        TWALL wall{.LeftVx = words.Int16(3), .RightVx = words.Int16(5)};
        wall.MidTx = Texture(words, 7);
        wall.TopTx = Texture(words, 12);
        wall.BotTx = Texture(words, 17);
        // For -1 the sign keeps its default, empty name and the offsets on the line are dropped;
        // the writer takes the empty name to mean no sign.
        if (const int sign = words.Int32(22); sign != kNone) {
            wall.SignTx = {
                .Name = TableEntry(level_.TextureList, sign), .OffsX = words.Real(23), .OffsY = words.Real(24)};
        }
        wall.Adjoin = words.Int16(26);
        wall.Mirror = words.Int16(28);
        wall.Walk = words.Int16(30);
        wall.Flag1 = words.Int32(32);
        wall.Flag2 = words.Int32(33);
        wall.Flag3 = words.Int32(34);
        wall.Light = words.Int16(36);
        return wall;
    }

    Level& level_;
    Progress& progress_;
};

}  // namespace

void ParseLEV(std::string_view text, Level& level, Progress& progress) {
    // Copying the whole level carries over what a LEV text does not hold, as well as header values
    // that this text leaves out.
    Level read = level;
    read.SectorList.clear();
    read.TextureList.clear();
    read.LayerMin = kBeyondAnyLayer;
    read.LayerMax = -kBeyondAnyLayer;

    LevReader reader(read, progress);
    for (LevelTextReader lines(text); const auto line = lines.NextLine();) reader.ReadLine(*line);
    // Thrown before the copy is moved back, so a text without sectors cannot wipe the level that
    // is open.
    if (read.SectorList.empty()) throw DamagedData("The LEV file holds no sector");

    read.LevelLoaded = true;
    level = std::move(read);
}

bool LoadLEVFile(const Path& path, Level& level, EditState& edit, Prompter& prompter, Progress& progress) {
    // The file must stay open until parsing ends, because the text is a view of its bytes.
    const std::optional<MappedFile> file = OpenLevelText(path, prompter);
    if (!file) return false;
    const ProgressJob job(progress, "Loading LEV File");
    ParseLEV(AsText(file->View()), level, progress);
    // Set only after parsing succeeded, so a refused file does not change the current layer
    // either.
    edit.CurrentLayer = level.LayerMin;
    return true;
}

}  // namespace df::kelvor

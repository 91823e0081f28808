#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/paths.h"
#include "common/base/progress.h"
#include "common/base/text.h"

// The maps of a WAD: each is a marker lump followed by lumps of fixed-size records.
namespace df::kelvor {

inline constexpr char kInvalidWAD[] = "Invalid WAD file";
inline constexpr char kInvalidWADCaption[] = "KELVOR Mapper - NEW Project";

inline constexpr std::uint16_t kNoSidedef = 0xFFFF;

struct TWAD_VERTEX {
    std::int16_t X;
    std::int16_t Y;
};

struct TWAD_LINEDEF {
    std::uint16_t V1;
    std::uint16_t V2;
    std::int16_t Flags;
    std::int16_t Special;
    std::int16_t Tag;
    std::uint16_t Side1;  // the right or front side
    std::uint16_t Side2;
};

struct TWAD_SIDEDEF {
    std::int16_t XOffset;
    std::int16_t YOffset;
    std::string Upper;
    std::string Lower;
    std::string Middle;
    std::uint16_t Sector;
};

struct TWAD_SECTOR {
    std::int16_t FloorHeight;
    std::int16_t CeilingHeight;
    std::string FloorPic;
    std::string CeilingPic;
    std::int16_t Light;
    std::int16_t Special;
    std::int16_t Tag;
};

struct TWAD_THING {
    std::int16_t X;
    std::int16_t Y;
    std::int16_t Angle;
    std::uint16_t ThingType;
    std::uint16_t Options;
};

// The records as the file has them: the numbers by which they name each other are not checked.
struct DoomMap {
    std::vector<TWAD_SECTOR> WADSectors;
    std::vector<TWAD_VERTEX> WADVertices;
    std::vector<TWAD_LINEDEF> WADLinedefs;
    std::vector<TWAD_SIDEDEF> WADSidedefs;
    std::vector<TWAD_THING> WADThings;
};

// False too for a file that cannot be opened.
bool IsWAD(const Path& path);

// None when the file cannot be read.
Lines ListWADMaps(const Path& path);

// Throws "Invalid WAD file", with the name of the lump when the map lacks one.
DoomMap LoadWADMap(const Path& path, std::string_view map_name, Progress& progress);

}  // namespace df::kelvor

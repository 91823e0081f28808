/*
 * Finds the maps in a WAD and reads the records of one of them. A map is a marker entry in the
 * directory, and its lumps are the entries from there to the next marker. LoadWADMap maps the
 * file, lets a MapReader pick out those entries, and loads five lumps through one template that is
 * given a record size and a function to read one record. The file must stay mapped while the
 * reader works, because it holds a view and no copy.
 */
#include "kelvor/wadimport/wad_maps.h"

#include <algorithm>
#include <span>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/formats/wad.h"

namespace df::kelvor {
namespace {

// Accepts names such as E1M1 and MAP01. The characters in the digits' places are not checked, but
// MAPINFO is ruled out by name because it shares the prefix of a marker.
bool IsMapMarker(const WadEntry& entry) {
    const std::string& name = entry.name;
    return (name.size() > 2 && name[0] == 'E' && name[2] == 'M') || (name.starts_with("MAP") && name != "MAPINFO");
}

// Reads the lumps that lie between a map's marker and the next one.
class MapReader {
public:
    // A map name that is not in the directory leaves the lumps empty, so the first Load reports
    // its lump as missing. The last map's lumps run to the end of the directory.
    MapReader(ByteView file, std::string_view map_name, Progress& progress) : file_(file), progress_(progress) {
        const std::vector<WadEntry> directory = ReadWadDirectory(file);
        const auto marker = std::ranges::find(directory, map_name, &WadEntry::name);
        if (marker != directory.end())
            lumps_.assign(marker + 1, std::find_if(marker + 1, directory.end(), IsMapMarker));
    }

    template <typename Record>
    std::vector<Record> Load(const std::string& lump_name, int record_size, Record (*read)(ByteReader&)) const {
        ByteReader lump(FindMapLump(lump_name));
        // The division drops an incomplete record at the end: 65 bytes of 30-byte records give
        // two. The size must equal what the read function consumes, or the later records shift.
        std::vector<Record> records(lump.Size() / record_size);
        progress_.Step("Loading " + lump_name + "...", CountOf(records));
        for (Record& record : records) {
            record = read(lump);
            progress_.Advance();
        }
        return records;
    }

private:
    ByteView FindMapLump(const std::string& name) const {
        const auto entry = std::ranges::find(lumps_, name, &WadEntry::name);
        if (entry == lumps_.end()) throw Error(kInvalidWAD + (" (cannot find " + name + " entry)"), kInvalidWADCaption);
        return WadLump(file_, *entry);
    }

    ByteView file_;
    std::vector<WadEntry> lumps_;
    Progress& progress_;
};

std::string ReadName(ByteReader& in) {
    return in.Name(kWadNameLength);
}

TWAD_SECTOR ReadSector(ByteReader& in) {
    // Braces evaluate their items from left to right, which keeps the reads in file order;
    // function arguments would not promise that. The order of the struct's members must therefore
    // match the record.
    return {in.Int16(), in.Int16(), ReadName(in), ReadName(in), in.Int16(), in.Int16(), in.Int16()};
}

TWAD_VERTEX ReadVertex(ByteReader& in) {
    return {in.Int16(), in.Int16()};
}

TWAD_LINEDEF ReadLinedef(ByteReader& in) {
    return {in.UInt16(), in.UInt16(), in.Int16(), in.Int16(), in.Int16(), in.UInt16(), in.UInt16()};
}

TWAD_SIDEDEF ReadSidedef(ByteReader& in) {
    return {in.Int16(), in.Int16(), ReadName(in), ReadName(in), ReadName(in), in.UInt16()};
}

TWAD_THING ReadThing(ByteReader& in) {
    return {in.Int16(), in.Int16(), in.Int16(), in.UInt16(), in.UInt16()};
}

}  // namespace

bool IsWAD(const Path& path) {
    try {
        return HasWadMagic(MappedFile(path).View());
    } catch (const EFOpenError&) {
        // A file that will not open counts as no WAD; other errors go on to the caller.
        return false;
    }
}

Lines ListWADMaps(const Path& path) {
    try {
        Lines names;
        for (const WadEntry& entry : ReadWadDirectory(MappedFile(path).View())) {
            if (IsMapMarker(entry)) names.push_back(entry.name);
        }
        return names;
    } catch (const Error&) {
        return {};
    }
}

DoomMap LoadWADMap(const Path& path, std::string_view map_name, Progress& progress) {
    // Opened outside the try block, so a failure to open keeps its own error.
    const MappedFile file(path);
    try {
        const MapReader reader(file.View(), map_name, progress);
        return {.WADSectors = reader.Load("SECTORS", 26, ReadSector),
                .WADVertices = reader.Load("VERTEXES", 4, ReadVertex),
                .WADLinedefs = reader.Load("LINEDEFS", 14, ReadLinedef),
                .WADSidedefs = reader.Load("SIDEDEFS", 30, ReadSidedef),
                .WADThings = reader.Load("THINGS", 10, ReadThing)};
    } catch (const DamagedData&) {
        // Data that ends too early or is otherwise damaged gets the general message. A missing
        // lump was already reported by name in FindMapLump.
        throw Error(kInvalidWAD, kInvalidWADCaption);
    }
}

}  // namespace df::kelvor

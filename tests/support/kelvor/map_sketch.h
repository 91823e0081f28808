/*
 * Collects a map as the binary records of its lumps, appended as the calls come. Lines refer to
 * sectors by number, counted from 0 in the order they were added, while vertices and sides are
 * made on demand by AddLine. Lumps returns what has been written so far, behind an empty map
 * marker.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "kelvor/level/level.h"
#include "tests/support/wads.h"

namespace df::kelvor {

// A DOOM map, drawn by a test in DOOM's units.
class MapSketch {
public:
    using Point = std::array<int, 2>;

    struct Sector {
        int floor = 0;
        int ceiling = 128;
        int light = 160;
        int type = 0;
        int tag = 0;
        std::string floor_flat = "FLOOR";
        std::string ceiling_flat = "CEIL";
    };
    struct Line {
        int flags = 0;
        int action = 0;
        int tag = 0;
        std::string middle = "WALL";
        std::string upper = "-";
        int y_offset = 0;
    };

    void AddSector(const Sector& sector) {
        WriteWords(sectors_, {sector.floor, sector.ceiling});
        sectors_.Name(sector.floor_flat, 8);
        sectors_.Name(sector.ceiling_flat, 8);
        WriteWords(sectors_, {sector.light, sector.type, sector.tag});
    }

    void AddLine(Point from, Point to, int front, int back, const Line& line) {
        // The braces fix evaluation from left to right: the start is numbered before the end, and
        // the front side before the back. Both sides take their textures and offset from the same
        // line.
        WriteWords(linedefs_, {Vertex(from), Vertex(to), line.flags, line.action, line.tag, Side(front, line),
                               back == kNone ? kNone : Side(back, line)});
    }
    void AddLine(Point from, Point to, int front, int back = kNone) { AddLine(from, to, front, back, {}); }

    // Squares of 64 from the origin to the east. The walls of each are north, east, south and west, in this order in
    // the first; the given lines are the east walls, with their front in the western room.
    void AddRooms(const std::vector<Sector>& rooms, std::vector<Line> east_walls = {}) {
        // Missing lines get the defaults and surplus ones are dropped. A room's index serves as
        // its sector number, so no sector may be added before. Two rooms give seven lines: three
        // each and the west wall of the first.
        east_walls.resize(rooms.size());
        for (int i = 0; i < CountOf(rooms); ++i) {
            const int x = 64 * i;
            AddSector(rooms[i]);
            AddLine({x, 64}, {x + 64, 64}, i);
            // Runs south, so its right-hand side, the front in DOOM, faces room i. The last room's
            // line has no back.
            AddLine({x + 64, 64}, {x + 64, 0}, i, HasIndex(rooms, i + 1) ? i + 1 : kNone, east_walls[i]);
            AddLine({x + 64, 0}, {x, 0}, i);
        }
        AddLine({0, 0}, {0, 64}, 0);
    }

    void AddThing(Point at, int type, int angle = 0, int options = 7) {
        WriteWords(things_, {at[0], at[1], angle, type, options});
    }

    std::vector<TestLump> Lumps(const std::string& name = "MAP01") const {
        return {{name},
                {"THINGS", ToBytes(things_.View())},
                {"LINEDEFS", ToBytes(linedefs_.View())},
                {"SIDEDEFS", ToBytes(sidedefs_.View())},
                {"VERTEXES", ToBytes(vertices_.View())},
                {"SECTORS", ToBytes(sectors_.View())}};
    }

private:
    int Vertex(Point point) {
        // The count before insertion is the next free number. A point seen before keeps its number
        // and writes nothing.
        const auto [found, is_new] = numbers_.try_emplace(point, CountOf(numbers_));
        if (is_new) WriteWords(vertices_, {point[0], point[1]});
        return found->second;
    }

    int Side(int sector, const Line& line) {
        WriteWords(sidedefs_, {0, line.y_offset});
        for (const std::string& name : {line.upper, std::string("-"), line.middle}) sidedefs_.Name(name, 8);
        sidedefs_.Int16(sector);
        return side_count_++;
    }

    ByteWriter things_, linedefs_, sidedefs_, vertices_, sectors_;
    std::map<Point, int> numbers_;
    int side_count_ = 0;
};

}  // namespace df::kelvor

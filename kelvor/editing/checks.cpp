/*
 * Builds the consistency report on a level and makes the item of a finding the current one in the
 * editor. ConsistencyReport first runs LayerObjects, so that CheckObjects reports just the objects
 * that are still without a sector. A Checker then goes through geometry, objects and INF data, and
 * its checks append to one list. A heading or general remark has no item, while a finding about a
 * wall, sector or object carries the numbers that MakeCurrent needs.
 */
#include "kelvor/editing/checks.h"

#include "kelvor/level/layering.h"
#include "kelvor/level/queries.h"

namespace df::kelvor {
namespace {

constexpr int kNumberWidth = 4;
// A wall's subject has two labels and two numbers of four places, 15 characters in all, so 20
// leaves a gap and lines the findings up.
constexpr int kSubjectWidth = 20;

class Checker {
public:
    explicit Checker(const Level& level) : level_(level) {}

    void CheckGeometry() {
        Say("===============   GEOMETRY CONSISTENCY CHECKS       ==============");
        Say("---------------   Adjoin/Mirror/Walk Consistency    --------------");
        const std::vector<TSECTOR>& sectors = level_.SectorList;
        for (int sector = 0; sector < CountOf(sectors); ++sector) {
            for (int wall = 0; wall < CountOf(sectors[sector].Walls); ++wall) CheckWall({sector, wall});
        }
        Say("---------------   Sector Checks                     --------------");
        for (int sector = 0; sector < CountOf(sectors); ++sector) {
            // In closed loops each vertex begins exactly one wall, so the two counts must agree.
            if (sectors[sector].Vertices.size() == sectors[sector].Walls.size()) continue;
            ReportSector(sector, "Number of VX and WL don't match");
        }
        for (int sector = 0; sector < CountOf(sectors); ++sector) {
            // Equal heights pass, so a sector without any height is no finding.
            if (sectors[sector].FloorAlt <= sectors[sector].CeilingAlt) continue;
            ReportSector(sector, "Floor higher than Ceiling");
        }
    }

    void CheckObjects() {
        Say("===============   OBJECTS CONSISTENCY CHECKS        ==============");
        Say("---------------   Player Starts                     --------------");
        int starts = 0;
        for (int object = 0; object < CountOf(level_.ObjectList); ++object) {
            for (const std::string& line : level_.ObjectList[object].Seq) {
                // Counts lines and not objects, and the increment runs only for a line with the
                // text. The first start passes, and with three of them the second and third are
                // reported.
                if (ContainsNoCase(line, "EYE:") && ++starts > 1) ReportObject(object, "Duplicate Player Start");
            }
        }
        if (starts == 0) Say("                   Player Start is missing");

        Say("---------------   Object Layering                   --------------");
        for (int object = 0; object < CountOf(level_.ObjectList); ++object) {
            if (level_.ObjectList[object].Sec == kNone) ReportObject(object, "No Sector found for object");
        }
    }

    void CheckINF() {
        Say("===============   INF CONSISTENCY CHECKS            ==============");
        if (level_.INFItemsFound != level_.INFItemsDeclared) {
            Say("                  Found " + Decimal(level_.INFItemsFound) + " items instead of " +
                Decimal(level_.INFItemsDeclared));
        }
        if (!FindSectorByName(level_, "complete")) Say("                  No \"complete\" sector found");
    }

    // Moves the lines out, so it has to come after the last check.
    std::vector<ReportLine> TakeReport() { return std::move(report_); }

private:
    // The mirror is looked up only in a sector that exists, and the way back is compared only for
    // a wall that exists. If wall 2 of sector 1 names wall 0 of sector 5, that one must have
    // Adjoin 1 and Mirror 2.
    void CheckWall(SectorItem key) {
        const TWALL& wall = *WallAt(level_, key);
        if (wall.Adjoin == kNone) {
            if (wall.Mirror != kNone || wall.Walk != kNone) ReportWall(key, "Adjoin is -1, Mirror/Walk should be -1");
        } else if (!HasIndex(level_.SectorList, wall.Adjoin)) {
            ReportWall(key, "Adjoin does not exist");
        } else if (const TWALL* mirror = WallAt(level_, {wall.Adjoin, wall.Mirror})) {
            if (mirror->Adjoin != key.sector) ReportWall(key, "Reverse Adjoin is not correct");
            if (mirror->Mirror != key.item) ReportWall(key, "Reverse Mirror is not correct");
        } else {
            ReportWall(key, "Mirror does not exist");
        }
    }

    void Say(std::string text) { report_.push_back({std::move(text)}); }

    void ReportWall(SectorItem wall, std::string_view finding) {
        Report("WL " + Decimal(wall.item, kNumberWidth) + " SC " + Decimal(wall.sector, kNumberWidth), finding,
               {Mode::kWalls, wall.sector, wall.item});
    }
    void ReportSector(int sector, std::string_view finding) {
        // The wall stays 0, so MakeCurrent goes to the sector's first wall.
        Report("SC " + Decimal(sector, kNumberWidth), finding, {Mode::kSectors, sector});
    }
    void ReportObject(int object, std::string_view finding) {
        Report("OB " + Decimal(object, kNumberWidth), finding, {Mode::kObjects, object});
    }
    void Report(std::string_view subject, std::string_view finding, FaultyItem item) {
        report_.push_back({RPad(subject, kSubjectWidth).append(finding), item});
    }

    const Level& level_;
    std::vector<ReportLine> report_;
};

}  // namespace

std::vector<ReportLine> ConsistencyReport(Level& level, Progress& progress) {
    LayerObjects(level, progress);
    Checker checker(level);
    checker.CheckGeometry();
    checker.CheckObjects();
    checker.CheckINF();
    return checker.TakeReport();
}

void MakeCurrent(EditState& edit, const FaultyItem& item) {
    if (item.mode == Mode::kObjects) {
        edit.CurOB = item.number;
        return;
    }
    edit.CurSC = item.number;
    edit.CurWL = item.wall;
    // The old vertex number may not exist in the new sector.
    edit.CurVX = 0;
}

}  // namespace df::kelvor

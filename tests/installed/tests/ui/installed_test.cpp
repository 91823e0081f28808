/*
 * Installs the suite into a temporary folder and works the installed programs as a user would,
 * with keys, clicks and waits for window titles. The long test runs in three stages that hand
 * FREE.GOB on: the first imports a DOOM map, splits a wall and packs the GOB, the second adds a
 * door to that GOB, the third imports it again as the project BACK. The stages have to run in this
 * order, and the test body then compares both projects as saved on disk.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "kelvor/editing/checks.h"
#include "kelvor/mapper/project/project.h"
#include "kelvor/mapper/ui/map_window.h"
#include "sample/setup.h"
#include "skarn/document/project.h"
#include "skarn/views/geometry/walls.h"
#include "tests/installed/tests/ui/desktop_user.h"
#include "tests/support/locations.h"
#include "tests/support/process.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/ui/driver.h"

namespace df {
namespace {

using skarn::Point;
using skarn::Segment;
using testing::HasSubstr;

// The box around all that has the colours of walls.
QRect WallsOnScreen() {
    const QImage screen = Screenshot();
    QRect box;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QColor colour = screen.pixelColor(x, y);
            // Only exact matches count, so blended pixels are left out. A null rectangle united
            // with another gives that other, so without a match the box stays empty.
            if (colour == Qt::green || colour == Qt::yellow || colour == Qt::magenta) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

int ColoursOnScreen() {
    // The cutout spans x 300 to 899 and y 200 to 649. The number of distinct colours tells the
    // textured view, over 60, from the map, under 20.
    const QImage middle = Screenshot().copy(300, 200, 600, 450);
    std::set<QRgb> colours;
    for (int y = 0; y < middle.height(); ++y) {
        for (int x = 0; x < middle.width(); ++x) colours.insert(middle.pixel(x, y));
    }
    return CountOf(colours);
}

// Takes the box of all vertices and the box of wall colours for the same rectangle. Z is negated
// because y grows downwards on the screen. One scale, from the widths, serves both axes: if a
// level 200 wide fills 400 pixels, a place 50 from its left edge lies 100 pixels into the box.
QPoint OnScreen(const skarn::CDataLevel& level, const QRect& walls, Point place) {
    QPolygonF corners;
    for (const skarn::CDataSector& sector : level.m_pSectors) {
        for (const skarn::CDataVertex& vertex : sector.m_pVertices) corners.append({vertex.m_dX, -vertex.m_dZ});
    }
    const QRectF world = corners.boundingRect();
    return walls.topLeft() +
           ((QPointF(place.x, -place.z) - world.topLeft()) * (walls.width() / world.width())).toPoint();
}

// The middles of two solid walls of different sectors that stand back to back, far enough apart to be clicked.
std::pair<Point, Point> SiteForADoor(const skarn::CDataLevel& level) {
    std::vector<std::pair<int, Segment>> solid;
    for (int sector = 0; sector < CountOf(level.m_pSectors); ++sector) {
        for (int wall = 0; wall < CountOf(level.m_pSectors[sector].m_pWalls); ++wall) {
            const Segment ends = *skarn::EndsOf(level, {sector, wall});
            if (!skarn::IsAdjoined(level, {sector, wall}) && ends.Length() >= 12) solid.emplace_back(sector, ends);
        }
    }
    for (const auto& [first_sector, first] : solid) {
        for (const auto& [second_sector, second] : solid) {
            const Point along = first.Direction() * (1 / first.Length());
            const Point from = (first.left + first.right) * 0.5;
            const Point to = (second.left + second.right) * 0.5;
            // The gap is measured at right angles to the first wall and is signed, so a wall on
            // its other side fails. The directions must be opposite to within about 2.6 degrees,
            // and the middles at most 8 apart along the wall.
            const double gap = Cross(along, to - from);
            const bool opposed = Dot(along, second.Direction()) < -0.999 * second.Length();
            if (first_sector != second_sector && opposed && gap >= 8 && gap <= 40 &&
                std::abs(Dot(along, to - from)) <= 8)
                return {from, to};
        }
    }
    throw std::logic_error("The level has no place for a door");
}

int WallCount(const kelvor::Level& level) {
    int walls = 0;
    for (const kelvor::TSECTOR& sector : level.SectorList) walls += CountOf(sector.Walls);
    return walls;
}

auto DoorCount(const kelvor::Level& level) {
    // Compares the whole flag word, so a door sector that carries a further flag is not counted.
    return std::ranges::count(level.SectorList, kelvor::kDoorFlag, &kelvor::TSECTOR::Flag1);
}

class InstalledSuite : public testing::Test {
protected:
    InstalledSuite() {
        Install();
        sample::Setup(home, UserConfigFolder()).ProvideDefaults();
    }

    void Install() const {
        // ASSERT_EQ leaves its function by returning a void expression, which a constructor may
        // not do, so it needs this void method. When the constructor's call fails here, the test
        // body does not run.
        ASSERT_EQ(RunProcess({SUITE_CMAKE, "--install", SUITE_BUILD_DIR, "--prefix", home}).status, 0);
    }

    // The main editor has no menu bar. Where a button lies is taken from a twin of its window.
    void ClickKelvorButton(const QString& name) const {
        kelvor::Workspace workspace{.settings = {.ProgramDir = home}};
        kelvor::TMapWindow twin(workspace);
        // Rendering the twin forces its layout, without which the button would have no final
        // position. The click lands right only while the real window has the twin's size.
        twin.grab();
        const QWidget& button = Child(twin, name);
        ClickInWindow(button.mapTo(&twin, button.rect().center()));
    }

    void BeginProject(const std::string& name, const std::string& source_key) const {
        WaitForWindow("KELVOR");
        ClickKelvorButton("SpeedButtonNewProject");
        WaitForWindow("New KELVOR Project");
        TypeText(name);
        Press({source_key, "space", "Return"});  // the key alone clicks only after an animation
    }

    static void ChooseFile(const std::string& title, const Path& file) {
        WaitForWindow(title);
        TypeText(file);
        Press({"Return"});
    }

    // Loads from disk into a fresh workspace, so only what was saved counts, and a message shown
    // while loading fails the test.
    kelvor::Level SavedLevel(const std::string& project) const {
        kelvor::Workspace workspace;
        ScriptedPrompter user;
        Progress unseen;
        LoadProject(home / (project + ".KVP"), workspace, user, unseen);
        EXPECT_THAT(user.texts, testing::IsEmpty());
        return workspace.level;
    }

    void SaveInKelvor() const {
        // The old text has to be read before F2 is pressed. The wait ends only when the text
        // changes, so the save must have something to alter in SECBASE.LEV.
        const std::string before = ReadTextFile(home / "FREE/SECBASE.LEV");
        Press({"F2"});
        WaitUntil("the save", [&] { return ReadTextFile(home / "FREE/SECBASE.LEV") != before; });
    }

    // The converter runs on its own, and takes the frames last.
    void WaitForGraphics() const {
        Lines list = ReadLines(home / "FREE/doom_res.lst");
        // A blank last line would turn the awaited name into a bare ".FME".
        std::erase(list, "");
        WaitUntil("the graphics", [&] { return FindFile(home / "FREE" / (list.back() + ".FME")).has_value(); });
        EXPECT_EQ(FindFile(home / "FREE/errors.lst"), std::nullopt);
    }

    void ImportEditAndPack() const {
        const Path wad = FreedoomWad("freedoom2.wad");
        IniFile::Update(home / "kelvor.ini",
                        [&](IniFile& ini) { ini.WriteString("WAD CONVERSION", "Doom2", wad.string()); });
        RunningProgram kelvor(home / "kelvor");
        BeginProject("free", "alt+w");
        ChooseFile("Select WAD file", wad);
        WaitForWindow("WAD Map Selection");
        Press({"space", "Tab", "Tab", "Tab", "space", "Return"});  // the first map, without showing the log
        WaitForWindow("FREE.KVP");
        WaitForGraphics();
        SaveInKelvor();
        const int imported_walls = WallCount(SavedLevel("FREE"));

        Press({"w"});
        WaitForWindow("WALLS");
        Press({"Insert"});
        WaitForWindow("Split Wall");
        Press({"Return"});
        WaitForWindow("WALLS");
        SaveInKelvor();
        ClickKelvorButton("SpeedButtonGOBTest");
        WaitUntil("the GOB", [&] { return FindFile(game / "FREE.TXT").has_value(); });
        ClickKelvorButton("SpeedButtonExit");
        EXPECT_EQ(kelvor.WaitForExit(), 0);
        EXPECT_GT(WallCount(SavedLevel("FREE")), imported_walls);
    }

    void RenderAndAddADoor() const {
        const Bytes packed = ReadFile(gob);
        // Parsed before the program starts, because the places for the door are worked out from
        // this level. The same bytes later show that the save has changed the file.
        const skarn::CDataLevel level = skarn::CDataProject::ReadGob(packed).m_pLevel;
        RunningProgram skarn(home / "skarn", {FromPath(gob)});
        WaitForWindow("About Skarn");
        WaitForWindow("FREE");
        Press({"alt+v", "p"});
        WaitUntil("the converted textures in perspective", [] { return ColoursOnScreen() > 60; });

        Press({"w"});
        WaitUntil("the map", [] { return ColoursOnScreen() < 20 && !WallsOnScreen().isEmpty(); });
        const QRect walls = WallsOnScreen();
        const auto [first, second] = SiteForADoor(level);
        ClickOnScreen(OnScreen(level, walls, first));
        ControlClickOnScreen(OnScreen(level, walls, second));
        Press({"alt+t", "c", "d"});
        WaitForWindow("Create Door");
        Press({"Return"});
        WaitForWindow("*");
        Press({"ctrl+s"});
        WaitUntil("the save", [&] { return ReadFile(gob) != packed; });
        Press({"alt+f", "x"});
        EXPECT_EQ(skarn.WaitForExit(), 0);
    }

    void TakeBackAndCheck() const {
        RunningProgram kelvor(home / "kelvor");
        BeginProject("back", "alt+u");
        ChooseFile("Select User GOB file", gob);
        ChooseFile("Choose the LEV file", "SECBASE.LEV");
        ChooseFile("Select User TXT file", game / "FREE.TXT");
        WaitForWindow("BACK.KVP");
        Press({"F10"});
        WaitForWindow("Consistency Checks");
        Press({"Escape"});
        WaitForWindow("BACK.KVP");
        ClickKelvorButton("SpeedButtonExit");
        EXPECT_EQ(kelvor.WaitForExit(), 0);
    }

    // Each path builds on the member before it, so the order of declaration matters. The space in
    // "my programs" makes the programs cope with one in their paths.
    TemporaryFolder folder;
    Path home = folder / "my programs";
    Path game = home / "stand-in-game";
    Path gob = game / "FREE.GOB";
};

TEST_F(InstalledSuite, CarriesADoomMapThroughBothEditorsAndBack) {
    ImportEditAndPack();
    RenderAndAddADoor();
    TakeBackAndCheck();

    const kelvor::Level before = SavedLevel("FREE");
    kelvor::Level after = SavedLevel("BACK");
    // The one door adds three sectors, of which a single one counts as a door, and no objects.
    EXPECT_EQ(after.SectorList.size(), before.SectorList.size() + 3);
    EXPECT_EQ(DoorCount(after), DoorCount(before) + 1);
    EXPECT_EQ(after.ObjectList.size(), before.ObjectList.size());
    Progress unseen;
    for (const kelvor::ReportLine& line : ConsistencyReport(after, unseen)) {
        EXPECT_THAT(line.text, testing::MatchesRegex("[-=].*")) << "is a finding, not a heading";
    }
}

TEST_F(InstalledSuite, MovesAVueTrack) {
    // The last three numbers are the position: 10 20 30 moved by 1 2 3 gives 11 22 33. The file
    // names are relative, so the program runs in that folder.
    ReplaceFile(folder / "in.vue", "frame 0\ntransform \"ship\" 1 0 0 0 1 0 0 0 1 10 20 30\n");
    EXPECT_EQ(RunProcess({home / "driftvex", "in.vue", "ship", "1", "2", "3", "out.vue"}, folder.Location()).status, 0);
    EXPECT_THAT(ReadTextFile(folder / "out.vue"), HasSubstr(" 11.0000  22.0000  33.0000"));
}

TEST_F(InstalledSuite, InstallingAgainKeepsWhatTheUserEdited) {
    const Lines files = {"kelvor.ini", "DARK.PIF", "KLVDATA/external.kvl", "KLVDATA/external.kvn",
                         "SAMPLE/SECBASE.LEV"};
    for (const std::string& file : files) ReplaceFile(home / file, "mine");
    // The constructor has already installed once, so the second run meets changed files: the five
    // listed must survive, while this one must be replaced.
    ReplaceFile(home / "KLVDATA/DOOMDATA.KLV", "outdated");
    Install();
    for (const std::string& file : files) EXPECT_EQ(ReadTextFile(home / file), "mine") << file;
    EXPECT_NE(ReadTextFile(home / "KLVDATA/DOOMDATA.KLV"), "outdated");
}

}  // namespace
}  // namespace df

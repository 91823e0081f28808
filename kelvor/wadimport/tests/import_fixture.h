/*
 * Gives each test an empty project in a temporary folder and a map to sketch. Import writes the
 * sketch as a WAD, converts it and reads back the log and the INF text, so that a test can look at
 * them beside the level. A test may change the sketch or the reference files and import again.
 */
#pragma once

#include <gmock/gmock.h>

#include "common/base/files.h"
#include "kelvor/wadimport/convert_map.h"
#include "tests/support/kelvor/map_sketch.h"
#include "tests/support/locations.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {

// A new project, with the reference files as they are shipped.
class ImportTest : public testing::Test {
protected:
    ImportTest() {
        CreateFolder(workspace.edit.ProjectDir);
        std::filesystem::copy(SourceDataFolder() / "KLVDATA", home / "KLVDATA");
    }

    ConversionFiles Import(const Path& wad, const std::string& name) {
        const ConversionFiles files = ConvertWADMap(wad, name, workspace, prompter, progress);
        // Empty when the log could not be written, whereas inf keeps the text of an earlier import
        // if there is no new file.
        log = files.log ? ReadTextFile(*files.log) : "";
        if (FindFile(home / "P/SECBASE.INF")) inf = ReadTextFile(home / "P/SECBASE.INF");
        return files;
    }

    ConversionFiles Import(const std::string& name = "MAP01") {
        ReplaceFile(home / "test.wad", MakeWad(map.Lumps(name)), Flush::kNo);
        return Import(home / "test.wad", name);
    }

    // The leading line break makes the first line match from its start, so the very first line of
    // a text is never found.
    static auto HasLines(const Lines& lines) { return testing::HasSubstr("\n" + JoinLines(lines)); }

    // Declared first, since the workspace takes its paths from it; level and sectors in turn refer
    // into the workspace.
    TemporaryFolder home;
    Workspace workspace{.edit = {.ProjectFile = home / "P.KVP", .ProjectDir = home / "P", .LevelName = "SECBASE"},
                        .settings = {.ProgramDir = home.Location()}};
    Level& level = workspace.level;
    std::vector<TSECTOR>& sectors = level.SectorList;
    ScriptedPrompter prompter;
    Progress progress;
    MapSketch map;
    std::string log;
    std::string inf;
};

}  // namespace df::kelvor

/*
 * Lays out on disk, under one temporary folder, what the editor's tests need: the constructor
 * fills the program and game folders, MakeSettings points at them, and WriteProject adds a project
 * beside the installed data. Both level writers report to unseen_, which is not read here. The
 * paths lead into root_, so they are of use only while the object lives.
 */
#pragma once

#include "common/base/files.h"
#include "common/formats/gob.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "kelvor/workspace/settings.h"
#include "tests/support/kelvor/levels.h"
#include "tests/support/locations.h"

namespace df::kelvor {

// A program folder with the editor's data, and beside it the least that passes for the game, with the level TALAY.
class Installation {
public:
    Installation() {
        CreateFolder(GameDir());
        CreateFolder(ProgramDir());
        InstallData(ProgramDir());
        ReplaceFile(GameDir() / "dark.exe", "", Flush::kNo);
        for (const char* name : {"sprites.gob", "textures.gob", "sounds.gob"}) {
            ReplaceFile(GameDir() / name, WriteGob({}), Flush::kNo);
        }
        // Three rooms in a row, so 3 sectors and 12 walls, which go into dark.gob as a LEV and an
        // O entry.
        Level talay = GridLevel(3, 1);
        const std::string geometry = FormatLEV(talay, unseen_);
        const std::string objects = FormatO(talay, unseen_);
        const GobItem items[] = {{"TALAY.LEV", AsBytes(geometry)},
                                 {"TALAY.O", AsBytes(objects)},
                                 {"JEDI.LVL", AsBytes("LEVELS 0\r\n")},
                                 {"TEXT.MSG", AsBytes("MSG 1.0\r\n")}};
        ReplaceFile(GameDir() / "dark.gob", WriteGob(items), Flush::kNo);
    }

    Path ProgramDir() const { return root_ / "kelvor"; }
    Path GameDir() const { return root_ / "game"; }

    // They choose the built-in INF editor.
    Settings MakeSettings() const {
        return {.ProgramDir = ProgramDir(),
                .DFInstalledDir = GameDir(),
                .DarkGOB = GameDir() / "dark.gob",
                .INFEditorPath = {}};
    }

    // The project TEST, with that level as SECBASE. Returns its project file.
    Path WriteProject(Level level) {
        // A later call writes over the same files, so an installation holds one such project at a
        // time.
        const Path folder = ProgramDir() / "TEST";
        CreateFolder(folder / "BACKUPS");
        ReplaceFile(folder / "SECBASE.LEV", FormatLEV(level, unseen_), Flush::kNo);
        ReplaceFile(folder / "SECBASE.O", FormatO(level, unseen_), Flush::kNo);
        ReplaceFile(ProgramDir() / "TEST.TXT", "A level for tests\r\n", Flush::kNo);
        // LEVELNAME is the stem of both level files, and DIRECTORY says where they lie.
        ReplaceFile(ProgramDir() / "TEST.KVP",
                    JoinLines({"[KELVOR Project]", "DIRECTORY=" + folder.string(), "LEVELNAME=SECBASE"}), Flush::kNo);
        return ProgramDir() / "TEST.KVP";
    }

private:
    TemporaryFolder root_;
    Progress unseen_;
};

}  // namespace df::kelvor

/*
 * Writes the generated resources to disk as a game folder, as a project or as a single GOB. The
 * level comes from LevelFiles in all three, so they hold the same level. Existing files are
 * replaced without a question; whether that may happen is for the caller to check.
 */
#include "sample/stand_in_game.h"

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "common/formats/gob.h"
#include "sample/content.h"

namespace df::sample {
namespace {

// Puts the groups into one GOB, in the order given.
void WriteContainer(const Path& file, std::initializer_list<Resources> groups) {
    std::vector<GobItem> items;
    for (const Resources& group : groups) {
        for (const Resource& resource : group) items.push_back({resource.name, resource.data});
    }
    ReplaceFile(file, WriteGob(items), Flush::kNo);
}

// A DOS program that prints one line and ends: mov dx, text; mov ah, 9; int 21h; int 20h.
Bytes GameProgram() {
    ByteWriter program;
    program.Append(Bytes{0xBA, 0x09, 0x01, 0xB4, 0x09, 0xCD, 0x21, 0xCD, 0x20});
    // The dollar sign marks the end of the text for the DOS print call and is not shown.
    program.Append("This folder only stands in for the game. See ./run.sh --game.\r\n$");
    return program.Take();
}

}  // namespace

void WriteStandInGame(const Path& folder) {
    CreateFolder(folder / "LFD");
    WriteContainer(folder / "DARK.GOB", {LevelFiles(), Models()});
    WriteContainer(folder / "TEXTURES.GOB", {Textures()});
    WriteContainer(folder / "SPRITES.GOB", {SpritesAndFrames()});
    WriteContainer(folder / "SOUNDS.GOB", {Sounds()});
    ReplaceFile(folder / "LFD/ORBIT.LFD", CutScene(), Flush::kNo);
    // Has to stay last: Setup::ProvideDefaults takes this file as the sign of a finished folder,
    // so an interrupted run is done again.
    ReplaceFile(folder / "DARK.EXE", GameProgram(), Flush::kNo);
}

Path WriteSampleProject(const Path& program_dir) {
    const Path folder = program_dir / "SAMPLE";
    CreateFolder(folder / "BACKUPS");
    // Would overwrite an edited level, which is why ProvideDefaults first looks for an existing
    // project.
    for (const Resource& file : LevelFiles()) ReplaceFile(folder / file.name, file.data, Flush::kNo);
    ReplaceFile(program_dir / "SAMPLE.TXT", JoinLines({"Sample Base", "", "Take the lift and walk to the lookout."}),
                Flush::kNo);

    Path project_file = program_dir / "SAMPLE.KVP";
    IniFile::Update(project_file, [&](IniFile& project) {
        project.WriteString("KELVOR Project", "CREATEDAT", DateTimeText());
        project.WriteString("KELVOR Project", "LEVELNAME", "SECBASE");
        project.WriteString("KELVOR Project", "DIRECTORY", folder.string());
    });
    return project_file;
}

void WriteSampleGob(const Path& file) {
    WriteContainer(file, {LevelFiles()});
}

}  // namespace df::sample

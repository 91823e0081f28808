#pragma once

#include <cstdint>
#include <vector>

#include "common/formats/palette.h"
#include "skarn/document/project.h"
#include "skarn/resources/file_kinds.h"

// The entries of a project that go with its level, apart from its texts. Names may occur twice, so an entry is
// addressed by its place in the project.
namespace df::skarn {

struct LevelFile {
    int entry = 0;
    std::int64_t offset = 0;  // in a GOB of the entries as they are now
};

std::vector<LevelFile> ListLevelFiles(const CDataProject& project);

// Appends the file under its name in upper case. Refuses a name that does not fit and a palette of another size.
void AddLevelFile(CDataProject& project, const Path& path);

FileProposal ProposeLevelAddition();
FileProposal ProposeLevelFile(const CDataGobEntry& entry);

bool IsPaletteName(std::string_view name);

// Throws unless the entry has just the size of a palette.
Palette ReadPaletteEntry(const CDataGobEntry& entry);

}  // namespace df::skarn

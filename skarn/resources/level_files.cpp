/*
 * Picks out the project's entries that go with its level, and adds files to them. An entry is
 * known by its name alone, while a palette also has to have the right size, which is checked both
 * when it is added and when it is read.
 */
#include "skarn/resources/level_files.h"

#include "common/base/error.h"
#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/formats/gob.h"

namespace df::skarn {
namespace {

constexpr std::size_t kPaletteSize = 768;

constexpr std::string_view kListedKinds[] = {"WAX", "BM", "FME", "3DO", "VOC", "VUE", "LST", "GMD", "LFD"};
constexpr std::string_view kAdditions[] = {"WAX", "BM", "FME", "3DO", "VOC", "VUE", "LST", "GMD", "CMP", "PAL", "LFD"};
constexpr std::string_view kSavedKinds[] = {"3do", "Vue", "Wax", "Fme", "Bm", "Lst", "Gmd", "Voc", "Cmp", "Pal"};

// The level's palette may go by its LEVELNAME or by the name of its LEV entry.
bool IsLevelFile(const CDataProject& project, std::string_view name) {
    for (const char* extension : {".CMP", ".PAL"}) {
        if (Contains(name, ToUpper(project.m_pLevel.m_strLevelName) + extension)) return true;
        if (name == project.LevelEntryName(extension)) return true;
    }
    return !LabelOfName(name, kListedKinds).empty();
}

void RequirePaletteSize(const CDataGobEntry& entry) {
    if (entry.m_pData.size() != kPaletteSize) {
        throw Error(entry.m_szName + " is no palette: it has " + Decimal(std::ssize(entry.m_pData)) +
                    " bytes, not 768.");
    }
}

}  // namespace

std::vector<LevelFile> ListLevelFiles(const CDataProject& project) {
    std::vector<LevelFile> files;
    LevelFile next{.offset = kGobHeaderSize};
    for (const CDataGobEntry& entry : project.m_pEntries) {
        // The place and the offset move on past unlisted entries too, so both hold for the whole
        // project. After the 8 bytes of the header, a palette of 768 bytes at 8 puts the next
        // entry at 776, and one of 96 bytes there puts the third at 872.
        if (IsLevelFile(project, entry.m_szName)) files.push_back(next);
        ++next.entry;
        next.offset += std::ssize(entry.m_pData);
    }
    return files;
}

void AddLevelFile(CDataProject& project, const Path& path) {
    CDataGobEntry entry{ToUpper(path.filename().string())};
    // The name is checked before the file is read and the size before the entry is appended, so a
    // refused file leaves the project as it was. An entry of the same name is not replaced; the
    // new one goes to the end.
    RequireGobName(entry.m_szName);
    entry.m_pData = ReadFile(path);
    if (IsPaletteName(entry.m_szName)) RequirePaletteSize(entry);
    project.m_pEntries.push_back(std::move(entry));
}

FileProposal ProposeLevelAddition() {
    return ProposeKinds(kAdditions);
}

FileProposal ProposeLevelFile(const CDataGobEntry& entry) {
    return ProposeEntry(entry.m_szName, LabelOfName(entry.m_szName, kSavedKinds));
}

bool IsPaletteName(std::string_view name) {
    return Contains(name, ".PAL");
}

Palette ReadPaletteEntry(const CDataGobEntry& entry) {
    RequirePaletteSize(entry);
    return ReadPal(entry.m_pData);
}

}  // namespace df::skarn

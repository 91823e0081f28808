/*
 * Keeps a whole GOB in memory as named entries, with one level of it parsed into m_pLevel,
 * m_pObjects and m_pInf. ReadGob fills both; edits then go to the parsed parts, and
 * RegenerateEntries turns these back into entries before WriteGob builds the image. Until then the
 * entries may lag behind. LevelEntryName decides which entries belong to the open level, and
 * therefore depends on m_levelNames and m_nLevel being set first.
 */
#include "skarn/document/project.h"

#include <algorithm>
#include <utility>

#include "common/base/error.h"
#include "common/base/numbers.h"
#include "common/formats/gob.h"

namespace df::skarn {
namespace {

constexpr std::size_t kMagicSize = 4;
constexpr std::size_t kLongestLevelName = 8;

// The result points into m_pEntries, so it holds only until an entry is added or removed.
std::vector<const CDataGobEntry*> EntriesMatching(const CDataProject& project, std::string_view masks) {
    std::vector<const CDataGobEntry*> found;
    for (const CDataGobEntry& entry : project.m_pEntries) {
        if (MatchesMask(entry.m_szName, masks)) found.push_back(&entry);
    }
    return found;
}

// A GOB has one list of levels and one of messages, whatever they are called.
std::string SharedTextName(const CDataProject& project, std::string_view masks, std::string_view usual_name) {
    // The first match wins, so an existing list is found and overwritten under its own name; the
    // usual name serves only when there is none.
    const std::vector<const CDataGobEntry*> found = EntriesMatching(project, masks);
    return found.empty() ? std::string(usual_name) : found.front()->m_szName;
}

// Compares in capitals, the form in which ReadGob and RenameLevelEntries store the names.
bool IsOtherLevel(const CDataProject& project, std::string_view name) {
    return !EqualsNoCase(project.LevelEntryName(""), name) &&
           std::ranges::count(project.m_levelNames, ToUpper(name)) > 0;
}

// The name becomes the part of an entry name before the extension. A dot within it would be cut
// off on loading, because ReadGob takes the name up to the first dot.
void RequireLevelName(std::string_view name) {
    if (name.empty() || name.size() > kLongestLevelName || name.find_first_of(" \t.:#/\\") != std::string_view::npos) {
        throw Error(
            "\"" + std::string(name) +
            "\" cannot be the name of a level.\nUse one to eight characters, without blanks or any of . : # / \\");
    }
}

}  // namespace

CDataProject CDataProject::ReadGob(ByteView image, const LevelChooser& choose_level) {
    const std::vector<GobEntry> directory = ReadGobDirectory(ByteReader(image));
    CDataProject project{.m_nMagic = std::string(AsText(image.first(kMagicSize)))};
    for (const GobEntry& entry : directory) {
        const std::string name = ToUpper(entry.name);
        // The bytes are copied, so the project does not depend on the image afterwards.
        project.m_pEntries.push_back({name, ToBytes(GobEntryData(image, entry))});
        if (Contains(name, ".LEV")) project.m_levelNames.push_back(name.substr(0, name.find('.')));
    }
    if (project.m_levelNames.size() > 1 && choose_level) {
        // The answer is forced into range: with three levels, -1 becomes 0 and 9 becomes 2.
        project.m_nLevel = std::clamp(choose_level(project.m_levelNames), 0, CountOf(project.m_levelNames) - 1);
    }

    // Must come after the choice of level, which LevelEntryName uses. The views stay valid because
    // the entries do not change any more here.
    const auto text = [&](std::string_view extension) {
        return AsText(project.ReadEntryBytes(project.LevelEntryName(extension)));
    };
    project.m_pLevel = ReadLev(text(".LEV"));
    project.m_pObjects = ReadO(text(".O"));
    project.m_pInf = ReadInf(text(".INF"));
    // Without O or INF text there is no LEVELNAME to read, so the level's own is taken over. That
    // is why the LEV is read first.
    if (text(".O").empty()) project.m_pObjects.m_strLevelName = project.m_pLevel.m_strLevelName;
    if (text(".INF").empty()) project.m_pInf.m_strLevelName = project.m_pLevel.m_strLevelName;
    return project;
}

void CDataProject::RegenerateEntries(std::string_view generated_by) {
    // Backups are dropped from the project itself, not just from the saved image. Pointers to
    // entries obtained earlier are invalid after this.
    std::erase_if(m_pEntries, [](const CDataGobEntry& entry) { return Contains(entry.m_szName, ".BAK"); });
    m_pObjects.m_strAuthor = m_pInf.m_strAuthor = m_pLevel.m_strAuthor;
    if (m_pObjects.m_strLevelName.empty()) m_pObjects.m_strLevelName = m_pLevel.m_strLevelName;
    for (CDataSector& sector : m_pLevel.m_pSectors) {
        // Numbers the walls by position again, as editing may have inserted or removed some.
        for (int number = 0; CDataWall & wall : sector.m_pWalls) wall.m_nNumber = number++;
    }

    const auto store = [&](std::string_view extension, bool has_content, const std::string& text) {
        const std::string name = LevelEntryName(extension);
        // Empty content creates no entry but does replace an existing one; otherwise objects that
        // were all deleted would return from the old entry.
        if (has_content || FindEntry(name) != nullptr) WriteEntryBytes(name, ToBytes(text));
    };
    store(".LEV", !m_pLevel.m_pSectors.empty(), WriteLev(m_pLevel, generated_by));
    store(".O", !m_pObjects.m_pObjects.empty(), WriteO(m_pObjects, generated_by));
    store(".INF", !m_pInf.m_pItems.empty(), WriteInf(m_pInf, generated_by));
    // A new project gets its level name here, once its first LEV entry exists. The list is still
    // empty at this point, so LevelEntryName gives the LEVELNAME.
    if (m_levelNames.empty() && FindEntry(LevelEntryName(".LEV")) != nullptr) m_levelNames = {LevelEntryName("")};
}

Bytes CDataProject::WriteGob(std::string_view generated_by) {
    // Saving changes the project too: the entries now match the parsed parts.
    RegenerateEntries(generated_by);
    std::vector<GobItem> items;
    items.reserve(m_pEntries.size());
    for (const CDataGobEntry& entry : m_pEntries) items.push_back({entry.m_szName, entry.m_pData});
    // The qualification is needed, because the plain name would find this member function.
    Bytes image = df::WriteGob(items);
    // Puts back the first four bytes of the file that was read. substr keeps a longer value from
    // running into the data behind them.
    std::ranges::copy(m_nMagic.substr(0, kMagicSize), image.begin());
    return image;
}

// Until a project has a LEV entry, its entries go by the LEVELNAME.
std::string CDataProject::LevelEntryName(std::string_view extension) const {
    const std::string* chosen = ItemAt(m_levelNames, m_nLevel);
    return ToUpper(chosen != nullptr ? *chosen : m_pLevel.m_strLevelName).append(extension);
}

void CDataProject::RenameLevel(std::string_view name) {
    if (EqualsNoCase(name, m_pLevel.m_strLevelName)) return;
    // Comes before the assignment for two reasons: it may throw, and it still looks entries up by
    // the old LEVELNAME.
    RenameLevelEntries(name);
    m_pLevel.m_strLevelName = m_pInf.m_strLevelName = m_pObjects.m_strLevelName = std::string(name);
}

void CDataProject::RenameLevelEntries(std::string_view name) {
    RequireLevelName(name);
    if (IsOtherLevel(*this, name)) {
        throw Error("You cannot change the current level name\nsince the name you have choosen exist already.");
    }
    // Renames are collected first and carried out only when all extensions have passed, so an
    // error leaves the project unchanged. The pointers hold, as no entry is added or removed in
    // between.
    std::vector<std::pair<CDataGobEntry*, std::string>> renames;
    for (const std::string_view extension : kLevelExtensions) {
        const std::string new_name = ToUpper(name).append(extension);
        CDataGobEntry* entry = FindEntry(LevelEntryName(extension));
        // The game's palette is imported under the LEVELNAME, which need not be the name of the LEV entry.
        if (entry == nullptr && extension == ".PAL" && !IsOtherLevel(*this, m_pLevel.m_strLevelName)) {
            entry = FindEntry(m_pLevel.m_strLevelName + ".PAL");
        }
        const CDataGobEntry* holder = FindEntry(new_name);
        // A LEV, O or INF of the new name would be overwritten by the next save, so it is in the way too.
        const bool is_regenerated = MatchesMask(extension, ".LEV;.O;.INF");
        // An entry may keep its own name, as when only the LEVELNAME differs. For extensions that
        // are not regenerated, a holder matters only if the level has an entry that needs the
        // name.
        if (holder != nullptr && holder != entry && (entry != nullptr || is_regenerated)) {
            throw Error("The level cannot be named " + std::string(name) + "\nsince " + new_name + " exists already.");
        }
        if (entry != nullptr) renames.emplace_back(entry, new_name);
    }
    for (auto& [entry, new_name] : renames) {
        // The level's palette reference follows the renamed entry. The comparison needs the old
        // entry name, so it precedes the move.
        if (EqualsNoCase(m_pLevel.m_strPalette, entry->m_szName)) m_pLevel.m_strPalette = new_name;
        entry->m_szName = std::move(new_name);
    }
    // Changed last, because the loop above finds the old entries through this name. Without LEV
    // names, the LEVELNAME counts, and RenameLevel sets it.
    if (std::string* chosen = ItemAt(m_levelNames, m_nLevel)) *chosen = ToUpper(name);
}

// Matches in any case and gives the first hit. The pointer holds until an entry is added or
// removed.
const CDataGobEntry* CDataProject::FindEntry(std::string_view name) const {
    const auto found = std::ranges::find_if(
        m_pEntries, [&](const CDataGobEntry& entry) { return EqualsNoCase(entry.m_szName, name); });
    return found != m_pEntries.end() ? &*found : nullptr;
}

CDataGobEntry* CDataProject::FindEntry(std::string_view name) {
    // Casting const away is permitted here, since this overload runs on a project that is not
    // const.
    return const_cast<CDataGobEntry*>(std::as_const(*this).FindEntry(name));
}

std::vector<const CDataGobEntry*> CDataProject::BmEntries() const {
    return EntriesMatching(*this, "*.BM*");
}

std::vector<const CDataGobEntry*> CDataProject::FmeWaxEntries() const {
    return EntriesMatching(*this, "*.FME*;*.WAX*");
}

std::vector<const CDataGobEntry*> CDataProject::ThreeDoEntries() const {
    return EntriesMatching(*this, "*.3DO*");
}

std::vector<const CDataGobEntry*> CDataProject::VocEntries() const {
    return EntriesMatching(*this, "*.VOC*");
}

// A view into the entry, valid until the entry is rewritten. A missing entry looks the same as an
// empty one.
ByteView CDataProject::ReadEntryBytes(std::string_view name) const {
    const CDataGobEntry* entry = FindEntry(name);
    return entry != nullptr ? ByteView(entry->m_pData) : ByteView();
}

void CDataProject::WriteEntryBytes(std::string_view name, Bytes data) {
    if (CDataGobEntry* entry = FindEntry(name)) {
        entry->m_pData = std::move(data);
    } else {
        // Only a new name is checked; an entry that came with the GOB can be rewritten under the
        // name it has.
        RequireGobName(name);
        m_pEntries.push_back({ToUpper(name), std::move(data)});
    }
}

std::string CDataProject::GetEntryText(std::string_view name) const {
    const std::string_view text = AsText(ReadEntryBytes(name));
    // The text ends at the first zero byte; without one, find gives npos and all of it is taken.
    return std::string(text.substr(0, text.find('\0')));
}

void CDataProject::SetEntryText(std::string_view name, std::string_view text) {
    // Empty text clears an existing entry but does not create one.
    if (!text.empty() || FindEntry(name) != nullptr) WriteEntryBytes(name, ToBytes(text));
}

std::string CDataProject::GetGolText() const {
    return GetEntryText(LevelEntryName(".GOL"));
}

void CDataProject::SetGolText(std::string_view text) {
    SetEntryText(LevelEntryName(".GOL"), text);
}

std::string CDataProject::GetLvlText() const {
    return GetEntryText(SharedTextName(*this, "*.LVL*", "JEDI.LVL"));
}

void CDataProject::SetLvlText(std::string_view text) {
    SetEntryText(SharedTextName(*this, "*.LVL*", "JEDI.LVL"), text);
}

std::string CDataProject::GetMsgText() const {
    return GetEntryText(SharedTextName(*this, "*.MSG*", "TEXT.MSG"));
}

void CDataProject::SetMsgText(std::string_view text) {
    SetEntryText(SharedTextName(*this, "*.MSG*", "TEXT.MSG"), text);
}

std::string CDataProject::GetInfText() const {
    const std::string stored = GetEntryText(LevelEntryName(".INF"));
    CInfFile said = ReadInf(stored);
    // The author is part of the comparison below, but comes from the level on saving, so a
    // difference there must not count.
    said.m_strAuthor = m_pInf.m_strAuthor;
    // The stored text is returned as long as it says the same as m_pInf, which preserves its
    // comments and layout. After a change to m_pInf, the text is written afresh.
    return !stored.empty() && said == m_pInf ? stored : WriteInf(m_pInf, kVersionText);
}

// Updates both the entry and the parsed form, so that GetInfText finds them equal and gives back
// the text as it was typed.
void CDataProject::SetInfText(std::string_view text) {
    SetEntryText(LevelEntryName(".INF"), text);
    m_pInf = ReadInf(text);
}

}  // namespace df::skarn

/*
 * Loads and saves documents, and merges several projects into one GOB. The view state at the head
 * of a project file has no field names, so its reader and writer must agree on order and sizes,
 * and the GOB is whatever follows it. Loading parses into temporaries first, so that a throw finds
 * the document untouched. Merging works on copies and takes over from later projects just the
 * entries that belong to their level.
 */
#include "skarn/document/document_file.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "common/base/files.h"

namespace df::skarn {
namespace {

// Files of other versions hold no camera.
constexpr std::string_view kProjectVersion = "1.10";

// The order is that of the file, since reader and writer both loop over this table.
constexpr float Camera::*kCameraFields[] = {&Camera::m_fRoll,   &Camera::m_fPitch,  &Camera::m_fHead,  &Camera::m_fZoom,
                                            &Camera::m_fShiftX, &Camera::m_fShiftY, &Camera::m_fShiftZ};
constexpr float kLargestCameraValue = 1e6F;

bool IsProjectFile(const Path& path) {
    if (HasExtension(path, ".skn")) return true;
    if (HasExtension(path, ".gob")) return false;
    throw Error("Unexpected file format.");
}

// Centring on a point near the edge scrolls beyond the map, but not far.
double ReadScrollPosition(ByteReader& file) {
    const double position = file.Double();
    // A NaN compares false with both bounds, so std::clamp would let it through.
    return std::isnan(position) ? 0 : std::clamp(position, -kMapWidth, 2 * kMapWidth);
}

ViewState ReadViewState(ByteReader& file) {
    const std::string version = file.Name(file.UInt16());
    ViewState view;
    view.m_nMapZoom = std::clamp(file.Int32(), 0, kHighestMapZoom);
    view.m_nGridZoom = std::clamp(file.Int32(), 0, kHighestGridZoom);
    view.m_bGrid = file.Int32() != 0;
    view.m_nLayer = file.Int32();
    view.m_bAllLayers = file.Int32() != 0;
    view.m_dCenterX = ReadScrollPosition(file);
    view.m_dCenterZ = ReadScrollPosition(file);
    // Read as unsigned, a negative number becomes a large one, so a single comparison refuses it
    // too and the default mode stays.
    if (const std::uint32_t mode = file.UInt32(); mode <= static_cast<std::uint32_t>(EditMode::kPerspective)) {
        view.m_nEditMode = static_cast<EditMode>(mode);
    }
    // The caller takes the unread rest as the GOB. Reading a camera that is not there would eat
    // the first 28 bytes of it.
    if (version != kProjectVersion) return view;
    for (const auto field : kCameraFields) {
        const auto value = std::bit_cast<float>(file.UInt32());
        // A NaN or an infinity fails this comparison as well, and leaves the field at its default.
        if (std::fabs(value) <= kLargestCameraValue) view.*field = value;
    }
    return view;
}

Bytes WriteViewState(const ViewState& view) {
    ByteWriter file;
    file.Int16(std::ssize(kProjectVersion));
    file.Append(kProjectVersion);
    for (const int value :
         {view.m_nMapZoom, view.m_nGridZoom, int{view.m_bGrid}, view.m_nLayer, int{view.m_bAllLayers}}) {
        file.Int32(value);
    }
    file.Double(view.m_dCenterX);
    file.Double(view.m_dCenterZ);
    file.Int32(static_cast<int>(view.m_nEditMode));
    for (const auto field : kCameraFields) file.Int32(std::bit_cast<std::uint32_t>(view.*field));
    return file.Take();
}

// A level may use a palette, and the colour map that goes with it, under another name than its own.
bool BelongsToLevel(const CDataProject& project, std::string_view name) {
    const std::string& palette = project.m_pLevel.m_strPalette;
    // A palette "SECBASE.PAL" also brings in "SECBASE.CMP".
    return std::ranges::any_of(kLevelExtensions,
                               [&](std::string_view extension) { return name == project.LevelEntryName(extension); }) ||
           EqualsNoCase(name, palette) || EqualsNoCase(name, palette.substr(0, palette.find('.')) + ".CMP");
}

void AddLevel(const CDataProject& project, CDataProject& combined) {
    for (const CDataGobEntry& entry : project.m_pEntries) {
        if (!BelongsToLevel(project, entry.m_szName)) continue;
        // Levels may share an entry, such as a palette: an equal one is kept once, but one that
        // differs under the same name stops the merge.
        const CDataGobEntry* holder = combined.FindEntry(entry.m_szName);
        if (holder == nullptr) {
            combined.m_pEntries.push_back(entry);
        } else if (*holder != entry) {
            throw Error("The levels cannot be saved together\nsince two of them hold " + entry.m_szName + ".");
        }
    }
}

}  // namespace

void LoadDocument(Document& document, const Path& path, const LevelChooser& choose_level) {
    const bool is_project = IsProjectFile(path);
    const Bytes bytes = ReadFile(path);
    ByteReader file(bytes);
    const ViewState view = is_project ? ReadViewState(file) : ViewState();
    document.m_pProject = CDataProject::ReadGob(file.Take(file.Remaining()), choose_level);
    // Replaces the view state part alone; the pointers to the selection and to the INF editor's
    // copy stay.
    static_cast<ViewState&>(document) = view;
    document.m_bFromGob = !is_project;
    document.SetModifiedFlag(false);
}

void SaveDocument(Document& document, const Path& path) {
    const bool is_project = IsProjectFile(path);
    FileReplacement file(path);
    if (is_project) file.Write(WriteViewState(document));
    file.Write(document.m_pProject.WriteGob(kVersionText));
    // The flag is cleared after this, so a save that throws leaves the document marked as
    // modified.
    file.Commit();
    document.SetModifiedFlag(false);
}

void SaveTestGob(CDataProject& project, const Path& install_folder) {
    ReplaceFile(ResolveNoCase(install_folder / kTestGobName), project.WriteGob(kGameGobText), Flush::kNo);
}

Bytes CombineLevels(std::span<CDataProject* const> projects) {
    std::optional<CDataProject> combined;
    for (const CDataProject* original : projects) {
        // A copy, since the steps below rename and regenerate entries, which must not show in the
        // open document.
        CDataProject project = *original;
        project.RegenerateEntries(kGameGobText);
        if (project.m_levelNames.size() != 1) continue;
        project.RenameLevelEntries(project.m_pLevel.m_strLevelName);
        project.RegenerateEntries(kGameGobText);
        if (combined) {
            AddLevel(project, *combined);
        } else {
            // The first project that qualifies gives all its entries, and so decides what the
            // result holds besides levels.
            combined = std::move(project);
        }
    }
    if (!combined) throw Error("Save All needs an open document with exactly one level.");
    return combined->WriteGob(kGameGobText);
}

}  // namespace df::skarn

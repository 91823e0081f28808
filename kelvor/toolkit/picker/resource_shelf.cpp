/*
 * Lists, locates and renders the resources of one kind for a picker. The constructor selects a row
 * of the traits table, and the other methods take their list names, extension, GOB and renderer
 * from it. Names come from the pick lists or from the project folder; Locate turns a chosen one
 * into a ResourceName, which Render draws with the level's palette. Sounds share all of this
 * except the rendering.
 */
#include "kelvor/toolkit/picker/resource_shelf.h"

#include <algorithm>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "kelvor/toolkit/viewer/palettes.h"

namespace df::kelvor {

struct ResourceShelf::Traits {
    ResourceKind kind;
    std::string_view PickerList;
    std::string_view PickerExt;
    // A pointer to the member and not a path, so that Locate sees the settings as they are at the
    // time of the call.
    Path Settings::*PickerGOB;
    // Null for sounds, so HoldsSounds must be false before Render is called.
    Rendering (*render)(const ResourceName&, const Palette&);
};

namespace {

// Needs a row for each ResourceKind, since the constructor uses the result of its search without
// comparing it with the end.
constexpr ResourceShelf::Traits kTraits[] = {
    {ResourceKind::kTexture, "TEXTURES", "BM", &Settings::TexturesGOB, DisplayBM},
    {ResourceKind::k3DO, "DARK", "3DO", &Settings::DarkGOB,
     [](const ResourceName& name, const Palette&) { return Display3DO(name); }},
    {ResourceKind::kSprite, "SPRITES", "WAX", &Settings::SpritesGOB, DisplayWAX},
    {ResourceKind::kFrame, "FRAMES", "FME", &Settings::SpritesGOB, DisplayFME},
    {ResourceKind::kSound, "SOUNDS", "VOC", &Settings::SoundsGOB, nullptr},
};

// A missing file counts as an empty list. Blank lines are kept, because PickList goes by the
// position of a line.
Lines DataLines(const Settings& settings, const Path& name) {
    const std::optional<Path> file = FindFile(DataFile(settings, name));
    Lines lines = file ? ReadLines(*file) : Lines();
    for (std::string& line : lines) line = std::string(Trim(line));
    return lines;
}

}  // namespace

Path GraphicsCache(const Settings& settings) {
    return ResolveNoCase(settings.ProgramDir / "KLVGRAPH");
}

Path SoundCache(const Settings& settings) {
    return ResolveNoCase(settings.ProgramDir / "KLVSOUND");
}

ResourceShelf::ResourceShelf(const Workspace& workspace, ResourceKind kind)
    : workspace_(workspace), traits_(*std::ranges::find(kTraits, kind, &Traits::kind)) {}

bool ResourceShelf::HoldsSounds() const {
    return traits_.kind == ResourceKind::kSound;
}

Lines ResourceShelf::PickListCaptions() const {
    return DataLines(workspace_.settings, WithExtension(traits_.PickerList, ".KVL"));
}

Lines ResourceShelf::PickList(int index) const {
    // Line n of the ".KVN" file names the list whose caption is line n of the ".KVL" file, so the
    // two must stay in step. An index outside the list gives no names.
    const Lines files = DataLines(workspace_.settings, WithExtension(traits_.PickerList, ".KVN"));
    if (!HasIndex(files, index)) return {};
    Lines names = DataLines(workspace_.settings, PathFromText(files[index]));
    // Blank lines can go here, as nothing refers to these names by position.
    std::erase(names, "");
    return names;
}

Lines ResourceShelf::ProjectFiles() const {
    Lines names;
    // Without a project there is no folder to search, and the list stays empty.
    if (workspace_.edit.ProjectDir.empty()) return names;
    for (const Path& file : ListFiles(workspace_.edit.ProjectDir, "*." + std::string(traits_.PickerExt))) {
        names.push_back(file.filename());
    }
    return names;
}

ResourceName ResourceShelf::Locate(ResourceSource source, std::string_view name) const {
    if (source == ResourceSource::kProjectDir) return {workspace_.edit.ProjectDir / name};
    // The dot binds tighter than ".*", so this applies the traits' member pointer to the settings.
    // Names in a GOB are looked up in capitals, while project files keep their spelling.
    return {workspace_.settings.*traits_.PickerGOB, ToUpper(name)};
}

Path ResourceShelf::CacheFile(std::string_view name) const {
    // A name with a folder in it would lead out of the cache folder.
    if (!IsBareName(name)) throw Error(std::string(name) + " is not a usable file name");
    const Settings& settings = workspace_.settings;
    // The resource's extension is replaced: "wall.bm" is kept as "WALL.BMP".
    return ResolveNoCase(HoldsSounds() ? SoundCache(settings) / WithExtension(ToUpper(name), ".WAV")
                                       : GraphicsCache(settings) / WithExtension(ToUpper(name), ".BMP"));
}

std::optional<Path> ResourceShelf::SavedPreview(ResourceSource source, std::string_view name) const {
    // Only names from the user's list have saved previews; for another source the cache is not
    // searched.
    return source == ResourceSource::kUserList ? FindFile(CacheFile(name)) : std::nullopt;
}

Rendering ResourceShelf::Render(const ResourceName& name) const {
    DisplayPalettes palettes;
    // The palette is loaded anew for each rendering, so a change of level or multiplier takes
    // effect at the next call.
    palettes.LoadPALPalette(LevelFile(workspace_.edit, ".PAL"), workspace_.settings.VGAMultiplier);
    return traits_.render(name, palettes.PALPalette);
}

}  // namespace df::kelvor

#pragma once

#include <optional>
#include <string_view>

#include "kelvor/toolkit/picker/resource_kind.h"
#include "kelvor/toolkit/viewer/renderers.h"
#include "kelvor/workspace/workspace.h"

namespace df::kelvor {

enum class ResourceSource { kProjectDir, kUserList };

// The folders of saved previews, in the program directory.
Path GraphicsCache(const Settings& settings);
Path SoundCache(const Settings& settings);

// The resources of one kind that the picker offers: where their names, their data and their saved previews are.
class ResourceShelf {
public:
    ResourceShelf(const Workspace& workspace, ResourceKind kind);

    bool HoldsSounds() const;

    // A missing file of the data folder is an empty list.
    Lines PickListCaptions() const;
    Lines PickList(int index) const;
    Lines ProjectFiles() const;

    ResourceName Locate(ResourceSource source, std::string_view name) const;

    // Where the preview of that name is saved. Throws when the name would lead out of the cache.
    Path CacheFile(std::string_view name) const;
    // A project's files change as the user works, so only the game's resources are shown from the cache.
    std::optional<Path> SavedPreview(ResourceSource source, std::string_view name) const;

    // Graphics only, in the level's palette.
    Rendering Render(const ResourceName& name) const;

    struct Traits;

private:
    const Workspace& workspace_;
    const Traits& traits_;
};

}  // namespace df::kelvor

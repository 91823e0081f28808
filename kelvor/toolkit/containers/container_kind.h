#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kelvor/level/container_file.h"
#include "kelvor/workspace/settings.h"

namespace df::kelvor {

// All that tells the GOB manager from the LFD manager.
struct ContainerKind {
    std::string_view name;  // "GOB" or "LFD": in texts, in the controls' names, and as the extension
    const ContainerFormat& (*format)();
    std::vector<Path> Settings::*history;
    std::string_view placement;
    std::string_view help_topic;
    std::string_view file_filter;

    // The masks of the popup menus' "Select" commands; an empty one is a separator.
    std::span<const std::string_view> file_masks;
    std::span<const std::string_view> entry_masks;
    std::span<const std::string_view> level_masks;
};

extern const ContainerKind kGobKind;
extern const ContainerKind kLfdKind;

// Whether a "Select" command takes the item. "SECBASE.*" takes the names that are SECBASE without their extension.
bool MatchesSelection(std::string_view item, std::string_view mask);

// The keys in directory order, or the detailed lines. Both throw when the file is missing or of another kind.
Lines ContainerNames(const ContainerKind& kind, const Path& container);
Lines ContainerDetails(const ContainerKind& kind, const Path& container);

}  // namespace df::kelvor

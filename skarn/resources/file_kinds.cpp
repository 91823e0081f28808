/*
 * Builds the names, filters and extensions for the file choosers from the labels of file kinds,
 * and finds the label that fits an entry's name.
 */
#include "skarn/resources/file_kinds.h"

#include "common/base/paths.h"
#include "common/base/text.h"

namespace df::skarn {
namespace {

std::string FilterOf(std::string_view label) {
    const std::string mask = "*." + ToLower(label);
    return std::string(label) + " Files (" + mask + ")|" + mask + "|";
}

}  // namespace

FileProposal ProposeKinds(KindLabels labels) {
    // The list must not be empty, as its first label is read unchecked.
    FileProposal proposal{.extension = ToUpper(labels.front())};
    for (const std::string_view label : labels) proposal.filter += FilterOf(label);
    return proposal;
}

FileProposal ProposeEntry(std::string_view entry_name, std::string_view label) {
    // Without a separator, npos + 1 wraps to 0 and the whole name is kept.
    const std::string_view last_part = entry_name.substr(entry_name.find_last_of("/\\") + 1);
    return {.name = std::string(IsBareName(last_part) ? last_part : ""),
            .filter = label.empty() ? "" : FilterOf(label),
            .extension = ToLower(label)};
}

std::string_view LabelOfName(std::string_view name, KindLabels labels) {
    for (const std::string_view label : labels) {
        // The match may lie anywhere in the name, and its case counts: "a.wax" does not match
        // "Wax".
        if (Contains(name, "." + ToUpper(label))) return label;
    }
    return {};
}

}  // namespace df::skarn

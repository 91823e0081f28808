#pragma once

#include <span>
#include <string>
#include <string_view>

// The kinds of file that the resource tools offer in their choosers. A kind goes by its label, which is its extension
// as the chooser spells it: "Wax" gives the filter "Wax Files (*.wax)|*.wax|".
namespace df::skarn {

using KindLabels = std::span<const std::string_view>;

// What a chooser starts with.
struct FileProposal {
    std::string name;
    std::string filter;
    std::string extension;
};

// For a file of any of the kinds; the first gives the extension, in upper case.
FileProposal ProposeKinds(KindLabels labels);

// For an entry of a container. The name is stripped of all that could lead out of the chooser's folder. Without a
// label there is neither a filter nor an extension.
FileProposal ProposeEntry(std::string_view entry_name, std::string_view label);

// The first label whose extension, in upper case, the name holds; empty when there is none.
std::string_view LabelOfName(std::string_view name, KindLabels labels);

}  // namespace df::skarn

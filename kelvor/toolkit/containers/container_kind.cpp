/*
 * Describes the two container kinds, GOB and LFD, as constant records, and lists a container's
 * contents through the format each record names. Code that takes a ContainerKind can thus serve
 * both without telling them apart. Listing failures become errors captioned for the format, and
 * MatchesSelection decides which entries a mask picks.
 */
#include "kelvor/toolkit/containers/container_kind.h"

#include "kelvor/level/gob_file.h"
#include "kelvor/toolkit/containers/lfd_file.h"

namespace df::kelvor {
namespace {

constexpr std::string_view kGobMasks[] = {"*.3DO", "*.BM", "*.FME", "*.PAL", "*.WAX", "",      "*.GMD",
                                          "*.VOC", "",     "*.LST", "*.LVL", "*.MSG", "*.TXT", "*.VUE"};
constexpr std::string_view kLevelMasks[] = {"SECBASE.*",  "TALAY.*",    "SEWERS.*",   "TESTBASE.*", "GROMAS.*",
                                            "DTENTION.*", "RAMSHED.*",  "ROBOTICS.*", "NARSHADA.*", "JABSHIP.*",
                                            "IMPCITY.*",  "FUELSTAT.*", "EXECUTOR.*", "ARC.*"};
constexpr std::string_view kLfdFileMasks[] = {"*.ANM", "*.DLT", "*.FLM", "*.FON", "*.GMD", "*.PLT", "*.TXT", "*.VOC"};
// The same eight types in the same order as the file masks above, but told by how an entry begins
// instead of by an extension.
constexpr std::string_view kLfdKeyMasks[] = {"ANIM*", "DELT*", "FILM*", "FONT*", "GMID*", "PLTT*", "TEXT*", "VOIC*"};

// ListNames and ListDetails have the same signature, so either can be passed in. Any status other
// than listed or missing is reported as a file of the wrong kind, and lines gathered until then
// are dropped.
Lines List(const ContainerKind& kind, const Path& container, decltype(ListNames)& list) {
    Lines lines;
    const ContainerStatus status = list(kind.format(), container, lines);
    if (status == ContainerStatus::kListed) return lines;
    throw Error(status == ContainerStatus::kMissing ? "File does not exist"
                                                    : "File is not a " + std::string(kind.name) + " file",
                std::string(kind.format().Caption()) + " Error");
}

}  // namespace

// The history is a pointer to a member, so this constant can name the list while the Settings
// object is supplied later. Files and entries share one set of masks, as GOB entries carry
// ordinary extensions.
constexpr ContainerKind kGobKind{
    .name = "GOB",
    .format = GobFormat,
    .history = &Settings::GOBHistory,
    .placement = "GOB Manager",
    .help_topic = "klvgob_help_title",
    .file_filter = "All files (*.*)|*.*|GOB files (*.GOB)|*.GOB",
    .file_masks = kGobMasks,
    .entry_masks = kGobMasks,
    .level_masks = kLevelMasks,
};

// Files and entries need separate masks here, and no level masks are set.
constexpr ContainerKind kLfdKind{
    .name = "LFD",
    .format = LfdFormat,
    .history = &Settings::LFDHistory,
    .placement = "LFD Manager",
    .help_topic = "klvlfd_help_title",
    .file_filter =
        "LFD Resources|*.ANM;*.DLT;*.FLM;*.FON;*.GMD;*.PLT;*.VOC|LFD files (*.LFD)|*.LFD|All files (*.*)|*.*",
    .file_masks = kLfdFileMasks,
    .entry_masks = kLfdKeyMasks,
};

bool MatchesSelection(std::string_view item, std::string_view mask) {
    // Only a mask for any extension is handled here; one such as *.BM goes to MatchesMask.
    if (!mask.ends_with(".*")) return MatchesMask(item, mask);
    // The item is cut at its last dot and must equal the mask's stem, ignoring case. SECBASE.*
    // picks SECBASE.LEV but not SECBASE2.LEV. An item without a dot is compared whole, since
    // substr then takes everything.
    return EqualsNoCase(item.substr(0, item.rfind('.')), mask.substr(0, mask.size() - 2));
}

Lines ContainerNames(const ContainerKind& kind, const Path& container) {
    return List(kind, container, ListNames);
}

Lines ContainerDetails(const ContainerKind& kind, const Path& container) {
    return List(kind, container, ListDetails);
}

}  // namespace df::kelvor

#pragma once

#include <string_view>

#include "common/base/paths.h"
#include "common/base/text.h"

// An ANIM or a multiple BM is split into numbered files in a folder of its own, and grouped from them again.
// All four routines read and check everything before they write, and throw when they cannot go on.
namespace df::kelvor {

// The folder is created when it is missing, and is removed again when the split then fails.
void ANIMSplit(const Path& anim, const Path& folder);
void BMSplit(const Path& bm, const Path& folder);

// The files are taken in the order of the numbers that their names begin with.
void ANIMGroup(const Path& anim, const Path& folder, Lines names);
void BMGroup(const Path& bm, const Path& folder, Lines names);

// A split BM's frame rate is kept in the folder's "multi_bm.ini".
int StoredFrameRate(const Path& folder, int fallback);
void StoreFrameRate(const Path& folder, int rate);

// What differs between splitting ANIMs and BMs.
struct SplitKind {
    std::string_view name;
    std::string_view extension;
    std::string_view folder_extension;
    std::string_view part_extension;
    void (*split)(const Path& whole, const Path& folder);
    void (*group)(const Path& whole, const Path& folder, Lines names);

    // "intro.anm" is split into "intro.an_". Both are spelled as on disk when they exist.
    Path FolderOf(const Path& whole) const;
    // Throws when that is not the name of a split folder.
    Path WholeOf(const Path& folder) const;
};

inline constexpr SplitKind kAnimSplit{"ANIM", ".anm", ".an_", ".dlt", ANIMSplit, ANIMGroup};
inline constexpr SplitKind kBmSplit{"BM", ".bm", ".bm_", ".bm", BMSplit, BMGroup};

}  // namespace df::kelvor

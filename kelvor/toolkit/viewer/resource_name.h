#pragma once

#include <optional>
#include <string>

#include "common/base/bytes.h"
#include "common/base/paths.h"

namespace df::kelvor {

// A file, or an entry inside a GOB.
struct ResourceName {
    Path file;
    std::string entry;  // empty for a file

    // The path, or the GOB's path in square brackets followed by the entry.
    std::string Text() const;

    // The entry is looked up in upper case. Nothing when the GOB does not hold it.
    std::optional<Bytes> Find() const;
    // The same, but throws "RES not found in GOB".
    Bytes Read() const;
};

}  // namespace df::kelvor

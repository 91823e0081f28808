#pragma once

#include <ostream>
#include <set>
#include <string>

#include "common/base/bytes.h"
#include "common/base/paths.h"
#include "common/base/text.h"

namespace df::vostran {

// Where the converted files go. Each appears whole or not at all.
class OutputFolder {
public:
    OutputFolder(Path folder, std::ostream& console);

    // What the console is told once the file is created, or when it cannot be.
    struct Messages {
        std::string writing;
        std::string cannot_create;
    };

    // Replaces a file of that name in any case. Throws when that fails.
    void Write(const std::string& name, ByteView content, const Messages& messages);

private:
    Path folder_;
    std::ostream& console_;
    // Listed once: a run writes thousands of files, and searching the folder for each would take longer than they do.
    std::set<std::string, LessNoCase> names_;
};

}  // namespace df::vostran

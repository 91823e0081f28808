/*
 * Turns a thrown Error into its text and a folder into its file names, while other exceptions pass
 * through ErrorOf.
 */
#include "tests/support/expectations.h"

#include "common/base/error.h"

namespace df {

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

Lines FileNames(const Path& folder) {
    Lines names;
    for (const Path& file : ListFiles(folder)) names.push_back(file.filename());
    return names;
}

}  // namespace df

#pragma once

#include <string>

#include "common/base/error.h"

namespace df::kelvor {

// Runs the action, and gives the caption to an error of a codec or of the file system, which has none of its own.
template <typename Action>
auto Captioned(const std::string& caption, Action action) {
    try {
        return action();
    } catch (const Error& error) {
        throw Error(error.what(), error.Caption().empty() ? caption : error.Caption());
    }
}

}  // namespace df::kelvor

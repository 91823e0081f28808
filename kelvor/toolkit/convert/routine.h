#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/base/bytes.h"
#include "common/base/paths.h"
#include "common/base/prompter.h"

namespace df::kelvor {

// The steps that the toolkit's file routines share. Their messages carry the routine's name, as "BM2BMP".
class Routine {
public:
    explicit Routine(std::string_view name) : name_(name) {}

    std::string Caption() const { return "KELVOR Toolkit - " + name_; }

    // The file as it is spelled on disk. Throws "Non existent BM in BM2BMP !", for the kind "BM".
    Path Require(const Path& file, std::string_view kind) const;

    // Makes the content first, so that nothing is asked or touched when that fails. False when the user keeps an
    // existing file.
    bool Produce(const Path& file, Prompter& prompter, const std::function<Bytes()>& make) const;

private:
    std::string name_;
};

}  // namespace df::kelvor

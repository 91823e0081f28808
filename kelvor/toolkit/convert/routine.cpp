/*
 * Finds input files and writes output files for the conversion routines, with errors and questions
 * that name the routine.
 */
#include "kelvor/toolkit/convert/routine.h"

#include "common/base/files.h"
#include "kelvor/toolkit/captioned.h"

namespace df::kelvor {

Path Routine::Require(const Path& file, std::string_view kind) const {
    const std::optional<Path> found = FindFile(file);
    if (!found) throw Error("Non existent " + std::string(kind) + " in " + name_ + " !");
    return *found;
}

bool Routine::Produce(const Path& file, Prompter& prompter, const std::function<Bytes()>& make) const {
    return Captioned(Caption(), [&] {
        const Bytes content = make();
        // A file whose name differs only in case is thus found and replaced, instead of getting a
        // second one beside it.
        const Path target = ResolveNoCase(file);
        if (FindFile(target) && !prompter.Confirm(Caption(), "Overwrite " + target.string())) return false;
        ReplaceFile(target, content);
        return true;
    });
}

}  // namespace df::kelvor

/*
 * Reads a resource's bytes from a plain file or from a GOB entry; an empty entry name selects the
 * file, and Read turns a missing entry into an Error.
 */
#include "kelvor/toolkit/viewer/resource_name.h"

#include "kelvor/level/gob_file.h"

namespace df::kelvor {

std::string ResourceName::Text() const {
    return entry.empty() ? file.string() : "[" + file.string() + "]" + entry;
}

std::optional<Bytes> ResourceName::Find() const {
    if (entry.empty()) return ReadFile(ResolveNoCase(file));
    return ReadGOBEntry(file, ToUpper(entry));
}

Bytes ResourceName::Read() const {
    std::optional<Bytes> data = Find();
    if (!data) throw Error("RES not found in GOB", "Graphic Viewer Internal Error");
    return std::move(*data);
}

}  // namespace df::kelvor

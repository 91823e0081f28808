#pragma once

#include <optional>

#include "common/formats/gob.h"
#include "kelvor/level/container_file.h"

namespace df::kelvor {

// The GOB for the routines of container_file.h. An added file's entry is its name in upper case.
const ContainerFormat& GobFormat();

// The last entry of exactly that name.
std::optional<GobEntry> FindGOBEntry(ByteView gob, std::string_view name);
std::optional<Bytes> ReadGOBEntry(const Path& gob, std::string_view name);

// Writes that entry into the folder without asking. False when there is none.
bool ExtractGOBEntry(const Path& folder, const Path& gob, std::string_view name);

}  // namespace df::kelvor

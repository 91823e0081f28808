#pragma once

#include <cstdint>

#include "kelvor/toolkit/convert/converters.h"

// Single header fields are read and changed without decoding the picture; every other byte stays.
// All throw when the file is missing, shorter than its header, or cannot be replaced.
namespace df::kelvor {

void BMSetTransparent(const Path& bm, std::uint8_t kind);

Offsets DELTGetOffsets(const Path& delt);
void DELTSetOffsets(const Path& delt, Offsets offsets);

Offsets FMEGetInserts(const Path& fme);
void FMESetInserts(const Path& fme, Offsets insertion);
// Says so when there is nothing to change. Only a flag of 1 counts as flipped here.
void FMESetFlip(const Path& fme, bool flip, Prompter& prompter);

}  // namespace df::kelvor

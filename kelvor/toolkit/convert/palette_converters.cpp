/*
 * Converts palettes between PAL and PLTT: the source is looked up first, then read and converted
 * inside Routine::Produce, which writes the result.
 */
#include "kelvor/toolkit/convert/converters.h"
#include "kelvor/toolkit/convert/routine.h"
#include "kelvor/toolkit/viewer/palettes.h"

namespace df::kelvor {

bool PAL2PLTT(const Path& pal, const Path& pltt, Prompter& prompter) {
    const Routine routine("PAL2PLTT");
    const Path source = routine.Require(pal, "PAL");
    // Only the colours are set; the other fields of the PLTT keep their defaults.
    return routine.Produce(pltt, prompter, [&] { return WritePltt({.colors = Widened(ReadPalFile(source))}); });
}

bool PLTT2PAL(const Path& pltt, const Path& pal, Prompter& prompter) {
    const Routine routine("PLTT2PAL");
    const Path source = routine.Require(pltt, "PLTT");
    return routine.Produce(pal, prompter, [&] { return WritePal(Narrowed(ReadPlttFile(source).colors)); });
}

}  // namespace df::kelvor

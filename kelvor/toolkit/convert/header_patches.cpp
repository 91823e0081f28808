/*
 * Reads and changes single fields in the headers of BM, DELT and FME files. HeaderedFile loads the
 * whole file and makes sure that the header is complete. The getters then decode from the loaded
 * bytes, while the setters prepare their fields in a ByteWriter and hand them to Patch, which
 * replaces the file.
 */
#include "kelvor/toolkit/convert/header_patches.h"

#include <algorithm>

#include "common/base/files.h"
#include "common/formats/bm.h"
#include "common/formats/delt.h"
#include "common/formats/fme.h"
#include "kelvor/toolkit/convert/routine.h"

namespace df::kelvor {
namespace {

// The flag follows the two 32-bit insertion values, 4 + 4 bytes.
constexpr int kFlipAt = 8;

struct HeaderedFile {
    HeaderedFile(const Routine& routine, const Path& name, std::string_view kind, int header_size)
        : path(routine.Require(name, kind)), content(ReadFile(path)) {
        // Once this has passed, header reads and patches within header_size stay inside the
        // content.
        ByteReader(content).RequireRange(0, header_size);
    }

    // The copy overwrites in place and does not extend the content, so the offset plus the length
    // of the fields must lie within the header.
    void Patch(int offset, const ByteWriter& fields) {
        std::ranges::copy(fields.View(), content.begin() + offset);
        ReplaceFile(path, content);
    }

    // Must stay declared before content: members are initialised in this order, and content is
    // read from path.
    Path path;
    Bytes content;
};

}  // namespace

void BMSetTransparent(const Path& bm, std::uint8_t kind) {
    ByteWriter field;
    field.Int8(kind);
    HeaderedFile(Routine("BMSetTransparent"), bm, "BM", kBmHeaderSize).Patch(kBmTransparentAt, field);
}

Offsets DELTGetOffsets(const Path& delt) {
    const HeaderedFile file(Routine("DELTGetOffsets"), delt, "DELT", kDeltHeaderSize);
    ByteReader header(file.content);
    // Braced initialisers run from left to right, which is what makes the first 16-bit value x and
    // the second y.
    return {.x = header.Int16(), .y = header.Int16()};
}

void DELTSetOffsets(const Path& delt, Offsets offsets) {
    ByteWriter fields;
    fields.Int16(offsets.x);
    fields.Int16(offsets.y);
    HeaderedFile(Routine("DELTSetOffsets"), delt, "DELT", kDeltHeaderSize).Patch(0, fields);
}

Offsets FMEGetInserts(const Path& fme) {
    const Frame frame = ReadFrame(HeaderedFile(Routine("FMEGetInserts"), fme, "FME", kFrameSize).content);
    return {frame.insert_x, frame.insert_y};
}

void FMESetInserts(const Path& fme, Offsets insertion) {
    ByteWriter fields;
    fields.Int32(insertion.x);
    fields.Int32(insertion.y);
    HeaderedFile(Routine("FMESetInserts"), fme, "FME", kFrameSize).Patch(0, fields);
}

void FMESetFlip(const Path& fme, bool flip, Prompter& prompter) {
    const Routine routine("FMESetFlip");
    HeaderedFile file(routine, fme, "FME", kFrameSize);
    // A flag of 2 counts as not flipped, so a call with flip set goes on and stores 1.
    if ((ReadFrame(file.content).flip == 1) == flip) {
        return prompter.Inform(routine.Caption(), flip ? "FME is already Flipped" : "FME is not Flipped");
    }
    ByteWriter field;
    field.Int32(flip ? 1 : 0);
    file.Patch(kFlipAt, field);
}

}  // namespace df::kelvor

/*
 * Reads and writes LFD containers, whose resources are found by adding up sizes. ReadLfd walks the
 * directory and the file side by side, one line and one resource at a time. WriteLfd lays out the
 * header and directory in memory, hands them out, and then uses the same directory lines again in
 * front of the data.
 */
#include "common/formats/lfd.h"

#include <limits>

#include "common/base/error.h"

namespace df {
namespace {

// The header and the directory's lines have the same layout.
void WriteLine(ByteWriter& out, std::string_view type, std::string_view name, std::int64_t size) {
    if (size > std::numeric_limits<std::int32_t>::max()) throw Error("A LFD resource cannot hold more than 2 GB");
    out.Name(type, kLfdTypeLength);
    out.Name(name, kLfdNameLength);
    out.Int32(size);
}

}  // namespace

bool HasLfdMagic(ByteView file) {
    return AsText(file).starts_with("RMAP");
}

Lfd ReadLfd(ByteView bytes) {
    ByteReader file(bytes);
    Lfd lfd{.map_type = std::string(AsText(file.Take(kLfdTypeLength))), .map_name = file.Name(kLfdNameLength)};
    const std::int32_t directory_size = file.Int32();
    ByteReader directory(file.Take(directory_size));
    // The division drops an incomplete last line, while the file has already moved past the whole
    // directory.
    lfd.resources.resize(directory_size / kLfdLineSize);
    for (LfdResource& resource : lfd.resources) {
        resource.type = AsText(directory.Take(kLfdTypeLength));
        resource.name = directory.Name(kLfdNameLength);
        // The copy of the line is skipped without a comparison; the directory's type, name and
        // size count.
        file.Skip(kLfdLineSize);
        resource.offset = file.Position();
        resource.data = file.Take(directory.Int32());
    }
    return lfd;
}

void WriteLfd(const Lfd& lfd, const std::function<void(ByteView)>& write) {
    ByteWriter front;
    WriteLine(front, lfd.map_type, lfd.map_name, kLfdLineSize * std::ssize(lfd.resources));
    for (const LfdResource& resource : lfd.resources) {
        WriteLine(front, resource.type, resource.name, std::ssize(resource.data));
    }
    write(front.View());

    // Without the header's 16 bytes, the front is just the lines, in the order of the resources.
    ByteReader directory(front.View().subspan(kLfdLineSize));
    for (const LfdResource& resource : lfd.resources) {
        write(directory.Take(kLfdLineSize));
        write(resource.data);
    }
}

Bytes WriteLfd(const Lfd& lfd) {
    ByteWriter file;
    WriteLfd(lfd, [&](ByteView piece) { file.Append(piece); });
    return file.Take();
}

}  // namespace df

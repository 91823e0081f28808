#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/bytes.h"

// The container of the game's menus and cut scenes: a header, the directory, then each resource behind a copy of
// its directory line. No offsets are stored; they follow from the sizes.
namespace df {

inline constexpr int kLfdLineSize = 16;
inline constexpr std::size_t kLfdTypeLength = 4;
inline constexpr std::size_t kLfdNameLength = 8;

struct LfdResource {
    std::string type;  // all four bytes
    std::string name;  // up to the first NUL; cut to eight characters when it is written
    ByteView data;
    std::int64_t offset = 0;  // of the data, in the file that it was read from
};

// The resources' data are views into bytes that the caller keeps.
struct Lfd {
    std::string map_type = "RMAP";
    std::string map_name = "resource";
    std::vector<LfdResource> resources;
};

// The types of resource that have a file name extension of their own.
struct LfdType {
    std::string_view type;
    std::string_view extension;
};

inline constexpr LfdType kLfdTypes[] = {
    {"ANIM", ".ANM"}, {"DELT", ".DLT"}, {"FILM", ".FLM"}, {"FONT", ".FON"},
    {"GMID", ".GMD"}, {"PLTT", ".PLT"}, {"TEXT", ".TXT"}, {"VOIC", ".VOC"},
};

bool HasLfdMagic(ByteView file);

// Does not test the map type. Throws DamagedData when the directory or a resource leaves the file.
Lfd ReadLfd(ByteView file);

// Hands the container over in pieces: header and directory together, then two pieces for each resource.
void WriteLfd(const Lfd& lfd, const std::function<void(ByteView)>& write);
Bytes WriteLfd(const Lfd& lfd);

}  // namespace df

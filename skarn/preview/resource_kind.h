#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/base/bytes.h"
#include "common/base/text.h"
#include "skarn/document/game_catalog.h"
#include "skarn/document/project.h"

// The five kinds of resource that can be shown and picked. A kind is named by its extension, in lower case.
namespace df::skarn {

inline constexpr std::string_view kTextureExt = ".bm";
inline constexpr std::string_view kFrameExt = ".fme";
inline constexpr std::string_view kSpriteExt = ".wax";
inline constexpr std::string_view k3doExt = ".3do";
inline constexpr std::string_view kSoundExt = ".voc";

// The first kind whose extension the name holds in any case; empty when there is none.
std::string_view KindOfName(std::string_view name);

// The bytes of the level's own entry of that name, else of the game's. Throws when the game's file cannot be read.
std::optional<Bytes> FindResource(const CDataProject& project, CGameCatalog& catalog, std::string_view extension,
                                  std::string_view name);

// The names of a kind, in lower case and in the order of their containers.
Lines GameResourceNames(CGameCatalog& catalog, std::string_view extension);
Lines LevelResourceNames(const CDataProject& project, std::string_view extension);

}  // namespace df::skarn

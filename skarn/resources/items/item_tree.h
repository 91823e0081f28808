#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/bytes.h"
#include "common/base/paths.h"
#include "skarn/document/project.h"
#include "skarn/preview/picture_writers.h"

// What the item editor shows: a WAX, FME or BM file taken apart, or a folder of bitmaps.
namespace df::skarn {

inline constexpr std::string_view kBitmapExt = ".bmp";

struct CAuxTreeItem {
    std::string label;
    Path m_strPath;  // of the opened file, the folder or the bitmap
    // -1 unless the item is a picture; else the offset of a sprite's cell, the place of a texture in its BM, or 0.
    int m_nIndex = -1;
    std::vector<CAuxTreeItem> children;

    bool IsPicture() const { return m_nIndex >= 0; }
};

struct ItemTree {
    std::string m_strExt;  // ".wax", ".fme", ".bm" or ".bmp"
    CAuxTreeItem root;
    Bytes file;  // as it was when it was opened; bitmaps are read anew each time, since they are there to be edited

    // Of a sprite. Its cells are numbered in the order in which the tree first meets them.
    std::vector<std::int32_t> m_cellOffsets;
    WaxSchema schema;

    bool IsBitmapFolder() const { return m_strExt == kBitmapExt; }
};

// The name tells the format. Throws when it tells none, or when the file's records do not lie within it.
ItemTree OpenItemFile(const Path& path);

// The bitmaps of the folder that the chosen file stands for, by name and number. Throws when there are none.
ItemTree BuildBmpFolderTree(const Path& chosen);

// The folder that a file stands for: "guard" beside "guard.bmp". Throws when the name leaves none.
Path BitmapFolderOf(const Path& chosen);

// Throws when the picture cannot be read.
Picture LoadItem(const ItemTree& tree, const CAuxTreeItem& item);

// A project that has nothing but the palettes of the given one. Asking for a palette may import the game's, which is
// to stay out of the document.
CDataProject PalettesOf(const CDataProject& project);

}  // namespace df::skarn

/*
 * Opens a game file or a folder of bitmaps as a tree of items and loads single pictures from it.
 * OpenItemFile keeps the file's bytes in the tree and lets the format's outline function add the
 * items; LoadItem later decodes from those bytes. A folder's tree holds only paths, and its
 * bitmaps are read from disk when asked for. What m_nIndex means depends on m_strExt, so the
 * outlines and LoadItem must agree.
 */
#include "skarn/resources/items/item_tree.h"

#include <algorithm>

#include "common/base/error.h"
#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/formats/bm.h"
#include "common/formats/fme.h"
#include "skarn/preview/resource_kind.h"
#include "skarn/resources/items/wax_outline.h"

namespace df::skarn {
namespace {

void OutlineFme(ItemTree& tree) {
    // The result is dropped: the call is made so that a damaged frame throws now and not when it
    // is shown.
    ReadFme(tree.file, Control128::kLiteralRun);
    tree.root.children.push_back({"frame", tree.root.m_strPath, 0});
}

void OutlineBm(ItemTree& tree) {
    const int count = CountOf(ReadBm(tree.file).images);
    for (int i = 0; i < count; ++i) {
        // Labels count from 1 and indices from 0: "texture 01" is image 0.
        tree.root.children.push_back({"texture " + ZeroFilled(i + 1, 2), tree.root.m_strPath, i});
    }
}

struct Format {
    std::string_view extension;
    void (*outline)(ItemTree&);
};

constexpr Format kFormats[] = {{kSpriteExt, OutlineWax}, {kFrameExt, OutlineFme}, {kTextureExt, OutlineBm}};

// With every number filled to one width, "texture 99" sorts before "texture 100".
std::string SortKey(const Path& file) {
    constexpr std::size_t kNumberWidth = 20;
    std::string key;
    std::string number;
    for (const char c : ToLower(file.filename().string())) {
        if (c >= '0' && c <= '9') {
            number += c;
            continue;
        }
        // A number is added at the next character that is no digit; the extension ".bmp" sees to
        // that for the last one. Numbers longer than 20 digits stay unpadded.
        if (!number.empty()) key.append(kNumberWidth - std::min(number.size(), kNumberWidth), '0').append(number);
        number.clear();
        key += c;
    }
    return key;
}

}  // namespace

ItemTree OpenItemFile(const Path& path) {
    const std::string name = ToLower(path.filename().string());
    // The extension may stand anywhere in the name, and the first format in the table wins:
    // "a.wax.bm" is opened as a WAX.
    const auto* format =
        std::ranges::find_if(kFormats, [&](const Format& candidate) { return Contains(name, candidate.extension); });
    if (format == std::end(kFormats)) throw Error(name + " is no WAX, BM or FME file.");

    ItemTree tree{.m_strExt = std::string(format->extension), .root = {name, path}, .file = ReadFile(path)};
    try {
        format->outline(tree);
    } catch (const DamagedData&) {
        throw DamagedData(name + " is damaged or incomplete.");
    }
    return tree;
}

ItemTree BuildBmpFolderTree(const Path& chosen) {
    const Path folder = ResolveNoCase(BitmapFolderOf(chosen));
    std::vector<Path> bitmaps = ListFiles(folder, "*.bmp");
    if (bitmaps.empty()) {
        throw Error("There are no bitmaps in the folder " + folder.string() +
                    ".\nChoose the file that lies beside the folder of the bitmaps and has its name.");
    }
    // "a1.bmp" and "a01.bmp" have the same key; the stable sort leaves them in the order of the
    // listing.
    std::ranges::stable_sort(bitmaps, {}, SortKey);

    ItemTree tree{.m_strExt = std::string(kBitmapExt), .root = {ToLower(folder.filename().string()), folder}};
    for (const Path& bitmap : bitmaps) tree.root.children.push_back({bitmap.filename().string(), bitmap, 0});
    return tree;
}

Path BitmapFolderOf(const Path& chosen) {
    // The file "x/foo.txt" stands for the folder "x/foo". Without an extension, file and folder
    // would have the same path.
    if (!chosen.has_extension() || !IsBareName(chosen.stem().string())) {
        throw Error("No folder can be named after " + chosen.filename().string() + ".");
    }
    return chosen.parent_path() / chosen.stem();
}

Picture LoadItem(const ItemTree& tree, const CAuxTreeItem& item) {
    if (tree.IsBitmapFolder()) return CIndexedBitmap::ReadBmp(ReadFile(item.m_strPath)).m_pBits;
    if (tree.m_strExt == kTextureExt) return std::move(ReadBm(tree.file).images[item.m_nIndex].picture);
    // An FME names the offset of its single cell in its frame header, while for a WAX the item's
    // index already is the offset.
    const int offset = tree.m_strExt == kFrameExt ? ReadFrame(tree.file).cell_offset : item.m_nIndex;
    return ReadCell(tree.file, offset, Control128::kLiteralRun).picture;
}

// Copies just what the choice of a palette needs: the levels, the current level's name and
// palette, and the entries with ".pal" in their names. All other members keep their defaults.
CDataProject PalettesOf(const CDataProject& project) {
    CDataProject palettes{.m_levelNames = project.m_levelNames, .m_nLevel = project.m_nLevel};
    palettes.m_pLevel.m_strLevelName = project.m_pLevel.m_strLevelName;
    palettes.m_pLevel.m_strPalette = project.m_pLevel.m_strPalette;
    for (const CDataGobEntry& entry : project.m_pEntries) {
        if (ContainsNoCase(entry.m_szName, ".pal")) palettes.m_pEntries.push_back(entry);
    }
    return palettes;
}

}  // namespace df::skarn

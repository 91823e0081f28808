/*
 * Exports the pictures of an opened file as bitmaps and builds game files from such a folder. An
 * export decodes each picture, prepares the files in an ExportFolder and puts them in place with
 * one Commit at the end. The way back picks the writer by the output's extension; for a WAX, the
 * schema map also decides the order of the cells. The output is replaced only after its whole
 * content has been built.
 */
#include "skarn/resources/items/item_files.h"

#include <algorithm>
#include <deque>
#include <set>

#include "common/base/error.h"
#include "common/base/files.h"
#include "common/base/numbers.h"
#include "skarn/preview/resource_kind.h"
#include "skarn/resources/items/schema_map.h"
#include "skarn/resources/items/wax_outline.h"

namespace df::skarn {
namespace {

// The number is written out again and compared, so only the exact spelling passes: "cell0007.bmp"
// does, "cell7.bmp" does not.
bool IsNumberedBitmap(std::string_view name, std::string_view prefix, int digits) {
    if (!StartsWithNoCase(name, prefix)) return false;
    const int number = LeadingInt(name.substr(prefix.size()));
    return number >= 0 && EqualsNoCase(name.substr(prefix.size()), ZeroFilled(number, digits).append(kBitmapExt));
}

// Commit deletes files by this test. It has to cover each name that an export writes, or old files
// would stay, and no more than those, or the user's own files would go.
bool IsExportedName(std::string_view name) {
    return IsNumberedBitmap(name, "cell", 4) || IsNumberedBitmap(name, "texture ", 2) ||
           EqualsNoCase(name, "frame.bmp") || EqualsNoCase(name, kSchemaMapName);
}

// Each picture once, labelled with the name of its bitmap.
std::vector<CAuxTreeItem> ExportedItems(const ItemTree& tree) {
    std::vector<CAuxTreeItem> items;
    items.reserve(tree.m_cellOffsets.size() + tree.root.children.size());
    // The cells come first because their names count the items so far. Their offset takes the
    // place of the index, as LoadItem expects for a sprite.
    for (const std::int32_t offset : tree.m_cellOffsets) items.push_back({CellFileName(CountOf(items)), {}, offset});
    for (const CAuxTreeItem& child : tree.root.children) {
        if (child.IsPicture()) items.push_back({child.label + std::string(kBitmapExt), {}, child.m_nIndex});
    }
    return items;
}

// Empty when it is damaged.
Picture PictureIfSound(const ItemTree& tree, const CAuxTreeItem& item) {
    try {
        // Only damage gives an empty picture; any other error ends the export.
        return LoadItem(tree, item);
    } catch (const DamagedData&) {
        return {};
    }
}

// The files of one export, which all take their places or none does.
class ExportFolder {
public:
    explicit ExportFolder(const Path& chosen) : folder_(ResolveNoCase(BitmapFolderOf(chosen))) {
        CreateFolder(folder_);
        // The chosen file is prepared empty and, like the others, takes its place in Commit.
        files_.emplace_back(chosen, Flush::kNo).Finish();
    }

    void Write(std::string_view name, ByteView content) {
        // An existing file whose name differs only in case is found and replaced, where a second
        // one could otherwise appear beside it.
        FileReplacement& file = files_.emplace_back(ResolveNoCase(folder_ / name), Flush::kNo);
        file.Write(content);
        file.Finish();
        names_.emplace(name);
    }

    void Commit() {
        // All new files take their places before an old one is deleted, so an error here does not
        // cost the earlier export its leftover files.
        for (FileReplacement& file : files_) file.Commit();
        for (const Path& file : ListFiles(folder_)) {
            const std::string name = file.filename().string();
            if (!IsExportedName(name) || names_.contains(name)) continue;
            std::error_code error;
            std::filesystem::remove(file, error);
            if (error) throw Error("Cannot delete file " + file.string());
        }
    }

private:
    Path folder_;
    // A deque grows without moving its elements, so a FileReplacement need not be movable.
    std::deque<FileReplacement> files_;
    std::set<std::string, LessNoCase> names_;
};

std::vector<CIndexedBitmap> ReadBitmaps(const std::vector<CAuxTreeItem>& items) {
    std::vector<CIndexedBitmap> bitmaps;
    for (const CAuxTreeItem& item : items) {
        try {
            bitmaps.push_back(CIndexedBitmap::ReadBmp(ReadFile(item.m_strPath)));
        } catch (const Error& error) {
            throw Error("Cannot use " + item.label + ":\n" + error.what());
        }
    }
    return bitmaps;
}

// A cell takes the bitmap that its line names. Only a map that names none of the folder's takes them in their order;
// so does one with another number of cells, which the writer refuses.
std::vector<CAuxTreeItem> InCellOrder(const std::vector<CAuxTreeItem>& bitmaps, const Lines& cell_lines) {
    std::vector<CAuxTreeItem> cells;
    std::string_view missing;
    for (const std::string& line : cell_lines) {
        const auto named = std::ranges::find_if(
            bitmaps, [&](const CAuxTreeItem& bitmap) { return EqualsNoCase(bitmap.label, BitmapOfCellLine(line)); });
        if (named != bitmaps.end()) {
            cells.push_back(*named);
        } else if (missing.empty()) {
            missing = line;
        }
    }
    // Some cells were named and others not, so any order would be a guess. The first missing line
    // is reported.
    if (!cells.empty() && cells.size() < cell_lines.size()) {
        throw Error("Cannot create WAX file\nsince the bitmap of this cell is missing:\n" + std::string(missing));
    }
    // Lines for a.bmp and b.bmp put a folder listed as b, a into the order a, b. With no cell
    // named, or with unequal counts, the folder's own order is returned.
    return cells.size() == bitmaps.size() ? cells : bitmaps;
}

Bytes BuildItemFile(const std::vector<CAuxTreeItem>& bitmaps, const Path& output, const Path& schema_map) {
    if (HasExtension(output, kTextureExt)) return WriteBm(ReadBitmaps(bitmaps));
    if (HasExtension(output, kFrameExt)) return WriteFme(ReadBitmaps(bitmaps));
    if (!NeedsSchemaMap(output)) throw Error("The name of the file must end with .wax, .bm or .fme.");
    // Read only for a WAX, so the path may be left empty for the other formats.
    const WaxSchema schema = ReadSchemaMap(ReadTextFile(schema_map));
    return WriteWax(ReadBitmaps(InCellOrder(bitmaps, schema.cells)), schema);
}

}  // namespace

Lines ExportItems(const ItemTree& tree, const Palette& game_palette, const Path& chosen) {
    ExportFolder folder(chosen);
    Lines missing;
    for (const CAuxTreeItem& item : ExportedItems(tree)) {
        Picture picture = PictureIfSound(tree, item);
        if (picture.Empty()) {
            // The name is not recorded in the folder, so Commit also deletes a bitmap of this name
            // from an earlier export.
            missing.push_back(item.label);
        } else {
            folder.Write(item.label, CIndexedBitmap::Create(game_palette, std::move(picture)).WriteBmp());
        }
    }
    if (tree.m_strExt == kSpriteExt)
        folder.Write(kSchemaMapName, AsBytes(WriteSchemaMap(tree.root.label, tree.schema)));
    folder.Commit();
    return missing;
}

bool NeedsSchemaMap(const Path& output) {
    return HasExtension(output, kSpriteExt);
}

void SaveItemFile(const ItemTree& folder, const Path& output, const Path& schema_map) {
    // The content is built before ReplaceFile is called, so an exception leaves the output
    // untouched.
    ReplaceFile(output, BuildItemFile(folder.root.children, output, schema_map));
}

}  // namespace df::skarn

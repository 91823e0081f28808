#include "skarn/document/archive.h"
#include "skarn/views/geometry/links.h"
#include "skarn/views/geometry/object_sectors.h"
#include "skarn/views/map_editor.h"

// The stream is the edit mode (16 bits), the number of items (32 bits) and the items. An object item is the object's
// archive form. A sector item is that of the sector, then two lists: its islands, and the objects of them all. In a
// list the word 1 comes before each record and the word 0 after the last. Walls and vertices cannot be pasted, so
// their streams hold no items.
namespace df::skarn {
namespace {

constexpr int kMore = 1;
constexpr int kEnd = 0;

void StoreSectorItem(ByteWriter& stream, const Document& document, int sector) {
    const CDataLevel& level = document.Level();
    StoreSector(stream, level.m_pSectors[sector], level);
    std::set<int> stored{sector};
    for (const int island : IslandsOf(level, sector)) {
        stream.Int16(kMore);
        StoreSector(stream, level.m_pSectors[island], level);
        stored.insert(island);
    }
    stream.Int16(kEnd);
    for (const CDataObjectItem& object : document.Objects().m_pObjects) {
        if (!stored.contains(object.m_nSector)) continue;
        stream.Int16(kMore);
        StoreObject(stream, object);
    }
    stream.Int16(kEnd);
}

// Returns the item's own sector, and adds the walls of all its sectors to the list.
int PasteSectorItem(ByteReader& stream, Document& document, std::vector<WallRef>& walls) {
    CDataLevel& level = document.Level();
    const int first = CountOf(level.m_pSectors);
    do {
        const CDataSector& sector = level.m_pSectors.emplace_back(LoadSector(stream, level, document.m_nLayer));
        for (int i = 0; i < CountOf(sector.m_pWalls); ++i) walls.push_back({CountOf(level.m_pSectors) - 1, i});
    } while (stream.UInt16() != kEnd);
    while (stream.UInt16() != kEnd) AppendObject(document.Objects(), LoadObject(stream));
    return first;
}

}  // namespace

void CMapEditor::Copy() {
    const EditMode mode = m_pDoc.m_nEditMode;
    Selection items = mode == EditMode::kSector || mode == EditMode::kObject ? SelectedItems() : Selection{};
    if (mode == EditMode::kSector) {
        skarn::AssignObjectsToSectors(m_pDoc.Level(), m_pDoc.Objects());
        DeselectEnclosedSectors(m_pDoc.Level(), items);
    }
    ByteWriter stream;
    stream.Int16(static_cast<int>(mode));
    stream.Int32(CountOf(items));
    for (const CSelItem& item : items) {
        if (mode == EditMode::kSector) {
            StoreSectorItem(stream, m_pDoc, item.m_nSector);
        } else {
            StoreObject(stream, m_pDoc.Objects().m_pObjects[item.m_nObject]);
        }
    }
    app_.m_pClipboard = stream.Take();
}

std::optional<EditMode> CMapEditor::PasteMode() const {
    if (app_.m_pClipboard.empty()) return std::nullopt;
    const auto mode = static_cast<EditMode>(ByteReader(app_.m_pClipboard).UInt16());
    return mode == EditMode::kSector || mode == EditMode::kObject ? std::optional(mode) : std::nullopt;
}

void CMapEditor::Paste() {
    if (!PasteMode()) return;
    ByteReader stream(app_.m_pClipboard);
    const auto mode = static_cast<EditMode>(stream.UInt16());
    if (mode != m_pDoc.m_nEditMode) m_pDoc.SetEditMode(mode);

    m_pSelection.clear();
    std::vector<WallRef> walls;
    for (int left = stream.Int32(); left > 0; --left) {
        if (mode == EditMode::kSector) {
            m_pSelection.push_back({.m_nSector = PasteSectorItem(stream, m_pDoc, walls)});
        } else {
            m_pSelection.insert(m_pSelection.begin(),
                                CSelItem{.m_nObject = AppendObject(m_pDoc.Objects(), LoadObject(stream))});
        }
    }
    LinkToFacingWalls(m_pDoc.Level(), walls);
    MarkChanged();
}

}  // namespace df::skarn

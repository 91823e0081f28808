/*
 * Turns sectors and objects into bytes and back. One Serialize lists the fields of a record, and
 * the archive passed to it, Storing or Loading, decides whether they are written or read, so both
 * directions keep the same order. A list goes back into Serialize for its records, which is how a
 * sector takes its walls and vertices along. No field names or version are stored, so data must be
 * read with the same field list that wrote it.
 */
#include "skarn/document/archive.h"

#include <type_traits>

namespace df::skarn {
namespace {

// Each record lists its fields once, for either of the two archives.
template <typename Archive, typename Record>
void Serialize(Archive& archive, Record& record) {
    using Type = std::remove_const_t<Record>;
    // The const is stripped because Storing passes const records and Loading passes mutable ones.
    // The last branch takes whatever is left, which here is CDataObjectItem.
    if constexpr (std::is_same_v<Type, CDataVertex>) {
        archive.Fields(record.m_dX, record.m_dZ);
    } else if constexpr (std::is_same_v<Type, CDataWall>) {
        archive.Fields(record.m_nNumber, record.m_nLeft, record.m_nRight, record.m_nLight, record.m_nFlags1,
                       record.m_nFlags2, record.m_nFlags3, record.m_mid, record.m_top, record.m_bottom, record.m_sign);
    } else if constexpr (std::is_same_v<Type, CDataSector>) {
        archive.Fields(record.m_nNumber, record.m_strName, record.m_nAmbient, record.m_dFloorAltitude,
                       record.m_dCeilingAltitude, record.m_dSecondAltitude, record.m_nFlags1, record.m_nFlags2,
                       record.m_nFlags3, record.m_pWalls, record.m_pVertices, record.m_floor, record.m_ceiling);
    } else if constexpr (std::is_same_v<Type, CDataObjectSeq>) {
        archive.Fields(record.m_strKey, record.m_strValue);
    } else {
        archive.Fields(record.m_nNumber, record.m_strClass, record.m_strData, record.m_nData, record.m_dX, record.m_dY,
                       record.m_dZ, record.m_dPitch, record.m_dYaw, record.m_dRoll, record.m_nDifficulty,
                       record.m_crColor.red, record.m_crColor.green, record.m_crColor.blue, record.m_pSeq);
    }
}

struct Storing {
    ByteWriter& bytes;
    // Needed for textures alone; StoreObject leaves it null, as an object has no texture field.
    const CDataLevel* level = nullptr;

    // The comma fold runs from left to right, which fixes the order of the bytes.
    void Fields(const auto&... fields) { (Field(fields), ...); }

    void Field(std::uint8_t value) { bytes.Int8(value); }
    void Field(int value) { bytes.Int32(value); }
    void Field(double value) { bytes.Double(value); }
    // The length comes first and no terminator follows: ARC is a 3 and then three bytes.
    void Field(const std::string& text) {
        bytes.Int32(std::ssize(text));
        bytes.Append(text);
    }
    // Stores the name, since the index belongs to this level's own textures and may mean another
    // one elsewhere.
    void Field(const CDataTexture& texture) {
        Fields(level->GetTextureName(texture.m_nTexture), texture.m_dOffsetX, texture.m_dOffsetY, texture.m_nFlags);
    }
    template <typename Record>
    void Field(const std::vector<Record>& records) {
        bytes.Int32(std::ssize(records));
        for (const Record& record : records) Serialize(*this, record);
    }
};

struct Loading {
    ByteReader& bytes;
    CDataLevel* level = nullptr;

    void Fields(auto&... fields) { (Field(fields), ...); }

    void Field(std::uint8_t& value) { value = bytes.UInt8(); }
    void Field(int& value) { value = bytes.Int32(); }
    void Field(double& value) { value = bytes.Double(); }
    void Field(std::string& text) { text = AsText(bytes.Take(bytes.Int32())); }
    void Field(CDataTexture& texture) {
        std::string name;
        Fields(name, texture.m_dOffsetX, texture.m_dOffsetY, texture.m_nFlags);
        // May add the texture to the level, so loading a sector can change the level as well.
        texture.m_nTexture = level->FindOrAddTexture(name);
    }
    template <typename Record>
    void Field(std::vector<Record>& records) {
        records.resize(bytes.Count(1));
        for (Record& record : records) Serialize(*this, record);
    }
};

}  // namespace

void StoreSector(ByteWriter& archive, const CDataSector& sector, const CDataLevel& level) {
    Storing storing{archive, &level};
    Serialize(storing, sector);
}

CDataSector LoadSector(ByteReader& archive, CDataLevel& level, int layer) {
    // The layer is not among the stored fields, so the caller supplies it.
    CDataSector sector{.m_nLayer = layer};
    Loading loading{archive, &level};
    Serialize(loading, sector);
    return sector;
}

void StoreObject(ByteWriter& archive, const CDataObjectItem& object) {
    Storing storing{archive};
    Serialize(storing, object);
}

CDataObjectItem LoadObject(ByteReader& archive) {
    CDataObjectItem object;
    Loading loading{archive};
    Serialize(loading, object);
    return object;
}

}  // namespace df::skarn

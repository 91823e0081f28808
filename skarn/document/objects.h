#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "skarn/document/records.h"

namespace df::skarn {

struct MapColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const MapColor&) const = default;
};

// A line of an object's logic, as "LOGIC" and "PLAYER".
struct CDataObjectSeq {
    std::string m_strKey;
    std::string m_strValue;

    bool operator==(const CDataObjectSeq&) const = default;
};

struct CDataObjectItem {
    int m_nNumber = 0;
    std::string m_strClass = "SPRITE";  // spirit, safe, 3d, frame, sprite or sound, in any case
    std::string m_strData = "STORMFIN.WAX";
    int m_nData = 0;  // in the name table of the class
    double m_dX = 0;
    double m_dY = 0;
    double m_dZ = 0;
    double m_dPitch = 0;
    double m_dYaw = 0;
    double m_dRoll = 0;
    int m_nDifficulty = 0;
    MapColor m_crColor = {0, 0, 255};
    int m_nSector = -1;  // found from the position, and stored in no file
    std::vector<CDataObjectSeq> m_pSeq;

    // Applies what the class, and the logic line if there is one, say about the colour on the map.
    void UpdateMapColor(const CDataObjectSeq* line = nullptr);

    bool operator==(const CDataObjectItem&) const = default;
};

// The O file: the objects and the tables of their resources.
struct CDataObjectFile {
    std::string m_strVersion;
    std::string m_strLevelName;
    std::string m_strAuthor;  // written, but never read
    NameTable m_pPods;
    NameTable m_pSprites;
    NameTable m_pFrames;
    NameTable m_pSounds;
    std::vector<CDataObjectItem> m_pObjects;

    // Null for a class without resources.
    NameTable* TableOf(std::string_view object_class);
    // Sets m_nData from the class and m_strData, and appends the name to the class's table when it is missing.
    void RegisterResource(CDataObjectItem& object);

    bool operator==(const CDataObjectFile&) const = default;
};

CDataObjectFile ReadO(std::string_view text);
std::string WriteO(const CDataObjectFile& file, std::string_view generated_by);

}  // namespace df::skarn

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/text.h"

namespace df::skarn {

// A body line is stored as its keyword with the colon, a tab and the parameters: "class:\televator basic".
std::string InfLine(std::string_view keyword, std::string_view parameters);
std::string_view KeywordOf(std::string_view line);
std::string_view ParametersOf(std::string_view line);
// In any case. The keyword is given with its colon.
bool HasKeyword(std::string_view line, std::string_view keyword);

// The logic of one class. A sector or wall with several classes has several items.
struct CInfItem {
    std::string m_strType;  // level, sector or line, in any case
    std::string m_strName;  // of the sector
    int m_nNum = -1;        // the wall of a line item
    Lines m_lines;

    bool IsType(std::string_view type) const { return EqualsNoCase(m_strType, type); }

    bool operator==(const CInfItem&) const = default;
};

// The INF file. Sector names match as whole words, in any case.
struct CInfFile {
    std::string m_strVersion = "1.0";
    std::string m_strLevelName = "SECBASE";
    double m_dParallaxH = 1024;
    double m_dParallaxV = 1024;
    std::string m_strAuthor;  // written, but never read
    std::vector<CInfItem> m_pItems;

    // In the items and in the lines that refer to the sector. The new name is stored in lower case.
    void RenameSector(std::string_view old_name, std::string_view new_name);

    // In insert mode the sector's wall numbers above `wall` grow by the value; otherwise `wall` becomes the value.
    // Returns whether a body line changed.
    bool RenumberWalls(std::string_view sector_name, int wall, int value, bool insert_mode);
    // The same for any change of the numbers at once, so that walls can also exchange places.
    bool RenumberWalls(std::string_view sector_name, const std::function<int(int)>& new_number);

    bool operator==(const CInfFile&) const = default;
};

CInfFile ReadInf(std::string_view text);
std::string WriteInf(const CInfFile& file, std::string_view generated_by);

}  // namespace df::skarn

#pragma once

#include <span>
#include <string_view>

// The objects of the game that a designer places, by the names that a designer knows them by.
namespace df::skarn {

inline constexpr const char* kObjectCategories[] = {
    "Player and Safe",  "Keys and Goals",         "Bosses",   "Imperial Troops", "Monsters",
    "Robots and Traps", "Weapons and Ammunition", "Powerups", "Light Sources",   "Decoratives"};

struct CObjectCatalogEntry {
    int m_nCategory = 0;
    std::string_view m_strFile;  // in lower case
    std::string_view m_strDisplay;
};

std::span<const CObjectCatalogEntry> ObjectCatalog();

// Null unless an entry has exactly that file name.
const CObjectCatalogEntry* FindCatalogEntry(std::string_view file);

}  // namespace df::skarn

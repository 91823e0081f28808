#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "skarn/document/document.h"

// What the INF editor does to the lines of an item. Keywords are given with their colon, and match in any case.
namespace df::skarn {

// The editor's pages, in the order of their tabs.
enum class InfPage {
    kNone = -1,
    kElevator,
    kTrigger,
    kChute,
    kStop,
    kAdjoin,
    kMessage,
    kPage,
    kText,
    kSound,
    kLevel,
    kTexture,
};

// That of the lines which the page parses and builds; empty for the two class pages.
std::string_view KeywordOfPage(InfPage page);
// The page to show for the item as a whole, and for one of its lines.
InfPage PageOfItem(const CInfItem& item);
InfPage PageOfLine(const CInfItem& item, std::string_view line);

// The last line with the keyword, or -1.
int FindLine(const CInfItem& item, std::string_view keyword);
// Its parameters, or nothing.
std::string_view ValueOf(const CInfItem& item, std::string_view keyword);

// Does nothing to an item without a class line.
void SetClassLine(CInfItem& item, std::string_view value);
// For keywords that an item holds once: replaces the line, or inserts it after the class. An empty value removes it.
void SetKeyLine(CInfItem& item, std::string_view value, std::string_view keyword);
// One line for each chosen name, at the end of the item. Lines with names that were not on offer stay as they are.
void SetMultiKeyLines(CInfItem& item, const Lines& chosen, const Lines& offered, std::string_view keyword);
// The first word of each line with the keyword.
Lines NamesOf(const CInfItem& item, std::string_view keyword);

// The Update button, with the current row or -1. No line of another keyword is ever overwritten.
void UpdateLine(CInfItem& item, int row, std::string_view value, std::string_view keyword);

struct MaskBit {
    std::string_view name;
    std::uint32_t value;
};

inline constexpr MaskBit kEventBits[] = {
    {"Walk From Inside", 1}, {"Walk From Outside", 2},  {"Enter Sector", 4},
    {"Leave Sector", 8},     {"Nudge From Inside", 16}, {"Nudge From Outside", 32},
    {"Blast", 64},           {"Unknown", 128},          {"Fire", 256},
    {"Jump", 512},
};
inline constexpr MaskBit kEntityBits[] = {{"Player", 1U << 31}, {"Enemy", 1}, {"Weapon", 8}};

// "*" stands for all the bits of the list.
std::uint32_t MaskOf(const CInfItem& item, std::string_view keyword, std::span<const MaskBit> bits);
// Sets the bits of the list as chosen, and keeps the others. A mask of zero removes the line.
void SetMaskLine(CInfItem& item, std::uint32_t chosen, std::string_view keyword, std::span<const MaskBit> bits);

// The first item of the one sector or wall that is selected on the map, else 0.
int ItemOfSelection(const CInfFile& inf, const Document& document);

}  // namespace df::skarn

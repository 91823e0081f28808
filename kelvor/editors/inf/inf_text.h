#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/base/text.h"

// An INF file as the INF editor holds it: cut into entries, with its item headers and indentation normalised.
namespace df::kelvor {

// Stands for a name or a number that a line lacks.
inline constexpr std::string_view kPlaceholder = "??";

// The file's header, or an item with the lines before it and up to its "seqend".
struct InfEntry {
    std::string title;
    Lines lines;
};

// A line that got a placeholder, which the user has to be told.
struct DubiousLine {
    std::string as_read;
    std::string replacement;
};

struct InfText {
    std::vector<InfEntry> entries;  // the header is always there, and first
    int INFItemsAtLoad = 0;
    int INFItemsAdded = 0;  // less those deleted
    bool INFEdited = false;
};

// What follows the last "seqend" becomes an entry of its own.
InfText ParseInfText(std::string_view text, std::vector<DubiousLine>& dubious);

std::string FormatInfText(const InfText& inf);

// What the editor starts from when a level has no INF file.
std::string EmptyInfFile(std::string_view level_name);

// Takes the edited lines of an entry, with its item header normalised.
void StoreInfEntry(InfText& inf, int entry, Lines lines, std::vector<DubiousLine>& dubious);

// An empty entry for a new item.
void InsertInfEntry(InfText& inf, int entry);

// Throws for the header.
void DeleteInfEntry(InfText& inf, int entry);

// The order lists every entry's present number, the header's first.
void ReorderInfEntries(InfText& inf, const std::vector<int>& order);

// Rewrites the header's items line, or adds one.
void SetInfItemsCount(InfText& inf, int count);

}  // namespace df::kelvor

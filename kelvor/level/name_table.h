#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/base/text.h"
#include "kelvor/level/string_parser.h"

namespace df::kelvor {

// The table of resource names that a LEV or O file refers to by number: sorted, with one entry for names that
// differ only in case, spelled as first met.
class NameTable {
public:
    // The names must outlive the table.
    void Add(std::string_view name) { Entry(name); }

    // Numbers the entries; after this, nothing is added.
    Lines Finish();
    int NumberOf(std::string_view name) { return Entry(name); }

private:
    int& Entry(std::string_view name);

    std::map<std::string_view, int, LessNoCase> numbers_;
    std::unordered_map<std::string_view, int*> by_spelling_;  // spares the case-blind search for every wall
};

// " KEYWORD NAME         # 000" for each name.
void AppendTableLines(std::string& text, std::string_view keyword, const Lines& names);

// Appends the name of such a line, if it has one; a "#" in its place stands for the empty name.
void ReadTableLine(const TStringParser& words, Lines& names);

// Throws when there is no such entry.
const std::string& TableEntry(const Lines& names, int number);

}  // namespace df::kelvor

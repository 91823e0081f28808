/*
 * Builds, writes and reads the tables that let a file refer to resource names by number.
 */
#include "kelvor/level/name_table.h"

#include "common/base/error.h"
#include "kelvor/level/level.h"

namespace df::kelvor {

Lines NameTable::Finish() {
    Lines names;
    for (auto& [name, number] : numbers_) {
        number = CountOf(names);
        names.emplace_back(name);
    }
    return names;
}

int& NameTable::Entry(std::string_view name) {
    // Each spelling is searched for once; "Wall" and "WALL" then share one number. The pointers
    // stay good because a std::map does not move its entries.
    int*& entry = by_spelling_[name];
    if (entry == nullptr) entry = &numbers_[name];
    return *entry;
}

void AppendTableLines(std::string& text, std::string_view keyword, const Lines& names) {
    for (int i = 0; i < CountOf(names); ++i) {
        AppendLine(text, ' ', keyword, ' ', RPad(names[i], 12), " # ", ZeroFilled(i, 3));
    }
}

void ReadTableLine(const TStringParser& words, Lines& names) {
    // The empty name keeps its place, so that the names after it keep their numbers.
    if (words.Count() >= 3) names.emplace_back(words[2] == "#" ? "" : words[2].substr(0, kResourceNameLength));
}

const std::string& TableEntry(const Lines& names, int number) {
    if (!HasIndex(names, number)) throw Error("List index out of bounds");
    return names[number];
}

}  // namespace df::kelvor

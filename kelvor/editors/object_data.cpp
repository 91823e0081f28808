/*
 * Reads object lists and default logic from the data folder and sorts object names into classes.
 * The category functions go from a line number in one list to a file named in another, and
 * ObjectFileOfLine cuts the file name out of a line of it. LogicSequences keeps its file loaded,
 * and GeneratorLogic builds on one of its sequences.
 */
#include "kelvor/editors/object_data.h"

#include <algorithm>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "kelvor/level/string_parser.h"

namespace df::kelvor {
namespace {

constexpr std::size_t kFileColumnWidth = 12;

// Sequence s keeps its length under the key s * 100 and its lines under the keys that follow.
constexpr int kKeysPerSequence = 100;

}  // namespace

const ObjectClass* FindObjectClass(std::string_view name) {
    const ObjectClass* found = std::ranges::find(kObjectClasses, name, &ObjectClass::name);
    return found != std::end(kObjectClasses) ? found : nullptr;
}

const ObjectClass* ClassOfObjectFile(std::string_view file) {
    for (const ObjectClass& candidate : kObjectClasses) {
        // A class with a resource is recognised by the extension, one without by the whole name:
        // "X.WAX" is a SPRITE, while "SAFE" matches itself alone.
        if (candidate.resource ? file.ends_with(candidate.extension) : file == candidate.name) return &candidate;
    }
    return nullptr;
}

Lines ObjectCategories(const Settings& settings) {
    return ReadLines(DataFile(settings, "OBJECTS.KVL"));
}

Lines ObjectsOfCategory(const Settings& settings, int category) {
    const Lines files = ReadLines(DataFile(settings, "OBJECTS.KVN"));
    // Categories count from 0, as the lines of the file do.
    if (!HasIndex(files, category)) throw Error("List index out of bounds");
    const std::string_view file = Trim(files[category]);
    // The name comes out of a data file, so one that is more than a bare name is refused before it
    // is joined to the data folder.
    if (!IsBareName(file)) throw EFOpenError(file);
    return ReadLines(DataFile(settings, file));
}

std::string ObjectFileOfLine(std::string_view line) {
    // A line "DOOR.3DO    a door" gives "DOOR.3DO": the first 12 characters without the padding. A
    // shorter line is taken whole.
    return std::string(RTrim(line.substr(0, kFileColumnWidth)));
}

LogicSequences::LogicSequences(const Settings& settings, bool doom_level)
    : ini_(IniFile::Load(DataFile(settings, doom_level ? "dm_seqs.klv" : "ob_seqs.klv"))) {}

int LogicSequences::Count(std::string_view data_name) const {
    return ini_.ReadInteger(data_name, "CNT", 0);
}

Lines LogicSequences::Sequence(std::string_view data_name, int number) const {
    const std::int64_t first_key = std::int64_t{number} * kKeysPerSequence;
    const int length = std::min(ini_.ReadInteger(data_name, Decimal(first_key), 0), kKeysPerSequence - 1);
    Lines lines;
    for (int line = 1; line <= length; ++line) lines.push_back(ini_.ReadString(data_name, Decimal(first_key + line)));
    return lines;
}

Lines GeneratorLogic(const Settings& settings, const Lines& logic) {
    const std::string_view word = logic.empty() ? std::string_view() : TStringParser(logic.front())[2];
    Lines generator = LogicSequences(settings, false).Sequence("GENERATOR", 1);
    // The word is appended to the first line, so there has to be one even if the sequence is
    // missing.
    if (generator.empty()) generator.emplace_back();
    Append(generator.front(), ' ', word.empty() ? "????" : word);
    return generator;
}

}  // namespace df::kelvor

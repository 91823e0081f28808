/*
 * Translates between an object as stored and as its pane shows it: class and difficulty become
 * table indices, and a sequence becomes text and back. SequenceText gives lower case, while
 * ParseSequence and StoreObject return to upper case.
 */
#include "skarn/panes/object_edits.h"

#include <algorithm>
#include <utility>

#include "common/base/error.h"
#include "common/base/paths.h"
#include "skarn/document/level_text.h"

namespace df::skarn {
namespace {

template <typename Table, typename Test>
int IndexWhere(const Table& table, Test test) {
    const auto found = std::ranges::find_if(table, test);
    return found != std::end(table) ? static_cast<int>(found - std::begin(table)) : -1;
}

}  // namespace

int FindObjectClass(std::string_view name) {
    return IndexWhere(kObjectClasses, [&](const ObjectClass& known) { return EqualsNoCase(known.name, name); });
}

int ObjectClassOfFile(std::string_view file) {
    // Classes without an extension must be left out here, as every file name contains the empty
    // string and Spirit, the first row, would match them all.
    const int with_resource = IndexWhere(kObjectClasses, [&](const ObjectClass& known) {
        return !known.extension.empty() && ContainsNoCase(file, known.extension);
    });
    return with_resource >= 0 ? with_resource : FindObjectClass(ContainsNoCase(file, "safe") ? "safe" : "spirit");
}

// "From easy upwards" and "from hard downwards" are all levels too.
int FindDifficulty(int value) {
    // So 1 and -3 both end at index 0, "All levels", while 2 gives index 3 and 4 gives -1.
    const int plain = value == 1 || value == -3 ? 0 : value;
    return IndexWhere(kDifficulties, [&](const Difficulty& known) { return known.value == plain; });
}

std::string SequenceText(const Sequence& sequence) {
    std::string text;
    for (const CDataObjectSeq& line : sequence) AppendLine(text, line.m_strKey, ":\t", line.m_strValue);
    return ToLower(text);
}

Sequence ParseSequence(const Lines& lines) {
    Sequence sequence;
    for (const std::string& line : lines) {
        Words words(line);
        const std::string_view key = words.Next();
        if (key.empty()) continue;
        // Read back, such a line would end the object, begin another, or hide what follows it.
        if (MatchesMask(key, "class;seq;seqend;#*") || Contains(line, "/*")) {
            throw Error("The line \"" + std::string(Trim(line)) +
                        "\" cannot be part of a sequence.\nPlease leave out comments, CLASS, SEQ and SEQEND.");
        }
        std::string_view value = Trim(words.Rest());
        // Takes care of a colon that stands apart from its key, as in "LOGIC : TROOP".
        if (value.starts_with(':')) value = Trim(value.substr(1));
        sequence.push_back({ToUpper(key), ToUpper(value)});
    }
    return sequence;
}

void StoreObject(CDataObjectFile& file, int index, CDataObjectItem object) {
    object.m_strClass = ToUpper(object.m_strClass);
    object.m_strData = ToUpper(object.m_strData);
    object.UpdateMapColor();
    for (const CDataObjectSeq& line : object.m_pSeq) object.UpdateMapColor(&line);
    // Has to come before the move below, after which the contents of object can no longer be
    // relied on.
    file.RegisterResource(object);
    file.m_pObjects.at(index) = std::move(object);
}

}  // namespace df::skarn

/*
 * Finds where stored INF lines name sectors and walls, and rewrites those places when a sector is
 * renamed or its walls are renumbered. The keyword of a line decides how its parameters are split
 * into references, which are views into the line. The rewriting asks its caller for a change at
 * each matching reference and copies the text between them as it is, so blanks and remarks
 * survive. It relies on the views pointing into the line itself and running from left to right.
 */
#include "skarn/document/inf_words.h"

#include <algorithm>

#include "common/base/numbers.h"
#include "skarn/document/inf_file.h"

namespace df::skarn {
namespace {

bool IsNumber(std::string_view word) {
    return ParseReal(word).has_value();
}

bool IsMessageWord(std::string_view word) {
    return std::ranges::any_of(kMessageWords, [&](std::string_view known) { return EqualsNoCase(word, known); });
}

// Takes the word, and the blanks after it, off the front of a trimmed text.
std::string_view TakeWord(std::string_view& text) {
    // A bracket ends the word too, so "door(3)" gives "door" and leaves "(3)".
    const std::string_view word = text.substr(0, text.find_first_of(" \t("));
    text = Trim(text.substr(word.size()));
    return word;
}

std::string_view FirstWord(std::string_view text) {
    return TakeWord(text);
}

// "door" or "door(3)"
SectorReference TakeReference(std::string_view& text) {
    SectorReference reference{.sector = TakeWord(text)};
    if (text.starts_with('(')) {
        // Without a closing bracket the wall reaches to the end: "door(3" gives wall "3" and
        // leaves nothing.
        const std::size_t end = std::min(text.find(')'), text.size());
        reference.wall = Trim(text.substr(1, end - 1));
        text = Trim(text.substr(std::min(end + 1, text.size())));
    }
    return reference;
}

struct Change {
    std::string_view old_text;  // within the line; empty for no change
    std::string new_text;
};

// Makes the change that is asked for at each reference to the sector, and returns whether there was one.
bool RewriteReferences(std::string& line, std::string_view sector, const std::function<Change(SectorReference)>& ask) {
    // Spares the splitting of lines that cannot match. A hit inside a longer word is sorted out by
    // the whole-word comparison below.
    if (!ContainsNoCase(line, sector)) return false;
    std::string rewritten;
    // The end of what has been taken over so far. Renaming "hall" to "lobby" in "0 door 1 hall 2"
    // copies up to "hall", adds "lobby" and moves this to just before " 2".
    const char* copied = line.data();
    for (const SectorReference& reference : SectorReferences(line)) {
        if (!EqualsNoCase(reference.sector, sector)) continue;
        const Change change = ask(reference);
        if (change.old_text.empty()) continue;
        rewritten.append(copied, std::to_address(change.old_text.begin())).append(change.new_text);
        copied = change.old_text.data() + change.old_text.size();
    }
    if (copied == line.data()) return false;
    // The tail is read from the old text before the assignment replaces it; after that the
    // references are no longer valid.
    line = rewritten.append(line, copied - line.data());
    return true;
}

}  // namespace

std::string_view RemarkOf(std::string_view parameters) {
    // The earlier mark counts. With neither, both searches give npos and the size wins, which
    // yields an empty view.
    return parameters.substr(std::min({parameters.find("/*"), parameters.find('#'), parameters.size()}));
}

std::string_view WithoutRemark(std::string_view parameters) {
    return Trim(parameters.substr(0, parameters.size() - RemarkOf(parameters).size()));
}

InfMessage SplitMessage(std::string_view parameters) {
    InfMessage message;
    std::string_view rest = WithoutRemark(parameters);
    if (IsNumber(FirstWord(rest))) message.stop = TakeWord(rest);

    // Sectors are often called "complete" or "lights", so only what follows tells a receiver from a message word.
    std::string_view after = rest;
    const SectorReference receiver = TakeReference(after);
    const bool word_follows = !after.empty() && !IsNumber(FirstWord(after));
    // In "complete 1" just a number follows, so "complete" is the word. In "lights next_stop" a
    // word follows, so "lights" is the sector, and in "1 door(2) goto_stop 3" the receiver is wall
    // 2 of "door".
    if (word_follows || !receiver.wall.empty() || !IsMessageWord(receiver.sector)) {
        message.sector = receiver.sector;
        message.wall = receiver.wall;
        rest = after;
    }
    if (!IsNumber(FirstWord(rest))) message.word = TakeWord(rest);
    message.parameters = rest;
    return message;
}

std::vector<SectorReference> SectorReferences(std::string_view line) {
    const auto is = [&](std::string_view keyword) { return HasKeyword(line, keyword); };
    std::string_view parameters = WithoutRemark(ParametersOf(line));
    if (is("target:") || is("client:") || is("slave:")) return {TakeReference(parameters)};
    if (is("message:")) {
        const InfMessage message = SplitMessage(parameters);
        // Without a receiver the sector is empty, which matches nothing, as renaming and
        // renumbering both refuse an empty name.
        return {{message.sector, message.wall}};
    }

    std::vector<std::string_view> words = SplitWords(parameters);
    // Gives a short line empty words, so that the fixed positions below can be read.
    words.resize(5);
    if (is("adjoin:")) return {{words[1], words[2]}, {words[3], words[4]}};
    if (is("texture:")) return {{words[2]}};
    if (is("stop:") && !IsNumber(words[0])) return {{words[0]}};
    return {};
}

void CInfFile::RenameSector(std::string_view old_name, std::string_view new_name) {
    if (old_name.empty()) return;
    // Either name may lie in this model.
    const std::string from(old_name);
    const std::string to = ToLower(new_name);
    for (CInfItem& item : m_pItems) {
        if (EqualsNoCase(item.m_strName, from)) item.m_strName = to;
        for (std::string& line : item.m_lines) {
            // Just the name is replaced, so "Door(3)" becomes "gate(3)".
            RewriteReferences(line, from, [&](SectorReference reference) { return Change{reference.sector, to}; });
        }
    }
}

bool CInfFile::RenumberWalls(std::string_view sector_name, int wall, int value, bool insert_mode) {
    return RenumberWalls(sector_name, [&](int number) {
        if (!insert_mode) return number == wall ? value : number;
        // With wall 2 and value 1, wall 3 becomes 4 while 2 stays. The sum is made in 64 bits,
        // since an int could overflow.
        return number > wall ? static_cast<int>(std::int64_t{number} + value) : number;
    });
}

bool CInfFile::RenumberWalls(std::string_view sector_name, const std::function<int(int)>& new_number) {
    if (sector_name.empty()) return false;
    const auto renumber = [&](SectorReference reference) {
        const std::optional<int> number = ParseInt(reference.wall);
        // The function is asked more than once for a number, so it must give the same answer each
        // time.
        const bool moves = number && new_number(*number) != *number;
        return moves ? Change{reference.wall, Decimal(new_number(*number))} : Change();
    };
    bool changed = false;
    for (CInfItem& item : m_pItems) {
        // A negative number means no wall and must not reach the function. A change here does not
        // count in the result.
        if (item.m_nNum >= 0 && EqualsNoCase(item.m_strName, sector_name)) item.m_nNum = new_number(item.m_nNum);
        // Unlike a short-circuiting "or", this still rewrites the lines after the first change.
        for (std::string& line : item.m_lines) changed |= RewriteReferences(line, sector_name, renumber);
    }
    return changed;
}

}  // namespace df::skarn

/*
 * Picks the editor page for an item or a line, and rewrites the item's text lines in place. The
 * setters for single keywords find the row with FindLine, then replace, insert or erase it;
 * SetMaskLine turns bits into such a value and hands it to SetKeyLine. Replacing goes through
 * ReplaceLine, which keeps the remark. Rows shift when lines are inserted, erased or regrouped, so
 * a row or a view taken earlier must be fetched again.
 */
#include "skarn/inf/item_lines.h"

#include <algorithm>
#include <set>

#include "common/base/numbers.h"
#include "skarn/document/inf_words.h"

namespace df::skarn {
namespace {

// In the order of InfPage.
constexpr std::string_view kPageKeywords[] = {
    "", "", "target:", "stop:", "adjoin:", "message:", "page:", "text:", "sound:", "amb_sound:", "texture:"};

// The order of the tests matters: a name with two of the words gets the page of the first that
// matches.
InfPage PageOfClass(std::string_view name) {
    if (ContainsNoCase(name, "elevator")) return InfPage::kElevator;
    if (ContainsNoCase(name, "trigger")) return InfPage::kTrigger;
    return ContainsNoCase(name, "teleporter") ? InfPage::kChute : InfPage::kNone;
}

std::string_view ValueOfLine(std::string_view line) {
    return WithoutRemark(ParametersOf(line));
}

std::string_view NameOfLine(std::string_view line) {
    const std::string_view value = ValueOfLine(line);
    return value.substr(0, value.find_first_of(" \t"));
}

// A remark at the end of the line stays.
void ReplaceLine(std::string& line, std::string_view value, std::string_view keyword) {
    // A copy, because the next statement overwrites the text that the remark is read from.
    const std::string remark(RemarkOf(ParametersOf(line)));
    line = InfLine(keyword, value);
    if (!remark.empty()) Append(line, line.ends_with(' ') ? "" : " ", remark);
}

void InsertAfterClass(CInfItem& item, std::string_view value, std::string_view keyword) {
    // A class in row 3 gives place 4. Without a class FindLine gives -1, which becomes place 1,
    // below the first line, or 0 when the item is empty.
    const int place = std::min(std::max(FindLine(item, "class:"), 0) + 1, CountOf(item.m_lines));
    item.m_lines.insert(item.m_lines.begin() + place, InfLine(keyword, value));
}

std::uint32_t AllOf(std::span<const MaskBit> bits) {
    std::uint32_t all = 0;
    for (const MaskBit& bit : bits) all |= bit.value;
    return all;
}

}  // namespace

std::string_view KeywordOfPage(InfPage page) {
    // The table has no entry for kNone, whose -1 would index before its start.
    return kPageKeywords[static_cast<int>(page)];
}

InfPage PageOfItem(const CInfItem& item) {
    if (FindLine(item, "class:") >= 0) {
        const InfPage page = PageOfClass(ValueOf(item, "class:"));
        // Unlike PageOfLine, this never gives kNone: a class of unknown kind still gets a page.
        return page != InfPage::kNone ? page : InfPage::kChute;
    }
    return FindLine(item, "amb_sound:") >= 0 ? InfPage::kLevel : InfPage::kElevator;
}

InfPage PageOfLine(const CInfItem& item, std::string_view line) {
    if (HasKeyword(line, "class:")) return PageOfClass(ValueOfLine(line));
    if (MatchesMask(KeywordOf(line), "speed:;center:;angle:;key:")) return InfPage::kElevator;
    if (HasKeyword(line, "event_mask:")) {
        return item.IsType("line") ? InfPage::kTrigger : item.IsType("sector") ? InfPage::kElevator : InfPage::kNone;
    }
    // Starts behind the two class pages, whose keywords are empty.
    for (int page = static_cast<int>(InfPage::kChute); page < CountOf(kPageKeywords); ++page) {
        if (HasKeyword(line, kPageKeywords[page])) return static_cast<InfPage>(page);
    }
    return InfPage::kNone;
}

int FindLine(const CInfItem& item, std::string_view keyword) {
    // Searches upwards, so the last of several lines counts, and an empty item ends at -1.
    int row = CountOf(item.m_lines) - 1;
    while (row >= 0 && !HasKeyword(item.m_lines[row], keyword)) --row;
    return row;
}

std::string_view ValueOf(const CInfItem& item, std::string_view keyword) {
    const std::string* line = ItemAt(item.m_lines, FindLine(item, keyword));
    return line != nullptr ? ValueOfLine(*line) : std::string_view();
}

void SetClassLine(CInfItem& item, std::string_view value) {
    if (std::string* line = ItemAt(item.m_lines, FindLine(item, "class:"))) ReplaceLine(*line, value, "class:");
}

void SetKeyLine(CInfItem& item, std::string_view value, std::string_view keyword) {
    const int row = FindLine(item, keyword);
    if (row < 0) {
        if (!value.empty()) InsertAfterClass(item, value, keyword);
    } else if (value.empty()) {
        item.m_lines.erase(item.m_lines.begin() + row);
    } else {
        ReplaceLine(item.m_lines[row], value, keyword);
    }
}

// A line may say more than the name, such as a slave's angle, so one that stays chosen is moved, not made anew.
void SetMultiKeyLines(CInfItem& item, const Lines& chosen, const Lines& offered, std::string_view keyword) {
    const std::set<std::string_view, LessNoCase> on_offer(offered.begin(), offered.end());
    // Moves the lines on offer behind the rest, both groups in their old order. With a, b and c
    // offered, b and c chosen, and lines for a, x and b, the line for x stays, the one for b comes
    // back as it was, c gets a new one and a is dropped.
    const auto taken = std::ranges::stable_partition(item.m_lines, [&](const std::string& line) {
        return !HasKeyword(line, keyword) || !on_offer.contains(NameOfLine(line));
    });
    // Copied out first, since the erase ends the range.
    const Lines old_lines(taken.begin(), taken.end());
    item.m_lines.erase(taken.begin(), taken.end());
    for (const std::string& name : chosen) {
        const auto old = std::ranges::find_if(
            old_lines, [&](const std::string& line) { return EqualsNoCase(NameOfLine(line), name); });
        item.m_lines.push_back(old != old_lines.end() ? *old : InfLine(keyword, name));
    }
}

Lines NamesOf(const CInfItem& item, std::string_view keyword) {
    Lines names;
    for (const std::string& line : item.m_lines) {
        if (HasKeyword(line, keyword)) names.emplace_back(NameOfLine(line));
    }
    return names;
}

void UpdateLine(CInfItem& item, int row, std::string_view value, std::string_view keyword) {
    if (HasIndex(item.m_lines, row) && HasKeyword(item.m_lines[row], keyword)) {
        ReplaceLine(item.m_lines[row], value, keyword);
    } else if (keyword == "target:" || (keyword == "amb_sound:" && item.IsType("level"))) {
        // Reached without a matching row: SetKeyLine then works on the last such line or inserts
        // one. Other keywords leave the item alone.
        SetKeyLine(item, value, keyword);
    }
}

std::uint32_t MaskOf(const CInfItem& item, std::string_view keyword, std::span<const MaskBit> bits) {
    const std::string_view value = ValueOf(item, keyword);
    return value == "*" ? AllOf(bits) : static_cast<std::uint32_t>(LeadingInt(value));
}

void SetMaskLine(CInfItem& item, std::uint32_t chosen, std::string_view keyword, std::span<const MaskBit> bits) {
    // Bits outside the list survive: with an event mask of 1028 (1024 + 4) and 3 chosen, 1024 is
    // kept and 1027 is written.
    const std::uint32_t mask = (MaskOf(item, keyword, bits) & ~AllOf(bits)) | chosen;
    // Only a full entity mask is written as a star; all ten event bits alone become 1023.
    const bool everyone = keyword == "entity_mask:" && chosen == AllOf(bits);
    SetKeyLine(item, everyone ? "*" : mask != 0 ? Decimal(mask) : "", keyword);
}

int ItemOfSelection(const CInfFile& inf, const Document& document) {
    const Selection& selection = document.GetSelection();
    const bool in_wall_mode = document.m_nEditMode == EditMode::kWall;
    if (selection.size() != 1 || !(in_wall_mode || document.m_nEditMode == EditMode::kSector)) return 0;
    const CDataSector* sector = ItemAt(document.Level().m_pSectors, selection.front().m_nSector);
    // An empty name could match a nameless item.
    if (sector == nullptr || sector->m_strName.empty()) return 0;
    // In sector mode the name alone decides, so the first item of that name wins, whatever its
    // m_nNum.
    const auto found = std::ranges::find_if(inf.m_pItems, [&](const CInfItem& item) {
        return EqualsNoCase(item.m_strName, sector->m_strName) &&
               (!in_wall_mode || item.m_nNum == selection.front().m_nWall);
    });
    return found != inf.m_pItems.end() ? static_cast<int>(found - inf.m_pItems.begin()) : 0;
}

}  // namespace df::skarn

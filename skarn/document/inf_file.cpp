#include "skarn/document/inf_file.h"

#include <utility>

#include "common/base/numbers.h"
#include "skarn/document/level_text.h"

namespace df::skarn {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The tab takes the place of the one blank after the colon. Further blanks stay, as do those at the end.
std::string StoredForm(std::string_view line) {
    line.remove_prefix(line.find_first_not_of(" \t"));
    const std::size_t colon = line.find(':');
    if (colon == kNone || colon > line.find("/*")) return InfLine("", line);
    std::string_view parameters = line.substr(colon + 1);
    if (!parameters.empty() && IsSeparator(parameters.front())) parameters.remove_prefix(1);
    return InfLine(std::string(Trim(line.substr(0, colon))) + ':', parameters);
}

// "item: line name: hall num: 3"
CInfItem ReadItemHeader(Words words) {
    CInfItem item{.m_strType = words.Name()};
    if (item.IsType("level")) return item;
    words.Next();
    item.m_strName = words.Name();
    if (item.IsType("line")) {
        // An item that was written without a name has the next label in its place.
        if (EqualsNoCase(item.m_strName, "num") && words.Rest().starts_with(':')) item.m_strName.clear();
        if (words.HasNumber()) item.m_nNum = words.Int();
    }
    return item;
}

void ReadItem(LineReader& lines, const CInfItem& header, std::vector<CInfItem>& items) {
    items.push_back(header);
    bool has_class = false;
    while (lines.NextInBlock({"item", "seqend"})) {
        if (lines.Is("seq")) continue;
        if (lines.Is("class") && std::exchange(has_class, true)) items.push_back(header);
        // A remark at the end of a line stays with it.
        const bool whole = !lines.InLongComment() && !Trim(lines.Raw()).starts_with("/*");
        items.back().m_lines.push_back(StoredForm(whole ? lines.Raw() : lines.Content()));
    }
}

void AppendItem(std::string& text, const CInfItem& item) {
    Append(text, "item: ", RPad(item.m_strType, 10));
    if (item.IsType("line") || item.IsType("sector")) Append(text, "      name: ", RPad(item.m_strName, 10));
    if (item.IsType("line") && item.m_nNum >= 0) Append(text, " num: ", Decimal(item.m_nNum, 3));
    AppendLine(text, kLineEnd, "\tseq");
    for (const std::string& line : item.m_lines) AppendLine(text, "\t\t", line);
    AppendLine(text, "\tseqend");
}

}  // namespace

std::string InfLine(std::string_view keyword, std::string_view parameters) {
    return std::string(keyword) + '\t' + std::string(parameters);
}

std::string_view KeywordOf(std::string_view line) {
    const std::size_t tab = line.find('\t');
    return line.substr(0, tab == kNone ? 0 : tab);
}

std::string_view ParametersOf(std::string_view line) {
    const std::size_t tab = line.find('\t');
    return tab == kNone ? line : line.substr(tab + 1);
}

bool HasKeyword(std::string_view line, std::string_view keyword) {
    return EqualsNoCase(KeywordOf(line), keyword);
}

// The count of the "items" line is not needed, and is often out of date in a text that was edited by hand.
CInfFile ReadInf(std::string_view text) {
    CInfFile file;
    for (LineReader lines(text); lines.NextWithContent();) {
        Words words(lines.Content());
        words.Next();
        if (lines.Is("item")) {
            ReadItem(lines, ReadItemHeader(words), file.m_pItems);
        } else if (lines.Is("inf")) {
            file.m_strVersion = words.Name();
        } else if (lines.Is("levelname")) {
            file.m_strLevelName = words.Name();
        } else if (lines.Is("parallax")) {
            file.m_dParallaxH = words.Real();
            file.m_dParallaxV = words.Real();
        }
    }
    return file;
}

std::string WriteInf(const CInfFile& file, std::string_view generated_by) {
    std::string text;
    AppendBanner(text, "INF 1.0", generated_by, file.m_strAuthor);
    AppendLine(text, '#', kLineEnd, "LEVELNAME ", file.m_strLevelName);
    AppendParallax(text, file.m_dParallaxH, file.m_dParallaxV);
    AppendLine(text, '#', kLineEnd, "items ", Decimal(CountOf(file.m_pItems)));
    for (const CInfItem& item : file.m_pItems) AppendItem(text, item);
    return text;
}

}  // namespace df::skarn

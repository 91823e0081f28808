/*
 * Holds a profile text as sections of raw lines, with case-blind maps from section names and keys
 * to positions. AddLine sorts the lines in: a heading opens a section, and what follows belongs to
 * the section opened last. Lookups go through the maps, while Text joins the raw lines again,
 * which keeps comments and unknown lines. Section 0, the lines before any heading, always exists
 * but is not in the index, so no lookup by name reaches it. Positions in the maps must be kept in
 * step with every insertion and removal.
 */
#include "common/base/ini_file.h"

#include <algorithm>

#include "common/base/files.h"
#include "common/base/numbers.h"

namespace df {
namespace {

std::optional<std::string_view> HeadingOf(std::string_view line) {
    line = Trim(line);
    // The last bracket ends the name, so "[a]b] rest" gives "a]b", and whatever follows it is
    // ignored.
    const std::size_t end = line.rfind(']');
    if (!line.starts_with('[') || end == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, end - 1));
}

std::optional<std::string_view> KeyOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    // A commented-out entry such as "; Size=4" is not a key, though it holds an equals sign.
    if (equals == std::string_view::npos || Trim(line).starts_with(';')) return std::nullopt;
    return Trim(line.substr(0, equals));
}

}  // namespace

IniFile::IniFile(std::string_view text) {
    for (std::string& line : SplitLines(text)) AddLine(std::move(line));
}

IniFile IniFile::Load(const Path& path) {
    const std::optional<Path> found = FindFile(path);
    return found ? IniFile(ReadTextFile(*found)) : IniFile();
}

void IniFile::Update(const Path& path, const std::function<void(IniFile&)>& change) {
    IniFile ini = Load(path);
    const std::string before = ini.Text();
    change(ini);
    const std::string after = ini.Text();
    // Both texts are made the same way, so equal ones mean that the change had no effect, and the
    // file is not rewritten.
    if (after == before) return;
    try {
        ReplaceFile(ResolveNoCase(path), after);
    } catch (const Error&) {
        throw Error("Unable to write to " + path.string());
    }
}

std::string IniFile::Text() const {
    std::string text;
    for (const Section& section : sections_) text += JoinLines(section.lines);
    return text;
}

bool IniFile::HasSection(std::string_view section) const {
    return FindSection(section) != nullptr;
}

Lines IniFile::SectionNames() const {
    Lines names;
    for (const Section& section : sections_) {
        // A repeated heading has a section of its own, but the index leads to the first one.
        // Comparing addresses therefore lists each name once: [Main] and a later [MAIN] give only
        // "Main".
        if (FindSection(section.name) == &section) names.push_back(section.name);
    }
    return names;
}

Lines IniFile::Keys(std::string_view section) const {
    Lines keys;
    if (const Section* found = FindSection(section)) {
        // Goes by the lines and not by the map, so the keys come in the order of the text, and a
        // repeated key appears each time.
        for (const std::string& line : found->lines) {
            if (const auto key = KeyOf(line)) keys.emplace_back(*key);
        }
    }
    return keys;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    const auto entry = found->line_of_key.find(Trim(key));
    if (entry == found->line_of_key.end()) return std::nullopt;
    const std::string_view line = found->lines[entry->second];
    // Only the first equals sign separates: "a = b=c" has the value "b=c".
    return std::string(Trim(line.substr(line.find('=') + 1)));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
    return Find(section, key).value_or(std::string(fallback));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
    // A missing key gives an empty string, which ParseInt refuses, so missing and malformed values
    // both end in the fallback.
    return ParseInt(ReadString(section, key)).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (!HasSection(section)) {
        // Sets a new section off with an empty line, unless the text is empty or already ends in a
        // blank one.
        if (Lines& last = sections_.back().lines; !last.empty() && !Trim(last.back()).empty()) last.emplace_back();
        AddLine("[" + std::string(section) + "]");
    }
    // A line break in the value would start another key.
    std::string line = std::string(key) + "=" + std::string(value.substr(0, value.find_first_of(kLineEnd)));

    // The section was there or has just been indexed by AddLine, so the result of find is not
    // tested.
    Section& target = sections_[index_of_section_.find(Trim(section))->second];
    if (const auto entry = target.line_of_key.find(Trim(key)); entry != target.line_of_key.end()) {
        target.lines[entry->second] = std::move(line);
        return;
    }
    // Steps back over trailing blank lines, so the new key joins the others and the gap before the
    // next heading stays. With "[A]", "x=1" and "", the key goes to position 2. The heading is
    // never blank and stops the loop, and since only blank lines move, the stored positions of
    // other keys stay right.
    auto place = target.lines.end();
    while (Trim(place[-1]).empty()) --place;
    // The position is taken before the insertion, which invalidates the iterator.
    target.line_of_key.emplace(Trim(key), place - target.lines.begin());
    target.lines.insert(place, std::move(line));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, Decimal(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}

void IniFile::EraseSection(std::string_view section) {
    if (!HasSection(section)) return;
    const auto named = [&](const Section& candidate) { return EqualsNoCase(candidate.name, Trim(section)); };
    // Repeated sections of that name go as well, or the next one would take the place of the
    // first. The range starts at 1 because section 0 must survive even when the name is empty.
    sections_.erase(std::remove_if(sections_.begin() + 1, sections_.end(), named), sections_.end());
    index_of_section_.clear();
    // Later sections have moved up, so the index is rebuilt; emplace again lets the first of equal
    // names win.
    for (std::size_t i = 1; i < sections_.size(); ++i) index_of_section_.emplace(sections_[i].name, i);
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const auto entry = index_of_section_.find(Trim(name));
    return entry == index_of_section_.end() ? nullptr : &sections_[entry->second];
}

void IniFile::AddLine(std::string line) {
    if (const auto heading = HeadingOf(line)) {
        // emplace leaves an existing entry alone, so a repeated heading is kept for writing back
        // but not indexed. The size is the position that the section gets on the next line.
        index_of_section_.emplace(*heading, sections_.size());
        sections_.push_back({.name = std::string(*heading)});
    } else if (const auto key = KeyOf(line)) {
        sections_.back().line_of_key.emplace(*key, sections_.back().lines.size());
    }
    sections_.back().lines.push_back(std::move(line));
}

}  // namespace df

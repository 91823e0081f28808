#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/paths.h"
#include "common/base/text.h"

namespace df {

// A profile text in memory. Names match in any case and may hold blanks; of two equal names the first counts.
// Comments and keys that the program does not know are written back as they were read.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // A missing file is an empty one; the file is found in any case.
    static IniFile Load(const Path& path);

    // Changes the file as it is on disk now, so that edits by hand or by a second instance are kept.
    // Throws "Unable to write to " and the path.
    static void Update(const Path& path, const std::function<void(IniFile&)>& change);

    std::string Text() const;

    bool HasSection(std::string_view section) const;
    Lines SectionNames() const;
    Lines Keys(std::string_view section) const;
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void EraseSection(std::string_view section);

private:
    struct Section {
        std::string name;
        Lines lines;  // the heading included
        std::map<std::string, std::size_t, LessNoCase> line_of_key;
    };

    const Section* FindSection(std::string_view name) const;
    void AddLine(std::string line);

    std::vector<Section> sections_{1};  // the first holds what stands before any heading
    std::map<std::string, std::size_t, LessNoCase> index_of_section_;
};

}  // namespace df

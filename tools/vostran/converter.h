#pragma once

#include <ostream>
#include <string>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "tools/vostran/output_folder.h"
#include "tools/vostran/wad_reader.h"

namespace df::vostran {

// Converts the entries of a list file, each into a file of the game.
class TConverter {
public:
    // Throws when the file is no WAD.
    TConverter(ByteView wad, const Path& output_folder, std::ostream& console);

    // Goes on after an entry that fails, and gathers those in errors.lst, which is a list file again.
    // True when there were none.
    bool Run(const Lines& list);

private:
    struct Section {
        std::string_view heading;
        void (TConverter::*convert)(const std::string& name);
    };

    static const Section* FindSection(std::string_view heading);
    bool ConvertEntry(const Section& section, const std::string& line);

    void ConvertFlat(const std::string& name);
    void ConvertTexture(const std::string& name);
    void ConvertSwitch(const std::string& name);
    void ConvertSprite(const std::string& name);
    void ConvertFrame(const std::string& name);

    void Write(const std::string& file_name, ByteView content);

    std::ostream& console_;
    TWadReader wad_;
    OutputFolder output_;
};

}  // namespace df::vostran

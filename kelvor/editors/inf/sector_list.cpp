/*
 * Derives the path of the sector list from that of the INF file and writes the names of a level's
 * sectors to such a list.
 */
#include "kelvor/editors/inf/sector_list.h"

#include "common/base/files.h"

namespace df::kelvor {

Path SectorListFileOf(const Path& inf_file) {
    return ResolveNoCase(WithExtension(inf_file, ".$SF"));
}

void WriteSectorList(const Level& level, const Path& file) {
    std::string text;
    for (const TSECTOR& sector : level.SectorList) {
        // Unnamed sectors get no line, so the number of a line need not be that of a sector.
        if (!sector.Name.empty()) AppendLine(text, sector.Name);
    }
    if (!text.empty()) ReplaceFile(file, text, Flush::kNo);
}

}  // namespace df::kelvor

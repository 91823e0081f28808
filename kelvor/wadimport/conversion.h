#pragma once

#include <set>
#include <string>
#include <string_view>

#include "common/base/progress.h"
#include "common/base/prompter.h"
#include "kelvor/level/level.h"
#include "kelvor/wadimport/inf_text.h"

namespace df::kelvor {

inline constexpr char kConversionCaption[] = "KELVOR Mapper - WAD Convert";

// The account of a conversion, for the designer who has to finish the level by hand.
class ConversionLog {
public:
    explicit ConversionLog(Prompter& prompter) : prompter_(prompter) {}

    void Line(std::string_view line) { AppendLine(text_, line); }
    void BeginStep(std::string_view title);

    // A line of the running step. The pieces are strings and characters.
    template <typename... Pieces>
    void Note(const Pieces&... pieces) {
        AppendLine(text_, "    ", pieces...);
    }

    // A note that is also shown, though only once in a step: a map may repeat one unknown number hundreds of times.
    void Alert(const std::string& text);

    const std::string& Text() const { return text_; }

private:
    Prompter& prompter_;
    std::string text_;
    std::set<std::string> shown_;
};

// What the steps of one conversion work on.
struct Conversion {
    Progress& progress;
    ConversionLog log;
    Level level;
    INFText inf;
    std::string SkyName;
};

// "sc# 007" and "sc# 007 wl# 02"
std::string LogName(int sector);
std::string LogName(SectorItem wall);

// Calls visit(number, sector) for each sector, as a step of the progress. The visitor adds no sector.
template <typename Visitor>
void ForEachSector(Conversion& conversion, std::string_view step, Visitor visit) {
    std::vector<TSECTOR>& sectors = conversion.level.SectorList;
    conversion.progress.Step(step, CountOf(sectors));
    for (int number = 0; number < CountOf(sectors); ++number) {
        visit(number, sectors[number]);
        conversion.progress.Advance();
    }
}

// Names sectors with a prefix and a running number, since the INF can only address a sector by its name.
class SectorNamer {
public:
    explicit SectorNamer(std::string_view prefix) : prefix_(prefix) {}

    // The sector's name, which is the next one when it had none.
    const std::string& Name(TSECTOR& sector);
    // What Name would answer.
    std::string FutureName(const TSECTOR& sector) const;
    int Count() const { return count_; }

private:
    std::string prefix_;
    int count_ = 0;
};

// Small squares in a row below the level, whose only use is to carry an INF item.
void AddControlSectors(Level& level, const Lines& names);

}  // namespace df::kelvor

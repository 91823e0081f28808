/*
 * Summarises the INF text as classes attached to the sectors and walls of a level. Parsing first
 * resets each sector and wall to what the sector flags imply, then feeds the text line by line to
 * a reader that remembers the current item and class. An item line chooses the owner, a class line
 * attaches to that owner, and client or slave lines add to the class attached last. The order of
 * the lines therefore carries the meaning.
 */
#include "kelvor/level/inf_file.h"

#include <unordered_map>

#include "common/base/files.h"
#include "kelvor/level/string_parser.h"

namespace df::kelvor {
namespace {

// Stands in for the count when the items line gives none, so that the progress step still has a
// total.
constexpr int kUnstatedItemCount = 1000;

// The reference points into the owner's vector, so it holds only until the next class is attached
// to the same owner.
template <typename SectorOrWall>
TInfClass& Attach(SectorOrWall& owner, TInfClass inf_class) {
    (inf_class.IsElevator ? owner.Elevator : owner.Trigger) = true;
    return owner.InfClasses.emplace_back(std::move(inf_class));
}

template <typename SectorOrWall>
void Detach(SectorOrWall& owner) {
    owner.Elevator = false;
    owner.Trigger = false;
    owner.InfClasses.clear();
}

// Clearing comes first, so parsing twice does not double the classes. Those made from flags go in
// before the text is read and thus precede the classes of the text.
void ResetToFlags(TSECTOR& sector) {
    Detach(sector);
    for (TWALL& wall : sector.Walls) Detach(wall);
    sector.Secret = (sector.Flag1 & kSecretFlag) != 0;
    if ((sector.Flag1 & kDoorFlag) != 0) Attach(sector, DoorFlagClass());
    if ((sector.Flag1 & kExplodingFlag) != 0) Attach(sector, ExplodingFlagClass());
}

class InfReader {
public:
    // The map's keys are views of the sector names and its values point into the sector list, so
    // neither may change while the reader lives. A repeated name keeps its first sector, since
    // emplace does not overwrite.
    InfReader(Level& level, Progress& progress) : level_(level), progress_(progress) {
        for (TSECTOR& sector : level.SectorList) {
            if (!sector.Name.empty()) sectors_.emplace(sector.Name, &sector);
        }
    }

    void ReadLine(std::string_view line) {
        const auto is = [&](std::string_view keyword) { return StartsWithNoCase(line, keyword); };
        if (Contains(line, "*/")) {
            // A comment that opens and closes on its line leaves the state as it is.
            if (!is("/*")) in_comment_ = false;
        } else if (is("/*")) {
            in_comment_ = true;
        } else if (is("items")) {
            ReadItemCount(TStringParserWithColon(line));
        } else if (in_comment_) {
            return;
        } else if (is("item:")) {
            ReadItem(TStringParserWithColon(line));
        } else if (is("class:")) {
            ReadClass(TStringParserWithColon(line));
        } else if ((is("client:") || is("slave:")) && class_ != nullptr) {
            // The words proper count from 1, so "client: lift" makes three items and the name is
            // item 2.
            const TStringParserWithColon words(line);
            class_->Slaves.emplace_back(words.Count() >= 3 ? words[2] : "(none)");
        }
    }

private:
    void ReadItemCount(const TStringParser& words) {
        level_.INFItemsDeclared = words.Count() >= 3 ? words.Int16(2) : kUnstatedItemCount;
        level_.INFItemsFound = 0;
        progress_.Step("Parsing items...", level_.INFItemsDeclared);
    }

    void ReadItem(const TStringParser& words) {
        progress_.Advance();
        ++level_.INFItemsFound;
        // Both owners are cleared before the name is looked up. A level item or an unknown sector
        // name thus leaves no owner, and the classes that follow are not attached to the previous
        // item.
        sector_ = nullptr;
        wall_ = nullptr;
        if (words[2] == "level") return;

        const auto named = sectors_.find(words[4]);
        TSECTOR* sector = named != sectors_.end() ? named->second : nullptr;
        if (words[2] == "sector") {
            sector_ = sector;
        } else if (words.Count() >= 7) {
            // In "item: line name: hall num: 3" the sector name is item 4 and the wall number is
            // item 6, which takes seven items.
            const int number = words.Int32(6);
            if (sector != nullptr) wall_ = ItemAt(sector->Walls, number);
        }
    }

    void ReadClass(const TStringParser& words) {
        TInfClass read{.IsElevator = words[2] == "elevator"};
        if (read.IsElevator || words[2] == "trigger") {
            // Without a fourth item the kind itself is shown: "class: trigger" gives the subclass
            // "(trigger)".
            read.SubClass = words.Count() >= 4 ? std::string(words[3]) : "(" + std::string(words[2]) + ")";
        }
        // With no owner this becomes null, which makes ReadLine pass over the client lines of the
        // class.
        class_ = sector_ != nullptr ? &Attach(*sector_, read) : wall_ != nullptr ? &Attach(*wall_, read) : nullptr;
    }

    Level& level_;
    Progress& progress_;
    std::unordered_map<std::string_view, TSECTOR*> sectors_;  // the first of each name
    bool in_comment_ = false;
    TSECTOR* sector_ = nullptr;  // what the current item names: a sector, a wall or nothing
    TWALL* wall_ = nullptr;
    // Points into the owner's InfClasses; attaching another class there may move them, but
    // ReadClass then sets this anew.
    TInfClass* class_ = nullptr;
};

}  // namespace

TInfClass DoorFlagClass() {
    return {.From = TInfClass::Origin::kDoorFlag, .IsElevator = true, .SubClass = "FLAG Door"};
}

TInfClass ExplodingFlagClass() {
    return {.From = TInfClass::Origin::kExplodingFlag, .IsElevator = true, .SubClass = "FLAG Exploding"};
}

void ParseINF(std::string_view text, Level& level, Progress& progress) {
    for (TSECTOR& sector : level.SectorList) ResetToFlags(sector);
    level.INFItemsDeclared = 0;
    level.INFItemsFound = 0;
    InfReader reader(level, progress);
    for (LevelTextReader lines(text); const auto line = lines.NextLine();) reader.ReadLine(*line);
    // Reached only when the whole text was read; an exception leaves the mark as it was.
    level.INFLoaded = true;
}

// When the file cannot be opened the empty text is still parsed, so old classes go, those from the
// flags remain and the level counts as loaded. Other exceptions reach the caller.
void LoadINFFile(const Path& path, Level& level, Progress& progress) {
    const ProgressJob job(progress, "Loading INF File");
    std::string text;
    try {
        text = ReadTextFile(ResolveNoCase(path));
    } catch (const EFOpenError&) {
        // A level needs no logic.
    }
    ParseINF(text, level, progress);
}

}  // namespace df::kelvor

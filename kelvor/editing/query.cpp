/*
 * Selects sectors, walls or objects by criteria on their fields. A run offers each item of the
 * current mode to a search, which reads the fields through the criteria and collects the items
 * that pass them all. Only when every item has been offered are the hits applied to the
 * multiselection, so an error thrown on the way leaves it as it was.
 */
#include "kelvor/editing/query.h"

#include <algorithm>

#include "common/base/error.h"
#include "kelvor/editing/adjoins.h"

namespace df::kelvor {
namespace {

using enum Operator;

// Resource names are file names, which the game takes in any case. The INF file needs a sector's name exactly.
bool TextPasses(const Criterion& criterion, std::string_view field) {
    // Cutting the field to the length of the value makes this a test of how the text begins: DOOR
    // finds DOOR01 but not MYDOOR.
    if (criterion.op == kLike) field = field.substr(0, criterion.value.size());
    const bool equal = criterion.field->kind == FieldKind::kSectorName ? field == criterion.value
                                                                       : EqualsNoCase(field, criterion.value);
    return equal != (criterion.op == kDifferent);
}

// An altitude is rounded like those that it is compared with.
double NumberOf(const Criterion& criterion) {
    // Without the same rounding, a fraction that the format cannot hold exactly would never equal
    // the stored altitude.
    if (criterion.field->kind == FieldKind::kAltitude) {
        if (const auto real = ParseReal(criterion.value)) return Real48(*real);
    } else if (const auto whole = ParseInt(Trim(criterion.value))) {
        return *whole;
    }
    throw Error("Invalid value for " + std::string(criterion.field->name) + " !", std::string(kQueryCaption));
}

// One common bit is enough. With the value 6, a field of 5 counts as set because both have bit 4,
// and a field of 1 counts as reset.
bool SharesBits(double a, double b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

bool NumberPasses(const Criterion& criterion, double field) {
    switch (criterion.op) {
        case kEqual: return field == NumberOf(criterion);
        case kDifferent: return field != NumberOf(criterion);
        case kGreater: return field > NumberOf(criterion);
        case kGreaterOrEqual: return field >= NumberOf(criterion);
        case kLess: return field < NumberOf(criterion);
        case kLessOrEqual: return field <= NumberOf(criterion);
        case kSet: return SharesBits(field, NumberOf(criterion));
        case kReset: return !SharesBits(field, NumberOf(criterion));
        case kYes: return field == 1;
        case kNo: return field != 1;
        // Neither applies to a number, so an object that has a layer fails the test for no sector.
        case kLike:
        case kNoSector: break;
    }
    return false;
}

bool Passes(const Criterion& criterion, const QueryCandidate& candidate) {
    const FieldValue field = criterion.field->read(candidate);
    if (const auto* text = std::get_if<std::string_view>(&field)) return TextPasses(criterion, *text);
    if (const auto* number = std::get_if<double>(&field)) return NumberPasses(criterion, *number);
    // Without a value only the test for no sector passes. Even "different" fails here.
    return criterion.op == kNoSector;
}

// The hits of a query among the items of one kind.
template <typename Key>
class Search {
public:
    Search(const Query& query, OrderedSet<Key>& multis) : query_(query), multis_(multis) {}

    void Offer(Key key, const QueryCandidate& candidate) {
        if (query_.multiselection_only && !multis_.Contains(key)) return;
        const auto passes = [&](const Criterion& criterion) { return Passes(criterion, candidate); };
        // Criteria are joined by "and", and testing stops at the first that fails, so a later bad
        // value goes unnoticed for that item. Without criteria every item offered is a hit.
        if (std::ranges::all_of(query_.criteria, passes)) hits_.Add(key);
    }

    void Apply() {
        if (hits_.empty()) throw Error("No Hits !", std::string(kQueryCaption));
        if (query_.result == QueryResult::kSubtract) {
            // A key that gets no new number is dropped: 1, 2, 3 less the hits 2 and 5 leaves 1 and
            // 3.
            multis_.Renumber([&](Key key) { return hits_.Contains(key) ? std::nullopt : std::optional(key); });
            return;
        }
        if (query_.result == QueryResult::kReplace) multis_.Clear();
        for (const Key& key : hits_) multis_.Add(key);
    }

private:
    const Query& query_;
    OrderedSet<Key>& multis_;
    OrderedSet<Key> hits_;
};

}  // namespace

void RunQuery(const Level& level, EditState& edit, const Query& query) {
    if (edit.MapMode == Mode::kSectors) {
        Search search(query, edit.SCMultis);
        for (int number = 0; const TSECTOR& sector : level.SectorList) search.Offer(number++, {.sector = &sector});
        search.Apply();
    } else if (edit.MapMode == Mode::kWalls) {
        Search search(query, edit.WLMultis);
        for (const SectorItem key : AllWalls(level)) {
            search.Offer(key, {.sector = &level.SectorList[key.sector], .wall = WallAt(level, key)});
        }
        search.Apply();
    } else if (edit.MapMode == Mode::kObjects) {
        Search search(query, edit.OBMultis);
        for (int number = 0; const TOB& object : level.ObjectList) {
            // An object whose sector number names nothing gets a null sector, and therefore no
            // layer value.
            search.Offer(number++, {.sector = ItemAt(level.SectorList, object.Sec), .object = &object});
        }
        search.Apply();
    }
}

Lines SortedSectorNames(const Level& level) {
    Lines names;
    for (const TSECTOR& sector : level.SectorList) {
        if (!sector.Name.empty()) names.push_back(sector.Name);
    }
    // Stable, so names that differ only in case stay in the order of their sectors.
    std::ranges::stable_sort(names, LessNoCase());
    return names;
}

}  // namespace df::kelvor

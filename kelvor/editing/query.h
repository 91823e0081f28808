#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kelvor/level/edit_state.h"

// Multiselection of sectors, walls or objects by the values of their fields.
namespace df::kelvor {

inline constexpr std::string_view kQueryCaption = "KELVOR - Query";

enum class Operator {
    kEqual,
    kDifferent,
    kGreater,
    kGreaterOrEqual,
    kLess,
    kLessOrEqual,
    kLike,
    kSet,
    kReset,
    kYes,
    kNo,
    kNoSector
};

std::string_view Caption(Operator op);

// It decides the operators, how the value is entered, and how it is compared.
enum class FieldKind {
    kSectorName,
    kTexture,
    kObjectClass,
    kObjectData,
    kFlags,
    kAltitude,
    kAmbient,
    kWallLight,
    kDifficulty,
    kLayer,
    kObjectLayer,
    kGenerator
};

std::vector<Operator> OperatorsOf(FieldKind kind);

// An item with the sector that it lies in, which an object may lack.
struct QueryCandidate {
    const TSECTOR* sector = nullptr;
    const TWALL* wall = nullptr;
    const TOB* object = nullptr;
};

// Nothing stands for the layer of an object in no sector.
using FieldValue = std::variant<std::monostate, std::string_view, double>;

struct QueryField {
    std::string_view name;     // in messages, and without its blanks in the names of controls
    std::string_view caption;  // with a "+" where a picker helps
    FieldKind kind;
    FieldValue (*read)(const QueryCandidate&);
    std::string_view flag_list;  // the data file that names the bits
    std::string_view flag_title;
};

// In the order in which they are tested. Vertices have none.
std::span<const QueryField> QueryFields(Mode mode);

struct Criterion {
    const QueryField* field;
    Operator op;
    std::string value;
};

enum class QueryResult { kReplace, kSubtract, kAdd };

struct Query {
    std::vector<Criterion> criteria;
    bool multiselection_only = false;
    QueryResult result = QueryResult::kReplace;
};

// Changes the multiselection of the current mode. Throws, with nothing changed, when there are no hits, or when an
// item reaches a criterion whose value is not the number that it should be.
void RunQuery(const Level& level, EditState& edit, const Query& query);

// Of the sectors that have one, in case-blind order, each as often as it is used.
Lines SortedSectorNames(const Level& level);

}  // namespace df::kelvor

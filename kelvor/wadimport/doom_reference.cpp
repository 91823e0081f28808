/*
 * Looks up linedef actions, thing types and texture sequences in the data files and translates
 * them for the converter. An entry is found by a formatted key, split into words, and read by
 * position: ParseAction and ParseThing pass the code words through small tables or copy them. An
 * entry that is missing or cannot be understood gives nothing and raises an alert in the log. The
 * views in a TDOOM_ACTION point at literals in these tables and so stay valid, while the stops are
 * copied because their words belong to the parser.
 */
#include "kelvor/wadimport/doom_reference.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "kelvor/level/string_parser.h"
#include "kelvor/wadimport/stops.h"

namespace df::kelvor {
namespace {

using Target = TDOOM_ACTION::Target;

// Positions of the words in an entry, with the first used one at 1. The order has to match the
// data file, as a shifted name would read its neighbour's word.
enum ActionWord {
    kTarget = 1,
    kClass,
    kMaster,
    kEvent,
    kRepeat,
    kMessage,
    kStopForm,
    kFirstStop,
    kSecondStop,
    kSpeed,
    kDelay,
    kKeyOrFlag,
    kActionText
};
// Radius and height are not read, but they hold their places so that the description is found
// after them.
enum ThingWord { kConvertible = 1, kObjectClass, kDataFile, kLogic, kCount, kMark, kRadius, kHeight, kThingText };

template <typename Meaning>
using Code = std::pair<std::string_view, Meaning>;

struct Event {
    std::string_view event_mask;
    std::string_view entity_mask;
    bool has_trigger = true;
};

constexpr Code<Target> kTargets[] = {
    {"T", Target::kTagged}, {"A", Target::kAdjoined}, {"C", Target::kComplete}, {"X", Target::kSpecial}};
constexpr Code<std::string_view> kClasses[] = {
    {"MC", "elevator move_ceiling"}, {"MF", "elevator move_floor"}, {"CL", "elevator change_light"}, {"--", ""}};
// The codes are compared with their case, so "e" and "n" match only in lower case. Only "G" brings
// an entity mask.
constexpr Code<Event> kEvents[] = {
    {"W", {"3"}}, {"S", {"16"}}, {"G", {"256", "8"}}, {"e", {"4", "", false}}, {"n", {"32", "", false}}};
constexpr Code<std::string_view> kMessages[] = {
    {"0", "master_off"}, {"1", "master_on"}, {"N", "next_stop"}, {"O", "goto_stop 1"}, {"Z", "goto_stop 0"}};
constexpr Code<std::string_view> kKeys[] = {{"R", "red"}, {"B", "blue"}, {"Y", "yellow"}};
// Crushing, and smart object reaction.
constexpr Code<std::int32_t> kSectorFlags[] = {{"C", 512}, {"S", 16384}};

// An unknown word gives nothing, and the caller decides what that means: a fault for target, class
// and event, but an empty default for message, key and sector flags.
template <typename Meaning, std::size_t kSize>
std::optional<Meaning> Decode(const Code<Meaning> (&codes)[kSize], std::string_view word) {
    const auto found = std::ranges::find(codes, word, &Code<Meaning>::first);
    return found == std::end(codes) ? std::nullopt : std::optional(found->second);
}

// A dash is a valid way to leave a number out; ParseInt then gives nothing.
bool IsNumberOrDash(std::string_view word) {
    return word == "-" || ParseInt(word);
}

bool HasSoundStops(const TDOOM_ACTION& action) {
    // Without an elevator the stops are not used, so their words may be anything.
    if (action.elevator_class.empty()) return true;
    // Both stops must be of one kind: light words when the first is "LIG" and the form is not
    // stepped, otherwise altitude words.
    const auto is_stop = action.StopsAreLights() ? IsLightWord : IsAltitudeWord;
    return is_stop(action.first_stop) && is_stop(action.second_stop);
}

std::optional<TDOOM_ACTION> ParseAction(int number, const TStringParser& words, const IniFile& data) {
    if (words.Count() <= kActionText) return std::nullopt;
    // Only the first letter counts for these words, so the rest of the word may be anything.
    const auto initial = [&](ActionWord word) { return words[word].substr(0, 1); };
    const auto target = Decode(kTargets, initial(kTarget));
    // A special action carries nothing but its number. It returns before the other words are
    // checked, so they cannot make it faulty.
    if (target == Target::kSpecial) return TDOOM_ACTION{.number = number};

    const auto elevator_class = Decode(kClasses, words[kClass]);
    const auto event = Decode(kEvents, initial(kEvent));
    if (!target || !elevator_class || !event || !IsNumberOrDash(words[kSpeed]) || !IsNumberOrDash(words[kDelay])) {
        return std::nullopt;
    }
    // The word is not the speed itself but a key in LineDef_Speeds: "3" fetches the value stored
    // under 3. A dash looks for -1, and a key that is not there also answers -1, which below means
    // no speed.
    const int speed = data.ReadInteger("LineDef_Speeds", Decimal(ParseInt(words[kSpeed]).value_or(-1)), -1);
    // A complete target loses its class, which makes it an action that only sends its message and
    // exempts its stops from the check at the end.
    TDOOM_ACTION action{.number = number,
                        .target = *target,
                        .elevator_class = *target == Target::kComplete ? "" : *elevator_class,
                        .master_on = words[kMaster] == "1",
                        .event_mask = event->event_mask,
                        .entity_mask = event->entity_mask,
                        .has_trigger = event->has_trigger,
                        .repeatable = initial(kRepeat) == "R",
                        .message = Decode(kMessages, initial(kMessage)).value_or(""),
                        .stepped = words[kStopForm] != "2",
                        .first_stop = std::string(words[kFirstStop]),
                        .second_stop = std::string(words[kSecondStop]),
                        .speed = speed == -1 ? std::nullopt : std::optional(speed),
                        .delay = ParseInt(words[kDelay]),
                        .key = Decode(kKeys, words[kKeyOrFlag]).value_or(""),
                        .sector_flags = Decode(kSectorFlags, words[kKeyOrFlag]).value_or(0)};
    return HasSoundStops(action) ? std::optional(std::move(action)) : std::nullopt;
}

std::optional<TDOOM_THING> ParseThing(const TStringParser& words) {
    if (words.Count() <= kHeight || !IsNumberOrDash(words[kCount])) return std::nullopt;
    // The count never falls below 1: a dash, 0 or a negative number all give 1.
    TDOOM_THING thing{.convertible = words[kConvertible] == "Y",
                      .object_class = std::string(words[kObjectClass]),
                      .data_file = std::string(words[kDataFile]),
                      .logic = std::string(words[kLogic]),
                      .count = std::max(ParseInt(words[kCount]).value_or(1), 1),
                      .mark = std::string(words[kMark]),
                      .description = std::string(words[kThingText])};
    // The parser has split the description too, so its words are joined again with single spaces.
    for (int word = kThingText + 1; word < words.Count(); ++word) Append(thing.description, ' ', words[word]);
    return thing;
}

// "0x%3.3x"
std::string ThingKey(int type) {
    // Eight characters hold any 32-bit value in hexadecimal, and the cast keeps a minus sign out.
    // Type 5 gives "0x005" and type 3001 gives "0xbb9", with lower-case digits.
    char text[8];
    std::string digits(text, std::to_chars(text, std::end(text), static_cast<unsigned>(type), 16).ptr);
    while (digits.size() < 3) digits.insert(0, "0");
    return "0x" + digits;
}

}  // namespace

DoomReference::DoomReference(const Settings& settings)
    : data_(IniFile::Load(DataFile(settings, "DOOMDATA.KLV"))),
      sequences_(IniFile::Load(DataFile(settings, "dm_seqs.klv"))),
      colours_(DataFile(settings, "DM_COLS.KLV")) {}

std::optional<TDOOM_ACTION> DoomReference::GetLinedefAction(int action, ConversionLog& log) const {
    // The keys have three digits, so action 1 is sought as "001". A missing key and an unreadable
    // entry raise different alerts.
    const std::optional<std::string> entry = data_.Find("LineDef_Actions", ZeroFilled(action, 3));
    if (!entry) {
        log.Alert("ERROR!!!! Invalid Linedef action " + Decimal(action));
        return std::nullopt;
    }
    std::optional<TDOOM_ACTION> parsed = ParseAction(action, TStringParserWithColon(*entry), data_);
    if (!parsed) AlertFaultyAction(action, log);
    return parsed;
}

std::optional<TDOOM_THING> DoomReference::GetThingType(int type, ConversionLog& log) const {
    const std::string key = ThingKey(type);
    const std::optional<std::string> entry = data_.Find("Thing_Types", key);
    std::optional<TDOOM_THING> parsed = entry ? ParseThing(TStringParserWithColon(*entry)) : std::nullopt;
    if (!parsed) {
        // The presence of the entry tells a faulty line in the data file from a type that the file
        // does not list.
        const char* fault = entry ? "ERROR!!!! in DOOMDATA.KLV [Thing_Types] item " : "ERROR!!!! Invalid Thing Type ";
        log.Alert(fault + Decimal(type) + " (" + key + ")");
    }
    return parsed;
}

Lines DoomReference::GetDoomSequence(std::string_view section) const {
    // Key 100 holds the number of lines, and the lines follow from 101. A count of 3 reads 101 to
    // 103, and the limit of 99 ends at 199.
    constexpr int kCountKey = 100;
    if (sequences_.ReadInteger(section, "CNT", 0) != 1) return {};
    // The keys from 200 on would belong to a second sequence.
    Lines lines(std::clamp(sequences_.ReadInteger(section, Decimal(kCountKey), 0), 0, kCountKey - 1));
    // The key is raised before each reading, which skips the count itself.
    for (int key = kCountKey; std::string & line : lines) line = sequences_.ReadString(section, Decimal(++key));
    return lines;
}

void AlertFaultyAction(int action, ConversionLog& log) {
    log.Alert("ERROR!!!! in DOOMDATA.KLV [Linedef_Actions] item " + Decimal(action));
}

}  // namespace df::kelvor

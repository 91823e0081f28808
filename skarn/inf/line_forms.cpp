/*
 * Splits the parameter text of an INF line into named fields and joins the fields back into text.
 * The parsers share one splitter, which drops the remark and the spacing and hands surplus words
 * to the final field. The builders set the separators anew, so a round trip may change blanks but
 * keeps the words.
 */
#include "skarn/inf/line_forms.h"

#include <algorithm>

#include "common/base/numbers.h"
#include "common/base/text.h"
#include "skarn/document/inf_words.h"

namespace df::skarn {
namespace {

// Exactly that many texts: single words, then all that remains.
Lines Fields(std::string_view parameters, std::size_t count) {
    Lines fields(count);
    for (std::size_t i = 0; const std::string_view word : SplitWords(WithoutRemark(parameters))) {
        // The index stops at the last field: with count 2, "a b c" gives "a" and "b c". Missing
        // words leave empty fields, so callers may read all count of them. A count of 0 is not
        // allowed, as count - 1 would wrap around.
        std::string& field = fields[std::min(i++, count - 1)];
        Append(field, field.empty() ? "" : " ", word);
    }
    return fields;
}

// An empty word brings no blank, so an optional field leaves no gap.
std::string BlankAfter(const std::string& word) {
    return word.empty() ? word : word + ' ';
}

std::string BlankBefore(const std::string& word) {
    return word.empty() ? word : ' ' + word;
}

}  // namespace

StopForm StopForm::Parse(std::string_view parameters) {
    parameters = Trim(parameters);
    const bool relative = parameters.starts_with('@');
    // The mark is cut off before the split, so "@5" and "@ 5" both give the value "5".
    const Lines fields = Fields(parameters.substr(relative ? 1 : 0), 2);
    return {relative, fields[0], fields[1]};
}

std::string StopForm::Build() const {
    return (relative ? "@" : "") + value + ' ' + wait;
}

AdjoinForm AdjoinForm::Parse(std::string_view parameters) {
    const Lines fields = Fields(parameters, 5);
    return {fields[0], fields[1], fields[2], fields[3], fields[4]};
}

std::string AdjoinForm::Build() const {
    return stop + ' ' + BlankAfter(sector1) + wall1 + ' ' + BlankAfter(sector2) + wall2 + ' ';
}

MessageForm MessageForm::Parse(std::string_view parameters) {
    const InfMessage message = SplitMessage(parameters);
    const Lines rest = Fields(message.parameters, 2);
    return {std::string(message.stop),
            std::string(message.sector),
            std::string(message.wall),
            std::string(message.word),
            rest[0],
            rest[1]};
}

std::string MessageForm::Build() const {
    // Without a sector the receiver is already "1 " and gets a second blank below, which makes "1
    // done".
    const std::string receiver = BlankAfter(stop) + sector + (wall.empty() ? "" : '(' + wall + ')');
    return BlankAfter(receiver) + word + BlankBefore(parameter1) + BlankBefore(parameter2);
}

// A lone "0" is the sound that silences, not a number before one.
SoundForm SoundForm::Parse(std::string_view parameters) {
    const Lines fields = Fields(parameters, 3);
    // "2 a.voc" has the number 2, while in "wind.voc 1 2 3" the first word is no integer, so it is
    // the sound and "1 2 3" the rest.
    if (!fields[1].empty() && ParseInt(fields[0])) return {fields[0], fields[1], fields[2]};
    return {"", fields[0], fields[1] + BlankBefore(fields[2])};
}

std::string SoundForm::Build() const {
    return BlankAfter(number) + sound + BlankBefore(rest);
}

TextureForm TextureForm::Parse(std::string_view parameters) {
    const Lines fields = Fields(parameters, 3);
    return {fields[0], fields[1], fields[2]};
}

std::string TextureForm::Build() const {
    return stop + ' ' + flag + ' ' + sector;
}

}  // namespace df::skarn

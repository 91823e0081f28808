/*
 * Writes the text of an INF item or class from the user's choices, in the order header, "seq",
 * class, its settings, targets and "seqend". Header and class lines pass through LineWith, which
 * fills a missing choice with the placeholder and reports it. The elevator flag then decides which
 * of the two Append functions writes the rest.
 */
#include "kelvor/editors/inf/item_template.h"

#include "common/base/numbers.h"

namespace df::kelvor {
namespace {

std::string LineWith(std::string_view before, const std::string& choice, std::string_view after,
                     std::vector<DubiousLine>& dubious) {
    const auto line = [&](std::string_view value) { return std::string(before).append(value).append(after); };
    if (!choice.empty()) return line(choice);
    dubious.push_back({line(""), line(kPlaceholder)});
    return line(kPlaceholder);
}

std::string Header(const ItemTemplate& choices, std::vector<DubiousLine>& dubious) {
    if (choices.new_item == InfItemKind::kLevel) return "item: level";
    if (choices.new_item == InfItemKind::kSector) return LineWith("item: sector  name: ", choices.sector, "", dubious);
    return LineWith("item: line    name: ", choices.sector, "  num: " + Decimal(choices.wall), dubious);
}

void AppendElevator(std::string& text, const ItemTemplate& choices) {
    if (choices.speed) Append(text, "\n      speed: ", Decimal(*choices.speed));
    // Stops count from 0 and a message takes the number of its stop: 2 stops with messages give
    // stop 0, message 0, stop 1, message 1.
    for (int stop = 0; stop < choices.stops; ++stop) {
        Append(text, "\n      stop: ", Decimal(stop));
        if (choices.messages) Append(text, "\n        message: ", Decimal(stop));
    }
    for (const std::string& slave : choices.targets) Append(text, "\n      slave: ", slave);
}

void AppendTrigger(std::string& text, const ItemTemplate& choices) {
    for (const std::string& client : choices.targets) {
        Append(text, "\n      client: ", client);
        if (choices.messages) text += "\n        message: ";
    }
}

}  // namespace

std::string WriteItemTemplate(const ItemTemplate& choices, std::vector<DubiousLine>& dubious) {
    std::string text;
    if (choices.new_item) Append(text, Header(choices, dubious), '\n');
    if (choices.with_seq) text += "  seq";
    // The break is written even when nothing stands before it, so a bare class starts on a line of
    // its own below the caret.
    Append(text, '\n', LineWith("    class: ", choices.class_text, "", dubious));
    if (choices.master_off) text += "\n      master: off";
    if (choices.event_mask) Append(text, "\n      event_mask: ", Decimal(*choices.event_mask));
    (choices.elevator ? AppendElevator : AppendTrigger)(text, choices);
    if (choices.with_seq) text += "\n  seqend";
    return text;
}

}  // namespace df::kelvor

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kelvor/editors/inf/inf_text.h"

// The text of an INF item, or of one more class for an item, written from a few choices.
namespace df::kelvor {

enum class InfItemKind { kSector, kLine, kLevel };

struct ItemTemplate {
    std::optional<InfItemKind> new_item;  // nothing for a text that goes into an existing item
    std::string sector;
    int wall = 0;
    bool with_seq = true;

    bool elevator = true;
    std::string class_text;  // as "elevator door"
    bool master_off = false;
    std::optional<int> event_mask;
    std::optional<int> speed;  // speed and stops are an elevator's
    int stops = 0;
    bool messages = true;
    Lines targets;  // an elevator's slaves, a trigger's clients
};

// Lines are separated by "\n". The text goes on at the caret, so only a header or "seq" begins without a break.
// A sector or a class that was not chosen is written as the placeholder.
std::string WriteItemTemplate(const ItemTemplate& choices, std::vector<DubiousLine>& dubious);

}  // namespace df::kelvor

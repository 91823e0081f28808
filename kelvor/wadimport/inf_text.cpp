/*
 * Collects INF items as text and counts them on the way; the header is put in front only by
 * Text(), because it states the final count.
 */
#include "kelvor/wadimport/inf_text.h"

#include "common/base/numbers.h"

namespace df::kelvor {

// This item is counted like the others, so the text of a fresh object already says "items 1".
INFText::INFText() {
    SectorItem(kCompleteSector);
    Class("elevator move_floor");
    Speed("0");
    Stop("1 hold");
    Stop("2 complete");
    ItemEnd();
    BlankLine();
}

void INFText::SectorItem(std::string_view sector) {
    BeginItem("sector name: " + std::string(sector));
}

void INFText::LineItem(std::string_view sector, int wall) {
    BeginItem("line name: " + std::string(sector) + " num: " + Decimal(wall));
}

void INFText::EntityMask(std::string_view mask) {
    if (!mask.empty()) FreeLine("entity_mask: ", mask);
}

std::string INFText::Text() const {
    return JoinLines({"INF 1.0", "", "LEVELNAME SECBASE", "", "items " + Decimal(INFItemCount), ""}) + items_;
}

void INFText::BeginItem(const std::string& address) {
    AppendLine(items_, "item: ", address);
    AppendLine(items_, " seq");
    ++INFItemCount;
}

}  // namespace df::kelvor

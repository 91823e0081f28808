#pragma once

#include <string>
#include <string_view>

#include "common/base/text.h"

namespace df::kelvor {

// The sector whose elevator ends the mission.
inline constexpr char kCompleteSector[] = "complete";

// The INF of an imported level, line by line. It begins with the item that completes the mission.
class INFText {
public:
    INFText();

    void BlankLine() { AppendLine(items_); }
    void Comment(std::string_view text) { AppendLine(items_, "/* ", text, " */"); }
    void SectorItem(std::string_view sector);
    void LineItem(std::string_view sector, int wall);
    void Class(std::string_view text) { AppendLine(items_, "  class: ", text); }
    void MasterOff() { FreeLine("master: off"); }
    void Stop(std::string_view text) { FreeLine("stop: ", text); }
    void EventMask(std::string_view mask) { FreeLine("event_mask: ", mask); }
    // Nothing for an empty mask.
    void EntityMask(std::string_view mask);
    void Message(std::string_view text) { AppendLine(items_, "     message: ", text); }
    void Speed(std::string_view speed) { FreeLine("speed: ", speed); }
    void Key(std::string_view colour) { FreeLine("key: ", colour); }
    void Client(std::string_view sector) { AppendLine(items_, "    client: ", sector); }
    void Slave(std::string_view sector) { AppendLine(items_, "    slave: ", sector); }
    void ItemEnd() { AppendLine(items_, " seqend"); }

    template <typename... Pieces>
    void FreeLine(const Pieces&... pieces) {
        AppendLine(items_, "   ", pieces...);
    }

    // With the header, which counts the items.
    std::string Text() const;

private:
    void BeginItem(const std::string& address);

    std::string items_;
    int INFItemCount = 0;
};

}  // namespace df::kelvor

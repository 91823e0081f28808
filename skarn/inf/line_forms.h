#pragma once

#include <string>
#include <string_view>

// The parameters of the lines that have a page, as fields. Words may be separated by any number of blanks. The last
// field takes whatever words are left, so that building a parsed line loses none of them.
namespace df::skarn {

// "@-2 hold"
struct StopForm {
    bool relative = false;
    std::string value;  // a number or a sector
    std::string wait;   // hold, terminate, complete, a time, or nothing

    static StopForm Parse(std::string_view parameters);
    std::string Build() const;
};

// "1 hall 2 lift 0 "
struct AdjoinForm {
    std::string stop;
    std::string sector1;
    std::string wall1;
    std::string sector2;
    std::string wall2;

    static AdjoinForm Parse(std::string_view parameters);
    std::string Build() const;
};

// "1 door(3) set_bits 1 8"
struct MessageForm {
    std::string stop;
    std::string sector;
    std::string wall;
    std::string word;
    std::string parameter1;
    std::string parameter2;

    static MessageForm Parse(std::string_view parameters);
    std::string Build() const;
};

// "2 door.voc" or "door.voc": the lines page:, sound: and amb_sound:.
struct SoundForm {
    std::string number;
    std::string sound;
    std::string rest;

    static SoundForm Parse(std::string_view parameters);
    std::string Build() const;
};

// "1 0 donor"
struct TextureForm {
    std::string stop;
    std::string flag;
    std::string sector;

    static TextureForm Parse(std::string_view parameters);
    std::string Build() const;
};

}  // namespace df::skarn

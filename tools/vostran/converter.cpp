/*
 * Converts the entries of a list from a DOOM WAD into BM, FME and WAX files. Run goes through the
 * list, where a heading selects the conversion for the lines after it, and ConvertEntry calls that
 * conversion by its member pointer. The conversions report trouble by throwing Error, which
 * ConvertEntry turns into false, so one bad entry does not stop the rest. Run gathers the failed
 * lines and writes them to errors.lst.
 */
#include "tools/vostran/converter.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "common/base/error.h"
#include "common/formats/bm.h"
#include "tools/vostran/wax_builder.h"

namespace df::vostran {
namespace {

constexpr std::size_t kSwitchStateAt = 2;

// No reader looks at these bytes of a switch's images.
constexpr decltype(BmHeader::spare) kSwitchSpare = {0, 0, 0, 0x74, 0x31, 0x44};

BmImage MakeImage(Picture picture, std::uint8_t transparent) {
    BmImage image = MakeBmImage(std::move(picture), transparent);
    // For a height that is a power of two this is its exponent: 128 has a bit width of 8, which
    // gives 7.
    image.header.log_size_y = static_cast<std::uint8_t>(std::bit_width<unsigned>(image.picture.Height()) - 1);
    return image;
}

Bytes SingleBm(Picture picture) {
    return WriteBm(MakeImage(std::move(picture), kBmTransparent));
}

bool IsSky(std::string_view name) {
    // Exactly one character must follow, so SKY1 is a sky, but SKY and SKY10 are not.
    return name.size() == 4 && name.starts_with("SKY");
}

}  // namespace

TConverter::TConverter(ByteView wad, const Path& output_folder, std::ostream& console)
    : console_(console), wad_(wad, console), output_(output_folder, console) {}

bool TConverter::Run(const Lines& list) {
    const Section* section = nullptr;
    const Section* section_of_last_error = nullptr;
    std::string errors;
    for (const std::string& line : list) {
        if (line.starts_with('[')) {
            // An unknown heading gives null, and its lines are then skipped without counting as
            // errors, like lines before the first heading.
            section = FindSection(line);
        } else if (!line.empty() && section != nullptr && !ConvertEntry(*section, line)) {
            console_ << "Error occured: " << line << '\n';
            // The heading is added only when the last failure was in another section, so two
            // failures in a row under [FLATS] share one heading. The text thus has the form of a
            // list itself.
            if (std::exchange(section_of_last_error, section) != section) AppendLine(errors, section->heading);
            AppendLine(errors, line);
        }
    }
    if (errors.empty()) return true;
    try {
        output_.Write("errors.lst", AsBytes(errors), {.cannot_create = "Can't create file errors.lst\n"});
    } catch (const Error&) {
        // The folder has said so on the console, and the run has failed already.
    }
    return false;
}

const TConverter::Section* TConverter::FindSection(std::string_view heading) {
    static constexpr Section kSections[] = {
        {"[FLATS]", &TConverter::ConvertFlat},
        {"[TEXTURES]", &TConverter::ConvertTexture},
        {"[SPRITES]", &TConverter::ConvertSprite},
        {"[FRAMES]", &TConverter::ConvertFrame},
    };
    const auto found = std::ranges::find(kSections, ToUpper(heading), &Section::heading);
    return found == std::end(kSections) ? nullptr : found;
}

bool TConverter::ConvertEntry(const Section& section, const std::string& line) {
    // Only the beginning of the line is the name; whatever follows is ignored, though errors.lst
    // gets the whole line.
    const std::string name = ToUpper(line.substr(0, kWadNameLength));
    if (!IsBareName(name)) return false;
    try {
        (this->*section.convert)(name);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// The game lays floors and skies out the other way round.
void TConverter::ConvertFlat(const std::string& name) {
    Write(name + ".BM", SingleBm(Mirrored(wad_.LoadFlat(name))));
}

void TConverter::ConvertTexture(const std::string& name) {
    // Both prefixes have three characters, so ConvertSwitch can rely on a digit at kSwitchStateAt.
    if (name.starts_with("SW1") || name.starts_with("SW2")) return ConvertSwitch(name);
    Picture texture = PadHeightToPowerOfTwo(wad_.ComposeTexture(name));
    Write(name + ".BM", SingleBm(IsSky(name) ? Mirrored(std::move(texture)) : std::move(texture)));
}

void TConverter::ConvertSwitch(const std::string& name) {
    std::string other_state = name;
    other_state[kSwitchStateAt] = name[kSwitchStateAt] == '1' ? '2' : '1';
    Bm bm;
    // The named state comes first: SW2EXIT gives the images of SW2EXIT and then SW1EXIT.
    for (const std::string& state : {name, other_state}) {
        bm.images.push_back(MakeImage(PadHeightToPowerOfTwo(wad_.ComposeTexture(state)), kBmOpaque));
        bm.images.back().header.spare = kSwitchSpare;
    }
    output_.Write(name + ".BM", WriteMultipleBm(bm), {.writing = "Writing switch: " + name + ".BM\n"});
}

void TConverter::ConvertSprite(const std::string& name) {
    if (name.size() != kSpriteNameLength) throw Error("The name of a sprite has four characters");
    TWaxBuilder builder;
    std::string scanned;
    // The lumps of the sprite and of its partners go into one builder, and so into one WAX under
    // the first name. If any of them has no lumps, the whole entry fails and nothing is written.
    for (std::optional<std::string_view> sprite = name; sprite; sprite = FindPartnerSprite(*sprite)) {
        std::vector<const WadEntry*> lumps = wad_.FindSpriteLumps(*sprite);
        // Lumps whose names do not have the form of a sprite lump are dropped before the builder
        // takes names apart, and before the check for an empty result.
        std::erase_if(lumps, [](const WadEntry* lump) { return !IsSpriteLumpName(lump->name); });
        if (lumps.empty()) throw Error("There is no sprite " + std::string(*sprite));
        Append(scanned, "Scanning WAD for ", *sprite, " entries...");
        for (const WadEntry* lump : lumps) builder.AddLump(lump->name, wad_.LoadPicture(*lump));
    }
    // The WAX is built before Write is entered, so the collected messages are passed on only when
    // the conversion has succeeded.
    output_.Write(name + ".wax", std::move(builder).WriteWax(), {.writing = scanned + "\r\nWriting WAX...\n"});
}

void TConverter::ConvertFrame(const std::string& name) {
    const DoomPicture picture = wad_.LoadFrame(name);
    Write(name + ".FME", WriteFme(InsertionPoint(picture), EncodeCell(picture)));
}

void TConverter::Write(const std::string& file_name, ByteView content) {
    output_.Write(file_name, content,
                  {.writing = "Writing " + file_name + "\n", .cannot_create = "Can't create file " + file_name + "\n"});
}

}  // namespace df::vostran

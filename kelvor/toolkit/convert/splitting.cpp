/*
 * Splits an ANIM or a multiple BM into numbered part files and groups such files into one again.
 * Splitting collects all parts in memory before WriteParts touches the folder. Grouping passes the
 * names through ReadParts, which sorts, reads and decodes them, and replaces the target only when
 * that has succeeded. A BM's frame rate travels in an INI file beside its parts, and SplitKind
 * maps between the names of the whole and of the folder.
 */
#include "kelvor/toolkit/convert/splitting.h"

#include <algorithm>
#include <limits>

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "common/base/numbers.h"
#include "common/formats/bm.h"
#include "common/formats/delt.h"
#include "kelvor/toolkit/captioned.h"
#include "kelvor/toolkit/convert/routine.h"

namespace df::kelvor {
namespace {

constexpr std::string_view kRateFile = "multi_bm.ini";
constexpr std::string_view kRateSection = "MULTI_BM";
constexpr std::string_view kRateKey = "Frame Rate";

// Half a split would look like a whole one, and could be grouped over the original.
void WriteParts(const Path& folder, const std::vector<Bytes>& parts, std::string_view extension,
                std::optional<int> frame_rate = {}) {
    // Must be asked before CreateFolder, as afterwards the folder exists in either case. Only a
    // folder made here may be removed on failure; one that was there before can hold the user's
    // own files.
    const bool is_new = !std::filesystem::exists(folder);
    CreateFolder(folder);
    try {
        for (int i = 0; i < CountOf(parts); ++i) {
            const Path file = folder / (ZeroFilled(i, 3) + std::string(extension));
            // A new folder has no files whose spelling could differ, so the lookup is skipped. Its
            // files need no flush either, since the folder goes as a whole if the split fails. In
            // an existing folder, files are overwritten and are flushed to disk.
            ReplaceFile(is_new ? file : ResolveNoCase(file), parts[i], is_new ? Flush::kNo : Flush::kToDisk);
        }
        if (frame_rate) StoreFrameRate(folder, *frame_rate);
    } catch (const Error&) {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed removal cannot hide the
        // error that is passed on below.
        if (is_new) std::filesystem::remove_all(folder, ignored);
        throw;
    }
}

// By name alone, "1000" would come before "101".
void SortByNumber(Lines& names) {
    // "007.dlt" counts as 7. Names without a leading digit get the highest value and come last,
    // and the stable sort keeps equal ones in the order given.
    std::ranges::stable_sort(names, {}, [](const std::string& name) {
        const bool numbered = !name.empty() && name.front() >= '0' && name.front() <= '9';
        return numbered ? LeadingInt(name) : std::numeric_limits<std::int32_t>::max();
    });
}

// The part type is deduced from the decoder's pointer, so it takes a plain function and not a
// lambda. The file's bytes last for one round of the loop, so a decoder must return data of its
// own, as CheckedFrame does by copying.
template <typename Part>
std::vector<Part> ReadParts(const Path& folder, Lines names, Part (*decode)(ByteView)) {
    SortByNumber(names);
    std::vector<Part> parts;
    for (const std::string& name : names) {
        const Bytes file = ReadFile(ResolveNoCase(folder / name));
        try {
            parts.push_back(decode(file));
        } catch (const Error& error) {
            throw Error(name + ": " + error.what());
        }
    }
    return parts;
}

// An empty file is a frame that the ANIM leaves out.
Bytes CheckedFrame(ByteView file) {
    // The decoded picture is dropped; the call is there to throw on a damaged DELT before it gets
    // into the ANIM.
    if (!file.empty()) ReadDelt(file);
    return ToBytes(file);
}

// Some writers leave the data size out, but the game finds the next picture by it.
BmImage WithTrueDataSize(BmImage image) {
    // A picture of 64 by 32 gets 2048.
    image.header.data_size = CountOf(image.picture.Pixels());
    return image;
}

BmImage SubImage(ByteView file) {
    if (ReadBmHeader(file).IsMultiple()) throw Error("A multiple BM cannot be a part of another");
    return WithTrueDataSize(ReadBm(file).images.front());
}

}  // namespace

void ANIMSplit(const Path& anim, const Path& folder) {
    Captioned(Routine("ANIMSplit").Caption(), [&] {
        const MappedFile file(ResolveNoCase(anim));
        std::vector<Bytes> parts;
        for (const ByteView frame : ReadAnim(file.View())) parts.push_back(ToBytes(frame));
        WriteParts(folder, parts, kAnimSplit.part_extension);
    });
}

void BMSplit(const Path& bm, const Path& folder) {
    Captioned(Routine("BMSplit").Caption(), [&] {
        const MappedFile file(ResolveNoCase(bm));
        // ReadBm takes single BMs too, so without this check one would be split into a single
        // part.
        if (!ReadBmHeader(file.View()).IsMultiple()) throw Error("BM is NOT multiple !");
        const Bm whole = ReadBm(file.View());
        std::vector<Bytes> parts;
        parts.reserve(whole.images.size());
        for (const BmImage& image : whole.images) parts.push_back(WriteBm(WithTrueDataSize(image)));
        WriteParts(folder, parts, kBmSplit.part_extension, whole.frame_rate);
    });
}

void ANIMGroup(const Path& anim, const Path& folder, Lines names) {
    Captioned(Routine("ANIMGroup").Caption(), [&] {
        if (names.empty()) throw Error("No DELT found !");
        ReplaceFile(ResolveNoCase(anim), WriteAnim(ReadParts(folder, std::move(names), CheckedFrame)));
    });
}

void BMGroup(const Path& bm, const Path& folder, Lines names) {
    Captioned(Routine("BMGroup").Caption(), [&] {
        // The choice of the model header below needs at least one image.
        if (names.empty()) throw Error("No BM found !");
        Bm whole{.frame_rate = static_cast<std::uint8_t>(StoredFrameRate(folder, 0)),
                 .images = ReadParts(folder, std::move(names), SubImage)};
        // The second image is the model for the common header, and the first one only when it
        // stands alone. Apart from these two fields and the frame rate, the header keeps its
        // defaults.
        const BmHeader& model = whole.images[whole.images.size() > 1 ? 1 : 0].header;
        whole.header = {.transparent = model.transparent, .log_size_y = model.log_size_y};
        ReplaceFile(ResolveNoCase(bm), WriteMultipleBm(whole));
    });
}

int StoredFrameRate(const Path& folder, int fallback) {
    return IniFile::Load(folder / kRateFile).ReadInteger(kRateSection, kRateKey, fallback);
}

void StoreFrameRate(const Path& folder, int rate) {
    IniFile::Update(folder / kRateFile, [rate](IniFile& ini) { ini.WriteInteger(kRateSection, kRateKey, rate); });
}

Path SplitKind::FolderOf(const Path& whole) const {
    return ResolveNoCase(WithExtension(whole, folder_extension));
}

Path SplitKind::WholeOf(const Path& folder) const {
    // WithExtension would turn a folder of any name into a file name, "sprites" into
    // "sprites.anm", so the ending has to be checked first.
    if (!HasExtension(folder, folder_extension)) {
        throw Error("The name of the directory " + folder.string() + " must end in " + std::string(folder_extension),
                    Routine("New " + std::string(name)).Caption());
    }
    return ResolveNoCase(WithExtension(folder, extension));
}

}  // namespace df::kelvor

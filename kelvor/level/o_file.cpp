/*
 * Turns the text of an O file into a level's objects and back. Reading goes line by line through
 * OReader, which remembers whether it is in a comment or a sequence, into a scratch level whose
 * parts replace the real ones at the end. The resource tables have to come before the objects in
 * the text, because an object's data number is turned into a name as soon as its line is read.
 * Writing first collects and numbers the names in use, and then writes the objects with those
 * numbers.
 */
#include "kelvor/level/o_file.h"

#include <algorithm>

#include "kelvor/level/level_text.h"
#include "kelvor/level/name_table.h"

namespace df::kelvor {
namespace {

// Ties an object class to its keywords in the file and to the list of Level that holds its names,
// so that reading and writing run over the same rows.
struct ResourceTable {
    std::string_view object_class;
    std::string_view count_keyword;
    std::string_view entry_keyword;
    std::string_view title;
    std::string_view compile_step;
    Lines Level::*names;
};

constexpr ResourceTable kResourceTables[] = {
    {"3D", "PODS", "POD:", "3D OBJECTS", "Compiling PODS (3DO) TABLE...", &Level::PodList},
    {"SPRITE", "SPRS", "SPR:", "SPRITES", "Compiling SPRITES (WAX) TABLE...", &Level::SpriteList},
    {"FRAME", "FMES", "FME:", "FRAMES", "Compiling FRAMES (FME) TABLE...", &Level::FrameList},
    {"SOUND", "SOUNDS", "SOUND:", "SOUNDS", "Compiling SOUNDS (VOC) TABLE...", &Level::SoundList},
};

// Item 0 is the whole line, so nine pairs of keyword and value make 19 items, and SEC with its
// number makes 21.
constexpr int kItemsOfAClassLine = 19;
constexpr int kItemsWithASector = 21;

const ResourceTable* TableOf(std::string_view object_class) {
    const auto* table = std::ranges::find(kResourceTables, object_class, &ResourceTable::object_class);
    return table != std::end(kResourceTables) ? table : nullptr;
}

class OReader {
public:
    OReader(const ObjectColours& colours, Level& level, Progress& progress)
        : colours_(colours), level_(level), progress_(progress) {}

    void ReadLine(std::string_view line) {
        // Comments come first, so that a CLASS: inside one makes no object. A comment that closes
        // on its own line ends at once, and the rest of that line is dropped.
        if (in_comment_ || line.starts_with("/*")) {
            in_comment_ = !Contains(line, "*/");
        } else if (StartsWithNoCase(line, "CLASS:")) {
            level_.ObjectList.push_back(Object(TStringParser(line)));
            in_sequence_ = false;
            progress_.Advance();
        } else if (StartsWithNoCase(line, "SEQ")) {
            in_sequence_ = !StartsWithNoCase(line, "SEQEND");
        } else if (in_sequence_ || !(line.starts_with('#') || ReadHeaderLine(TStringParser(line)))) {
            // Within a sequence a line is kept even if it starts with # or looks like a header;
            // outside, only if it is neither. Lines before the first object are dropped.
            if (!level_.ObjectList.empty()) level_.ObjectList.back().Seq.emplace_back(line);
        }
    }

private:
    bool ReadHeaderLine(const TStringParser& words) {
        const auto is = [&](std::string_view keyword) { return StartsWithNoCase(words[0], keyword); };
        for (const ResourceTable& table : kResourceTables) {
            if (is(table.count_keyword)) {
                BeginCountedBlock(words, "Parsing " + std::string(table.title) + "...", progress_);
                return true;
            }
            if (is(table.entry_keyword)) {
                ReadTableLine(words, level_.*table.names);
                progress_.Advance();
                return true;
            }
        }
        if (is("LEVELNAME")) {
            if (words.Count() >= 3) level_.O_LEVELNAME = words[2];
        } else if (is("OBJECTS")) {
            BeginCountedBlock(words, "Parsing OBJECTS...", progress_);
        } else if (EqualsNoCase(words[1], "O")) {
            // The whole word is compared, because OBJECTS starts with an O too.
            if (words.Count() >= 3) level_.O_VERSION = words[2];
        } else {
            return false;
        }
        return true;
    }

    TOB Object(const TStringParser& words) const {
        // A short line still gives an object, black and in sector 0, so that the objects after it
        // keep their numbers.
        if (words.Count() < kItemsOfAClassLine) return {.Sec = 0, .Col = 0};
        TOB object{.X = words.Real(6), .Y = -words.Real(8), .Z = words.Real(10)};
        object.Pitch = words.Real(12);
        object.Yaw = words.Real(14);
        object.Roll = words.Real(16);
        object.ObClass = words[2].substr(0, kResourceNameLength);
        // These two have no table, so the class word serves as the name by which the colour is
        // found.
        if (object.ObClass == "SPIRIT" || object.ObClass == "SAFE") {
            object.DataName = object.ObClass;
        } else if (const ResourceTable* table = TableOf(object.ObClass)) {
            const Lines& names = level_.*table->names;
            // A number past the end of the table leaves the name empty, while a negative one gets
            // to TableEntry, which throws.
            if (const int number = words.Int32(4); number < CountOf(names)) object.DataName = TableEntry(names, number);
        }
        object.Diff = words.Int16(18);
        // A comment may stand where the sector would.
        if (words.Count() >= kItemsWithASector && StartsWithNoCase(words[19], "SEC")) object.Sec = words.Int16(20);
        object.Col = colours_.Of(object.DataName);
        return object;
    }

    const ObjectColours& colours_;
    Level& level_;
    Progress& progress_;
    bool in_comment_ = false;
    bool in_sequence_ = false;
};

void AppendSectionTitle(std::string& text, std::string_view title) {
    AppendLine(text);
    AppendLine(text, "/*");
    AppendHeading(text, title);
    AppendLine(text, "*/");
}

void AppendObject(std::string& text, const TOB& object, int number, int data_number) {
    const auto measure = [](double value) { return Fixed(value, 2, -5); };
    AppendLine(text, "/* ", ZeroFilled(number, 3), ' ', RPad(object.DataName, 13), " */");
    // Values are read by their place in the line, so the class cannot be left out.
    Append(text, "CLASS: ", RPad(object.ObClass.empty() ? "NONE" : object.ObClass, 7),
           " DATA: ", Decimal(data_number, 2));
    Append(text, " X: ", measure(object.X), " Y: ", measure(-object.Y), " Z: ", measure(object.Z));
    Append(text, " PCH: ", measure(object.Pitch), " YAW: ", measure(object.Yaw), " ROL: ", measure(object.Roll));
    AppendLine(text, " DIFF: ", Decimal(object.Diff), " SEC: ", Decimal(object.Sec));
    // Reading drops the SEQ and SEQEND lines and the indent, so loading and saving again does not
    // pile them up.
    if (!object.Seq.empty()) {
        AppendLine(text, " SEQ");
        for (const std::string& line : object.Seq) AppendLine(text, "  ", line);
        AppendLine(text, " SEQEND");
    }
    AppendLine(text);
}

}  // namespace

ObjectColours LoadObjectColours(const Path& program_dir) {
    return ObjectColours(program_dir / "KLVDATA/OB_COLS.KLV");
}

bool IsGenerator(const Lines& sequence) {
    // Item 2 is the second word of the first line; it must match in exact capitals.
    return !sequence.empty() && TStringParser(sequence.front())[2] == "GENERATOR";
}

void ParseO(std::string_view text, const ObjectColours& colours, Level& level, Progress& progress) {
    // The old header values are the defaults for a text that lacks them. A throw while reading
    // leaves only this scratch level half filled.
    Level read{.O_VERSION = level.O_VERSION, .O_LEVELNAME = level.O_LEVELNAME};
    OReader reader(colours, read, progress);
    for (LevelTextReader lines(text); const auto line = lines.NextLine();) reader.ReadLine(*line);
    // The logic follows the CLASS: line, so this waits until the sequences are complete.
    for (TOB& object : read.ObjectList) object.Generator = IsGenerator(object.Seq) ? 1 : 0;

    level.ObjectList = std::move(read.ObjectList);
    for (const ResourceTable& table : kResourceTables) level.*table.names = std::move(read.*table.names);
    level.O_VERSION = read.O_VERSION;
    level.O_LEVELNAME = read.O_LEVELNAME;
    level.ObjectsLoaded = true;
}

std::string FormatO(Level& level, Progress& progress) {
    std::string text;
    AppendLine(text, "O ", level.O_VERSION);
    AppendLine(text, "/*");
    AppendBanner(text);
    AppendLine(text, "*/");
    AppendLine(text, "LEVELNAME ", level.O_LEVELNAME);

    // The tables hold views of the objects' names, so the object list must stay as it is until the
    // last number is written.
    std::map<std::string_view, NameTable> names_of_class;
    for (const ResourceTable& table : kResourceTables) {
        NameTable& names = names_of_class[table.object_class];
        progress.Step(table.compile_step, CountOf(level.ObjectList));
        for (const TOB& object : level.ObjectList) {
            if (object.ObClass == table.object_class) names.Add(object.DataName);
            progress.Advance();
        }
        level.*table.names = names.Finish();
        AppendSectionTitle(text, table.title);
        AppendLine(text, table.count_keyword, ' ', Decimal(CountOf(level.*table.names)));
        AppendTableLines(text, table.entry_keyword, level.*table.names);
    }

    AppendSectionTitle(text, "OBJECT DEFINITIONS");
    AppendLine(text, "OBJECTS ", Decimal(CountOf(level.ObjectList)));
    AppendLine(text);
    progress.Step("Writing OBJECTS...", CountOf(level.ObjectList));
    for (int number = 0; const TOB& object : level.ObjectList) {
        // A class without a table, such as SPIRIT, is written with data number 0.
        const auto names = names_of_class.find(object.ObClass);
        AppendObject(text, object, number++,
                     names != names_of_class.end() ? names->second.NumberOf(object.DataName) : 0);
        progress.Advance();
    }
    return text;
}

bool LoadOFile(const Path& path, const ObjectColours& colours, Level& level, Prompter& prompter, Progress& progress) {
    const std::optional<MappedFile> file = OpenLevelText(path, prompter);
    if (!file) return false;
    const ProgressJob job(progress, "Loading O File");
    ParseO(AsText(file->View()), colours, level, progress);
    return true;
}

void SaveOFile(FileReplacement& file, Level& level, Progress& progress) {
    const ProgressJob job(progress, "Saving O File");
    // The whole text is built before any of it is written, so a throw in FormatO writes nothing.
    file.Write(FormatO(level, progress));
    file.Finish();
}

}  // namespace df::kelvor

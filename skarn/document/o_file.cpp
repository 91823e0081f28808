/*
 * Reads and writes O text: the header, four resource tables and the objects with their logic.
 * ReadO takes the header and tables, then gives the reader to an ObjectReader, which works line by
 * line because blank lines and comments carry meaning between objects. Each object's resource name
 * and colour are settled from the tables read before it, so the tables have to precede OBJECTS.
 * WriteO produces the same layout, including the comments from which a name can be recovered.
 */
#include <utility>

#include "common/base/numbers.h"
#include "common/base/paths.h"
#include "common/base/text.h"
#include "skarn/document/level_text.h"
#include "skarn/document/objects.h"

namespace df::skarn {
namespace {

// Stays on an object until UpdateMapColor has a rule for its class or its logic; a sound, for
// instance, keeps it.
constexpr MapColor kUnknownKindColor = {255, 0, 0};

// One row serves both reading and writing. The pointer to member picks the table out of whichever
// file is at hand.
struct ResourceTable {
    std::string_view count_keyword;
    std::string_view entry_keyword;
    NameTable CDataObjectFile::*names;
};

constexpr ResourceTable kResourceTables[] = {
    {"PODS", " POD:", &CDataObjectFile::m_pPods},
    {"SPRS", " SPR:", &CDataObjectFile::m_pSprites},
    {"FMES", " FME:", &CDataObjectFile::m_pFrames},
    {"SOUNDS", " SOUND:", &CDataObjectFile::m_pSounds},
};

// Holds the state that decides to which object a line belongs. It refers to the reader and the
// file, so both must outlive it, and it expects a file without objects, since
// shares_with_previous_ is filled in step with the objects from index 0.
class ObjectReader {
public:
    ObjectReader(LineReader& lines, CDataObjectFile& file) : lines_(lines), file_(file), objects_(file.m_pObjects) {}

    void Read(int count) {
        while (lines_.Next()) {
            if (lines_.Content().empty()) {
                ReadCommentOrGap();
            } else if (lines_.Is("class")) {
                // Stops at the first class line beyond the count and not right after the last
                // object, whose logic is still to come.
                if (CountOf(objects_) >= count) break;
                ReadClassLine();
            } else if (lines_.Is("seq") || lines_.Is("seqend")) {
                // SEQ opens the last object again even after a gap, while SEQEND closes it.
                in_sequence_ = open_ = lines_.Is("seq");
            } else if (open_ && !objects_.empty()) {
                ReadLogicLine();
            }
        }
        // Objects of one class that follow one another directly share the logic that stands under the last of them.
        for (int i = CountOf(objects_) - 1; i > 0; --i) {
            // Going backwards passes logic along a whole run: if 1 and 2 both share with their
            // predecessor, 2 gives its lines to 1, and 1 then gives its own and those to 0.
            if (!shares_with_previous_[i]) continue;
            objects_[i - 1].m_pSeq.insert(objects_[i - 1].m_pSeq.end(), objects_[i].m_pSeq.begin(),
                                          objects_[i].m_pSeq.end());
        }
    }

private:
    void ReadCommentOrGap() {
        Words words(lines_.Raw());
        const std::string_view first = words.Next();
        // A blank line ends the object, but not within a sequence or a long comment.
        if (first.empty() && !in_sequence_ && !lines_.InLongComment()) open_ = false;
        if (first == "/*" && ParseInt(words.Next())) {
            if (std::string name = words.Name(); name != "*/") commented_name_ = std::move(name);
        }
    }

    void ReadClassLine() {
        Words words(lines_.Content());
        words.Next();
        CDataObjectItem object{.m_nNumber = CountOf(objects_),
                               .m_strClass = words.Name(),
                               .m_nData = words.Int(),
                               .m_dX = words.Real(),
                               .m_dY = words.Real(),
                               .m_dZ = words.Real(),
                               .m_crColor = kUnknownKindColor};
        // Continued is asked before each value, so the line may break in front of any of them.
        // Values that stand nowhere become 0.
        for (double* angle : {&object.m_dPitch, &object.m_dYaw, &object.m_dRoll}) *angle = Continued(words).Real();
        object.m_nDifficulty = Continued(words).Int();
        NameResource(object);
        object.UpdateMapColor();

        // This has to be settled before the push and before open_ is set, while back() is still
        // the previous object and open_ tells whether that one has ended.
        shares_with_previous_.push_back(open_ && !objects_.empty() &&
                                        EqualsNoCase(objects_.back().m_strClass, object.m_strClass));
        objects_.push_back(std::move(object));
        open_ = true;
        in_sequence_ = false;
    }

    // The angles and the difficulty may stand on the next line.
    Words& Continued(Words& words) {
        // When numbers are left, the current line serves. Otherwise the next line is taken if it
        // begins with one of the four labels or with a bare number.
        if (words.HasNumber() || !lines_.Next()) return words;
        const bool goes_on = MatchesMask(Words(lines_.Content()).Next(), "pch;yaw;rol;diff") ||
                             ParseReal(Words(lines_.Content()).Next()).has_value();
        words = Words(goes_on ? lines_.Content() : "");
        // A line that belongs to something else, such as the next CLASS line, is given back for
        // Read to handle.
        if (!goes_on) lines_.Repeat();
        return words;
    }

    // The comment above the object is the last resort.
    void NameResource(CDataObjectItem& object) {
        const NameTable* table = file_.TableOf(object.m_strClass);
        // These two classes have no resource, so the class name stands in for one.
        if (MatchesMask(object.m_strClass, "spirit;safe")) {
            object.m_strData = ToLower(object.m_strClass);
        } else if (table != nullptr && HasIndex(*table, object.m_nData)) {
            object.m_strData = (*table)[object.m_nData].m_strName;
        } else if (!commented_name_.empty()) {
            object.m_strData = commented_name_;
        }
        // Cleared even when it was not needed, so that it cannot name a later object.
        commented_name_.clear();
    }

    void ReadLogicLine() {
        Words words(lines_.Content());
        CDataObjectSeq line{.m_strKey = std::string(words.Next())};
        const std::string_view rest = Trim(words.Rest());
        // Removes one colon between key and value; further colons belong to the value.
        line.m_strValue = Trim(rest.substr(rest.starts_with(':') ? 1 : 0));
        // The colour must be updated first, since the next statement moves the line's strings
        // away.
        objects_.back().UpdateMapColor(&line);
        objects_.back().m_pSeq.push_back(std::move(line));
    }

    LineReader& lines_;
    CDataObjectFile& file_;
    std::vector<CDataObjectItem>& objects_;
    // One flag for each object: whether it directly followed an open object of the same class.
    std::vector<bool> shares_with_previous_;
    std::string commented_name_;
    bool open_ = false;  // neither a gap nor a SEQEND has ended the last object
    // Between SEQ and SEQEND, where blank lines do not end the object.
    bool in_sequence_ = false;
};

void AppendObject(std::string& text, const CDataObjectItem& object, int number) {
    const auto measure = [](double value) { return Fixed(value, 2, 5); };
    AppendLine(text, "/* ", Decimal(number, 3), " : ", RPad(ToUpper(object.m_strData), 14), " */");
    Append(text, "CLASS: ", RPad(ToUpper(object.m_strClass), 10), " DATA: ", Decimal(object.m_nData, 3));
    Append(text, " X: ", measure(object.m_dX), " Y: ", measure(object.m_dY), " Z: ", measure(object.m_dZ));
    Append(text, " PCH: ", measure(object.m_dPitch), " YAW: ", measure(object.m_dYaw),
           " ROL: ", measure(object.m_dRoll));
    AppendLine(text, " DIFF: ", Decimal(object.m_nDifficulty, 2));
    if (!object.m_pSeq.empty()) {
        AppendLine(text, " SEQ");
        for (const CDataObjectSeq& line : object.m_pSeq) {
            // Logic that was shared on reading appears under each of the objects, because every
            // object now has its own copy.
            AppendLine(text, "  ", RPad(ToUpper(line.m_strKey) + ':', 10), ' ', ToUpper(line.m_strValue));
        }
        AppendLine(text, " SEQEND");
    }
    // Without the gap, an object that has no logic would share that of the next one.
    AppendLine(text);
}

}  // namespace

CDataObjectFile ReadO(std::string_view text) {
    CDataObjectFile file;
    for (LineReader lines(text); lines.NextWithContent();) {
        Words words(lines.Content());
        const auto is = [keyword = words.Next()](std::string_view word) { return EqualsNoCase(keyword, word); };
        if (is("objects")) {
            ObjectReader(lines, file).Read(words.Int());
            break;
        }
        if (is("o")) file.m_strVersion = words.Name();
        if (is("levelname")) file.m_strLevelName = words.Name();
        for (const ResourceTable& table : kResourceTables) {
            if (!is(table.count_keyword)) continue;
            // A table whose count is too large ends where another table or the objects begin.
            file.*table.names = ReadNameTable(lines, words.Int(), {"pods", "sprs", "fmes", "sounds", "objects"});
            // The lambda's keyword is a view of a line that the reader has now left, so it must
            // not be compared again.
            break;
        }
    }
    return file;
}

std::string WriteO(const CDataObjectFile& file, std::string_view generated_by) {
    std::string text;
    AppendBanner(text, "O 1.0", generated_by, file.m_strAuthor);
    AppendHeading(text, "General Level Information");
    AppendLine(text, "LEVELNAME ", file.m_strLevelName);
    AppendHeading(text, "3D Objects");
    for (const ResourceTable& table : kResourceTables) {
        // Puts an empty comment between the tables: the address equals the array's start only for
        // the first row.
        if (&table != kResourceTables) AppendLine(text, '#');
        AppendNameTable(text, table.count_keyword, table.entry_keyword, file.*table.names);
    }
    AppendHeading(text, "Object Definitions");
    AppendLine(text, "OBJECTS ", Decimal(CountOf(file.m_pObjects)), kLineEnd, '#');
    // The number in the comment is the position in the file, not m_nNumber.
    for (int number = 0; const CDataObjectItem& object : file.m_pObjects) AppendObject(text, object, number++);
    AppendLine(text, '#');
    return text;
}

}  // namespace df::skarn

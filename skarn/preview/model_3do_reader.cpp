/*
 * Reads the text form of a 3-D object in one pass over its lines. ReadHead takes the names, the
 * object count and the texture table; ReadObjects then collects objects, and ReadSection fills the
 * latest one table by table. All of them advance the same LineReader, so each must leave it on the
 * last line it has used.
 */
#include <algorithm>

#include "common/base/numbers.h"
#include "common/base/text.h"
#include "skarn/document/level_text.h"
#include "skarn/preview/model_3do.h"

namespace df::skarn {
namespace {

constexpr char kDosEndMark = 26;

void Parse(Words& line, C3doVertex& vertex) {
    // The order matters, as each call takes the next word. Braces guarantee evaluation from left
    // to right, which the arguments of a function call would not.
    vertex = {line.Real(), line.Real(), line.Real()};
}
void Parse(Words& line, C3doTexVertex& vertex) {
    vertex = {line.Real(), line.Real()};
}
void Parse(Words& line, C3doTexTriangle& triangle) {
    triangle = {line.Int(), line.Int(), line.Int()};
}
void Parse(Words& line, C3doTexQuad& quad) {
    quad = {line.Int(), line.Int(), line.Int(), line.Int()};
}
void Parse(Words& line, C3doTriangle& triangle) {
    triangle = {{line.Int(), line.Int(), line.Int()}, line.Int(), line.Name()};
}
void Parse(Words& line, C3doQuad& quad) {
    quad = {{line.Int(), line.Int(), line.Int(), line.Int()}, line.Int(), line.Name()};
}

// The first word of a table line is its number, which is not relied on.
template <typename Element>
void ReadTable(LineReader& lines, int count, std::vector<Element>& table, std::string_view ending_word = {}) {
    // The count is tested before a line is taken, so a full table leaves the next section's line
    // unread. A count of 0 or less takes none.
    for (; count > 0 && lines.NextWithContent(); --count) {
        Words line(lines.Content());
        const std::string_view number = line.Next();
        if (!ending_word.empty() && EqualsNoCase(number, ending_word)) return;
        // Each row gets the next free index, whatever number it bears: rows numbered 0, 1 and 5
        // end up at 0, 1 and 2.
        Parse(line, table.emplace_back());
    }
}

// What stands between quotes, else all of the text.
std::string_view Unquoted(std::string_view text) {
    const std::size_t quote = text.find('"');
    if (quote == text.npos) return Trim(text);
    text.remove_prefix(quote + 1);
    // If the closing quote is missing, find gives npos and the rest of the text is taken.
    return text.substr(0, text.find('"'));
}

// The head ends with the texture table. Gives the number of objects.
int ReadHead(LineReader& lines, C3doModel& model) {
    int objects = 0;
    while (lines.NextWithContent()) {
        Words line(lines.Content());
        // Skips the keyword, so that line stands at its value; lines.Is looks at the keyword
        // separately.
        line.Next();
        if (lines.Is("3do")) model.m_strVersion = line.Name();
        if (lines.Is("3doname")) model.m_strName = line.Name();
        if (lines.Is("palette")) model.m_strPalette = line.Name();
        if (lines.Is("objects")) objects = line.Int();
        if (lines.Is("textures")) {
            model.m_pTextures = ReadNameTable(lines, line.Int(), {"object"});
            // Whatever follows the texture table is left to ReadObjects, so the object count is
            // only found when it stands before the table.
            break;
        }
    }
    return objects;
}

// The line is passed with its first word already taken. "texture vertices 4" reads four rows of
// texture vertices, while "texture 2" makes entry 2 of the model's table the object's texture.
void ReadTextureSection(LineReader& lines, Words line, C3doObject& object) {
    const std::string_view kind = line.Next();
    if (EqualsNoCase(kind, "vertices")) {
        ReadTable(lines, line.Int(), object.m_pTexVertices);
    } else if (EqualsNoCase(kind, "quads")) {
        ReadTable(lines, line.Int(), object.m_pTexQuads);
    } else if (EqualsNoCase(kind, "triangles")) {
        ReadTable(lines, line.Int(), object.m_pTexTriangles);
    } else {
        object.m_nTexture = LeadingInt(kind);
    }
}

// False when the current line begins none.
bool ReadSection(LineReader& lines, C3doObject& object) {
    Words line(lines.Content());
    line.Next();
    if (lines.Is("vertices")) {
        ReadTable(lines, line.Int(), object.m_pVertices, "quads");
    } else if (lines.Is("quads")) {
        ReadTable(lines, line.Int(), object.m_pQuads);
    } else if (lines.Is("triangles")) {
        ReadTable(lines, line.Int(), object.m_pTriangles);
    } else if (lines.Is("texture")) {
        ReadTextureSection(lines, line, object);
    } else {
        return false;
    }
    return true;
}

// A line that is not understood ends its object, and outside an object it ends the reading.
void ReadObjects(LineReader& lines, int count, std::vector<C3doObject>& objects) {
    constexpr std::string_view kKeyword = "object";
    bool in_object = false;
    while (lines.NextWithContent()) {
        const std::string_view line = Trim(lines.Content());
        // The second test accepts a name that follows the keyword without a space, as in
        // object"box".
        if (lines.Is(kKeyword) || StartsWithNoCase(line, "object\"")) {
            objects.push_back({.m_strName = std::string(Unquoted(line.substr(kKeyword.size())))});
            in_object = true;
        } else if (!in_object) {
            // Also keeps objects.back() below from being reached while the list is empty, as
            // in_object is set only after an object was added.
            return;
        } else if (!ReadSection(lines, objects.back())) {
            // The count is compared only at a line that is not understood. Until the count is
            // reached, such a line is passed over, but the next one must begin an object.
            if (CountOf(objects) == count) return;
            in_object = false;
        }
    }
}

}  // namespace

C3doModel Read3do(std::string_view text) {
    std::string plain(text);
    // The mark becomes a space, so that it does not stick to a word or look like a line of its
    // own. This needs a copy, because the text is a read-only view.
    std::ranges::replace(plain, kDosEndMark, ' ');
    LineReader lines(plain);

    C3doModel model;
    // Without an object count, or with a count of 0, the model keeps its head but gets no objects.
    if (const int count = ReadHead(lines, model); count != 0) ReadObjects(lines, count, model.m_pObjects);
    return model;
}

}  // namespace df::skarn

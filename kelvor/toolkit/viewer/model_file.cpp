/*
 * Parses the text of a 3DO model into objects with their vertices, triangles and quads. Read3DO
 * hands the text to a ModelReader, which walks the lines once, opens an object at each OBJECT line
 * and adds every later section to the newest object. The corner numbers are checked only after
 * that walk, so a polygon section may stand ahead of its object's vertices.
 */
#include "kelvor/toolkit/viewer/model_file.h"

#include <optional>

#include "common/base/error.h"
#include "common/base/numbers.h"
#include "kelvor/level/string_parser.h"

namespace df::kelvor {
namespace {

// The corners start at word 2, so a triangle takes words 2 to 4 and a quad words 2 to 5. A word
// that does not parse as a number counts as vertex 0.
template <typename Polygon>
Polygon ReadPolygon(const TStringParser& words) {
    Polygon corners{};
    for (int i = 0; i < CountOf(corners); ++i) corners[i] = ParseInt(words[2 + i]).value_or(0);
    return corners;
}

T3DO_VERTEX ReadVertex(const TStringParser& words) {
    return {words.Real(2), words.Real(3), words.Real(4)};
}

// DrawOutline indexes the vertices without a check of its own, so a corner out of range has to be
// stopped here.
void RequireVertices(const T3DO_object& object, const auto& polygons) {
    for (const auto& polygon : polygons) {
        for (const int corner : polygon) {
            if (HasIndex(object.Vertices, corner)) continue;
            throw DamagedData("The object " + object.Name + " has no vertex " + Decimal(corner));
        }
    }
}

class ModelReader {
public:
    // Comments and blank lines go first, because ReadSection takes the lines after a heading one
    // for one as items.
    explicit ModelReader(std::string_view text) : lines_(SplitLines(text)) {
        std::erase_if(lines_, [](const std::string& line) { return line.starts_with('#') || Trim(line).empty(); });
    }

    std::vector<T3DO_object> Read() {
        while (next_ < lines_.size()) {
            const std::string& line = lines_[next_++];
            if (StartsWithNoCase(line, "OBJECT ")) {
                objects_.push_back({.Name = std::string(TStringParser(line)[2])});
            } else if (StartsWithNoCase(line, "VERTICES")) {
                // Ahead of the first object the line gives the file's total.
                if (!objects_.empty()) ReadSection(line, &T3DO_object::Vertices, ReadVertex);
            } else if (StartsWithNoCase(line, "TRIANGLES")) {
                ReadSection(line, &T3DO_object::Triangles, ReadPolygon<T3DO_TRIANGLE>);
            } else if (StartsWithNoCase(line, "QUADS")) {
                ReadSection(line, &T3DO_object::Quads, ReadPolygon<T3DO_QUAD>);
            }
        }
        return std::move(objects_);
    }

private:
    template <typename Item>
    void ReadSection(std::string_view heading, std::vector<Item> T3DO_object::*list,
                     Item (*read)(const TStringParser&)) {
        // The count must fit in the lines that are left, or the loop would run past the end. With
        // 10 lines and next_ at 4, a count of 6 passes and 7 throws.
        const std::optional<int> count = ParseInt(TStringParser(heading)[2]);
        if (objects_.empty() || !count || *count > std::ssize(lines_) - static_cast<std::ptrdiff_t>(next_)) {
            throw DamagedData();
        }
        for (int i = 0; i < *count; ++i) (objects_.back().*list).push_back(read(TStringParser(lines_[next_++])));
    }

    Lines lines_;
    std::size_t next_ = 0;
    std::vector<T3DO_object> objects_;
};

}  // namespace

std::vector<T3DO_object> Read3DO(std::string_view text) {
    std::vector<T3DO_object> objects = ModelReader(text).Read();
    if (objects.empty()) throw DamagedData("The file holds no 3DO object");
    for (const T3DO_object& object : objects) {
        RequireVertices(object, object.Triangles);
        RequireVertices(object, object.Quads);
    }
    return objects;
}

}  // namespace df::kelvor

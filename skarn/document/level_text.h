#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "skarn/document/records.h"

// What the level's text files have in common.
namespace df::skarn {

// The words of a line, which blanks, tabs and colons separate. Past its end they are empty, and numbers are 0.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::string_view Next();
    // Empty where a "#" comment stands in the name's place.
    std::string Name();
    // These three pass over labels, which are the words that begin with a letter.
    bool HasNumber();
    int Int();
    double Real();

    // What follows the word that was taken last.
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

// Walks through a text line by line, and takes the comments out: lines that begin with "#", and "/* ... */".
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False at the end of the text.
    bool Next();
    // The same, passing over the lines that hold nothing but comments.
    bool NextWithContent();
    // The next line of a counted block. A count may be too large, so a line that begins with one of the keywords
    // ends the block, and comes again.
    bool NextInBlock(std::initializer_list<std::string_view> ending_keywords);
    // Makes the current line the next one.
    void Repeat() { repeat_ = true; }

    std::string_view Raw() const { return raw_; }
    std::string_view Content() const { return content_; }
    // Whether the line's first word is that one, in any case.
    bool Is(std::string_view keyword) const;
    // Whether a comment comes from the line before or goes on into the next.
    bool InLongComment() const { return began_in_comment_ || in_comment_; }

private:
    void TakeOutComments();

    std::string_view rest_;
    std::string_view raw_;
    std::string_view content_;
    std::string pieces_;  // holds the content when comments divide it
    bool began_in_comment_ = false;
    bool in_comment_ = false;
    bool repeat_ = false;
};

// The lines after one like "TEXTURES 12".
NameTable ReadNameTable(LineReader& lines, int count, std::initializer_list<std::string_view> ending_keywords);
void AppendNameTable(std::string& text, std::string_view count_keyword, std::string_view entry_keyword,
                     const NameTable& table);

// The version line and the comments on where the file comes from.
void AppendBanner(std::string& text, std::string_view version, std::string_view generated_by, std::string_view author);
// An underlined comment between two empty ones.
void AppendHeading(std::string& text, std::string_view title);
void AppendParallax(std::string& text, double h, double v);

}  // namespace df::skarn

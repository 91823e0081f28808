#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace df {

// A failure that the user is told about: what() is the text of the message box or of the console line.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text, std::string caption = {})
        : std::runtime_error(text), caption_(std::move(caption)) {}

    // Empty when the box carries the program's name.
    const std::string& Caption() const { return caption_; }

private:
    std::string caption_;
};

// The content of a file contradicts its format.
class DamagedData : public Error {
public:
    explicit DamagedData(const std::string& text = "The file is damaged or incomplete") : Error(text) {}
};

}  // namespace df

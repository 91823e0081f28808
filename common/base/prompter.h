#pragma once

#include <string_view>

namespace df {

enum class Answer { kYes, kNo, kCancel };

// How an operation that knows no window speaks to the user while it goes on. A failure that ends it is an Error.
// An empty caption stands for the program's name.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void Inform(std::string_view caption, std::string_view text) = 0;
    virtual void Warn(std::string_view caption, std::string_view text) = 0;
    // Yes or No.
    virtual bool Confirm(std::string_view caption, std::string_view text) = 0;
    // Yes, No or Cancel.
    virtual Answer Ask(std::string_view caption, std::string_view text) = 0;
};

}  // namespace df

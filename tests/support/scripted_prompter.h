#pragma once

#include <deque>

#include "common/base/prompter.h"
#include "common/base/text.h"

namespace df {

// Records what an operation says and gives the answers it was told to, in order; Yes once they are used up.
class ScriptedPrompter : public Prompter {
public:
    std::deque<Answer> answers;
    Lines captions;
    Lines texts;

    void Inform(std::string_view caption, std::string_view text) override { Record(caption, text); }
    void Warn(std::string_view caption, std::string_view text) override { Record(caption, text); }
    bool Confirm(std::string_view caption, std::string_view text) override {
        return Ask(caption, text) == Answer::kYes;
    }

    Answer Ask(std::string_view caption, std::string_view text) override {
        Record(caption, text);
        if (answers.empty()) return Answer::kYes;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

private:
    void Record(std::string_view caption, std::string_view text) {
        captions.emplace_back(caption);
        texts.emplace_back(text);
    }
};

}  // namespace df

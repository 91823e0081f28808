#pragma once

#include <QPushButton>

#include <optional>

#include "common/desktop/file_choosers.h"
#include "common/desktop/messages.h"
#include "skarn/document/ui/dialogs.h"
#include "skarn/resources/file_kinds.h"

class QHBoxLayout;
class QVBoxLayout;

namespace df::skarn {

// The frame of the resource tools: their contents on the left, and a column of buttons below Close and Help.
class ResourceDialog : public Dialog {
protected:
    ResourceDialog(const QString& title, std::string help_topic, QWidget* parent);

    QHBoxLayout& Contents() { return *contents_; }

    template <typename Window>
    QPushButton* AddButton(const QString& name, const QString& text, void (Window::*handler)()) {
        QPushButton* button = AppendButton(name, text);
        connect(button, &QPushButton::clicked, this, Command(static_cast<Window*>(this), handler));
        return button;
    }

    // Both begin in the folder of the last choice. An existing file is chosen without a question.
    std::optional<Path> ChooseSource(const FileProposal& proposal, const QString& title);
    std::optional<Path> ChooseTarget(const FileProposal& proposal);

private:
    QPushButton* AppendButton(const QString& name, const QString& text);
    FileChoice ChoiceFor(const FileProposal& proposal, const QString& title) const;
    std::optional<Path> Remember(std::optional<Path> chosen);

    QHBoxLayout* contents_;
    QVBoxLayout* buttons_;
    Path folder_;
};

}  // namespace df::skarn

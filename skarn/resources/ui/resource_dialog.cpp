/*
 * The common frame of the resource dialogs: contents on the left, a column of buttons on the
 * right, and file choosers that share a starting folder. Derived classes fill the contents and add
 * their buttons after this constructor has put in Close and Help.
 */
#include "skarn/resources/ui/resource_dialog.h"

#include <QBoxLayout>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"

namespace df::skarn {

ResourceDialog::ResourceDialog(const QString& title, std::string help_topic, QWidget* parent)
    : Dialog(title, std::move(help_topic), parent), contents_(new QHBoxLayout), buttons_(new QVBoxLayout) {
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(contents_, 1);
    layout->addLayout(buttons_);

    // The stretch stays last and pushes the buttons to the top, since AppendButton inserts before
    // the last item.
    buttons_->addStretch();
    QPushButton* close = AppendButton("IDOK", "&Close");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    AddButton("ID_HELP", "&Help", &ResourceDialog::OnHelp);
    // Goes in just before the stretch, so it parts Close and Help from buttons inserted later.
    buttons_->insertSpacing(buttons_->count() - 1, fontMetrics().height());
}

std::optional<Path> ResourceDialog::ChooseSource(const FileProposal& proposal, const QString& title) {
    return Remember(ChooseFileToOpen(this, ChoiceFor(proposal, title)));
}

std::optional<Path> ResourceDialog::ChooseTarget(const FileProposal& proposal) {
    return Remember(ChooseFileToSave(this, ChoiceFor(proposal, "Save As")));
}

QPushButton* ResourceDialog::AppendButton(const QString& name, const QString& text) {
    auto* button = Named<QPushButton>(name, text, this);
    // With the stretch alone the count is 1 and the button goes in at 0. The next one finds a
    // count of 2 and goes in at 1, below the first.
    buttons_->insertWidget(buttons_->count() - 1, button);
    return button;
}

FileChoice ResourceDialog::ChoiceFor(const FileProposal& proposal, const QString& title) const {
    return {.title = title,
            .filter = FromLatin1(proposal.filter),
            .start = folder_ / ToPath(FromLatin1(proposal.name)),
            .default_extension = FromLatin1(proposal.extension),
            .ask_before_overwriting = false};
}

std::optional<Path> ResourceDialog::Remember(std::optional<Path> chosen) {
    // A cancelled choice leaves the folder as it was. Otherwise the next chooser, whether for
    // opening or saving, starts where this file lies.
    if (chosen) folder_ = chosen->parent_path();
    return chosen;
}

}  // namespace df::skarn

/*
 * Loads a text file whole into a plain text box and writes it back as a whole on commit. The path
 * is resolved once, in the constructor, so that title, loading and saving all use the same one.
 * Buttons and keys share their handlers: commit saves and accepts, rollback rejects without
 * writing.
 */
#include "kelvor/editing/ui/small_text_editor.h"

#include <QPlainTextEdit>

#include "common/base/files.h"
#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/help.h"
#include "common/desktop/memo_lines.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editors/ui/button_bar.h"
#include "kelvor/editors/ui/font_choice.h"
#include "kelvor/workspace/ui/key_actions.h"

namespace df::kelvor {

TSmallTextEditor::TSmallTextEditor(const Path& file, QWidget* owner)
    : QDialog(owner), file_(ResolveNoCase(file)), Memo(Named<QPlainTextEdit>("Memo", this)) {
    setWindowTitle("KELVOR Small Textfile Editor - " + FromPath(file_));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    Memo->setFont(FixedFont());
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A negative size stands for a file that does not exist yet, and the box then stays empty. An
    // empty file has size 0 and is read like the others.
    if (DataFileSize(file_) >= 0) Memo->setPlainText(FromLatin1(ReadLines(file_)).join('\n'));

    const auto commit = [this] { SpeedButtonCOmmitClick(); };
    const auto rollback = [this] { reject(); };
    const auto help = [this] { ShowHelp(this, "kelvor_help_otherfiles"); };
    auto* bar = new ButtonBar(this);
    bar->AddIconButton("SpeedButtonCOmmit", "commit", "Commit (SAVE and Exit)", commit);
    bar->AddIconButton("SpeedButtonRollback", "rollback", "Rollback (Exit without saving)", rollback);
    bar->AddIconButton("SpeedButtonFont", "font", "Font...", [this] { SpeedButtonFontClick(); });
    bar->addStretch();
    bar->AddIconButton("SBHelp", "help", "Help", help);
    ActOnKeyRelease(this, {{Qt::Key_F1, help}, {Qt::Key_F2, commit}, {Qt::Key_Escape, rollback}});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(Memo);
    resize(720, 480);
}

void TSmallTextEditor::SpeedButtonCOmmitClick() {
    // The file is written first, so an exception from the write skips accept and the text stays in
    // the box.
    ReplaceFile(file_, JoinLines(MemoLines(*Memo)));
    accept();
}

void TSmallTextEditor::SpeedButtonFontClick() {
    if (const auto font = ChooseFontFor(*Memo)) Memo->setFont(*font);
}

}  // namespace df::kelvor

/*
 * Shows the labels of the external tools and starts the chosen one when the dialog is accepted.
 * Labels and commands are read once, and the list is filled in their order, so the row number is
 * also the index of the command. Parameters typed by the user go after those in the stored command
 * line.
 */
#include "kelvor/mapper/ui/dialogs/ext_tools_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>

#include "common/base/error.h"
#include "common/desktop/controls.h"
#include "common/desktop/messages.h"
#include "common/desktop/programs.h"
#include "common/desktop/qt_text.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {
namespace {

constexpr char kCaption[] = "KELVOR - External Tools";
constexpr char kBadSettings[] = "Problem : check the External Tools settings";

}  // namespace

TExtToolsWindow::TExtToolsWindow(const Settings& settings, QWidget* owner)
    : QDialog(owner),
      settings_(settings),
      tools_(ReadExternalTools(settings)),
      LBExtTools(Named<QListWidget>("LBExtTools", this)),
      EDParameters(Named<QLineEdit>("EDParameters", this)) {
    setWindowTitle("External Tools");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(LBExtTools);
    layout->addWidget(new QLabel("Optional Parameters"));
    layout->addWidget(EDParameters);
    layout->addWidget(MakeDialogButtons(this, "kelvor_help_optionsexternal"));

    if (!tools_.complete) {
        MessageBoxes(owner).Warn(kCaption, kBadSettings);
        // The list stays empty in this case, so OK only closes the dialog.
        return;
    }
    for (const std::string& label : tools_.labels) LBExtTools->addItem(FromMessage(label));
}

void TExtToolsWindow::accept() {
    if (!LBExtTools->selectedItems().isEmpty()) ReportErrors(this, [&] { StartTool(LBExtTools->currentRow()); });
    QDialog::accept();
}

void TExtToolsWindow::StartTool(int number) {
    // Labels and commands are separate lists: with three labels and two commands, row 2 has no
    // command.
    if (!HasIndex(tools_.commands, number)) throw Error("List index out of bounds", kCaption);
    QStringList words = QProcess::splitCommand(FromMessage(tools_.commands[number]));
    // takeFirst needs at least one word, so a blank command line has to stop here.
    if (words.isEmpty()) throw Error(kBadSettings, kCaption);
    const Path program = PathFromText(ToPath(words.takeFirst()).string());
    // By now words holds only the arguments: a stored line tool -v with a.txt typed gives -v and
    // a.txt.
    StartProgram(program, words + QProcess::splitCommand(EDParameters->text()), settings_.ProgramDir);
}

}  // namespace df::kelvor

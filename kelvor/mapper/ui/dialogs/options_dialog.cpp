/*
 * Lets the user edit the settings on seven tabs. A control for a setting is filled from settings_
 * when its page is made, and at the same time a function goes into readers_ that writes the
 * control's content into a Settings object. OK runs these functions on a copy, stores the tool
 * lists, replaces settings_ and writes it. The two tool memos have no reader; accept takes their
 * text itself. The colours page works on settings_ directly and the desktop buttons act when
 * clicked, so they have none either.
 */
#include "kelvor/mapper/ui/dialogs/options_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/desktop/controls.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "kelvor/mapper/external_tools.h"
#include "kelvor/mapper/project/backups.h"
#include "kelvor/mapper/ui/dialogs/colours_page.h"
#include "kelvor/mapper/ui/dialogs/shell_integration.h"
#include "kelvor/toolkit/ui/controls/file_controls.h"
#include "kelvor/workspace/settings_file.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {
namespace {

// Widgets added to a layout that has no widget yet get their parent here, when setLayout takes the
// layout over.
QWidget* Page(QLayout* layout) {
    auto* page = new QWidget;
    page->setLayout(layout);
    return page;
}

QGroupBox* Group(const char* title, QLayout* layout) {
    auto* group = new QGroupBox(title);
    group->setLayout(layout);
    return group;
}

QBoxLayout* Column(std::initializer_list<QWidget*> widgets) {
    auto* column = new QVBoxLayout;
    for (QWidget* widget : widgets) column->addWidget(widget);
    column->addStretch();
    return column;
}

QPlainTextEdit* NewMemo(const char* name, const Lines& lines) {
    auto* memo = Named<QPlainTextEdit>(name);
    // Line n of the labels belongs to line n of the commands, and wrapping would make the two
    // memos look out of step.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Otherwise Tab would put a tab character into the list instead of moving on to the next
    // control.
    memo->setTabChangesFocus(true);
    memo->setPlainText(FromMessage(JoinLines(lines)));
    return memo;
}

// Command lines name files, so they are kept in the encoding of the file system.
Lines LinesOf(const QPlainTextEdit& memo) {
    return SplitLines(ToPath(memo.toPlainText()).string());
}

}  // namespace

// One row stands for one check box. The pointer to a member lets MakeSwitches read and write
// whichever bool of Settings the row names, so a new switch needs only a new row in a page's
// table.
struct TOptionsDialog::Switch {
    const char* name;
    const char* caption;
    bool Settings::*member;
};

TOptionsDialog::TOptionsDialog(Settings& settings, QWidget* owner) : QDialog(owner), settings_(settings) {
    setWindowTitle("KELVOR Options and Settings");
    // The page gets settings itself and not a copy, and its signal is passed on as MapChanged, so
    // the owner can redraw the map while the dialog is still open.
    auto* colours = new ColoursPage(settings, this);
    connect(colours, &ColoursPage::Changed, this, &TOptionsDialog::MapChanged);

    auto* pages = Named<QTabWidget>("Pages", this);
    pages->setUsesScrollButtons(false);
    pages->addTab(MakeGamePage(), "Dark Forces");
    pages->addTab(MakeConfirmationsPage(), "Confirmations");
    // A single & would mark a shortcut letter; && shows as one &.
    pages->addTab(MakeBackupsPage(), "Backups && Test");
    pages->addTab(colours, "Colors");
    pages->addTab(MakeFineTuningPage(), "Fine Tuning");
    pages->addTab(MakeProgramsPage(), "External Programs");
    pages->addTab(MakeDesktopPage(), "Windows");

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(pages);
    layout->addWidget(MakeDialogButtons(this, "kelvor_help_options"));
}

// The order keeps an early failure from changing anything. The readers fill a copy, and one that
// throws on a bad number leaves accept with settings_ untouched and the dialog open. Colours
// picked so far are in settings_ already, so the copy carries them along.
void TOptionsDialog::accept() {
    Settings edited = settings_;
    for (const auto& read : readers_) read(edited);

    // The tool lists exist only in their files, so a failure to write them keeps the dialog, and what was typed.
    const ExternalTools stored = ReadExternalTools(settings_);
    const ExternalTools typed{LinesOf(*MemoLabels), LinesOf(*MemoCommands)};
    // A changed list is written outside ReportErrors, so that an exception leaves accept before
    // settings_ is replaced and the dialog closed.
    if (typed.labels != stored.labels || typed.commands != stored.commands) WriteExternalTools(settings_, typed);

    // Settings that cannot be stored still hold until the program ends.
    settings_ = std::move(edited);
    ReportErrors(this, [&] {
        WriteOptions(settings_);
        // Lists that were read as incomplete are written even if nothing was typed. This stands
        // inside ReportErrors, so a failure here does not keep the dialog open, and it is skipped
        // if WriteOptions throws.
        if (!stored.complete) WriteExternalTools(settings_, typed);
    });
    emit MapChanged();
    QDialog::accept();
}

// The other controls need no undoing, because their readers run only for OK and on a copy. The
// colours are read back from what was last stored, and the signal has to follow so that the map
// can be drawn with them. Esc and closing the window come here too.
void TOptionsDialog::reject() {
    ReportErrors(this, [&] { RereadColours(settings_); });
    emit MapChanged();
    QDialog::reject();
}

QWidget* TOptionsDialog::MakeGamePage() {
    auto* columns = new QHBoxLayout;
    columns->addWidget(Group("Install Directory", MakeFolderField("EDInstalled", &Settings::DFInstalledDir,
                                                                  "The folder that holds DARK.EXE")));
    columns->addWidget(Group("CD-ROM", MakeFolderField("EDCDFolder", &Settings::DFCDLetter,
                                                       "The disc or folder that holds the folder DARK")));
    return Page(columns);
}

QWidget* TOptionsDialog::MakeConfirmationsPage() {
    static constexpr Switch kDelete[] = {
        {"CBMultiDelete", "Confirm on Multiple Deletes", &Settings::ConfirmMultiDelete},
        {"CBSectorDelete", "Confirm on Delete Sector", &Settings::ConfirmSectorDelete},
        {"CBWallDelete", "Confirm on Delete Wall", &Settings::ConfirmWallDelete},
        {"CBVertexDelete", "Confirm on Delete Vertex", &Settings::ConfirmVertexDelete},
        {"CBObjectDelete", "Confirm on Delete Object", &Settings::ConfirmObjectDelete},
    };
    static constexpr Switch kUpdate[] = {
        {"CBMultiUpdate", "Confirm on Multiple Updates", &Settings::ConfirmMultiUpdate},
    };
    static constexpr Switch kInsert[] = {
        {"CBMultiInsert", "Confirm on Multiple Inserts", &Settings::ConfirmMultiInsert},
        {"CBWallSplit", "Confirm on Wall Splitting", &Settings::ConfirmWallSplit},
        {"CBWallExtrude", "Confirm on Extrude", &Settings::ConfirmWallExtrude},
    };
    auto* grid = new QGridLayout;
    // Delete spans rows 0 and 1 beside the two smaller groups; the empty row 2 takes the spare
    // height and keeps them at the top.
    grid->addWidget(Group(" Delete ", MakeSwitches(kDelete)), 0, 0, 2, 1);
    grid->addWidget(Group(" Update ", MakeSwitches(kUpdate)), 0, 1);
    grid->addWidget(Group(" Insert ", MakeSwitches(kInsert)), 1, 1);
    grid->setRowStretch(2, 1);
    return Page(grid);
}

QWidget* TOptionsDialog::MakeBackupsPage() {
    auto* numbered = Named<QRadioButton>("RBEachSave", "Incremented at each SAVE");
    auto* once = Named<QRadioButton>("RBOncePerSession", "Once per Session");
    numbered->setChecked(settings_.BackupMethod == kNumberedBackups);
    once->setChecked(settings_.BackupMethod == kOneBackupPerSession);
    // If BackupMethod holds neither value, no button is checked and the reader leaves the setting
    // as it was. The buttons exclude each other because the Backup box becomes the parent of both.
    readers_.push_back([=](Settings& edited) {
        if (numbered->isChecked()) edited.BackupMethod = kNumberedBackups;
        if (once->isChecked()) edited.BackupMethod = kOneBackupPerSession;
    });

    static constexpr Switch kLaunch[] = {{"CBLaunchDF", "Launch DARK FORCES after Gobbing", &Settings::LaunchDF}};
    // Column takes widgets, so the layout from MakeSwitches needs a Page around it.
    return Page(
        Column({Group(" Backup ", Column({numbered, once})), Page(MakeSwitches(kLaunch)), new QLabel("Remarks :"),
                new QLabel("Edit DARK.PIF in your KELVOR directory if the game doesn't startup correctly. "),
                new QLabel("This option doesn't work with Windows 3.1")}));
}

QWidget* TOptionsDialog::MakeFineTuningPage() {
    static constexpr Switch kSwitches[] = {
        {"CBFastScroll", "Fast SCROLL", &Settings::FastScroll},
        {"CBFastDrag", "Fast DRAG", &Settings::FastDrag},
        {"CBUsePlusVX", "Use '+' for VX", &Settings::UsePlusVX},
        {"CBUsePlusOBShad", "Use '+' for OB shadow", &Settings::UsePlusOBShad},
        {"CBSpecialsVX", "Show Trig/Elev in VX mode", &Settings::SpecialsVX},
        {"CBSpecialsOB", "Show Trig/Elev in OB mode", &Settings::SpecialsOB},
    };
    static constexpr struct {
        const char* name;
        const char* caption;
        int Settings::*member;
    } kNumbers[] = {
        {"EDVxScale", "VX Scale", &Settings::VxScale},
        {"EDVxDimMax", "VX Dim Max", &Settings::VxDimMax},
        {"EDBigVxScale", "Big VX Scale", &Settings::BigVxScale},
        {"EDBigVxDimMax", "Big VX Dim Max", &Settings::BigVxDimMax},
        {"EDObScale", "OB Scale", &Settings::ObScale},
        {"EDObDimMax", "OB Dim Max", &Settings::ObDimMax},
        {"EDBigObScale", "Big OB Scale", &Settings::BigObScale},
        {"EDBigObDimMax", "Big OB Dim Max", &Settings::BigObDimMax},
    };
    auto* numbers = new QFormLayout;
    for (const auto& number : kNumbers) numbers->addRow(number.caption, MakeNumberField(number.name, number.member));
    QGroupBox* frame = Group("", numbers);
    frame->setToolTip("Don't enter non integer values in these fields, you have been WARNED :-)");

    auto* columns = new QHBoxLayout;
    columns->addLayout(MakeSwitches(kSwitches), 1);
    columns->addWidget(frame, 1);
    return Page(columns);
}

QWidget* TOptionsDialog::MakeProgramsPage() {
    auto* form = new QFormLayout;
    form->addRow("INF Editor", MakeProgramField("EDINFEditor", &Settings::INFEditorPath, "Choose INF Editor",
                                                "Executables (*.EXE)|*.EXE"));
    form->addRow("VOC -> WAV", MakeProgramField("EDVOC2WAV", &Settings::VOC2WAVPath, "Choose VOC -> WAV converter",
                                                "PIF DOS Apps (*.PIF)|*.PIF|Executables (*.EXE)|*.EXE"));

    // No copy of these lists is kept for comparison; accept reads them again to see whether the
    // memos differ.
    const ExternalTools tools = ReadExternalTools(settings_);
    MemoLabels = NewMemo("MemoLabels", tools.labels);
    MemoCommands = NewMemo("MemoCommands", tools.commands);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel("Labels"), 0, 0);
    lists->addWidget(new QLabel("Command Lines"), 0, 1);
    lists->addWidget(MemoLabels, 1, 0);
    lists->addWidget(MemoCommands, 1, 1);
    form->addRow(Group("External Tools", lists));
    return Page(form);
}

QWidget* TOptionsDialog::MakeDesktopPage() {
    // The button runs install as soon as it is clicked, with the program's folder of that moment.
    // It has no part in OK, and Cancel does not take its result back.
    const auto button = [this](const char* name, const char* caption, void (*install)(const Path&)) {
        auto* made = Named<QPushButton>(name, caption);
        connect(made, &QPushButton::clicked, this, Command(this, [=, this] { install(settings_.ProgramDir); }));
        return made;
    };
    return Page(
        Column({button("BitBtnRegKVP", "Associate .&KVP files with KELVOR", AssociateProjectFiles),
                button("BitBtnRegGOB", "Associate .&GOB files with KELVOR", AssociateGOBFiles),
                button("BitBtnRegLFD", "Associate .&LFD files with KELVOR", AssociateLFDFiles),
                button("BitBtnGrpStart", "&Create a ProgMan Group / Start Item for KELVOR", CreateProgramGroup)}));
}

QBoxLayout* TOptionsDialog::MakeSwitches(std::span<const Switch> switches) {
    auto* column = new QVBoxLayout;
    for (const Switch& row : switches) {
        auto* box = Named<QCheckBox>(row.name, row.caption);
        box->setChecked(settings_.*row.member);
        // The capture copies the row itself, although row is a reference, so the function stays
        // valid after the loop and until accept calls it.
        readers_.push_back([=](Settings& edited) { edited.*row.member = box->isChecked(); });
        column->addWidget(box);
    }
    column->addStretch();
    return column;
}

QLineEdit* TOptionsDialog::MakeNumberField(const char* name, int Settings::*member) {
    auto* field = Named<QLineEdit>(name, QString::number(settings_.*member));
    // Any text can be typed; it is judged only when OK runs this reader.
    readers_.push_back([=](Settings& edited) { edited.*member = RequireInt(ToLatin1(field->text())); });
    return field;
}

QLineEdit* TOptionsDialog::MakePathField(const char* name, Path Settings::*member) {
    auto* field = Named<QLineEdit>(name, FromPath(settings_.*member));
    readers_.push_back([=](Settings& edited) { edited.*member = ToPath(field->text().trimmed()); });
    return field;
}

// The field holds the setting, so that a disc that is not mounted just now is not forgotten.
QBoxLayout* TOptionsDialog::MakeFolderField(const char* name, Path Settings::*member, const char* remark) {
    QLineEdit* field = MakePathField(name, member);
    // If FindFolder gives nothing, the list opens at / while the field keeps its text. With
    // /mnt/cd stored but absent, OK writes /mnt/cd back unchanged.
    auto* folders = Named<DirectoryListBox>(QString(name) + "List", FindFolder(settings_.*member).value_or("/"));
    // Connected after the list has its first folder, so that this folder does not overwrite the
    // field. The link goes one way: text typed in the field does not move the list.
    connect(folders, &DirectoryListBox::Changed, field, [=] { field->setText(FromPath(folders->Directory())); });

    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(remark));
    column->addWidget(field);
    column->addWidget(folders);
    column->addWidget(new DriveComboBox(*folders));
    return column;
}

// A native program has no extension, hence the further filter.
QBoxLayout* TOptionsDialog::MakeProgramField(const char* name, Path Settings::*member, const char* title,
                                             const QString& filter) {
    QLineEdit* field = MakePathField(name, member);
    // The lambda outlives this call, so it holds its own copy of filter.
    const auto browse = [=, this] {
        // The filter is a row of pairs, caption then pattern, so the added pair gives one more
        // choice. A relative path in the field is looked up from the program's folder.
        const FileChoice choice{.title = title,
                                .filter = filter + "|All Files (*.*)|*.*",
                                .start = settings_.ProgramDir / ToPath(field->text())};
        // A cancelled chooser leaves the field as it is. A chosen file reaches the settings only
        // through the reader that MakePathField noted.
        if (const std::optional<Path> chosen = ChooseFileToOpen(this, choice)) field->setText(FromPath(*chosen));
    };
    auto* button = Named<QPushButton>(QString(name) + "Browse", "Browse...");
    connect(button, &QPushButton::clicked, this, Command(this, browse));

    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(button);
    return row;
}

}  // namespace df::kelvor

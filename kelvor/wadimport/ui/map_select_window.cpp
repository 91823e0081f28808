/*
 * Lets the user pick a map of a WAD, converts it and starts what is to follow. ImportWADMap drives
 * it all: it fills the dialog from the settings file and the WAD, runs it, stores the settings,
 * converts the map, and then starts VOSTRAN and opens the log as the check boxes ask. The dialog
 * object outlives a single use, so whatever depends on the WAD is set anew each time. VOSTRAN
 * reports its end through a callback that may come long after the import has returned.
 */
#include "kelvor/wadimport/ui/map_select_window.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <string>

#include "common/base/error.h"
#include "common/base/ini_file.h"
#include "common/desktop/controls.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/icons.h"
#include "common/desktop/messages.h"
#include "common/desktop/programs.h"
#include "common/desktop/qt_text.h"
#include "kelvor/wadimport/wad_maps.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {
namespace {

constexpr std::string_view kSection = "WAD CONVERSION";
constexpr int kPathColumns = 44;
// VOSTRAN's exit statuses.
constexpr int kVostranConverted = 0;
constexpr int kVostranNoInput = 1;
constexpr int kVostranEntriesFailed = 2;
constexpr int kVostranUsage = 100;

// What the user is told of how VOSTRAN ended, or nothing when it converted every graphic. Any other ending leaves the
// level without some of its graphics; no status means that a signal ended it. The user may have opened another project
// by then, so the text names its own.
std::string VostranEnding(std::optional<int> status, const std::string& project, const Path& folder,
                          const Path& main_wad, const std::string& command_line) {
    const std::string vostran = "VOSTRAN for the project " + project;
    if (!status) return vostran + " stopped before it finished, so the level lacks some or all of its graphics.";
    switch (*status) {
        // The empty text tells the callback in StartVostran that there is nothing to show.
        case kVostranConverted: return {};
        case kVostranNoInput:
            return vostran + " could not read doom_res.lst or the main WAD\n" + main_wad.string() +
                   "\nso the level has no graphics.";
        case kVostranEntriesFailed:
            return vostran + " could not convert all graphics. errors.lst in the project folder\n" + folder.string() +
                   "\nlists those that failed.";
        case kVostranUsage:
            return vostran + " refused its command line\n" + command_line +
                   "\nso the level has no graphics. It takes as switches only words that begin with \"/\" or \".\", "
                   "hold no further \"/\" and name no existing file.";
        default:
            return vostran + " ended with the status " + std::to_string(*status) +
                   ", so the level lacks some or all of its graphics.";
    }
}

}  // namespace

TMapSelectWindow::TMapSelectWindow(Workspace& workspace, QWidget* owner)
    : QDialog(owner),
      workspace_(workspace),
      WadDirList(Named<QListWidget>("WadDirList", this)),
      CBExecuteVostran(Named<QCheckBox>("CBExecuteVostran", "Execute VOSTRAN", this)),
      ED_VSTSwitches(Named<QLineEdit>("ED_VSTSwitches", this)),
      CBShowLog(Named<QCheckBox>("CBShowLog", "Show Conversion Log", this)),
      RGIwad(Named<QButtonGroup>("RGIwad", this)),
      ED_Doom(Named<QLineEdit>("ED_Doom", this)),
      ED_Doom2(Named<QLineEdit>("ED_Doom2", this)) {
    setWindowTitle("WAD Map Selection and Conversion Options");
    // The check boxes are set here and not in Fill, which is why they keep the user's choice from
    // one import to the next.
    CBExecuteVostran->setChecked(true);
    CBShowLog->setChecked(true);

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow(Named<QLabel>("Label1", "KELVOR found the following maps:", this));
    layout->addRow(WadDirList);
    layout->addRow(CBExecuteVostran);
    layout->addRow(Named<QLabel>("Label2", "Switches", this), ED_VSTSwitches);
    layout->addRow(CBShowLog);
    // The group must exist before Fill runs, since Fill checks one of its buttons.
    layout->addRow(MakeIwadGroup());
    layout->addRow(MakeButtons());

    // A map has to be selected before OK can be pressed. ImportWADMap relies on this when it takes
    // the first selected item.
    connect(WadDirList, &QListWidget::itemSelectionChanged, this,
            [this] { OkBtn->setEnabled(!WadDirList->selectedItems().isEmpty()); });
}

QWidget* TMapSelectWindow::MakeIwadGroup() {
    auto* group = new QGroupBox(" IWAD to use ", this);
    auto* rows = new QGridLayout(group);
    rows->setColumnMinimumWidth(1, kPathColumns * fontMetrics().averageCharWidth());
    // The enumerator serves both as the button's id in RGIwad and as the grid row, so kDoom and
    // kDoom2 must stay small, distinct and not negative.
    AddIwadRow(rows, kDoom, "Doom", "BNDoom", ED_Doom);
    AddIwadRow(rows, kDoom2, "Doom II", "BNDoom2", ED_Doom2);
    RGIwad->button(kDoom)->setChecked(true);
    return group;
}

void TMapSelectWindow::AddIwadRow(QGridLayout* rows, Game game, const QString& caption, const QString& button_name,
                                  QLineEdit* path) {
    const QString file_name = game == kDoom ? "doom.wad" : "doom2.wad";
    auto* choice = new QRadioButton(caption);
    RGIwad->addButton(choice, game);
    path->setPlaceholderText("Path of " + file_name);
    auto* browse = Named<QPushButton>(button_name, Icon("open"), QString());
    browse->setToolTip("Select " + file_name);
    // In a dialog Qt makes push buttons auto-default, and Enter could then open the file chooser
    // instead of pressing OK.
    browse->setAutoDefault(false);
    // The path field and file name are captured by value because the parameters are gone by the
    // time of the click.
    connect(browse, &QPushButton::clicked, this, Command(this, [=, this] { BrowseForIwad(file_name, path); }));
    rows->addWidget(choice, game, 0);
    rows->addWidget(path, game, 1);
    rows->addWidget(browse, game, 2);
}

QWidget* TMapSelectWindow::MakeButtons() {
    QDialogButtonBox* box = MakeDialogButtons(this, "kelvor_help_wadconvert", "OkBtn", "HelpBtn");
    OkBtn = box->button(QDialogButtonBox::Ok);
    // Nothing is selected yet; the selection handler enables the button later.
    OkBtn->setEnabled(false);
    return box;
}

void TMapSelectWindow::BrowseForIwad(const QString& file_name, QLineEdit* path) {
    const FileChoice choice{
        .title = "Select " + file_name, .filter = file_name + "|" + file_name, .default_extension = "WAD"};
    // When the user cancels the chooser, the old path stays.
    if (const std::optional<Path> file = ChooseFileToOpen(this, choice)) path->setText(FromPath(*file));
}

bool TMapSelectWindow::ImportWADMap(const Path& wad, Progress& progress) {
    Fill(wad);
    // Cancelling leaves the settings file and the open level as they were.
    if (exec() != QDialog::Accepted) return false;
    // Settings that cannot be stored are no reason to go without the level.
    ReportErrors(parentWidget(), [this] { StoreSettings(); });

    // The dialog is closed by now, so messages belong to its parent window.
    MessageBoxes boxes(parentWidget());
    const std::string map_name = ToLatin1(WadDirList->selectedItems().front()->text());
    // The conversion must be finished first, because it yields the paths of the resource list and
    // the log. If it throws, no program is started and true is not returned.
    StartFollowers(ConvertWADMap(wad, map_name, workspace_, boxes, progress));
    return true;
}

void TMapSelectWindow::Fill(const Path& wad) {
    // The paths and switches are read again at each use, so edits made in a cancelled dialog are
    // forgotten.
    const IniFile ini = IniFile::Load(SettingsIni(workspace_.settings));
    ED_Doom->setText(FromPath(ini.ReadString(kSection, "Doom")));
    ED_Doom2->setText(FromPath(ini.ReadString(kSection, "Doom2")));
    ED_VSTSwitches->setText(FromPath(ini.ReadString(kSection, "VSTsw")));

    const Lines maps = ListWADMaps(wad);
    WadDirList->clear();
    WadDirList->addItems(FromLatin1(maps));
    WadDirList->setFocus();
    // The first map decides for the whole WAD: MAP01 selects Doom II, E1M1 selects Doom. With no
    // maps the choice stays as it was, and OK stays disabled.
    if (!maps.empty()) RGIwad->button(maps.front().starts_with("MAP") ? kDoom2 : kDoom)->setChecked(true);
}

void TMapSelectWindow::StoreSettings() const {
    // The keys must match those that Fill reads. The check boxes and the IWAD choice are not
    // stored.
    IniFile::Update(SettingsIni(workspace_.settings), [this](IniFile& ini) {
        ini.WriteString(kSection, "Doom", ToPath(ED_Doom->text()).string());
        ini.WriteString(kSection, "Doom2", ToPath(ED_Doom2->text()).string());
        ini.WriteString(kSection, "VSTsw", ToPath(ED_VSTSwitches->text()).string());
    });
}

// The level is complete without these programs, so one that cannot be started is reported and stops nothing.
void TMapSelectWindow::StartFollowers(const ConversionFiles& files) const {
    if (CBExecuteVostran->isChecked() && files.resource_list) {
        // StartVostran throws when the main WAD is unusable. Catching that here lets the log still
        // be opened below.
        ReportErrors(parentWidget(), [&] { StartVostran(*files.resource_list); });
    }
    if (CBShowLog->isChecked() && files.log) OpenWithDesktop(parentWidget(), *files.log, kInvalidWADCaption);
}

// VOSTRAN runs in the project folder: a relative path of the main WAD is taken from there, and without one it reads
// the doom2.wad there. Its graphics are the level's, so a failure is reported whenever it comes, in a message that
// does not take the keyboard from whatever the user is doing by then.
void TMapSelectWindow::StartVostran(const Path& resource_list) const {
    const Path& folder = workspace_.edit.ProjectDir;
    const std::string project = workspace_.edit.ProjectFile.stem().string();
    const Path iwad = PathFromText(ToPath((RGIwad->checkedId() == kDoom ? ED_Doom : ED_Doom2)->text()).string());
    // Joining leaves an absolute path as it is and puts a relative one under the project folder,
    // so wads/doom.wad is looked for in the project's own wads folder.
    const Path main_wad = folder / (iwad.empty() ? Path("doom2.wad") : iwad);
    const std::optional<Path> found = FindFile(main_wad);
    // Checked before the start, so that the user gets a message at once that names the full path.
    if (!found || !IsWAD(*found)) {
        throw Error("VOSTRAN was not started, and the level has no graphics. The main WAD\n" + main_wad.string() +
                        "\nis missing or no WAD file.",
                    kInvalidWADCaption);
    }

    // Each space separates two switches and runs of spaces count as one. Quotes have no effect, so
    // a switch cannot contain a space.
    QStringList arguments = ED_VSTSwitches->text().split(' ', Qt::SkipEmptyParts);
    // The bare file name is enough because the program runs in the project folder, where the list
    // has to lie.
    arguments << FromPath(resource_list.filename());
    // The path goes on as the user gave it, not joined to the folder. When it is empty the
    // argument is left out, and main_wad above then names the default file that VOSTRAN takes.
    if (!iwad.empty()) arguments << FromPath(iwad);
    const Path program = workspace_.settings.ProgramDir / "vostran";
    // This text is just for the message about a refused command line; the program gets the
    // separate arguments.
    const std::string command_line = ToPath((QStringList{FromPath(program)} + arguments).join(' ')).string();
    // Everything is captured by value, since the callback may run after this method has returned
    // and another project is open. The QPointer turns null if the parent window is destroyed
    // meanwhile, where a plain pointer would dangle.
    const auto report = [owner = QPointer(parentWidget()), project, folder, main_wad,
                         command_line](std::optional<int> status) {
        if (const std::string words = VostranEnding(status, project, folder, main_wad, command_line); !words.empty()) {
            WarnWithoutKeyboard(owner, kInvalidWADCaption, words);
        }
    };
    StartProgram(program, arguments, folder, report);
}

}  // namespace df::kelvor

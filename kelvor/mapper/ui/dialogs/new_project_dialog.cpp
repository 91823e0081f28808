/*
 * Collects what a new project needs: a short name, one of four sources and, for a copied level,
 * which of the game's levels. The source buttons carry ProjectSource values as their group ids,
 * and the level box lists kGameLevels in order, so Request turns both back without a search.
 * SourceDialogs asks for the files, one chooser for each call, and keeps only the folder of the
 * last GOB between calls.
 */
#include "kelvor/mapper/ui/dialogs/new_project_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/desktop/controls.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/qt_text.h"
#include "common/desktop/upper_case.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {
namespace {

constexpr int kLongestProjectName = 8;
// The longest level names have 8 characters, which leaves three blanks before the title; ARC gets
// eight. The titles line up only in a fixed font.
constexpr std::size_t kLevelNameColumn = 11;

struct GameLevel {
    const char* name;
    const char* title;
};

constexpr GameLevel kGameLevels[] = {
    {"SECBASE", "Secret Base"},        {"TALAY", "Talay: Tak Base"},      {"SEWERS", "Anoat City"},
    {"TESTBASE", "Research Facility"}, {"GROMAS", "Gromas Mines"},        {"DTENTION", "Detention Center"},
    {"RAMSHED", "Ramsees Hed"},        {"ROBOTICS", "Robotics Facility"}, {"NARSHADA", "Nar Shaddaa"},
    {"JABSHIP", "Jabba's Ship"},       {"IMPCITY", "Imperial City"},      {"FUELSTAT", "Fuel Station"},
    {"EXECUTOR", "The Executor"},      {"ARC", "The Arc Hammer"},
};

struct SourceButton {
    ProjectSource source;
    const char* name;
    const char* caption;
};

constexpr SourceButton kSources[] = {
    {ProjectSource::kGameLevel, "SourceGameLevel", "&Copy An Original DARK FORCES Level"},
    {ProjectSource::kTemplate, "SourceTemplate", "&Default New Level (SECBASE)"},
    {ProjectSource::kUserGOB, "SourceUserGOB", "&User (Distributed) GOB File"},
    {ProjectSource::kWAD, "SourceWAD", "Convert a &WAD File"},
};

}  // namespace

TNewProjectDialog::TNewProjectDialog(QWidget* owner)
    : QDialog(owner),
      EDProjectName(Named<QLineEdit>("EDProjectName", this)),
      RGProjectSource(Named<QButtonGroup>("RGProjectSource", this)),
      CBLevelChoice(Named<QComboBox>("CBLevelChoice", this)) {
    setWindowTitle("New KELVOR Project");
    EDProjectName->setMaxLength(kLongestProjectName);
    EDProjectName->setValidator(new UpperCase(this));
    CBLevelChoice->setFont(FixedFont());
    CBLevelChoice->setMaxVisibleItems(CountOf(kGameLevels));
    // The box starts disabled to match the template button, which is the one checked at first.
    // From then on the toggled signal of the game level button switches it.
    CBLevelChoice->setEnabled(false);
    for (const GameLevel& level : kGameLevels) {
        CBLevelChoice->addItem(FromLatin1(RPad(level.name, kLevelNameColumn) + level.title));
    }

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow("Project &Name", EDProjectName);
    layout->addRow(MakeSourceGroup());
    layout->addRow(CBLevelChoice);
    layout->addRow(MakeDialogButtons(this, "kelvor_help_projects"));
    // Tab order follows creation, and the box is made before the source buttons, so it has to be
    // moved behind the last of them. MakeSourceGroup must have run by now, since back() needs a
    // button in the group.
    setTabOrder(RGProjectSource->buttons().back(), CBLevelChoice);
}

QWidget* TNewProjectDialog::MakeSourceGroup() {
    auto* group = new QGroupBox("Project Source", this);
    auto* layout = new QVBoxLayout(group);
    for (const SourceButton& row : kSources) {
        auto* button = Named<QRadioButton>(row.name, row.caption, group);
        button->setChecked(row.source == ProjectSource::kTemplate);
        if (row.source == ProjectSource::kGameLevel) {
            connect(button, &QRadioButton::toggled, CBLevelChoice, &QWidget::setEnabled);
        }
        // The id has to be the enum value, because Request casts checkedId back to ProjectSource.
        RGProjectSource->addButton(button, static_cast<int>(row.source));
        layout->addWidget(button);
    }
    return group;
}

ProjectRequest TNewProjectDialog::Request() const {
    // A source is checked from the start, so checkedId does not give the -1 of an empty choice.
    // The level is filled in whatever the source is; an untouched box has index 0 and gives
    // SECBASE.
    return {.name = ToPath(EDProjectName->text()),
            .source = static_cast<ProjectSource>(RGProjectSource->checkedId()),
            .game_level = kGameLevels[CBLevelChoice->currentIndex()].name};
}

std::optional<Path> SourceDialogs::UserGOB() {
    std::optional<Path> gob = ChooseFileToOpen(
        owner_, {.title = "Select User GOB file", .filter = "GOB Files (*.GOB)|*.GOB", .default_extension = "GOB"});
    // A cancelled chooser keeps the earlier folder. UserTxt starts there, with an empty path if no
    // GOB was chosen yet.
    if (gob) gob_folder_ = gob->parent_path();
    return gob;
}

std::optional<Path> SourceDialogs::UserLEV(const Path& project_dir) {
    return ChooseFileToOpen(owner_, {.title = "Choose the LEV file",
                                     .filter = "Level Files (*.LEV)|*.LEV",
                                     .start = project_dir,
                                     .default_extension = "LEV"});
}

std::optional<Path> SourceDialogs::UserTxt() {
    return ChooseFileToOpen(owner_, {.title = "Select User TXT file",
                                     .filter = "Text File (*.TXT)|*.TXT|All Files (*.*)|*.*",
                                     .start = gob_folder_,
                                     .default_extension = "TXT"});
}

std::optional<Path> SourceDialogs::WAD() {
    return ChooseFileToOpen(
        owner_, {.title = "Select WAD file", .filter = "WAD Files (*.WAD)|*.WAD", .default_extension = "WAD"});
}

}  // namespace df::kelvor

/*
 * Asks for the measures of a door, elevator or staircase between two walls. Each constructor first
 * has the editor check the walls, then builds its own group and lets Finish add the shared
 * openings, height and snap box. On OK, ReadShape collects the shared values and the dialog passes
 * them to the editor together with its own.
 */
#include "skarn/views/ui/dialogs/passage_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/desktop/controls.h"
#include "skarn/document/ui/fields.h"
#include "skarn/views/ui/dialogs/parts.h"

namespace df::skarn {
namespace {

constexpr double kUsualWidth = 8;
constexpr double kUsualHeight = 8;
constexpr int kUsualSteps = 3;
constexpr int kMostSteps = 1000;

PassageType TypeOf(const QRadioButton* sunken) {
    // The two types exclude each other, so looking at one button is enough.
    return sunken->isChecked() ? PassageType::kSunken : PassageType::kSimple;
}

}  // namespace

QWidget* PassageDialog::Opening::Make(const QString& title, int number) {
    // The number keeps the names of the two openings apart: split1 and m_dWidth1, split2 and
    // m_dWidth2.
    split = Named<QCheckBox>(QString("split%1").arg(number), "Split in 3 parts");
    width = Named<QLineEdit>(QString("m_dWidth%1").arg(number));
    split->setChecked(true);
    ShowReal(width, kUsualWidth);
    connect(split, &QCheckBox::toggled, width, &QWidget::setEnabled);
    return Group(title, {split, Labelled("Width:", width)});
}

std::optional<double> PassageDialog::Opening::Read() const {
    // An empty result means that the wall stays whole. The width is not read then, so whatever was
    // left in the disabled field does not matter.
    return split->isChecked() ? std::optional(ReadReal(width)) : std::nullopt;
}

PassageDialog::PassageDialog(const QString& title, std::string help_topic, CMapEditor& editor, QWidget* parent)
    : Dialog(title, std::move(help_topic), parent), editor_(editor) {}

void PassageDialog::Finish(QWidget* own_group, double highest) {
    m_dHeight = Named<QLineEdit>("m_dHeight");
    m_bSnap = SnapBox();
    // With a limit of 8, a lower room of 6 gives 6 and one of 20 gives 8.
    ShowReal(m_dHeight, std::min(editor_.PassageHeight(), highest));
    Arrange(this,
            {{first_.Make("First Wall", 1), second_.Make("Second Wall", 2)},
             {own_group, Group("Height", {m_dHeight})},
             {Group("Snap", {m_bSnap})}},
            MakeButtons(Qt::Vertical));
}

QRadioButton* PassageDialog::FinishWithTypes() {
    auto* sunken = Named<QRadioButton>("sunken", "Sunken");
    sunken->setChecked(true);
    // Being children of one group box makes the radio buttons exclusive.
    Finish(Group("Type", {Named<QRadioButton>("simple", "Simple"), sunken}), kUsualHeight);
    return sunken;
}

PassageShape PassageDialog::ReadShape() const {
    // A disabled height counts as 0 and its text is not read; the elevator dialog uses this for
    // its simple type.
    return {first_.Read(), second_.Read(), m_dHeight->isEnabled() ? ReadReal(m_dHeight) : 0, m_bSnap->isChecked()};
}

CCreateDoorDlg::CCreateDoorDlg(CMapEditor& editor, QWidget* parent)
    : PassageDialog("Create Door", "create_door", editor, parent) {
    // Comes first, so that linked walls end the construction before any control is made.
    editor.RequireUnlinkedWalls("a door");
    sunken_ = FinishWithTypes();
}

void CCreateDoorDlg::OnOK() {
    editor_.CreateDoor(ReadShape(), TypeOf(sunken_));
}

CCreateElevatorDlg::CCreateElevatorDlg(CMapEditor& editor, QWidget* parent)
    : PassageDialog("Create Elevator", "create_elevator", editor, parent) {
    editor.RequireUnlinkedWalls("an elevator");
    sunken_ = FinishWithTypes();
    // Possible only now, because FinishWithTypes creates the height field. "Sunken" starts checked
    // and the field enabled, so the two agree from the beginning.
    connect(sunken_, &QRadioButton::toggled, m_dHeight, &QWidget::setEnabled);
}

void CCreateElevatorDlg::OnOK() {
    editor_.CreateElevator(ReadShape(), TypeOf(sunken_));
}

CCreateStaircaseDlg::CCreateStaircaseDlg(CMapEditor& editor, QWidget* parent)
    : PassageDialog("Create Staircase", "create_staircase", editor, parent) {
    editor.RequireUnlinkedWalls("a staircase");
    m_nSteps = Named<QLineEdit>("m_nSteps");
    ShowInt(m_nSteps, kUsualSteps);
    // The infinite limit lets the height start at that of the lower room, however high it is.
    Finish(Group("Steps", {m_nSteps}), HUGE_VAL);
}

void CCreateStaircaseDlg::OnOK() {
    // Read before the editor is called, so the range of 1 to 1000 is applied before the level
    // changes.
    const int steps = ReadInt(m_nSteps, 1, kMostSteps);
    editor_.CreateStaircase(ReadShape(), steps);
}

}  // namespace df::skarn

/*
 * Four dialogs that gather the settings of an operation on the selection and pass them to the map
 * editor. The constructors build the fields and tie together those that depend on each other; OnOK
 * reads the fields and makes one call to the editor. Between the two, the widgets themselves hold
 * the user's choices. Typed numbers are read and checked before the call, so an illegal one throws
 * while the map is still unchanged.
 */
#include "skarn/views/ui/dialogs/transform_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/base/error.h"
#include "common/desktop/controls.h"
#include "skarn/document/ui/fields.h"

namespace df::skarn {
namespace {

constexpr int kFullTurn = 360;
constexpr double kSmallestScale = 0.1;
constexpr double kLargestScale = 10;

}  // namespace

CFlipRotateDlg::CFlipRotateDlg(CMapEditor& editor, QWidget* parent)
    : Dialog("Flip and Rotate", "flip_rotate", parent),
      editor_(editor),
      left_to_right_(Named<QRadioButton>("left_to_right", "Flip &Left to Right")),
      rotate_(Named<QRadioButton>("rotate", "&Rotate")),
      m_nAngle(Named<SpinField>("m_nAngle", 0, -kFullTurn, kFullTurn)) {
    auto* top_to_bottom = Named<QRadioButton>("top_to_bottom", "Flip &Top to Bottom");
    left_to_right_->setChecked(true);
    // Set by hand because toggled is emitted only on a change: rotate_ starts unchecked, so the
    // connection below would leave the field enabled until the first click on it.
    m_nAngle->setEnabled(false);
    connect(rotate_, &QRadioButton::toggled, m_nAngle, &QWidget::setEnabled);
    Arrange(this, {{Group("Flip or Rotate", {left_to_right_, top_to_bottom, rotate_, m_nAngle})}},
            MakeButtons(Qt::Vertical));
}

void CFlipRotateDlg::OnOK() {
    // Two buttons are enough to tell three choices apart: if neither rotate_ nor left_to_right_ is
    // checked, it is top to bottom. The angle is not read for a flip, so its text cannot get in
    // the way of one.
    if (!rotate_->isChecked()) {
        editor_.Flip(left_to_right_->isChecked() ? FlipDirection::kLeftToRight : FlipDirection::kTopToBottom);
        return;
    }
    const int angle = ReadInt(m_nAngle->Field());
    // Both directions are allowed up to a whole turn: -360, 0 and 360 pass, 361 throws.
    if (angle < -kFullTurn || angle > kFullTurn) throw Error("Illegal Angle.");
    editor_.Rotate(angle);
}

CScalingDlg::CScalingDlg(CMapEditor& editor, QWidget* parent)
    : Dialog("Scaling", "scaling", parent),
      editor_(editor),
      m_dScale(Named<QLineEdit>("m_dScale", "1")),
      m_bSnap(SnapBox()) {
    Arrange(this, {{Labelled("Scale:", m_dScale)}, {m_bSnap}}, MakeButtons(Qt::Vertical));
}

void CScalingDlg::OnOK() {
    // The scale is read before Scale is entered, so a refused text changes nothing. The lower
    // limit of 0.1 also keeps out zero, which would collapse the items, and negative factors,
    // which would mirror them.
    editor_.Scale(ReadReal(m_dScale, kSmallestScale, kLargestScale), m_bSnap->isChecked());
}

CDistributionDlg::CDistributionDlg(CMapEditor& editor, QWidget* parent)
    : Dialog("Distribution", "distribution", parent),
      editor_(editor),
      m_bAltitudes(Named<QCheckBox>("m_bAltitudes", "&Altitudes")),
      m_bLight(Named<QCheckBox>("m_bLight", "&Light")),
      m_nTarget(new QButtonGroup(this)) {
    // The enum value doubles as the button's id, so OnOK gets the target back with a cast. No
    // target may have the value -1, which QButtonGroup takes as a request to choose an id itself.
    // Floors starts checked, so checkedId has a button to report from the beginning.
    const auto choice = [this](const QString& name, const QString& text, DistributionTarget target) {
        auto* button = Named<QRadioButton>(name, text);
        button->setChecked(target == DistributionTarget::kFloors);
        m_nTarget->addButton(button, static_cast<int>(target));
        return button;
    };
    QGroupBox* targets = Group({}, {choice("floors", "&Floors", DistributionTarget::kFloors),
                                    choice("ceilings", "&Ceilings", DistributionTarget::kCeilings),
                                    choice("both", "&Both Floors and Ceilings", DistributionTarget::kBoth)});
    m_bAltitudes->setChecked(true);
    // The group starts enabled, which agrees with the box checked above. If the box were to start
    // unchecked, the group would have to be disabled here as well.
    connect(m_bAltitudes, &QCheckBox::toggled, targets, &QWidget::setEnabled);
    Arrange(this, {{m_bAltitudes}, {targets}, {m_bLight}}, MakeButtons(Qt::Vertical));
}

void CDistributionDlg::OnOK() {
    // The target is passed on even if altitudes are off: a disabled button stays checked, so
    // checkedId is still one of the three.
    editor_.Distribute(m_bAltitudes->isChecked(), static_cast<DistributionTarget>(m_nTarget->checkedId()),
                       m_bLight->isChecked());
}

// The prefix keeps the names of the two sets apart: "m_bVert" gives m_bVertMid, m_bVertTop and
// m_bVertBot.
CAlignmentDlg::PartBoxes::PartBoxes(const QString& prefix)
    : mid(Named<QCheckBox>(prefix + "Mid", "Mid")),
      top(Named<QCheckBox>(prefix + "Top", "Top")),
      bottom(Named<QCheckBox>(prefix + "Bot", "Bot")) {}

WallParts CAlignmentDlg::PartBoxes::Read() const {
    return {.bottom = bottom->isChecked(), .mid = mid->isChecked(), .top = top->isChecked()};
}

CAlignmentDlg::CAlignmentDlg(CMapEditor& editor, TextureWidths width_of, QWidget* parent)
    : Dialog("Alignment", "alignment", parent), editor_(editor), width_of_(std::move(width_of)) {
    // Both sets of boxes exist by now, since their initializers in the class run before this body.
    QGroupBox* vertical = Group("Vertical", {vertical_.mid, vertical_.top, vertical_.bottom});
    // Only the items between the first and the last are offset.
    vertical->setEnabled(editor.m_pSelection.size() > 2);
    Arrange(this, {{vertical, Group("Horizontal", {horizontal_.mid, horizontal_.top, horizontal_.bottom})}},
            MakeButtons(Qt::Vertical));
}

void CAlignmentDlg::OnOK() {
    editor_.AlignTextures(vertical_.Read(), horizontal_.Read(), width_of_);
}

}  // namespace df::skarn

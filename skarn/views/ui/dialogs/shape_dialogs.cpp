/*
 * Two dialogs that turn typed measures into a shape and hand it to the map editor. Each
 * constructor fills its fields from a default-constructed shape, so the starting values live with
 * the shape types and not here. OnOK reads the fields back, checks them and makes a single call to
 * the editor. A refused value leaves OnOK by an exception before that call, so the map is still
 * unchanged.
 */
#include "skarn/views/ui/dialogs/shape_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "common/base/error.h"
#include "common/desktop/controls.h"
#include "skarn/document/ui/fields.h"

namespace df::skarn {
namespace {

constexpr int kFewestPolygonSides = 3;
constexpr int kMostPolygonSides = 100;
constexpr int kFewestCylinderSides = 4;
constexpr int kMostCylinderSides = 200;
constexpr int kSmallestRadius = 5;
constexpr int kLargestRadius = 100;
constexpr int kFullCircle = 360;

SpinField* RadiusField(const QString& name, double radius) {
    return Named<SpinField>(name, static_cast<int>(radius), kSmallestRadius, kLargestRadius);
}

}  // namespace

CInsertPolygonDlg::CInsertPolygonDlg(CMapEditor& editor, QWidget* parent)
    : Dialog("Insert Polygon", "insert_polygon", parent),
      editor_(editor),
      m_nSides(Named<SpinField>("m_nSides", PolygonShape{}.sides, kFewestPolygonSides, kMostPolygonSides)),
      m_nRadius(RadiusField("m_nRadius", PolygonShape{}.radius)),
      subsector_(Named<QRadioButton>("subsector", "Subsector of current sector")),
      gap_(Named<QRadioButton>("gap", "Gap in current sector")),
      m_bSnap(SnapBox()) {
    auto* new_sector = Named<QRadioButton>("new_sector", "New Sector");
    new_sector->setChecked(true);
    // Both kinds relate to one current sector, so they can be chosen only if exactly one item is
    // selected when the dialog is built. The state is not worked out again later.
    subsector_->setEnabled(editor.m_pSelection.size() == 1);
    gap_->setEnabled(subsector_->isEnabled());
    Arrange(this,
            {{Group("Sides", {m_nSides}), Group("Radius", {m_nRadius})},
             {Group("As", {new_sector, subsector_, gap_})},
             {m_bSnap}},
            MakeButtons(Qt::Vertical));
}

void CInsertPolygonDlg::OnOK() {
    PolygonShape shape{
        .sides = ReadInt(m_nSides->Field()), .radius = ReadInt(m_nRadius->Field()), .snap = m_bSnap->isChecked()};
    // ReadInt gets no limits here, so the range is checked by hand, with the constants that also
    // bound the spin field: 3 and 100 pass, 2 and 101 throw.
    if (shape.sides < kFewestPolygonSides || shape.sides > kMostPolygonSides) throw Error("Illegal number of Sides.");
    if (shape.radius < kSmallestRadius || shape.radius > kLargestRadius) throw Error("Illegal Radius.");
    // With neither button checked, kind keeps the default of PolygonShape. That is the "New
    // Sector" choice, which is why its button is not kept as a member.
    if (subsector_->isChecked()) shape.kind = PolygonKind::kSubsector;
    if (gap_->isChecked()) shape.kind = PolygonKind::kGap;
    editor_.CreatePolygon(shape);
}

CCreateCylinderDlg::CCreateCylinderDlg(CMapEditor& editor, QWidget* parent)
    : Dialog("Create Cylinder", "create_cylinder", parent),
      editor_(editor),
      m_nSides(Named<SpinField>("m_nSides", CylinderShape{}.sides, kFewestCylinderSides, kMostCylinderSides)),
      m_nAngle(Named<SpinField>("m_nAngle", CylinderShape{}.angle, 1, kFullCircle)),
      m_dOuterRadius(RadiusField("m_dOuterRadius", CylinderShape{}.outer_radius)),
      m_dInnerRadius(RadiusField("m_dInnerRadius", CylinderShape{}.inner_radius)),
      m_bSnap(SnapBox()) {
    Arrange(this,
            {{Group("Sides", {m_nSides}), Group("Angle", {m_nAngle})},
             {Group("Outer Radius", {m_dOuterRadius}), Group("Inner Radius", {m_dInnerRadius})},
             {m_bSnap}},
            MakeButtons(Qt::Vertical));
}

void CCreateCylinderDlg::OnOK() {
    // The limits of sides and angle are the ones given to the spin fields in the constructor, so
    // field and check must change together.
    const CylinderShape shape{.sides = ReadInt(m_nSides->Field(), kFewestCylinderSides, kMostCylinderSides),
                              .angle = ReadInt(m_nAngle->Field(), 1, kFullCircle),
                              .outer_radius = ReadReal(m_dOuterRadius->Field()),
                              .inner_radius = ReadReal(m_dInnerRadius->Field()),
                              .snap = m_bSnap->isChecked()};
    // Equal radii are refused too, since no ring would be left between them: 20 and 20 throws, 21
    // and 20 passes.
    if (shape.outer_radius <= shape.inner_radius)
        throw Error("The outer radius must be greater\nthan the inner radius.");
    editor_.CreateCylinder(shape);
}

}  // namespace df::skarn

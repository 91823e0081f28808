/*
 * Checks the input of the tools and runs them on the current selection or the whole level. When
 * input will not do, an InputCheck throws an Error under the tool's name, which skips everything
 * after it, FinishChange included. Tools that change the level end in FinishChange, which marks it
 * modified, tells the listeners and closes the window unless it is pinned. The consistency checks
 * are requested by a signal and take just the last of these steps.
 */
#include "kelvor/editing/ui/tools_window.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>

#include "common/base/error.h"
#include "common/desktop/cursors.h"
#include "common/desktop/help.h"
#include "kelvor/editing/deformations.h"
#include "kelvor/editing/polygon.h"
#include "kelvor/editing/ui/measure_field.h"
#include "kelvor/editing/ui/radio_group.h"
#include "kelvor/level/inf_file.h"
#include "kelvor/level/layering.h"
#include "kelvor/level/ui/progress_window.h"

namespace df::kelvor {
namespace {

// By page.
constexpr std::string_view kHelpTopics[] = {"kelvor_help_toolsgeneral",      "kelvor_help_toolsstitching",
                                            "kelvor_help_toolsdistribution", "kelvor_help_polygons",
                                            "kelvor_help_deformations",      "kelvor_help_flipping"};

// The items of RGStitchHoriz and RGAltitudes.
constexpr int kFromStart = 0;
constexpr int kFloorsOnly = 0;
constexpr int kCeilingsOnly = 1;

constexpr const char* kNoDirection = "You must select Horizontal or/and Vertical";

// Ends a tool with a message under its name when its input will not do.
class InputCheck {
public:
    explicit InputCheck(std::string_view tool) : caption_("KELVOR Mapper - " + std::string(tool)) {}

    void Require(bool condition, const std::string& message) const {
        if (!condition) throw Error(message, caption_);
    }

    Real48 Measure(const QLineEdit* field, const std::string& message) const {
        const std::optional<Real48> value = MeasureIn(*field);
        // Throws when the field holds no usable number, so the dereference below is reached with a
        // value.
        Require(value.has_value(), message);
        return *value;
    }

private:
    std::string caption_;
};

bool HasAny(StitchedTextures textures) {
    return textures.mid || textures.top || textures.bot;
}

}  // namespace

StitchedTextures TToolsWindow::StitchBoxes::Textures() const {
    return {mid->isChecked(), top->isChecked(), bot->isChecked()};
}

void TToolsWindow::TurnTo(Page page) {
    ToolsNotebook->setCurrentIndex(static_cast<int>(page));
}

void TToolsWindow::SetPolygonCenter(MapPoint center) {
    EDPolyX->setText(FromLatin1(Fixed(center.x, 2)));
    EDPolyZ->setText(FromLatin1(Fixed(center.z, 2)));
    // The center is now filled in, so the next thing typed replaces the radius, and Enter there
    // creates the polygon.
    EDPolyRadius->setFocus();
    EDPolyRadius->selectAll();
}

void TToolsWindow::BNIntegrityClick() {
    emit ChecksRequested();
    CloseUnlessPinned();
}

void TToolsWindow::BNRereadINFClick() {
    TProgressWindow progress(this);
    LoadINFFile(LevelFile(edit_, ".INF"), level_, progress);
    FinishChange();
}

void TToolsWindow::BNLayerNONClick() {
    TProgressWindow progress(this);
    LayerObjects(level_, progress);
    FinishChange();
}

void TToolsWindow::BNLayerALLClick() {
    // With kNone in Sec an object counts as not layered, so the pass for such objects then takes
    // them all. The old sectors are lost before it starts.
    for (TOB& object : level_.ObjectList) object.Sec = kNone;
    BNLayerNONClick();
}

void TToolsWindow::BNStitchClick() {
    const InputCheck check("Stitching");
    const bool horizontal = horizontal_.direction->isChecked();
    const bool vertical = vertical_.direction->isChecked();
    check.Require(edit_.MapMode == Mode::kWalls, "You must be in WALL Mode");
    check.Require(CountOf(edit_.WLMultis) >= kFewestStitchedWalls,
                  "You must have a MULTISELECTION of at least 2 WALLS");
    check.Require(horizontal || vertical, kNoDirection);
    // A direction that is not chosen needs no textures: Vertical alone with Mid passes, whatever
    // the boxes under Horizontal say.
    check.Require(!horizontal || HasAny(horizontal_.Textures()),
                  "You must select Mid and/or Top and/or Bot for Horizontal Stitching");
    check.Require(!vertical || HasAny(vertical_.Textures()),
                  "You must select Mid and/or Top and/or Bot for Vertical Stitching");

    // All checks are over by now, so a refused stitch leaves the level as it was. With both
    // directions chosen the horizontal pass runs first.
    if (horizontal) {
        const auto stitch = RGStitchHoriz->Chosen() == kFromStart ? StitchHorizontalFromStart : StitchHorizontalToEnd;
        stitch(level_, edit_, horizontal_.Textures());
    }
    if (vertical) StitchVertical(level_, edit_, vertical_.Textures());
    FinishChange();
}

void TToolsWindow::BNDistributeClick() {
    const InputCheck check("Distribution");
    const bool altitudes = CBAltitudes->isChecked();
    check.Require(edit_.MapMode == Mode::kSectors, "You must be in SECTOR Mode");
    check.Require(CountOf(edit_.SCMultis) >= kFewestDistributedSectors,
                  "You must have a MULTISELECTION of at least 3 SECTORS");
    check.Require(altitudes || CBAmbient->isChecked(), "You must select Altitudes or/and Ambient");

    // Item 0 gives floors alone, 1 ceilings alone, and 2 passes both tests and gives both. With
    // Altitudes unchecked the two are false whatever the item.
    DistributeSectors(level_, edit_,
                      {.floors = altitudes && RGAltitudes->Chosen() != kCeilingsOnly,
                       .ceilings = altitudes && RGAltitudes->Chosen() != kFloorsOnly,
                       .ambient = CBAmbient->isChecked()});
    FinishChange();
}

void TToolsWindow::BNPolygonClick() {
    const InputCheck check("Create Polygon");
    const std::string wrong_radius = "Wrong value for Radius";
    const Real48 radius = check.Measure(EDPolyRadius, wrong_radius);
    check.Require(radius >= 0, wrong_radius);
    check.Require(radius != 0, "Radius cannot 0");
    const Real48 x = check.Measure(EDPolyX, "Wrong value for Center X coordinate");
    const Real48 z = check.Measure(EDPolyZ, "Wrong value for Center Z coordinate");
    // The test is on the coordinate farthest from zero: with x = -500 and a radius of 100 it is
    // 500 + 100 = 600. The sign of the center does not matter, as the polygon reaches equally far
    // to both sides.
    check.Require(CanBeHeld(std::fabs(x) + radius) && CanBeHeld(std::fabs(z) + radius), wrong_radius);

    const auto form = static_cast<PolygonForm>(RGPolyAs->Chosen());
    CreatePolygon(level_, edit_, {SEPolySides->value(), radius, x, z}, form, edit_.CurSC);
    FinishChange();
}

void TToolsWindow::BNTranslateClick() {
    const InputCheck check("Translate");
    const std::string wrong_x = "Wrong value for X Translation Offset";
    const std::string wrong_z = "Wrong value for Z Translation Offset";
    const Real48 dx = check.Measure(EDTranslateX, wrong_x);
    const Real48 dz = check.Measure(EDTranslateZ, wrong_z);
    // The tool reports failure by false, and the larger offset gets the blame: dx = -900 and dz =
    // 40 name X. Equal sizes name X too.
    check.Require(TranslateSelection(level_, edit_, dx, dz), std::fabs(dx) >= std::fabs(dz) ? wrong_x : wrong_z);
    FinishChange();
}

void TToolsWindow::BNRotateClick() {
    const InputCheck check("Rotate");
    const std::string wrong_angle = "Wrong value for Rotation Angle";
    const Real48 clockwise = check.Measure(EDRotate, wrong_angle);
    // The field takes a clockwise angle and the tool is given its complement to 360: 90 becomes
    // 270, and -90 becomes 450, which is the same turn as 90.
    check.Require(RotateSelection(level_, edit_, 360 - clockwise, CBRotateOBOrient->isChecked()), wrong_angle);
    FinishChange();
}

void TToolsWindow::BNScaleClick() {
    const InputCheck check("Scale");
    const std::string wrong_factor = "Wrong value for Scaling Factor";
    const Real48 factor = check.Measure(EDScale, wrong_factor);
    check.Require(factor > 0, "Scaling Factor must be > 0");
    check.Require(ScaleSelection(level_, edit_, factor), wrong_factor);
    FinishChange();
}

void TToolsWindow::BNFlipClick() {
    const InputCheck check("Flip");
    check.Require(edit_.MapMode == Mode::kSectors || edit_.MapMode == Mode::kObjects,
                  "You must be in SECTOR or OBJECT Mode");
    check.Require(CBFlipHorizontal->isChecked() || CBFlipVertical->isChecked(), kNoDirection);

    const WaitCursor busy;
    // With both boxes checked the second flip works on the result of the first.
    if (CBFlipHorizontal->isChecked()) FlipSelection(level_, edit_, Flip::kHorizontal, CBObjectOrient->isChecked());
    if (CBFlipVertical->isChecked()) FlipSelection(level_, edit_, Flip::kVertical, CBObjectOrient->isChecked());
    FinishChange();
}

void TToolsWindow::BNHelpClick() {
    // Six topics stand for six tabs; a new page needs an entry at the same place.
    ShowHelp(this, kHelpTopics[ToolsNotebook->currentIndex()]);
}

void TToolsWindow::FinishChange() {
    // Set before the signal, so that listeners already see the level as modified. Closing comes
    // last.
    level_.Modified = true;
    emit LevelChanged();
    CloseUnlessPinned();
}

void TToolsWindow::CloseUnlessPinned() {
    if (!CBPinTools->isChecked()) accept();
}

}  // namespace df::kelvor

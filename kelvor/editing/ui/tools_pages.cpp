/*
 * Builds the six pages of the tools window and ties their buttons and fields to handlers of
 * TToolsWindow. The constructor adds the pages in a fixed order, which matters elsewhere because
 * the current tab's index selects the help topic and TurnTo casts a Page to such an index. A page
 * function fills a vertical layout, keeps in members the controls that the handlers read later,
 * and lets PageOf turn the layout into a page. The numbers of the radio items are part of the same
 * agreement, since the handlers compare or cast them.
 */
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/desktop/messages.h"
#include "kelvor/editing/ui/radio_group.h"
#include "kelvor/editing/ui/tools_window.h"
#include "kelvor/editors/ui/spin_boxes.h"
#include "kelvor/workspace/ui/key_actions.h"

// The controls of the tools palette.
namespace df::kelvor {
namespace {

// Also halved for the vertical gaps between groups of controls.
constexpr int kIndent = 24;

QCheckBox* CheckBox(const QString& name, const QString& caption, bool checked = false) {
    auto* box = Named<QCheckBox>(name, caption);
    box->setChecked(checked);
    return box;
}

// What belongs to the check box above it.
QLayout* Indented(std::initializer_list<QWidget*> controls) {
    auto* row = new QHBoxLayout;
    row->addSpacing(kIndent);
    for (QWidget* control : controls) row->addWidget(control);
    return row;
}

// The stretch goes in before the action button and so pushes it to the foot of the page. Setting
// the layout gives the page ownership of the controls already in it. Pages that place their
// buttons themselves pass no action.
QWidget* PageOf(QVBoxLayout* body, QPushButton* action = nullptr) {
    auto* page = new QWidget;
    body->addStretch();
    if (action != nullptr) body->addWidget(action, 0, Qt::AlignRight);
    page->setLayout(body);
    return page;
}

}  // namespace

// The window keeps references into the workspace, which must therefore outlive it.
TToolsWindow::TToolsWindow(Workspace& workspace, QWidget* owner)
    : QDialog(owner), level_(workspace.level), edit_(workspace.edit) {
    setWindowTitle("Tools");
    ToolsNotebook = Named<QTabWidget>("ToolsNotebook");
    ToolsNotebook->setUsesScrollButtons(false);
    ToolsNotebook->addTab(GeneralPage(), "General");
    ToolsNotebook->addTab(StitchingPage(), "Stitching");
    ToolsNotebook->addTab(DistributionPage(), "Distribution");
    ToolsNotebook->addTab(PolygonPage(), "Polygon");
    ToolsNotebook->addTab(DeformationsPage(), "Deformations");
    ToolsNotebook->addTab(FlippingPage(), "Flipping");
    CBPinTools = CheckBox("CBPinTools", " Pin Tools Window");

    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(Button("BitBtn5", "Cancel", &TToolsWindow::reject));
    foot->addWidget(Button("BNHelp", "Help", &TToolsWindow::BNHelpClick));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolsNotebook);
    layout->addWidget(CBPinTools);
    layout->addLayout(foot);
    ActOnKeyRelease(this, {{Qt::Key_F1, [this] { BNHelpClick(); }}});
}

QPushButton* TToolsWindow::Button(const QString& name, const QString& caption, Handler click) {
    auto* button = Named<QPushButton>(name, caption);
    // Enter must never reach a tool on another page.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, Command(this, click));
    return button;
}

// Enter in the field clicks the given button, which has to exist first. Since Button turns auto
// default off, this is what ties Enter to a tool.
QLineEdit* TToolsWindow::Field(const QString& name, QPushButton* button) {
    auto* field = Named<QLineEdit>(name);
    connect(field, &QLineEdit::returnPressed, button, &QPushButton::click);
    return field;
}

QWidget* TToolsWindow::GeneralPage() {
    auto* body = new QVBoxLayout;
    body->addWidget(Button("BNIntegrity", "Consistency Checks", &TToolsWindow::BNIntegrityClick));
    body->addWidget(Button("BNRereadINF", "Reread INF File", &TToolsWindow::BNRereadINFClick));
    body->addWidget(Button("BNLayerNON", "Layer NON Layered Objects", &TToolsWindow::BNLayerNONClick));
    body->addWidget(Button("BNLayerALL", "Layer ALL Objects", &TToolsWindow::BNLayerALLClick));
    return PageOf(body);
}

QWidget* TToolsWindow::StitchingPage() {
    auto* body = new QVBoxLayout;
    // The prefix makes the names of the three texture boxes: "CBH" gives CBHMid, CBHTop and
    // CBHBot. The boxes are returned together so that the stitch handler can read them per
    // direction.
    const auto add_boxes = [&](const QString& name, const QString& caption, const QString& prefix) {
        const StitchBoxes boxes{CheckBox(name, caption), CheckBox(prefix + "Mid", "Mid"),
                                CheckBox(prefix + "Top", "Top"), CheckBox(prefix + "Bot", "Bot")};
        body->addWidget(boxes.direction);
        body->addLayout(Indented({boxes.mid, boxes.top, boxes.bot}));
        return boxes;
    };
    horizontal_ = add_boxes("CBStitchHoriz", "Horizontal", "CBH");
    // The handler takes number 0 as From Start and the other as To End.
    RGStitchHoriz = new RadioGroup("RGStitchHoriz", {}, {"From Start", "To End"}, 0);
    body->addLayout(Indented({RGStitchHoriz}));
    vertical_ = add_boxes("CBStitchVert", "Vertical", "CBV");
    return PageOf(body, Button("BNStitch", "Stitch", &TToolsWindow::BNStitchClick));
}

QWidget* TToolsWindow::DistributionPage() {
    CBAltitudes = CheckBox("CBAltitudes", "Altitudes");
    // Both are chosen at first. Numbers 0 and 1 are compared with kFloorsOnly and kCeilingsOnly,
    // so the order of the items must stay. The doubled ampersand shows as a single one; alone it
    // would mark a shortcut key.
    RGAltitudes = new RadioGroup("RGAltitudes", {}, {"Floors", "Ceilings", "Floors && Ceilings"}, 2);
    CBAmbient = CheckBox("CBAmbient", "Ambient Light");

    auto* body = new QVBoxLayout;
    body->addWidget(CBAltitudes);
    body->addLayout(Indented({RGAltitudes}));
    body->addWidget(CBAmbient);
    return PageOf(body, Button("BNDistribute", "Distribute", &TToolsWindow::BNDistributeClick));
}

QWidget* TToolsWindow::PolygonPage() {
    // Made before the form, because the fields pass it their Enter key.
    QPushButton* create = Button("BNPolygon", "Create", &TToolsWindow::BNPolygonClick);
    auto* form = new QFormLayout;
    form->addRow("Sides", SEPolySides = SteppedSpinBox("SEPolySides", {3, 100, 3}, nullptr));
    form->addRow("Radius", EDPolyRadius = Field("EDPolyRadius", create));
    form->addRow("Center X", EDPolyX = Field("EDPolyX", create));
    form->addRow("Center Z", EDPolyZ = Field("EDPolyZ", create));
    // The number of the chosen item is cast to PolygonForm, so both must keep the same order.
    RGPolyAs = new RadioGroup("RGPolyAs", " As ",
                              {"Gap in current sector", "Subsector of current sector", "Independant New Sector"}, 2);

    auto* body = new QVBoxLayout;
    body->addLayout(form);
    body->addWidget(RGPolyAs);
    return PageOf(body, create);
}

QWidget* TToolsWindow::DeformationsPage() {
    // Three tools share this page, so each button stands beside the last field of its own tool and
    // no common action is given to PageOf. Enter in X or Z translates, in Angle rotates and in
    // Factor scales.
    QPushButton* translate = Button("BNTranslate", "Translate", &TToolsWindow::BNTranslateClick);
    QPushButton* rotate = Button("BNRotate", "Rotate", &TToolsWindow::BNRotateClick);
    QPushButton* scale = Button("BNScale", "Scale", &TToolsWindow::BNScaleClick);
    const auto beside = [](QLineEdit* field, QPushButton* button) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(button);
        return row;
    };
    const auto add_gap = [](QFormLayout* form) { form->addItem(new QSpacerItem(0, kIndent / 2)); };

    auto* form = new QFormLayout;
    form->addRow("X", EDTranslateX = Field("EDTranslateX", translate));
    form->addRow("Z", beside(EDTranslateZ = Field("EDTranslateZ", translate), translate));
    add_gap(form);
    form->addRow("Angle", beside(EDRotate = Field("EDRotate", rotate), rotate));
    form->addRow(QString(), CBRotateOBOrient = CheckBox("CBRotateOBOrient", "Also Rotate Object Orientation", true));
    add_gap(form);
    form->addRow("Factor", beside(EDScale = Field("EDScale", scale), scale));

    auto* body = new QVBoxLayout;
    body->addLayout(form);
    return PageOf(body);
}

QWidget* TToolsWindow::FlippingPage() {
    auto* body = new QVBoxLayout;
    // The two boxes are independent: with both checked, the handler flips twice, first
    // horizontally and then vertically.
    body->addWidget(CBFlipHorizontal = CheckBox("CBFlipHorizontal", "Horizontal"));
    body->addLayout(Indented({new QLabel("Mirror is Z axis")}));
    body->addWidget(CBFlipVertical = CheckBox("CBFlipVertical", "Vertical"));
    body->addLayout(Indented({new QLabel("Mirror is X axis")}));
    body->addSpacing(kIndent / 2);
    body->addWidget(CBObjectOrient = CheckBox("CBObjectOrient", "Also Flip Object Orientation", true));
    return PageOf(body, Button("BNFlip", "Flip", &TToolsWindow::BNFlipClick));
}

}  // namespace df::kelvor

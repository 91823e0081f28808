/*
 * Lets the user change the colours of the map in two lists, pens and brushes, beside a sample that
 * shows the chosen pair. Each row stands for the table entry at the same index, which names a
 * member of Settings. Pick() writes a new colour straight into the settings it was given, redraws
 * the sample and emits Changed().
 */
#include "kelvor/mapper/ui/dialogs/colours_page.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QListWidget>
#include <QPushButton>

#include "common/desktop/controls.h"
#include "kelvor/mapper/drawing/canvas.h"

namespace df::kelvor {
namespace {

constexpr int kSampleSize = 96;
constexpr int kSampleMargin = 22;

QString NameOf(Colour colour) {
    return QColor(ToArgb(colour)).name();
}

}  // namespace

struct ColoursPage::Line {
    const char* caption;
    // A pointer to member lets one entry serve for reading in ColourOf() and for writing in
    // Pick().
    Colour Settings::*colour;
};

const ColoursPage::Line ColoursPage::kPens[] = {
    {"Selection", &Settings::ColSelect},    {"Multiple Selection", &Settings::ColMultis},
    {"Wall (Normal)", &Settings::ColWallN}, {"Wall (Adjoined)", &Settings::ColWallA},
    {"Shadow", &Settings::ColShadow},       {"Grid Point", &Settings::ColGrid},
    {"Elevator", &Settings::ColElev},       {"Trigger", &Settings::ColTrig},
    {"Trigger (Goal)", &Settings::ColGoal}, {"Secret Sector", &Settings::ColSecr},
};

const ColoursPage::Line ColoursPage::kBrushes[] = {
    {"Map Background", &Settings::ColBack},
    {"Damage Low", &Settings::ColDmLow},
    {"Damage High", &Settings::ColDmHigh},
    {"Damage Gas", &Settings::ColDmGas},
    {"2nd Alt - Water", &Settings::Col2aWater},
    {"2nd Alt - Catwalk", &Settings::Col2aCatwlk},
    {"Sky", &Settings::ColSpSky},
    {"Pit", &Settings::ColSpPit},
};

ColoursPage::ColoursPage(Settings& settings, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      ShapeColorBack(Named<QFrame>("ShapeColorBack", this)),
      ShapeColorFore(Named<QFrame>("ShapeColorFore", ShapeColorBack)) {
    // The layout has to exist first, because AddList() adds its column to layout(). The order of
    // the calls puts the sample between the lists.
    auto* columns = new QHBoxLayout(this);
    LBColors = AddList("LBColors", kPens, "BNChangePen", "Change Pen...");
    columns->addWidget(ShapeColorBack);
    LBColors2 = AddList("LBColors2", kBrushes, "BNChangeBrush", "Change Brush...");

    ShapeColorBack->setFixedSize(kSampleSize, kSampleSize);
    // 22 off each side of 96 leaves a square of 52 inside the background.
    ShapeColorFore->setGeometry(ShapeColorBack->rect() - (QMargins() + kSampleMargin));
    // Selecting a row calls ShowSample(), which reads both lists, so both must be there by now.
    LBColors->setCurrentRow(0);
}

QListWidget* ColoursPage::AddList(const char* name, std::span<const Line> lines, const char* button_name,
                                  const char* caption) {
    auto* list = Named<QListWidget>(name, this);
    for (const Line& line : lines) list->addItem(line.caption);
    auto* button = Named<QPushButton>(button_name, caption, this);
    // lines is a view on one of the static tables, so the copy in the lambda stays valid.
    const auto pick = [=, this] { Pick(*list, lines); };
    connect(list, &QListWidget::currentRowChanged, this, &ColoursPage::ShowSample);
    connect(list, &QListWidget::itemDoubleClicked, this, pick);
    connect(button, &QPushButton::clicked, this, pick);

    auto* column = new QVBoxLayout;
    column->addWidget(list);
    column->addWidget(button);
    static_cast<QBoxLayout*>(layout())->addLayout(column);
    return list;
}

Colour ColoursPage::ColourOf(const QListWidget& list, std::span<const Line> lines) const {
    const Line* line = ItemAt(lines, list.currentRow());
    // Without a current row the background colour stands in, as for the brushes at the start.
    return line != nullptr ? settings_.*line->colour : settings_.ColBack;
}

void ColoursPage::Pick(const QListWidget& list, std::span<const Line> lines) {
    const Line* line = ItemAt(lines, list.currentRow());
    if (line == nullptr) return;
    const QColor chosen =
        QColorDialog::getColor(ToArgb(settings_.*line->colour), this, line->caption, QColorDialog::DontUseNativeDialog);
    // An invalid colour means that the dialog was cancelled.
    if (!chosen.isValid()) return;
    // Red is the lowest byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
    settings_.*line->colour = chosen.red() | chosen.green() << 8 | chosen.blue() << 16;
    ShowSample();
    emit Changed();
}

void ColoursPage::ShowSample() {
    ShapeColorBack->setStyleSheet("background: " + NameOf(settings_.ColBack) + "; border-radius: 12px");
    ShapeColorFore->setStyleSheet("background: " + NameOf(ColourOf(*LBColors2, kBrushes)) + "; border: 2px solid " +
                                  NameOf(ColourOf(*LBColors, kPens)) + "; border-radius: 0");
}

}  // namespace df::kelvor

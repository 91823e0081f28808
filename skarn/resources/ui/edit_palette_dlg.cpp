/*
 * Shows a palette as a grid of 16 by 16 colours and changes the one that is clicked. The grid
 * holds a reference to the caller's palette, so a chosen colour takes effect there at once.
 * Colours are widened for the screen and narrowed again when stored.
 */
#include "skarn/resources/ui/edit_palette_dlg.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

#include "common/desktop/controls.h"
#include "skarn/preview/ui/painting.h"

namespace df::skarn {
namespace {

constexpr int kGridSide = 16;

// From eight bits to the game's six.
std::uint8_t Narrow(int component) {
    // Rounds down, so 255 becomes 63, and 200 and 203 both become 50.
    return static_cast<std::uint8_t>(component / 4);
}

class PaletteGrid : public QWidget {
public:
    PaletteGrid(Palette& game_palette, QWidget* parent) : QWidget(parent), m_pPalette(game_palette) {
        setMinimumSize(8 * kGridSide, 8 * kGridSide);
    }

    QSize sizeHint() const override { return {28 * kGridSide, 18 * kGridSide}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::black);
        DrawPaletteGrid(painter, Widened(m_pPalette), rect());
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPoint point = event->pos();
        // A point inside the widget keeps row and column within 0 to 15, and so the entry within 0
        // to 255.
        if (event->button() != Qt::LeftButton || !rect().contains(point)) return;
        // Multiplies before dividing to keep whole-number precision. In a grid 448 wide and 288
        // high, the point (100, 50) is in row 800 / 288 = 2 and column 1600 / 448 = 3, which is
        // entry 35.
        EditColor(point.y() * kGridSide / height() * kGridSide + point.x() * kGridSide / width());
    }

private:
    void EditColor(int entry) {
        const Rgb shown = Widened(m_pPalette)[entry];
        const QColor chosen = QColorDialog::getColor(QColor(shown.red, shown.green, shown.blue), this,
                                                     QString("Color %1").arg(entry), QColorDialog::DontUseNativeDialog);
        // An invalid colour means that the dialog was cancelled, and the entry stays as it was.
        if (!chosen.isValid()) return;
        m_pPalette[entry] = {Narrow(chosen.red()), Narrow(chosen.green()), Narrow(chosen.blue())};
        update();
    }

    Palette& m_pPalette;
};

}  // namespace

CEditPaletteDlg::CEditPaletteDlg(Palette& game_palette, QWidget* parent)
    : Dialog("Edit Palette", "edit_palette", parent) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Named<PaletteGrid>("Grid", game_palette, this), 1);
    layout->addLayout(MakeButtons(Qt::Vertical));
}

}  // namespace df::skarn

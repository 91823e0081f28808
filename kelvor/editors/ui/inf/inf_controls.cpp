/*
 * Builds a hint panel and a group of radio buttons for the INF windows, both owned through Qt
 * parents.
 */
#include "kelvor/editors/ui/inf/inf_controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "common/desktop/controls.h"
#include "common/desktop/hints.h"
#include "kelvor/toolkit/ui/controls/parts.h"

namespace df::kelvor {

QLabel* NewHintPanel(QWidget* window) {
    QLabel* panel = NewPanel("SP_Text", "Shows status or context sensitive help");
    // The width of a hint is ignored, so that a long one cannot widen the window.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    ShowHintsIn(window, panel);
    return panel;
}

RadioColumn::RadioColumn(const QString& name, const QString& title, std::initializer_list<const char*> captions,
                         QWidget* parent)
    : box(Named<QGroupBox>(name, title, parent)), buttons(new QButtonGroup(box)) {
    auto* column = new QVBoxLayout(box);
    for (const char* caption : captions) {
        auto* button = new QRadioButton(caption, box);
        // The count is taken before the button is added, so the ids run 0, 1, 2 from the top.
        buttons->addButton(button, column->count());
        column->addWidget(button);
    }
    // Needs at least one caption, or there is no button 0.
    buttons->button(0)->setChecked(true);
}

}  // namespace df::kelvor

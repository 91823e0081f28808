/*
 * Lets the user choose a category in a combo box and then an object from that category's list. A
 * change of category refills the list, and PickedObjectFile derives the file from the text of the
 * selected line.
 */
#include "kelvor/editors/ui/pickers/object_selector.h"

#include <QComboBox>
#include <QListWidget>

#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editors/object_data.h"
#include "kelvor/editors/ui/button_bar.h"

namespace df::kelvor {

TOBSelector::TOBSelector(QWidget* owner, const Settings& settings)
    : PickerDialog(owner, "Objects by Category"),
      settings_(settings),
      CBCategories(Named<QComboBox>("CBCategories", this)),
      LBObjects(Named<QListWidget>("LBObjects", this)) {
    AddCommitAndRollback();
    bar_->addWidget(CBCategories, 1);
    CBCategories->setMaxVisibleItems(15);
    LBObjects->setFont(FixedFont());
    LBObjects->setFocus();
    body_->addWidget(LBObjects);
    resize(LBObjects->fontMetrics().averageCharWidth() * 50, LBObjects->fontMetrics().height() * 24);

    // Connected before the categories are added, because the first one added becomes current and
    // the signal then fills the list.
    connect(CBCategories, &QComboBox::currentIndexChanged, this, Command(this, &TOBSelector::CBCategoriesChange));
    ReportErrors(owner, [&] { CBCategories->addItems(FromLatin1(ObjectCategories(settings))); });
}

std::string TOBSelector::PickedObjectFile() const {
    const QList<QListWidgetItem*> selected = LBObjects->selectedItems();
    return selected.isEmpty() ? std::string() : ObjectFileOfLine(ToLatin1(selected.front()->text()));
}

// The index in the combo box serves as the category number, so the categories must stay in the
// order ObjectCategories gave. Clearing also drops the selection, so nothing is picked until a new
// line is selected.
void TOBSelector::CBCategoriesChange() {
    LBObjects->clear();
    LBObjects->addItems(FromLatin1(ObjectsOfCategory(settings_, CBCategories->currentIndex())));
}

}  // namespace df::kelvor

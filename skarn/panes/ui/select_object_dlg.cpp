/*
 * Lets the user choose an object's file from a catalogue split into categories. The caller sets
 * m_strName and runs exec, which shows the category of that name and marks its row. Another
 * category refills the list, and OK copies the file of the marked row back into m_strName.
 */
#include "skarn/panes/ui/select_object_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QTreeWidget>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "skarn/panes/object_catalog.h"

namespace df::skarn {

CSelectObjectDlg::CSelectObjectDlg(const QString& title, QWidget* parent)
    : Dialog(title, "select_object", parent),
      m_cbCategory(Named<QComboBox>("m_cbCategory", this)),
      m_lbObjects(Named<QTreeWidget>("m_lbObjects", this)) {
    // The position in the box is compared with m_nCategory of the entries, so both must keep the
    // same order.
    for (const char* category : kObjectCategories) m_cbCategory->addItem(category);
    // Connected after the box is filled, because the first item added already changes the index.
    // The list stays empty until exec.
    connect(m_cbCategory, &QComboBox::currentIndexChanged, this, &CSelectObjectDlg::OnSelChangeCategory);

    const int file_width = fontMetrics().horizontalAdvance("commando.wax      ");
    m_lbObjects->setColumnCount(2);
    m_lbObjects->setColumnWidth(0, file_width);
    m_lbObjects->setHeaderHidden(true);
    m_lbObjects->setRootIsDecorated(false);
    m_lbObjects->setMinimumSize(3 * file_width, 16 * fontMetrics().height());
    connect(m_lbObjects, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_cbCategory, 0, 0);
    layout->addWidget(m_lbObjects, 1, 0);
    layout->addLayout(MakeButtons(Qt::Vertical, "&Ok"), 0, 1, 2, 1);
}

int CSelectObjectDlg::exec() {
    const CObjectCatalogEntry* entry = FindCatalogEntry(m_strName);
    // A name that the catalogue lacks opens the first category.
    m_cbCategory->setCurrentIndex(entry != nullptr ? entry->m_nCategory : 0);
    // Called directly because setCurrentIndex sends no signal when the index stays the same, and
    // the list would then not be filled.
    OnSelChangeCategory();
    // Without a match, value(0) is null and no row is current.
    m_lbObjects->setCurrentItem(m_lbObjects->findItems(FromLatin1(m_strName), Qt::MatchExactly).value(0));
    return Dialog::exec();
}

void CSelectObjectDlg::OnSelChangeCategory() {
    m_lbObjects->clear();
    for (const CObjectCatalogEntry& entry : ObjectCatalog()) {
        if (entry.m_nCategory != m_cbCategory->currentIndex()) continue;
        m_lbObjects->addTopLevelItem(
            new QTreeWidgetItem({FromLatin1(entry.m_strFile), FromLatin1(entry.m_strDisplay)}));
    }
}

void CSelectObjectDlg::OnOK() {
    // With no row selected, m_strName keeps the value it had before exec.
    if (const QTreeWidgetItem* chosen = m_lbObjects->selectedItems().value(0)) m_strName = ToLatin1(chosen->text(0));
}

}  // namespace df::skarn

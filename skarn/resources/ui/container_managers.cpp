/*
 * Lets the user open a container, add and delete entries, and save either the whole or one entry.
 * The work on the data goes through container_, and after a change FillList rebuilds the rows from
 * it. The number of the selected row serves as the entry's index in the container, so rows and
 * entries must keep the same order.
 */
#include "skarn/resources/ui/container_managers.h"

#include <QBoxLayout>

#include <algorithm>

#include "common/base/files.h"
#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/qt_text.h"
#include "skarn/resources/ui/entry_list.h"

namespace df::skarn {

ContainerManager::ContainerManager(const QString& title, std::string help_topic, const QStringList& name_columns,
                                   std::unique_ptr<Container> container, QWidget* parent)
    : ResourceDialog(title, std::move(help_topic), parent),
      title_(title),
      container_(std::move(container)),
      m_list(Named<EntryList>("m_list", name_columns, this)) {
    Contents().addWidget(m_list);
    AddButton("Open", "&Open", &ContainerManager::OnOpen);
    save_as_ = AddButton("SaveAs", "&Save As", &ContainerManager::OnSaveAs);
    AddButton("Add", "&Add", &ContainerManager::OnAdd);
    delete_ = AddButton("Delete", "&Delete", &ContainerManager::OnDelete);
    save_as_->setEnabled(false);
    delete_->setEnabled(false);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &ContainerManager::OnItemChangedList);
}

void ContainerManager::OnOpen() {
    const std::optional<Path> path = ChooseSource(container_->ProposeContainer(), "Open");
    if (!path) return;
    const WaitCursor hourglass;
    container_->Open(*path);
    // Title and list change after Open has succeeded, so they still describe the old contents if
    // it throws.
    ShowFileName(*path);
    FillList();
    save_as_->setEnabled(true);
}

void ContainerManager::OnSaveAs() {
    // With an entry selected this writes that entry's bytes to a file of its own. With none
    // selected it saves the whole container, and the title takes the new name.
    const int entry = m_nSelected;
    const std::optional<Path> path =
        ChooseTarget(entry >= 0 ? container_->ProposeFileFor(entry) : container_->ProposeContainer());
    if (!path) return;
    const WaitCursor hourglass;
    if (entry >= 0) return ReplaceFile(*path, container_->EntryBytes(entry));
    container_->Save(*path);
    ShowFileName(*path);
}

void ContainerManager::OnAdd() {
    const std::optional<Path> path = ChooseSource(container_->ProposeAddition(), "Add");
    if (!path) return;
    save_as_->setEnabled(true);
    container_->Add(*path);
    // FillList resets m_nSelected, so the row is remembered first and selected again afterwards.
    // If it was -1, topLevelItem gives null and nothing is selected.
    const int selected = m_nSelected;
    FillList();
    m_list->setCurrentItem(m_list->topLevelItem(selected));
    m_list->scrollToBottom();
}

void ContainerManager::OnDelete() {
    const int row = m_nSelected;
    container_->Delete(row);
    FillList();
    // Shows the place of the deletion: after row 5 is deleted, row 4 is centred. For row 0 the
    // index stays at 0.
    m_list->scrollToItem(m_list->topLevelItem(std::max(row - 1, 0)), QAbstractItemView::PositionAtCenter);
}

void ContainerManager::OnItemChangedList() {
    // Save As is left alone here, since it has a use without a selection as well.
    m_nSelected = m_list->SelectedRow();
    delete_->setEnabled(m_nSelected >= 0);
}

void ContainerManager::FillList() {
    // Clearing the selection runs OnItemChangedList, so m_nSelected is -1 again before the rows it
    // counted are gone.
    m_list->clearSelection();
    m_list->clear();
    for (const Lines& row : container_->Rows()) m_list->AppendRow(row);
}

void ContainerManager::ShowFileName(const Path& path) {
    setWindowTitle(title_ + " - " + FromPath(path.filename()));
}

}  // namespace df::skarn

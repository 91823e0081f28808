/*
 * Declares one dialog for container files and two thin classes that fit it to GOB and LFD. The
 * base class works through the Container interface, so a subclass supplies just the title, help
 * topic, name columns and container object. The name columns have to match the leading cells of
 * the container's rows, because FillList puts those cells under them in order.
 */
#pragma once

#include <memory>

#include "skarn/resources/containers.h"
#include "skarn/resources/ui/resource_dialog.h"

namespace df::skarn {

class EntryList;

// Lists and changes a copy of a container file. Nothing is written before Save As.
class ContainerManager : public ResourceDialog {
protected:
    ContainerManager(const QString& title, std::string help_topic, const QStringList& name_columns,
                     std::unique_ptr<Container> container, QWidget* parent);

private:
    void OnOpen();
    void OnSaveAs();
    void OnAdd();
    void OnDelete();
    void OnItemChangedList();
    void FillList();
    void ShowFileName(const Path& path);

    QString title_;
    std::unique_ptr<Container> container_;
    EntryList* m_list;
    // Both the row in the list and the entry's index in the container, or -1 when none is
    // selected.
    int m_nSelected = -1;
    QPushButton* save_as_ = nullptr;
    QPushButton* delete_ = nullptr;
};

class CGobManagerDlg : public ContainerManager {
public:
    explicit CGobManagerDlg(QWidget* parent)
        : ContainerManager("GOB Manager", "gob_manager", {"Name"}, std::make_unique<GobContainer>(), parent) {}
};

class CLfdManagerDlg : public ContainerManager {
public:
    explicit CLfdManagerDlg(QWidget* parent)
        : ContainerManager("LFD Manager", "lfd_manager", {"Type", "Name"}, std::make_unique<LfdContainer>(), parent) {}
};

}  // namespace df::skarn

#pragma once

#include <QDialog>

#include <vector>

#include "kelvor/workspace/workspace.h"

class QCheckBox;
class QTabWidget;

namespace df::kelvor {

class QueryRow;
class RadioGroup;

// Multiselection by query, in any mode but that of vertices. It is accepted once it has changed the multiselection.
class TQueryWindow : public QDialog {
public:
    TQueryWindow(Workspace& workspace, QWidget* owner);

private:
    QTabWidget* Notebook();
    void AddRows(QWidget* page, const QString& prefix);
    QString PickedValue(const QueryRow& row);
    QString PickedObjectData(const QString& text);
    void RGResultsClick();
    void OKBtnClick();

    Workspace& workspace_;
    std::vector<QueryRow*> rows_;
    RadioGroup* RGResults;
    QCheckBox* CBSearch;
};

}  // namespace df::kelvor

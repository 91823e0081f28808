#pragma once

#include <QObject>

#include <span>
#include <vector>

#include "kelvor/workspace/workspace.h"

class QComboBox;
class QFormLayout;
class QLabel;

namespace df::kelvor {

// The two drop-down lists of the sector and wall editors: the item's INF classes, and the slaves or clients of the
// chosen class. The chosen one of those is the map's highlighted sector.
class InfClassBoxes : public QObject {
    Q_OBJECT

public:
    // Adds its two rows to the panel.
    InfClassBoxes(Workspace& workspace, QFormLayout& panel, const QString& first_caption);

    void Fill(std::span<const TInfClass> classes);

signals:
    void HighlightChanged();

private:
    void CBClassClick(int index);
    void CBSlaCliClick();

    Workspace& workspace_;
    std::vector<TInfClass> classes_;
    QComboBox* CBClass;
    QLabel* PanelSlaCli;
    QComboBox* CBSlaCli;
};

}  // namespace df::kelvor

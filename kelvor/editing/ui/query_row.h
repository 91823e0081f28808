#pragma once

#include <QObject>

#include <optional>

#include "kelvor/editing/query.h"
#include "kelvor/workspace/workspace.h"

class QCheckBox;
class QComboBox;
class QGridLayout;

namespace df::kelvor {

// The controls of one criterion of the query window: its check box, its operators and its value.
class QueryRow : public QObject {
    Q_OBJECT

public:
    // Appends the controls to the grid, which owns the row. The prefix tells the pages' control names apart.
    QueryRow(const QueryField& field, const Workspace& workspace, const QString& prefix, QGridLayout* grid);

    const QueryField& Field() const { return field_; }
    QString Value() const;
    void SetValue(const QString& value);

    // Nothing while the row is switched off.
    std::optional<Criterion> ToCriterion() const;

signals:
    void ValueDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QueryField& field_;
    QCheckBox* switch_;
    QComboBox* operators_;
    QWidget* value_;  // null when the operators say it all
};

}  // namespace df::kelvor

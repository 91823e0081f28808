#pragma once

#include <QTableWidget>

namespace df::kelvor {

// Two columns: fixed labels, and value texts that are edited in place.
class PropertyGrid : public QTableWidget {
    Q_OBJECT

public:
    PropertyGrid(int rows, QWidget* parent);

    void SetLabel(int row, const QString& label);
    QString Text(int row) const;
    void SetText(int row, const QString& text);

    void GoToRow(int row);
    // Takes over what is being typed into the open cell, if there is one, and closes it.
    void CloseCell();

    // Room for every row.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace df::kelvor

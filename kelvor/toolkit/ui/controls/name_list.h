#pragma once

#include <QListWidget>
#include <QTimer>

#include <functional>
#include <string_view>

#include "common/base/text.h"

class QMenu;

namespace df::kelvor {

// A list of names, of files or of a container's entries. It keeps their bytes, whatever they look like on screen.
class NameList : public QListWidget {
    Q_OBJECT

public:
    explicit NameList(QWidget* parent = nullptr);

    void SetNames(Lines names);
    const Lines& Names() const { return names_; }

    // In the order of the list.
    Lines SelectedNames() const;
    // The first of them, or an empty text.
    std::string SelectedName() const;

    // Changes the selection of the matching names in one step, and leaves that of the others.
    void Mark(const std::function<bool(std::string_view)>& matches, QItemSelectionModel::SelectionFlag change);
    // Makes the name, in any case, the current and only selected one. False when the list does not hold it.
    bool Choose(std::string_view name);

    // Lets the user drag this list's selection onto the target for as long as `accepts` says so.
    void DropOnto(QWidget* target, std::function<bool()> accepts, std::function<void()> dropped);

    // The right button opens the menu, and leaves the selection alone.
    void PopUp(QMenu& menu);

signals:
    // The user has clicked a name or moved to one. Keys that are still waiting are handled first, so that a held
    // arrow key does not stop at every name.
    void Picked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    void startDrag(Qt::DropActions) override;

private:
    Lines names_;
    QTimer pick_;
};

}  // namespace df::kelvor

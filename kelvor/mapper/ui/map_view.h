#pragma once

#include <QWidget>

#include "common/base/progress.h"
#include "kelvor/mapper/drawing/canvas.h"
#include "kelvor/workspace/workspace.h"

namespace df::kelvor {

// The map in the middle of the main window: its picture, and the clicks, drags and rubber bands of the left button.
class MapView : public QWidget {
    Q_OBJECT

public:
    MapView(Workspace& workspace, Progress& progress, QWidget* parent);

    // With FastScroll, requests that follow each other quickly give one picture; without it, each gives its own.
    void Redraw();
    // The map as it is now, whatever covers it on the screen.
    QImage Snapshot();
    // The mouse may be outside the map.
    MapPoint PointUnderCursor() const;

signals:
    void PointedAt(df::kelvor::MapPoint point);
    // Another item is current, or the selected ones are others or lie elsewhere.
    void SelectionChanged();
    void MenuWanted(QPoint on_screen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const Canvas& Picture();
    void Drag(Pixel mouse, bool onto_items);
    bool Click(MapPoint point, Qt::KeyboardModifiers modifiers);

    Workspace& workspace_;
    Progress& progress_;
    Canvas picture_;
    Canvas dragged_;  // the picture with the marks of a fast drag over it
    bool outdated_ = true;
    Pixel anchor_;  // where the button went down; during a drag, where the selection is
    Pixel band_corner_;
};

}  // namespace df::kelvor

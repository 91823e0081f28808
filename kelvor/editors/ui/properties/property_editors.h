#pragma once

#include <QObject>

#include <array>

#include "kelvor/workspace/workspace.h"

class QWidget;

namespace df::kelvor {

class PropertyEditor;

// The four property editors of a main window, of which that of the map's mode is in use.
class PropertyEditors : public QObject {
    Q_OBJECT

public:
    PropertyEditors(Workspace& workspace, QWidget* main_window);

    PropertyEditor& OfMode() const;

    // Shows the editor of the mode, and hides the others.
    void ShowForMode();
    void HideAll();
    // Some rows mean something else in a level that was imported from DOOM.
    void SetEditorRowLabels();

signals:
    void MapChanged();
    void Finished();
    void StatusText(const QString& text);

private:
    Workspace& workspace_;
    std::array<PropertyEditor*, 4> editors_;  // in the order of the modes
};

}  // namespace df::kelvor

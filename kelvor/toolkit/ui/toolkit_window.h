#pragma once

#include "kelvor/toolkit/toolkit_state.h"
#include "kelvor/toolkit/ui/controls/tool_window.h"

class QLayout;
class QTabWidget;

namespace df::kelvor {

struct ContainerKind;
class TConvertWindow;
class TTktPalette;
class ViewPage;

// The window for the game's graphics and palettes: the viewer with its converters, and the labs.
class TTktWindow : public ToolWindow {
    Q_OBJECT

public:
    // It opens where its last file lies, else in that directory.
    TTktWindow(Settings& settings, ToolkitState& state, const Path& directory, QWidget* owner = nullptr);

signals:
    void StatisticsRequested(QWidget* owner);

protected:
    std::string_view HelpTopic() const override;

private:
    QLayout* NewToolBar();
    void AddPages();
    void TabbedNotebookChange();
    void ShowManager(const ContainerKind& kind);
    void Convert();

    TTktPalette* palette_options_;
    TConvertWindow* convert_window_;
    ViewPage* view_page_;
    QTabWidget* TabbedNotebook;
    QWidget* accepted_page_;
};

}  // namespace df::kelvor

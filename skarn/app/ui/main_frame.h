#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "skarn/app/ui/child_window.h"
#include "skarn/app/ui/command_table.h"

class QLabel;
class QMdiArea;

namespace df::skarn {

// The main window: menus, tool bars and status bar around the windows of the documents. It hands each command to the
// active window, else to a handler that was added here; a command that nobody handles is disabled.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // Asks before it closes.
    CMainFrame(Settings& settings, std::function<bool()> may_close);
    ~CMainFrame() override;

    void AddCommands(const CommandMap& commands);
    // Does nothing while the command is disabled.
    void Execute(CommandId id);
    // Applies the enable and check rules, and renews the titles and the lists of files and windows.
    void UpdateControls();

    // Takes the window over and shows it, maximised.
    void AddWindow(ChildWindow* window);
    void Activate(ChildWindow* window);
    // In the order in which they were opened.
    std::vector<ChildWindow*> Windows() const;
    std::vector<ChildWindow*> WindowsOf(const CSkarnDoc& document) const;
    ChildWindow* ActiveWindow() const;
    CSkarnDoc* ActiveDocument() const;

    // Where the settings say, and over the whole screen when they say nothing.
    void ShowAtStoredPlace();
    void LoadBarState(const IniFile& profile);
    void SaveBarState(IniFile& profile) const;

signals:
    // By a drop, or from the list of recent files.
    void FileRequested(const df::Path& path);
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A part of a menu that is filled anew whenever its list changes.
    struct MenuList {
        QMenu* menu = nullptr;
        QAction* end = nullptr;
        QStringList texts;
        QList<QAction*> actions;
    };

    void MakeActions();
    void FillMenu(QMenu* menu, const std::vector<MenuItem>& items);
    void MakeToolBars();
    void MakeStatusBar();
    void AddToggle(CommandId id, QWidget* bar);

    const CommandHandler* FindHandler(CommandId id) const;
    void UpdateTitles();
    void UpdateLists();
    void FillList(MenuList& list, const QStringList& texts, const std::function<void(int)>& choose);
    void OnActiveWindowChanged();
    void SetPaneText(StatusPane pane, const QString& text);
    void StoreRectangle();

    Settings& settings_;
    std::function<bool()> may_close_;
    QMdiArea* area_;
    QPointer<ChildWindow> active_;
    std::map<CommandId, QAction*> actions_;
    std::map<CommandId, CommandHandler> handlers_;
    MenuList recent_files_;
    MenuList open_windows_;
    std::array<QLabel*, kStatusPanes> m_strPane{};
};

}  // namespace df::skarn

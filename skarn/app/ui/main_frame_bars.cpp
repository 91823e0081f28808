/*
 * Makes one QAction for each command and places that same object in the menus and tool bars.
 * MakeActions has to run first: FillMenu and MakeToolBars look actions up with at(), which throws
 * for an id without an entry. Triggering an action calls Execute with its id. FillMenu records
 * where the two changing lists belong, and UpdateLists later fills them in. The bar layout goes
 * through the profile as one hex string.
 */
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "common/desktop/hints.h"
#include "common/desktop/icons.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "skarn/app/ui/main_frame.h"

namespace df::skarn {
namespace {

constexpr std::string_view kBarStateSection = "ToolBar-Summary";
constexpr std::string_view kBarStateKey = "State";

struct PaneLook {
    const char* name;
    int digits;  // its width
};

// Listed in the order of StatusPane, because SetPaneText uses the enumerator's value as the index
// under which MakeStatusBar stored the label.
constexpr PaneLook kPaneLooks[kStatusPanes] = {{"ID_INDICATOR_MODE", 16},
                                               {"ID_INDICATOR_SECTOR", 18},
                                               {"ID_INDICATOR_X", 12},
                                               {"ID_INDICATOR_Z", 12},
                                               {"ID_INDICATOR_LAYER", 10}};

}  // namespace

void CMainFrame::MakeActions() {
    for (const CommandLook& look : CommandLooks()) {
        auto* action = Named<QAction>(look.name, look.text, this);
        if (*look.keys != '\0') action->setShortcuts(QKeySequence::listFromString(look.keys));
        if (*look.icon != '\0') action->setIcon(Icon(look.icon));
        SetHint(action, look.hint);
        action->setData(look.id);
        connect(action, &QAction::triggered, this, [this, id = look.id] { Execute(id); });
        actions_[look.id] = action;
    }
    auto* map_tools = new QActionGroup(this);
    for (const CommandId id :
         {ID_MAP_TOOL_NORMAL, ID_MAP_TOOL_AMBIANCE, ID_MAP_TOOL_DAMAGE, ID_MAP_TOOL_ALTITUDE, ID_MAP_TOOL_SKIES}) {
        map_tools->addAction(actions_.at(id));
    }
}

// Calls itself for an item with a title, so a submenu also refreshes the controls before it shows.
// For the two lists it records the menu and a separator that marks the list's end; FillList
// inserts in front of that.
void CMainFrame::FillMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateControls);
    for (const MenuItem& item : items) {
        if (item.title != nullptr) {
            FillMenu(menu->addMenu(item.title), item.items);
        } else if (item.id == kRecentFiles || item.id == kOpenWindows) {
            (item.id == kRecentFiles ? recent_files_ : open_windows_) = {.menu = menu, .end = menu->addSeparator()};
        } else if (item.id == kSeparator) {
            menu->addSeparator();
        } else {
            menu->addAction(actions_.at(item.id));
        }
    }
}

// The first bar has a row of its own, and the other two share the next.
void CMainFrame::MakeToolBars() {
    for (const ToolBarLook& look : ToolBars()) {
        auto* bar = Named<QToolBar>(look.name, look.title, this);
        bar->setIconSize({22, 22});
        for (const CommandId id : look.buttons) {
            if (id == kSeparator) {
                bar->addSeparator();
            } else {
                bar->addAction(actions_.at(id));
            }
        }
        addToolBar(bar);
        if (look.toggle == ID_VIEW_TOOLBAR) addToolBarBreak();
        AddToggle(look.toggle, bar);
    }
}

void CMainFrame::MakeStatusBar() {
    statusBar()->setObjectName("m_wndStatusBar");
    for (int i = 0; const PaneLook& look : kPaneLooks) {
        auto* pane = Named<QLabel>(look.name, " ", this);
        pane->setTextFormat(Qt::PlainText);
        pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // A minimum width, counted in digits of the current font: 12 digits of 7 pixels give 84.
        pane->setMinimumWidth(look.digits * fontMetrics().horizontalAdvance('0'));
        statusBar()->addPermanentWidget(pane);
        m_strPane[i++] = pane;
    }
    AddToggle(ID_VIEW_STATUS_BAR, statusBar());
}

// Tests isHidden and not isVisible, since a bar in a frame that has not been shown yet is not
// visible, though nobody has hidden it.
void CMainFrame::AddToggle(CommandId id, QWidget* bar) {
    AddCommands({{id, [bar] { bar->setVisible(bar->isHidden()); }, {}, [bar] { return !bar->isHidden(); }}});
}

void CMainFrame::SetPaneText(StatusPane pane, const QString& text) {
    m_strPane.at(static_cast<int>(pane))->setText(text.isEmpty() ? " " : text);
}

void CMainFrame::UpdateLists() {
    QStringList files;
    for (const Path& file : settings_.recent_files) files.append(FromPath(file));
    // The path is copied because opening a file can reorder recent_files while the signal is still
    // being handled.
    FillList(recent_files_, files, [this](int index) { emit FileRequested(Path(settings_.recent_files.at(index))); });

    const std::vector<ChildWindow*> windows = Windows();
    QStringList titles;
    for (const ChildWindow* window : windows) titles.append(window->windowTitle());
    FillList(open_windows_, titles, [this](int index) { Activate(Windows().at(index)); });
    // Runs even when FillList kept the old actions: another window may be active under the same
    // titles, and a click toggles a checkable action by itself.
    for (int i = 0; i < CountOf(windows); ++i) {
        open_windows_.actions[i]->setCheckable(true);
        open_windows_.actions[i]->setChecked(windows[i] == ActiveWindow());
    }
}

void CMainFrame::FillList(MenuList& list, const QStringList& texts, const std::function<void(int)>& choose) {
    if (texts == list.texts) return;
    list.texts = texts;
    // One of them may be the action that is being carried out.
    for (QAction* action : std::exchange(list.actions, {})) {
        list.menu->removeAction(action);
        action->deleteLater();
    }
    for (int i = 0; i < texts.size(); ++i) {
        // The number is the mnemonic, and an ampersand in the text is doubled so that it shows as
        // one: a first entry R&D.skn becomes &1 R&&D.skn.
        auto* action = new QAction('&' + QString::number(i + 1) + ' ' + QString(texts[i]).replace('&', "&&"), this);
        connect(action, &QAction::triggered, this, Command(this, [choose, i] { choose(i); }));
        list.menu->insertAction(list.end, action);
        list.actions.append(action);
    }
}

// The tool bars must exist by now, as restoreState matches them by object name. Data it does not
// recognise leaves the bars as they were made.
void CMainFrame::LoadBarState(const IniFile& profile) {
    restoreState(QByteArray::fromHex(QByteArray::fromStdString(profile.ReadString(kBarStateSection, kBarStateKey))));
}

void CMainFrame::SaveBarState(IniFile& profile) const {
    // The sections ToolBar-Bar0, ToolBar-Bar1 and so on each hold a bar's id; LoadBarState does
    // not read them.
    for (int i = 0; const ToolBarLook& look : ToolBars()) {
        profile.WriteInteger("ToolBar-Bar" + Decimal(i++), "BarID", look.profile_id);
    }
    profile.WriteString(kBarStateSection, kBarStateKey, saveState().toHex().toStdString());
}

}  // namespace df::skarn

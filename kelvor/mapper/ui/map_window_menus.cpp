/*
 * Builds the context menus of the map and of two status panels. The map's menu comes from a table
 * whose rows state in which situations they show, and is filtered each time it opens. The panel
 * menus offer the values of an enumeration in the workspace, write the chosen one straight into it
 * and repaint the map. Both kinds rely on position: an action's index must equal its row in the
 * table or its enumeration value.
 */
#include <QActionGroup>
#include <QMenu>

#include "common/desktop/controls.h"
#include "kelvor/mapper/ui/map_window.h"
#include "kelvor/mapper/ui/status_panel.h"

namespace df::kelvor {
namespace {

using W = TMapWindow;

// What the map's menu opens on.
enum Situation { kNoLevel = 1, kOtherItem = 2, kPlainWall = 4, kAdjoinedWall = 8 };
// The situations are single bits so that a row can name several. On an adjoined wall (8), Split
// with 4 | 8 = 12 shows, while Extrude with 4 stays hidden.
constexpr int kAnyWall = kPlainWall | kAdjoinedWall;
constexpr int kAnyItem = kOtherItem | kAnyWall;

struct MapMenuItem {
    const char* name;
    const char* caption;
    int shown_for;
    W::Handler run;  // none for a separator
};

constexpr MapMenuItem kMapMenu[] = {
    {"PopupCopy", "Copy", kOtherItem, &W::InsertItem},
    {"PopupSplit", "Split", kAnyWall, &W::InsertItem},
    {"PopupExtrude", "Extrude", kPlainWall, &W::ExtrudeCurrentWall},
    {"PopupAdjoin", "Adjoin", kPlainWall, &W::PopupAdjoinClick},
    {"PopupUnAdjoin", "UnAdjoin", kAdjoinedWall, &W::PopupUnAdjoinClick},
    {"PopupS1", "", kAnyItem, nullptr},
    {"PopupDelete", "Delete", kAnyItem, &W::DeleteItem},
    {"PopupS2", "", kAnyItem, nullptr},
    {"PopupFind", "Find", kAnyItem, &W::FindItem},
    {"PopupNew", "New", kNoLevel, &W::SpeedButtonNewProjectClick},
    {"PopupOpen", "Open...", kNoLevel, &W::SpeedButtonOpenClick},
};

// The tests go from general to special: the selected wall has a meaning only with a level loaded
// and in wall mode. A wall that is not found counts as a plain one.
Situation SituationOf(const Workspace& workspace) {
    if (!workspace.level.LevelLoaded) return kNoLevel;
    if (workspace.edit.MapMode != Mode::kWalls) return kOtherItem;
    const TWALL* wall = WallAt(workspace.level, {workspace.edit.CurSC, workspace.edit.CurWL});
    return wall != nullptr && wall->Adjoin != kNone ? kAdjoinedWall : kPlainWall;
}

struct Choice {
    const char* name;
    const char* caption;
};

// The menu of a panel: one checked item for each value of an enumeration, the first set apart.
template <typename Value>
void MakeChoiceMenu(TMapWindow* window, QWidget* panel, const char* name, std::span<const Choice> choices,
                    Value& value) {
    auto* menu = Named<QMenu>(name, window);
    auto* group = new QActionGroup(menu);
    // The item's number is stored as the enumeration value, so the choices must be listed in the
    // order of the enumeration, starting at 0 and without gaps.
    for (int number = 0; number < CountOf(choices); ++number) {
        auto* item = Named<QAction>(choices[number].name, choices[number].caption, group);
        item->setCheckable(true);
        menu->addAction(item);
        // The separator joins the menu but not the group, so the indexes in the group still equal
        // the values.
        if (number == 0) menu->addSeparator();
        // The value is captured by reference and used long after this function returns, so it must
        // live as long as the menu.
        QObject::connect(item, &QAction::triggered, window, [window, number, &value] {
            value = static_cast<Value>(number);
            window->RepaintMap();
        });
    }
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, menu, [=, &value](QPoint at) {
        // The value can also change without this menu, as NextMapType does, so the check mark is
        // set afresh at each opening. Setting it does not emit triggered, so nothing is written or
        // repainted.
        group->actions()[static_cast<int>(value)]->setChecked(true);
        menu->popup(panel->mapToGlobal(at));
    });
}

}  // namespace

void TMapWindow::MakeMapMenu() {
    auto* menu = Named<QMenu>("MapPopup", this);
    for (const MapMenuItem& row : kMapMenu) {
        auto* item = Named<QAction>(row.name, row.caption, menu);
        item->setSeparator(row.run == nullptr);
        if (row.run != nullptr) connect(item, &QAction::triggered, this, Command(this, row.run));
        // Separators are added as actions too, which keeps the action at index i in step with row
        // i when the menu is filtered below.
        menu->addAction(item);
    }
    connect(Map, &MapView::MenuWanted, menu, [this, menu](QPoint at) {
        for (int i = 0; i < CountOf(kMapMenu); ++i) {
            menu->actions()[i]->setVisible((kMapMenu[i].shown_for & SituationOf(workspace_)) != 0);
        }
        menu->popup(at);
    });
}

void TMapWindow::MakeDiffMenu() {
    static constexpr Choice kChoices[] = {
        {"DIFFAll", "All"}, {"DIFFEasy", "Easy"}, {"DIFFMed", "Med"}, {"DIFFHard", "Hard"}};
    MakeChoiceMenu(this, PanelOBLayer, "PopupMenuDIFF", kChoices, workspace_.edit.DiffFilter);
}

void TMapWindow::MakeMapTypeMenu() {
    // In the order of Colouring, since the index becomes the value. The doubled ampersand shows as
    // a single one, where one alone would mark a shortcut letter.
    static constexpr Choice kChoices[] = {{"NormalMap", "Normal"},
                                          {"LightsMap", "Lights"},
                                          {"DamageMap", "Damage"},
                                          {"SecAltitudesMap", "2nd Altitudes"},
                                          {"SkiesPitsMap", "Skies && Pits"}};
    MakeChoiceMenu(this, PanelMapType, "PopupMenuMapType", kChoices, workspace_.edit.MapType);
}

}  // namespace df::kelvor

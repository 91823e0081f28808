/*
 * Builds the popup menu with which the user selects the names of a list by mask. Its commands all
 * end in NameList::Mark and differ only in the mask and in whether matching names are selected,
 * deselected or toggled.
 */
#include "kelvor/toolkit/ui/containers/selection_menu.h"

#include <QMenu>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/containers/container_kind.h"
#include "kelvor/toolkit/ui/controls/name_list.h"

namespace df::kelvor {
namespace {

// The command keeps the mask as a view and runs long after this returns, so the characters behind
// the mask must live as long as the menu.
void AddCommand(QMenu& menu, const QString& caption, NameList& list, std::string_view mask,
                QItemSelectionModel::SelectionFlag change) {
    menu.addAction(caption, &list, [&list, mask, change] {
        list.Mark([mask](std::string_view name) { return MatchesSelection(name, mask); }, change);
    });
}

// An empty mask stands for a separator. The others only add to the selection, so choosing two of
// them in turn selects the names of both.
void AddMasks(QMenu& menu, NameList& list, std::span<const std::string_view> masks) {
    for (const std::string_view mask : masks) {
        if (mask.empty()) {
            menu.addSeparator();
        } else {
            AddCommand(menu, "Select " + FromLatin1(mask), list, mask, QItemSelectionModel::Select);
        }
    }
}

}  // namespace

void AddSelectionMenu(NameList& list, const QString& name, std::span<const std::string_view> masks,
                      std::span<const std::string_view> level_masks) {
    auto* menu = Named<QMenu>(name, &list);
    AddCommand(*menu, "Select All", list, "*", QItemSelectionModel::Select);
    AddCommand(*menu, "DeSelect All", list, "*", QItemSelectionModel::Deselect);
    AddCommand(*menu, "Invert Selection", list, "*", QItemSelectionModel::Toggle);
    menu->addSeparator();
    AddMasks(*menu, list, masks);
    // Without level masks there is no submenu, and no separator left hanging at the end.
    if (!level_masks.empty()) {
        menu->addSeparator();
        AddMasks(*menu->addMenu("Select Level"), list, level_masks);
    }
    list.PopUp(*menu);
}

}  // namespace df::kelvor

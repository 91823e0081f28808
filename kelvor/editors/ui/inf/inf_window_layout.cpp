/*
 * Lays out the INF editor window in three parts: the row of buttons, the row of lists above the
 * memo, and the status bar. The constructor calls each builder once, after it has created the
 * labels, lists and memo that they arrange and connect. The buttons lead to the window's methods;
 * the sector and keyword lists type their text into the memo, while the item list changes the
 * entry on view.
 */
#include <QComboBox>
#include <QLabel>

#include "common/desktop/controls.h"
#include "common/desktop/hints.h"
#include "kelvor/editors/ui/button_bar.h"
#include "kelvor/editors/ui/inf/inf_memo.h"
#include "kelvor/editors/ui/inf/inf_window.h"
#include "kelvor/workspace/ui/time_panel.h"

namespace df::kelvor {
namespace {

// These go into the memo exactly as they stand, so a trailing space lets the user type the
// argument at once.
constexpr const char* kKeywords[] = {
    "adjoin: ",  "angle: ",   "center: ",      "class: ",      "clear_bits ", "client: ",   "complete ",
    "done",      "elevator ", "entity_mask: ", "event_mask: ", "flags: ",     "goto_stop ", "hold",
    "item: ",    "key: blue", "key: red",      "key: yellow",  "m_trigger",   "master_off", "master_on",
    "message: ", "next_stop", "page: ",        "prev_stop",    "set_bits ",   "slave: ",    "sound: ",
    "stop: ",    "stop: @",   "terminate",     "text: ",       "trigger ",    "wakeup",
};

}  // namespace

QLayout* TINFWindow::BuildButtons() {
    struct Button {
        const char* name;
        const char* icon;
        const char* hint;
        void (TINFWindow::*click)();
    };
    // Static because the click handlers keep a reference to their element, and they run long after
    // this function has returned.
    static constexpr Button kButtons[] = {
        {"SpeedButtonSave", "save", "Save|Save the INF file", &TINFWindow::SaveINFFile},
        {"SpeedButtonFind", "find", "Find...|Find... (not implemented yet)", &TINFWindow::SpeedButtonFindClick},
        {"SpeedButtonREplace", "inf_replace", "Replace...|Replace... (not implemented yet)",
         &TINFWindow::SpeedButtonREplaceClick},
        {"SpeedButtonNewItem", "new", "New Item|Insert a new INF item:", &TINFWindow::SpeedButtonNewItemClick},
        {"SpeedButtonDeleteItem", "delete",
         "Delete Item|Delete the current INF item:", &TINFWindow::SpeedButtonDeleteItemClick},
        {"SpeedButtonReorder", "inf_reorder", "Reorder|Reorder INF items", &TINFWindow::SpeedButtonReorderClick},
        {"SpeedButtonRecalc", "inf_count", "Recalc ITEMS| Recalculate the correct ITEMS value",
         &TINFWindow::SpeedButtonRecalcClick},
        {"SBFont", "inf_font", "Choose Font...", &TINFWindow::SBFontClick},
    };

    auto* bar = new ButtonBar(this);
    // Goes through closeEvent, so the user can still refuse to leave unsaved changes.
    bar->AddIconButton("SpeedButtonExit", "exit", "Exit|Exit INF Editor", [this] { close(); });
    bar->addSpacing(8);
    for (const Button& button : kButtons)
        bar->AddIconButton(button.name, button.icon, button.hint, [this, &button] { (this->*button.click)(); });
    bar->addStretch();
    bar->AddIconButton("SpeedButtonHelp", "help", "Help|Open the INF Editor Help File",
                       [this] { SpeedButtonHelpClick(); });
    bar->AddIconButton("SpeedButtonAbout", "about", "About...|Show the About dialog box",
                       [this] { emit AboutWanted(); });

    QFont bold = font();
    bold.setBold(true);
    PanelINFName->setFont(bold);
    // Keeps a file name that looks like markup from being shown as rich text.
    PanelINFName->setTextFormat(Qt::PlainText);
    PanelINFName->setFrameStyle(int{QFrame::Panel} | int{QFrame::Sunken});
    PanelINFName->setIndent(6);
    bar->addWidget(PanelINFName);
    return bar;
}

QLayout* TINFWindow::BuildLists() {
    auto* lists = new QHBoxLayout;
    const auto add_list = [&](QComboBox* list, int share, int visible_lines, const QString& hint) {
        list->setMaxVisibleItems(visible_lines);
        // With the widths of their entries ignored, the lists share the row by stretch alone,
        // 3:1:1, so 500 free pixels give 300, 100 and 100.
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        SetHint(list, hint);
        lists->addWidget(list, share);
    };
    add_list(CBItems, 3, 20, "Selectable list of all the items in the currently selected INF");
    add_list(CBSecList, 1, 20, "Selectable list of sectors for Quick Typing");
    add_list(CBKeywords, 1, 30, "Selectable list of keywords for Quick Typing");
    for (const char* keyword : kKeywords) CBKeywords->addItem(keyword);

    connect(CBItems, &QComboBox::activated, this, [this](int entry) {
        // Has to come first: ShowEntry replaces the memo text and moves the index under which it
        // is stored.
        StoreINFItem();
        ShowEntry(entry);
    });
    for (QComboBox* list : {CBSecList, CBKeywords}) {
        connect(list, &QComboBox::textActivated, this, [this](const QString& text) {
            MemoItem->insertPlainText(text);
            // Gives the caret back to the memo, so that typing goes on behind the inserted text.
            MemoItem->setFocus();
        });
    }
    // In a closed list every key would be a choice, and type its keyword.
    connect(MemoItem, &InfMemo::KeywordsWanted, this, [this] {
        // Taking the focus from the memo makes it emit Left before the popup opens.
        CBKeywords->setFocus();
        CBKeywords->showPopup();
    });
    return lists;
}

QLayout* TINFWindow::BuildStatusBar() {
    auto* bar = new QHBoxLayout;
    // The hint panel asks for no width of its own, so the stretch gives it what the time panel
    // leaves.
    bar->addWidget(SP_Text, 1);
    bar->addWidget(Named<TTimePanel>("TimePanel1", this));
    return bar;
}

}  // namespace df::kelvor

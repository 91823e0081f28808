/*
 * Builds the query dialog, turns its controls into a Query and runs that on the level. The
 * constructor makes a tab for each entry of kPages but gives rows to the one of the current map
 * mode alone, and rows_ keeps those rows in the order of the query fields. A double click on a
 * row's value goes through PickedValue to a picker, and the result is written back into the same
 * row. OKBtnClick reads rows_ again, drops the rows that are switched off and passes the rest to
 * RunQuery.
 */
#include "kelvor/editing/ui/query_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

#include "common/desktop/help.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editing/ui/query_row.h"
#include "kelvor/editing/ui/radio_group.h"
#include "kelvor/editors/object_data.h"
#include "kelvor/editors/ui/field_pickers.h"
#include "kelvor/toolkit/ui/resource_picker.h"
#include "kelvor/workspace/multiselection.h"

namespace df::kelvor {
namespace {

struct QueryPage {
    Mode mode;
    const char* caption;
    const char* control_prefix;
};

constexpr QueryPage kPages[] = {
    {Mode::kSectors, "Sectors", "CB_SC"}, {Mode::kWalls, "Walls", "CB_WL"}, {Mode::kObjects, "Objects", "CB_OB"}};

}  // namespace

TQueryWindow::TQueryWindow(Workspace& workspace, QWidget* owner) : QDialog(owner), workspace_(workspace) {
    setWindowTitle("Multiselection by Query");
    // The items must stand in the order of QueryResult, because the number of the chosen one is
    // cast to it.
    RGResults = new RadioGroup(
        "RGResults", " Query Results will ",
        {"Become the new multiselection", "Be Subtracted from multiselection", "Be Added to multiselection"}, 0);
    CBSearch = Named<QCheckBox>("CBSearch", "Query will search the multiselection only");
    // With nothing multiselected the first item stays chosen and the search box unchecked, since
    // both are greyed out.
    const bool has_multiselection = MultiselectionCount(workspace.edit) > 0;
    RGResults->setEnabled(has_multiselection);
    CBSearch->setEnabled(has_multiselection);
    // The signal comes for the button going off as well as for the one going on. The handler
    // ignores its arguments and reads the chosen number, so the second call changes nothing.
    connect(RGResults->Buttons(), &QButtonGroup::idToggled, this, &TQueryWindow::RGResultsClick);

    auto* buttons = new QDialogButtonBox;
    const auto add_button = [&](const QString& name, const QString& caption, QDialogButtonBox::ButtonRole role,
                                auto click) {
        auto* button = Named<QPushButton>(name, caption);
        buttons->addButton(button, role);
        connect(button, &QPushButton::clicked, this, Command(this, click));
    };
    add_button("OKBtn", "Activate Current Query", QDialogButtonBox::AcceptRole, &TQueryWindow::OKBtnClick);
    add_button("CancelBtn", "Quit", QDialogButtonBox::RejectRole, &TQueryWindow::reject);
    add_button("HelpBtn", "Help", QDialogButtonBox::HelpRole, [this] { ShowHelp(this, "kelvor_help_query"); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Notebook());
    layout->addWidget(RGResults);
    layout->addWidget(CBSearch);
    layout->addWidget(buttons);
}

// Only the page of the map's mode can be seen, so the others stay empty.
QTabWidget* TQueryWindow::Notebook() {
    auto* notebook = Named<QTabWidget>("TNQuery");
    for (const QueryPage& page : kPages) {
        const int index = notebook->addTab(new QWidget, page.caption);
        if (page.mode != workspace_.edit.MapMode) continue;
        AddRows(notebook->widget(index), page.control_prefix);
        notebook->setCurrentIndex(index);
    }
    // Connected after the page is set, so that building the tabs gives no warning. Going back to
    // own raises the signal once more, and the first test ends that second call.
    connect(notebook, &QTabWidget::currentChanged, this, [=, this, own = notebook->currentIndex()](int index) {
        if (index == own) return;
        notebook->setCurrentIndex(own);
        MessageBoxes(this).Warn(kQueryCaption, "Changing map mode is not allowed!");
    });
    return notebook;
}

void TQueryWindow::AddRows(QWidget* page, const QString& prefix) {
    auto* grid = new QGridLayout(page);
    for (const QueryField& field : QueryFields(workspace_.edit.MapMode)) {
        QueryRow* row = rows_.emplace_back(new QueryRow(field, workspace_, prefix, grid));
        connect(row, &QueryRow::ValueDoubleClicked, this,
                Command(this, [this, row] { row->SetValue(PickedValue(*row)); }));
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(grid->rowCount(), 1);
}

QString TQueryWindow::PickedValue(const QueryRow& row) {
    const QueryField& field = row.Field();
    switch (field.kind) {
        case FieldKind::kFlags:
            return EditFlagValue(this, workspace_.settings, row.Value(), field.flag_list, FromLatin1(field.flag_title));
        case FieldKind::kTexture: return PickResource(this, workspace_, row.Value(), ResourceKind::kTexture);
        case FieldKind::kObjectData: return PickedObjectData(row.Value());
        case FieldKind::kDifficulty: return PickDifficulty(this, row.Value());
        default: return row.Value();
    }
}

// By the class chosen in the first row. A class without resources names its objects after itself.
QString TQueryWindow::PickedObjectData(const QString& text) {
    // rows_ cannot be empty here, because the request comes from one of its rows. A class name
    // that is not found is returned just as one without resources.
    QString class_name = rows_.front()->Value();
    const ObjectClass* chosen = FindObjectClass(ToLatin1(class_name));
    if (chosen == nullptr || !chosen->resource) return class_name;
    return PickResource(this, workspace_, text, *chosen->resource);
}

// Subtracting checks the box and locks it, as elements outside the multiselection cannot be taken
// from it. Adding clears and locks it; replacing clears it and leaves the choice to the user.
void TQueryWindow::RGResultsClick() {
    const auto result = static_cast<QueryResult>(RGResults->Chosen());
    CBSearch->setChecked(result == QueryResult::kSubtract);
    CBSearch->setEnabled(result == QueryResult::kReplace);
}

void TQueryWindow::OKBtnClick() {
    Query query{.multiselection_only = CBSearch->isChecked(), .result = static_cast<QueryResult>(RGResults->Chosen())};
    for (const QueryRow* row : rows_) {
        if (std::optional<Criterion> criterion = row->ToCriterion()) query.criteria.push_back(std::move(*criterion));
    }
    RunQuery(workspace_.level, workspace_.edit, query);
    accept();
}

}  // namespace df::kelvor

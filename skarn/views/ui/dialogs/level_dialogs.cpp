/*
 * Shows counts of the level's contents and lets the user pick a sector by name. Both dialogs read
 * the level once, in their constructors, so they show its state at opening. The search hands the
 * chosen sector's index to the editor, which does the selecting and scrolling.
 */
#include "skarn/views/ui/dialogs/level_dialogs.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <map>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "skarn/views/ui/dialogs/parts.h"

namespace df::skarn {

CStatisticsDlg::CStatisticsDlg(const Document& document, QWidget* parent) : Dialog("Statistics", "statistics", parent) {
    int walls = 0;
    int vertices = 0;
    for (const CDataSector& sector : document.Level().m_pSectors) {
        // Summed sector by sector: two adjoining four-cornered sectors count 8 vertices, even
        // where their corners coincide.
        walls += CountOf(sector.m_pWalls);
        vertices += CountOf(sector.m_pVertices);
    }
    const struct {
        const char* name;
        const char* label;
        int count;
    } rows[] = {{"m_nSectors", "Number of sectors:", CountOf(document.Level().m_pSectors)},
                {"m_nWalls", "Number of walls:", walls},
                {"m_nVertices", "Number of vertices:", vertices},
                {"m_nObjects", "Number of objects:", CountOf(document.Objects().m_pObjects)},
                {"m_nInfItems", "Number of INF Definitions:", CountOf(document.Inf().m_pItems)}};

    auto* form = new QFormLayout(this);
    for (const auto& row : rows) {
        auto* field = Named<QLineEdit>(row.name, QString::number(row.count));
        field->setReadOnly(true);
        form->addRow(row.label, field);
    }
    auto* ok = Named<QPushButton>("IDOK", "&Ok");
    form->addRow(QString(), ok);
    // Read-only fields still accept the focus, so without this the first of them could get it
    // instead of the button.
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

CFindSectorDlg::CFindSectorDlg(const CDataLevel& level, CMapEditor& editor, QWidget* parent)
    : Dialog("Find Sector", "find_sector", parent), editor_(editor), sectors_(Named<QListWidget>("sectors")) {
    // Sorts without regard to case and keeps equal names, in the order of their indices. The keys
    // only point at the level's strings, which is enough as the map ends with the constructor.
    std::multimap<std::string_view, int, LessNoCase> by_name;
    for (int i = 0; i < CountOf(level.m_pSectors); ++i) {
        if (!level.m_pSectors[i].m_strName.empty()) by_name.emplace(level.m_pSectors[i].m_strName, i);
    }
    for (const auto& [name, index] : by_name)
        (new QListWidgetItem(FromLatin1(name), sectors_))->setData(Qt::UserRole, index);
    connect(sectors_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    Arrange(this, {{sectors_}}, MakeButtons(Qt::Vertical, "&Ok"));
}

void CFindSectorDlg::OnOK() {
    // With nothing selected the loop does not run, and the view and selection stay.
    for (const QListWidgetItem* chosen : sectors_->selectedItems())
        editor_.FindSector(chosen->data(Qt::UserRole).toInt());
}

}  // namespace df::skarn

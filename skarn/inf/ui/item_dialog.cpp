/*
 * Lets the user choose the type, sector and wall of an INF item. The constructor fills the
 * controls from the item, a change of type decides which of them are enabled, and Selection takes
 * the sector and wall from the map. The item is a reference that is written in OnOK, so the caller
 * finds the result in its own object once the dialog is accepted.
 */
#include "skarn/inf/ui/item_dialog.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/base/error.h"
#include "common/desktop/controls.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "skarn/document/ui/fields.h"
#include "skarn/inf/ui/name_controls.h"

namespace df::skarn {
namespace {

// These are positions in the type combo, so they must keep the order in which its entries are
// added.
enum Kind { kSector, kLine, kLevel };

QGroupBox* Group(const QString& title, QWidget* control) {
    auto* group = new QGroupBox(title);
    (new QVBoxLayout(group))->addWidget(control);
    return group;
}

}  // namespace

CInfEditDlg::CInfEditDlg(Document& document, CInfItem& item, QWidget* parent)
    : Dialog("INF Editor Edit", "inf_editor", parent),
      m_pDoc(document),
      m_pItem(item),
      kind_(Named<QComboBox>("kind")),
      sector_(Named<NameCombo>("sector")),
      wall_(Named<QLineEdit>("wall")),
      selection_(Named<QPushButton>("Selection", "&Selection")) {
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    layout->addLayout(groups);
    groups->addWidget(Group("Item", kind_));
    groups->addWidget(Group("Sector", sector_), 1);
    groups->addWidget(Group("Wall #", wall_));
    QBoxLayout* buttons = MakeButtons(Qt::Horizontal, "&Ok");
    buttons->insertWidget(0, selection_);
    layout->addLayout(buttons);
    sector_->setMinimumContentsLength(18);
    wall_->setMaximumWidth(8 * fontMetrics().horizontalAdvance('0'));

    kind_->addItems({"sector", "line", "level"});
    // A type that is neither level nor line is shown as sector.
    kind_->setCurrentIndex(item.IsType("level") ? kLevel : item.IsType("line") ? kLine : kSector);
    sector_->SetNames(document.Level().SectorNames());
    sector_->Choose(item.m_strName);
    ShowInt(wall_, item.m_nNum);
    // The signal is not connected yet, so the first state of the controls is set by hand.
    OnSelChangeKind();
    connect(kind_, &QComboBox::currentIndexChanged, this, &CInfEditDlg::OnSelChangeKind);
    connect(selection_, &QPushButton::clicked, this, Command(this, &CInfEditDlg::OnSelection));
}

void CInfEditDlg::OnSelChangeKind() {
    // A line uses both sector and wall, a sector item only the sector, and a level item neither.
    // Selection also needs exactly one thing selected in the map.
    wall_->setEnabled(kind_->currentIndex() == kLine);
    sector_->setEnabled(kind_->currentIndex() != kLevel);
    selection_->setEnabled(sector_->isEnabled() && m_pDoc.GetSelection().size() == 1);
}

void CInfEditDlg::OnSelection() {
    const CDataSector* sector = m_pDoc.GetSelectedSector();
    // Items refer to sectors by name, so an unnamed one cannot be used. The error leaves both
    // controls as they were.
    if (sector == nullptr || sector->m_strName.empty()) {
        throw Error("You must name the selected sector before\nyou can use it in an INF Definition.");
    }
    sector_->Choose(sector->m_strName);
    if (kind_->currentIndex() == kLine) ShowInt(wall_, m_pDoc.GetSelection().front().m_nWall);
}

void CInfEditDlg::OnOK() {
    // The field is read even while it is disabled, so that a line made a sector item keeps the wall it shows.
    m_pItem.m_nNum = ReadInt(wall_);
    // The entry's text is stored as the type, so the entries must be the very words that IsType is
    // asked for. The sector name is stored even when its box is disabled.
    m_pItem.m_strType = ToLatin1(kind_->currentText());
    m_pItem.m_strName = sector_->Chosen();
}

}  // namespace df::skarn

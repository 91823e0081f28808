/*
 * Lets the user edit a flag word as a number or by picking named bits, with both controls writing
 * to m_nFlags. The caller sets m_nFlags and runs exec, which fills both; typing then updates the
 * list, and a click in the list rewrites the number. Bits without a name survive as long as only
 * the number is edited. The derived dialogs differ in title, help topic and list of names.
 */
#include "skarn/panes/ui/flag_dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/base/numbers.h"
#include "common/base/text.h"
#include "common/desktop/controls.h"
#include "skarn/document/ui/fields.h"

namespace df::skarn {
namespace {

// In the order of the bits.
constexpr const char* kSectorBits[] = {
    "Exterior - No ceiling (Sky)",
    "Door",
    "Shot Reflextion / Mag. Seal",
    "Exterior Adjoin",
    "Ice Floor (Skating)",
    "Snow Floor",
    "Exploding Wall/Door",
    "Exterior - No Floor (Pit)",
    "Exterior Floor Adjoin",
    "Crushing Sector",
    "No Wall Draw (Horizon)",
    "Low Damage",
    "High Damage (both => Gas",
    "No smart object reaction",
    "Smart object reaction",
    "Subsector",
    "Safe Sector",
    "Rendered (do not use)",
    "Player (do not use)",
    "Secret Sector",
};
// The position gives the bit: the last line is bit 15, worth 32768. A line moved or inserted
// changes the meaning of those after it.
constexpr const char* kWallBits[] = {
    "Adjoining Mid Texture",
    "Illuminated Sign",
    "Flip Texture horizontally",
    "Elevation can change wall light",
    "Wall Texture anchored",
    "Wall morph with Sector",
    "Allow scroll top Texture",
    "Allow scroll mid Texture",
    "Allow scroll bot Texture",
    "Allow scroll sign Texture",
    "Hide on Map",
    "Show on Map",
    "Sign anchored",
    "Wall damages player",
    "Show as ledge on Map",
    "Show as door on Map",
};
constexpr const char* kWallFlag3Bits[] = {
    "Cannot always walk",
    "Cannot walk through wall",
    "Fence - Keep enemies in",
    "Cannot fire through wall",
};

}  // namespace

FlagDialog::FlagDialog(const QString& title, std::string help_topic, std::span<const char* const> bits, QWidget* parent)
    : Dialog(title, std::move(help_topic), parent),
      word_(Named<QLineEdit>("m_nFlags", this)),
      bits_(Named<QListWidget>("bits", this)) {
    bits_->setSelectionMode(QAbstractItemView::MultiSelection);
    bits_->addItems(QStringList(bits.begin(), bits.end()));
    const int frame = 2 * bits_->frameWidth();
    // Wide enough for the longest name and high enough for all lines, so the list needs no
    // scrolling.
    bits_->setMinimumSize(bits_->sizeHintForColumn(0) + frame, bits_->count() * bits_->sizeHintForRow(0) + frame);
    // textEdited comes from typing and not from text set by code, so the number written by
    // OnSelChangeBits does not come back here.
    connect(word_, &QLineEdit::textEdited, this, &FlagDialog::OnChangeWord);
    connect(bits_, &QListWidget::itemSelectionChanged, this, &FlagDialog::OnSelChangeBits);

    QBoxLayout* buttons = MakeButtons(Qt::Vertical);
    auto* reset = Named<QPushButton>("reset", "&Reset", this);
    // Otherwise Enter could press Reset instead of OK.
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, &FlagDialog::OnReset);
    buttons->insertWidget(buttons->count() - 1, reset);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Flag:"), 0, 0);
    layout->addWidget(word_, 0, 1);
    layout->addWidget(bits_, 1, 0, 1, 2);
    layout->addLayout(buttons, 0, 2, 2, 1);
}

int FlagDialog::exec() {
    ShowInt(word_, m_nFlags);
    SelectBits();
    return Dialog::exec();
}

// Reads the text once more, because m_nFlags is 0 while the text is no number.
void FlagDialog::OnOK() {
    m_nFlags = ReadInt(word_);
}

void FlagDialog::SelectBits() {
    // Without the blocker the first line selected here would call OnSelChangeBits, which rebuilds
    // the number from a half-filled list.
    const QSignalBlocker quiet(bits_);
    for (int bit = 0; bit < bits_->count(); ++bit) bits_->item(bit)->setSelected((m_nFlags >> bit & 1) != 0);
}

// A text that is no number may be on its way to one, so only OK refuses it.
void FlagDialog::OnChangeWord() {
    m_nFlags = ParseInt(Trim(ReadText(word_))).value_or(0);
    SelectBits();
}

void FlagDialog::OnSelChangeBits() {
    m_nFlags = 0;
    for (const QListWidgetItem* line : bits_->selectedItems()) m_nFlags |= 1 << bits_->row(line);
    ShowInt(word_, m_nFlags);
}

void FlagDialog::OnReset() {
    bits_->clearSelection();
    // Called directly, since clearing an empty selection gives no signal and a number such as 16
    // in the four-line list would stay.
    OnSelChangeBits();
}

CSectorFlagDlg::CSectorFlagDlg(QWidget* parent) : FlagDialog("Sector Flag", "sector_flags", kSectorBits, parent) {}

CWallFlagDlg::CWallFlagDlg(QWidget* parent) : FlagDialog("Wall Flag", "wall_flags", kWallBits, parent) {}

CWallFlag3Dlg::CWallFlag3Dlg(QWidget* parent) : FlagDialog("Wall Flag", "wall_flags", kWallFlag3Bits, parent) {}

}  // namespace df::skarn

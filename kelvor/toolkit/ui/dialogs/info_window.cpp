/*
 * Shows the given lines about a file in a read-only memo above an Ok button.
 */
#include "kelvor/toolkit/ui/dialogs/info_window.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/ui/controls/parts.h"

namespace df::kelvor {

TTktInfoWindow::TTktInfoWindow(const Path& file, const Lines& info, QWidget* owner) : QDialog(owner) {
    setWindowTitle("TOOLKIT Information - " + FromPath(file));
    QPlainTextEdit* memo = NewMemo("MemoInfo");
    ShowLines(*memo, info);
    QPushButton* ok = OnClick(NewButton("BNOk", "Ok"), this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // NewButton never makes a default button, so this one is marked explicitly.
    ok->setDefault(true);
    // Measured in the memo's font, 64 digits by 26 lines, with margins and button included.
    resize(memo->fontMetrics().horizontalAdvance('0') * 64, memo->fontMetrics().height() * 26);
}

}  // namespace df::kelvor

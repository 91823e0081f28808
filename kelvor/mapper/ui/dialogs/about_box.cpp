/*
 * Builds the About dialog: pictures, product name, version and two notices in a grid above an OK
 * button that accepts it. Everything happens in the constructor; the two helpers only make labels,
 * which have no parent until the layout adopts them for the dialog.
 */
#include "kelvor/mapper/ui/dialogs/about_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "common/desktop/controls.h"
#include "common/desktop/icons.h"
#include "common/desktop/qt_text.h"
#include "kelvor/workspace/settings_file.h"

namespace df::kelvor {
namespace {

QLabel* NewPicture(const char* icon, QSize size) {
    auto* picture = new QLabel;
    picture->setPixmap(Icon(icon).pixmap(size));
    return picture;
}

QLabel* NewNotice(std::string_view text) {
    auto* notice = new QLabel(FromLatin1(text));
    notice->setAlignment(Qt::AlignCenter);
    notice->setStyleSheet("border: 1px solid gray; padding: 4px");
    return notice;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    setWindowTitle("About KELVOR");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // A tool tip is itself a QLabel in Qt and would take the silver of the rule before, hence its
    // own colour.
    setStyleSheet("QDialog { background: black } QLabel { color: silver } QToolTip { color: black }");

    // The program's icon is its initial.
    auto* product = Named<QLabel>("ProductName", "ELVOR for Windows");
    product->setStyleSheet("color: lime; font-size: 20pt; font-weight: bold");
    QLabel* own_notice = NewNotice(kProgramCopyright);
    // The contact is shown only while the mouse rests on the notice.
    own_notice->setToolTip(FromLatin1(kProgramContact));
    auto* ok = Named<QPushButton>("OKButton", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // Keeps the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(NewPicture("kelvor", {48, 48}), 0, 0, Qt::AlignRight);
    layout->addWidget(product, 0, 1);
    layout->addWidget(Named<QLabel>("Version", FromLatin1(kProgramVersion)), 1, 0, 1, 2, Qt::AlignHCenter);
    layout->addWidget(NewPicture("kelvor_about", {288, 144}), 2, 0, 1, 2, Qt::AlignHCenter);
    layout->addWidget(NewNotice(kGameCopyright), 3, 0, 1, 2);
    layout->addWidget(own_notice, 4, 0, 1, 2);
    layout->addWidget(ok, 5, 0, 1, 2, Qt::AlignHCenter);
}

}  // namespace df::kelvor

/*
 * Builds the About box: the icon on the left, three lines of text beside it and the button below.
 * The occasion decides whether the user or a timer closes it; both ways end in accept.
 */
#include "skarn/app/ui/about_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "common/desktop/controls.h"
#include "common/desktop/icons.h"
#include "common/desktop/qt_text.h"
#include "skarn/document/project.h"

namespace df::skarn {
namespace {

constexpr int kStartUpMilliseconds = 3000;

}  // namespace

CAboutDlg::CAboutDlg(Occasion occasion, QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Skarn");
    auto* icon = new QLabel(this);
    icon->setPixmap(Icon("skarn").pixmap(64));
    // The object name lets the label be found among the box's children.
    auto* version = Named<QLabel>("Version", FromLatin1(kVersionText), this);
    version->setStyleSheet("font-weight: bold");
    auto* ok = Named<QPushButton>("IDOK", "&OK", this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // Keeps the box at the size its contents need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setHorizontalSpacing(20);
    layout->addWidget(icon, 0, 0, 3, 1);
    layout->addWidget(version, 0, 1);
    layout->addWidget(new QLabel("A level editor for Dark Forces", this), 1, 1);
    layout->addWidget(new QLabel("by the Skarn developers", this), 2, 1);
    layout->addWidget(ok, 3, 1, Qt::AlignRight);

    if (occasion == kStartUp) {
        // Hidden, not left out, so the layout is the same on both occasions.
        ok->hide();
        // Tied to the box, so nothing is called if it is destroyed before the time is up.
        QTimer::singleShot(kStartUpMilliseconds, this, &QDialog::accept);
    }
}

}  // namespace df::skarn

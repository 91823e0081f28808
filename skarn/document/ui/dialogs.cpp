/*
 * Gives dialogs their buttons, their help and their way of closing. A click on OK reaches the
 * virtual accept, which runs OnOK under ReportErrors and closes the dialog only when nothing was
 * thrown. MakeCancelTheDefault looks the buttons up by name, so it needs MakeButtons first. A tool
 * window writes its position through two references, so the integers behind them must outlive it.
 */
#include "skarn/document/ui/dialogs.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <utility>

#include "common/desktop/controls.h"
#include "common/desktop/help.h"
#include "common/desktop/messages.h"

namespace df::skarn {

Dialog::Dialog(const QString& title, std::string help_topic, QWidget* parent)
    : QDialog(parent), help_topic_(std::move(help_topic)) {
    setWindowTitle(title);
}

void Dialog::accept() {
    if (ReportErrors(this, [this] { OnOK(); })) QDialog::accept();
}

void Dialog::OnHelp() {
    ShowHelp(this, help_topic_);
}

QBoxLayout* Dialog::MakeButtons(Qt::Orientation orientation, const QString& ok_text) {
    auto* ok = Named<QPushButton>("IDOK", ok_text, this);
    auto* cancel = Named<QPushButton>("IDCANCEL", "&Cancel", this);
    auto* help = Named<QPushButton>("ID_HELP", "&Help", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, Command(this, &Dialog::OnHelp));

    auto* buttons = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (QPushButton* button : {ok, cancel, help}) buttons->addWidget(button);
    // The stretch takes the spare room: at index 0 it pushes a row to the right, and at index 3,
    // after the buttons, it keeps a column at the top.
    buttons->insertStretch(orientation == Qt::Horizontal ? 0 : buttons->count());
    return buttons;
}

void Dialog::MakeCancelTheDefault() {
    findChild<QPushButton*>("IDOK")->setDefault(false);
    findChild<QPushButton*>("IDCANCEL")->setDefault(true);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // An exception must not leave a Qt event handler.
        ReportErrors(this, [this] { OnHelp(); });
    } else {
        QDialog::keyPressEvent(event);
    }
}

ToolWindow::ToolWindow(const QString& title, std::string help_topic, int& left, int& top, QWidget* parent)
    : Dialog(title, std::move(help_topic), parent), left_(left), top_(top) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The screen that it was left on may be gone.
    if (left >= 0 && top >= 0 && QGuiApplication::screenAt({left, top}) != nullptr) move(left, top);
}

ToolWindow::~ToolWindow() {
    SaveWindowPos();
}

void ToolWindow::SaveWindowPos() {
    // Closing hides the window after done has saved, so the destructor's second call must not
    // replace that with the position of a hidden window.
    if (!isVisible()) return;
    left_ = x();
    top_ = y();
}

void ToolWindow::done(int result) {
    SaveWindowPos();
    Dialog::done(result);
}

}  // namespace df::skarn

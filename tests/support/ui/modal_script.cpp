/*
 * Answers modal dialogs from a queue of steps. The event filter on the application notices each
 * modal dialog as it is shown and hands it, by way of a timer, to Play, which uses up the front
 * step. Steps are matched by order alone, so they must be queued before the command that opens the
 * dialogs.
 */
#include "tests/support/ui/modal_script.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>

#include "tests/support/ui/driver.h"

namespace df {
namespace {

std::string Describe(const QDialog& dialog) {
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return (dialog.windowTitle() + (box != nullptr ? ": " + box->text() : "")).toStdString();
}

}  // namespace

ModalScript::ModalScript() {
    qApp->installEventFilter(this);
}

ModalScript::~ModalScript() {
    EXPECT_EQ(steps_.size(), 0u) << "expected dialogs never came";
}

void ModalScript::Answer(const QString& words, QMessageBox::StandardButton button) {
    Expect<QMessageBox>([words, button](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(words)) << Describe(box) << " lacks: " << words.toStdString();
        if (QAbstractButton* answer = box.button(button)) answer->click();
    });
}

void ModalScript::ChooseFile(const Path& path) {
    Expect<QFileDialog>([path](QFileDialog& chooser) {
        if (path.empty()) return static_cast<QDialog&>(chooser).reject();
        // A proposed file that exists is selected in the list, and would win over the name.
        Child<QAbstractItemView>(chooser, "listView").clearSelection();
        Child<QLineEdit>(chooser, "fileNameEdit").setText(FromPath(path));
        static_cast<QDialog&>(chooser).accept();
    });
}

bool ModalScript::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous show comes from the window system, as when a minimized window is restored. It
    // must not use up a step.
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog != nullptr && dialog->isModal()) {
        // The dialog is still being shown here, so the step waits for the next turn of the event
        // loop. The QPointer is null by then if the dialog has been deleted.
        QTimer::singleShot(0, this, [this, shown = QPointer(dialog)] {
            if (shown && shown->isVisible()) Play(*shown);
        });
    }
    return false;
}

void ModalScript::Play(QDialog& dialog) {
    const QPointer<QDialog> alive(&dialog);
    const std::string description = Describe(dialog);
    bool expected = false;
    if (!steps_.empty()) {
        const auto step = std::move(steps_.front());
        // The step leaves the queue before it runs, because a dialog that it opens calls Play
        // again and needs the following step.
        steps_.pop_front();
        try {
            expected = step(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_TRUE(expected) << "unexpected dialog " << description;
    if (alive && dialog.isVisible()) {
        EXPECT_FALSE(expected) << "dialog left open " << description;
        // Hiding the dialog ends its exec() loop, so the test goes on to report its failures
        // rather than hang.
        dialog.hide();
    }
}

}  // namespace df

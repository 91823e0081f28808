/*
 * Sends synthetic mouse and key events to widgets, so that a test passes through the handlers that
 * a user's input would reach. The overloads that take a window and a name look the control up with
 * Child, which throws when there is none.
 */
#include "tests/support/ui/driver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

namespace df {
namespace {

constexpr int kPatienceMs = 30'000;

}  // namespace

void ShowAndActivate(QWidget& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, kPatienceMs));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
}

void Click(QWidget& control) {
    EXPECT_TRUE(control.isVisible() && control.isEnabled()) << control.objectName().toStdString() << " is not usable";
    // A stretched check box or radio button answers only over its mark and its text.
    const bool marked =
        qobject_cast<QCheckBox*>(&control) != nullptr || qobject_cast<QRadioButton*>(&control) != nullptr;
    QTest::mouseClick(&control, Qt::LeftButton, {}, marked ? QPoint(8, control.height() / 2) : control.rect().center());
}

void Click(const QWidget& window, const QString& name) {
    Click(Child(window, name));
}

void Type(QWidget& field, const QString& text) {
    field.setFocus();
    // Ctrl+A selects the old text, so the first typed character replaces it. An empty text types
    // nothing, hence the Backspace that deletes the selection.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

void Type(const QWidget& window, const QString& name, const QString& text) {
    Type(Child(window, name), text);
}

}  // namespace df

/*
 * Lets UI tests act on a window as a user would and read back what it shows, with widgets found by
 * object name through Child. An absent list item raises an exception, while an absent menu command
 * is recorded as a test failure and the test runs on.
 */
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>

#include "tests/support/ui/driver.h"

namespace df::kelvor {

inline QStringList Items(const QWidget& window, const QString& name, bool only_selected = false) {
    const auto& list = Child<QListWidget>(window, name);
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        if (!only_selected || list.item(row)->isSelected()) texts.append(list.item(row)->text());
    }
    return texts;
}

inline QStringList SelectedItems(const QWidget& window, const QString& name) {
    return Items(window, name, true);
}

// Returns when the preview that the click asks for is there.
inline void ClickItem(const QWidget& window, const QString& name, const QString& text,
                      Qt::KeyboardModifiers modifiers = {}) {
    auto& list = Child<QListWidget>(window, name);
    // value(0) gives null for an empty result, where first() would not allow one.
    QListWidgetItem* item = list.findItems(text, Qt::MatchExactly).value(0);
    if (item == nullptr) throw std::logic_error("There is no item " + text.toStdString());
    // The rectangle below is in viewport coordinates, so the row has to be scrolled into view
    // before it is measured.
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(item).center());
    QCoreApplication::processEvents();
}

inline void ChooseFromMenu(const QWidget& window, const QString& menu, const QString& caption) {
    // The whole text is compared, leading spaces included.
    for (QAction* action : Child<QMenu>(window, menu).findChildren<QAction*>()) {
        if (action->text() == caption) return action->trigger();
    }
    ADD_FAILURE() << "There is no command " << caption.toStdString();
}

// Of a label or a field.
inline QString TextOf(const QWidget& window, const QString& name) {
    const QWidget& control = Child(window, name);
    // A QPlainTextEdit has no "text" property; asking for one would give an empty string.
    return control.property(control.inherits("QPlainTextEdit") ? "plainText" : "text").toString();
}

}  // namespace df::kelvor

#pragma once

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <ostream>
#include <stdexcept>

#include "common/desktop/qt_text.h"

// Lets GoogleTest show texts in its failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Using a window as a person would.
namespace df {

// The control of that object name, anywhere below the window.
template <typename Control = QWidget>
Control& Child(const QObject& window, const QString& name = {}) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) throw std::logic_error("There is no control named " + name.toStdString());
    return *control;
}

// Returns when the window is on the screen and has the keyboard.
void ShowAndActivate(QWidget& window);

// Fails the test when the control is hidden or disabled.
void Click(QWidget& control);
void Click(const QWidget& window, const QString& name);

// Replaces the text of a field by key strokes.
void Type(QWidget& field, const QString& text);
void Type(const QWidget& window, const QString& name, const QString& text);

}  // namespace df

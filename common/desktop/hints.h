#pragma once

#include <QString>

class QAction;
class QLabel;
class QWidget;

namespace df {

// A hint is "short|long": the tool tip and the status text. Without a bar the text serves as both.
void SetHint(QWidget* widget, const QString& hint);
void SetHint(QAction* action, const QString& hint);

// Makes the label the status line of the window that it lies in.
void ShowHintsIn(QWidget* window, QLabel* status_line);

}  // namespace df

#pragma once

#include <QDialog>

#include "common/base/paths.h"

namespace df {

// Shows a text file that the desktop has no program for, read-only. It belongs to the window that asks and is gone
// when closed; each file gets a window of its own.
class TextFileWindow : public QDialog {
    Q_OBJECT

public:
    // Throws when the file cannot be read.
    TextFileWindow(QWidget* owner, const Path& file);
};

// Throws when the file cannot be read.
TextFileWindow* ShowTextFile(QWidget* owner, const Path& file);

}  // namespace df

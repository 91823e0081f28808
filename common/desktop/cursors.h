#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace df {

// The pointer's shape over all windows, to the end of the scope.
class ScopedCursor {
public:
    explicit ScopedCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
    ScopedCursor(const ScopedCursor&) = delete;
    ScopedCursor& operator=(const ScopedCursor&) = delete;
    ~ScopedCursor() { QGuiApplication::restoreOverrideCursor(); }
};

class WaitCursor : public ScopedCursor {
public:
    WaitCursor() : ScopedCursor(Qt::WaitCursor) {}
};

}  // namespace df

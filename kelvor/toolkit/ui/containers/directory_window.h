#pragma once

#include <QDialog>

#include "kelvor/toolkit/containers/container_kind.h"

namespace df::kelvor {

// A container's directory in its own order, with offsets and sizes.
class DirectoryWindow : public QDialog {
public:
    // Throws when the container cannot be listed.
    DirectoryWindow(const ContainerKind& kind, const Path& container, QWidget* owner);
};

}  // namespace df::kelvor

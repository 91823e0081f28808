#pragma once

#include "kelvor/editors/ui/properties/property_editor.h"

// The property editors of sectors, walls and vertices.
namespace df::kelvor {

class TSectorEditor : public PropertyEditor {
public:
    TSectorEditor(Workspace& workspace, QWidget* owner);

private:
    // A commit changes more than was typed: the case of texture names, and the list of classes.
    void Committed() override { Fill(); }
};

class TWallEditor : public PropertyEditor {
public:
    TWallEditor(Workspace& workspace, QWidget* owner);
};

class TVertexEditor : public PropertyEditor {
public:
    TVertexEditor(Workspace& workspace, QWidget* owner);
};

}  // namespace df::kelvor

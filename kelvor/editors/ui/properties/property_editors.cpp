/*
 * Stands between a main window and its four property editors. The constructor creates them as
 * children of that window and passes their signals on, so a listener has one object to connect to.
 * OfMode then looks up the editor by the workspace's current map mode at each call, and nothing
 * here has to be told when the mode changes, except that ShowForMode must run to swap the windows.
 */
#include "kelvor/editors/ui/properties/property_editors.h"

#include "kelvor/editors/ui/properties/geometry_editors.h"
#include "kelvor/editors/ui/properties/object_editor.h"

namespace df::kelvor {

PropertyEditors::PropertyEditors(Workspace& workspace, QWidget* main_window)
    : QObject(main_window),
      workspace_(workspace),
      editors_{new TSectorEditor(workspace, main_window), new TWallEditor(workspace, main_window),
               new TVertexEditor(workspace, main_window), new TObjectEditor(workspace, main_window)} {
    for (PropertyEditor* editor : editors_) {
        connect(editor, &PropertyEditor::MapChanged, this, &PropertyEditors::MapChanged);
        connect(editor, &PropertyEditor::StatusText, this, &PropertyEditors::StatusText);
        connect(editor, &PropertyEditor::Finished, this, &PropertyEditors::Finished);
    }
}

PropertyEditor& PropertyEditors::OfMode() const {
    // The mode's number is the index, so editors_ must keep the order of the MapMode values and
    // have an entry for each.
    return *editors_[static_cast<int>(workspace_.edit.MapMode)];
}

void PropertyEditors::ShowForMode() {
    for (PropertyEditor* editor : editors_) {
        if (editor != &OfMode()) editor->hide();
    }
    workspace_.edit.HighlightSC = kNone;
    OfMode().ShowBesideOwner();
}

void PropertyEditors::HideAll() {
    for (PropertyEditor* editor : editors_) editor->hide();
}

void PropertyEditors::SetEditorRowLabels() {
    for (PropertyEditor* editor : editors_) editor->SetRowLabels();
}

}  // namespace df::kelvor

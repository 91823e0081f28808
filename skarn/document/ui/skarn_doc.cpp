/*
 * Closes the windows that belong to a document; a QPointer turns null when its window dies, so
 * deleting through it again does nothing.
 */
#include "skarn/document/ui/skarn_doc.h"

namespace df::skarn {

CSkarnDoc::~CSkarnDoc() {
    CloseTextEditor();
    delete m_pTexturePicker;
    delete m_pPane;
}

void CSkarnDoc::SetEditMode(EditMode mode) {
    // The pane must write its pending edits before it is deleted.
    emit PaneApply();
    delete m_pTexturePicker;
    delete m_pPane;
    Document::SetEditMode(mode);
    SetPaneText(StatusPane::kMode, {});
    SetPaneText(StatusPane::kSector, {});
}

void CSkarnDoc::ShowLayerText() {
    SetPaneText(StatusPane::kLayer, QString("Layer %1").arg(m_nLayer));
}

void CSkarnDoc::CloseTextEditor() {
    delete m_pTextEditor;
}

}  // namespace df::skarn

#pragma once

#include <QWidget>

#include "skarn/document/ui/commands.h"
#include "skarn/document/ui/skarn_doc.h"

class QPrinter;

namespace df::skarn {

// What the main frame knows of a document's child window.
class DocumentFrame : public QWidget {
public:
    explicit DocumentFrame(CSkarnDoc& document) : m_pDoc(document) {}

    CSkarnDoc& GetDocument() const { return m_pDoc; }

    // The commands that the window handles while it is the active one. They are asked for once.
    virtual CommandMap Commands() { return {}; }
    // The window is on the screen, at its size, for the first time.
    virtual void OnInitialUpdate() {}
    // It became the active one: its selection is now the document's, and its texts are those of the status bar.
    virtual void OnActivate() {}
    // One page, for Print and Print Preview.
    virtual void OnPrint(QPrinter& /*printer*/) {}

protected:
    CSkarnDoc& m_pDoc;
};

}  // namespace df::skarn

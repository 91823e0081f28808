#pragma once

#include <string>

#include "skarn/document/ui/dialogs.h"
#include "skarn/document/ui/skarn_doc.h"
#include "skarn/inf/level_texts.h"

class QPlainTextEdit;

namespace df::skarn {

// Edits one text of a project as plain text. Only OK stores it.
class CTextEditorDlg : public ToolWindow {
    Q_OBJECT

public:
    // Takes the place of the document's open editor, and belongs to the document. VUE and LST need the entry.
    static CTextEditorDlg* Open(CSkarnDoc& document, TextMode mode, QWidget* parent, TextEntry entry = {});

    void accept() override;

signals:
    void TextSaved();

private:
    CTextEditorDlg(CSkarnDoc& document, TextMode mode, QWidget* parent, TextEntry entry);

    void OnOK() override;

    CSkarnDoc& m_pDoc;
    TextMode m_nMode;
    TextEntry m_strFileName;
    std::string m_strText;
    std::string fingerprint_;  // of the project's text when it was taken
    QPlainTextEdit* m_richEdit;
};

}  // namespace df::skarn

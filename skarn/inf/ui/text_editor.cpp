/*
 * Opens, fills and stores a plain-text editor for one of a project's texts. The constructor takes
 * the text together with a fingerprint; accept compares that fingerprint with the project's
 * present one and asks before newer changes are overwritten. OnOK writes the text into the
 * project, marks the document as modified and refreshes its views.
 */
#include "skarn/inf/ui/text_editor.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/memo_lines.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"

namespace df::skarn {
namespace {

// In the order of TextMode.
constexpr const char* kCaptions[] = {"INF Editor", "GOL Editor", "LVL Editor",
                                     "MSG Editor", "VUE Editor", "LST Editor"};

}  // namespace

CTextEditorDlg* CTextEditorDlg::Open(CSkarnDoc& document, TextMode mode, QWidget* parent, TextEntry entry) {
    document.CloseTextEditor();
    auto* editor = new CTextEditorDlg(document, mode, parent, std::move(entry));
    document.m_pTextEditor = editor;
    editor->show();
    return editor;
}

// Members are initialised in the order in which the class declares them: m_strText and
// fingerprint_ read m_strFileName, so it must stay declared ahead of them.
CTextEditorDlg::CTextEditorDlg(CSkarnDoc& document, TextMode mode, QWidget* parent, TextEntry entry)
    : ToolWindow(kCaptions[static_cast<int>(mode)], "text_editor", document.App().m_nTextEditorLeft,
                 document.App().m_nTextEditorTop, parent),
      m_pDoc(document),
      m_nMode(mode),
      m_strFileName(std::move(entry)),
      m_strText(GetProjectText(document.m_pProject, mode, m_strFileName)),
      fingerprint_(TextFingerprint(document.m_pProject, mode, m_strFileName)),
      m_richEdit(Named<QPlainTextEdit>("m_richEdit", this)) {
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_richEdit->setFont(FixedFont());
    m_richEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Measured in the font just set, so it has to follow setFont; digits 8 pixels wide give tabs
    // of 32.
    m_richEdit->setTabStopDistance(4 * m_richEdit->fontMetrics().horizontalAdvance('0'));
    m_richEdit->setPlainText(FromLatin1(m_strText));
    m_richEdit->document()->setModified(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_richEdit);
    layout->addLayout(MakeButtons(Qt::Vertical));
    MakeCancelTheDefault();
    resize(720, 420);
    m_richEdit->setFocus();
}

void CTextEditorDlg::accept() {
    const bool outdated = TextFingerprint(m_pDoc.m_pProject, m_nMode, m_strFileName) != fingerprint_;
    if (outdated && !MessageBoxes(this).Confirm({},
                                                "The level's text has changed since this editor was opened.\n"
                                                "Do you want to overwrite those changes?")) {
        return;
    }
    ToolWindow::accept();
}

void CTextEditorDlg::OnOK() {
    // An untouched text is stored as it was loaded, without a round trip through the widget.
    if (m_richEdit->document()->isModified()) m_strText = MemoText(*m_richEdit);
    SetProjectText(m_pDoc.m_pProject, m_nMode, m_strFileName, m_strText);
    m_pDoc.SetModifiedFlag();
    m_pDoc.UpdateAllViews();
    // Emitted last, so that listeners find the new text already in the project.
    emit TextSaved();
}

}  // namespace df::skarn

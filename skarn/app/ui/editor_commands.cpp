/*
 * Opens the editors for the level's texts, each as a command on the active document; the INF
 * command alone first checks the level and then picks one of two editors.
 */
#include "common/base/error.h"
#include "skarn/app/ui/document_commands.h"
#include "skarn/inf/ui/inf_editor.h"
#include "skarn/inf/ui/text_editor.h"

namespace df::skarn {
namespace {

void OpenInfEditor(CSkarnDoc& document, QWidget* parent) {
    // Emitted before the names are read, so that the check sees what the receivers have applied.
    emit document.PaneApply();
    if (document.Level().SectorNames().empty()) {
        // Leaves before either editor opens; CMainFrame::Execute runs the command under
        // ReportErrors.
        throw Error("This operation is not available since no\nsectors has been given a name yet.");
    }
    if (document.App().m_bInfEditor) {
        CInfEditorDlg::Open(document, parent);
    } else {
        CTextEditorDlg::Open(document, TextMode::kInf, parent);
    }
}

}  // namespace

CommandMap EditorCommands(CMainFrame& frame) {
    const auto text_editor = [&frame](CommandId id, TextMode mode) {
        return ForDocument(frame, id, [&frame, mode](CSkarnDoc& doc) { CTextEditorDlg::Open(doc, mode, &frame); });
    };
    return {
        ForDocument(frame, ID_TOOLS_INF_EDITOR, [&frame](CSkarnDoc& doc) { OpenInfEditor(doc, &frame); }),
        text_editor(ID_TOOLS_GOL_EDITOR, TextMode::kGol),
        text_editor(ID_TOOLS_LVL_EDITOR, TextMode::kLvl),
        text_editor(ID_TOOLS_MSG_EDITOR, TextMode::kMsg),
    };
}

}  // namespace df::skarn

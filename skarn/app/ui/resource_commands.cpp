/*
 * Builds the map of commands that open four modal dialogs, of which two work on a document and the
 * two managers take just the frame.
 */
#include "skarn/app/ui/document_commands.h"
#include "skarn/resources/ui/aux_editor_dlg.h"
#include "skarn/resources/ui/container_managers.h"
#include "skarn/resources/ui/files_dlg.h"

namespace df::skarn {

// The lambdas refer to frame, so it must outlive the map.
CommandMap ResourceCommands(CMainFrame& frame) {
    return {
        ForDocument(frame, ID_TOOLS_FILES, [&frame](CSkarnDoc& doc) { CFilesDlg(doc, &frame).exec(); }),
        ForDocument(frame, ID_TOOLS_AUX_EDITOR, [&frame](CSkarnDoc& doc) { CAuxEditorDlg(doc, &frame).exec(); }),
        {ID_TOOLS_LFD_MANAGER, [&frame] { CLfdManagerDlg(&frame).exec(); }},
        {ID_TOOLS_GOB_MANAGER, [&frame] { CGobManagerDlg(&frame).exec(); }},
    };
}

}  // namespace df::skarn

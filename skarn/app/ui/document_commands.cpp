/*
 * Builds the commands that change how the active document is viewed, and those for Options and
 * Test GOB. ForDocument wraps a function on a document into a handler that asks the frame for its
 * active document at each call, so one handler serves whichever document is in front. The
 * functions that step the zoom and the layer check no range; the enable rules beside them in
 * DocumentCommands do, and CMainFrame::Execute asks the rule before it runs a command.
 */
#include "skarn/app/ui/document_commands.h"

#include "common/desktop/cursors.h"
#include "common/desktop/programs.h"
#include "common/desktop/qt_text.h"
#include "skarn/app/game.h"
#include "skarn/app/ui/options_dialog.h"
#include "skarn/document/document_file.h"

namespace df::skarn {
namespace {

// In the order of MapTool.
constexpr CommandId kMapToolCommands[] = {ID_MAP_TOOL_NORMAL, ID_MAP_TOOL_AMBIANCE, ID_MAP_TOOL_DAMAGE,
                                          ID_MAP_TOOL_ALTITUDE, ID_MAP_TOOL_SKIES};

bool InSectorMode(const CSkarnDoc& document) {
    return document.m_nEditMode == EditMode::kSector;
}

void SetMapTool(CSkarnDoc& document, int tool) {
    // The modulo lets the next-tool command run round: after the last of the five tools, 4 + 1 = 5
    // becomes 0, the first.
    document.m_nMapTool = static_cast<MapTool>(tool % std::ssize(kMapToolCommands));
    document.UpdateAllViews();
}

auto ZoomGrid(int step) {
    return [step](CSkarnDoc& document) {
        document.m_nGridZoom += step;
        document.UpdateAllViews(UpdateHint::kGridStep);
    };
}

auto ChangeLayer(int step) {
    return [step](CSkarnDoc& document) {
        document.m_nLayer += step;
        document.ShowLayerText();
        document.UpdateAllViews();
    };
}

// The tick reads the same flag that the command flips, so the two cannot drift apart.
CommandHandler Toggle(CMainFrame& frame, CommandId id, bool ViewState::*flag) {
    const auto toggle = [flag](CSkarnDoc& document) {
        document.*flag = !(document.*flag);
        document.UpdateAllViews();
    };
    return ForDocument(frame, id, toggle, {}, [flag](const CSkarnDoc& document) { return document.*flag; });
}

void OnTestGob(CSkarnDoc& document) {
    // Comes before the save, so that whatever the receivers apply is in the project when
    // SaveTestGob writes it.
    emit document.PaneApply();
    const WaitCursor hourglass;
    const AppState& app = document.App();
    RequireInstallFolder(app.m_strInstall);
    SaveTestGob(document.m_pProject, app.m_strInstall);
    StartProgram(GameProgram(app), {"-u" + FromLatin1(kTestGobName)}, app.m_strInstall);
}

}  // namespace

// The handler keeps a reference to the frame, which must therefore outlive it. Its run function
// dereferences the active document unchecked, so a caller has to ask the enable rule first.
CommandHandler ForDocument(CMainFrame& frame, CommandId id, std::function<void(CSkarnDoc&)> run, DocumentRule enabled,
                           DocumentRule checked) {
    const auto holds = [&frame](DocumentRule rule) {
        return [&frame, rule = std::move(rule)] {
            // An empty rule counts as true; without a document the rule is not called at all.
            return frame.ActiveDocument() != nullptr && (!rule || rule(*frame.ActiveDocument()));
        };
    };
    CommandHandler handler{id, [&frame, run = std::move(run)] { run(*frame.ActiveDocument()); },
                           holds(std::move(enabled))};
    // Stays empty without a rule, because UpdateControls makes an action checkable just when this
    // is set.
    if (checked) handler.checked = holds(std::move(checked));
    return handler;
}

CommandMap DocumentCommands(CMainFrame& frame) {
    CommandMap commands = {
        ForDocument(frame, ID_GRID_ZOOM_IN, ZoomGrid(+1),
                    [](const CSkarnDoc& doc) { return doc.m_nGridZoom < kHighestGridZoom; }),
        ForDocument(frame, ID_GRID_ZOOM_OUT, ZoomGrid(-1), [](const CSkarnDoc& doc) { return doc.m_nGridZoom > 0; }),
        Toggle(frame, ID_GRID_ON, &ViewState::m_bGrid),
        ForDocument(frame, ID_LAYER_UP, ChangeLayer(+1),
                    [](const CSkarnDoc& doc) { return doc.m_nLayer < doc.Level().LayerRange().second; }),
        ForDocument(frame, ID_LAYER_DOWN, ChangeLayer(-1),
                    [](const CSkarnDoc& doc) { return doc.m_nLayer > doc.Level().LayerRange().first; }),
        Toggle(frame, ID_LAYER_ALL, &ViewState::m_bAllLayers),
        ForDocument(
            frame, ID_MAP_TOOL_NEXT, [](CSkarnDoc& doc) { SetMapTool(doc, static_cast<int>(doc.m_nMapTool) + 1); },
            InSectorMode),
        ForDocument(frame, ID_TOOLS_OPTIONS, [&frame](CSkarnDoc& doc) { COptionsDlg(doc, &frame).exec(); }),
        ForDocument(frame, ID_TOOLS_TEST_GOB, OnTestGob),
    };
    // The index is both the place in kMapToolCommands and the MapTool value, so reordering one of
    // them alone would select and tick the wrong tool.
    for (int tool = 0; tool < std::ssize(kMapToolCommands); ++tool) {
        commands.push_back(ForDocument(
            frame, kMapToolCommands[tool], [tool](CSkarnDoc& doc) { SetMapTool(doc, tool); }, InSectorMode,
            [tool](const CSkarnDoc& doc) { return doc.m_nMapTool == static_cast<MapTool>(tool); }));
    }
    return commands;
}

}  // namespace df::skarn

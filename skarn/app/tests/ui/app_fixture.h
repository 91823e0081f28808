/*
 * Gives each test a running program in a temporary folder. Tests queue the answers to dialogs in
 * user, trigger commands with Choose, and read written files back with Saved. Start can be called
 * again to act out a second run on the same settings file.
 */
#pragma once

#include <gmock/gmock.h>

#include <QAction>

#include "common/base/files.h"
#include "common/desktop/help.h"
#include "skarn/app/ui/skarn_app.h"
#include "skarn/document/document_file.h"
#include "tests/support/locations.h"
#include "tests/support/skarn/levels.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df::skarn {

// The program on the screen, with a game of empty files and no document.
class SkarnApp : public testing::Test {
protected:
    SkarnApp() {
        CreateFolder(game);
        // Empty files will do, as the folder checks only look for their names.
        for (const char* name : {"TEXTURES.GOB", "SOUNDS.GOB"}) ReplaceFile(game / name, "", Flush::kNo);
        CopyDataFile(BuiltProgram("new.skn"), folder / "new.skn");
        SetHelpFolder(SourceDataFolder() / "help/skarn");
        Start();
        // These belong to the program object, so they can only be set once Start has made it.
        app->m_strDFPath = app->m_strInstall = game;
    }

    void Start() {
        // The old program must be gone first; the assignment alone would build the new one while
        // the old still lives.
        app.reset();
        app = std::make_unique<CSkarnApp>(folder.Location(), folder / "skarn.ini");
        Frame().ShowAtStoredPlace();
        ShowAndActivate(Frame());
    }

    CMainFrame& Frame() const { return app->GetMainFrame(); }
    QAction& Action(const QString& name) const { return Child<QAction>(Frame(), name); }

    void Choose(const QString& command) const {
        // A failed assertion leaves only this function, and the calling test goes on.
        ASSERT_TRUE(Action(command).isEnabled()) << command.toStdString();
        Action(command).trigger();
    }

    CSkarnDoc& Open(CDataProject project, const Path& name = "level.gob") const {
        ReplaceFile(folder / name, project.WriteGob(""), Flush::kNo);
        return app->OpenDocumentFile(folder / name);
    }

    CDataProject Saved(const Path& name) const {
        Document document;
        LoadDocument(document, folder / name);
        return document.m_pProject;
    }

    // Declared first because game is built from it, and so destroyed last, after the program that
    // uses its files.
    TemporaryFolder folder;
    Path game = folder / "cd/DARK";
    std::unique_ptr<CSkarnApp> app;
    ModalScript user;
};

}  // namespace df::skarn

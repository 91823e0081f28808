#pragma once

#include <memory>
#include <vector>

#include "skarn/app/ui/main_frame.h"

namespace df::skarn {

class MapPrinter;

// One run of the program: its settings, its main frame, and the opening, saving and closing of its documents.
class CSkarnApp : public AppState {
public:
    // Reads the profile and makes the main frame.
    CSkarnApp(const Path& program_folder, Path profile);
    ~CSkarnApp();

    // Shows the frame and carries out the command line: "[/p] [file]". False when the program is to end at once.
    bool InitInstance(const std::vector<Path>& arguments);
    // Writes the profile.
    void ExitInstance();

    CMainFrame& GetMainFrame() const { return *m_pMainFrame; }

    CSkarnDoc& OnFileNew();
    // A file that is open already is only brought forward.
    CSkarnDoc& OpenDocumentFile(const Path& path);

private:
    CommandMap FileCommands();
    void InstallOnFirstRun();

    void OpenWindow(const std::shared_ptr<CSkarnDoc>& document);
    void SetPathName(CSkarnDoc& document, const Path& path);
    std::vector<CSkarnDoc*> Documents() const;

    void OnFileOpen();
    void OnFileClose(CSkarnDoc& document);
    // These are false when the user gives up.
    bool OnFileSave(CSkarnDoc& document);
    bool OnFileSaveAs(CSkarnDoc& document, bool ask_before_overwriting = false);
    bool SaveModified(CSkarnDoc& document);
    bool MayClose(const ChildWindow& window);
    void OnFileSaveAll();

    MapPrinter& Printer();
    DocumentFrame& ActiveFrame() const;

    Path profile_;
    int untitled_documents_ = 0;
    std::unique_ptr<MapPrinter> printer_;  // made on first use: looking for printers is slow
    std::unique_ptr<CMainFrame> m_pMainFrame;
};

}  // namespace df::skarn

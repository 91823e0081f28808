/*
 * Runs the program from start to exit and carries documents between files and windows. The
 * constructor loads the profile, makes the main frame and gives it its commands; InitInstance then
 * shows it and opens a file, and ExitInstance stores the settings. Windows share their document,
 * so documents are found through them: Documents collects each once, and MayClose asks about
 * changes when the last window goes. A save returns false when the user gives up, and SaveModified
 * turns an error into false as well.
 */
#include "skarn/app/ui/skarn_app.h"

#include <algorithm>

#include "common/base/files.h"
#include "common/desktop/cursors.h"
#include "common/desktop/desktop_entries.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "skarn/app/ui/about_dialog.h"
#include "skarn/app/ui/document_commands.h"
#include "skarn/app/ui/help_commands.h"
#include "skarn/app/ui/levels_dialog.h"
#include "skarn/app/ui/map_printer.h"
#include "skarn/document/document_file.h"
#include "skarn/views/ui/child_frame.h"

namespace df::skarn {
namespace {

constexpr const char* kDocumentFilter = "Skarn Files (*.skn)|*.skn|GOB Files (*.gob)|*.gob|All Files (*.*)| *.*||";
constexpr const char* kGobFilter = "Dark Forces Files (*.gob)|*.gob||";

void InstallProgramGroup(const Path& program_dir) {
    const QString group = "Dark Forces";
    InstallMenuEntry({.id = "skarn",
                      .name = "Skarn",
                      .group = group,
                      .command = {FromPath(program_dir / "skarn")},
                      .icon = "skarn"});
    InstallMenuEntry({.id = "skarn-help",
                      .name = "Skarn Help",
                      .group = group,
                      .command = {"xdg-open", FromPath(program_dir / "help/skarn/index.html")},
                      .icon = "help"});
}

void UpdateProfile(const Path& profile, const std::function<void(IniFile&)>& change) {
    CreateFolder(profile.parent_path());
    IniFile::Update(profile, change);
}

}  // namespace

CSkarnApp::CSkarnApp(const Path& program_folder, Path profile) : profile_(std::move(profile)) {
    program_dir = program_folder;
    IniFile stored;
    // If the load throws, stored stays empty and the program starts with the default switches and
    // positions.
    ReportErrors(nullptr, [&] { stored = IniFile::Load(profile_); });
    ReadSettings(stored, *this);

    // all_of stops at the first document for which SaveModified is false, so the later ones are
    // not asked about.
    m_pMainFrame = std::make_unique<CMainFrame>(*this, [this] {
        return std::ranges::all_of(Documents(), [this](CSkarnDoc* document) { return SaveModified(*document); });
    });
    CMainFrame& frame = *m_pMainFrame;
    frame.LoadBarState(stored);
    frame.AddCommands(FileCommands());
    frame.AddCommands(DocumentCommands(frame));
    frame.AddCommands(EditorCommands(frame));
    frame.AddCommands(ResourceCommands(frame));
    frame.AddCommands(HelpCommands(frame));
    // Errors are reported inside the slot because an exception must not escape into Qt's signal
    // code.
    QObject::connect(&frame, &CMainFrame::FileRequested, &frame,
                     [this](const Path& path) { ReportErrors(&GetMainFrame(), [&] { OpenDocumentFile(path); }); });
}

// Defined here, where MapPrinter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CSkarnApp::~CSkarnApp() = default;

CommandMap CSkarnApp::FileCommands() {
    CMainFrame& frame = GetMainFrame();
    return {
        {ID_FILE_NEW, [this] { OnFileNew(); }},
        {ID_FILE_OPEN, [this] { OnFileOpen(); }},
        ForDocument(frame, ID_FILE_CLOSE, [this](CSkarnDoc& document) { OnFileClose(document); }),
        ForDocument(frame, ID_FILE_SAVE, [this](CSkarnDoc& document) { OnFileSave(document); }),
        ForDocument(frame, ID_FILE_SAVE_AS, [this](CSkarnDoc& document) { OnFileSaveAs(document); }),
        ForDocument(frame, ID_FILE_SAVE_ALL, [this](CSkarnDoc&) { OnFileSaveAll(); }),
        ForDocument(frame, ID_FILE_PRINT, [this](CSkarnDoc&) { Printer().OnFilePrint(ActiveFrame()); }),
        ForDocument(frame, ID_FILE_PRINT_PREVIEW, [this](CSkarnDoc&) { Printer().OnFilePrintPreview(ActiveFrame()); }),
        {ID_FILE_PRINT_SETUP, [this] { Printer().OnFilePrintSetup(); }},
        ForDocument(frame, ID_WINDOW_NEW,
                    [this](CSkarnDoc&) { OpenWindow(GetMainFrame().ActiveWindow()->SharedDocument()); }),
    };
}

bool CSkarnApp::InitInstance(const std::vector<Path>& arguments) {
    ReportErrors(nullptr, [this] { InstallOnFirstRun(); });
    GetMainFrame().ShowAtStoredPlace();
    // A print switch counts when a file follows it: /p a.skn opens and prints argument 1, while
    // a.skn alone opens argument 0, and /p alone is taken as a file name.
    const bool print = arguments.size() > 1 && MatchesMask(arguments.front().string(), "/p;-p");
    if (!arguments.empty()) OpenDocumentFile(arguments[print ? 1 : 0]);
    if (print) {
        Printer().OnFilePrint(ActiveFrame());
        return false;
    }
    CAboutDlg(CAboutDlg::kStartUp, &GetMainFrame()).exec();
    return true;
}

void CSkarnApp::InstallOnFirstRun() {
    if (IniFile::Load(profile_).ReadBool("Preferences", "GroupIcon", false)) return;
    // Marked before the entries are installed, so a failed install is not tried again at each
    // start. If writing the mark throws, nothing is installed.
    UpdateProfile(profile_, [](IniFile& profile) { profile.WriteBool("Preferences", "GroupIcon", true); });
    InstallProgramGroup(program_dir);
}

void CSkarnApp::ExitInstance() {
    UpdateProfile(profile_, [this](IniFile& profile) {
        WriteSettings(*this, profile);
        GetMainFrame().SaveBarState(profile);
    });
}

CSkarnDoc& CSkarnApp::OnFileNew() {
    const auto document = std::make_shared<CSkarnDoc>(*this);
    if (const std::optional<Path> pattern = FindFile(program_dir / "new.skn")) LoadDocument(*document, *pattern);
    // SetPathName is not called here, and a document with an empty path goes to OnFileSaveAs on
    // its first save.
    document->m_strTitle = QString("Untitled %1").arg(++untitled_documents_);
    OpenWindow(document);
    return *document;
}

void CSkarnApp::OnFileOpen() {
    const FileChoice choice = {.title = "Open",
                               .filter = kDocumentFilter,
                               .start = recent_files.empty() ? Path() : recent_files.front().parent_path(),
                               .default_extension = "skn"};
    if (const std::optional<Path> path = ChooseFileToOpen(&GetMainFrame(), choice)) OpenDocumentFile(*path);
}

CSkarnDoc& CSkarnApp::OpenDocumentFile(const Path& path) {
    const Path file = PlainPath(path);
    for (ChildWindow* window : GetMainFrame().Windows()) {
        if (!IsSameFile(window->GetDocument().m_strPathName, file)) continue;
        GetMainFrame().Activate(window);
        return window->GetDocument();
    }
    const auto document = std::make_shared<CSkarnDoc>(*this);
    {
        // The block ends the wait cursor before OpenWindow, which may put up a warning and the
        // options.
        const WaitCursor hourglass;
        LoadDocument(*document, file,
                     [this](const Lines& names) { return CLevelsDlg::Choose(names, &GetMainFrame()); });
    }
    // Comes after the load, so a file whose load throws gets neither a window nor a place in the
    // recent files.
    SetPathName(*document, file);
    OpenWindow(document);
    return *document;
}

// Takes a shared pointer because ID_WINDOW_NEW opens a further window on the same document. While
// either game folder is unset, each new window brings up the warning and then the options.
void CSkarnApp::OpenWindow(const std::shared_ptr<CSkarnDoc>& document) {
    CMainFrame& frame = GetMainFrame();
    auto* window = new ChildWindow(document, new CChildFrame(*document),
                                   [this](const ChildWindow& closing) { return MayClose(closing); });
    frame.AddWindow(window);
    window->Frame().OnInitialUpdate();
    frame.UpdateControls();
    if (m_strDFPath.empty() || m_strInstall.empty()) {
        MessageBoxes(&frame).Warn({},
                                  "You MUST setup the paths to your Dark Forces\nCD-ROM and to your Dark Forces "
                                  "installation\ndirectory before running Skarn properly.");
        frame.Execute(ID_TOOLS_OPTIONS);
    }
}

void CSkarnApp::SetPathName(CSkarnDoc& document, const Path& path) {
    document.m_strPathName = PlainPath(path);
    document.m_strTitle = FromPath(document.m_strPathName.filename());
    AddRecentFile(document.m_strPathName);
}

std::vector<CSkarnDoc*> CSkarnApp::Documents() const {
    std::vector<CSkarnDoc*> documents;
    for (const ChildWindow* window : GetMainFrame().Windows()) {
        CSkarnDoc* document = &window->GetDocument();
        // A document with several windows is listed once: windows of A, B and A give A, B.
        if (std::ranges::count(documents, document) == 0) documents.push_back(document);
    }
    return documents;
}

bool CSkarnApp::OnFileSave(CSkarnDoc& document) {
    // No file has been chosen for this document yet, so overwriting an existing one needs the
    // user's consent.
    if (document.m_strPathName.empty()) return OnFileSaveAs(document, /*ask_before_overwriting=*/true);
    emit document.PaneApply();
    const WaitCursor hourglass;
    SaveDocument(document, document.m_strPathName);
    return true;
}

bool CSkarnApp::OnFileSaveAs(CSkarnDoc& document, bool ask_before_overwriting) {
    emit document.PaneApply();
    const FileChoice choice = {.title = "Save As",
                               .filter = kDocumentFilter,
                               .start = document.m_strPathName,
                               .default_extension = "skn",
                               .ask_before_overwriting = ask_before_overwriting};
    const std::optional<Path> chosen = ChooseFileToSave(&GetMainFrame(), choice);
    if (!chosen) return false;
    const WaitCursor hourglass;
    SaveDocument(document, *chosen);
    // Comes after SaveDocument, so a save that throws leaves the old path and title.
    SetPathName(document, *chosen);
    return true;
}

// True means the document may go: it is unmodified, was saved, or the answer was No. Giving up the
// question gives false. PaneApply comes before the test, as the panes may still modify the
// document in answer to it.
bool CSkarnApp::SaveModified(CSkarnDoc& document) {
    emit document.PaneApply();
    if (!document.IsModified()) return true;
    const Answer answer =
        MessageBoxes(&GetMainFrame()).Ask({}, "Save changes to " + document.m_strTitle.toStdString() + "?");
    if (answer != Answer::kYes) return answer == Answer::kNo;
    // Stays false when OnFileSave throws, so a failed save keeps the document open.
    bool saved = false;
    ReportErrors(&GetMainFrame(), [&] { saved = OnFileSave(document); });
    return saved;
}

bool CSkarnApp::MayClose(const ChildWindow& window) {
    return GetMainFrame().WindowsOf(window.GetDocument()).size() > 1 || SaveModified(window.GetDocument());
}

void CSkarnApp::OnFileClose(CSkarnDoc& document) {
    if (!SaveModified(document)) return;
    // The question has been put once for the whole document, so its windows need not put it again.
    for (ChildWindow* window : GetMainFrame().WindowsOf(document)) window->CloseWithoutAsking();
}

void CSkarnApp::OnFileSaveAll() {
    const FileChoice choice = {
        .title = "Save All", .filter = kGobFilter, .start = program_dir, .default_extension = "gob"};
    const std::optional<Path> path = ChooseFileToSave(&GetMainFrame(), choice);
    if (!path) return;
    std::vector<CDataProject*> projects;
    for (CSkarnDoc* document : Documents()) {
        emit document->PaneApply();
        projects.push_back(&document->m_pProject);
    }
    const WaitCursor hourglass;
    // The GOB is put together in full before ReplaceFile is called, so an error in CombineLevels
    // leaves the old file alone. The documents' own files are not written here.
    ReplaceFile(*path, CombineLevels(projects));
}

MapPrinter& CSkarnApp::Printer() {
    // One printer serves the whole run, so the choice made in the setup dialog holds for later
    // prints.
    if (printer_ == nullptr) printer_ = std::make_unique<MapPrinter>(GetMainFrame());
    return *printer_;
}

// Needs an active window: the callers are commands for a document, or InitInstance after it has
// opened the file.
DocumentFrame& CSkarnApp::ActiveFrame() const {
    return GetMainFrame().ActiveWindow()->Frame();
}

}  // namespace df::skarn

/*
 * Shows a container file beside a folder on disk and moves entries between them by buttons, menus
 * and drags. One class serves several kinds of container: kind_ supplies the name put into
 * captions and widget names, the masks, the format and the history list in the settings. An empty
 * current_ means that no container is open, and ShowContainer keeps the title, count, entry list
 * and buttons in step with it. Commands that change a container work on the file and then call
 * Open, so the list shows what is really on disk. Errors are mostly thrown from the handlers, not
 * shown there.
 */
#include "kelvor/toolkit/ui/containers/container_window.h"

#include <QBoxLayout>
#include <QLineEdit>

#include <algorithm>
#include <set>

#include "common/desktop/controls.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/hints.h"
#include "common/desktop/icons.h"
#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/history.h"
#include "kelvor/toolkit/ui/containers/directory_window.h"
#include "kelvor/toolkit/ui/containers/gauge.h"
#include "kelvor/toolkit/ui/containers/selection_menu.h"
#include "kelvor/toolkit/ui/controls/file_controls.h"
#include "kelvor/toolkit/ui/controls/parts.h"

namespace df::kelvor {

ContainerWindow::ContainerWindow(const ContainerKind& kind, Settings& settings, const Path& directory, QWidget* owner)
    : ToolWindow("KELVOR " + FromLatin1(kind.format().Caption()), settings, {kind.placement, {0, 72, 629, 440}}, owner),
      kind_(kind) {
    setWindowIcon(Icon(Worded("%1").toLower()));
    // Made before the columns, because the file column follows it and the directory column
    // connects to it and shows it.
    DirectoryListBox1 = Named<DirectoryListBox>("DirectoryListBox1", directory);

    auto* columns = new QHBoxLayout;
    columns->addLayout(NewContainerColumn(), 1);
    columns->addLayout(NewButtonColumn());
    columns->addLayout(NewFileColumn(), 1);
    columns->addLayout(NewDirectoryColumn(), 1);

    ProgressBar = Named<QProgressBar>("ProgressBar");
    ProgressBar->setValue(0);
    SetHint(ProgressBar, "Progress Bar | Show progress of long operations");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewToolBar());
    layout->addLayout(columns, 1);
    layout->addWidget(ProgressBar);
    layout->addLayout(NewStatusBar(this, "SP_Text", "TimePanel1"));

    AllowDrags();
    // Starts with nothing open. This has to come after the columns, as it writes to the panels,
    // the list and the buttons they create.
    ShowContainer({}, {});
    TakeStoredPlacement();
}

// Puts the kind's name in place of each "%1". With the name GOB, "%1Browse" becomes "GOBBrowse",
// and a text without "%1", such as "BNRefresh", comes back unchanged.
QString ContainerWindow::Worded(QString text) const {
    return text.replace("%1", FromLatin1(kind_.name));
}

QLayout* ContainerWindow::NewToolBar() {
    auto* bar = new QHBoxLayout;
    bar->addWidget(OnClick(NewToolButton("SpeedButtonExit", "exit", Worded("Exit | Exit %1 File Manager")), this,
                           &QDialog::accept));
    bar->addStretch();
    bar->addWidget(OnClick(NewToolButton("SpeedButtonHelp", "help", Worded("Help|Open the %1 File Manager Help File")),
                           this, &ContainerWindow::SpeedButtonHelpClick));
    bar->addWidget(OnClick(NewToolButton("SpeedButtonAbout", "about", "About...|Show the About dialog box"), this,
                           [this] { emit AboutRequested(this); }));
    return bar;
}

QLayout* ContainerWindow::NewContainerColumn() {
    PanelName = NewNamePanel(Worded("Panel%1Name"));
    // The text has no say in the width, so a long file name cannot widen the column.
    PanelName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    PanelEntries =
        NewPanel(Worded("Panel%1Entries"), Worded("# Entries| Number of directory entries in the selected %1 file"));
    PanelEntries->setAlignment(Qt::AlignCenter);
    DirList = Named<NameList>(Worded("%1DirList"));
    DirList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetHint(DirList, Worded("%1 contents|%1 Contents (Right click for selections)"));
    AddSelectionMenu(*DirList, Worded("%1PopupMenu"), kind_.entry_masks, kind_.level_masks);

    auto* panels = new QHBoxLayout;
    panels->addWidget(PanelName, 1);
    panels->addWidget(PanelEntries);
    auto* column = new QVBoxLayout;
    column->addLayout(panels);
    column->addWidget(DirList, 1);
    return column;
}

QLayout* ContainerWindow::NewButtonColumn() {
    // A row of the table below. Name and hint go through Worded, while the caption is used as
    // written. The handler is a pointer to a method, called on this window.
    struct Button {
        const char* name;
        const char* caption;
        const char* icon;
        const char* hint;
        void (ContainerWindow::*handler)();
        bool needs_container;
        bool begins_group = false;
    };
    static constexpr Button kButtons[] = {
        {"%1Browse", "&Browse...", "open", "Open %1 | Choose a %1 file to work upon", &ContainerWindow::BrowseClick,
         false},
        {"%1Create", "&Create...  ", "new", "New %1 | Create a new %1 file", &ContainerWindow::CreateClick, false},
        {"%1Delete", "&Delete... ", "delete", "Delete current %1", &ContainerWindow::DeleteClick, true},
        {"%1Info", "&Info...      ", "about", "Info on %1 | Give information on the %1 file directory",
         &ContainerWindow::InfoClick, true},
        {"%1Add", "&Add         ", "container_add", "Add File(s) | Add the selected file(s) to the %1",
         &ContainerWindow::AddClick, true, true},
        {"%1Extract", "E&xtract    ", "container_extract",
         "Extract File(s)|Extract selected file(s) from the %1 to the current directory",
         &ContainerWindow::ExtractClick, true},
        {"%1Remove", "R&emove  ", "container_remove", "Remove File(s)|Remove selected file(s) from the %1",
         &ContainerWindow::RemoveClick, true},
        {"BNRefresh", "&Refresh...", "reread",
         "Refresh | Refresh the File System list in case of external modification", &ContainerWindow::RefreshClick,
         false, true},
    };

    auto* column = new QVBoxLayout;
    for (const Button& row : kButtons) {
        QPushButton* button = OnClick(NewButton(Worded(row.name), row.caption, Worded(row.hint)), this, row.handler);
        button->setIcon(Icon(row.icon));
        // Kept so that ShowContainer can disable these buttons while nothing is open.
        if (row.needs_container) container_buttons_.push_back(button);
        if (row.begins_group) column->addStretch();
        column->addWidget(button);
    }
    return column;
}

QLayout* ContainerWindow::NewFileColumn() {
    FileNameEdit = Named<QLineEdit>("FileNameEdit");
    connect(FileNameEdit, &QLineEdit::returnPressed, this, Command(this, &ContainerWindow::ApplyFileName));
    FileListBox1 = Named<FileListBox>("FileListBox1");
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetHint(FileListBox1, "File System|File System (Right click for selections)");
    AddSelectionMenu(*FileListBox1, "FSPopupMenu", kind_.file_masks, kind_.level_masks);
    // Connected before the list follows the filter and the directory, so that a change reported
    // while they are being set up reaches the edit field too.
    connect(FileListBox1, &FileListBox::Changed, this, [this] {
        const std::string selected = FileListBox1->SelectedName();
        // With no file selected the field shows the mask, so the same field serves to type a new
        // one.
        FileNameEdit->setText(FromPath(selected.empty() ? FileListBox1->Mask() : selected));
        // Otherwise the end of a long name would be in view instead of its beginning.
        FileNameEdit->setCursorPosition(0);
    });
    auto* filter = Named<FilterComboBox>("FilterComboBox1", FromLatin1(kind_.file_filter));
    FileListBox1->Follow(*filter);
    FileListBox1->Follow(*DirectoryListBox1);

    auto* column = new QVBoxLayout;
    column->addWidget(FileNameEdit);
    column->addWidget(FileListBox1, 1);
    column->addWidget(filter);
    return column;
}

QLayout* ContainerWindow::NewDirectoryColumn() {
    QLabel* label = NewPathPanel("DirLabel");
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // When the path does not fit, its end says more than its beginning.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto show_directory = [this, label] {
        label->setText(FromPath(DirectoryListBox1->Directory()));
        // The full path goes into the hint because the label may show only part of it.
        SetHint(label, label->text());
    };
    connect(DirectoryListBox1, &DirectoryListBox::Changed, this, show_directory);
    // The directory was set when the list box was made, before anything was connected, so the
    // first text is written by hand.
    show_directory();

    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(DirectoryListBox1, 1);
    column->addWidget(Named<DriveComboBox>("DriveComboBox1", *DirectoryListBox1));
    return column;
}

void ContainerWindow::AllowDrags() {
    // The conditions are functions, not values, so they can read the state as it is at the time of
    // a drag.
    const auto is_open = [this] { return !current_.empty(); };
    // Relies on the handler in NewFileColumn, which copies the selected name into the field. The
    // text is put in capitals and the kind's name is not, so that name has to be in capitals:
    // "game.gob" then ends with ".GOB".
    const auto names_a_container = [this] { return FileNameEdit->text().toUpper().endsWith(Worded(".%1")); };
    // Aimed at the viewport, since that is the part of a list that the mouse is over.
    FileListBox1->DropOnto(DirList->viewport(), is_open, Command(this, &ContainerWindow::AddClick));
    FileListBox1->DropOnto(PanelName, names_a_container, Command(this, &ContainerWindow::OpenDroppedFile));
    DirList->DropOnto(FileListBox1->viewport(), is_open, Command(this, &ContainerWindow::ExtractClick));
}

void ContainerWindow::Open(const Path& container) {
    // The names are read before ShowContainer begins. If reading throws, the container shown
    // before stays open and intact.
    ShowContainer(PlainPath(container), ContainerNames(kind_, container));
    // Taken from current_, which ShowContainer has just set; the next Browse starts there.
    browse_from_ = current_.parent_path();
}

// The one place where current_ changes. An empty path with no names closes the container: the
// count goes blank and the buttons that need a container are disabled.
void ContainerWindow::ShowContainer(const Path& container, Lines names) {
    current_ = container;
    const bool is_open = !current_.empty();
    PanelName->setText(FromPath(current_.filename()));
    SetHint(PanelName,
            (is_open ? FromPath(current_) : Worded("%1 Name")) + Worded(" | Name of the currently selected %1 file"));
    PanelEntries->setText(is_open ? QString::number(names.size()) : "");
    for (QWidget* button : container_buttons_) button->setEnabled(is_open);
    // Stable, so names that differ only in case keep the order they have in the container. The
    // count above is taken first, because the names are moved away below.
    std::ranges::stable_sort(names, LessNoCase());
    DirList->SetNames(std::move(names));
}

void ContainerWindow::BrowseClick() {
    const std::optional<Path> file =
        ChooseFileToOpen(this, {.title = Worded("Choose %1 file"),
                                .filter = Worded("%1 Files (*.%1)|*.%1"),
                                .start = (browse_from_.empty() ? DirectoryListBox1->Directory() : browse_from_) /
                                         ToPath(Worded("*.%1").toLower()),
                                .default_extension = Worded("%1").toLower(),
                                .history = settings_.*kind_.history});
    if (!file) return;
    Open(*file);
    // Reached only when Open succeeded, so a file that cannot be read does not enter the history.
    MoveToTop(settings_.*kind_.history, current_);
}

void ContainerWindow::CreateClick() {
    const std::optional<Path> file =
        ChooseFileToSave(this, {.title = Worded("Create %1 file"),
                                .filter = Worded("%1 Files (*.%1)|*.%1"),
                                .start = DirectoryListBox1->Directory() / ToPath(Worded("*.%1").toLower()),
                                .default_extension = Worded("%1").toLower()});
    if (!file) return;
    // The chooser has asked only about a file that is spelled exactly as typed.
    const Path container = ResolveNoCase(*file);
    if (container != *file && !MessageBoxes(this).Confirm(kind_.format().Caption(), "Overwrite " + container.string()))
        return;

    Gauge gauge(*ProgressBar);
    // Two empty lists make a container without entries.
    CreateContainer(kind_.format(), container, {}, {}, gauge);
    Open(container);
    std::vector<Path>& history = settings_.*kind_.history;
    history.insert(history.begin(), current_);
    FileListBox1->Refresh();
}

void ContainerWindow::DeleteClick() {
    const std::string caption(kind_.format().Caption());
    if (!MessageBoxes(this).Confirm(caption, "Delete " + current_.string())) return;
    std::error_code error;
    // This form reports through error instead of throwing, so the message below can be given. A
    // file that is already gone is no error, and the window then closes it as if it had been
    // deleted.
    std::filesystem::remove(current_, error);
    if (error) throw Error("Cannot delete file " + current_.string(), caption + " Error");
    // Has to come before ShowContainer, which empties current_.
    std::erase(settings_.*kind_.history, current_);
    ShowContainer({}, {});
    FileListBox1->Refresh();
}

void ContainerWindow::InfoClick() {
    DirectoryWindow(kind_, current_, this).exec();
}

void ContainerWindow::AddClick() {
    MessageBoxes boxes(this);
    Gauge gauge(*ProgressBar);
    const Lines files =
        AddFiles(kind_.format(), FileListBox1->Directory(), current_, FileListBox1->SelectedNames(), boxes, gauge);
    // The set holds views into files, so files has to live until Mark is done.
    const std::set<std::string_view> left_out(files.begin(), files.end());
    FileListBox1->Mark([&](std::string_view name) { return left_out.contains(name); }, QItemSelectionModel::Deselect);
    // Reads the container again, so that the list and the count include what was added.
    Open(current_);
}

void ContainerWindow::ExtractClick() {
    // What was extracted before a failure is listed too.
    ReportErrors(this, [this] {
        MessageBoxes boxes(this);
        Gauge gauge(*ProgressBar);
        // The boxes and the gauge live inside the function given to ReportErrors, so they are gone
        // by the time the file list is refreshed.
        ExtractSelected(kind_.format(), FileListBox1->Directory(), current_, DirList->SelectedNames(), boxes, gauge);
    });
    FileListBox1->Refresh();
}

void ContainerWindow::RemoveClick() {
    Gauge gauge(*ProgressBar);
    RemoveSelected(kind_.format(), current_, DirList->SelectedNames(), gauge);
    // Not reached if the removal throws; the list then stays as it was.
    Open(current_);
}

void ContainerWindow::RefreshClick() {
    // The folders come first, because the file list follows the directory list.
    DirectoryListBox1->Refresh();
    FileListBox1->Refresh();
}

void ContainerWindow::OpenDroppedFile() {
    const Path file = FileListBox1->Directory() / ToPath(FileNameEdit->text());
    try {
        Open(file);
    } catch (const Error&) {
        // Replaces the reason by a plain message: the path is the text, and the title reads, for
        // the name GOB, "GOB File Manager cannot open GOB".
        throw Error(file.string(), ToLatin1(Worded("%1 File Manager cannot open %1")));
    }
}

// The text is a folder, a file, or a mask, which may stand behind a folder.
void ContainerWindow::ApplyFileName() {
    // A relative text is taken from the folder on view; an absolute one replaces that folder when
    // the two are joined.
    const Path typed = DirectoryListBox1->Directory() / PathFromText(ToPath(FileNameEdit->text()).native());
    // Tried first, so a name that is a folder is entered and not looked for as a file.
    if (FindFolder(typed)) return DirectoryListBox1->SetDirectory(typed);

    const std::string name = typed.filename();
    const bool is_mask = name.find_first_of("*?") != std::string::npos;
    // The folder part has to exist in both cases. A mask may match nothing, but a plain name has
    // to be a file; otherwise nothing on view has changed when this throws.
    if (!FindFolder(typed.parent_path()) || !(is_mask || FindFile(typed))) throw EFOpenError(typed);
    // Before Choose, which looks for the name in the list of the folder on view.
    DirectoryListBox1->SetDirectory(typed.parent_path());
    if (!is_mask && FileListBox1->Choose(name)) return;
    // For a mask this is the whole work. A file that the present mask hides, such as "notes.txt"
    // under "*.gob", becomes the mask itself, which brings it into the list so that the second
    // Choose can find it.
    FileListBox1->SetMask(name);
    FileListBox1->Choose(name);
}

}  // namespace df::kelvor

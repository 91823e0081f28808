/*
 * Lets the user browse the disk through linked controls. Choosing a drive moves the directory
 * list, whose Changed signal refills the file list and brings the drive box back in step; the
 * filter box hands its mask to the file list. The drive box listens to activated, which comes from
 * the user alone, so showing another drive from code does not move the directory in turn.
 */
#include "kelvor/toolkit/ui/controls/file_controls.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include "common/base/numbers.h"
#include "common/desktop/icons.h"
#include "common/desktop/qt_text.h"

namespace df::kelvor {
namespace {

constexpr int kDepthRole = Qt::UserRole;

class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        constexpr int kIndent = 6;
        QStyleOptionViewItem indented = option;
        // Moves the left edge by 6 pixels a level, so a folder at depth 3 starts 18 pixels in.
        indented.rect.adjust(kIndent * index.data(kDepthRole).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// Sizes the box for ten characters instead of its longest entry, so that a long path does not
// widen the window.
void KeepNarrow(QComboBox& box) {
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(10);
}

}  // namespace

FilterComboBox::FilterComboBox(const QString& filter) {
    KeepNarrow(*this);
    const QStringList parts = filter.split('|');
    // Takes a text and its mask at a time. A last part without a partner is dropped: "A|*.A|B"
    // gives one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) addItem(parts[i], parts[i + 1]);
}

std::string FilterComboBox::Mask() const {
    return ToLatin1(currentData().toString());
}

DirectoryListBox::DirectoryListBox(const Path& directory) {
    setItemDelegate(new IndentingDelegate(this));
    setIconSize({16, 16});
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetDirectory(directory);
    // directory_ is still empty when the given folder was not found; the current directory then
    // takes its place.
    if (directory_.empty()) SetDirectory(ToPath(QDir::currentPath()));
}

void DirectoryListBox::SetDirectory(const Path& directory) {
    const std::optional<Path> found = FindFolder(directory);
    if (!found) return;
    directory_ = std::filesystem::absolute(*found).lexically_normal();
    // A path such as "/a/b/" ends in an empty part, which Refresh would show as a row of its own.
    // The parent path of "/a/b/" is "/a/b", and that of "/" is "/" again.
    if (!directory_.has_filename()) directory_ = directory_.parent_path();
    Refresh();
    emit Changed();
}

void DirectoryListBox::Refresh() {
    clear();
    folder_of_row_.clear();
    Path above;
    // Each part extends the path of the row above, and the rows so far give its depth:
    // "/usr/share" yields "/" at 0, "/usr" at 1 and "/usr/share" at 2. Its subfolders then all get
    // depth 3.
    for (const Path& part : directory_) AddFolder(above /= part, count(), "folder_open");
    const int depth = count();
    for (const Path& folder : ListFolders(directory_)) {
        if (!folder.filename().native().starts_with('.')) AddFolder(folder, depth, "folder");
    }
    setCurrentRow(depth - 1);
}

void DirectoryListBox::AddFolder(const Path& folder, int depth, const QString& icon) {
    // The item is appended to the list at once, so its folder has to be appended below in the same
    // call to keep rows and folder_of_row_ in step. The root has no file name and is shown by its
    // whole path.
    auto* item = new QListWidgetItem(Icon(icon), FromPath(folder.has_filename() ? folder.filename() : folder), this);
    item->setData(kDepthRole, depth);
    folder_of_row_.push_back(folder);
}

void DirectoryListBox::OpenCurrent() {
    // The pointer may lead into folder_of_row_, which SetDirectory refills, so SetDirectory must
    // not read its argument after calling Refresh.
    if (const Path* folder = ItemAt(folder_of_row_, currentRow())) SetDirectory(*folder);
}

void DirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (itemAt(event->position().toPoint()) != nullptr) OpenCurrent();
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return OpenCurrent();
    QListWidget::keyPressEvent(event);
}

DriveComboBox::DriveComboBox(DirectoryListBox& directories) : directories_(directories) {
    KeepNarrow(*this);
    Refresh();
    connect(this, &QComboBox::activated, this, [this] { directories_.SetDirectory(ToPath(currentText())); });
    connect(&directories, &DirectoryListBox::Changed, this, &DriveComboBox::ShowDriveOfDirectory);
}

void DriveComboBox::Refresh() {
    QStringList drives{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A device with a slash, such as "/dev/sda1", is taken for a real volume; this passes over
        // "proc", "sysfs" and the like.
        if (volume.device().contains('/') && QFileInfo(volume.rootPath()).isDir()) drives.append(volume.rootPath());
    }
    drives.sort();
    drives.removeDuplicates();
    clear();
    addItems(drives);
    ShowDriveOfDirectory();
}

// The drives are sorted, so the last one that holds the directory is the innermost.
void DriveComboBox::ShowDriveOfDirectory() {
    // The slash at the end makes whole folder names match: "/mnt/a" holds "/mnt/a/" but not
    // "/mnt/ab/". The root sorts first and is where the search stops when no other drive fits.
    const QString directory = FromPath(directories_.Directory() / "");
    int drive = count() - 1;
    while (drive > 0 && !directory.startsWith(itemText(drive) + '/')) --drive;
    setCurrentIndex(drive);
}

// Takes over the present directory at once and later ones by signal, so the list need not wait for
// the first change.
void FileListBox::Follow(DirectoryListBox& directories) {
    const auto follow = [this, &directories] { SetDirectory(directories.Directory()); };
    connect(&directories, &DirectoryListBox::Changed, this, follow);
    follow();
}

void FileListBox::Follow(FilterComboBox& filter) {
    const auto follow = [this, &filter] { SetMask(filter.Mask()); };
    connect(&filter, &QComboBox::currentIndexChanged, this, follow);
    follow();
}

void FileListBox::SetDirectory(const Path& directory) {
    directory_ = directory;
    Refresh();
}

void FileListBox::SetMask(std::string mask) {
    mask_ = std::move(mask);
    Refresh();
}

// Reads the folder again with the present mask and leaves out names that start with a dot. Before
// a directory is set, the list is simply empty.
void FileListBox::Refresh() {
    Lines names;
    if (!directory_.empty()) {
        for (const Path& file : ListFiles(directory_, mask_)) {
            if (!file.filename().native().starts_with('.')) names.push_back(file.filename());
        }
    }
    SetNames(std::move(names));
    emit Refilled();
    emit Changed();
}

void FileListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    NameList::selectionChanged(selected, deselected);
    emit Changed();
}

}  // namespace df::kelvor

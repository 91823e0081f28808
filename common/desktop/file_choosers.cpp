#include "common/desktop/file_choosers.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>

#include <algorithm>
#include <memory>

#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/qt_text.h"

namespace df {
namespace {

QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString masks = parts[i + 1].trimmed().replace(';', ' ').replace("*.*", "*");
        filters.append(parts[i].section('(', 0, 0).trimmed() + " (" + masks + ")");
    }
    return filters;
}

void OfferHistory(QFileDialog& dialog, const std::vector<Path>& history) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (history.empty() || grid == nullptr || name == nullptr) return;

    auto* recent = Named<QComboBox>("History");
    recent->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const Path& file : history) recent->addItem(FromPath(file));
    recent->setCurrentIndex(-1);
    QObject::connect(recent, &QComboBox::textActivated, name, [name](const QString& file) {
        name->setText(FromPath(ResolveNoCase(ToPath(file))));
        name->setFocus();
    });
    const int row = grid->rowCount();
    grid->addWidget(new QLabel("Recent files:"), row, 0);
    grid->addWidget(recent, row, 1);
}

// The dialog's columns are set for a short size and type, too narrow for "148 bytes" or "plain text document". They
// take the width of what they show, and the dialog grows to show them whole, as far as the screen allows.
void FitColumns(QFileDialog& dialog, QTreeView& files) {
    QHeaderView* header = files.header();
    int needed = header->sectionSize(0);
    for (int column = 1; column < header->count(); ++column) {
        files.resizeColumnToContents(column);
        needed += header->sectionSize(column);
    }
    const int missing = needed - files.viewport()->width();
    if (missing <= 0) return;
    const QRect screen = dialog.screen()->availableGeometry();
    // The window manager may not have framed the dialog yet, so room is left for a frame on either side.
    const int frame = std::max(dialog.frameGeometry().width() - dialog.width(), dialog.fontMetrics().height());
    const int width = std::min(dialog.width() + missing, screen.width() - frame);
    const int left = std::clamp(dialog.x() - (width - dialog.width()) / 2, screen.left() + frame / 2,
                                screen.left() + screen.width() - width - frame / 2);
    dialog.resize(width, dialog.height());
    dialog.move(left, dialog.y());
}

// Once, when the first folder has been read.
void FitColumnsWhenRead(QFileDialog& dialog) {
    auto* files = dialog.findChild<QTreeView*>("treeView");
    auto* model = files != nullptr ? qobject_cast<QFileSystemModel*>(files->model()) : nullptr;
    if (model == nullptr) return;
    auto fitted = std::make_shared<bool>(false);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog,
                     [&dialog, files, model, fitted](const QString& folder) {
                         if (*fitted || folder != model->rootPath()) return;
                         *fitted = true;
                         FitColumns(dialog, *files);
                     });
}

// Qt's own dialog is used because the desktops' dialogs match filters by case. It finds typed names in any case too.
class CaseBlindDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList typed = selectedFiles();
        auto* name = findChild<QLineEdit*>("fileNameEdit");
        // A proposed mask such as "*.gob" shows what to type; it names no file to open or create.
        if (name != nullptr && (name->text().contains('*') || name->text().contains('?'))) return name->selectAll();
        if (acceptMode() == AcceptOpen && typed.size() == 1 && name != nullptr) {
            const std::optional<Path> file = FindFile(ToPath(typed.front()));
            if (file && *file != ToPath(typed.front())) name->setText(FromPath(*file));
        }
        QFileDialog::accept();
    }
};

std::vector<Path> Choose(QWidget* owner, const FileChoice& choice, QFileDialog::FileMode mode) {
    CaseBlindDialog dialog(owner, choice.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.ask_before_overwriting);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.setDefaultSuffix(choice.default_extension);
    if (!choice.filter.isEmpty()) dialog.setNameFilters(NameFilters(choice.filter));
    if (choice.filter_index > 0) dialog.selectNameFilter(dialog.nameFilters().value(choice.filter_index));
    OfferHistory(dialog, choice.history);
    FitColumnsWhenRead(dialog);
    if (const std::optional<Path> folder = FindFolder(choice.start)) {
        dialog.setDirectory(FromPath(*folder));
    } else if (!choice.start.empty()) {
        if (const auto parent = FindFolder(choice.start.parent_path())) dialog.setDirectory(FromPath(*parent));
        dialog.selectFile(FromPath(choice.start.filename()));
    }

    const ScopedCursor arrow(Qt::ArrowCursor);
    std::vector<Path> paths;
    if (dialog.exec() == QDialog::Accepted) {
        for (const QString& file : dialog.selectedFiles()) paths.push_back(ToPath(file));
    }
    return paths;
}

std::optional<Path> ChooseOne(QWidget* owner, const FileChoice& choice, QFileDialog::FileMode mode) {
    const std::vector<Path> paths = Choose(owner, choice, mode);
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}

}  // namespace

std::optional<Path> ChooseFileToOpen(QWidget* owner, const FileChoice& choice) {
    return ChooseOne(owner, choice, QFileDialog::ExistingFile);
}

std::vector<Path> ChooseFilesToOpen(QWidget* owner, const FileChoice& choice) {
    return Choose(owner, choice, QFileDialog::ExistingFiles);
}

std::optional<Path> ChooseFileToSave(QWidget* owner, const FileChoice& choice) {
    return ChooseOne(owner, choice, QFileDialog::AnyFile);
}

std::optional<Path> ChooseFolder(QWidget* owner, const QString& title, const Path& start) {
    return ChooseOne(owner, {.title = title, .start = start}, QFileDialog::Directory);
}

}  // namespace df

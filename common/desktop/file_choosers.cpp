#include "common/desktop/file_choosers.h"

#include <QFileDialog>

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

// Qt's own dialog is used because the desktops' dialogs match filters by case.
std::vector<Path> Choose(QWidget* owner, const FileChoice& choice, QFileDialog::FileMode mode) {
    QFileDialog dialog(owner, choice.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.ask_before_overwriting);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.setDefaultSuffix(choice.default_extension);
    if (!choice.filter.isEmpty()) dialog.setNameFilters(NameFilters(choice.filter));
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

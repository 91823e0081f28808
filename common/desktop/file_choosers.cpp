#include "common/desktop/file_choosers.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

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

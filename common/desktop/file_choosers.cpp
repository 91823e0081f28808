#include "common/desktop/file_choosers.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <map>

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

// The dialog sets its columns once, for a short size and type, too narrow for "148 bytes" or "plain text document".
// This keeps Size, Type and Date Modified as wide as what the list shows: in every folder, after a change of file type
// and as entries come in, with room for the vertical scroll bar. A column takes the width of its widest text, or the
// width that the user gave it by hand where that is wider. The dialog grows as far as the screen allows and never
// shrinks; past that the Name column gives way, down to a few letters, and then the list scrolls sideways.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(QFileDialog& dialog) : dialog_(dialog) {
        files_ = dialog.findChild<QTreeView*>("treeView");
        auto* model = files_ != nullptr ? qobject_cast<QFileSystemModel*>(files_->model()) : nullptr;
        if (model == nullptr) return;
        pending_.setSingleShot(true);
        connect(&pending_, &QTimer::timeout, this, &ColumnFitter::Fit);
        const auto refit = [this] { pending_.start(0); };
        connect(model, &QFileSystemModel::directoryLoaded, this, refit);
        connect(model, &QAbstractItemModel::rowsInserted, this, refit);
        connect(model, &QAbstractItemModel::rowsRemoved, this, refit);
        connect(model, &QAbstractItemModel::dataChanged, this, refit);
        connect(model, &QAbstractItemModel::layoutChanged, this, refit);
        connect(model, &QAbstractItemModel::modelReset, this, refit);
        connect(&dialog, &QFileDialog::directoryEntered, this, refit);
        connect(&dialog, &QFileDialog::filterSelected, this, refit);
        connect(files_->header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
            if (fitting_) return;
            if (column == 0) {
                name_width_ = width;
            } else {
                hand_widths_[column] = width;
            }
        });
        files_->installEventFilter(this);
    }

    // The dialog hands its column widths on to the next one, which should not inherit a Name column that gave way.
    ~ColumnFitter() override {
        if (files_ == nullptr || name_width_ == 0) return;
        const QScopedValueRollback fitting(fitting_, true);
        files_->header()->resizeSection(0, name_width_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == files_ && event->type() == QEvent::Show) pending_.start(0);
        return false;
    }

private:
    void Fit() {
        if (!files_->isVisible()) return;
        QHeaderView& header = *files_->header();
        const QScopedValueRollback fitting(fitting_, true);
        if (name_width_ == 0) name_width_ = header.sectionSize(0);
        int others = 0;
        for (int column = 1; column < header.count(); ++column) {
            if (header.isSectionHidden(column)) continue;
            files_->resizeColumnToContents(column);
            const int width = std::max(header.sectionSize(column), hand_widths_[column]);
            header.resizeSection(column, width);
            others += width;
        }
        const int missing = name_width_ + others - Room();
        const int short_by = std::max(missing - Widen(missing), 0);
        const int fewest = std::min(name_width_, 8 * files_->fontMetrics().averageCharWidth());
        header.resizeSection(0, std::max(name_width_ - short_by, fewest));
    }

    // The width that the columns may fill without a horizontal scroll bar. The vertical one is counted as soon as the
    // entries are more than the list can show, since it may not have come up yet.
    int Room() const {
        const QScrollBar& bar = *files_->verticalScrollBar();
        const int width = files_->viewport()->width();
        if (bar.isVisible()) return width;
        const int entries = files_->model()->rowCount(files_->rootIndex());
        const bool scrolls = entries > 0 && entries * files_->sizeHintForRow(0) > files_->viewport()->height();
        return scrolls ? width - bar.sizeHint().width() : width;
    }

    // Grows the dialog by up to that much, as far as the screen allows, and returns by how much.
    int Widen(int missing) {
        if (missing <= 0) return 0;
        const QRect screen = dialog_.screen()->availableGeometry();
        // The window manager may not have framed the dialog yet, so room is left for a frame on either side.
        const int frame = std::max(dialog_.frameGeometry().width() - dialog_.width(), dialog_.fontMetrics().height());
        const int width = std::min(dialog_.width() + missing, screen.width() - frame);
        if (width <= dialog_.width()) return 0;
        const int left = std::clamp(dialog_.x() - (width - dialog_.width()) / 2, screen.left() + frame / 2,
                                    screen.left() + screen.width() - width - frame / 2);
        const int grown = width - dialog_.width();
        dialog_.resize(width, dialog_.height());
        dialog_.move(left, dialog_.y());
        return grown;
    }

    QFileDialog& dialog_;
    QTreeView* files_ = nullptr;
    QTimer pending_;
    std::map<int, int> hand_widths_;
    int name_width_ = 0;
    bool fitting_ = false;
};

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
    const ColumnFitter fitter(dialog);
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

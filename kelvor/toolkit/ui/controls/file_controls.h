#pragma once

#include <QComboBox>
#include <QListWidget>

#include <string>
#include <vector>

#include "common/base/paths.h"
#include "kelvor/toolkit/ui/controls/name_list.h"

// The chain of a file browser: the drive box drives the directory list, which, with the filter box, drives the
// file list.
namespace df::kelvor {

// Pairs of text and masks: "GOB files (*.GOB)|*.GOB|All files (*.*)|*.*".
class FilterComboBox : public QComboBox {
public:
    explicit FilterComboBox(const QString& filter);

    std::string Mask() const;
};

// The folders above a directory, the directory itself, and those in it. A double click or Enter opens one.
class DirectoryListBox : public QListWidget {
    Q_OBJECT

public:
    explicit DirectoryListBox(const Path& directory);

    const Path& Directory() const { return directory_; }
    // Stays where it is when there is no such folder.
    void SetDirectory(const Path& directory);
    void Refresh();

signals:
    void Changed();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddFolder(const Path& folder, int depth, const QString& icon);
    void OpenCurrent();

    Path directory_;
    std::vector<Path> folder_of_row_;
};

// The root, the user's home and the mounted volumes.
class DriveComboBox : public QComboBox {
public:
    explicit DriveComboBox(DirectoryListBox& directories);

    void Refresh();

private:
    void ShowDriveOfDirectory();

    DirectoryListBox& directories_;
};

class FileListBox : public NameList {
    Q_OBJECT

public:
    // From then on the list shows that directory, or takes that mask.
    void Follow(DirectoryListBox& directories);
    void Follow(FilterComboBox& filter);

    const Path& Directory() const { return directory_; }
    const std::string& Mask() const { return mask_; }
    void SetDirectory(const Path& directory);
    void SetMask(std::string mask);
    // Nothing is selected afterwards.
    void Refresh();

signals:
    // The files were read again; Changed follows.
    void Refilled();
    // The files were read again, or the selection changed.
    void Changed();

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    Path directory_;
    std::string mask_ = "*.*";
};

}  // namespace df::kelvor

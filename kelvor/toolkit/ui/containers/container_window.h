#pragma once

#include <vector>

#include "kelvor/toolkit/containers/container_kind.h"
#include "kelvor/toolkit/ui/controls/tool_window.h"

class QLabel;
class QLayout;
class QLineEdit;
class QProgressBar;

namespace df::kelvor {

class DirectoryListBox;
class FileListBox;
class NameList;

// The GOB file manager or the LFD file manager: a container on the left, a directory of the disk on the right.
class ContainerWindow : public ToolWindow {
    Q_OBJECT

public:
    ContainerWindow(const ContainerKind& kind, Settings& settings, const Path& directory, QWidget* owner = nullptr);

    // Shows the container without entering it in the history. Throws, and changes nothing, when it cannot be listed.
    void Open(const Path& container);

protected:
    std::string_view HelpTopic() const override { return kind_.help_topic; }

private:
    // The texts and names of both managers are written once, with "%1" for "GOB" or "LFD".
    QString Worded(QString text) const;

    QLayout* NewToolBar();
    QLayout* NewContainerColumn();
    QLayout* NewButtonColumn();
    QLayout* NewFileColumn();
    QLayout* NewDirectoryColumn();
    void AllowDrags();

    void BrowseClick();
    void CreateClick();
    void DeleteClick();
    void InfoClick();
    void AddClick();
    void ExtractClick();
    void RemoveClick();
    void RefreshClick();
    void OpenDroppedFile();
    void ApplyFileName();
    void ShowContainer(const Path& container, Lines names);

    const ContainerKind& kind_;
    Path current_;  // empty while none is open
    Path browse_from_;

    QLabel* PanelEntries = nullptr;
    QLabel* PanelName = nullptr;
    NameList* DirList = nullptr;
    FileListBox* FileListBox1 = nullptr;
    DirectoryListBox* DirectoryListBox1 = nullptr;
    QLineEdit* FileNameEdit = nullptr;
    QProgressBar* ProgressBar = nullptr;
    std::vector<QWidget*> container_buttons_;
};

}  // namespace df::kelvor

#pragma once

#include <QWidget>

#include <optional>
#include <string_view>

#include "common/base/text.h"
#include "kelvor/toolkit/toolkit_state.h"
#include "kelvor/toolkit/viewer/palettes.h"
#include "kelvor/workspace/settings.h"

class QLayout;
class QLineEdit;

namespace df::kelvor {

class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class FilterComboBox;
class PictureView;
struct FileKind;

// The toolkit's first tab: a file browser with a preview.
class ViewPage : public QWidget {
    Q_OBJECT

public:
    ViewPage(Settings& settings, ToolkitState& state, const Path& directory);

    // The file last chosen with the palette button.
    const Path& ToolkitPalette() const { return chosen_palette_; }

    // The selected file, if it has that extension.
    std::optional<Path> SelectedFile(std::string_view extension) const;
    // Turns the browser to the file and selects it, without displaying it.
    void SelectFile(const Path& file);
    const Path& Directory() const;
    void RefreshDirectories();

signals:
    void ConvertRequested();

private:
    QLayout* NewPaletteRow();
    QLayout* NewBrowser();
    QWidget* NewFrameBar();

    bool HasSelection() const;
    void DisplayFile();
    void Draw(const FileKind& kind);
    void ClearDisplay();
    void ShowFrame(int frame);
    void ShowReadout(QPoint position);
    void ViewerFilterChange();
    void ViewerPaletteSelectClick();
    void BNViewRefreshClick();

    Settings& settings_;
    ToolkitState& state_;
    Path previous_file_;
    Path chosen_palette_;
    DisplayPalettes palettes_;
    Lines info_;

    QLineEdit* ViewerPalette = nullptr;
    QWidget* BNInfo = nullptr;
    QWidget* BNConvert = nullptr;
    FileListBox* ViewerFile = nullptr;
    DirectoryListBox* ViewerDirectory = nullptr;
    DriveComboBox* ViewerDrive = nullptr;
    FilterComboBox* ViewerFilter = nullptr;
    QWidget* frame_bar_ = nullptr;
    QLineEdit* EDFrameNum = nullptr;
    PictureView* Image = nullptr;
};

}  // namespace df::kelvor

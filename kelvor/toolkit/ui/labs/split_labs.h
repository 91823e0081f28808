#pragma once

#include <functional>

#include "common/desktop/messages.h"
#include "kelvor/toolkit/convert/splitting.h"
#include "kelvor/toolkit/ui/labs/lab.h"

class QLabel;
class QSpinBox;

namespace df::kelvor {

class FileListBox;
class FilterComboBox;
class TTktPalette;

// Splits a series of pictures into a directory, converts the parts to and from bitmaps, and groups them again.
class SplitLab : public Lab {
    Q_OBJECT

signals:
    void DirectoryCreated();
    void FileCreated(const df::Path& file);

protected:
    struct Wording {
        const char* new_button_name;
        const char* first_part_title;
        const char* first_part_filter;
    };
    // Converts one part or bitmap into the file of the other form.
    using Converter = std::function<void(const Path&)>;

    SplitLab(const Subject& subject, const SplitKind& kind, const Wording& wording, TTktPalette& palette);

    void Prepare() override;
    virtual void GroupClick();
    // Each is asked once for all the selected files, and throws when the palette will not do for any of them.
    virtual Converter ToBitmap() = 0;
    virtual Converter FromBitmap() = 0;

    // Empty while the file is not split.
    const Path& Folder() const { return folder_; }
    QVBoxLayout& Commands() { return *commands_; }

    TTktPalette& palette_;
    MessageBoxes boxes_{this};

private:
    void NewClick();
    void SplitClick();
    void ConvertClick();

    const SplitKind& kind_;
    Wording wording_;
    Path folder_;

    QVBoxLayout* commands_;
    QWidget* split_button_;
    QWidget* group_button_;
    QLabel* folder_label_;
    FileListBox* parts_;
    FilterComboBox* filter_;
    QWidgetList shown_when_split_;
};

class AnimLab : public SplitLab {
public:
    explicit AnimLab(TTktPalette& palette);

private:
    Converter ToBitmap() override;
    Converter FromBitmap() override;
};

// Also sets a BM's frame rate and its kind of transparency.
class BmLab : public SplitLab {
public:
    explicit BmLab(TTktPalette& palette);

private:
    void Prepare() override;
    void GroupClick() override;
    Converter ToBitmap() override;
    Converter FromBitmap() override;

    QSpinBox* BMLabSpeed;
    QLabel* BMLabSpeedLabel;
    QWidget* transparency_group_;
};

}  // namespace df::kelvor

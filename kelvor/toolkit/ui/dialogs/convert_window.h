/*
 * Declares the dialog that converts the toolkit's current file. One window can serve many files:
 * it keeps references to the state and the palette dialog, and each exec reads them afresh.
 */
#pragma once

#include <QDialog>

#include <string_view>

#include "common/desktop/messages.h"
#include "kelvor/toolkit/toolkit_state.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace df::kelvor {

class PointEdit;
class TTktPalette;

// Converts the toolkit's file into another format. It closes when a conversion has written its file.
class TConvertWindow : public QDialog {
    Q_OBJECT

public:
    TConvertWindow(const ToolkitState& state, TTktPalette& palette, QWidget* owner);

    int exec() override;

private:
    using Conversion = bool (TConvertWindow::*)();

    // The button closes the window when the conversion returns true.
    QWidget* NewConversionButton(const QString& name, const QString& caption, Conversion conversion);
    void AddFormatRows(QGridLayout& grid);
    bool SourceIs(std::string_view extension) const;
    // Throws when the entry names no file.
    Path OutputFile(std::string_view extension) const;

    bool ToBM();
    bool ToBMP();
    bool ToDELT();
    bool ToFME();
    bool ToPAL();
    bool ToPLTT();

    // Both referenced objects belong to the caller and must outlive the window.
    const ToolkitState& state_;
    TTktPalette& palette_;
    MessageBoxes boxes_{this};

    QLineEdit* ConvertName = nullptr;
    QWidget* ConvertPaletteOptions = nullptr;
    // These three stay out of bitmap_controls_, since exec enables each by its own rule.
    QWidget* ConvertBMP = nullptr;
    QWidget* ConvertPAL = nullptr;
    QWidget* ConvertPLTT = nullptr;
    QCheckBox* ConvertBMTransparent = nullptr;
    QCheckBox* ConvertFMECompressed = nullptr;
    QCheckBox* ConvertFMEFlip = nullptr;
    PointEdit* delt_offsets_ = nullptr;
    PointEdit* fme_insertion_ = nullptr;
    // Filled by AddFormatRows; usable just for a .bmp source.
    QWidgetList bitmap_controls_;
};

}  // namespace df::kelvor

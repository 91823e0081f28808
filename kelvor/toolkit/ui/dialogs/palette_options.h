#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "kelvor/toolkit/convert/converters.h"
#include "kelvor/toolkit/viewer/palettes.h"

class QCheckBox;
class QLineEdit;

namespace df::kelvor {

inline constexpr char kConvertCaption[] = "KELVOR Toolkit - Convert";

std::optional<Path> ChoosePalette(QWidget* owner, PaletteKind kind, const Path& start,
                                  const std::vector<Path>& history = {});

// The palette of all conversions, and the limits of the remap.
class TTktPalette : public QDialog {
    Q_OBJECT

public:
    explicit TTktPalette(QWidget* owner);

    void SetPaletteFile(const Path& file);
    // Shows the dialog for a conversion of that file. Only a bitmap can do without a palette.
    void Edit(const Path& source, bool from_bitmap);

    // For a conversion to a bitmap, and for one from a bitmap. Both throw when a palette is needed and none is named.
    Path PaletteFile() const;
    PaletteOptions Options() const;

private:
    void BNChosePaletteClick();
    void EnableControls();

    QLineEdit* ConvertPalette;
    QWidget* BNChosePalette;
    QCheckBox* ConvertNoPal;
    QCheckBox* ConvertKeepZero;
    QCheckBox* ConvertNot0;
    QCheckBox* ConvertNot131;
    Path source_;
};

}  // namespace df::kelvor

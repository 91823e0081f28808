#pragma once

#include <QFrame>
#include <QTimer>

#include <optional>
#include <string_view>

#include "common/desktop/sound_player.h"
#include "skarn/preview/resource_preview.h"

namespace df::skarn {

// The black frame that shows a resource, plays its animation or its sound, or shows a palette.
// It draws a 3-D object as a wireframe; GLPreviewWidget renders it.
class PreviewWidget : public QFrame {
public:
    PreviewWidget(CDataProject& project, AppState& app, QWidget* parent = nullptr);

    // Loads the resource and shows it; true when there is one of that name.
    bool Load(std::string_view extension, std::string_view name);

    // For all else: fill the preview, then show it.
    CResourcePreview& Preview() { return preview_; }
    const CResourcePreview& Preview() const { return preview_; }
    virtual void ShowPreview();

    // One of the game's palettes as a grid, until the next resource is shown.
    void ShowPalette(const Palette& game_palette);
    void Clear();

    // 0 to fit, 1 to 5 for five times down to once the size, 6 for half of it.
    void SetZoom(int zoom);

    QSize sizeHint() const override { return {200, 184}; }
    QSize minimumSizeHint() const override { return {64, 64}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void PaintModel(QPainter& painter, const QRect& area, int zoom);

private:
    void Paint(QPainter& painter, const QRect& area);
    void StartAnimation();
    void ShowNextFrame();
    void PlayVoc();

    CResourcePreview preview_;
    std::optional<Palette> palette_grid_;
    int zoom_ = 0;
    int shown_frame_ = 0;
    QTimer animation_;
    SoundPlayer player_;
};

}  // namespace df::skarn

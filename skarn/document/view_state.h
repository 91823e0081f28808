#pragma once

namespace df::skarn {

// The project file holds the numbers of the modes.
enum class EditMode { kSector, kWall, kVertex, kObject, kPerspective };

// What the map colours its sectors by.
enum class MapTool { kNormal, kAmbiance, kDamage, kAltitude, kSkies };

enum class ScrollAxis { kHorizontal, kVertical };
enum class ScrollStep { kLineBack, kLineForward, kPageBack, kPageForward };

inline constexpr int kHighestMapZoom = 24;
inline constexpr int kHighestGridZoom = 16;
// The map that can be scrolled is a square of this width around the origin.
inline constexpr double kMapWidth = 4096;

struct Camera {
    float m_fRoll = 30;
    float m_fPitch = 60;
    float m_fHead = 0;
    float m_fZoom = -5;
    float m_fShiftX = 0;
    float m_fShiftY = 0;
    float m_fShiftZ = 0;

    bool operator==(const Camera&) const = default;
};

// How a document is looked at. All its views share this, and its project file keeps it, but for the map tool.
struct ViewState : Camera {
    int m_nMapZoom = 0;
    int m_nGridZoom = 0;
    bool m_bGrid = true;
    int m_nLayer = 0;
    bool m_bAllLayers = false;
    // The scroll position: how far the view's left and top edges lie from those of the map.
    double m_dCenterX = 0;
    double m_dCenterZ = 0;
    EditMode m_nEditMode = EditMode::kSector;
    MapTool m_nMapTool = MapTool::kNormal;

    bool operator==(const ViewState&) const = default;
};

}  // namespace df::skarn

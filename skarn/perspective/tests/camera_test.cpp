/*
 * Checks how the camera's zoom, angles and shifts respond to single steps, by expected numbers.
 */
#include "skarn/perspective/camera.h"

#include <gmock/gmock.h>

namespace df::skarn {
namespace {

TEST(Camera, TheZoomStepShrinksAsTheSceneComesNear) {
    const struct {
        // The steps differ by direction at a threshold: from -6 it is 1 inwards but 5 outwards.
        float from, in, out;
    } kCases[] = {{-12, -7, -17}, {-6, -5, -11}, {-5, -4, -10}, {-1.5F, -1, -2.5F}, {-1, -0.9F, -2}, {2, 2.1F, 1.9F}};
    for (const auto& [from, in, out] : kCases) {
        Camera nearer{.m_fZoom = from};
        Camera farther = nearer;
        ZoomIn3D(nearer);
        ZoomOut3D(farther);
        EXPECT_FLOAT_EQ(nearer.m_fZoom, in);
        EXPECT_FLOAT_EQ(farther.m_fZoom, out);
    }
}

TEST(Camera, ThePitchWrapsAtHalfATurnAndTheOthersAtAWholeOne) {
    Camera camera{.m_fRoll = -355, .m_fPitch = 175, .m_fHead = 360};
    OnCameraLeft(camera);
    // The pitch wraps within the step itself: 185 is kept as -175. Roll and head are checked after
    // NormalizeAngles, and roll keeps its sign, with -5 rather than 355.
    EXPECT_EQ(camera.m_fPitch, -175);
    OnCameraRight(camera);
    OnCameraDown(camera);
    OnCameraPlus(camera);
    NormalizeAngles(camera);
    EXPECT_EQ(camera, (Camera{.m_fRoll = -5, .m_fPitch = 175, .m_fHead = 5}));
}

TEST(Camera, ScrollingTakesLargerStepsFromAfar) {
    Camera camera;
    Scroll3D(camera, ScrollAxis::kHorizontal, ScrollStep::kLineBack);
    Scroll3D(camera, ScrollAxis::kVertical, ScrollStep::kPageBack);
    camera.m_fZoom = -10;
    Scroll3D(camera, ScrollAxis::kHorizontal, ScrollStep::kPageForward);
    Scroll3D(camera, ScrollAxis::kVertical, ScrollStep::kLineForward);

    EXPECT_FLOAT_EQ(camera.m_fShiftX, -4.9F);
    EXPECT_FLOAT_EQ(camera.m_fShiftY, 0.5F);
    // The positions fit a bar with its middle at 20 and opposite directions for the axes: 24.9 is
    // cut to 24, and 3 stands for -17.
    EXPECT_EQ(ScrollPosition3D(camera, ScrollAxis::kHorizontal), 24);

    SetScrollPosition3D(camera, ScrollAxis::kVertical, 3);
    EXPECT_EQ(camera.m_fShiftY, -17);
    // Far too large for an int, so the position has to be limited to the bar's end.
    camera.m_fShiftY = 1e30F;
    EXPECT_EQ(ScrollPosition3D(camera, ScrollAxis::kVertical), 40);
}

}  // namespace
}  // namespace df::skarn

/*
 * Turns, zooms and shifts a camera that the caller owns; nothing else is kept between calls. Zoom
 * is negative for a far scene, and its value sets the step of both zooming and scrolling. A scroll
 * bar runs from 0 to kScrollRange3D and stands in the middle when the shift is zero.
 */
#include "skarn/perspective/camera.h"

#include <algorithm>
#include <cmath>

#include "common/base/numbers.h"

namespace df::skarn {
namespace {

constexpr float kTurn = 10;
constexpr float kHeadTurn = 5;
constexpr float kFarZoom = -5;
constexpr float kNearZoom = -1;
constexpr int kMiddle = kScrollRange3D / 2;

float& ShiftOf(Camera& camera, ScrollAxis axis) {
    return axis == ScrollAxis::kHorizontal ? camera.m_fShiftX : camera.m_fShiftY;
}

// Scrolling forward moves the scene to the left, or up.
int Forward(ScrollAxis axis) {
    return axis == ScrollAxis::kHorizontal ? -1 : 1;
}

}  // namespace

void OnCameraLeft(Camera& camera) {
    camera.m_fPitch += kTurn;
    // Keeps the pitch within half a turn either way: 175 goes to 185 and so to -175.
    if (camera.m_fPitch >= 180) camera.m_fPitch -= 360;
}

void OnCameraRight(Camera& camera) {
    camera.m_fPitch -= kTurn;
    if (camera.m_fPitch <= -180) camera.m_fPitch += 360;
}

void OnCameraUp(Camera& camera) {
    // The roll and the head are not wrapped here; NormalizeAngles does that.
    camera.m_fRoll += kTurn;
}

void OnCameraDown(Camera& camera) {
    camera.m_fRoll -= kTurn;
}

void OnCameraPlus(Camera& camera) {
    camera.m_fHead += kHeadTurn;
}

void OnCameraMinus(Camera& camera) {
    camera.m_fHead -= kHeadTurn;
}

void ZoomIn3D(Camera& camera) {
    float& zoom = camera.m_fZoom;
    // The limits stop a coarse step from jumping into the finer range: -7 goes to -5, not -2, and
    // -1.5 goes to -1.
    zoom = zoom < kFarZoom    ? std::min(zoom + 5, kFarZoom)
           : zoom < kNearZoom ? std::min(zoom + 1, kNearZoom)
                              : zoom + 0.1F;
}

void ZoomOut3D(Camera& camera) {
    float& zoom = camera.m_fZoom;
    // The comparisons include the limits, unlike those of ZoomIn3D, so a step out from a limit has
    // the size of the step that led to it: -10 goes in to -5 and out to -10 again.
    zoom -= zoom <= kFarZoom ? 5 : zoom <= kNearZoom ? 1 : 0.1F;
}

void ResetCamera(Camera& camera) {
    camera = {};
}

void NormalizeAngles(Camera& camera) {
    // The remainder takes the sign of the angle: -370 becomes -10, while 270 stays.
    for (float* angle : {&camera.m_fRoll, &camera.m_fPitch, &camera.m_fHead}) *angle = std::fmod(*angle, 360.0F);
}

void Scroll3D(Camera& camera, ScrollAxis axis, ScrollStep step) {
    const bool page = step == ScrollStep::kPageBack || step == ScrollStep::kPageForward;
    const bool back = step == ScrollStep::kLineBack || step == ScrollStep::kPageBack;
    // A line is a whole unit for a far scene and a tenth for a near one; a page is five lines.
    const float line = camera.m_fZoom < kFarZoom ? 1 : 0.1F;
    ShiftOf(camera, axis) += Forward(axis) * (back ? -1 : 1) * (page ? 5 * line : line);
}

int ScrollPosition3D(const Camera& camera, ScrollAxis axis) {
    const float shift = axis == ScrollAxis::kHorizontal ? camera.m_fShiftX : camera.m_fShiftY;
    // Only whole units move the bar: a horizontal shift of -3.7 gives 20 + 3 = 23. The shift
    // itself has no limit, so beyond 20 units the bar rests at its end.
    return RoundClamped(kMiddle + Forward(axis) * std::trunc(shift), 0, kScrollRange3D);
}

void SetScrollPosition3D(Camera& camera, ScrollAxis axis, int position) {
    // Undoes ScrollPosition3D, as a factor of 1 or -1 is its own inverse: 23 gives a horizontal
    // shift of -3. Any fraction of the old shift is lost.
    ShiftOf(camera, axis) = static_cast<float>(Forward(axis) * (position - kMiddle));
}

}  // namespace df::skarn

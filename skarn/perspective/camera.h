#pragma once

#include "skarn/document/view_state.h"

// How the commands of the perspective move the camera. Angles are in degrees: the roll tilts the scene towards the
// viewer, the pitch turns it about the vertical, the head about its Z axis.
namespace df::skarn {

void OnCameraLeft(Camera& camera);
void OnCameraRight(Camera& camera);
void OnCameraUp(Camera& camera);
void OnCameraDown(Camera& camera);
void OnCameraPlus(Camera& camera);
void OnCameraMinus(Camera& camera);

// The nearer the scene, the smaller the step.
void ZoomIn3D(Camera& camera);
void ZoomOut3D(Camera& camera);
void ResetCamera(Camera& camera);

// Takes whole turns out of the angles, which keep their signs.
void NormalizeAngles(Camera& camera);

inline constexpr int kScrollRange3D = 40;
inline constexpr int kScrollPage3D = 5;

void Scroll3D(Camera& camera, ScrollAxis axis, ScrollStep step);
int ScrollPosition3D(const Camera& camera, ScrollAxis axis);
void SetScrollPosition3D(Camera& camera, ScrollAxis axis, int position);

}  // namespace df::skarn

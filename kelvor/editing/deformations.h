#pragma once

#include "kelvor/level/edit_state.h"

// Moving the current item and the multiselection of the current mode as one group. The pivot is the current item's
// first point. Neighbouring sectors stay where they are, and so do the objects in a moved sector.
namespace df::kelvor {

// Whether a measure can take the value.
inline bool CanBeHeld(double value) {
    return -Real48::kLargest <= value && value <= Real48::kLargest;
}

// Each is false, with nothing changed, when a coordinate could not be held.
bool TranslateSelection(Level& level, const EditState& edit, double dx, double dz);
// Counterclockwise, in degrees.
bool RotateSelection(Level& level, const EditState& edit, double angle, bool turn_headings);
bool ScaleSelection(Level& level, const EditState& edit, double factor);

// A horizontal flip mirrors X, a vertical one Z.
enum class Flip { kHorizontal, kVertical };

// Complete sectors are turned the right way out again, and adjoined wherever they now meet a wall.
void FlipSelection(Level& level, const EditState& edit, Flip flip, bool mirror_headings);

}  // namespace df::kelvor

#pragma once

#include "kelvor/wadimport/conversion.h"

// What DOOM does by a sector's type or flat alone, the game does with elevators. A sector that has a name already may
// have an elevator already, and gets none of its own.
namespace df::kelvor {

// Each changes between its own light and that of its dimmest neighbour.
// Until ApproximateOtherLights, the sectors that were served carry their type negated.
void CreateTrueSectorLights(Conversion& conversion);
// The others become slaves of one shared elevator for each effect.
void ApproximateOtherLights(Conversion& conversion);

void CreateDoorTimers(Conversion& conversion);

// A liquid cannot change its picture, so it is rocked to and fro. The first step adds the sectors for both.
void CreateFloorAnimations(Conversion& conversion);
void CreateCeilingAnimations(Conversion& conversion);

}  // namespace df::kelvor

/*
 * Tells the kinds of resource apart; no kind has value 1.
 */
#pragma once

namespace df::kelvor {

enum class ResourceKind { kTexture = 0, k3DO = 2, kSprite = 3, kFrame = 4, kSound = 5 };

}  // namespace df::kelvor

#pragma once

namespace genswf {

/// Draws a concrete effect for a random one from the C run time's rand, in
/// this order: the float parameter, the effect's row, and the direction only
/// for a row that offers a range of them.
void PickRandomEffect(int& effectType, int& direction, float& floatParameter);

} // namespace genswf

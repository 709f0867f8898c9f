#pragma once
// The island templates, the home template with its house and the sword pedestal, built from
// primitives: a ground mesh tagged "EARTH" with a grass top and a sandy shore, trees on layer
// "TREE", the centre mark and a gate with a WarpSystem on each of the four sides.
namespace content {

// Registers the builders of the five island paths and "Prefab/Island/SwordStone".
void RegisterIslandTemplates();

} // namespace content

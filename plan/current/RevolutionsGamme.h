#pragma once
// The plan's state and bodies of revolution: the members of NCGamme that fill the simulation
// state's display and build, follow and save the bodies of revolution (NCObjetRevol) of what
// turns with a motor-driven machine element. Everything about the bodies does nothing while
// the user preference that computes them is off.

// The user preference that computes revolution bodies.
bool IsRevolutionsDemandees();

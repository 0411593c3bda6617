#pragma once
// The one start-up call of a program: installs every function through which a lower floor
// reaches a higher one (the machine states and the radius compensation reach the tool
// assemblies, element validation the old profile reader and the solid kit, the running
// machines and the plan the controllers and their channels). Programs make it once, before
// anything else of the engine runs; nothing is installed by static initialisers.
void InstalleMoteur();

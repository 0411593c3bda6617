#pragma once
// Gives the machine layer what it reaches of the tool assemblies: the spindle-head attributes
// of the simulation states the assembly's display properties, its four display objects and
// its box; the radius compensation the nose centre of a channel's turning tool. Part of the
// program's start-up call.
void InstalleOutilsEtats();

#pragma once
// Gives the spindle-head attributes of the simulation states what they need of the tool
// assemblies they mount: the assembly's display properties, its four display objects and its
// box (at start-up).
void InstalleOutilsEtats();

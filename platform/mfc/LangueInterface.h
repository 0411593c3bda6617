#pragma once
// The language of the program's interface texts, as its message catalogue has loaded it: the
// window layer follows it for the texts it draws itself (the standard buttons of its boxes).
// The catalogue calls the hook; the application object installs it.

// The language by its name in the catalogue's language list ("English" ...), 8-bit text.
typedef void (*NCCrochetLangueInterface)(const char* langue);
extern NCCrochetLangueInterface CrochetLangueInterface;

// Tells the hook, when one is installed.
void AnnonceLangueInterface(const char* langue);

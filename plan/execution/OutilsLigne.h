#pragma once
// The tool assemblies that apply at a main-program line (a position in the current plan's
// main list): those of the tool libraries before the line that belong to the line's machine
// and channel, or to an enclosing block of the plan. The comment commands, the controller's
// tool built-ins and the application of an initialisation look tools up through these.

class NCGammeElement;
class NCOutilLibElement;

// True when both elements have the same machine and channel, or when the library element's
// nesting level is lower than the line element's.
bool IsLibrairieApplicable(const NCGammeElement& element, const NCGammeElement& elementLigne);
// The assemblies of the libraries before the line of exactly the line's machine and channel.
int CompteOutilsAvantLigne(int ligne);
// The assembly at that rank (from 0) over the applicable libraries before the line.
NCOutilLibElement* GetOutilParRang(int ligne, int rang);
// The first assembly over the applicable libraries before the line whose tool has that
// number / that name (without regard to case); the library element's position and the
// assembly's index in its library go to the outputs (each set to 0 first when given).
NCOutilLibElement* ChercheOutilParNumero(int ligne, int numero, int* positionLib = nullptr, int* indice = nullptr);
NCOutilLibElement* ChercheOutilParNom(int ligne, const char* nom, int* positionLib = nullptr, int* indice = nullptr);

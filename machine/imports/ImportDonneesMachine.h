#pragma once
// A machine definition built from a neutral machine description: one entity a bedplate,
// axis, rotary table, table, head, spindle, turret and station line, chained as the lines
// say, with its model file from the description's folder, its register, travel limits,
// machine zero, tolerances, collision pairs and RTCP configurations, the whole machine
// turned so that the bedplate axis is vertical. Nothing is saved here.
#include "core/containers/NCListeS.h"
#include "machine/imports/DATA_OVN6.h"

class CStringList;
class NCMachine;

// The description at chemin built into the machine; the models are looked up in dossier and
// the base entity is named nomMachine. False when the file cannot be read (the machine then
// untouched) or holds no bedplate definition (the machine then holds its base only).
// A model name that would leave the folder is refused and reported, with the file and the
// line, into messages when given.
bool ImporteFichierDonneesMachine(NCMachine& machine, const char* dossier, const char* nomMachine, const char* chemin,
                                  CStringList* messages = nullptr);
// The same, keeping the records read in liste for the caller; toleranceMachine, when given,
// replaces the machine tolerance of the description.
bool ImporteDonneesMachine(NCMachine& machine, const char* dossier, const char* nomMachine, const char* chemin,
                           NCListeS<DATA_OVN6>& liste, const float* toleranceMachine = nullptr,
                           CStringList* messages = nullptr);
// The first "bedplate" record with tokens: the bedplate definition; null when none.
DATA_OVN6* ChercheDefinitionBati(NCListeS<DATA_OVN6>& liste);

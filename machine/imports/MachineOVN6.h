#pragma once
// Old machine files (".mac") of the previous generation: a chapter file "Machine Orvanix"
// naming the kinematics folder (its neutral description "data", model files and controller
// memory folder), the controller, variable file and tool library of the machine, and holding
// its travel limits, collision table, times, zero and special positions and tolerances. They
// are told apart from current running-machine files, queried, and imported into a running
// machine whose definition and file are then saved in the current format.
#include "core/containers/NCListeS.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/imports/DATA_OVN6.h"
#include "platform/mfc/CString.h"

class CStringList;
class NCMachine;
class NCMachineEntite;
class NCMachineMove;

// The header of a chapter file, lowered, is "machine orvanix" / "machine orvanixxp".
bool IsFichierMachineOVN6(const char* chemin);
bool IsFichierMachineXP(const char* chemin);
// The kinematics folder's name of an old machine file; false when it is none or does not read.
bool GetCinematiqueMachineOVN6(const char* chemin, CString& cinematique);
// Its variable file; empty when it is no old machine file.
CString GetVariableMachineOVN6(const char* chemin);
// 1 for a milling machine ("Type" 0); for a lathe ("Type" 1) 2 when the bedplate of its
// description lies along X, 3 along Z; 0 otherwise (not an old machine file, another type,
// no description or no bedplate).
int GetTypeMachineOVN6(const char* chemin, const char* racineDonnees);

// Imports the old machine file at chemin into the running machine, the kinematics folders
// taken from racineDonnees: the definition is saved as "control.kin" in a new folder of the
// user's machine folder named after the kinematics, and the running machine as
// fichierMachine. The machine folder is built aside and put in place only once complete; a
// machine folder of that name already there is kept under another name. False when the file
// is not an old machine file, does not read, names a kinematics folder that is no plain
// name, or its description cannot be imported; names refused are reported into messages.
bool ImporteMachineOVN6(NCMachineMove& machine, const char* chemin, const char* fichierMachine,
                        const char* racineDonnees, CStringList* messages = nullptr);

// A new linear axis inserted between the parent (the bedplate when none) and its children.
NCMachineEntite* CreeAxeVirtuel(NCMachine& machine, NCMachineEntite* parent, const char* nom,
                                const NCVecteur3D& direction);
// Element n of the old collision table: the records that made an entity, counted by their
// conversion class in the order 2, 1, 3, 4; null past the last.
NCMachineEntite* GetEntiteNumeroOVN6(NCListeS<DATA_OVN6>& liste, int n);

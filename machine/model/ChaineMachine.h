#pragma once
// Queries and maintenance over the chain of a machine definition: the fixed base and the
// bedplate, anchors and parallel heads, free registers, register and identifier numbering,
// the placement of the base, the box of the machine, the "call_mu" numbers of moved entities
// and the highlight of one entity in a view.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"

class NCMachine;
class NCMachineEntite;
class NCMachinePosition;

// The first entity whose identifier is 0 or 9999; null when none.
NCMachineEntite* GetEntiteBase(NCMachine& machine);
// The last entity carried by identifier 0, plain, without link; null when none.
NCMachineEntite* GetEntiteBati(NCMachine& machine);
// The machine's reference entity, which stands for the machine in a scene: the last entity
// with a fixed link (kind 5) that is neither anchored nor carried by a base; null when none.
NCMachineEntite* ChercheEntiteReference(NCMachine& machine);
// Adds a base entity of that name (identifier 0, or 9999 for the twin) and recomputes.
NCMachineEntite* AjouteEntiteBase(NCMachine& machine, const CString& nom, int id = 0);
// Name of the folder that holds the machine file.
CString GetNomRepertoireMachine(NCMachine& machine);
bool HasCallMu(NCMachine& machine);
bool IsMachineParallele(NCMachine& machine);
// Anchored itself, or through the last entity of its branch.
bool IsEntiteAncree(NCMachine& machine, NCMachineEntite* entite);
NCMachineEntite* GetEntiteAncrage(NCMachine& machine, NCMachineEntite* entite);
// Whether register r can be moved on its own (not claimed by a parallel head).
bool IsRegistreLibre(NCMachine& machine, int r);
// Flags (index: "call_mu" number) of the entities whose registers moved by more than the
// tolerance; at least ten entries; true when any.
bool ChercheCallMuModifies(NCMachine& machine, NCListeTabFixe<bool>& drapeaux, NCMachinePosition& ancienne,
                           NCMachinePosition& nouvelle, float tolerance);
// The base entity's link becomes a fixed frame.
void SetRepereBase(NCMachine& machine, const NCRepere3D& repere);
// Consecutive registers for every driven entity that is not anchored, jacks after their head.
void NumeroteRegistres(NCMachine& machine);
// Adds `de` to every first register of at least `depuis`.
void DecaleRegistres(NCMachine& machine, int depuis, int de);
// Adds `de` to every identifier of at least `depuis` and resolves the pointers again.
void DecaleIdentifiants(NCMachine& machine, int depuis, int de);
void SurligneEntite(NCMachine& machine, NCMachineEntite* entite, int vue);
void EffaceSurlignage(NCMachine& machine, int vue);
// Position of the entity in the chain (the count when absent).
int ChercheIndiceEntite(NCMachine& machine, NCMachineEntite* entite, bool& trouve);
// Box of the plain entities in the base frame; false when none has one.
bool GetBoiteMachine(NCMachine& machine, NCVecteur3D& min, NCVecteur3D& max);
// The first entity with a model element whose file name contains the text.
NCMachineEntite* ChercheEntiteModele(NCMachine& machine, const CString& nom);

#pragma once
// The plan's elements as the scene and the plan tree show them: their labels and icons, the
// state objects that stand for them, their display types and visibility, the toolpath flags
// of the program elements, and the scene objects the plan makes itself (floors, machine
// zeros and frames).
#include "core/containers/NCTab.h"
#include "platform/mfc/CString.h"

class NCAttribut;
class NCGamme;
class NCGammeElement;
class NCGammeMachine;
class NCMachineEntite;
class NCObjetGraphique;
class NCSol;

// Image index of an element type in the plan tree.
int IconeTypeElement(int type);
// The interface text of an element type.
CString LibelleTypeElement(int type);
// The types the positioning dialog accepts: part, fixture, stock and machine.
bool IsElementPositionnable(int type);
// The object kind of an element type's scene object and whether it lives in the state's
// placed objects; false for a type without a scene object.
bool TypeAttributElement(int type, int& genre, bool& objetEtat);

// Rebuilds the toolpath display of the plan's simulation state (through the display the
// application installs); always true.
bool ReconstruitTrajectoire(NCGamme* gamme);

// ---- state objects of plan elements ----
// The state object of the element in the plan's first state and the element's type; 0 (and
// no object) without a plan, an element or a match. A tool library is matched by the plan
// number its tools carry.
int ChercherAttribut(NCGamme* gamme, NCGammeElement* element, NCAttribut*& objet);
// The same without the tool-library rule.
int ChercherAttributElement(NCGamme* gamme, NCGammeElement* element, NCAttribut*& objet);
// The plan element an object of the state stands for: the element linked to it; for a machine
// entity without one, its machine element; for a head, the tool library whose plan number its
// tool carries (the plan's first tool library for a tool of none). Null for none.
NCGammeElement* ElementAttribut(NCGamme* gamme, NCAttribut* attribut);
// The state object of an entity of the machine element in the plan's first state; null when
// the machine has no state there.
NCAttribut* ChercheAttributEntite(NCGamme* gamme, NCGammeMachine* machine, NCMachineEntite* entite);

// ---- highlight of the state's objects (view 999999: every view) ----
// Every object of the plan's first state, and what it draws, without highlight in the view.
void EffaceSurlignage(NCGamme* gamme, int vue);
// The object highlighted in the view and every other object of the state not; none clears
// them all.
void SurligneObjet(NCGamme* gamme, NCAttribut* objet, int vue);

// Every object of the first state's attribute table but the one given takes its display type
// again in the view (each of its views for 999999); the one given, if any, is highlighted there
// as SurligneObjet does.
void ReappliqueAffichage(NCGamme* gamme, NCAttribut* objet, int vue);
// Every object of the first state's attribute table without highlight in the view, as
// EffaceSurlignage clears it, and its display types taken again.
void ReinitialiseAffichage(NCGamme* gamme, int vue);

// What a display command acts on: scope 0 (the whole state), 1 (the machine of the object)
// or 2 (the object alone); false when nothing can be resolved.
bool CibleAffichage(NCGamme* gamme, NCGammeElement* element, int numero, int& portee, NCAttribut*& objet);
// Display type of every object of the resolved target in the view (999999: every view).
bool AppliqueAffichage(NCGamme* gamme, int vue, int type, NCGammeElement* element, int numero);
// 2 when the target cannot be resolved.
int GetTypeAffichage(NCGamme* gamme, int vue, NCGammeElement* element);
// A program element toggles its toolpath flag; any other target is hidden when some of it is
// shown, else shown.
bool BasculeVisible(NCGamme* gamme, int vue, NCGammeElement* element, int numero);
bool IsVisible(NCGamme* gamme, int vue, NCGammeElement* element, int numero);

// ---- toolpaths of the program elements (flags of the current plan's toolpath settings) ----
bool TousProgrammesAffiches(NCGamme* gamme);
bool AucunProgrammeAffiche(NCGamme* gamme);
// The first toolpath object of the first state's placed objects; null when none.
NCAttribut* ChercheObjetTrajectoire(NCGamme* gamme);
// Every program element's flag to the value, the toolpath display rebuilt when it changes.
bool AfficheProgrammes(NCGamme* gamme, bool valeur);
// Inverts the element's flag; the display is rebuilt when the plan has several ISO programs.
bool BasculeProgrammeAffiche(NCGamme* gamme, NCGammeElement* element);
// The element's flag; without an element, whether the toolpath object is shown in the view.
bool IsProgrammeAffiche(NCGamme* gamme, int vue, NCGammeElement* element);

// ---- floors ----
// The floors of the plan's floor elements and the elements, in plan order; true when any.
bool ListeSols(NCGamme* gamme, NCTab<NCSol*>& sols, NCTab<NCGammeElement*>& elements);
// Side of the floors under a box of that diagonal: the smallest multiple of 100 not below 1.5
// times the diagonal.
float TailleSol(float diagonale);
// Sizes and places the floors under the machines and the mounted objects; nothing changes
// without a floor, a machine element or a box.
bool PlaceSols(NCGamme* gamme);
// A machine element placed on the first machine: the first (or one at place 0 among the
// machines) gets the identity placement, a further one only the Z translation that puts its
// definition's box bottom at the first's; its base frame goes back to the one loaded. False,
// nothing changed, when a box cannot be computed.
bool AligneMachine(NCGamme* gamme, NCGammeMachine* element);
// A part, fixture or stock element takes the colour and per-view properties of the other
// elements of its type whose object comes from the same file (names compared exactly; the
// last in plan order wins); false when there is none.
bool CopieAspectMemeFichier(NCGamme* gamme, NCGammeElement* element);
// The plan's own scene objects in its simulation state, made again: one placed floor (kind
// 9) a used floor element, placed under the machines and the mounted objects. False without
// a simulation state.
bool ConstruitObjetsGamme(NCGamme* gamme);

#pragma once
// Questions that the views, the plan tree, the dialogs and the engines ask a simulation
// state: attributes by pick number, by kind and by rank, what an attribute carries, display
// types and visibility by scope, activity by kind, boxes by kind, and the frames of one table
// or one object in two states. Every function takes a null state and then finds nothing.
//
// Scopes: 0 every attribute of the state, 1 the element attributes of the machine state
// that holds the given attribute, 2 the given attribute alone. The placed objects of a
// state (kinds 7 to 12, 15, 16) have no table here: those kinds find nothing.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

class NCAttribut;
class NCAttributEntite;
class NCEtat;
class NCEtatMachine;
class NCMachineEntite;
class NCMachinePosition;

// Pick numbers from the counter, attribute after attribute.
void NumerotePourSelection(NCEtat* etat, int& compteur);
// The active attribute with that pick number; null when none.
NCAttribut* ChercheAttributNumero(NCEtat* etat, int numero);
// The n-th attribute (from 0) of the kind; null when none.
NCAttribut* ChercheAttributType(NCEtat* etat, int n, int type);
int CompteAttributsType(NCEtat* etat, int type);
// The attributes of its kind before it in the main table (all of them when it is not there).
int RangAttributType(NCEtat* etat, const NCAttribut* attribut);
// The attributes carried (at any depth) by the attribute; the count.
int ChercheAttributsPortes(NCEtat* etat, const NCAttribut* attribut, NCListeTabFixe<NCAttribut*>& liste);
// Everything below the attribute's machine element: element attributes, then heads.
int ChercheAttributsEntite(NCEtatMachine* etat, const NCAttributEntite* attribut, NCListeTabFixe<NCAttribut*>& liste);
// The motorised table, head or rotary element that carries the attribute; null when none.
NCMachineEntite* GetEntiteRotation(const NCAttribut* attribut);

void SetTypeAffPortee(NCEtat* etat, int vue, int type, int portee, NCAttribut* attribut);
// The smallest display type of the scope from 10 (the attribute's own for scope 2); 10 for a
// null state or another scope.
int GetTypeAffPortee(NCEtat* etat, int vue, int portee, NCAttribut* attribut);
bool IsAffichePortee(NCEtat* etat, int vue, int portee, NCAttribut* attribut);
void SetAffichePortee(NCEtat* etat, int vue, bool affiche, int portee, NCAttribut* attribut);
bool IsAfficheType(NCEtat* etat, int vue, int type);
void SetActifType(NCEtat* etat, int type, bool actif);
bool IsActifType(NCEtat* etat, int type);

// World box of the objects shown by the attributes of the kinds the filter takes; true when
// something was merged and the box has a thickness on every axis.
bool GetBoiteType(NCEtat* etat, NCVecteur3D& min, NCVecteur3D& max, int filtre);
// The same box expressed in a frame (the box starts empty); true when valid.
bool GetBoiteTypeRepere(NCEtat* etat, NCBoite3D& boite, int filtre, const NCRepere3D& repere);

// Global frames of table i of machine state a (second) and b (first; a when b is null);
// both identity first. False for a null a or a negative i.
bool GetReperesEntite(int i, NCEtatMachine* a, NCEtatMachine* b, NCRepere3D& premier, NCRepere3D& second);
// Global frames of stock (2), fixture (3) or part (4) i in a (second) and b (first).
bool GetReperesObjet(int type, int i, NCEtat* a, NCEtat* b, NCRepere3D& premier, NCRepere3D& second);

// The tool point of head `tete` (tool offset v) in the frame of table `table` of the machine
// state, at the position; the identity when it cannot be had.
NCRepere3D GetRepereOutilEtat(NCEtatMachine& etat, NCMachinePosition& position, const NCVecteur3D& v, int tete,
                              int table);

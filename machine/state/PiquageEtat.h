#pragma once
// Picking points on the objects of a simulation state from a window point of a scene: the
// view ray brought into the state's global coordinates, the candidate attributes chosen by
// the request's object kind, and each candidate's own surface or edge pick (or the engine's
// for a stock it shows). Also the state at a record and the tool point of a head in the
// frame of an object, for the measures.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

namespace NCConsult {
class Indice;
}
class NCAttribut;
class NCAttributHead;
class NCEtat;
class NCEtatMachine;
class NCGL;
class NCMachinePosition;
class NCPiquageMoteur;
class NCPointMesure;

// The attribute kind that an object kind of the request selects; -1 for none.
int TypeAttributChoix(int choix);

// Picks at (x, y) in the scene on the state's objects and fills the request; its found
// flag. The second state is not read. Stocks shown by an engine are picked by the engine
// (nothing without one).
bool PiqueEtat(int x, int y, NCGL* scene, NCEtat* autre, NCEtat* etat, NCPointMesure* requete,
               NCPiquageMoteur* moteur = nullptr);
// The surface pick of one attribute along the ray (global coordinates), the second point
// by the request's rule; a tool path is picked on its edges.
bool PiqueAttribut(int x, int y, NCGL* scene, NCAttribut* attribut, NCVecteur3D& point, NCVecteur3D& direction,
                   const NCRepere3D& repereVue, NCPointMesure* requete, NCPiquageMoteur* moteur = nullptr);
// The edge pick of one attribute; the hit edge's ends are recorded too.
bool PiqueAttributArete(int x, int y, NCGL* scene, NCAttribut* attribut, NCVecteur3D& point, NCVecteur3D& direction,
                        const NCRepere3D& repereVue, NCPointMesure* requete, NCPiquageMoteur* moteur = nullptr);

// The state at the cursor computed into the work state from the base state's changing
// values (not its placed objects nor its semaphores).
void CalculeEtatAuRecord(const NCConsult::Indice* curseur, NCEtat* base, NCEtat* travail);

// The tool point and axis of the head at its machine's current position in the frame of the
// object; false, outputs untouched, when the object has no carrier, the head is inactive or
// on another machine, its element is not simulated, or no tool is mounted.
bool GetPointOutilObjet(NCEtat* etat, NCAttributHead* tete, NCAttribut* objet, NCVecteur3D& point, NCVecteur3D& axe);
// The same for the spindle's own point (no tool offset, no tool needed).
bool GetPointBroche(NCEtat* etat, NCAttributHead* tete, NCAttribut* objet, NCVecteur3D& point, NCVecteur3D& axe);
// As GetPointOutilObjet for a given machine state and position (machines not compared).
bool GetPointOutilObjetPosition(NCEtatMachine* machine, NCMachinePosition* position, NCAttributHead* tete,
                                NCAttribut* objet, NCVecteur3D& point, NCVecteur3D& axe);

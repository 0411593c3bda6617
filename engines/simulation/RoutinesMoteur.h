#pragma once
// Step routines the engines share: preparing and copying their states, the tool motion of a
// step for one spindle head, the removed-volume bookkeeping of a step, the alert flags of a
// step, the gathering of holder-clash incidences, and the step tolerance of the kit.
#include "tools/library/NCOutilIndice.h"

class NCAlerteParam;
class NCCollision;
class NCReserveParam;
class NCTabCollisionDetecte;
class NCAttribut;
class NCEtat;
class NCGamme;
class NCIterateurSimu;
class NCLiClsbIncidence;
class NCMvtTool;
class NCObjetSet;
class NCOutilLibElement;
class NCRepere3D;
class NCTypeMvtTool;
class NCVecteur3D;
namespace NCConsult {
class Indice;
class Record;
} // namespace NCConsult

// The state brought to the plan's initial situation, with a record filter of every kind
// that computes neither block durations nor recomputed positions.
void PrepareEtatMoteur(int type, NCEtat& etat, NCGamme* gamme);
// The changing values (engine kinds 0 to 4).
void CopieEtatMoteur(int type, const NCEtat& source, NCEtat& destination);
// The whole state by engine kind (0 keeps the destination's stock collision objects).
void CopieEtatComplet(int type, const NCEtat& source, NCEtat& destination);

// The tool motion of head `tete` of the engine's step, in the coordinates of the object
// (frames 0 and 1 from the step-point and the display state), with the machine and channel
// of the head. False when the head or the object does not take part.
bool CalculeMvtToolTete(NCIterateurSimu& moteur, int tete, NCAttribut* objet, int& machine, int& canal,
                        NCMvtTool& mouvement, const NCVecteur3D* decalage = nullptr);
// The tool frame of a head in the coordinates of the object at a state; false without a
// tool or a head.
bool RepereOutilObjet(NCEtat& etat, int tete, NCAttribut* objet, NCRepere3D& repere,
                      const NCVecteur3D* decalage = nullptr);

// The reference of an assembly in the plan: its index in its library, set, and the plan
// number of the library's element; an unset reference when no library holds it.
NCOutilIndice ReferenceOutilGamme(NCGamme* gamme, const NCOutilLibElement* assemblage);

// The part turns under a step: the first motor up the machined object's carrier chain runs
// (the step's part motor state). A part with no motor under it never turns: on a mill the
// spindle turns the tool.
bool IsPieceTournante(const NCTypeMvtTool& type);

// Adds a step's removed volume (mm3, positive) to the engine's record, tested against the
// tool's rupture volume: the stop evaluator and the alert settings hear of a reached limit.
void AjouteVolumeEtape(NCIterateurSimu& moteur, int machine, int canal, const NCOutilIndice& outil, int numero,
                       int programme, double volume);
double VolumeEtape(NCIterateurSimu& moteur, int machine, int canal, const NCOutilIndice& outil, int programme);
bool IsVolumeRupture(NCIterateurSimu& moteur, int machine, int canal, const NCOutilIndice& outil, int programme);

// Clears the step's detections and sets the checks the step asks of the cut; the holder
// check's answer.
bool PrepareFlagsAlerte(NCAlerteParam& alertes);
// The rapid and spindle detections a step's machining kind raises (not at a tool change).
void FlagsAlerteMouvement(const NCConsult::Record* record, const NCTypeMvtTool& type, NCAlerteParam& alertes);
// A detection of the step calls for an alert.
bool IsAlerteEtape(const NCAlerteParam& alertes, bool mouvement);
// The holder incidences of an engine merged by tool, channel and machine (the largest
// length kept); false when the length check is off or nothing is there.
bool CollecteIncidencesClsb(const NCAlerteParam& alertes, NCLiClsbIncidence* source, NCLiClsbIncidence& incidences);
// The machine tested against the scene's clearances between the two step states of a motion
// step: a collision is kept once per pair of objects, machine and channel; found again at the
// same line and program, the marker's hit is cleared so that it is not reported twice.
void TesteCollisionEtape(NCIterateurSimu& moteur, NCCollision& marqueur, NCReserveParam* reserve,
                         NCTabCollisionDetecte& collisions);
// Every element of the set is a solid the kit can take: it passed one of its checks, or it is
// a box, a cylinder or an offset body, which are solid by construction. True for no set.
bool IsListeCompatible(NCObjetSet* set);
// The kit's step tolerance of a quality (mode 2, qualities 1 to 5), else 1.
double TolerancePasKit(int mode, int qualite, double valeur);

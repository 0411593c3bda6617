#pragma once
// The pieces of a motion step that the kit engines share: the tool motion of a head against
// a stock with its machining kind (and the alternate body's offset), the release of the
// heads' tools at a tool change, the step's removed volume from the kit's running count,
// the alert of a head and the merge of a step's alerts into the run's table.
#include <functional>

#include "core/containers/NCListeTabFixe.h"
#include "engines/simulation/NCLiClsbTool.h"
#include "platform/mfc/CString.h"

class NCAttribut;
class NCAttributHead;
class NCEtat;
class NCIterateurSimu;
class NCLiClsbIncidence;
class NCOutilLibElement;
class NCMvtTool;
class NCTabAlerteDetecte;
class NCTypeMvtTool;
namespace NCConsult {
class Indice;
}

// The kit reached for an engine's run: its diagnostics go to the run's error holder, the kit
// is started when it was not, and the session of the last run is ended. False, with the
// pending error, when the kit does not start.
bool OuvreKitMoteur(NCIterateurSimu& moteur);
// The engine's four states prepared for its kind and brought to the start of its range.
void PrepareEtatsKit(NCIterateurSimu& moteur);
// The cursor's text: sequence number and sub-step.
CString TexteEtape(const NCConsult::Indice& position);

// The motion of head `tete` against the stock for engine kind `moteur`, classified, and
// computed again with the alternate body's offset when the tool bodies give one; false when
// the head does not take part.
bool MouvementTeteKit(NCIterateurSimu& moteur, int type, int tete, NCAttribut* brut, NCMvtTool& mouvement,
                      NCTypeMvtTool& typeMvt, int& machine, int& canal);
// Releases the kit tool of every active head of the state that carries one.
void DeselectionneOutilsTetes(NCEtat& etat);
// The part of the kit's running removed volume that is new since `precedent` (which takes the
// total), added to the head's tool record when the display settings count volumes.
void AjouteVolumeKit(NCIterateurSimu& moteur, double total, double& precedent, NCAttributHead* tete, int machine,
                     int canal);
// The kit's contacts of the cut become the step's detections; when they call for an alert it
// is recorded in the step's table. True when one was.
bool AlerteTeteKit(NCIterateurSimu& moteur, NCTabAlerteDetecte& etape, int machine, int canal, int brut, int tete);
// The step's alerts that the run's table does not hold yet are appended to it; the engine's
// stop request says whether there were any.
void FusionneAlertesEtape(NCIterateurSimu& moteur, NCTabAlerteDetecte& etape);
// The tool released from its body and its holder rebuilt for those lengths.
void RefaitPorteOutil(const NCOutilIndice& reference, NCOutilLibElement* assemblage, const NCLongueursOutil& longueurs);
// A holder clash of the cut of stock `brut`: the incidence of the place (program and line of
// the channel at the cursor) and the stick-out search from the lengths given, every try
// rebuilding the holder and cutting again. The lengths reached, which the record keeps as its
// longest when longer and the incidence as its length.
NCLongueursOutil RechercheClsb(NCIterateurSimu& moteur, NCClsbTool& record, int index, NCLiClsbIncidence& incidences,
                               NCOutilLibElement* assemblage, const NCOutilIndice& reference, int machine, int canal,
                               int brut, const NCLongueursOutil& depart, const std::function<int()>& coupe);

#pragma once
// Tool measures of the scene's measure tool: which tool made a picked point of the machined
// stock, where it stood and its effective diameter there, found from the record whose cut
// made the point; and the diameter of a body of revolution without a simulation.
#include "machine/state/NCPointMesure.h"
#include "machine/state/NCResultatMesure.h"

class NCEtat;
class NCOutilTournage;
namespace NCConsult {
class ListeRecords;
}

// Results of the tool measures.
enum {
    MESURE_OUTIL_TROUVEE = 0,
    MESURE_OUTIL_NON_CLASSEE = 1,
    MESURE_OUTIL_HORS_AXE = 3,
    MESURE_OUTIL_AUCUNE = 6,
};

// The tool points and axis of a result are given in the picked object's own coordinates.
//
// Mode 7: the tool whose cut made the picked point (its record number), the contact on its
// profile at the point's height and the opposite point across its axis (the result point's
// first and second frames, Z axes outwards), the effective diameter between them. For a
// turning insert the contact is on its nose circle, its centre turned about the picked
// object's Z axis (the part's axis) to the pick, and the opposite point and the diameter are
// across that axis: the diameter the insert turned there. The states
// before and after the move are rebuilt from the current plan; the state is the one the
// point was picked in, where the picked object is found. MESURE_OUTIL_AUCUNE without a
// record number, when the record is not a move or no tool is mounted.
int MesureDiametreOutil(const NCEtat& etat, const NCPointMesure& point, NCConsult::ListeRecords* liste,
                        NCPointMesure& resultat, NCResultatMesure& mesure);
// Mode 7 without a simulation: the picked object as a body of revolution about the Z axis of
// its own frame; always true.
bool MesureDiametreObjet(const NCPointMesure& point, NCPointMesure& resultat, NCResultatMesure& mesure);
// Mode 8: the tool's tip and axis where it cut the picked point (the contact for a cut on its
// profile); the result point's first frame is the tool frame there. 0 or MESURE_OUTIL_AUCUNE.
int MesurePositionOutil(const NCEtat& etat, const NCPointMesure& point, NCConsult::ListeRecords* liste,
                        NCPointMesure& resultat, NCResultatMesure& mesure);
// Mode 9: the cut as mode 7 finds it, with two points of the tool: the contact (first) and
// the tool's tip on the move (second), whose distances to a reference plane are shown.
// MESURE_OUTIL_NON_CLASSEE when the contact cannot be found on the tool's profile.
int MesureOutilPlan(const NCEtat& etat, const NCPointMesure& point, NCConsult::ListeRecords* liste,
                    NCPointMesure& resultat, NCResultatMesure& mesure);
// The signed offset of a turning tool's cutting point along the tool's Z axis: none for the
// nose centre (code 9) and the other nose codes; for codes 10 and 11 the nose radius, plus
// for 10 and minus for 11, the other way round for a tool seen the other way, and negated
// when `inverse` is set.
float DecalageOutilTournage(const NCOutilTournage& outil, bool inverse);

/*
 * Checks a recorded tool path for collisions by replaying it, and writes the start and end of the
 * text log. RejouerTrajet walks a cursor over the records; for motions that pass the filter,
 * ControleEntre steps from the previous position to the current one and ControlePosition tests the
 * bodies at each step. Positions travel as snapshots, which Position takes at a cursor and
 * AmenePosition puts back into k.etat, the state all of them share and modify. EnteteRapport
 * empties the log and FinRapport appends to it, so the header must be written first.
 */
#include "legacy/kernel/RapportControle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include "legacy/kernel/AssemblageMachine.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/ScanCollisions.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/WinFile.h"

namespace {

// The position of the snapshot taken at a cursor.
PositionControle Position(NoyauAncien& k, const CurseurTrajet& c)
{
    // Taking a snapshot moves the kernel state to the cursor, and it stays there; RejouerTrajet
    // relies on this when it reads the tool and mode afterwards.
    PlaceEtatCurseur(k, c, nullptr);
    PositionControle p;
    std::memcpy(p.v[0], k.etat.pointOutil, sizeof p.v[0]);
    std::memcpy(p.v[1], k.etat.axes, sizeof p.v[1]);
    std::memcpy(p.v[2], k.etat.axesPrecedents, sizeof p.v[2]);
    return p;
}

std::tm Maintenant()
{
    const std::time_t t = std::time(nullptr);
    std::tm m{};
    // The result goes into a local structure, not the static buffer that localtime would share.
    localtime_r(&t, &m);
    return m;
}

} // namespace

void EnteteRapport(NoyauAncien& k)
{
    std::string chemin;
    CheminLog(k, chemin);
    // Mode "w" discards any earlier log.
    FILE* f = WinFopen(chemin.c_str(), "w");
    if (!f) {
        JournalFormat(k, "%s %s", TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE), chemin.c_str());
        return;
    }
    const std::tm m = Maintenant();
    // Months count from 0 and years from 1900 in tm: month 0 and year 100 print as 1 and 2000.
    std::fprintf(f, "\n%s %d/%d/%d     %d %s %d \n\n", TexteMsgMenu(k, MNU_CONTROLE_DU), m.tm_mday, m.tm_mon + 1,
                 m.tm_year + 1900, m.tm_hour, TexteMsgMenu(k, MNU_HEURES), m.tm_min);
    std::fprintf(f, "%s %s\n", TexteMsgMenu(k, MNU_CONTROLE_MACHINE), MachineCourante(k).nom.c_str());
    const EtatConfiguration& c = k.configuration;
    if (c.genreBande == 0 || c.genreBande == 1)
        std::fprintf(f, "%s = %s\n", TexteMsgMenu(k, c.genreBande == 0 ? MNU_BANDE_ISO : MNU_BANDE_APT),
                     c.bande.c_str());
    else
        std::fprintf(f, "%s %s\n", TexteMsgMenu(k, MNU_BANDE), c.bande.c_str());
    std::fprintf(f, "\n%s %7.4f\n", TexteMsgMenu(k, MNU_TOLERANCE_CORDE), double(k.collisions.tolerances[0]));
    std::fprintf(f, "%s %7.4f\n\n", TexteMsgMenu(k, MNU_PAS_MAXIMUM), double(k.collisions.tolerances[1]));
    // The five element names must keep consecutive message numbers, in the order of the options.
    for (int i = 0; i < 5; ++i)
        std::fprintf(f, "%s %s : %s\n", TexteMsgMenu(k, MNU_COLLISION), TexteMsgMenu(k, MNU_ELEMENTS_MACHINE + i),
                     TexteMsgMenu(k, k.collisions.options[i] ? MNU_OPTION_ACTIVE : MNU_OPTION_INACTIVE));
    std::fprintf(f, "\n");
    std::fclose(f);
}

void FinRapport(NoyauAncien& k)
{
    std::string chemin;
    CheminLog(k, chemin);
    FILE* f = WinFopen(chemin.c_str(), "a");
    if (!f) {
        JournalFormat(k, "%s %s", TexteMsgMenu(k, MNU_AJOUT_IMPOSSIBLE), chemin.c_str());
        return;
    }
    const std::tm m = Maintenant();
    std::fprintf(f, "\n%s %d %s %d \n\n", TexteMsgMenu(k, MNU_FIN_CONTROLE_A), m.tm_hour, TexteMsgMenu(k, MNU_HEURES),
                 m.tm_min);
    std::fclose(f);
    // The turned stock's profile is written on a turning machine.
    const int g = MachineCourante(k).genre;
    if (k.controle.automatique && (g == 1 || g == 6 || g == 8)) {
        // A current slot outside the table falls back to slot 0, so the index stays valid.
        ObjetNoyau& o =
            k.slots.objets[k.slots.slotCourant >= 0 && k.slots.slotCourant < NB_SLOTS_OBJETS ? k.slots.slotCourant : 0];
        // The test on the states keeps SauveProfilBrut from writing a file with no points.
        if (!o.etats.empty()) SauveProfilBrut(k, &o);
    }
}

void AmenePosition(NoyauAncien& k, const PositionControle& p)
{
    float courants[NB_REGISTRES_NOYAU], seconds[NB_REGISTRES_NOYAU], sortie[NB_REGISTRES_NOYAU];
    // Both register sets start from the current axes and only their first entries are replaced by
    // the snapshot, so the remaining registers reach AxesPourCible with their present values.
    std::memcpy(courants, k.etat.axes, sizeof courants);
    std::memcpy(seconds, k.etat.axes, sizeof seconds);
    std::memcpy(courants, p.v[1], sizeof p.v[1]);
    std::memcpy(seconds, p.v[2], sizeof p.v[2]);
    AxesPourCible(k, k.etat.numerosOutils, k.etat.entreeOutil, p.v[0], courants, seconds, p.v[3], sortie);
    // The solved axes, not those of the snapshot, become the current state, and the next call
    // starts from them.
    std::memcpy(k.etat.axes, sortie, sizeof sortie);
    std::memcpy(k.etat.pointOutil, p.v[0], sizeof p.v[0]);
}

// Tests the position held in k.etat, so the caller must set it first. The genre tells what is
// tested: 0 a path position, 1 a tool change, 2 a point between two positions. Returns the
// collision result, 0 when there is none.
int ControlePosition(NoyauAncien& k, int genre)
{
    EtatControle& c = k.controle;
    c.genre = genre;
    ++c.controles;
    // The bodies placed at the machine's axes: machine elements, tool slots and the scene.
    EtapeCollision e;
    const int s = std::max(k.collisions.slotCourant, 0);
    EtapeDeLaMachine(k, s, e);
    if (!k.machine.chargee) {
        // Without a machine the tool point is the tool's place.
        std::memcpy(e.outilsDebut[s].T, k.etat.pointOutil, 3 * sizeof(float));
        // Start and end are the same place, so the tool has no travel in this step.
        e.outilsFin[s] = e.outilsDebut[s];
    }
    // With no tool entry the number is -1. If several tools share the number, the last one in the
    // list gives the body.
    const int t = k.etat.entreeOutil >= 0 ? k.etat.numerosOutils[k.etat.entreeOutil] : -1;
    for (int i = 0; i < k.outils.nombre; ++i)
        if (k.outils.outils[size_t(i)].numero == t) e.outils[s] = CorpsOutil(k, i);
    c.collision = ColVerifieMachine(k, s, e, 0, 0);
    // controles counts every test, messages only those that found a collision.
    if (c.collision) {
        ++c.messages;
        ColMessage(k, k.collisions.resultat, 0);
    }
    return c.collision;
}

// Returns 1 at the first collision, leaving the state at that point, and 0 if the whole way is
// clear. The start a is set up but not tested.
int ControleEntre(NoyauAncien& k, const PositionControle& a, const PositionControle& b)
{
    AmenePosition(k, a);
    const float pas = k.collisions.tolerances[1];
    int n = 1;
    // The axis that moves furthest sets the number of steps: a move of 10 with a step of 2.5 gives
    // 4 tests, at 2.5, 5, 7.5 and 10. A step of zero or less leaves n at 1, so only the end is
    // tested.
    for (int i = 0; i < 3; ++i)
        if (pas > 0.0f) n = std::max(n, int(std::fabs(b.v[1][i] - a.v[1][i]) / pas));
    for (int i = 1; i <= n; ++i) {
        PositionControle p;
        for (int v = 0; v < 4; ++v)
            for (int j = 0; j < 3; ++j) p.v[v][j] = (float(n - i) * a.v[v][j] + float(i) * b.v[v][j]) / float(n);
        AmenePosition(k, p);
        if (ControlePosition(k, 2)) return 1;
    }
    return 0;
}

// Returns 1 only when TestSortieSaisie stops the replay; a finished replay, a refused thread check
// and a path without motion all return 0.
int RejouerTrajet(NoyauAncien& k)
{
    if (!VerifieFilNoyau(k, "RejouerTrajet")) return 0;
    EtatControle& c = k.controle;
    // A start of 0 means record 1.
    const int debut = c.debut == 0 ? 1 : c.debut;
    const CurseurTrajet fin{c.fin, c.sousEtapeFin};
    if (k.modeTrace) CurseurAttente(k);
    k.collisions.longueurs.resize(size_t(k.outils.nombre));
    // Every tool's entry is set again, so no length from an earlier replay remains.
    for (int i = 0; i < k.outils.nombre; ++i) k.collisions.longueurs[size_t(i)] = -k.outils.outils[size_t(i)].champ06;
    bool mouvements = false;
    for (const EnregistrementTrajet& e : k.trajet.enregistrements)
        mouvements = mouvements || e.genre == ENR_MOUVEMENT || EstCourbe(e);
    // Leaving here keeps a path without motion from triggering the start callback or the trace
    // messages.
    if (!mouvements) return 0;
    if (k.simulation.debutRejeu) k.simulation.debutRejeu(k);
    CurseurTrajet cur{debut, c.sousEtapeDebut};
    // Both positions begin equal, so the first motion has no distance to cover.
    PositionControle precedente = Position(k, cur), courante = precedente;
    EcritTrace(k, 2, TexteMsgMenu(k, MNU_RELECTURE_TRAJET));
    // Blocks where a collision was found; the stepped test is not repeated for them, though their
    // end positions are still tested.
    std::set<int> blocsTrouves;
    int intervalle = 0, sautes = 0;
    for (int garde = 0; CurseurAvant(cur, fin) && cur.indice < k.trajet.Nombre() && garde < 10000000; ++garde) {
        // This must precede the filter and mode tests below, which read the state it places.
        courante = Position(k, cur);
        const EnregistrementTrajet& e = k.trajet.enregistrements[size_t(cur.indice)];
        const int bloc = e.bloc;
        if (TestSortieSaisie(k, &e, cur.indice, cur.sousEtape, 0)) return 1;
        const int passe = FiltreTrajet(k, k.etat.entreeOutil, k.etat.classe);
        if (CurseurSurMouvement(k, cur) && passe) {
            bool teste = true;
            if (e.genre == ENR_MOUVEMENT && (e.code == MODE_ARC_HORAIRE || e.code == MODE_ARC_ANTIHORAIRE)) {
                // Only some arc steps are tested: with an interval of 3, three are skipped, the
                // fourth is tested and the count restarts.
                if (sautes < intervalle) {
                    ++sautes;
                    teste = false;
                } else {
                    sautes = 0;
                }
            }
            if (teste && bloc >= 1) {
                if (k.etat.entreeOutil >= 0 && k.etat.mode >= MODE_LINEAIRE && !blocsTrouves.count(bloc))
                    if (ControleEntre(k, precedente, courante)) blocsTrouves.insert(bloc);
                // ControleEntre may have stopped at a collision halfway, so the state is brought
                // to the current position before the end test.
                AmenePosition(k, courante);
                ControlePosition(k, 0);
            }
        } else if (passe) {
            if (e.genre == ENR_ARC) {
                // Radius, total angle, step count.
                const int pas = ArcNombrePas(e.valeurs[1], e.valeurs[0], k.collisions.tolerances[0], 2);
                // The division is truncated: 12 recorded steps against 20 needed give 0, and every
                // step of the arc is tested.
                intervalle = pas > 0 ? int(e.valeurs[2] / float(pas)) : 0;
                sautes = 0;
            } else if (e.genre == ENR_FONCTION || e.genre == ENR_VARIABLE) {
                // Replayed into the modal state; a tool change is checked where it happens.
                const int refaire = k.simulation.appliqueFonction ? k.simulation.appliqueFonction(k, e) : 0;
                if (refaire == 1 && !blocsTrouves.count(bloc)) {
                    ControlePosition(k, 1);
                    if (c.collision) blocsTrouves.insert(bloc);
                }
            }
        }
        // Done for every record, motion or not, so the next stepped test starts at the record just
        // before it.
        precedente = courante;
        if (!CurseurSuivant(k, &cur)) break;
    }
    EcritTrace(k, 2, TexteMsgMenu(k, MNU_FIN_RELECTURE_TRAJET));
    // Either option is enough for the length report, which comes only after a replay that was not
    // stopped.
    if (k.collisions.options[5] || k.collisions.options[6]) ColRapportLongueurs(k);
    return 0;
}

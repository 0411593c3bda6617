/*
 * Turns arcs, straight moves and collected splines into trace records or ISO words, sharing the
 * interpreter's tool position, axis values and last written values. A target goes into the tool
 * position, AxesCibles follows for the axes, then come the words or records and the time, and
 * FinDeplacement closes the move. A circular block may first emit a straight block to reach the
 * arc's start. Motion mode, plane and last written values persist from block to block and decide
 * which words can be left out.
 */
#include "legacy/decoder/MouvementsCirculaires.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/BSpline.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/Compensation.h"
#include "legacy/decoder/Deplacements.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FonctionsG.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/TempsUsinage.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

Interpreteur& In(NoyauAncien& k) { return Dec(k).in; }

bool Defini(NoyauAncien& k, int fonction) { return FonctionDefinie(k, fonction) >= 0; }

// The programmed values of a tool point with the current tool axis.
void ProgrammesPoint(NoyauAncien& k, const float* point, float* programmes)
{
    // Leaves positionOutil and the axes at the converted point, so the last call of a series
    // decides the state that follows.
    Interpreteur& in = In(k);
    std::memcpy(in.positionOutil, point, 3 * sizeof(float));
    AxesCibles(k);
    AxesVersProgrammeAbsolu(k, in.axes + 1, programmes);
}

// The G word of a numbered G function, when the motion mode changes or the function asks to
// be written every time.
void MotG(NoyauAncien& k, int fonction, bool change)
{
    const FonctionG& g = k.decodeur.fonctionsG[fonction];
    if (change || g.action == 0) EcritMot(k, 0, g.numero, 0);
}

// The word of an axis (register 0 to 8) when its formatted value changed; 1 when written.
bool MotAxe(NoyauAncien& k, int registre, float valeur, bool toujours, bool difference)
{
    Interpreteur& in = In(k);
    const int fonction = 2 + registre;
    if (!Defini(k, fonction)) return false;
    float resolution = 1.0f;
    // The comparison is made on formatted integers, so a change too small to show in the output
    // writes no word.
    const int v = FormateValeur(k, fonction, valeur / in.facteurUnite, &resolution);
    const int dernier = EntierLu(in.dernierEcrit[registre], 0);
    const bool donne = in.dernierEcritDonne[registre] != 0;
    if (!toujours && donne && v == dernier) return false;
    // With a resolution of 1000 and 10000 written last, a v of 12500 gives the word 2.5 as a
    // difference and 12.5 otherwise. Without a last value the difference falls back to the
    // absolute value.
    const float ecrit = difference && donne ? float(double(v) - double(dernier)) : float(v);
    EcritMot(k, fonction, ecrit / (resolution != 0.0f ? resolution : 1.0f), 0);
    in.dernierEcrit[registre] = float(v);
    in.dernierEcritDonne[registre] = 1;
    return true;
}

} // namespace

void ExecuteArc(NoyauAncien& k, int drapeau)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatCompensation& c = in.comp;
    DefinitionArc& a = in.arc;
    if (in.modeMouvement != MODE_ARC_HORAIRE && in.modeMouvement != MODE_ARC_ANTIHORAIRE)
        in.modeMouvement = MODE_ARC_HORAIRE;
    float fin[3];
    std::memcpy(fin, a.fin, sizeof fin);
    std::memcpy(in.positionOutil, fin, sizeof fin);
    AxesCibles(k);
    int resultat = 0;
    if (c.etat != 0 && !c.decalageEnAttente) {
        NormaleCompensation(k, in.axes + 4, c.normale);
        DirectionTangenteArc(k, 0, a, c.direction);
        resultat = CompenseRayon(k, c.directionPrecedente, c.direction, 1);
    }
    if (in.modeAvance == 1 && in.brocheFraise.vitesseConstante && BrocheTournage(k))
        AjouteTempsUsinage(k, TempsArcVitesseCoupe(k, LongueurArc(k), nullptr));
    else
        AjouteTempsUsinage(k, TempsLongueur(k, LongueurArc(k), nullptr));
    if (in.enregistrementGroupe3) EcritAxesUVW(k, in.axes + 7);
    if (c.decalageEnAttente)
        EcritPosition(k, 0, c.decalageApplique);
    else if (c.etat != 0)
        EcritPosition(k, 2, c.decalageApplique);
    // Flag 2 replaces a zero result and no other, so a nonzero answer from the compensation has
    // priority.
    if (drapeau == 2 && resultat == 0) resultat = 2;
    EcritArc(k, resultat);
    std::memcpy(in.positionOutil, fin, sizeof fin);
    FinDeplacement(k);
}

int EcritBlocLineaire(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    k.decodeur.sortie.mouvementBloc = 1;
    AxesCibles(k);
    float programmes[26];
    AxesVersProgrammeAbsolu(k, in.axes + 1, programmes);
    for (int r = 0; r < 3; ++r) {
        const int mode = in.modesRotatifs[r];
        // The value is brought into 0 to 360, both ends kept, and mode 1 puts the direction in the
        // sign: a programmed -90 becomes 270, and -270 when the axis goes down.
        if (mode != 1 && mode != 2) continue;
        float& v = programmes[3 + r];
        while (v < 0.0f) v += 360.0f;
        while (v > 360.0f) v -= 360.0f;
        if (mode == 1 && in.axes[4 + r] < in.axesPrecedents[4 + r]) v = -v;
    }
    bool ecrit = false;
    for (int r = 0; r < 9; ++r) {
        // In incremental mode the axis travel decides: under 0.00001 there is no word, otherwise
        // the word is written even if its formatted value has not changed.
        if (in.incremental && std::fabs(in.axes[1 + r] - in.axesPrecedents[1 + r]) < 0.00001f) continue;
        // MotAxe stands left of the || so that it runs for the later axes too; on the right, the
        // first word written would stop them.
        ecrit = MotAxe(k, r, programmes[r], in.incremental != 0, false) || ecrit;
    }
    const bool change = in.modeMouvement != in.modePrecedent;
    if (!ecrit && !change) return 0;
    if (in.modeMouvement == MODE_RAPIDE)
        MotG(k, 0, change);
    else if (in.modeMouvement == MODE_LINEAIRE)
        MotG(k, 1, change);
    TempsDeplacement(k);
    FinDeplacement(k);
    return 1;
}

int EcritBlocCirculaire(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    const DefinitionArc a = in.arc;
    const int modeArc = in.modeMouvement;
    std::memcpy(in.positionOutil, a.debut, sizeof a.debut);
    in.modeMouvement = MODE_LINEAIRE;
    // The arc must begin where the tool stands. A gap above the output minimum is closed by a
    // straight block of its own, ended before the arc's words.
    if (Vect3Distance(a.debut, in.positionPrecedente) > in.deplacementSortieMinimum) {
        if (EcritBlocLineaire(k)) FinBlocIso(k);
    }
    in.modeMouvement = modeArc;
    float centre[26], debut[26], fin[26];
    ProgrammesPoint(k, a.centre, centre);
    ProgrammesPoint(k, a.debut, debut);
    ProgrammesPoint(k, a.fin, fin);
    // Plane and sense from the arc axis.
    int plan = 0, sens = 1;
    // A component beyond 0.999 counts as parallel to that axis, about 2.6 degrees of tilt for a
    // unit vector. An axis of (0, 0, -1) gives plane 1 and sense -1, hence mode 3.
    if (a.axe[0] > 0.999f)
        plan = 3, sens = 1;
    else if (a.axe[0] < -0.999f)
        plan = 3, sens = -1;
    else if (a.axe[1] > 0.999f)
        plan = 2, sens = 1;
    else if (a.axe[1] < -0.999f)
        plan = 2, sens = -1;
    else if (a.axe[2] > 0.999f)
        plan = 1, sens = 1;
    else if (a.axe[2] < -0.999f)
        plan = 1, sens = -1;
    else {
        // A tilted arc is reported and still written, in plane 3 with sense 1.
        AfficheMessage(k, TextePp(k, PP_AXE_ARC_NON_PRINCIPAL));
        plan = 3, sens = 1;
    }
    const int normale = plan == 1 ? 2 : (plan == 2 ? 1 : 0);
    k.decodeur.sortie.mouvementBloc = 1;
    if (plan != in.plan) {
        EcritMot(k, 0, k.decodeur.fonctionsG[16 + plan].numero, 0);
        in.plan = plan;
    }
    const int mode = sens > 0 ? 2 : 3;
    MotG(k, mode, mode != in.modePrecedent);
    in.modeMouvement = mode;
    bool helice = false;
    for (int r = 0; r < 3; ++r) {
        // The two axes of the plane are written even when unchanged, which a full circle needs
        // since its end equals its start. The normal axis is written when it changed, and that
        // makes the move a helix.
        if (r == normale)
            helice = MotAxe(k, r, fin[r], false, in.incremental != 0);
        else
            MotAxe(k, r, fin[r], true, in.incremental != 0);
    }
    for (int r = 0; r < 3; ++r) {
        const int fonction = 11 + r;
        if (!Defini(k, fonction)) continue;
        float v;
        if (r == normale) {
            if (!helice) continue;
            v = centre[r];
        } else if (in.modeCentreSortie == 1) {
            // With start 10, centre 4 and end -2, mode 1 gives -6, mode 2 gives the unsigned 6 and
            // the other modes give 4.
            v = centre[r] - debut[r];
        } else if (in.modeCentreSortie == 2) {
            v = std::fabs(fin[r] - centre[r]);
        } else {
            v = centre[r];
        }
        float resolution = 1.0f;
        const int n = FormateValeur(k, fonction, v / in.facteurUnite, &resolution);
        EcritMot(k, fonction, float(n) / (resolution != 0.0f ? resolution : 1.0f), 0);
    }
    // The end's axis values for the time of the move.
    std::memcpy(in.positionOutil, a.fin, sizeof a.fin);
    AxesCibles(k);
    TempsDeplacement(k);
    std::memcpy(in.positionOutil, a.fin, sizeof a.fin);
    FinDeplacement(k);
    return 1;
}

int EcritSpline(NoyauAncien& k, int genre, int ordre, int nbNoeuds, const float* noeuds, const float* points)
{
    // The spline record (its order and knot count), then the curve sampled into motion
    // records of mode 6, so that the path shows it; the length of the samples.
    EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_GROUPE_AXES);
    if (!e) return -1;
    // Filled before the samples are written, since adding records may move the storage e points
    // to.
    e->code = int16_t(genre);
    MotEntier(e, 0, ordre);
    MotEntier(e, 1, nbNoeuds);
    const int premier = int(k.trajet.enregistrements.size()) - 1;
    // The curve is defined between these two knots: order 4 with knots 0 0 0 0 1 1 1 1 runs from
    // knot 3 to knot 4, so from 0 to 1.
    const float u0 = noeuds[ordre - 1], u1 = noeuds[nbNoeuds - ordre];
    constexpr int PAS = 32;
    float precedent[3];
    float longueur = 0.0f;
    for (int i = 0; i <= PAS; ++i) {
        // The last sample stops a millionth of the range short of the end, to stay inside the
        // final knot span.
        const float u = i == PAS ? u1 - 1e-6f * (u1 - u0) : u0 + (u1 - u0) * float(i) / float(PAS);
        float p[4] = {};
        if (!EvalueCourbeBSpline(3, 0, 1, ordre - 1, nbNoeuds, noeuds, points, u, p, nullptr, nullptr)) continue;
        if (i > 0) longueur += Vect3Distance(precedent, p);
        std::memcpy(precedent, p, sizeof precedent);
        if (i > 0) EcritOutil(k, MODE_SPLINE, p);
    }
    Dec(k).in.longueurSpline = longueur;
    return premier;
}

int DeplacementSpline(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    SplineCollectee& s = d.tr.spline;
    in.modeMouvement = MODE_SPLINE;
    const int n = int(s.noeuds.size());
    if (n == 0 || s.points.size() < size_t(4 * n)) return 1;
    const int o = s.ordre < 2 ? 2 : s.ordre;
    float somme = 0.0f;
    int dernier = -1;
    for (int debut = 0; debut < n;) {
        // A knot lower than its predecessor starts a new run: 0 0 1 1 0 0 2 2 gives two runs of
        // four.
        int fin = debut + 1;
        while (fin < n && s.noeuds[size_t(fin)] >= s.noeuds[size_t(fin - 1)]) ++fin;
        const int nb = fin - debut;
        // A run has nb - o control points, and one with none is passed over. Order 2 and four
        // knots give two points, and the tool goes to the second.
        if (nb - o >= 1) {
            // The run's control points are those of its knots, in order.
            const float* noeuds = s.noeuds.data() + debut;
            const float* points = s.points.data() + 4 * debut;
            const float* p = points + 4 * (nb - o - 1);
            std::memcpy(in.positionOutil, p, 3 * sizeof(float));
            AxesCibles(k);
            const int r = EcritSpline(k, 6, o, nb, noeuds, points);
            if (r < 0) return 3;
            somme += in.longueurSpline;
            dernier = r;
            FinDeplacement(k);
        }
        debut = fin;
    }
    in.modeMouvement = MODE_SPLINE;
    if (dernier >= 0) TempsSegmentSpline(k, dernier, somme);
    RecalculeProgrammes(k);
    // Emptied after the last run, as noeuds and points point into it.
    s = SplineCollectee{};
    return 0;
}

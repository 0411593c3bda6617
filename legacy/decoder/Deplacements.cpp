/*
 * Carries out the moves of the decoded program and writes them as axis, position and tool records.
 * MouvementPoint sends a target to a canned cycle, to a rapid that may be split, or straight to
 * ExecuteDeplacement, which derives the axis values, applies compensation and writes one or more
 * segments. ExecuteDeplacement and DeplacementRotatif both end with FinDeplacement, which makes
 * the current state the previous one for the next move. In the shared arrays in.axes and
 * axesPrecedents the linear axes are at 1 to 3, the rotary at 4 to 6, the third group at 7 to 9
 * and further groups from 13.
 */
#include "legacy/decoder/Deplacements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "legacy/decoder/Compensation.h"
#include "legacy/decoder/Cycles.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/TempsUsinage.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

Interpreteur& In(NoyauAncien& k) { return Dec(k).in; }

bool Tour(NoyauAncien& k) { return Dec(k).lec.genreCanal >= 2 && Dec(k).lec.genreCanal <= 5; }

} // namespace

// Brings in.axes into line with positionOutil and axeOutil, so those two must be set first. The
// rotary values are found before the linear ones, which depend on them.
void AxesCibles(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    float rotatifs[3];
    RotatifsDepuisAxe(k, in.axeOutil, rotatifs);
    float axes[9];
    for (int i = 0; i < 9; ++i) axes[i] = in.axes[1 + i];
    for (int i = 0; i < 3; ++i) axes[3 + i] = rotatifs[i];
    CinematiqueInverse(k, in.positionOutil, rotatifs, axes);
    for (int i = 0; i < 9; ++i) in.axes[1 + i] = axes[i];
    for (int i = 0; i < 18; ++i) in.axes[13 + i] = in.axesExtra[i];
}

namespace {

// The offset of the offset codes 45 to 48: the radius once or twice on each axis along the
// direction, with its sign.
void DecalageCodes(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    EtatCompensation& c = in.comp;
    float dir[3] = {c.direction[0], c.direction[1], c.direction[2]};
    if (Vect3Norme(dir) < 0.001f)
        for (int i = 0; i < 3; ++i) dir[i] = float(in.axesDonnes[1 + i] > 0 ? 1 : (in.axesDonnes[1 + i] < 0 ? -1 : 0));
    const int code = c.cote;
    const float fois = code == 47 || code == 48 ? 2.0f : 1.0f;
    const float signe = code == 46 || code == 48 ? -1.0f : 1.0f;
    // Each moving axis gets the full amount, not a share by angle: radius 5 with code 48 and a
    // direction towards X minus adds -1 x 2 x 5 x -1 = +10 on X.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(dir[i]) > 0.001f) c.decalageCumule[i] += signe * fois * c.rayon * (dir[i] > 0 ? 1.0f : -1.0f);
    std::memcpy(c.decalageApplique, c.decalageCumule, sizeof c.decalageApplique);
    c.decalageEnAttente = 1;
    // On this controller the sum restarts at each move, after its copy was taken; on the others
    // the offsets add up.
    if (Type(k) == CTRL_NUM760)
        for (float& v : c.decalageCumule) v = 0.0f;
    c.etat = 0;
}

} // namespace

void CinematiqueDirecte(NoyauAncien& k, const float* axes, float* point, float* axe)
{
    float valeurs[30] = {};
    std::memcpy(valeurs, axes, 9 * sizeof(float));
    AxesVersPointOutil(k, k.etat.numerosOutils, -1, valeurs, valeurs, point);
    if (axe) AxeOutilDepuisRotatifs(k, valeurs + 3, axe);
}

// Only the first six values of axes are written; the three after them are read for the kinematics
// and kept. rotatifs may point into axes itself, as in DeplacementRotatif, since each value is
// then copied onto itself.
void CinematiqueInverse(NoyauAncien& k, const float* point, const float* rotatifs, float* axes)
{
    float valeurs[30] = {};
    std::memcpy(valeurs, axes, 9 * sizeof(float));
    for (int i = 0; i < 3; ++i) valeurs[3 + i] = rotatifs[i];
    float lineaires[3];
    PointOutilVersAxes(k, k.etat.numerosOutils, -1, point, valeurs, lineaires);
    for (int i = 0; i < 3; ++i) axes[i] = lineaires[i];
    for (int i = 0; i < 3; ++i) axes[3 + i] = rotatifs[i];
}

void RotatifsDepuisAxe(NoyauAncien& k, const float* axe, float* rotatifs)
{
    Interpreteur& in = In(k);
    // A tool axis along plus Z keeps the present rotary values instead of solving for them; minus
    // Z does go to the solver.
    const bool zDroit = std::fabs(axe[0]) < 0.00001f && std::fabs(axe[1]) < 0.00001f && axe[2] > 0.0f;
    if (zDroit || k.machine.nbElements == 0) {
        // A machine without rotary heads keeps its rotary values.
        for (int i = 0; i < 3; ++i) rotatifs[i] = in.axes[4 + i];
        return;
    }
    AxesRotatifsPourDirection(k, axe, rotatifs);
}

void AxeOutilDepuisRotatifs(NoyauAncien& k, const float* rotatifs, float* axe)
{
    if (k.machine.nbElements == 0) {
        std::memcpy(axe, In(k).axeOutil, 3 * sizeof(float));
        return;
    }
    OutilDirection(k, -1, rotatifs, axe);
}

namespace {

// Absolute values lose the three origin offsets, then the scale: 150 with offsets 100, 0 and 10
// and scale 2 gives 20. A scale of 0 counts as none. The 17 values after the ninth are copied
// unchanged, so both arrays need 26 places.
void VersProgramme(NoyauAncien& k, const float* axes, float* programmes, bool incremental)
{
    EtatDecodeur& d = Dec(k);
    for (int i = 0; i < 9; ++i) {
        float v = axes[i];
        if (incremental)
            v -= d.in.axesPrecedents[1 + i];
        else
            v -= d.tr.offsetsOrigine[2][i] + d.tr.offsetsOrigine[3][i] + d.tr.decalagesOrigine[i];
        const float e = d.tr.echelles[i];
        programmes[i] = e != 0.0f ? v / e : v;
    }
    for (int i = 0; i < 17; ++i) programmes[9 + i] = axes[9 + i];
}

} // namespace

void AxesVersProgramme(NoyauAncien& k, const float* axes, float* programmes)
{
    VersProgramme(k, axes, programmes, Dec(k).tr.modeIncremental != 0);
}

void AxesVersProgrammeAbsolu(NoyauAncien& k, const float* axes, float* programmes)
{
    VersProgramme(k, axes, programmes, false);
}

bool CycleActif(NoyauAncien& k) { return In(k).cycle.etat != 0 && In(k).cycle.fin == 0; }

// For qsort on pairs of axis and time, shortest time first. Comparing rather than subtracting
// matters because a difference of 0.4 would become 0 as an int.
int CompareTempsAxe(const void* a, const void* b)
{
    const float ta = static_cast<const float*>(a)[1], tb = static_cast<const float*>(b)[1];
    return ta > tb ? 1 : (ta < tb ? -1 : 0);
}

void ExecuteDeplacement(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatCompensation& c = in.comp;
    if (in.cycle.drapeauDepart && (in.cycle.entree || Type(k) == CTRL_HEIDEN)) in.cycle.drapeauDepart = 0;
    AxesCibles(k);
    // Null moves.
    if (!CycleActif(k)) {
        // A rotary axis that was given counts as a real move even if unchanged; the others must
        // travel at least deplacementMinimum. The message does not stop the move.
        bool reel = false, donne = false;
        for (int i = 1; i <= 9; ++i) {
            if (!in.axesDonnes[i]) continue;
            donne = true;
            if (i >= 4 && i <= 6)
                reel = true;
            else if (std::fabs(in.axes[i] - in.axesPrecedents[i]) >= in.deplacementMinimum[i])
                reel = true;
        }
        if (donne && !reel) AfficheMessage(k, TextePp(k, PP_MOUVEMENT_NUL));
    }
    // Offsets and compensation.
    const bool codes = c.cote >= 45 && c.cote <= 48;
    if ((c.etat != 0 || codes) && !c.decalageEnAttente) {
        NormaleCompensation(k, in.axes + 4, c.normale);
        bool rotatifSeul = false, lineaire = false;
        for (int i = 1; i <= 3; ++i) lineaire = lineaire || in.axesDonnes[i];
        for (int i = 4; i <= 6; ++i) rotatifSeul = rotatifSeul || in.axesDonnes[i];
        // A purely rotary move has no direction of travel of its own; the previous one is held so
        // that compensation keeps a usable vector.
        if (rotatifSeul && !lineaire) {
            c.directionTenue = 1;
            std::memcpy(c.direction, c.directionPrecedente, sizeof c.direction);
        } else {
            c.directionTenue = 0;
            Vect3Difference(in.positionPrecedente, in.positionOutil, c.direction);
            Vect3Normalise(c.direction);
        }
        if (c.directionForcee) {
            std::memcpy(c.direction, c.directionPrecedente, sizeof c.direction);
            c.directionForcee = 0;
        }
        if (!codes) {
            CompenseRayon(k, c.directionPrecedente, c.direction, 0);
            if (c.etat == 3) {
                c.etat = 0;
                c.enregistrementEnAttente = 0;
            }
        } else if (c.etat != 0) {
            DecalageCodes(k);
        }
    }
    // Clamped rotary axes.
    static const char* noms[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
        if (in.bridages[i] && std::fabs(in.axes[4 + i] - in.axesPrecedents[4 + i]) > 0.00001f &&
            FonctionDefinie(k, 5 + i) > 0)
            SignaleMessageFormat(k, 2, "%s %s", TextePp(k, PP_AXE_BRIDE_DEPLACE), noms[i]);
    TempsDeplacement(k);
    int n = 1;
    bool tourne = false;
    for (int i = 4; i <= 6; ++i) tourne = tourne || std::fabs(in.axes[i] - in.axesPrecedents[i]) > 0.00001f;
    // Turning axes can swing the tool point off the straight line, so such a move is divided into
    // n steps; without a rotation one step is enough.
    if (tourne && k.machine.nbElements > 0) PasInterpolation(k, &n);
    if (n < 1) n = 1;
    auto Enregistrements = [&]() {
        if (in.enregistrementGroupe3) EcritAxesUVW(k, in.axes + 7);
        for (int g = 0; g < 6; ++g)
            if (in.enregistrementsGroupes[g]) EcritGroupeAxes(k, g, in.axes + 13 + 3 * g);
    };
    if (n == 1) {
        if (in.enregistrementAxes) EcritAxes(k, AXES_ET_POINTE);
        Enregistrements();
        if (c.decalageEnAttente)
            EcritPosition(k, 0, c.decalageApplique);
        else if (c.etat != 0)
            EcritPosition(k, 2, c.decalageApplique);
        // An offset by codes 45 to 48 belongs to one move; clearing the flag lets the next one
        // work out its own.
        if (codes && c.decalageEnAttente) c.decalageEnAttente = 0;
        EcritOutil(k, in.modeMouvement, in.positionOutil);
    } else {
        float debut[31], fin[31];
        std::memcpy(debut, in.axesPrecedents, sizeof debut);
        std::memcpy(fin, in.axes, sizeof fin);
        for (int i = 1; i <= n; ++i) {
            const float t = float(i) / float(n);
            // The axis values are interpolated, not the tool point: with n = 4 and B from 0 to 30
            // the steps are 7.5, 15, 22.5 and 30, and the point and axis follow from the
            // kinematics.
            for (int a = 1; a <= 30; ++a) in.axes[a] = debut[a] + (fin[a] - debut[a]) * t;
            float p[3], axe[3];
            CinematiqueDirecte(k, in.axes + 1, p, axe);
            std::memcpy(in.positionOutil, p, sizeof p);
            std::memcpy(in.axeOutil, axe, sizeof axe);
            if (c.etat != 0) {
                float o[3];
                for (int j = 0; j < 3; ++j)
                    o[j] = c.decalagePrecedent[j] + (c.decalageApplique[j] - c.decalagePrecedent[j]) * t;
                EcritPosition(k, 2, o);
            } else if (c.decalageEnAttente) {
                EcritPosition(k, 0, c.decalageApplique);
            }
            Enregistrements();
            EcritAxes(k, i == n ? AXES_ET_POINTE : AXES_SEULS);
            EcritOutil(k, in.modeMouvement, in.positionOutil);
        }
    }
    FinDeplacement(k);
}

// Runs after the records of a move are written. The direction is computed first because it needs
// positionPrecedente before that is overwritten.
void FinDeplacement(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatCompensation& c = in.comp;
    if (in.modeMouvement == MODE_ARC_HORAIRE || in.modeMouvement == MODE_ARC_ANTIHORAIRE) {
        std::memcpy(c.arcCentre, in.arc.centre, sizeof c.arcCentre);
        c.arcRayon = in.arc.rayon;
        std::memcpy(c.arcDebut, in.arc.debut, sizeof c.arcDebut);
        std::memcpy(c.arcFin, in.arc.fin, sizeof c.arcFin);
        std::memcpy(c.arcAxe, in.arc.axe, sizeof c.arcAxe);
        c.arcPrecedent = 1;
        DirectionTangenteArc(k, 1, in.arc, c.directionPrecedente);
    } else {
        c.arcPrecedent = 0;
        float v[3], w[3];
        Vect3Difference(in.positionPrecedente, in.positionOutil, v);
        // The direction counts in the compensation plane: with a normal along Z, (3, 4, -5)
        // becomes (0.6, 0.8, 0). A move along the normal projects to nothing and keeps its full
        // direction; one under 0.001 leaves the earlier direction in place.
        Vect3ProjettePlan(v, c.normale, w);
        if (Vect3Norme(w) >= 0.001f) {
            Vect3Normalise(w);
            std::memcpy(c.directionPrecedente, w, sizeof w);
        } else if (Vect3Norme(v) >= 0.001f) {
            Vect3Normalise(v);
            std::memcpy(c.directionPrecedente, v, sizeof v);
        }
    }
    std::memcpy(in.positionPrecedente, in.positionOutil, sizeof in.positionPrecedente);
    std::memcpy(in.axePrecedent, in.axeOutil, sizeof in.axePrecedent);
    std::memcpy(c.decalagePrecedent, c.decalageApplique, sizeof c.decalagePrecedent);
    in.modePrecedent = in.modeMouvement;
    c.rayonPrecedent = c.rayon;
    std::memcpy(in.axesPrecedents, in.axes, sizeof in.axes);
    std::memcpy(c.normalePrecedente, c.normale, sizeof c.normale);
    if (!in.sansSortie) {
        AxesVersProgramme(k, in.axes + 1, d.in.programmesSortie);
        std::memcpy(in.derniersProgrammes, d.in.programmesSortie, sizeof in.derniersProgrammes);
        std::memcpy(in.dernierDecalageCumule, c.decalageCumule, sizeof c.decalageCumule);
        std::memcpy(in.dernierDecalageApplique, c.decalageApplique, sizeof c.decalageApplique);
    }
    // Outside the channels accepted by Tour a mode lasts one move, so rapid and arc modes must be
    // set again before each move.
    if (!Tour(k)) in.modeMouvement = MODE_LINEAIRE;
    for (int& f : in.drapeauxSortie) f = 0;
    for (int& a : in.axesDonnes) a = 0;
}

// Turns the rotary axes to the values in in.axes and writes the records itself, without the
// compensation and null-move checks of ExecuteDeplacement.
void DeplacementRotatif(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    int n = 1;
    if (k.machine.nbElements > 0) PasInterpolation(k, &n);
    if (n < 1) n = 1;
    float cible[3], precedent[3];
    for (int i = 0; i < 3; ++i) cible[i] = in.axes[4 + i], precedent[i] = in.axesPrecedents[4 + i];
    float pivot[3] = {};
    // In mode 2 the point one tool length up the axis stays fixed and the tip swings: with length
    // 100, tip at the origin and axis (0, 0, 1), the pivot is (0, 0, 100), and turning the axis to
    // (1, 0, 0) brings the tip to (-100, 0, 100).
    if (in.modeCinematique == 2) {
        float axe[3];
        AxeOutilDepuisRotatifs(k, precedent, axe);
        for (int i = 0; i < 3; ++i) pivot[i] = in.positionOutil[i] + in.longueurOutil * axe[i];
    }
    for (int i = 1; i <= n; ++i) {
        const float t = float(i) / float(n);
        float r[3];
        for (int j = 0; j < 3; ++j) r[j] = precedent[j] + (cible[j] - precedent[j]) * t;
        for (int j = 0; j < 3; ++j) in.axes[4 + j] = r[j];
        AxeOutilDepuisRotatifs(k, r, in.axeOutil);
        std::memcpy(in.axeOrigine, in.axeOutil, sizeof in.axeOrigine);
        if (in.modeCinematique == 2) {
            for (int j = 0; j < 3; ++j) in.positionOutil[j] = pivot[j] - in.longueurOutil * in.axeOutil[j];
        } else {
            float p[3];
            CinematiqueDirecte(k, in.axes + 1, p, nullptr);
            std::memcpy(in.positionOutil, p, sizeof p);
        }
        in.modeMouvement = MODE_RAPIDE;
        EcritAxes(k, i < n ? AXES_SEULS : AXES_ET_POINTE);
        EcritOutil(k, MODE_RAPIDE, in.positionOutil);
    }
    // In mode 2 the steps moved the tip without touching the linear values; they are recomputed
    // before FinDeplacement records them as the previous ones.
    CinematiqueInverse(k, in.positionOutil, in.axes + 4, in.axes + 1);
    FinDeplacement(k);
}

namespace {

// The start (the previous axis values) and the target (the axis values of the current tool
// position and axis) of a rapid move split into segments.
void DepartCible(NoyauAncien& k, float* depart, float* cible)
{
    Interpreteur& in = In(k);
    for (int i = 0; i < 9; ++i) depart[i] = in.axesPrecedents[1 + i];
    AxesCibles(k);
    for (int i = 0; i < 9; ++i) cible[i] = in.axes[1 + i];
}

// One rapid segment to axis values: the tool position and axis follow by the kinematics.
void SegmentRapide(NoyauAncien& k, const float* axes)
{
    Interpreteur& in = In(k);
    std::memcpy(in.axes + 1, axes, 9 * sizeof(float));
    float pt[3], axe[3];
    // ExecuteDeplacement derives the axis values anew from the tool position and axis, so both
    // must match the requested values first.
    CinematiqueDirecte(k, in.axes + 1, pt, axe);
    std::memcpy(in.positionOutil, pt, sizeof pt);
    std::memcpy(in.axeOutil, axe, sizeof axe);
    // Set for each segment, because FinDeplacement may have put the mode back to linear.
    in.modeMouvement = MODE_RAPIDE;
    ExecuteDeplacement(k);
}

} // namespace

void DeplacementRapide(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    float depart[9], cible[9];
    if (in.strategieRapide == 1) {
        DepartCible(k, depart, cible);
        float paires[9][2];
        float somme = 0.0f;
        for (int i = 0; i < 9; ++i) {
            const bool defini = FonctionDefinie(k, 2 + i) > 0;
            const float v = in.vitessesRapides[1 + i];
            paires[i][0] = defini ? float(i) : -1.0f;
            paires[i][1] = defini && v > 0.0f ? std::fabs(cible[i] - depart[i]) / v * 60.0f : 0.0f;
            somme += paires[i][1];
        }
        if (somme < 0.01f) {
            SegmentRapide(k, cible);
            return;
        }
        // Each axis arrives in turn, the slower ones still moving.
        std::qsort(paires, 9, sizeof paires[0], CompareTempsAxe);
        float axes[9];
        std::memcpy(axes, depart, sizeof axes);
        // X over 100 and Y over 300, both at 6000, take 1 s and 3 s: the first segment ends at
        // X100 Y100, the second at Y300. The ascending order also ensures that the divisor, at q
        // >= p, is above the limit just tested.
        for (int p = 0; p < 9; ++p) {
            if (paires[p][0] < 0 || paires[p][1] <= 0.00001f) continue;
            for (int q = p; q < 9; ++q) {
                if (paires[q][0] < 0) continue;
                const int a = int(paires[q][0]);
                axes[a] = depart[a] + (cible[a] - depart[a]) * std::min(1.0f, paires[p][1] / paires[q][1]);
            }
            SegmentRapide(k, axes);
        }
        return;
    }
    if (in.strategieRapide == 2) {
        DepartCible(k, depart, cible);
        const bool monte = cible[2] > depart[2];
        const int etapes[3][9] = {
            {0, 0, 1, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 0, 0, 0, 0}};
        // Rising, Z goes first and the rotary stage last; descending or level, the order is
        // reversed. X and Y are thus crossed at the higher of the two Z levels.
        const int ordre[3] = {monte ? 0 : 2, 1, monte ? 2 : 0};
        float courant[9];
        std::memcpy(courant, depart, sizeof courant);
        for (int e : ordre) {
            for (int i = 0; i < 9; ++i)
                if (etapes[e][i]) courant[i] = cible[i];
            SegmentRapide(k, courant);
        }
        return;
    }
    in.modeMouvement = MODE_RAPIDE;
    ExecuteDeplacement(k);
}

// An active cycle has precedence over the movement mode, so a point reached in rapid mode still
// runs the cycle.
void MouvementPoint(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    if (CycleActif(k) && CycleSurGroupe3(k))
        ExecuteCycleAxesModaux(k);
    else if (CycleActif(k))
        ExecuteCycle(k);
    else if (in.modeMouvement == MODE_RAPIDE)
        DeplacementRapide(k);
    else
        ExecuteDeplacement(k);
    if (in.brocheTour.tourne) RepereBroche(k);
}

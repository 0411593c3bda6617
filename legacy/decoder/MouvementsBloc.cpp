#include "legacy/decoder/MouvementsBloc.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "legacy/decoder/CodesCl.h"
#include "legacy/decoder/Deplacements.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// The in-plane axes (first, second) and the normal of the working plane.
void AxesDuPlan(int plan, int& a, int& b, int& n)
{
    switch (plan) {
    case 2: a = 2, b = 0, n = 1; break; // ZX
    case 3: a = 1, b = 2, n = 0; break; // YZ
    default: a = 0, b = 1, n = 2; break;
    }
}

void Mot(CommandeCl& c, int mot, float valeur)
{
    if (c.nbMots >= NB_MOTS_COMMANDE) return;
    c.mots[c.nbMots] = mot;
    c.valeurs[c.nbMots] = valeur;
    ++c.nbMots;
}

void Triple(CommandeCl& c, const float* v)
{
    for (int i = 0; i < 3; ++i) Mot(c, 0, v[i]);
}

// The arc command: centre and radius, axis, first and last point, and the value after keyword 28.
void CommandeArc(CommandeCl& c, const float* centre, float rayon, const float* axe, const float* debut,
                 const float* fin, float tours)
{
    c.code = CL_ARC;
    c.nbMots = 0;
    Mot(c, 2, 0.0f);
    Triple(c, centre);
    Mot(c, 0, rayon);
    Mot(c, 3003, 0.0f);
    Triple(c, axe);
    Mot(c, 57, 0.0f);
    Triple(c, debut);
    Mot(c, 58, 0.0f);
    Triple(c, fin);
    Mot(c, 28, 0.0f);
    Mot(c, 0, tours);
}

float Distance(const float* a, const float* b, int i, int j) { return std::hypot(a[i] - b[i], a[j] - b[j]); }

// The centre of a circle through three points; 1 when they are in line.
int CentreTroisPoints(const float* p, const float* q, const float* r, float* centre)
{
    float u[3], w[3], n[3];
    Vect3Difference(q, p, u);
    Vect3Difference(r, q, w);
    Vect3Vectoriel(u, w, n);
    if (Vect3Normalise(n)) return 1;
    // The bisector of p-q and of q-r, each along n x chord, intersected in the plane.
    float m1[3], m2[3], d1[3], d2[3];
    for (int i = 0; i < 3; ++i) m1[i] = (p[i] + q[i]) * 0.5f, m2[i] = (q[i] + r[i]) * 0.5f;
    Vect3Vectoriel(n, u, d1);
    Vect3Vectoriel(n, w, d2);
    // m1 + s d1 = m2 + t d2: solved by the cross products with d2.
    float d1d2[3], m[3], md2[3];
    Vect3Vectoriel(d1, d2, d1d2);
    const float den = Vect3Scalaire(d1d2, d1d2);
    if (den < 1e-12f) return 1;
    Vect3Difference(m2, m1, m);
    Vect3Vectoriel(m, d2, md2);
    const float s = Vect3Scalaire(md2, d1d2) / den;
    for (int i = 0; i < 3; ++i) centre[i] = m1[i] + s * d1[i];
    return 0;
}

} // namespace

void DecalagesOrigine(NoyauAncien& k, float* valeurs)
{
    const Traduction& tr = Dec(k).tr;
    if (tr.repereLocal) return;
    for (int i = 0; i < 9; ++i)
        valeurs[i] += tr.offsetsOrigine[2][i] + tr.offsetsOrigine[3][i] + tr.decalagesOrigine[i];
    if (tr.origineCourante & 0xff)
        for (int i = 0; i < 9; ++i) valeurs[i] += tr.offsetsOrigine[0][i] + tr.offsetsOrigine[1][i];
}

namespace {

// The rotary working plane: a point of the plane (its first two axes along the plane's two
// directions, the third along its normal, from its origin) becomes the machine's; the tool
// stands along the normal, through the machine's kinematics when it has rotary axes.
void PointDuPlanRotatif(NoyauAncien& k, float* v)
{
    const Traduction& tr = Dec(k).tr;
    float u[3], w[3], n[3];
    std::memcpy(u, tr.planPremier, sizeof u);
    if (Vect3Normalise(u)) u[0] = 1, u[1] = 0, u[2] = 0;
    // The second direction made square to the first.
    const float p = Vect3Scalaire(tr.planSecond, u);
    for (int i = 0; i < 3; ++i) w[i] = tr.planSecond[i] - p * u[i];
    if (Vect3Normalise(w)) w[0] = -u[1], w[1] = u[0], w[2] = 0;
    Vect3Vectoriel(u, w, n);
    float point[3];
    for (int i = 0; i < 3; ++i) point[i] = tr.planOrigine[i] + v[0] * u[i] + v[1] * w[i] + v[2] * n[i];
    if (k.machine.nbElements == 0) {
        std::memcpy(v, point, sizeof point);
        return;
    }
    float rotatifs[3], axes[9];
    RotatifsDepuisAxe(k, n, rotatifs);
    std::memcpy(axes, v, sizeof axes);
    CinematiqueInverse(k, point, rotatifs, axes);
    std::memcpy(v, axes, 6 * sizeof(float));
}

} // namespace

void ProgrammeVersAxes(NoyauAncien& k, const float* programmes, float* out)
{
    EtatDecodeur& d = Dec(k);
    const Traduction& tr = d.tr;
    const Interpreteur& in = d.in;
    float v[27];
    std::memcpy(v, programmes, sizeof v);
    int a, b, n;
    AxesDuPlan(in.plan, a, b, n);
    if (tr.transformationPolaire) {
        const float p1 = v[a], q = v[b];
        v[a] = std::sqrt(p1 * p1 + q * q);
        v[b] = 0.0f;
        v[9] = float(std::atan2(q, p1) * 57.29577951308232);
    } else if (tr.modePolaire) {
        // Polar input: the point from the programmed (or current) position by the polar radius
        // (place 13) and angle (place 10), in degrees.
        const double angle = double(v[9]) * 0.017453292519943295;
        v[a] += v[12] * float(std::cos(angle));
        v[b] += v[12] * float(std::sin(angle));
        if (!tr.modeIncremental)
            for (int i = 0; i < 3; ++i) v[i] += tr.centreRotation[i] + tr.translation[i];
    } else {
        // The point, the centre words and the third triple turned by the programmed frame.
        for (int t : {0, 9, 6}) {
            float r[3];
            Mat33FoisVect3(tr.rotation, v + t, r);
            std::memcpy(v + t, r, sizeof r);
        }
        // The frame's own translation (TRANS, ATRANS) with it.
        if (!tr.modeIncremental)
            for (int i = 0; i < 3; ++i) v[i] += tr.centreRotation[i] + tr.translation[i];
    }
    for (int i = 0; i < 9; ++i) v[i] *= tr.echelles[i];
    if (tr.modeIncremental) {
        for (int i = 0; i < 9; ++i) v[i] += in.axes[1 + i];
    } else if (tr.planRotatifActif) {
        PointDuPlanRotatif(k, v);
    } else {
        DecalagesOrigine(k, v);
    }
    std::memcpy(out, v, sizeof v);
}

void MouvementBlocVersCl(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    CommandeCl& c = d.commande;
    c.code = CL_AUCUN;
    c.nbMots = 0;
    // The programmed values: the block's words, the current position for the axes it leaves.
    float courants[26];
    AxesVersProgramme(k, in.axes + 1, courants);
    float p[27] = {};
    for (int i = 0; i < 9; ++i) {
        const int f = FN_XX + i;
        p[i] = tr.motsProgrammes[f] ? tr.valeursProgrammees[f] : (tr.modeIncremental ? 0.0f : courants[i]);
    }
    for (int i = 0; i < 3; ++i) p[9 + i] = tr.motsProgrammes[FN_II + i] ? tr.valeursProgrammees[FN_II + i] : 0.0f;
    if (tr.modePolaire && !tr.transformationPolaire) p[9] = tr.polaire[0], p[12] = tr.polaire[1];
    float cible[27];
    ProgrammeVersAxes(k, p, cible);
    const bool rotation = tr.rotation[0] < 0.9998f || tr.rotation[4] < 0.9998f || tr.rotation[8] < 0.9998f;
    const bool cycle = CycleActif(k);
    // Under polar input the plane's axes come from the radius and angle, programmed or not.
    const bool polaire = tr.modePolaire && !tr.transformationPolaire;
    if (!tr.planRotatifActif && !cycle && !rotation && !polaire)
        for (int i = 0; i < 9; ++i)
            if (!tr.motsProgrammes[FN_XX + i]) cible[i] = in.axes[1 + i];
    int a, b, n;
    AxesDuPlan(in.plan, a, b, n);
    // The word of the cycle axis gives the bottom of the hole (as the point's level, or on
    // FANUC as the cycle's depth).
    if (cycle && tr.motsProgrammes[FN_XX + n]) in.cycle.profondeurDonnee = 1;
    if (cycle && Type(k) == CTRL_FANUC && tr.motsProgrammes[FN_XX + n]) {
        // FANUC: the word of the cycle axis is the bottom of the hole; the point stays at the
        // current level.
        EtatCycle& cy = in.cycle;
        if (tr.modeIncremental) {
            cy.profondeur = -tr.valeursProgrammees[FN_XX + n];
            cy.modeProfondeur = 3;
        } else {
            cy.profondeur = cible[n];
            cy.modeProfondeur = 2;
        }
        cible[n] = in.axes[1 + n];
    }
    float fin[3], axe[3];
    CinematiqueDirecte(k, cible, fin, axe);
    const int mode = in.modeMouvement;
    if (mode == MODE_LINEAIRE || mode == MODE_RAPIDE || mode == MODE_DEGAGEMENT) {
        c.code = CL_GOTO;
        Triple(c, fin);
        bool change = false;
        for (int i = 0; i < 3; ++i) change = change || std::fabs(axe[i] - in.axeOutil[i]) > 0.001f;
        if (change) Triple(c, axe);
        return;
    }
    float debut[3];
    std::memcpy(debut, in.positionOutil, sizeof debut);
    if (mode == MODE_ARC_HORAIRE || mode == MODE_ARC_ANTIHORAIRE) {
        float centre[3];
        const float* mots = cible + 9; // the centre words, turned and scaled
        const float du = fin[a] - debut[a], dv = fin[b] - debut[b];
        const float corde = std::sqrt(du * du + dv * dv);
        if (tr.rayonProgramme) {
            const float r = std::fabs(tr.rayon);
            if (d.cfg.varianteTigre && corde < 0.001f) {
                for (int i = 0; i < 3; ++i) centre[i] = mots[i];
            } else {
                float h2 = r * r - corde * corde / 4.0f;
                if (h2 < 0.001f && std::fabs(2.0f * r - corde) > 0.001f) {
                    AfficheMessage(k, TextePp(k, PP_ARC_IMPOSSIBLE));
                    h2 = 0.0f;
                }
                float s = tr.rayon < 0.0f ? -1.0f : 1.0f;
                if (tr.rayonProgramme != 2) s *= mode == MODE_ARC_ANTIHORAIRE ? 1.0f : -1.0f;
                for (int i = 0; i < 3; ++i)
                    if (i != n && tr.echelles[i] < 0.0f) s = -s;
                const float h = corde > 0.0f ? s * std::sqrt(std::fabs(h2)) / corde : 0.0f;
                centre[a] = (debut[a] + fin[a]) / 2.0f - h * dv;
                centre[b] = (debut[b] + fin[b]) / 2.0f + h * du;
                centre[n] = debut[n];
            }
        } else if (tr.modeCentre == 1) {
            // Offsets from the start, turned with the point.
            for (int i = 0; i < 3; ++i) centre[i] = debut[i] + mots[i];
            centre[n] = debut[n];
        } else if (tr.modeCentre == 3) {
            // Unsigned offsets: the sign combination that puts both points at one radius.
            float meilleur = 1e30f;
            std::memcpy(centre, debut, sizeof centre);
            for (int sa : {1, -1})
                for (int sb : {1, -1}) {
                    float decalage[3] = {}, tourne[3], essai[3];
                    decalage[a] = float(sa) * std::fabs(p[9 + a]);
                    decalage[b] = float(sb) * std::fabs(p[9 + b]);
                    Mat33FoisVect3(tr.rotation, decalage, tourne);
                    for (int i = 0; i < 3; ++i) essai[i] = debut[i] + tourne[i];
                    essai[n] = debut[n];
                    const float r1 = Distance(debut, essai, a, b), r2 = Distance(fin, essai, a, b);
                    const float ecart = std::fabs(r1 * r1 - r2 * r2);
                    if (ecart < 1.0f && ecart < meilleur) {
                        meilleur = ecart;
                        std::memcpy(centre, essai, sizeof centre);
                    }
                }
        } else {
            for (int i = 0; i < 3; ++i) centre[i] = tr.motsProgrammes[FN_II + i] ? mots[i] : debut[i];
            centre[n] = debut[n];
        }
        const float r1 = Distance(debut, centre, a, b), r2 = Distance(fin, centre, a, b);
        if (std::fabs(r1 - r2) > 0.01f)
            SignaleMessageFormat(k, 2, "%s : %s%5.4f", TextePp(k, PP_ARC_IMPOSSIBLE), TexteMsgMenu(k, MNU_ECART_RAYONS),
                                 double(r1 - r2));
        float axeArc[3] = {0, 0, 0};
        axeArc[n] = mode == MODE_ARC_HORAIRE ? 1.0f : -1.0f;
        float tourne[3];
        Mat33FoisVect3(tr.rotation, axeArc, tourne);
        float tours = 0.0f;
        const float vn = tr.motsProgrammes[FN_II + n] ? p[9 + n] : 0.0f;
        if (std::fabs(vn) > 0.001f) tours = d.cfg.varianteSiemens840d ? vn - 1.0f : std::fabs((fin[n] - debut[n]) / vn);
        CommandeArc(c, centre, r1, tourne, debut, fin, tours);
        return;
    }
    if (mode == MODE_ARC_TROIS_POINTS || mode == MODE_CERCLE_TROIS_POINTS) {
        if (!tr.troisPoints) {
            std::memcpy(tr.pointsTrois[0], debut, sizeof debut);
            std::memcpy(tr.pointsTrois[1], fin, sizeof fin);
            tr.troisPoints = 1;
            return;
        }
        tr.troisPoints = 0;
        std::memcpy(tr.pointsTrois[2], fin, sizeof fin);
        float centre[3];
        if (CentreTroisPoints(tr.pointsTrois[0], tr.pointsTrois[1], tr.pointsTrois[2], centre)) {
            AfficheMessage(k, TextePp(k, PP_ARC_IMPOSSIBLE));
            return;
        }
        float u[3], w[3], normale[3];
        Vect3Difference(tr.pointsTrois[1], tr.pointsTrois[0], u);
        Vect3Difference(tr.pointsTrois[2], tr.pointsTrois[1], w);
        Vect3Vectoriel(u, w, normale);
        Vect3Normalise(normale);
        // The arc axis turns as G2 does along the normal: a counter-clockwise arc is -normal.
        for (float& x : normale) x = -x;
        const float rayon = Vect3Distance(tr.pointsTrois[0], centre);
        const float* dernier = mode == MODE_CERCLE_TROIS_POINTS ? tr.pointsTrois[0] : tr.pointsTrois[2];
        CommandeArc(c, centre, rayon, normale, tr.pointsTrois[0], dernier, 0.0f);
        return;
    }
}

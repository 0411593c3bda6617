#include "legacy/decoder/Cycles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/Deplacements.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EntitesApt.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FonctionsG.h"
#include "legacy/decoder/MacrosAppel.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/MouvementsBloc.h"
#include "legacy/decoder/TempsUsinage.h"
#include "legacy/decoder/MouvementsCirculaires.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Poche.h"

namespace {

Interpreteur& In(NoyauAncien& k) { return Dec(k).in; }

bool Tour(NoyauAncien& k) { return Dec(k).lec.genreCanal >= 2 && Dec(k).lec.genreCanal <= 5; }

// The tool-axis register of the cycle axis (0 X, 1 Y, 2 Z).
int Registre(const float* axe)
{
    int r = 2;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(axe[i]) > std::fabs(axe[r])) r = i;
    return r;
}

// The first third-group axis (0 U, 1 V, 2 W) that the cycle works on, or -1.
int AxeGroupe3(const EtatCycle& c)
{
    for (int j = 0; j < 3; ++j)
        if (c.drapeauxAxes[6 + j] == 1) return j;
    return -1;
}

// The level of the point of `position` whose tool-axis register is v: the register of the
// third group (its value at the point) when the cycle works on one of its axes.
float NiveauRegistre(NoyauAncien& k, const EtatCycle& c, const float* position, float v)
{
    const int g = AxeGroupe3(c);
    if (g >= 0) return v - In(k).axes[7 + g];
    const int r = Registre(c.axe);
    return (v - position[r]) * (c.axe[r] < 0 ? -1.0f : 1.0f);
}

float Niveau(const EtatCycle& c, const float* position, const float* point)
{
    float d[3];
    Vect3Difference(position, point, d);
    return Vect3Scalaire(d, c.axe);
}

// One move of the cycle to the point at a level above P: mode 0 feed, 1 rapid, 4 rapid
// retraction. With the third group's values at the point (base2), its cycle axes follow.
void Va(NoyauAncien& k, const float* P, const float* base2, float niveau, int mode)
{
    Interpreteur& in = In(k);
    PlaceSurAxeCycle(k, P, base2, niveau);
    in.modeMouvement = mode;
    // The ISO output of a CL program writes the cycle's moves as blocks.
    if (Dec(k).sortieIsoCl) {
        if (EcritBlocLineaire(k)) FinBlocIso(k);
    } else {
        ExecuteDeplacement(k);
    }
}

void Tempo(NoyauAncien& k)
{
    const EtatCycle& c = In(k).cycle;
    if (c.tempo > 0.0f) AjouteTempsUsinage(k, std::min(c.tempo, In(k).limiteTempo));
}

// The cycle record: the cycle's G number and its bottom point.
void EnregistreCycle(NoyauAncien& k, const float* fond)
{
    EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_CYCLE);
    if (!e) return;
    const EtatCycle& c = In(k).cycle;
    e->code = int16_t(c.entree >= 0 && c.entree < NB_FONCTIONS ? EntierLu(c.tableG[c.entree], 0) : 0);
    for (int i = 0; i < 3; ++i) e->valeurs[i] = fond[i];
}

} // namespace

void PlansCycle(NoyauAncien& k, const float* position, float* profondeur, float* r, float* retour, float* depart)
{
    Interpreteur& in = In(k);
    EtatCycle& c = in.cycle;
    if (c.drapeauDepart)
        for (int i = 0; i < 9; ++i) c.axesDepart[i] = in.axesPrecedents[1 + i];
    else
        for (int i = 0; i < 9; ++i) in.axesPrecedents[1 + i] = c.axesDepart[i];
    float p[3] = {position[0], position[1], position[2]};
    const int type = Type(k);
    if (Dec(k).tr.modeIncremental && type == CTRL_FANUC)
        for (int i = 0; i < 3; ++i) p[i] += c.valeurR * c.axe[i];
    float S[3];
    CinematiqueDirecte(k, c.axesDepart, S, nullptr);
    *depart = Niveau(c, p, S);
    if (c.modeR == 1)
        *r = c.valeurR;
    else if (c.modeR == 2)
        *r = NiveauRegistre(k, c, p, c.valeurR);
    else if (c.modeR == 0 && (type == CTRL_NUM760 || type == CTRL_FANUC))
        *r = *depart;
    else if (c.modeR > 2)
        *r = Niveau(c, p, c.pointReference);
    else
        *r = 0.0f;
    if (c.modeProfondeur == 1)
        *profondeur = c.profondeur;
    else if (c.modeProfondeur == 2)
        *profondeur = NiveauRegistre(k, c, p, c.profondeur);
    else if (c.modeProfondeur == 3)
        *profondeur = *r - c.profondeur;
    else
        *profondeur = 0.0f;
    const int reg = Registre(c.axe);
    if (c.modeRetour == 2 || c.modeRetour == 3) c.retour = c.axesDepart[reg];
    switch (c.modeRetour) {
    case 4: *retour = NiveauRegistre(k, c, p, c.retour); break;
    case 3: *retour = c.retour - p[reg]; break;
    case 1: *retour = c.retour + (c.modeProfondeur == 3 ? *r : 0.0f); break;
    case 2: *retour = Niveau(c, p, c.pointReference); break;
    default: *retour = *r; break;
    }
    if (type == CTRL_HEIDEN) {
        *profondeur += *r;
        *r = 0.0f;
        *retour = 0.0f;
    }
}

namespace {

// The arc of a pocket or a slot, from the tool position about a centre to an end, in the
// cycle's circular mode.
void ArcCycle(NoyauAncien& k, int mode, const float* centre, float rayon, const float* fin)
{
    Interpreteur& in = In(k);
    const EtatCycle& c = in.cycle;
    DefinitionArc& a = in.arc;
    a = DefinitionArc{};
    std::memcpy(a.centre, centre, sizeof a.centre);
    std::memcpy(a.debut, in.positionOutil, sizeof a.debut);
    std::memcpy(a.fin, fin, sizeof a.fin);
    for (int i = 0; i < 3; ++i) a.axe[i] = mode == MODE_ARC_ANTIHORAIRE ? -c.axe[i] : c.axe[i];
    a.rayon = rayon;
    in.modeMouvement = mode;
    ExecuteArc(k, 0);
}

void Ligne(NoyauAncien& k, const float* p)
{
    Interpreteur& in = In(k);
    std::memcpy(in.positionOutil, p, 3 * sizeof(float));
    in.modeMouvement = MODE_LINEAIRE;
    ExecuteDeplacement(k);
}

// The first in-plane axis of the working plane.
int PremierAxe(NoyauAncien& k) { return In(k).plan == 3 ? 1 : (In(k).plan == 2 ? 2 : 0); }

// One circle of a pocket: out from the centre along the first in-plane axis, a full turn,
// back to the centre.
void CerclePoche(NoyauAncien& k, int mode, const float* centre, float r)
{
    float p[3] = {centre[0], centre[1], centre[2]};
    p[PremierAxe(k)] += r;
    Ligne(k, p);
    ArcCycle(k, mode, centre, r, p);
    Ligne(k, centre);
}

// The radii step, 2 step, ... below the final radius, then the final radius itself.
std::vector<float> RayonsPasses(float pas, float final)
{
    std::vector<float> r;
    for (float v = pas; v < final - 0.001f && r.size() < 10000; v += pas) r.push_back(v);
    r.push_back(final);
    return r;
}

} // namespace

void CyclePocheCirculaire(NoyauAncien& k, int mode, const float* point, float diametre, float pas)
{
    if ((mode != MODE_ARC_HORAIRE && mode != MODE_ARC_ANTIHORAIRE) || diametre < 0.01f || pas < 0.01f) return;
    const float centre[3] = {point[0], point[1], point[2]}; // the point may be the tool position
    for (float r = pas; r < diametre * 0.5f; r += pas) CerclePoche(k, mode, centre, r);
}

void CyclePocheCirculairePourcent(NoyauAncien& k, int mode, const float* point)
{
    if (mode != MODE_ARC_HORAIRE && mode != MODE_ARC_ANTIHORAIRE) return;
    const float centre[3] = {point[0], point[1], point[2]};
    const EtatCycle& c = In(k).cycle;
    const float diametreOutil = 2.0f * RayonEnService(k);
    const float pas = diametreOutil * c.pourcentage / 100.0f;
    float final = c.diametre * 0.5f - diametreOutil * 0.5f;
    if (final < 0.001f) {
        AfficheMessage(k, TextePp(k, PP_OUTIL_TROP_GRAND_POCHE));
        final = 0.0f;
    }
    if (c.diametre < 0.01f || pas < 0.01f) {
        AfficheMessage(k, TextePp(k, PP_OUTIL_TROP_GRAND_POCHE));
        return;
    }
    if (final < 0.001f) return;
    for (float r : RayonsPasses(pas, final)) CerclePoche(k, mode, centre, r);
}

void CycleRainure(NoyauAncien& k, int mode, const float* point)
{
    if (mode != MODE_ARC_HORAIRE && mode != MODE_ARC_ANTIHORAIRE) return;
    const float centre[3] = {point[0], point[1], point[2]};
    EtatCycle& c = In(k).cycle;
    c.pourcentage = 70.0f;
    c.diametre = c.largeurRainure;
    const float diametreOutil = 2.0f * RayonEnService(k);
    const float rayonOutil = diametreOutil * 0.5f;
    const float pas = diametreOutil * 0.7f;
    float final = c.largeurRainure * 0.5f - rayonOutil;
    if (final < 0.001f) {
        AfficheMessage(k, TextePp(k, PP_OUTIL_TROP_GRAND_RAINURE));
        final = 0.0f;
    }
    float droite = c.longueurRainure - 2.0f * (final + rayonOutil);
    if (droite < 0.001f) {
        AfficheMessage(k, TextePp(k, PP_OUTIL_TROP_GRAND_RAINURE));
        final = 0.0f;
        droite =
            c.longueurRainure - 2.0f * rayonOutil > 0.0f ? c.longueurRainure - 2.0f * rayonOutil : c.longueurRainure;
    }
    if (pas < 0.01f) {
        AfficheMessage(k, TextePp(k, PP_OUTIL_TROP_GRAND_RAINURE));
        return;
    }
    // Closed oblongs whose straight sides run along Y, from the centre to T.
    const int a = PremierAxe(k);
    float T[3] = {centre[0], centre[1] + droite, centre[2]};
    for (float r : RayonsPasses(pas, final)) {
        Ligne(k, T);
        float p[3] = {T[0], T[1], T[2]};
        p[a] += r;
        Ligne(k, p);
        float q[3] = {T[0], T[1], T[2]};
        q[a] -= r;
        if (r > 0.0f) ArcCycle(k, mode, T, r, q);
        float m[3] = {centre[0], centre[1], centre[2]};
        m[a] -= r;
        Ligne(k, m);
        float n[3] = {centre[0], centre[1], centre[2]};
        n[a] += r;
        if (r > 0.0f) ArcCycle(k, mode, centre, r, n);
        Ligne(k, p);
    }
}

void CycleCl(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatCycle& c = in.cycle;
    const EtatApt& a = k.apt;
    if (a.cycle <= 0 || a.cycle > 9) {
        // CYCLE/OFF (or a kind that is no drilling entry) ends the cycle.
        if (c.etat != 0) CycleFixe(k, 0);
        return;
    }
    CycleFixe(k, a.cycle);
    c.tableG[a.cycle] = float(80 + a.cycle);
    std::memcpy(c.axe, in.axeOutil, sizeof c.axe);
    // The depth below the point and the clearance above it; the feed after IPM or MMPM
    // (per minute), IPR or MMPR (per revolution).
    if (a.cycleValeurs[0] >= 0.0f) c.profondeur = -a.cycleValeurs[0], c.modeProfondeur = 1, c.profondeurDonnee = 1;
    if (a.cycleValeurs[1] >= 0.0f) c.valeurR = a.cycleValeurs[1], c.modeR = 1;
    const CommandeCl& cmd = d.commande;
    for (int i = 0; i + 1 < cmd.nbMots; ++i) {
        const int m = cmd.mots[i];
        if ((m != 73 && m != 74 && m != 315 && m != 316) || cmd.mots[i + 1] != 0) continue;
        const bool tour = m == 74 || m == 316;
        in.modeAvance = tour ? 1 : 0;
        (tour ? in.avanceTour : in.avanceMinute) = cmd.valeurs[i + 1];
        c.modeAvanceCycle = in.modeAvance, c.avanceCycle = cmd.valeurs[i + 1];
        TraceEtat(k, 2);
    }
}

namespace {

// The word that gives a cycle's depth: the family's depth word, else the cycle axis (the
// point's level is the bottom of the hole).
std::string MotProfondeur(NoyauAncien& k)
{
    for (int f : {FN_C_EEI, FN_C_EE, FN_C_EEIR})
        if (FonctionDefinie(k, f) >= 0)
            if (const char* l = NomCodeFonction(k, f)) return l;
    const char* l = NomCodeFonction(k, FN_XX + Registre(In(k).cycle.axe));
    return l ? l : "";
}

// A cycle without its depth drills nothing: reported with the word it lacks, the tool goes
// over the point at its level.
void RefuseSansProfondeur(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    EtatCycle& c = in.cycle;
    SignaleMessageFormat(k, 3, "%s %s", TextePp(k, PP_CYCLE_SANS_PROFONDEUR), MotProfondeur(k).c_str());
    const int reg = Registre(c.axe);
    in.positionOutil[reg] = in.positionPrecedente[reg];
    const int mode = in.modeMouvement;
    in.modeMouvement = MODE_RAPIDE;
    ExecuteDeplacement(k);
    FinDeplacement(k);
    in.modeMouvement = mode;
    for (int i = 0; i < 9; ++i) c.axesDepart[i] = in.axes[1 + i];
    if (c.etat == 2) c.etat = 0;
}

// The cycle at the tool position; base2, when given, holds the third group's values at the
// point (the modal-axis variant), which its cycle axes follow.
void CycleAuPoint(NoyauAncien& k, const float* base2)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatCycle& c = in.cycle;
    const int type = Type(k);
    if (Tour(k)) std::memcpy(c.axe, in.axeOutil, sizeof c.axe);
    // Any axis given; in the modal-axis variant, any cycle axis.
    bool donne = false;
    for (int i = 1; i <= 9; ++i) donne = donne || (base2 ? c.drapeauxAxes[i - 1] == 1 : in.axesDonnes[i] != 0);
    const int g = c.entree >= 0 && c.entree < NB_FONCTIONS ? EntierLu(c.tableG[c.entree], 0) : 0;
    const bool modele = type == CTRL_FANUC || type == CTRL_MAHO || c.entree < 23;
    if (!modele || (Tour(k) && (type == CTRL_SINUM8M || type == CTRL_SINUMERIK))) {
        // The controller's own cycle: its macro at the point.
        float somme = 0.0f;
        for (const float* t : {c.parametres[0], c.parametres[1]})
            for (int i = 0; i < 26; ++i) somme += std::fabs(t[i]);
        if (somme == 0.0f) {
            in.sansSortie = 0;
            return;
        }
        in.sansSortie = 1;
        c.fin = 1;
        in.modeMouvement = MODE_RAPIDE;
        ExecuteDeplacement(k);
        char nom[32];
        std::snprintf(nom, sizeof nom, "G%d.mac", g);
        AppelMacro(k, nom);
        if (c.etat == 2) c.etat = 0;
        return;
    }
    if (donne && !c.profondeurDonnee) {
        RefuseSansProfondeur(k);
        return;
    }
    if (c.forceRetour) c.modeRetour = 4, c.retour = c.valeurForceRetour;
    if (c.modeRetour == 0) c.retour = c.valeurR;
    float P[3];
    std::memcpy(P, in.positionOutil, sizeof P);
    float prof, R, ret, st;
    if (c.phase == 1) {
        // The cycle's first block: to the point in the plane at the previous height.
        const int m = c.modeRetour;
        const int reg = Registre(c.axe);
        in.positionOutil[reg] = in.positionPrecedente[reg];
        in.modeMouvement = MODE_RAPIDE;
        ExecuteDeplacement(k);
        for (int i = 0; i < 9; ++i) c.axesDepart[i] = in.axes[1 + i];
        PlansCycle(k, P, &prof, &R, &ret, &st);
        c.phase = 2;
        c.modeRetour = m;
        return;
    }
    PlansCycle(k, P, &prof, &R, &ret, &st);
    float S[3];
    CinematiqueDirecte(k, c.axesDepart, S, nullptr);
    if (!donne) {
        // A repeat without a new point: to R only.
        Va(k, P, base2, R, MODE_RAPIDE);
    } else {
        if (!c.forceRetour) {
            if (c.phase == 2) {
                Va(k, P, base2, (c.modeRetour == 0 ? Niveau(c, P, c.pointReference) : ret), MODE_RAPIDE);
                c.phase = 0;
            }
            Va(k, P, base2, R > st ? R : st, MODE_RAPIDE);
        } else {
            Va(k, P, base2, ret > st ? ret : st, MODE_RAPIDE);
        }
        Va(k, P, base2, R, MODE_RAPIDE);
        float fond[3];
        for (int i = 0; i < 3; ++i) fond[i] = P[i] + prof * c.axe[i];
        EnregistreCycle(k, fond);
        const int entree = c.entree;
        const float rayonOutil = RayonEnService(k);
        // MAHO pocket and slot cycles: their circular mode, set once.
        int modePoche = in.modeArc;
        if (type == CTRL_MAHO && entree >= 77 && entree <= 79) {
            if (c.modeArcPoche == 0) c.modeArcPoche = 3;
            modePoche = c.modeArcPoche;
            if (!c.pourcentageDonne && c.pourcentage < 5.0f) c.pourcentage = 70.0f;
        }
        auto ActionFond = [&]() {
            if (type != CTRL_MAHO) return;
            if (entree == 79) CyclePocheCirculairePourcent(k, modePoche, in.positionOutil);
            if (entree == 78) CycleRainure(k, modePoche, in.positionOutil);
            if (entree == 77) CyclePoche77(k, modePoche, in.positionOutil);
        };
        // The return level, measured from R on MAHO when the return mode is not 0.
        const float retourMaho = type == CTRL_MAHO && c.modeRetour != 0 ? ret + R : ret;
        if (c.pecks && c.increment1 > 0.001f && type == CTRL_MAHO) {
            const float decrement = entree >= 77 && entree <= 79 ? c.increment1 : c.increment2;
            float pas = c.increment1;
            float niveau = -c.increment1;
            if (niveau <= prof) niveau = prof, pas = 0.0f;
            for (int garde = 0; garde < 10000; ++garde) {
                Va(k, P, base2, niveau, MODE_LINEAIRE);
                ActionFond();
                if (c.drapeauTempo) Tempo(k);
                if (pas < 0.001f) break;
                Va(k, P, base2, c.drapeauDegagement ? niveau + c.degagement : R, MODE_RAPIDE);
                pas = std::max(pas - decrement, decrement);
                niveau -= pas;
                if (niveau <= prof) niveau = prof, pas = 0.0f;
            }
            Va(k, P, base2, retourMaho, MODE_RAPIDE);
        } else if (c.pecks && c.increment1 > 0.001f) {
            const float L0 = c.forceRetour ? ret : R;
            const float pecks = std::fabs((L0 - prof) / c.increment1);
            const int n = pecks < 50.0f ? int(pecks) + 1 : 50;
            const float pas = (L0 - prof) / float(n);
            for (int i = 1; i <= n; ++i) {
                const float niveau = L0 - float(i) * pas;
                Va(k, P, base2, niveau, MODE_LINEAIRE);
                ActionFond();
                if (entree == 7) Tempo(k);
                if (entree == 11) {
                    float centre[3];
                    for (int j = 0; j < 3; ++j) centre[j] = P[j] + niveau * c.axe[j];
                    CyclePocheCirculaire(k, in.modeArc, centre, c.diametre, 0.9f * rayonOutil);
                }
                Va(k, P, base2, c.forceRetour ? ret : R, MODE_DEGAGEMENT);
                if ((type == CTRL_NUM760 || type == CTRL_FANUC) && i < n) Va(k, P, base2, niveau + 1.0f, MODE_RAPIDE);
            }
            Va(k, P, base2, ret, (ret == R && type != CTRL_HEIDEN) ? MODE_DEGAGEMENT : MODE_RAPIDE);
        } else {
            Va(k, P, base2, prof, MODE_LINEAIRE);
            if (entree == 11) CyclePocheCirculaire(k, in.modeArc, in.positionOutil, c.diametre, 0.9f * rayonOutil);
            ActionFond();
            if (entree == 2 || entree == 4 || entree == 9 || type == CTRL_MAHO) Tempo(k);
            int mode = type == CTRL_FANUC || type == CTRL_MAHO || type == CTRL_HEIDEN || c.modeProfondeur == 3
                           ? MODE_RAPIDE
                           : MODE_DEGAGEMENT;
            if (type == CTRL_NUM760 && (entree == 4 || entree == 5 || entree == 9)) mode = MODE_LINEAIRE;
            Va(k, P, base2, c.forceRetour ? R : retourMaho, mode);
        }
    }
    // Closing: the next cycle starts from here. MAHO and HEIDEN keep the tool where the
    // return left it and start the next point from there.
    for (int i = 0; i < 9; ++i) c.axesDepart[i] = in.axes[1 + i];
    if (type == CTRL_MAHO || type == CTRL_HEIDEN) {
        std::memcpy(c.dernierePosition, in.positionOutil, sizeof c.dernierePosition);
        c.drapeauDepart = 1;
    } else if (c.entree != 11) {
        PlaceSurAxeCycle(k, P, base2, 0.0f);
        AxesCibles(k);
    }
    // The ISO output keeps the motion mode of its last block.
    const int modeEcrit = in.modePrecedent;
    FinDeplacement(k);
    if (d.sortieIsoCl) in.modePrecedent = modeEcrit;
    if (c.etat == 2) c.etat = 0;
    if (c.modeProfondeur == 3) c.modeRetour = 0;
}

} // namespace

void ExecuteCycle(NoyauAncien& k) { CycleAuPoint(k, nullptr); }

void PlaceSurAxeCycle(NoyauAncien& k, const float* base, const float* base2, float x)
{
    Interpreteur& in = In(k);
    const EtatCycle& c = in.cycle;
    for (int i = 0; i < 3; ++i) in.positionOutil[i] = base[i] + x * c.axe[i];
    if (!base2) return;
    for (int j = 0; j < 3; ++j)
        if (c.drapeauxAxes[6 + j] == 1) in.axes[7 + j] = x + base2[j];
}

bool CycleSurGroupe3(NoyauAncien& k)
{
    const EtatCycle& c = In(k).cycle;
    if (c.drapeauxAxes[0] >= 0) return AxeGroupe3(c) >= 0;
    const Traduction& tr = Dec(k).tr;
    for (int j = 6; j < 9; ++j)
        if (tr.motsProgrammes[FN_XX + j]) return true;
    return false;
}

void ExecuteCycleAxesModaux(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    EtatCycle& c = in.cycle;
    float* programmes = tr.valeursProgrammees + FN_XX;
    int* mots = tr.motsProgrammes + FN_XX;
    float sauves[9];
    std::memcpy(sauves, programmes, sizeof sauves);
    // The cycle's first block names its axes; the cycle position is modal per axis.
    if (c.drapeauxAxes[0] < 0) {
        float courants[26];
        AxesVersProgramme(k, in.axes + 1, courants);
        for (int i = 0; i < 9; ++i) {
            c.drapeauxAxes[i] = mots[i] ? 1 : 0;
            c.valeursRetenues[i] = mots[i] ? programmes[i] : courants[i];
        }
    }
    for (int i = 0; i < 9; ++i) {
        if (mots[i])
            c.valeursRetenues[i] = programmes[i];
        else
            programmes[i] = c.valeursRetenues[i];
    }
    // The third group's values at the point, from the remembered programmed values.
    float p[27] = {}, axes[27];
    std::memcpy(p, c.valeursRetenues, sizeof c.valeursRetenues);
    ProgrammeVersAxes(k, p, axes);
    float base2[3];
    for (int j = 0; j < 3; ++j) {
        base2[j] = c.drapeauxAxes[6 + j] == 1 ? axes[6 + j] : in.axes[7 + j];
        in.axes[7 + j] = base2[j];
    }
    if (AxeGroupe3(c) >= 0) in.enregistrementGroupe3 = 1;
    const bool unCoup = c.etat == 2;
    CycleAuPoint(k, base2);
    std::memcpy(programmes, sauves, sizeof sauves);
    if ((unCoup && c.etat == 0) || c.modeProfondeur == 3) RazAxesCycle(k);
}

void CyclePoche77(NoyauAncien& k, int mode, const float* point)
{
    // The kernel's spiral of rounded rectangles from the decoder's cycle state, its moves
    // those of the decoder's tool: straight sides at feed, corner arcs in the cycle's mode.
    struct Mouvements final : MouvementsPoche {
        NoyauAncien& k;
        explicit Mouvements(NoyauAncien& n) : k(n) {}
        void Droite(const float* p, int) override { Ligne(k, p); }
        void Arc(const float* centre, const float* axe, float rayon, const float* debut, const float* fin,
                 int m) override
        {
            Interpreteur& in = In(k);
            DefinitionArc& a = in.arc;
            a = DefinitionArc{};
            std::memcpy(a.centre, centre, sizeof a.centre);
            std::memcpy(a.debut, debut, sizeof a.debut);
            std::memcpy(a.fin, fin, sizeof a.fin);
            // The decoder's arcs turn clockwise about their axis.
            for (int i = 0; i < 3; ++i) a.axe[i] = -axe[i];
            a.rayon = rayon;
            in.modeMouvement = m;
            ExecuteArc(k, 0);
        }
        void MessagePp(int cle) override { AfficheMessage(k, TextePp(k, cle)); }
    } mouvements(k);
    const EtatCycle& c = In(k).cycle;
    CyclePoche& poche = k.poche;
    poche.longueur = c.longueurRainure, poche.largeur = c.largeurRainure;
    poche.coin = c.diametre, poche.recouvrement = c.pourcentage;
    poche.axePlan = PremierAxe(k);
    const float centre[3] = {point[0], point[1], point[2]};
    CycleRectangleSpirale(k, mode, centre, RayonEnService(k), mouvements);
}

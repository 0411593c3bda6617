/*
 * Turns a G word of the block into changes of the decoder's state. TraiteCodeG walks the function
 * table for entries that carry the G number and gives them to ExecuteFonctionG, which tries four
 * groups of functions and then its own cases; if no function accepts, a macro named after the
 * number is called. A function may change the modal state at once, run a move, or leave an action
 * on the block. CycleFixe opens and closes canned cycles, and ModeProfil does the same for
 * captured turning profiles. The case labels are function indexes, which the table ties to G
 * numbers.
 */
#include "legacy/decoder/FonctionsG.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "legacy/decoder/ActionsBloc.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/Deplacements.h"
#include "legacy/decoder/EbauchageTour.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FonctionsM.h"
#include "legacy/decoder/MacrosAppel.h"
#include "legacy/decoder/MouvementsCirculaires.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"

namespace {

bool Tour(NoyauAncien& k) { return Dec(k).lec.genreCanal >= 2 && Dec(k).lec.genreCanal <= 5; }

// Sets function f and clears the others of the list.
void ChoisitG(NoyauAncien& k, int f, std::initializer_list<int> groupe)
{
    // Clearing comes before setting because two functions of the table may carry the same G number
    // and so share one entry of etatsG; the chosen one must end at 1.
    for (int g : groupe)
        if (g != f) PoseEtatG(k, g, 0.0f);
    PoseEtatG(k, f, 1.0f);
}

void EffaceGroupeCycle(NoyauAncien& k)
{
    for (int g = 80; g <= 89; ++g) PoseEtatG(k, g, 0.0f);
}

void FinPolaire(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    // The programmed values are rebuilt from the axes only when polar input was on; otherwise, in
    // absolute mode, axis words already read in the block would be overwritten.
    if (tr.modePolaire == 1) RecalculeProgrammes(k);
    tr.modePolaire = 0;
}

// Spline mode ends: the collected spline is executed.
void FinSpline(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    if (!tr.modeSpline) return;
    // The mode is cleared before the spline runs, so a second call finds nothing to do. Callers
    // end the spline before they set their own motion mode.
    tr.modeSpline = 0;
    DeplacementSpline(k);
}

// The code function of the block's next word, or -1.
int FonctionSuivante(NoyauAncien& k)
{
    const EtatDecodeur& d = Dec(k);
    const int i = d.lec.curseur;
    if (i < 0 || i >= d.bloc.nbMots || d.bloc.mots[i].code < 0) return -1;
    return FonctionDuSlot(k, d.bloc.mots[i].code);
}

// The radius is that of the tool in service at this moment, and nothing here refreshes it if the
// tool changes later. Action 2 of the function also puts the motion in linear mode.
void Compensation(NoyauAncien& k, int cote, int action)
{
    EtatDecodeur& d = Dec(k);
    EtatCompensation& c = d.in.comp;
    c.etat = 1;
    c.cote = cote;
    if (action == 2) d.in.modeMouvement = MODE_LINEAIRE;
    c.rayon = RayonEnService(k);
    TraceEtat(k, 5);
}

// Side 3 ends at once, with state 0 and its open element dropped. Other sides go to state 2 with
// their side and radius kept. Compensation that is already off stays at 0.
void ArretCompensation(NoyauAncien& k, int action)
{
    EtatDecodeur& d = Dec(k);
    EtatCompensation& c = d.in.comp;
    if (c.etat != 0 && c.cote == 3)
        c.etat = 0, c.elementOuvert = 0;
    else if (c.etat != 0)
        c.etat = 2;
    if (action == 2) d.in.modeMouvement = MODE_LINEAIRE;
    TraceEtat(k, 5);
}

// The block's move first when one is pending.
void MouvementEnAttente(NoyauAncien& k)
{
    if (Dec(k).tr.mouvementBloc) ExecuteMouvementBloc(k);
}

// Only the word flags and the pending move are cleared; the programmed values stay. Functions that
// have run the move themselves or hand the axis words to an action call this so that the same
// words make no further move.
void EffacePointProgramme(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    for (int f = FN_XX; f <= FN_WW; ++f) tr.motsProgrammes[f] = 0;
    tr.mouvementBloc = 0;
}

void Action(NoyauAncien& k, int action, float p1 = 0.0f, float p2 = 0.0f, float p3 = 0.0f)
{
    ActionBloc& a = Dec(k).bloc.action;
    a.action = action, a.p1 = p1, a.p2 = p2, a.p3 = p3;
}

void AppelMacroG(NoyauAncien& k, int g)
{
    char nom[32];
    std::snprintf(nom, sizeof nom, "G%d.mac", g);
    AppelMacro(k, nom);
}

// Adds 10 once for incremental mode, then n. From 0, function 28 gives 12 in incremental mode and
// 2 in absolute; a value already at 10 or more takes no second 10.
void ReferenceRetour(NoyauAncien& k, int n)
{
    Traduction& tr = Dec(k).tr;
    if (tr.modeIncremental && tr.retourReference < 10) tr.retourReference += 10;
    tr.retourReference += n;
}

// Runs function f for the G number g; false when the function lets the search go on.
// The groups of G functions below return 1 for a function they ran, 0 when the search goes
// on with the next function, and this for a function that is not one of theirs.
constexpr int AUTRE_FONCTION = -1;

// The G functions of motion modes, polar input, splines and the reference returns.
int FonctionGMouvement(NoyauAncien& k, int f, int /*g*/, float /*valeur*/)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    switch (f) {
    case 0:
        FinSpline(k);
        in.modeMouvement = MODE_RAPIDE;
        FinPolaire(k);
        ChoisitG(k, 0, {0, 1, 2, 3});
        if (d.cfg.annuleCycleParG0 && in.cycle.etat != 0 && in.cycle.entree != 71) {
            CycleFixe(k, 0);
            tr.modeCycle = 0;
            EffaceGroupeCycle(k);
            PoseEtatG(k, 80, 1.0f);
        }
        break;
    case 1:
    case 11:
        FinSpline(k);
        FixeModeMouvement(k, 0);
        FinPolaire(k);
        if (f == 11 && Type(k) == CTRL_MAHO) BasculePointSauve(k);
        ChoisitG(k, 1, {0, 1, 2, 3});
        break;
    case 2:
    case 12:
    case 3:
    case 13: {
        FinSpline(k);
        const bool horaire = f == 2 || f == 12;
        // A frame mirrored in the working plane reverses arcs: a clockwise function gives sense 2
        // in an unmirrored frame and 3 in a mirrored one. The modal table still shows the function
        // as programmed.
        const bool garde = SensRepere(k) >= 1;
        tr.sensArc = horaire == garde ? 2 : 3;
        in.modeMouvement = tr.sensArc;
        FinPolaire(k);
        ChoisitG(k, horaire ? 2 : 3, {0, 1, 2, 3});
        break;
    }
    case 5:
    case 6:
        CycleFixe(k, 0);
        in.modeMouvement = MODE_RAPIDE;
        break;
    case 7:
    case 8:
        tr.transformationPolaire = f == 7 ? 1 : 0;
        TraceEtat(k, 48);
        break;
    case 14: ReferenceRetour(k, 1); break;
    case 28: ReferenceRetour(k, 2); break;
    case 29: ReferenceRetour(k, 3); break;
    case 30: ReferenceRetour(k, 4); break;
    case 20:
    case 21:
        in.cycle.fin = 1;
        in.modeMouvement = f == 20 ? MODE_ARC_TROIS_POINTS : MODE_CERCLE_TROIS_POINTS;
        break;
    case 22:
        in.modeMouvement = MODE_RAPIDE;
        tr.modePolaire = 1;
        break;
    case 23:
        FixeModeMouvement(k, 0);
        tr.modePolaire = 1;
        break;
    case 24:
    case 25:
        in.modeMouvement = (f == 24) == (SensRepere(k) >= 1) ? MODE_ARC_HORAIRE : MODE_ARC_ANTIHORAIRE;
        tr.modePolaire = 1;
        if (d.cfg.varianteTigre) tr.mouvementBloc = 1;
        break;
    case 125: tr.modeAlterne = tr.modeAlterne == 0 ? 4 : -tr.modeAlterne; break;
    case 141: tr.splineSortie = -1; break;
    case 142: {
        // Spline interpolation collects the points of the blocks that follow.
        SplineCollectee& sp = tr.spline;
        tr.modeSpline = 1;
        // The collection starts empty from the tool's present position. The points gathered are
        // carried out by FinSpline, which is why functions 0 to 3 and 11 to 13 call it before
        // anything else.
        sp = SplineCollectee{};
        sp.ordre = 4;
        sp.depart[0] = in.positionOutil[0], sp.depart[1] = in.positionOutil[1], sp.depart[2] = in.positionOutil[2];
        break;
    }
    case 143:
    case 144:
        for (float& v : in.comp.decalageApplique) v = 0.0f;
        FixeModeMouvement(k, 0);
        FinPolaire(k);
        if (f == 144) tr.modePolaire = 1;
        break;
    default: return AUTRE_FONCTION;
    }
    return 1;
}

// The G functions of cutter compensation and tool-length correction.
int FonctionGCompensation(NoyauAncien& k, int f, int /*g*/, float /*valeur*/)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    const FonctionG& e = k.decodeur.fonctionsG[f];
    switch (f) {
    case 40:
        ArretCompensation(k, e.action);
        ChoisitG(k, 40, {40, 41, 42, 47});
        break;
    case 41:
    case 42: {
        int cote = f == 41 ? 1 : 2;
        // A mirrored frame exchanges the two sides: 3 - 1 = 2 and 3 - 2 = 1.
        if (SensRepere(k) < 1) cote = 3 - cote;
        Compensation(k, cote, e.action);
        if (Type(k) == CTRL_PLASMA) {
            // PLASMA: the first word of the length axis carries the move of the block.
            const long long fonction = tr.correctionLongueur + 1LL;
            BlocDecode& b = d.bloc;
            for (int i = 0; i < b.nbMots; ++i) {
                if (b.mots[i].code < 0 || FonctionDuSlot(k, b.mots[i].code) != fonction) continue;
                // The word is marked as used so that it is not taken again with the rest of the
                // block. Its value is then scaled and converted, 2 with scale 1 and unit factor
                // 25.4 giving 50.8, and the move runs with compensation already on.
                b.mots[i].code = -1;
                if (fonction >= FN_XX && fonction <= FN_WW) {
                    tr.valeursProgrammees[fonction] = b.mots[i].valeur * tr.echellesCodes[fonction] * in.facteurUnite;
                    tr.motsProgrammes[fonction] = 1;
                    tr.mouvementBloc = 1;
                    ExecuteMouvementBloc(k);
                }
                break;
            }
        }
        ChoisitG(k, f, {40, 41, 42, 47});
        break;
    }
    case 43:
    case 44: {
        const int n = AxeMotsBloc(k);
        // The sign carries the direction of the correction and the size carries the axis, counted
        // from 1. With n = 2, function 43 gives 3 and 44 gives -3; without an axis word the third
        // axis is taken.
        tr.correctionLongueur = f == 43 ? (n >= 0 ? n + 1 : 3) : (n >= 0 ? -1 - n : -3);
        OrdrePlan(k, tr.correctionLongueur);
        OrdrePlan2(k, tr.correctionLongueur);
        for (int groupe : {7, 82, 84}) TraceEtat(k, groupe);
        break;
    }
    case 46:
        for (float& v : tr.decalagesOutil) v = 0.0f;
        tr.drapeau101 = 0;
        TraceEtat(k, 14);
        break;
    case 47:
        Compensation(k, 3, 0);
        ChoisitG(k, 47, {40, 41, 42, 47});
        break;
    case 49: {
        const int n = AxeMotsBloc(k);
        if (n >= 0 && n < 3) tr.decalagesOutil[n] = 0.0f;
        Action(k, ACTION_RIEN);
        TraceEtat(k, 14);
        break;
    }
    case 100:
        for (float& v : in.comp.decalageCumule) v = 0.0f;
        for (float& v : in.comp.decalageApplique) v = 0.0f;
        Compensation(k, 3, 0);
        break;
    case 119:
    case 120: Compensation(k, (f == 119) == (SensRepere(k) >= 1) ? 1 : 2, 0); break;
    case 122:
    case 123: {
        const int v = d.cfg.entiers[f == 122 ? 68 : 69];
        tr.correctionLongueur = v == -1 ? (f == 122 ? 4 : 5) : v;
        OrdrePlan(k, tr.correctionLongueur);
        OrdrePlan2(k, tr.correctionLongueur);
        RecalculeProgrammes(k);
        for (int groupe : {7, 82, 84}) TraceEtat(k, groupe);
        break;
    }
    case 147:
    case 148:
    case 149:
    case 150: Compensation(k, 45 + f - 147, 0); break;
    default: return AUTRE_FONCTION;
    }
    return 1;
}

// The G functions of origins, frames, the rotary working plane and units.
int FonctionGRepere(NoyauAncien& k, int f, int /*g*/, float valeur)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    const FonctionG& e = k.decodeur.fonctionsG[f];
    switch (f) {
    case 17:
    case 18:
    case 19: {
        // Function 18 gives plane 2 and the axis pair 3, 1, the same pair that SensRepere
        // multiplies for that plane. With action 2 its length axis is 3 - 1 = 2.
        in.plan = f - 16;
        static const int paires[3][2] = {{1, 2}, {3, 1}, {2, 3}};
        if (e.action == 2) {
            tr.correctionLongueur = 3 - (f - 17);
            OrdrePlan(k, tr.correctionLongueur);
            AxesPlan(k, paires[f - 17][0], paires[f - 17][1]);
        }
        AxesPlanTeste(k, paires[f - 17][0], paires[f - 17][1]);
        for (int groupe : {7, 82, 83, 84}) TraceEtat(k, groupe);
        ChoisitG(k, f, {17, 18, 19});
        break;
    }
    case 51:
        Action(k, ACTION_MIROIR_SIGNE);
        EffacePointProgramme(k);
        break;
    case 52:
        tr.repereLocal = 1;
        RecalculeProgrammes(k);
        break;
    case 53:
        // TraiteCodeG turns 505 into 500 and leaves 5 in familleOrigine, which selects origin 5
        // here. For other G numbers the family is -1 and the controller type decides.
        if (d.tr.familleOrigine >= 0) {
            ChoisitOrigine(k, d.tr.familleOrigine);
        } else if (Type(k) == CTRL_FANUC || Type(k) == CTRL_SINUMERIK) {
            // Machine coordinates for the block: the origin is kept to come back to.
            tr.origineSauvee = tr.origineCourante;
            // The origin and the offset vectors are saved before ChoisitOrigine(0) overwrites the
            // first two; saved later, the origin to come back to would be lost. Vectors 2 and 3
            // are cleared here because ChoisitOrigine leaves them alone.
            std::memcpy(tr.offsetsSauves, tr.offsetsOrigine, sizeof tr.offsetsSauves);
            for (int v : {2, 3})
                for (float& x : tr.offsetsOrigine[v]) x = 0.0f;
            TraceEtat(k, 11);
            ChoisitOrigine(k, 0);
            tr.repereLocal = 1;
            tr.machineUnBloc = 1;
            RecalculeProgrammes(k);
        } else {
            ChoisitOrigine(k, 0);
        }
        break;
    case 54: {
        if (e.action != 2) {
            ChoisitOrigine(k, 1);
            break;
        }
        // The digit after the point chooses the variant. For 54.1 the product is about 1.01, read
        // as 1; the added 0.001 keeps a float slightly under the decimal from falling to the digit
        // below.
        const int decimale = EntierLu((valeur + 0.001f - e.numero) * 10.0f, 0);
        if (decimale == 1) {
            ChoisitOrigine(k, 7);
        } else if (decimale == 2) {
            float prg = 0.0f;
            // Without its P word the function returns 0, and the search goes on with the next
            // function of the same number.
            if (LitMotBloc(k, FN_PRG, &prg) != 0) return 0;
            // G54.2 Pn: the axis offsets of the variables of the fixture table.
            for (int i = 0; i < 9 && d.cfg.entiers[58] >= 0; ++i)
                if (int n = 0;
                    d.cfg.entiers[i] >= 0 && EntierSignale(k, double(d.cfg.entiers[58]) + d.cfg.entiers[i], n))
                    tr.offsetsOrigine[1][i] = ValeurVariableParNumero(k, 3, n);
            MouvementEnAttente(k);
            Action(k, ACTION_POSITIONNEMENT, 2.0f, 61.0f, prg);
            EffacePointProgramme(k);
        } else {
            ChoisitOrigine(k, 1);
        }
        break;
    }
    case 55:
    case 56:
    case 57:
    case 58:
    case 59: ChoisitOrigine(k, f - 53); break;
    case 62: ChoisitOrigine(k, RangOrigine(k, ValeurVariableParNumero(k, 3, 1))); break;
    case 164: ChoisitOrigine(k, 8); break;
    case 60:
    case 61:
        // The pending move is run first with the words read so far; EffacePointProgramme would
        // otherwise drop it.
        MouvementEnAttente(k);
        Action(k, ACTION_POSITIONNEMENT, f == 60 ? 1.0f : 2.0f, f == 60 ? 60.0f : 61.0f);
        EffacePointProgramme(k);
        break;
    case 64:
    case 65:
    case 66:
    case 67:
        in.modeMouvement = f == 64 || f == 66 ? MODE_RAPIDE : MODE_LINEAIRE;
        tr.planRotatifActif = f >= 66 ? int(d.cfg.planRotatifConfigure) : 0;
        TraceEtat(k, 73);
        break;
    case 26:
    case 27:
        // The rotary working plane on (26) or off (27), the motion mode kept.
        tr.planRotatifActif = f == 26 ? int(d.cfg.planRotatifConfigure) : 0;
        TraceEtat(k, 73);
        break;
    case 68:
        if (e.action == 2) {
            float p = 0.0f, q = 0.0f;
            // The angle needs both words: P = 1 and Q = 1 give 45 degrees, P = 1 and Q = 0 give
            // 90. If either is missing the rotation is the identity. The inverse is rebuilt each
            // time, as the two matrices must match.
            const bool deux = LitMotBloc(k, FN_AXE_P2, &p) == 0 && LitMotBloc(k, FN_AXE_Q2, &q) == 0;
            for (float& c : tr.centreRotation) c = 0.0f;
            if (deux)
                Mat33Rotation(3, float(std::atan2(p, q) * 57.29577951308232), tr.rotation);
            else
                Mat33Identite(tr.rotation);
            Mat33Inverse(tr.rotation, tr.rotationInverse);
            TraceEtat(k, 28);
        } else if (e.action != 3) {
            Action(k, d.cfg.varianteOkuma ? 23 : 10);
        }
        break;
    case 69: RazRepereProgramme(k); break;
    case 70:
        // The factor brings programmed lengths to the output unit: 2 inches become 50.8 when the
        // output is metric, and 25.4 mm become 1 when it is in inches.
        in.facteurUnite = d.cfg.sortieEnPouces ? 1.0f : 25.4f;
        ChoisitG(k, 70, {70, 71});
        break;
    case 71:
        in.facteurUnite = d.cfg.sortieEnPouces ? 0.03937008f : 1.0f;
        ChoisitG(k, 71, {70, 71});
        break;
    case 92:
        Action(k, ACTION_PRESELECTION_ORIGINE);
        for (int a = FN_XX; a <= FN_WW; ++a) tr.valeursProgrammees[a] = 0.0f;
        break;
    default: return AUTRE_FONCTION;
    }
    return 1;
}

// The G functions of canned cycles, calls and the turning profiles.
int FonctionGCycle(NoyauAncien& k, int f, int g, float /*valeur*/)
{
    EtatDecodeur& d = Dec(k);
    Traduction& tr = d.tr;
    switch (f) {
    case 45: {
        // The macro is called only from level 0 or below. At a deeper level the function becomes
        // the tool change action, so a macro running there can use it without starting this macro
        // again.
        const int niveau = d.lec.niveau;
        if (niveau <= 0 && ExisteMacro(k, "G45.mac") == 0)
            AppelMacro(k, "G45.mac");
        else
            Action(k, ACTION_CHANGEMENT_OUTIL);
        break;
    }
    case 102:
        // NUM760: the G word is read again as a call (the APPEL word).
        if (Type(k) == CTRL_NUM760 && d.lec.curseur > 0) {
            const int slot = FonctionDefinie(k, FN_APPEL);
            if (slot >= 0) {
                // The word just read is at curseur - 1. It is given the new slot and the cursor
                // steps back onto it, so the next read takes it as a call.
                d.bloc.mots[d.lec.curseur - 1].code = slot;
                --d.lec.curseur;
            }
        }
        break;
    case 145:
        // Rigid tapping: the spindle turns clockwise, then the tapping cycle.
        EmetCommande(k, CL_SPINDL, {{MOT_CLW, 0.0f}});
        ModalM(k, {3}, {4, 5, 19});
        CycleFixe(k, 4);
        EffaceGroupeCycle(k);
        PoseEtatG(k, 84, 1.0f);
        break;
    case 72: CycleFixe(k, 0); break;
    case 73: CycleFixe(k, 3); break;
    case 74: CycleFixe(k, 4); break;
    case 75: CycleFixe(k, 11); break;
    case 76: CycleFixe(k, 6); break;
    case 77:
        // A call of a section of the program's own text (its numbers follow).
        MouvementEnAttente(k);
        Action(k, ACTION_APPEL_SECTION_LABELS, -1.0f, -1.0f);
        break;
    case 78:
        if (FonctionSuivante(k) == FN_VAR_3) {
            // A numbered sub-program: 16 of them a variable.
            Action(k, ACTION_APPEL_NUMERO);
            // Sixteen a variable, in a wide count (a read number may be large).
            const float numero = d.bloc.mots[d.lec.curseur].valeur;
            // With 3 read and a base of 100 the name is 148. The cursor is not moved past the
            // word, and a number that no int holds leaves the name unchanged.
            if (int n = 0; EntierSignale(k, numero, n))
                tr.nomSousProgramme = std::to_string(16LL * n + tr.baseSousProgramme);
            tr.nomEnAttente = 1;
        }
        break;
    case 79:
        MouvementEnAttente(k);
        Action(k, ACTION_SAUT, 1.0f, -1.0f, 0.0f);
        break;
    case 80:
    case 180:
        if (tr.modeProfilCapture)
            ModeProfil(k, 0);
        else
            CycleFixe(k, 0);
        tr.modeCycle = 0;
        EffaceGroupeCycle(k);
        PoseEtatG(k, 80, 1.0f);
        break;
    case 103:
    case 104:
    case 105:
    case 106:
    case 107:
    case 108:
    case 109:
    case 110:
    case 111:
    case 112:
    // Functions 103 to 113 become cycles 23 to 33. The range matters: when a cycle above 22 ends,
    // CycleFixe puts the tool back where the cycle started, except on MAHO.
    case 113: CycleFixe(k, f - 80); break;
    case 114:
    case 115:
    case 116: tr.modeCycle = f == 116 ? 1 : 0; break;
    case 121: Action(k, ACTION_APPEL_SECTION_LABELS, -1.0f, -1.0f); break;
    case 131:
    case 132:
    case 133:
    case 134:
    case 135:
    case 136:
    case 137:
    case 138:
    case 139:
    case 140: AppelMacroG(k, g); break;
    case 151:
        Action(k, ACTION_ARGUMENT_NUMERIQUE);
        ArgumentsLocaux(k, false);
        break;
    case 152: {
        // The end of a modal call: its arguments and their local variables are released.
        CycleFixe(k, 0);
        // The loop works on the next deeper level: each given argument is cleared, then its
        // variable, numbered from configuration entry 25 plus j, is released. An entry below 0 or
        // a sum too big for an int skips only the release.
        const int suivant = d.lec.niveau + 1;
        if (suivant >= 0 && suivant < NB_NIVEAUX_BANDE) {
            NiveauBande& n = d.lec.niveaux[suivant];
            for (int j = 0; j < NB_ARGUMENTS_NIVEAU; ++j) {
                if (n.argumentDonne[j] != 1) continue;
                n.argumentDonne[j] = 0;
                n.arguments[j] = 0.0f;
                if (int numero = 0; d.cfg.entiers[25] < 0 || !SommeTient(d.cfg.entiers[25], j, numero))
                    continue;
                else if (VariableControleur* v = TrouveVariable(k, 1, 4, numero))
                    RelacheVariable(k, v);
            }
        }
        break;
    }
    case 157:
    case 158:
    case 159: CycleFixe(k, 77 + f - 157); break;
    case 160:
        // The turning profiles: the finished profile, then (a second call while it is open)
        // the stock profile; G80 closes the capture and roughs between them.
        if (tr.modeProfilCapture == 1) {
            tr.modeProfilCapture = 2;
            // The number of points so far marks where the stock profile begins. A third call finds
            // the mode at 2 and goes to ModeProfil, which closes this capture, roughs, and opens a
            // new one.
            tr.profil.position2 = tr.profil.nb;
        } else {
            ModeProfil(k, 64);
        }
        break;
    default: return AUTRE_FONCTION;
    }
    return 1;
}

bool ExecuteFonctionG(NoyauAncien& k, int f, int g, float valeur)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    for (auto groupe : {FonctionGMouvement, FonctionGCompensation, FonctionGRepere, FonctionGCycle}) {
        const int r = groupe(k, f, g, valeur);
        // The first group that knows f decides: 1 ends the search, 0 lets TraiteCodeG try the next
        // function of the same number.
        if (r != AUTRE_FONCTION) return r != 0;
    }
    switch (f) {
    case 10: ReglageDonnees(k); break;
    case 15: Action(k, ACTION_PLAN_MOTS); break;
    case 38:
        if (Type(k) == CTRL_HEIDEN) {
            // HEIDEN: the block's label is noted at the read position of its level.
            BlocDecode& b = d.bloc;
            for (int i = d.lec.curseur; i < b.nbMots; ++i) {
                if (b.mots[i].code < 0 || FonctionDuSlot(k, b.mots[i].code) != FN_LAB) continue;
                b.mots[i].code = -1;
                const int n = EntierLu(b.mots[i].valeur, 0);
                const int slot = n >= 0 && n < NB_LABELS ? n : 0;
                const int niveau = d.lec.niveau;
                if (niveau >= 0 && d.lec.niveaux[niveau].fichier) {
                    d.labels[slot].numero = n;
                    d.labels[slot].position = d.lec.niveaux[niveau].positionBloc;
                    d.labels[slot].flux = d.lec.niveaux[niveau].fichier;
                }
                break;
            }
        }
        break;
    case 90:
    case 91: {
        const int mode = f - 90;
        bool motsLus = false;
        for (int a = FN_XX; a <= FN_WW; ++a) motsLus = motsLus || tr.motsProgrammes[a] != 0;
        if (motsLus && (Type(k) == CTRL_FANUC || d.cfg.varianteSiemens840d)) {
            // Axis words already read in the block take the new mode.
            for (int a = FN_XX; a <= FN_WW; ++a)
                if (tr.motsProgrammes[a] && tr.modeIncremental && !mode)
                    tr.valeursProgrammees[a] += in.axes[1 + a - FN_XX];
        }
        tr.modeIncremental = mode;
        if (d.bloc.action.action != ACTION_POSITIONNEMENT) RecalculeProgrammes(k);
        TraceEtat(k, 17);
        ChoisitG(k, f, {90, 91});
        break;
    }
    case 93:
    case 94:
    case 95:
        // On leaving modes 4 and 5 the feed is copied to avanceMinute, the field that CycleFixe
        // and FixeModeMouvement read in mode 0.
        if (f == 94 && (in.modeAvance == 4 || in.modeAvance == 5)) in.avanceMinute = in.avanceTour;
        in.modeAvance = f == 93 ? 2 : (f == 94 ? 0 : 1);
        TraceEtat(k, 2);
        ChoisitG(k, f, {93, 94, 95});
        break;
    case 96:
    case 97:
        in.brocheTour.vitesseConstante = f == 96 ? 1 : 0;
        TraceEtat(k, 3);
        ChoisitG(k, f, {96, 97});
        break;
    case 98:
    case 99:
        tr.niveauRetour = f == 98 ? 2 : 0;
        tr.drapeauRetour = f == 98 ? 1 : 0;
        // Kept so that a cycle opened later in the block finds the choice, since CycleFixe sets
        // the return mode anew; a cycle already open gets it directly through modeRetour below.
        tr.retourDuBloc = tr.niveauRetour;
        // The cycle returns to its start level (G98) or to its R plane.
        in.cycle.modeRetour = f == 98 ? 3 : 0;
        TraceEtat(k, 6);
        break;
    case 101:
        tr.drapeau101 = 1;
        Action(k, ACTION_SELECTION_OUTIL);
        break;
    case 117:
    case 118: Action(k, f == 117 ? 17 : 18); break;
    case 124:
        in.modeAvance = 6;
        TraceEtat(k, 2);
        break;
    case 161:
    case 162: {
        tr.compteurMode = f == 161 ? 1 : 2;
        if (f == 161) {
            const float v = ValeurVariableParNumero(k, 3, 1000);
            tr.compteurValeur = v == 0.0f ? 1000 : EntierLu(v, 1000);
        }
        break;
    }
    // These are accepted with no effect here: the result is true, so no macro is called for their
    // number.
    case 4:
    case 9:
    case 16:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 39:
    case 48:
    case 50:
    case 63: break;

    default:
        if ((f >= 81 && f <= 89) || (f >= 181 && f <= 189)) {
            CycleFixe(k, f % 100 - 80);
            EffaceGroupeCycle(k);
            PoseEtatG(k, f, 1.0f);
            break;
        }
        return false; // "continue": the search goes on
    }
    return true;
}

} // namespace

// The first tool of the table with the current number gives the radius; without one, half of
// geometrieOutil[0] is used. Either way the result is not negative.
float RayonEnService(NoyauAncien& k)
{
    const Interpreteur& in = Dec(k).in;
    for (int i = 0; i < k.outils.nombre; ++i)
        if (k.outils.outils[size_t(i)].numero == in.outilCourant) return std::fabs(RayonOutil(k, i));
    return std::fabs(in.geometrieOutil[0]) * 0.5f;
}

// A number out of range leaves the current origin as it is. Only offset vectors 0 and 1 are
// written; vectors 2 and 3 keep their values.
void ChoisitOrigine(NoyauAncien& k, int n)
{
    Traduction& tr = Dec(k).tr;
    if (n < 0 || n >= NB_ORIGINES) return;
    // The origin's axis values and axis offsets are the first two offset vectors; origin 0
    // is the machine's.
    tr.origineCourante = n;
    for (int i = 0; i < 9; ++i) {
        tr.offsetsOrigine[0][i] = n ? k.decodeur.origines[n][i] : 0.0f;
        tr.offsetsOrigine[1][i] = n ? tr.originesB[n][i] : 0.0f;
    }
    TraceEtat(k, 23);
    TraceEtat(k, 11);
}

// Gives the place in the table counted from 1, so a match at index 2 gives origin 3. Zero and
// unknown numbers give 0, the machine's origin. The comparison is exact.
int RangOrigine(NoyauAncien& k, float v)
{
    if (v == 0.0f) return 0;
    const int* t = k.decodeur.numerosOrigines;
    for (int i = 0; i < NB_ORIGINES - 1; ++i)
        if (float(t[i]) == v) return i + 1;
    return 0;
}

// The state is filed under the G number and not the function index: number -2 has no state, -1
// uses the index itself, and another number is used as read. A result outside the state table is
// passed over.
void PoseEtatG(NoyauAncien& k, int f, float v)
{
    if (f < 0 || f >= NB_FONCTIONS_G) return;
    const float n = k.decodeur.fonctionsG[f].numero;
    if (n == -2.0f) return;
    const int c = n == -1.0f ? f : EntierLu(n, -1);
    if (c >= 0 && c < NB_ETATS_MODAUX) Dec(k).etatsG[c] = v;
}

// Only the signs of the plane's two scales count: one mirrored axis gives -1, two cancel out to 1,
// and a zero scale gives 1.
int SensRepere(NoyauAncien& k)
{
    const Traduction& tr = Dec(k).tr;
    int a = 0, b = 1;
    switch (Dec(k).in.plan) {
    case 2: a = 2, b = 0; break;
    case 3: a = 1, b = 2; break;
    default: break;
    }
    const float m = tr.echelles[a] * tr.echelles[b];
    return m < 0.0f ? -1 : 1;
}

void RazRepereProgramme(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    for (float& c : tr.centreRotation) c = 0.0f;
    Mat33Identite(tr.rotation);
    Mat33Identite(tr.rotationInverse);
    TraceEtat(k, 28);
}

// Carries the present axis positions back into the nine programmed values, so that in absolute
// mode an axis left unnamed keeps its place after a change of origin, cycle or mode.
void RecalculeProgrammes(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    float programmes[26];
    AxesVersProgramme(k, d.in.axes + 1, programmes);
    if (d.tr.modeIncremental) return; // incremental values are relative: nothing to carry
    for (int i = 0; i < 9; ++i) d.tr.valeursProgrammees[FN_XX + i] = programmes[i];
}

// When function 0 has the number -2, no G number selects rapid motion, so it is deduced from the
// feed: rapid below 0.001, linear otherwise. Mode 1 also takes rapid for feed modes other than 0
// and 1.
void FixeModeMouvement(NoyauAncien& k, int m)
{
    Interpreteur& in = Dec(k).in;
    if (k.decodeur.fonctionsG[0].numero != -2.0f) {
        in.modeMouvement = m;
        return;
    }
    const float avance = in.modeAvance == 1 ? in.avanceTour : in.avanceMinute;
    if (m == 0)
        in.modeMouvement = avance < 0.001f ? MODE_RAPIDE : MODE_LINEAIRE;
    else if (m == 1)
        in.modeMouvement = (in.modeAvance != 0 && in.modeAvance != 1) || avance < 0.001f ? MODE_RAPIDE : MODE_LINEAIRE;
    else
        in.modeMouvement = m;
}

// Closes the open cycle if there is one, then opens cycle n; 0 only closes. The order matters: the
// closing part reads entree and dernierePosition of the old cycle, which the opening part
// replaces.
void CycleFixe(NoyauAncien& k, int n)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    EtatCycle& c = in.cycle;
    const int type = Type(k);
    auto Parametres = [&]() {
        c.valeurR = 0.0f, c.modeR = 1;
        c.profondeur = 0.0f, c.modeProfondeur = 1, c.profondeurDonnee = 0;
        c.retour = 0.0f;
        c.modeRetour = tr.niveauRetour == 2 ? 3 : 0;
        c.increment1 = c.increment2 = 0.0f;
        c.pecks = 0;
        c.tempo = 0.0f, c.drapeauTempo = 0;
        c.degagement = 0.0f, c.drapeauDegagement = 0;
        for (auto& t : c.parametres)
            for (float& v : t) v = 0.0f;
        for (float& v : c.parametresNc) v = 0.0f;
        c.modeAvanceCycle = in.modeAvance;
        c.avanceCycle = in.modeAvance == 1 ? in.avanceTour : in.avanceMinute;
    };
    if (n > 0 && n < NB_FONCTIONS) c.tableG[n] = float(k.decodeur.gCourant);
    // SINUMERIK opens its cycle here and returns. The closing part is skipped, so no saved
    // position is put back, and the block is marked as having a move.
    if (type == CTRL_SINUMERIK && n != 0) {
        c.etat = 1, c.fin = 0;
        in.modeMouvement = MODE_LINEAIRE;
        c.entree = n;
        Parametres();
        tr.mouvementBloc = 1;
        TraceEtat(k, 6);
        return;
    }
    if (c.etat != 0) {
        c.etat = 0;
        c.fin = 1;
        if (type != CTRL_MAHO && c.entree > 22)
            std::memcpy(in.positionOutil, c.dernierePosition, sizeof c.dernierePosition);
        if ((type == CTRL_MAHO || type == CTRL_HEIDEN) && tr.etatPointSauve) {
            std::memcpy(in.positionOutil, tr.pointSauve, sizeof tr.pointSauve);
            tr.etatPointSauve = 2;
        }
        RecalculeProgrammes(k);
        TraceEtat(k, 6);
    }
    if (n != 0) {
        c.etat = 1, c.fin = 0;
        in.modeMouvement = MODE_LINEAIRE;
        // A new cycle takes its axes from its first block.
        RazAxesCycle(k);
        if (Tour(k)) {
            for (int f = 81; f <= 89; ++f)
                if (f - 80 == n && k.decodeur.fonctionsG[f].action == 2) tr.mouvementBloc = 1;
        }
    } else if (Tour(k) && k.decodeur.fonctionsG[0].action == 2) {
        in.modeMouvement = MODE_RAPIDE;
    }
    c.entree = n;
    if (n == 0) return TraceEtat(k, 6);
    Parametres();
    // Each cycle returns to its R plane unless its own block says G98; on FANUC the
    // configuration may make the initial level the default. A G98 or G99 of the block holds
    // wherever it stands in it.
    const bool initial = type == CTRL_FANUC && d.cfg.niveauInitialFanuc;
    // retourDuBloc is negative when the block has given no G98 or G99. Parametres has just set
    // modeRetour from the old level, hence the second setting below.
    tr.niveauRetour = tr.retourDuBloc >= 0 ? tr.retourDuBloc : (initial ? 2 : 0);
    c.modeRetour = tr.niveauRetour == 2 ? 3 : 0;
    // Saved after the old cycle has been closed, so that the new cycle starts from the restored
    // position.
    std::memcpy(c.dernierePosition, in.positionOutil, sizeof c.dernierePosition);
    for (int i = 0; i < 9; ++i) c.axesDepart[i] = in.axes[1 + i];
    c.phase = 0;
    if (type == CTRL_HEIDEN) {
        // HEIDEN: the cycle's parameters are its variables 1 to 5.
        c.etat = 0;
        static const int cycle[5] = {FN_C_RRI, FN_C_EEI, FN_C_II, FN_C_DW, FN_FF};
        BlocDecode& b = d.bloc;
        for (int i = 0; i < b.nbMots; ++i) {
            // A word with value 3 becomes an FN_C_II word holding the value of variable 3; numbers
            // outside 1 to 5 are left as they are.
            if (b.mots[i].code < 0 || FonctionDuSlot(k, b.mots[i].code) != FN_VAR_1) continue;
            const int v = EntierLu(b.mots[i].valeur, 0);
            if (v < 1 || v > 5) continue;
            const int slot = FonctionDefinie(k, cycle[v - 1]);
            if (slot < 0) continue;
            b.mots[i].code = slot;
            b.mots[i].valeur = ValeurVariableParNumero(k, 3, v);
        }
    }
    TraceEtat(k, 6);
}

// Closes an open capture with its roughing, then opens a new one when n is not 0. The mode is
// cleared first, so the roughing runs with the capture off.
void ModeProfil(NoyauAncien& k, int n)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    CaptureProfil& p = tr.profil;
    CycleTournage& t = in.tour;
    if (tr.modeProfilCapture) {
        tr.modeProfilCapture = 0;
        // The captured profiles go to the turning roughing, from the reference kept at the
        // capture's start.
        t.nb1 = p.position2 > 0 ? p.position2 : p.nb;
        // With 12 points and a stock profile begun at 7, the counts are 7 and 5; without a second
        // profile they are 12 and 0.
        t.nb2 = p.nb - t.nb1;
        t.valeurs[t.nb1 < NB_POINTS_PROFIL ? t.nb1 : NB_POINTS_PROFIL - 1] =
            t.orientation == 2 ? t.profondeur1 : t.profondeur2;
        // The tool goes back to where the capture began before the roughing runs, and the previous
        // position is made equal to it, so that the captured points leave no move behind.
        for (int i = 0; i < 9; ++i) in.axes[1 + i] = p.axes[i];
        std::memcpy(in.positionOutil, p.point, 3 * sizeof(float));
        std::memcpy(in.axeOutil, p.point + 3, 3 * sizeof(float));
        std::memcpy(in.axesPrecedents, in.axes, sizeof in.axes);
        std::memcpy(in.positionPrecedente, in.positionOutil, sizeof in.positionPrecedente);
        CycleEbauchageTour(k);
        RecalculeProgrammes(k);
    }
    if (n == 0) return;
    tr.modeProfilCapture = 1;
    p.indices[0] = p.indices[1] = -1;
    p.nb = 0;
    p.position2 = 0;
    p.drapeaux = n;
    // These five settings are read before t is emptied and put back after it, because the closing
    // part uses the orientation and the depths for the value stored after the first profile.
    const float orientation = t.orientation, s1 = t.surepaisseur1, s2 = t.surepaisseur2;
    const float p1 = t.profondeur1, p2 = t.profondeur2;
    t = CycleTournage{};
    t.orientation = EntierLu(orientation, 0), t.surepaisseur1 = s1, t.surepaisseur2 = s2;
    t.profondeur1 = p1, t.profondeur2 = p2;
    std::memcpy(p.point, in.positionOutil, 3 * sizeof(float));
    std::memcpy(p.point + 3, in.axeOutil, 3 * sizeof(float));
    for (int i = 0; i < 9; ++i) p.axes[i] = in.axes[1 + i];
}

void ReglageDonnees(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    if (Type(k) == CTRL_FANUC) {
        float l = 0.0f, prg = 0.0f;
        if (LitMotBloc(k, FN_REP, &l) != 0) return;
        const bool avecPrg = LitMotBloc(k, FN_PRG, &prg) == 0;
        int P = 0, L = 0;
        if (!EntierSignale(k, prg + 0.001f, P) || !EntierSignale(k, l, L)) return;
        // The variable's number is worked out wide: one that no int holds is said, and set nothing.
        auto Pose = [&](double numero, float valeur) {
            int n = 0;
            if (!EntierSignale(k, numero, n)) return;
            DefinitVariable(k, 1, 3, n, valeur);
            if (VariableControleur* v = TrouveVariable(k, 1, 3, n)) NoteVariable(k, v);
        };
        BlocDecode& b = d.bloc;
        // Each axis word of the block sets one variable, numbered base plus the axis's configured
        // offset. With L20 the sets are 20 apart, so P3 starts 40 above P1.
        auto ParAxe = [&](double base) {
            for (int i = 0; i < b.nbMots; ++i) {
                if (b.mots[i].code < 0) continue;
                const int f = FonctionDuSlot(k, b.mots[i].code);
                if (f < FN_XX || f > FN_WW) continue;
                Pose(base + d.cfg.entiers[f - FN_XX], b.mots[i].valeur);
            }
        };
        if (L == 20 && avecPrg && d.cfg.entiers[57] >= 0)
            ParAxe(d.cfg.entiers[57] + 20.0 * (double(P) - 1.0));
        else if (L == 2 && avecPrg && P >= 1 && P <= 6)
            ParAxe(d.cfg.entiers[40 + P]);
        else if (L == 3 && !avecPrg) {
            d.tr.compteurMode = 1;
            const float v = ValeurVariableParNumero(k, 3, 1000);
            d.tr.compteurValeur = v == 0.0f ? 1000 : EntierLu(v, 1000);
        } else if (L == 12 && avecPrg && d.cfg.entiers[33] >= 0) {
            float r = 0.0f;
            if (LitMotBloc(k, FN_RAD, &r) == 0) Pose(double(d.cfg.entiers[33]) + P, r);
        }
        return;
    }
    float adresse = 0.0f;
    // Address and value words are read in pairs until no address is left; an address without its
    // value, or one that no int holds, sets nothing.
    while (LitMotBloc(k, FN_OP_ADDR, &adresse) == 0) {
        float valeur = 0.0f;
        if (LitMotBloc(k, FN_OP_VAL, &valeur) != 0) continue;
        int n = 0;
        if (!EntierSignale(k, adresse, n)) continue;
        DefinitVariable(k, 1, 4, n, valeur);
        if (VariableControleur* v = TrouveVariable(k, 1, 4, n)) NoteVariable(k, v);
    }
}

// Returns 1 only when the number does not fit an int or is negative where the configuration does
// not accept it; the second case also stops the trace. A call of the macro still gives 0.
int TraiteCodeG(NoyauAncien& k, float valeur)
{
    EtatDecodeur& d = Dec(k);
    int g = 0;
    if (!EntierSignale(k, valeur, g)) return 1;
    if (g < 0 && !d.cfg.varianteTigre) {
        SignaleMessageFormat(k, 2, "%s : %d", TextePp(k, PP_CODE_G_NEGATIF), g);
        ArreteTrace(k);
        return 1;
    }
    d.tr.familleOrigine = -1;
    if (d.cfg.varianteSiemens840d && g >= 501 && g <= 599) {
        d.tr.familleOrigine = g - 500;
        g = 500;
    }
    k.decodeur.gCourant = g;
    for (int f = 0; f < NB_FONCTIONS_G; ++f) {
        const FonctionG& e = k.decodeur.fonctionsG[f];
        if (e.numero == -2.0f || !EntierEgal(e.numero, g)) continue;
        // The linked variable is set to the function's number before the function runs, even when
        // the capture test below then passes the function over.
        if (e.lien >= 0 && e.lien < NB_TRIPLETS) {
            const int genre = d.cfg.triplets[e.lien][0], numero = d.cfg.triplets[e.lien][1];
            DefinitVariable(k, 1, genre, numero, e.numero);
            if (VariableControleur* v = TrouveVariable(k, 1, genre, numero)) NoteVariable(k, v);
        }
        // While a profile is captured only functions 0 to 3, 80 and 160 run. Another one ends the
        // search here, so no macro is called for it either.
        if (d.tr.modeProfilCapture != 0 && f > 3 && f != 80 && f != 160) return 0;
        if (ExecuteFonctionG(k, f, g, valeur)) return 0;
    }
    AppelMacroG(k, g);
    return 0;
}

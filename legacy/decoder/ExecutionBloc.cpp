#include "legacy/decoder/ExecutionBloc.h"

#include <cmath>
#include <cstring>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// The pending request of a jump to a sequence number.
constexpr int ACTION_SAUT = 8;

int Type(NoyauAncien& k) { return Dec(k).cfg.canaux[Dec(k).cfg.canalCourant].typeControleur; }

// The flag slot of G function f: its number, or f for the number -1; -1 when unmapped.
int CaseEtatG(NoyauAncien& k, int f)
{
    const float n = k.decodeur.fonctionsG[f].numero;
    if (n == -2.0f) return -1;
    const int c = n == -1.0f ? f : int(n);
    return c >= 0 && c < NB_ETATS_MODAUX ? c : -1;
}

void PoseG(NoyauAncien& k, int f, float v)
{
    const int c = CaseEtatG(k, f);
    if (c >= 0) Dec(k).etatsG[c] = v;
}

// Sets function f and clears the others of the list.
void ChoisitG(NoyauAncien& k, int f, std::initializer_list<int> groupe)
{
    for (int g : groupe)
        if (g != f) PoseG(k, g, 0.0f);
    PoseG(k, f, 1.0f);
}

void FinPolaire(NoyauAncien& k) { Dec(k).tr.modePolaire = 0; }

void ExecuteFonctionG(NoyauAncien& k, int f)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    switch (f) {
    case 0:
        in.modeMouvement = 1;
        FinPolaire(k);
        ChoisitG(k, 0, {0, 1, 2, 3});
        break;
    case 1:
    case 11:
        in.modeMouvement = 0;
        FinPolaire(k);
        ChoisitG(k, 1, {0, 1, 2, 3});
        break;
    case 2:
    case 12:
    case 3:
    case 13: {
        const bool horaire = f == 2 || f == 12;
        tr.sensArc = horaire ? 2 : 3;
        in.modeMouvement = tr.sensArc;
        FinPolaire(k);
        ChoisitG(k, horaire ? 2 : 3, {0, 1, 2, 3});
        break;
    }
    case 17:
    case 18:
    case 19:
        in.plan = f - 16;
        ChoisitG(k, f, {17, 18, 19});
        TraceEtat(k, 7);
        break;
    case 70:
        in.facteurUnite = d.cfg.sortieEnPouces ? 1.0f : 25.4f;
        ChoisitG(k, 70, {70, 71});
        break;
    case 71:
        in.facteurUnite = d.cfg.sortieEnPouces ? 0.03937008f : 1.0f;
        ChoisitG(k, 71, {70, 71});
        break;
    case 90:
    case 91:
        tr.modeIncremental = f - 90;
        ChoisitG(k, f, {90, 91});
        TraceEtat(k, 17);
        break;
    default: break; // functions without an effect on the path of a block
    }
}

// The axis index 0 to 8 of an axis function (X Y Z A B C U V W), or -1.
int IndiceAxe(int f)
{
    if (f >= FN_XX && f <= FN_WW) return f - FN_XX;
    return -1;
}

// The in-plane axes (first, second) and the normal of the working plane.
void AxesDuPlan(int plan, int& a, int& b, int& n)
{
    switch (plan) {
    case 2: a = 2, b = 0, n = 1; break; // ZX
    case 3: a = 1, b = 2, n = 0; break; // YZ
    default: a = 0, b = 1, n = 2; break;
    }
}

} // namespace

int TraiteCodeG(NoyauAncien& k, float valeur)
{
    EtatDecodeur& d = Dec(k);
    const int g = int(valeur);
    if (g < 0 && !d.cfg.varianteTigre) {
        SignaleMessageFormat(k, 2, "%s : %d", TextePp(k, 79), g);
        ArreteTrace(k);
        return 1;
    }
    bool trouve = false;
    for (int f = 0; f < NB_FONCTIONS_G; ++f) {
        const float n = k.decodeur.fonctionsG[f].numero;
        if (n == -2.0f || int(n) != g) continue;
        trouve = true;
        ExecuteFonctionG(k, f);
    }
    if (!trouve) {
        // No function takes the number: its macro file "G%d.mac" would expand; without it the
        // word is reported once a run.
        if (g >= 0 && g < NB_ETATS_MODAUX && d.etatsG[g] != -1.0f) {
            d.etatsG[g] = -1.0f;
            SignaleMessageFormat(k, 2, "G%d: %s", g, TexteMsgMenu(k, 217));
        }
    }
    return 0;
}

int TraiteCodeM(NoyauAncien& k, float valeur)
{
    EtatDecodeur& d = Dec(k);
    for (int f = 0; f < NB_FONCTIONS; ++f) {
        if (d.cfg.reelsM[f] == -2.0f || d.cfg.reelsM[f] != valeur) continue;
        switch (f) {
        case 2:
        case 30:
        case 92: ArreteTrace(k); break;
        case 3:
        case 4:
            d.in.brocheFraise.tourne = 1;
            d.in.brocheFraise.sens = f == 3 ? 1 : -1;
            break;
        case 5: d.in.brocheFraise.tourne = 0; break;
        case 7:
        case 8: d.in.arrosage = 1; break;
        case 9: d.in.arrosage = 0; break;
        default: break;
        }
        return 0;
    }
    return 0;
}

int ExecuteMotsBloc(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    Traduction& tr = d.tr;
    Interpreteur& in = d.in;
    const TablesDecodeur& t = k.decodeur;
    while (d.lec.curseur < b.nbMots) {
        const int i = d.lec.curseur++;
        MotBloc& m = b.mots[i];
        const float v = m.valeur;
        if (m.code == -2) {
            // The sequence number, or the target of a pending jump.
            const int n = d.lec.niveau;
            if (b.action.action == ACTION_SAUT)
                b.action.p1 = std::fabs(v);
            else if (n >= 0)
                d.lec.niveaux[n].sequenceCourante = int(v);
            continue;
        }
        if (m.code < 0 || m.code >= t.nbCodes) continue;
        const int f = t.codes[m.code].fonction;
        const int axe = IndiceAxe(f);
        if (axe >= 0) {
            tr.valeursProgrammees[f] = v * tr.echellesCodes[f] * (axe < 3 || axe > 5 ? in.facteurUnite : 1.0f);
            tr.motsProgrammes[f] = m.signe < 0 ? -1 : 1;
            tr.mouvementBloc = 1;
            continue;
        }
        switch (f) {
        case FN_GG: TraiteCodeG(k, v); return 1;
        case FN_MM: TraiteCodeM(k, v); return 1;
        case FN_II:
        case FN_JJ:
        case FN_KK:
            tr.valeursProgrammees[f] = v * tr.echellesCodes[f] * in.facteurUnite;
            tr.motsProgrammes[f] = m.signe < 0 ? -1 : 1;
            break;
        case FN_RAD:
            tr.rayon = v * in.facteurUnite;
            tr.rayonProgramme = 1;
            break;
        case FN_FF:
        case FN_FI:
        case FN_FF1:
            if (in.modeAvance == 1)
                in.avanceTour = v;
            else
                in.avanceMinute = v * in.facteurUnite;
            break;
        case FN_SS: in.brocheFraise.vitesse = v; break;
        case FN_TT:
        case FN_TT1: in.outilCourant = int(v); break;
        case FN_COND_GOTO:
        case FN_COND_JUMP: {
            // A jump, unless the condition before it in the block is false.
            bool saute = true;
            for (int j = 0; j < i; ++j)
                if (b.mots[j].code >= 0 && b.mots[j].code < t.nbCodes &&
                    t.codes[b.mots[j].code].fonction == FN_COND_IF && b.mots[j].valeur < 0.0f)
                    saute = false;
            if (saute) {
                b.action.action = ACTION_SAUT;
                b.action.p1 = std::fabs(v);
                b.action.p2 = 1.0f;
            }
            break;
        }
        default: break;
        }
    }
    return 0;
}

int ExecuteMouvementBloc(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    if (!tr.mouvementBloc || d.statutTrace < 0) return 0;
    const int mode = in.modeMouvement;
    float debut[3], fin[3];
    std::memcpy(debut, in.positionOutil, sizeof debut);
    for (int a = 0; a < 9; ++a) {
        const int f = FN_XX + a;
        if (!tr.motsProgrammes[f]) continue;
        const float courant = in.axes[1 + a];
        in.axes[1 + a] = tr.modeIncremental ? courant + tr.valeursProgrammees[f] : tr.valeursProgrammees[f];
    }
    for (int j = 0; j < 3; ++j) fin[j] = in.axes[1 + j];
    if (mode == 2 || mode == 3) {
        int a, b, n;
        AxesDuPlan(in.plan, a, b, n);
        DefinitionArc& arc = in.arc;
        std::memcpy(arc.debut, debut, sizeof debut);
        std::memcpy(arc.fin, fin, sizeof fin);
        arc.tours = 0;
        const float* centreMots = tr.valeursProgrammees + FN_II;
        const int* motsCentre = tr.motsProgrammes + FN_II;
        if (tr.rayonProgramme) {
            // A radius word: the centre on the perpendicular bisector of the chord, on the side
            // the radius's sign and the direction choose.
            const float r = std::fabs(tr.rayon);
            const float du = fin[a] - debut[a], dv = fin[b] - debut[b];
            const float c = std::sqrt(du * du + dv * dv);
            float h2 = r * r - c * c / 4.0f;
            if (h2 < 0.001f && std::fabs(2.0f * r - c) > 0.001f) {
                AfficheMessage(k, TextePp(k, 58));
                h2 = 0.0f;
            }
            const float s = (tr.rayon < 0.0f ? -1.0f : 1.0f) * (mode == 3 ? 1.0f : -1.0f);
            const float h = c > 0.0f ? s * std::sqrt(std::fabs(h2)) / c : 0.0f;
            arc.centre[a] = (debut[a] + fin[a]) / 2.0f - h * dv;
            arc.centre[b] = (debut[b] + fin[b]) / 2.0f + h * du;
            arc.centre[n] = debut[n];
        } else {
            for (int j = 0; j < 3; ++j) {
                const float w = motsCentre[j] ? centreMots[j] : 0.0f;
                if (tr.modeCentre == 1)
                    arc.centre[j] = debut[j] + w;
                else
                    arc.centre[j] = motsCentre[j] ? w : debut[j];
            }
            arc.centre[n] = debut[n];
        }
        const float ra = std::hypot(debut[a] - arc.centre[a], debut[b] - arc.centre[b]);
        const float rb = std::hypot(fin[a] - arc.centre[a], fin[b] - arc.centre[b]);
        if (std::fabs(ra - rb) > 0.01f)
            SignaleMessageFormat(k, 2, "%s : %s%5.4f", TextePp(k, 58), TexteMsgMenu(k, 920), double(ra - rb));
        arc.rayon = ra;
        for (float& x : arc.axe) x = 0.0f;
        arc.axe[n] = mode == 2 ? 1.0f : -1.0f;
        DiscretiseArc(k, 1);
    } else {
        std::memcpy(in.positionOutil, fin, sizeof fin);
        EcritOutil(k, mode == 1 ? 1 : 0, fin);
    }
    std::memcpy(in.positionPrecedente, debut, sizeof debut);
    std::memcpy(in.positionOutil, fin, sizeof fin);
    return 1;
}

int FinBlocExecution(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    if (b.action.action != ACTION_SAUT) return 0;
    const int numero = int(std::lround(b.action.p1));
    b.action = ActionBloc{};
    return SautSequence(k, d.lec.niveau, numero, 1);
}

void RazMotsProgrammes(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    for (int& m : tr.motsProgrammes) m = 0;
    tr.mouvementBloc = 0;
    tr.rayonProgramme = 0;
}

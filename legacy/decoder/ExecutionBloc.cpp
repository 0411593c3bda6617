#include "legacy/decoder/ExecutionBloc.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FonctionsG.h"
#include "legacy/decoder/FonctionsM.h"
#include "legacy/decoder/FonctionsParametres.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/OutilsVariables.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/TextesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// The axis index 0 to 8 of an axis function (X Y Z A B C U V W), or -1.
int IndiceAxe(int f)
{
    if (f >= FN_XX && f <= FN_WW) return f - FN_XX;
    return -1;
}

int Type(NoyauAncien& k) { return Dec(k).cfg.canaux[Dec(k).cfg.canalCourant].typeControleur; }

// A number of a section call: the first bound while it is not set, else the last.
void BorneSection(ActionBloc& a, float v)
{
    if (a.p1 < 0.0f)
        a.p1 = v;
    else
        a.p2 = v;
}

} // namespace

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
                b.action.p2 = std::fabs(v), b.action.p3 = 1.0f;
            else if (b.action.action == ACTION_APPEL_SECTION_LABELS || b.action.action == ACTION_APPEL_PROGRAMME_TEXTE)
                BorneSection(b.action, v);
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
            // With the rotary table, a rotary word turns the table's input point.
            if (tr.modeTableRotative && axe >= 3 && axe <= 5 && b.action.action == ACTION_AUCUNE)
                b.action.action = ACTION_MOTS_ROTATIFS;
            continue;
        }
        // MAHO pocket and slot cycles: their words give the pocket's and the slot's sizes.
        const int cycleMaho = Type(k) == 5 && in.cycle.etat != 0 ? in.cycle.entree : 0;
        if (cycleMaho >= 77 && cycleMaho <= 79) {
            EtatCycle& c = in.cycle;
            if (f == FN_C_DW && cycleMaho != 79) {
                c.longueurRainure = v * in.facteurUnite;
                continue;
            }
            if (f == FN_C_RRI && cycleMaho != 79) {
                c.largeurRainure = v * in.facteurUnite;
                continue;
            }
            if (f == FN_C_II1 && cycleMaho != 78) {
                c.pourcentage = v;
                c.pourcentageDonne = 1;
                continue;
            }
            if (f == FN_C_BC) {
                c.modeArcPoche = v == -1.0f ? 3 : 2;
                continue;
            }
        }
        switch (f) {
        case FN_PRG1:
            // The call of the section from a label to its end (HEIDEN "L n,r").
            b.action.action = ACTION_APPEL_SECTION_LABELS;
            b.action.p1 = v;
            b.action.p2 = -v;
            break;
        case FN_COP:
            b.action.action = ACTION_APPEL_SECTION_LABELS;
            b.action.p1 = b.action.p2 = -1.0f;
            if (d.lec.niveau >= 0 && d.lec.niveaux[d.lec.niveau].repetitions == 0)
                d.lec.niveaux[d.lec.niveau].repetitions = int(v);
            break;
        case FN_NN1:
        case FN_NN2:
            if (b.action.action == ACTION_APPEL_SECTION_LABELS || b.action.action == ACTION_APPEL_PROGRAMME_TEXTE)
                BorneSection(b.action, v);
            break;
        case FN_OP_NUM:
            // The numbered parameter functions: FN on HEIDEN, @ on the SINUMERIK controllers.
            if (Type(k) == 6)
                TraiteFonctionFN(k, int(v));
            else if (Type(k) == 14 || Type(k) == 15)
                TraiteFonctionArobase(k, int(v));
            return 1;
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
            // FANUC: in a cycle the R word is the R plane.
            if (Type(k) == 4 && in.cycle.etat != 0) in.cycle.valeurR = v * in.facteurUnite, in.cycle.modeR = 2;
            break;
        case FN_C_RR:
        case FN_C_DD:
        case FN_C_RRI:
            in.cycle.valeurR = v * in.facteurUnite;
            in.cycle.modeR = f == FN_C_RRI ? 1 : 2;
            break;
        case FN_C_EE:
        case FN_C_EEI:
        case FN_C_EEIR:
            in.cycle.profondeur = (f == FN_C_EEIR ? std::fabs(v) : v) * in.facteurUnite;
            in.cycle.modeProfondeur = f == FN_C_EE ? 2 : (f == FN_C_EEI ? 1 : 3);
            in.cycle.profondeurDonnee = 1;
            break;
        case FN_C_II:
        case FN_C_II1:
            if (f == FN_C_II1) in.cycle.increment2 = v * in.facteurUnite;
            if (f == FN_C_II || !in.cycle.pecks) {
                in.cycle.increment1 = v * in.facteurUnite;
                in.cycle.pecks = 1;
            }
            break;
        case FN_C_DW:
            in.cycle.tempo = v;
            in.cycle.drapeauTempo = 1;
            break;
        case FN_C_TT:
            // The return plane, as written (absolute on NUM760).
            in.cycle.retour = v * in.facteurUnite;
            in.cycle.modeRetour = Type(k) == 1 ? 4 : 1;
            break;
        case FN_C_DIA:
            // A pocket diameter; MAHO writes its radius.
            in.cycle.diametre = v * in.facteurUnite * (Type(k) == 5 ? 2.0f : 1.0f);
            break;
        case FN_ORG2:
            b.action.action = ACTION_ORIGINE_NUMERO;
            b.action.p1 = v;
            break;
        case FN_PRG2: b.action.action = ACTION_APPEL_RTS; break;
        case FN_PRG3: b.action.action = ACTION_LABEL_TEXTE; break;
        case FN_PRG: {
            // A sub-program call by number; followed by two sequence numbers, a call of the
            // blocks between them. On FANUC the word only names the program: M98 calls it (P
            // words are the parameters of other calls there).
            const int n = d.lec.niveau;
            if (n >= 0)
                for (int& a : d.lec.niveaux[n].argumentDonne) a = 0;
            if (b.action.action == ACTION_ARGUMENT_NUMERIQUE) break;
            if (Type(k) != 4) {
                const bool bornes = i + 2 < b.nbMots && b.mots[i + 1].code == -2 && b.mots[i + 2].code == -2;
                b.action.action = bornes ? ACTION_APPEL_PROGRAMME_TEXTE : ACTION_APPEL_NUMERO;
                b.action.p1 = b.action.p2 = -1.0f;
            }
            char nom[32];
            FormateReelCourt(nom, sizeof nom, v);
            tr.nomSousProgramme = v == 0.0f ? b.etiquette : nom;
            tr.nomEnAttente = 1;
            break;
        }
        // Spline points: the order, then one control point a knot, starting where the last
        // one is, with weight 1.
        case FN_NURBS_P: tr.spline.ordre = int(v) + 1; break;
        case FN_NURBS_K: {
            SplineCollectee& sp = tr.spline;
            const size_t n = sp.points.size();
            sp.noeuds.push_back(v);
            if (n >= 4)
                sp.points.insert(sp.points.end(), {sp.points[n - 4], sp.points[n - 3], sp.points[n - 2], 1.0f});
            else
                sp.points.insert(sp.points.end(), {sp.depart[0], sp.depart[1], sp.depart[2], 1.0f});
            break;
        }
        case FN_NURBS_X:
        case FN_NURBS_Y:
        case FN_NURBS_Z:
        case FN_NURBS_R: {
            SplineCollectee& sp = tr.spline;
            if (sp.points.empty()) break;
            const int c = f - FN_NURBS_X;
            sp.points[sp.points.size() - 4 + size_t(c)] = c < 3 ? v * in.facteurUnite : v;
            break;
        }
        // The turning roughing's words: allowances on X and Z, the pass depth along Z
        // (passes along X) or along X (passes along Z).
        case FN_CTURN_I: in.tour.surepaisseur1 = v * in.facteurUnite; break;
        case FN_CTURN_K: in.tour.surepaisseur2 = v * in.facteurUnite; break;
        case FN_CTURN_R:
            in.tour.orientation = 1;
            in.tour.profondeur2 = v * in.facteurUnite;
            in.tour.profondeur1 = 0.0f;
            break;
        case FN_CTURN_P:
            in.tour.orientation = 2;
            in.tour.profondeur1 = v * in.facteurUnite;
            in.tour.profondeur2 = 0.0f;
            break;
        case FN_FF:
        case FN_FI:
        case FN_FF1:
            if (in.modeAvance == 1)
                in.avanceTour = v;
            else
                in.avanceMinute = v * in.facteurUnite;
            TraceEtat(k, 2);
            break;
        case FN_SS:
            in.brocheFraise.vitesse = v;
            TraceEtat(k, 3);
            break;
        case FN_TT:
        case FN_TT1:
            tr.outilProgramme = int(v);
            ChangeOutil(k, int(v));
            break;
        // The corrector of the tool in use.
        case FN_HH:
        case FN_HH0:
        case FN_DD:
        case FN_DD1: ChoisitCorrecteur(k, int(v)); break;
        // WHILE [condition] DO n ... END n: the condition's value (negative when false), the
        // loop's number; END goes back to its WHILE once the block has run.
        case FN_COND_WHIL:
            b.action.action = ACTION_BOUCLE;
            b.action.p1 = v;
            b.action.p2 = 0.0f;
            b.action.p3 = float(FN_COND_END);
            break;
        case FN_COND_DO:
            if (b.action.action == ACTION_BOUCLE) b.action.p2 = v;
            break;
        case FN_COND_END: d.lec.finBoucle = int(v) > 0 ? int(v) : -1; break;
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
                b.action.p1 = 1.0f;
                b.action.p2 = std::fabs(v);
                b.action.p3 = 1.0f;
            }
            break;
        }
        default: break;
        }
    }
    return 0;
}

int FinBlocExecution(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    Traduction& tr = d.tr;
    if (tr.machineUnBloc) {
        // G53 holds for its block: the origin it left comes back.
        tr.machineUnBloc = 0;
        tr.repereLocal = 0;
        tr.origineCourante = tr.origineSauvee;
        std::memcpy(tr.offsetsOrigine, tr.offsetsSauves, sizeof tr.offsetsOrigine);
        TraceEtat(k, 11);
        TraceEtat(k, 23);
    }
    if (d.lec.finBoucle != 0) {
        // The end of a loop: back to the block of its WHILE, which tests it again. An END that
        // closes no loop of the level is an error, and the reading goes on after it.
        const int numero = d.lec.finBoucle;
        d.lec.finBoucle = 0;
        std::vector<BoucleOuverte>& l = d.lec.boucles;
        const BoucleOuverte* ouverte = nullptr;
        for (size_t i = l.size(); i-- > 0;) {
            if (l[i].niveau != d.lec.niveau) continue;
            if (!ouverte) ouverte = &l[i];
            if (numero > 0 && l[i].numero != numero) continue;
            const long position = l[i].position;
            l.erase(l.begin() + long(i), l.end());
            PositionneBande(k, d.lec.niveau, position);
            return 0;
        }
        const std::string fin = "END" + (numero > 0 ? std::to_string(numero) : std::string());
        if (ouverte)
            SignaleMessageFormat(k, 3, "%s %s (DO%d %s %d)", TextePp(k, PP_FIN_AUTRE_BOUCLE), fin.c_str(),
                                 ouverte->numero, TexteMsgMenu(k, MNU_LIGNE), LigneDePosition(k, ouverte->position));
        else
            SignaleMessageFormat(k, 3, "%s %s", TextePp(k, PP_FIN_SANS_BOUCLE), fin.c_str());
    }
    if (b.action.action != ACTION_SAUT) return 0;
    // A jump request: taken or not, the label, the direction.
    const bool pris = b.action.p1 > 0.0f;
    const int numero = int(std::lround(b.action.p2));
    const int direction = b.action.p3 < 0.0f ? -1 : 1;
    b.action = ActionBloc{};
    return pris ? SautSequence(k, d.lec.niveau, numero, direction) : 0;
}

void FermeBouclesNiveau(NoyauAncien& k, int niveau)
{
    std::vector<BoucleOuverte>& l = Dec(k).lec.boucles;
    for (size_t i = 0; i < l.size();) {
        if (l[i].niveau != niveau) {
            ++i;
            continue;
        }
        SignaleMessageFormat(k, 3, "%s DO%d (%s %d)", TextePp(k, PP_BOUCLE_NON_FERMEE), l[i].numero,
                             TexteMsgMenu(k, MNU_LIGNE), LigneDePosition(k, l[i].position));
        l.erase(l.begin() + long(i));
    }
}

void RazMotsProgrammes(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    for (int& m : tr.motsProgrammes) m = 0;
    tr.mouvementBloc = 0;
    tr.retourDuBloc = -1;
    tr.rayonProgramme = 0;
}

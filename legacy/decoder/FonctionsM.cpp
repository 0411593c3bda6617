/*
 * Runs the M words of a program. TraiteCodeM turns the value into an integer, looks for a
 * configured function bearing that number and hands it to ExecuteFonctionM; when none takes it,
 * fixed number ranges and then a macro named after the number are tried. The functions act by
 * emitting CL commands through one shared command record, by setting modal flags, or by leaving an
 * action or a return request in the decoder state. A mapped number therefore wins over the fixed
 * ranges.
 */
#include "legacy/decoder/FonctionsM.h"

#include <algorithm>
#include <cstdio>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/ActionsBloc.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FonctionsG.h"
#include "legacy/decoder/MacrosAppel.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/OutilsVariables.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// The modal slot is the configured M number, not the function index: function 3 mapped to 103
// writes etatsM[103]. With -1 the function has no M number but keeps a flag in slot f; with -2
// nothing is written. A number outside the table is ignored.
void PoseM(NoyauAncien& k, int f, float v)
{
    const float n = Dec(k).cfg.reelsM[f];
    if (n == -2.0f) return;
    const int c = n == -1.0f ? f : EntierLu(n, -1);
    if (c >= 0 && c < NB_ETATS_MODAUX) Dec(k).etatsM[c] = v;
}

// The groups of M functions 40 to 45, 62 to 65 and 66 to 69: one set, the others cleared.
void Groupe(NoyauAncien& k, int f, int premier, int dernier)
{
    for (int g = premier; g <= dernier; ++g) PoseM(k, g, g == f ? 1.0f : 0.0f);
}

// True as soon as one address from FN_XX to FN_KK was programmed in the block; this relies on
// those constants being contiguous.
bool MotsAxes(NoyauAncien& k)
{
    const Traduction& tr = Dec(k).tr;
    for (int f = FN_XX; f <= FN_KK; ++f)
        if (tr.motsProgrammes[f] != 0) return true;
    return false;
}

// Needed after the reading cursor is stepped back: the M word is met again, and with the flags
// still set it would take the move branch once more instead of doing its own work.
void EffaceMotsAxes(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    for (int f = FN_XX; f <= FN_KK; ++f) tr.motsProgrammes[f] = 0;
}

void Macro(NoyauAncien& k, int m)
{
    char nom[32];
    std::snprintf(nom, sizeof nom, "M%d.mac", m);
    AppelMacro(k, nom);
}

void Commentaire(NoyauAncien& k)
{
    const BlocDecode& b = Dec(k).bloc;
    if (b.commentaire) SignaleMessage(k, 2, b.texteCommentaire.c_str());
}

} // namespace

void ModalM(NoyauAncien& k, std::initializer_list<int> poses, std::initializer_list<int> effaces)
{
    // Clearing comes first, so a slot shared by a cleared and a set function ends at 1.
    for (int f : effaces) PoseM(k, f, 0.0f);
    for (int f : poses) PoseM(k, f, 1.0f);
}

// The local variables of the FANUC local base become the arguments of the next level.
void ArgumentsLocaux(NoyauAncien& k, bool relache)
{
    EtatDecodeur& d = Dec(k);
    const int base = d.cfg.entiers[25];
    // The values go to the level above the current one, so this must run before that level is
    // opened; from level -1 the target is level 0.
    const int suivant = d.lec.niveau + 1;
    if (base < 0 || suivant < 0 || suivant >= NB_NIVEAUX_BANDE) return;
    NiveauBande& n = d.lec.niveaux[suivant];
    // Set even when argument passing is switched off, in which case the individual arguments stay
    // as they were.
    n.argumentsDonnes = 1;
    if (!d.cfg.passageArguments) return;
    for (int j = 0; j < NB_ARGUMENTS_NIVEAU; ++j) {
        int numero = 0; // past an int, no variable
        // Argument j is read from variable base + j: with base 1, argument 2 comes from variable
        // 3. A missing variable marks the argument as not given and leaves its old value, so
        // argumentDonne has to be tested before arguments.
        VariableControleur* v = SommeTient(base, j, numero) ? TrouveVariable(k, 1, 4, numero) : nullptr;
        n.argumentDonne[j] = v ? 1 : 0;
        if (!v) continue;
        n.arguments[j] = ValeurVariable(k, v);
        // Released after its value has been copied.
        if (relache) RelacheVariable(k, v);
    }
}

// States 0 and 2 alternate without moving anything. Any other state puts the saved point back into
// both the current and the previous tool position, restores axes 1 to 9 (entry 0 is untouched) and
// returns to 0.
void BasculePointSauve(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    Interpreteur& in = Dec(k).in;
    if (tr.etatPointSauve == 0) {
        tr.etatPointSauve = 2;
    } else if (tr.etatPointSauve == 2) {
        tr.etatPointSauve = 0;
    } else {
        std::copy(tr.pointSauve, tr.pointSauve + 3, in.positionOutil);
        std::copy(tr.pointSauve, tr.pointSauve + 3, in.positionPrecedente);
        for (int i = 0; i < 9; ++i) in.axes[1 + i] = tr.axesSauves[i];
        tr.etatPointSauve = 0;
    }
}

namespace {

// Runs M function f; false when it lets the search go on.
bool ExecuteFonctionM(NoyauAncien& k, int f, int m)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    Traduction& tr = d.tr;
    switch (f) {
    case 0:
    case 90:
        // In these variants the stop emits no CL command and leaves the modal flags alone; the
        // trace status is set instead.
        if ((d.cfg.varianteHeller && d.lec.niveau > 0) || d.cfg.varianteSiemens840d) {
            TraceEtat(k, 0);
            d.statutTrace = -1;
            break;
        }
        EmetCommande(k, CL_STOP, {});
        BasculeSelonVariable10000(k);
        Commentaire(k);
        ModalM(k, {}, {3, 4, 5, 19});
        break;
    case 1:
    case 91:
        EmetCommande(k, CL_OPSTOP, {});
        Commentaire(k);
        break;
    case 2:
    case 30:
    case 92:
        if (Type(k) == CTRL_MAHO && MotsAxes(k)) {
            // MAHO: the block's move first, then the word again.
            --d.lec.curseur;
            ExecuteMouvementBloc(k);
            EffaceMotsAxes(k);
            break;
        }
        // An end word at level 1 above a level 0 of genre 1 is ignored, and the trace goes on.
        if (d.lec.niveau == 1 && d.lec.niveaux[0].genre == 1) break;
        ArreteTrace(k);
        break;
    case 3:
        EmetCommande(k, CL_SPINDL, {{MOT_CLW, 0.0f}});
        ModalM(k, {3}, {4, 5, 19});
        break;
    case 4:
        EmetCommande(k, CL_SPINDL, {{MOT_CCLW, 0.0f}});
        ModalM(k, {4}, {3, 5, 19});
        break;
    case 5:
        EmetCommande(k, CL_SPINDL, {{MOT_OFF, 0.0f}});
        ModalM(k, {5}, {3, 4});
        break;
    case 6: {
        // The block's move is executed before the tool change, and the level is read after it.
        // Level -1 counts as genre 0, which avoids indexing before the table.
        ExecuteMouvementBloc(k);
        const int niveau = d.lec.niveau;
        const int genre = niveau >= 0 ? d.lec.niveaux[niveau].genre : 0;
        if (tr.outilPrepare != -1) {
            // With a prepared tool, M6bis.mac is the sole route: if it is not found, no change
            // action is requested. ExisteMacro answers 0 for a macro that can be called.
            if (ExisteMacro(k, "M6bis.mac") == 0) AppelMacro(k, "M6bis.mac");
        } else if (genre != 4 && ExisteMacro(k, "M6.mac") == 0) {
            AppelMacro(k, "M6.mac");
        } else {
            d.bloc.action.action = ACTION_CHANGEMENT_OUTIL;
        }
        break;
    }
    case 7:
        EmetCommande(k, CL_COOLNT, {{MOT_FLOOD, 0.0f}});
        ModalM(k, {7}, {9});
        break;
    case 8:
        EmetCommande(k, CL_COOLNT, {{MOT_MIST, 0.0f}});
        ModalM(k, {8}, {9});
        break;
    case 9:
        EmetCommande(k, CL_COOLNT, {{MOT_OFF, 0.0f}});
        ModalM(k, {9}, {7, 8});
        break;
    case 10:
    case 11:
        d.tempsUsinage += d.cfg.dureeBridage;
        // Named by the function, not the programmed number: function 10 mapped to 110 runs
        // M10.mac, whereas functions 20 to 23 use m.
        Macro(k, f);
        ModalM(k, {f}, {f == 10 ? 11 : 10});
        break;
    case 13:
    case 14:
        EmetCommande(k, CL_COOLNT, {{MOT_FLOOD, 0.0f}});
        EmetCommande(k, CL_SPINDL, {{f == 13 ? 60 : 59, 0.0f}});
        break;
    case 19:
        EmetCommande(k, CL_SPINDL, {{MOT_MAXIPM, 0.0f}});
        ModalM(k, {19}, {3, 4, 5});
        break;
    case 20:
    case 21:
        d.bloc.action.action = ACTION_FIN_NIVEAU;
        Macro(k, m);
        // The mode is stored before ChangeOutil is called with the tool already current, so that
        // call runs under the new mode.
        tr.modeM20 = 1;
        ChangeOutil(k, in.outilCourant);
        break;
    case 22:
        RazRepereProgramme(k);
        Macro(k, m);
        tr.modeM20 = 0;
        ChangeOutil(k, in.outilCourant);
        break;
    case 23: Macro(k, m); break;
    case 39:
    case 52:
    case 80:
    // Accepted without effect; returning true keeps the search from ending in a macro call.
    case 81: break;
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45: Groupe(k, f, 40, 45); break;
    case 48:
    case 49: ModalM(k, {f}, {f == 48 ? 49 : 48}); break;
    case 62:
    case 63:
    case 64:
    case 65: Groupe(k, f, 62, 65); break;
    case 66:
    case 67:
    case 68:
    case 69: Groupe(k, f, 66, 69); break;
    case 88:
        tr.mouvementBloc = 1;
        in.cycle.fin = 0;
        in.cycle.etat = 2;
        tr.drapeauBascule = 1;
        BasculePointSauve(k);
        break;
    case 89:
        tr.mouvementBloc = 1;
        in.cycle.fin = 0;
        in.cycle.etat = 1;
        break;
    case 98:
        d.bloc.action.action = ACTION_APPEL_NUMERO;
        // The arguments are copied now and their local variables released, while the call itself
        // is left to the block action.
        if (Type(k) == CTRL_FANUC) ArgumentsLocaux(k, true);
        break;
    case 99:
        if (Type(k) == CTRL_FANUC && MotsAxes(k)) {
            --d.lec.curseur;
            ExecuteMouvementBloc(k);
            EffaceMotsAxes(k);
            break;
        }
        if (d.lec.niveau >= 0) d.lec.niveaux[d.lec.niveau].retourDemande = 1;
        break;
    case 100:
    case 101:
    case 102: Groupe(k, f, 100, 102); break;
    case 103:
    case 104:
        // Changes the configuration itself, so the choice outlasts the block.
        d.cfg.varianteOkuma = f == 103 ? 1 : -1;
        TraceEtat(k, 74);
        break;
    case 105:
    case 106:
    case 107: tr.modeOkuma2 = f == 105 ? 1 : (f == 106 ? 2 : 0); break;
    case 108:
    case 109: tr.modeOkuma3 = f - 108; break;
    default: return false;
    }
    return true;
}

} // namespace

// Fills the decoder's single command record and executes it at once, overwriting the previous
// command. Words beyond NB_MOTS_COMMANDE are dropped; entries past nbMots may hold older values.
void EmetCommande(NoyauAncien& k, int code, std::initializer_list<std::pair<int, float>> mots)
{
    CommandeCl& c = Dec(k).commande;
    c.code = code;
    c.nbMots = 0;
    for (const auto& [mot, valeur] : mots) {
        if (c.nbMots >= NB_MOTS_COMMANDE) break;
        c.mots[c.nbMots] = mot;
        c.valeurs[c.nbMots] = valeur;
        ++c.nbMots;
    }
    ExecuteCommande(k);
}

// Returns 1 when the value is not accepted as an integer or is negative, otherwise 0, including
// when the word is ignored or passed to a macro.
int TraiteCodeM(NoyauAncien& k, float valeur)
{
    EtatDecodeur& d = Dec(k);
    int m = 0;
    if (!EntierSignale(k, valeur, m)) return 1;
    if (m < 0) {
        SignaleMessageFormat(k, 2, "%s : %d", TextePp(k, PP_CODE_M_NEGATIF), m);
        ArreteTrace(k);
        return 1;
    }
    for (int f = 0; f < NB_FONCTIONS; ++f) {
        const float n = d.cfg.reelsM[f];
        if (n == -2.0f || n == -1.0f || !EntierEgal(n, m)) continue;
        // During a profile capture a mapped M word is swallowed here; a number no function bears
        // still reaches the ranges below.
        if (d.tr.modeProfilCapture == 1) return 0;
        // Several functions may bear the same number; the first that returns true ends the search.
        if (ExecuteFonctionM(k, f, m)) return 0;
    }
    const float broche = d.in.brocheFraise.vitesse;
    const float tournage = BrocheTournage(k) ? 151.0f : 80.0f;
    // Both ranges subtract 1000: M1005 gives 5 and M1203 gives 203. The 1100 range subtracts 1100,
    // so M1112 gives 12, and adds the tool entry as a second value.
    if ((m >= 1000 && m <= 1017) || (m >= 1200 && m <= 1241)) {
        EmetCommande(k, CL_TOOLNO, {{MOT_VALEURS, float(m - 1000)}});
    } else if (m >= 1100 && m <= 1141) {
        EmetCommande(k, CL_TOOLNO, {{MOT_VALEURS, float(m - 1100)}, {MOT_VALEURS, float(k.etat.entreeOutil)}});
    } else if (m == 1023 || m == 1024) {
        EmetCommande(k, CL_SPINDL, {{MOT_VALEURS, broche}, {m == 1023 ? 60 : 59, 0.0f}, {int(tournage), 0.0f}});
    } else if (m == 1025) {
        EmetCommande(k, CL_SPINDL, {{MOT_OFF, 0.0f}, {int(tournage), 0.0f}});
    } else {
        Macro(k, m);
    }
    return 0;
}

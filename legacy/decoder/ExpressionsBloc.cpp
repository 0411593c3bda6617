/*
 * Evaluates the expressions written inside a decoded block, working in place on its words.
 * LitOperande reads one value at the cursor. It calls FonctionUnaire, which reads its own argument
 * through LitOperande again, then folds in the tight operators with OperateurPrioritaire.
 * EvalueOperateur applies one looser operator or comparison to a running accumulator, so a caller
 * repeats it until no operator is left. The cursor is passed by reference and ends on the last
 * word read, while words used up are blanked in the shared block so that its execution skips them.
 * Conditions are coded 1 for true and -1 for false.
 */
#include "legacy/decoder/ExpressionsBloc.h"

#include <cmath>
#include <cstring>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// One degree in radians: multiplying prepares an angle for the trigonometry, dividing brings one
// back, so atan(1) / DEG is 45.
constexpr double DEG = 0.017453292519943295;

BlocDecode& B(NoyauAncien& k) { return Dec(k).bloc; }
bool Fanuc(NoyauAncien& k) { return Type(k) == CTRL_FANUC; }
bool Cincinnati(NoyauAncien& k) { return Dec(k).cfg.varianteCincinnati != 0; }

// Blanks the run of FN_NOACT words just after the cursor and leaves the cursor on the last of
// them, so that cursor + 1 is again the next meaningful word.
void PasseNoact(NoyauAncien& k, int& curseur)
{
    BlocDecode& b = B(k);
    while (curseur + 1 < b.nbMots && FonctionMot(k, curseur + 1) == FN_NOACT) {
        ConsommeMot(k, curseur + 1);
        ++curseur;
    }
}

bool EstFonctionUnaire(int f)
{
    switch (f) {
    case FN_RL_DC:
    case FN_RL_ACN:
    case FN_RL_ACP:
    case FN_RL_IC:
    case FN_FUN_IC:
    case FN_FUN_SGN:
    case FN_FUN_LN:
    case FN_FUN_LOG:
    case FN_FUN_EXP:
    case FN_FUN_COS:
    case FN_FUN_SIN:
    case FN_FUN_TAN:
    case FN_FUN_ATAN:
    case FN_FUN_ABS:
    case FN_FUN_RND:
    case FN_FUN_FUP:
    case FN_FUN_FIX:
    case FN_FUN_SQRT:
    case FN_FUN_ACOS:
    case FN_FUN_ASIN:
    case FN_FUN_NEG:
    case FN_FUN_ATAN2:
    case FN_FUN_AC:
    case FN_FUN_GETT:
    case FN_FUN_SQ:
    case FN_FUN_FRAC: return true;
    // 638 and 648 are left out on purpose of the ranges: they are the two entries marked -1 in the
    // table at the end of FonctionUnaire. A function added here needs its case there too.
    default: return (f >= 630 && f <= 637) || f == 639 || (f >= 640 && f <= 647) || f == 649;
    }
}

// Rounds halves away from zero, the same on both sides: 2.5 gives 3 and -2.5 gives -floor(3.0),
// that is -3.
float Arrondi(float v) { return v < 0 ? -std::floor(-v + 0.5f) : std::floor(v + 0.5f); }

// The current position of an axis function (the polar position for POL_A and POL_R).
float PositionAxe(NoyauAncien& k, int f)
{
    Interpreteur& in = Dec(k).in;
    if (f >= FN_XX && f <= FN_WW) return in.axes[f - 1];
    if (f == FN_POL_A) return Dec(k).tr.polaire[0];
    if (f == FN_POL_R) return Dec(k).tr.polaire[1];
    // Another function gives 0, so an increment with no axis word behind it keeps its written
    // value.
    return 0.0f;
}

} // namespace

// The function code of word i. An index outside the block gives -1, which lets callers probe the
// word after the cursor without a bounds test of their own.
int FonctionMot(NoyauAncien& k, int i)
{
    // The most frequent question of a block's reading: the decoder's state taken in place.
    const BlocDecode& b = k.decodeur.etat->bloc;
    if (i < 0 || i >= b.nbMots) return -1;
    const int c = b.mots[i].code;
    // Code -3 comes through unchanged. The other codes without a function, such as the -1 of a
    // consumed word or the -2 of a sequence number, become -1.
    if (c < 0 || c >= NB_CODES_DECODEUR) return c == -3 ? -3 : -1;
    return k.decodeur.codes[c].fonction;
}

// Blanks the code alone: the value, sign and text of the word stay readable, and FonctionUnaire
// still uses the sign of a word it has consumed.
void ConsommeMot(NoyauAncien& k, int i)
{
    BlocDecode& b = B(k);
    if (i >= 0 && i < b.nbMots) b.mots[i].code = -1;
}

int EstFonctionRepere(int f) { return (f >= 582 && f <= 593) || f == 955 ? 1 : 0; }

// Finds the variable that a word designates, or null when the word is not a variable or its number
// is not a usable integer. Mode 2 stops after the first lookup; the other modes go on to a second
// one and set up the variable it gives.
VariableControleur* ChercheVariable(NoyauAncien& k, int mot, int mode)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    int i = mot;
    if (i < 0 || i >= b.nbMots) return nullptr;
    int f = FonctionMot(k, i);
    // With Structure, FN_VAR_3 is a prefix: the word after it gives the family and the number.
    // Without Structure it is a family of its own, 7.
    if (f == FN_VAR_3 && Structure(k)) {
        const int g = FonctionMot(k, i + 1);
        if (g == FN_VAR_1 || g == FN_VAR_2) f = g, ++i;
    }
    int famille = 0;
    if (f == FN_VAR_1)
        famille = 3;
    else if (f == FN_VAR_2)
        famille = 4;
    else if (f == FN_VAR_3 && !Structure(k))
        famille = 7;
    else
        return nullptr;
    const MotBloc& m = b.mots[i];
    int numero = 0;
    if (!EntierSignale(k, m.valeur, numero)) return nullptr;
    // This reports without stopping: the lookup goes on with the value the word holds.
    if (Fanuc(k) && famille == 3 && m.signe == 0 && m.code >= 0) AfficheMessage(k, TextePp(k, PP_VARIABLE_SANS_VALEUR));
    // On FANUC, variable 0 is the null variable. A plain read (mode 0) gets the undefined variable
    // in its place, while other modes go on to the ordinary lookup.
    if (Fanuc(k) && d.cfg.valeursVidesNulles && famille == 3 && numero == 0 && mode == 0) return VariableIndefinie(k);
    VariableControleur* v = VariableCherche(k, 2, famille, numero);
    if (!v && mode != 2) {
        v = VariableCherche(k, 0, famille, numero);
        // A variable that the first lookup did not find starts as null here, so reading it before
        // a value is given can be told from reading 0.
        if (v && Fanuc(k) && d.cfg.valeursVidesNulles) v->lien = LIEN_NUL;
        if (v && famille == 7) {
            // A block with a label places the variable one level deeper. With modeM1 set, at level
            // 2, a label gives level 3 and scope 1, and no label gives scope 2 and level 2 - 1 =
            // 1.
            v->niveau = d.lec.niveau + (d.bloc.etiquette.empty() ? 0 : 1);
            v->portee = d.lec.modeM1 == 0 ? 0 : (!d.bloc.etiquette.empty() ? 1 : 2);
            if (v->portee == 2) --v->niveau;
        }
        // This comes last and replaces, on FANUC, the level that family 7 has just received.
        if (v && Fanuc(k)) v->niveau = d.lec.niveau;
    }
    // A pending request (non-zero) becomes 2 to show that a variable word was met, even when the
    // lookup gave null.
    if (d.lec.referenceVariable) d.lec.referenceVariable = 2;
    return v;
}

// Reads the operand at the cursor. It returns 1 for a plain value, 0 for a variable whose own
// scale was applied, -3 for an undefined value and -4 for a text, whose numeric value is then 0.
// Mode 1 leaves the priority operators to the caller; mode -1 silences the missing value message.
int LitOperande(NoyauAncien& k, int& curseur, float& valeur, int& drapeauTexte, std::string& texte, int mode)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    PasseNoact(k, curseur);
    drapeauTexte = 0;
    if (curseur < 0 || curseur >= b.nbMots) {
        valeur = 0.0f;
        return 1;
    }
    MotBloc& m = b.mots[curseur];
    const float signe = m.signe == -1 ? -1.0f : 1.0f;
    int resultat = 1;
    // Sign 2 or -2 means the number is in the word itself. With 1, -1 or 0 the value has to come
    // from the words that follow.
    if (m.signe == 2 || m.signe == -2) {
        valeur = m.valeur;
    } else if (m.signe == -3) {
        // An undefined value returns at once, before the operators and the sign, so it does not
        // turn into an ordinary 0.
        valeur = 0.0f;
        return -3;
    } else {
        float v = 0.0f;
        int c = curseur;
        if (FonctionUnaire(k, c, v)) {
            curseur = c;
            valeur = v;
        } else {
            int w = curseur + 1;
            while (w < b.nbMots && b.mots[w].code == -1 && b.mots[w].signe == 0 && !b.mots[w].drapeauTexte) ++w;
            // Nothing is left after the consumed words: the value is 0 and the cursor stays. The
            // message is also withheld while a jump is being searched, since those blocks are only
            // passed over.
            if (w >= b.nbMots) {
                valeur = 0.0f;
                if (!d.lec.sautEnCours && mode != -1) AfficheMessage(k, TextePp(k, PP_VARIABLE_SANS_VALEUR));
                return 1;
            }
            // A text word can have code -1 like a consumed one; its text flag is what stopped the
            // skipping loop on it.
            if (b.mots[w].drapeauTexte) {
                valeur = 0.0f;
                drapeauTexte = 1;
                texte = b.mots[w].texte;
                curseur = w;
                return -4;
            }
            VariableControleur* var = ChercheVariable(k, w, 0);
            const int fw = FonctionMot(k, w);
            if (var && EstIndefinie(k, var)) {
                valeur = 0.0f;
                curseur = Fanuc(k) ? w + 1 : w;
                return -3;
            }
            if (var) {
                curseur = w;
                // A variable followed by an equals sign is an indirect address: the operators
                // after it build a number, which picks another variable of the same kind. With =
                // 100 then + 4, variable 104 is read. The first variable stays when that lookup
                // gives null.
                if (FonctionMot(k, w + 1) == FN_OP_EGAL) {
                    float indirect = 0.0f, condition = 0.0f;
                    int c2 = w + 1, dt = 0;
                    std::string t;
                    while (EvalueOperateur(k, indirect, c2, 1.0f, condition, dt, t, 1) > 0) {}
                    VariableControleur* autre = VariableCherche(k, 0, var->genre, EntierLu(indirect, -1));
                    if (autre) var = autre;
                    curseur = c2;
                }
                ConsommeMot(k, w);
                const float echelle = var->echelle;
                valeur = ValeurVariable(k, var) * echelle;
                // The 0 tells the caller that the scale is already in the value. With a scale of
                // 25.4, a stored 2 becomes 50.8 and EvalueOperateur does not divide it by its
                // factor.
                resultat = echelle <= 1.001f ? 1 : 0;
                NoteVariable(k, var);
            } else if (d.cfg.varianteSiemens840d && EstFonctionRepere(fw)) {
                // A frame statement: the vectors of its axis words applied to the frame.
                float vecteurs[10][3] = {};
                // Translations and rotations start from 0, the other statements from 1, so that an
                // axis not written leaves its row of the frame as it was.
                const bool echelle = fw != FN_F_CTRANS && fw != FN_F_CROT;
                if (echelle)
                    for (auto& vv : vecteurs) vv[0] = vv[1] = vv[2] = 1.0f;
                int dernierAxe = 2;
                int j = w + 1;
                for (; j < b.nbMots; ++j) {
                    const int f = FonctionMot(k, j);
                    if (f >= FN_XX && f <= FN_ZZ) {
                        vecteurs[0][f - FN_XX] = b.mots[j].valeur;
                        dernierAxe = f - FN_XX;
                    } else if ((f >= FN_AA && f <= FN_WW) || f == FN_XESC) {
                        // Row 0 holds X, Y and Z; the words A, B, C, U, V and W go to the first
                        // column of rows 1 to 6.
                        vecteurs[1 + (f - FN_AA) % 9][0] = b.mots[j].valeur;
                    } else {
                        break;
                    }
                    ConsommeMot(k, j);
                }
                float* r = d.lec.repere;
                if (fw == FN_F_CTRANS) {
                    float t[3];
                    // The shift is written along the axes of the current frame, so it goes through
                    // the frame's rotation before it is added to the origin, held in terms 9 to
                    // 11.
                    Vect3FoisMat33(vecteurs[0], r, t);
                    for (int a = 0; a < 3; ++a) r[9 + a] += t[a];
                } else if (fw == FN_F_CROT) {
                    float rot[9], p[9];
                    // One rotation is made, about the last of X, Y, Z written: X30 Y45 turns by 45
                    // about Y. With none written it is a turn of 0 about Z. The product goes
                    // through p because r is also its input.
                    Mat33Rotation(dernierAxe + 1, vecteurs[0][dernierAxe], rot);
                    Mat33Produit(rot, r, p);
                    std::memcpy(r, p, sizeof p);
                } else {
                    for (int a = 0; a < 3; ++a)
                        for (int c2 = 0; c2 < 3; ++c2) r[3 * a + c2] *= vecteurs[0][a];
                }
                std::memcpy(d.lec.vecteursRepere, vecteurs, sizeof vecteurs);
                ConsommeMot(k, w);
                // j stands on the first word that is not an axis, so the cursor goes back to the
                // last word of the statement. The result is in the frame kept by the decoder; the
                // value itself is 0.
                curseur = j - 1;
                valeur = 0.0f;
            } else {
                valeur = 0.0f;
                if (!d.lec.sautEnCours && mode != -1) AfficheMessage(k, TextePp(k, PP_VARIABLE_SANS_VALEUR));
            }
        }
    }
    // Mode 1 is how OperateurPrioritaire reads its right side. Folding the operators there as well
    // would group a chain from the right: 8 / 2 * 3 must give 4, then 12.
    if (mode != 1)
        while (OperateurPrioritaire(k, curseur, valeur)) {}
    // A minus carried by the word applies after the priority operators: a variable worth 3,
    // negated and raised to the power 2, gives -9.
    valeur *= signe;
    return resultat;
}

// Applies the next tight operator (power, MULT1, DIV1, modulo) to the value and returns 1. It
// returns 0 with the cursor unmoved when the next live word is something else, which ends the loop
// in LitOperande.
int OperateurPrioritaire(NoyauAncien& k, int& curseur, float& valeur)
{
    BlocDecode& b = B(k);
    int c = curseur + 1;
    while (c < b.nbMots && b.mots[c].code == -1 && b.mots[c].signe == 0) ++c;
    if (c >= b.nbMots) return 0;
    const int f = FonctionMot(k, c);
    if (f != FN_OP_POW && f != FN_OP_MULT1 && f != FN_OP_DIV1 && f != FN_FUN_MOD) return 0;
    curseur = c;
    float operande = 0.0f;
    int dt = 0;
    std::string t;
    // The return code is not looked at: an undefined or text operand counts as 0 here.
    LitOperande(k, curseur, operande, dt, t, 1);
    ConsommeMot(k, c);
    switch (f) {
    case FN_OP_POW: valeur = std::pow(valeur, operande); break;
    case FN_OP_MULT1: valeur *= operande; break;
    case FN_OP_DIV1:
        // A divisor under 0.001 in size counts as zero, and the result is then 0 with a message.
        // The looser division in EvalueOperateur has its own, smaller limit.
        if (std::fabs(operande) >= 0.001f) {
            valeur /= operande;
        } else {
            valeur = 0.0f;
            AfficheMessage(k, TextePp(k, PP_DIVISION_PAR_ZERO));
        }
        break;
    case FN_FUN_MOD: {
        // The remainder of the whole parts (fmod gives it for any of them, without an int).
        const float n = std::trunc(operande);
        // 7.9 modulo 3.2 is fmod(7, 3) = 1. A divisor whose whole part is 0, such as 0.5, leaves
        // the value unchanged. Adding 0.0f turns the -0 that fmod gives for -6 and 3 into a plain
        // 0.
        if (std::fabs(operande) > 0.001f && n != 0.0f) valeur = std::fmod(std::trunc(valeur), n) + 0.0f;
        break;
    }
    default: break;
    }
    return 1;
}

// Looks for a function in the word just after the cursor and evaluates it. It returns 0 with the
// cursor and value untouched when there is none. Nested functions resolve from the inside out,
// since the argument is read by LitOperande, which comes back here.
int FonctionUnaire(NoyauAncien& k, int& curseur, float& valeur)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const int proprietaire = curseur;
    const int c = curseur + 1;
    if (c >= b.nbMots) return 0;
    const int f = FonctionMot(k, c);
    if (!EstFonctionUnaire(f)) return 0;
    curseur = c;
    float x = 0.0f;
    int dt = 0;
    std::string t;
    // Mode 0: the priority operators that follow the argument are taken into it before the
    // function applies.
    LitOperande(k, curseur, x, dt, t, 0);
    ConsommeMot(k, c);
    const bool radians = Cincinnati(k);
    switch (f) {
    case FN_RL_DC:
    case FN_RL_ACN:
    case FN_RL_ACP:
    case FN_RL_IC: {
        // The axis number of the word whose value this is (A, B, C from 0).
        const int axe = FonctionMot(k, proprietaire) - FN_AA;
        // Indexed by the distance from FN_RL_DC, so the four FN_RL_ codes have to stay consecutive
        // and in the order of this table.
        static const int modes[4] = {4, 6, 7, 8};
        if (axe < 0 || axe > 2 || (f == FN_RL_IC && axe + 3 < 4)) {
            valeur = f == FN_RL_IC ? 0.0f : x;
            break;
        }
        d.in.modesRotatifs[axe] = modes[f - FN_RL_DC];
        valeur = AngleCible(k, 4 + axe, d.in.axes[4 + axe], x, b.mots[c].signe);
        break;
    }
    // The axis is named by the word after the argument, which is neither consumed nor passed: an
    // argument of 5 before an axis standing at 20 gives 25.
    case FN_FUN_IC: valeur = x + PositionAxe(k, FonctionMot(k, curseur + 1)); break;
    case FN_FUN_SGN: valeur = x >= 0 ? 1.0f : 0.0f; break;
    case FN_FUN_LN: valeur = std::log(x); break;
    case FN_FUN_LOG: valeur = std::log10(x); break;
    case FN_FUN_EXP: valeur = std::exp(x); break;
    case FN_FUN_COS: valeur = float(std::cos(radians ? x : x * DEG)); break;
    case FN_FUN_SIN: valeur = float(std::sin(radians ? x : x * DEG)); break;
    case FN_FUN_TAN: valeur = float(std::tan(x * DEG)); break;
    case FN_FUN_ATAN: valeur = float(radians ? std::atan(x) : std::atan(x) / DEG); break;
    case FN_FUN_ABS: valeur = std::fabs(x); break;
    case FN_FUN_RND: valeur = Arrondi(x); break;
    case FN_FUN_FUP: valeur = std::trunc(x) + 1.0f; break;
    case FN_FUN_FIX: valeur = std::trunc(x); break;
    // The absolute value keeps a negative argument from giving NaN: -9 gives 3.
    case FN_FUN_SQRT: valeur = std::sqrt(std::fabs(x)); break;
    case FN_FUN_ACOS: valeur = float(std::acos(x) / DEG); break;
    case FN_FUN_ASIN: valeur = float(std::asin(x) / DEG); break;
    case FN_FUN_NEG: valeur = -x; break;
    case FN_FUN_ATAN2: {
        // With Structure, a separator brings a second argument and the signs of both choose the
        // quadrant: 1 and -1 give 135 degrees. With one argument the second is 1, and the angle
        // stays between -90 and 90.
        const int s = FonctionMot(k, curseur + 1);
        if (s == FN_OP_DIV1 || (Structure(k) && s == FN_OP_SEP)) {
            int c2 = curseur + 1;
            float y = 0.0f;
            LitOperande(k, c2, y, dt, t, 0);
            ConsommeMot(k, curseur + 1);
            curseur = c2;
            valeur = float(std::atan2(x, y) / DEG);
        } else {
            valeur = float(std::atan2(x, 1.0f) / DEG);
        }
        break;
    }
    case FN_FUN_AC: {
        const int s = FonctionMot(k, curseur + 1);
        // Before a centre word I, J or K, an absolute coordinate becomes a distance from the tool:
        // 50 with the tool at 30 gives 20. Before another word it stays as written.
        valeur = s >= FN_II && s <= FN_KK ? x - d.in.positionOutil[s - FN_II] : x;
        break;
    }
    case FN_FUN_GETT: {
        float lu = 0.0f;
        // A text that begins with a number gives that number when the operand after it is 1:
        // "12.5" then 1 gives 12.5. Otherwise the result is x, which is 0 for a text.
        if (dt && std::sscanf(t.c_str(), "%f", &lu) == 1) {
            int c2 = curseur;
            float suivant = 0.0f;
            LitOperande(k, c2, suivant, dt, t, 1);
            valeur = suivant == 1.0f ? lu : x;
        } else {
            valeur = x;
        }
        break;
    }
    case FN_FUN_SQ: valeur = x * x; break;
    case FN_FUN_FRAC: valeur = x - std::trunc(x); break;
    default: {
        // Turns the last digit of the function into a column: 630 reads column 0 and 639 column 8,
        // in row 0. The 640 range reads the same columns in row 1.
        static const int ordre[10] = {0, 1, 2, 3, 4, 5, 6, 7, -1, 8};
        if (f >= 630 && f <= 639) {
            const int a = ordre[f - 630];
            valeur = a >= 0 ? d.in.axes237[0][a] : 0.0f;
        } else if (f >= 640 && f <= 649) {
            const int a = ordre[f - 640];
            valeur = a >= 0 ? d.in.axes237[1][a] : 0.0f;
        }
        break;
    }
    }
    return 1;
}

// Applies the one operator found after the cursor, and the OPE_ code returned tells which output
// changed: the accumulator, the condition or the text. The accumulator is the left side, so the
// caller carries it from call to call.
int EvalueOperateur(NoyauAncien& k, float& accumulateur, int& curseur, float facteur, float& condition,
                    int& drapeauTexte, std::string& texte, int haute)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    PasseNoact(k, curseur);
    if (curseur >= b.nbMots - 1) return OPE_AUCUN;
    const int op = curseur + 1;
    const int f = FonctionMot(k, op);
    switch (f) {
    case FN_OP_NOT:
    case FN_OP_SEP:
    case FN_OP_EGAL:
    case FN_OP_EGAL2:
    case FN_OP_EGAL1:
    case FN_OP_EGAL3:
    case FN_OP_PLUS:
    case FN_OP_MOINS:
    case FN_OP_MULT:
    case FN_OP_MULT1:
    case FN_OP_DIV:
    case FN_OP_DIV1:
    case FN_OP_SUPER:
    case FN_OP_INFER:
    case FN_OP_SUPEQ:
    case FN_OP_INFEQ:
    case FN_OP_EQ:
    case FN_OP_NEQ:
    case FN_OP_EQ1:
    case FN_OP_OR:
    case FN_OP_AND:
    case FN_NN1: break;
    default: return OPE_AUCUN;
    }
    // Without haute these two are refused before the cursor moves, so the caller can still handle
    // them at their own priority.
    if ((f == FN_OP_MULT1 || f == FN_OP_DIV1) && !haute) return OPE_AUCUN;
    if (f == FN_NN1 && !Structure(k)) return OPE_AUCUN;
    curseur = op;
    const short signeMot = b.mots[op].signe;
    float operande = 0.0f;
    int dt = 0;
    std::string t;
    const int lu = LitOperande(k, curseur, operande, dt, t, 0);
    // A plain value is brought to the units of the accumulator: 50.8 with a factor of 25.4 becomes
    // 2. Scaled variables (0), undefined values (-3) and texts (-4) are left alone.
    if (lu == 1) operande /= facteur;
    const bool indefiniResultat = lu == -3;
    // The mark -3 on the operator word is kept apart from an undefined operand because the
    // comparisons weigh them differently: equality is true, and NEQ false, when both are present,
    // and the reverse when one is.
    const bool indefiniSigne = signeMot == -3;
    auto Consomme = [&]() { ConsommeMot(k, op); };
    switch (f) {
    case FN_OP_NOT: condition = std::fabs(operande) >= 0.001f ? -1.0f : 1.0f; return OPE_CONDITION;
    case FN_OP_SEP: return OPE_SEPARATEUR;
    case FN_OP_EGAL:
    case FN_OP_EGAL2:
    case FN_OP_EGAL1:
    case FN_OP_EGAL3:
        Consomme();
        // Assigning an undefined value leaves the accumulator as it was and returns its own code,
        // so that the caller can tell it from assigning 0.
        if (Fanuc(k) && d.cfg.valeursVidesNulles && indefiniResultat) return OPE_INDEFINI;
        accumulateur = (f == FN_OP_EGAL1 || f == FN_OP_EGAL3) ? -operande : operande;
        if (dt) {
            drapeauTexte = 1;
            texte = t;
        }
        return OPE_AFFECTE;
    case FN_OP_PLUS: Consomme(), accumulateur += operande; return OPE_ARITHMETIQUE;
    case FN_OP_MOINS: Consomme(), accumulateur -= operande; return OPE_ARITHMETIQUE;
    case FN_OP_MULT:
    case FN_OP_MULT1: Consomme(), accumulateur *= operande; return OPE_ARITHMETIQUE;
    case FN_OP_DIV:
    case FN_OP_DIV1:
        Consomme();
        if (std::fabs(operande) >= 0.00001f) {
            accumulateur /= operande;
        } else {
            accumulateur = 0.0f;
            AfficheMessage(k, TextePp(k, PP_DIVISION_PAR_ZERO));
        }
        return OPE_ARITHMETIQUE;
    case FN_OP_SUPER:
        // With an undefined side the numbers are not compared, as its 0 would pass for a real
        // value. Each ordering below settles its own answer for this case.
        if (indefiniResultat || indefiniSigne)
            condition = indefiniSigne ? -1.0f : 1.0f;
        else
            condition = accumulateur > operande ? 1.0f : -1.0f;
        return OPE_CONDITION;
    case FN_OP_INFER:
        if (indefiniResultat || indefiniSigne)
            condition = indefiniResultat ? -1.0f : 1.0f;
        else
            condition = accumulateur < operande ? 1.0f : -1.0f;
        return OPE_CONDITION;
    // The comparisons with equality allow 0.001 for float rounding: 9.9995 >= 10 is true, whereas
    // the strict ones above allow nothing.
    case FN_OP_SUPEQ:
        if (indefiniResultat || indefiniSigne)
            condition = indefiniResultat ? 1.0f : -1.0f;
        else
            condition = accumulateur >= operande - 0.001f ? 1.0f : -1.0f;
        return OPE_CONDITION;
    case FN_OP_INFEQ:
        if (indefiniResultat || indefiniSigne)
            condition = indefiniResultat && !indefiniSigne ? -1.0f : 1.0f;
        else
            condition = operande + 0.001f >= accumulateur ? 1.0f : -1.0f;
        return OPE_CONDITION;
    // Texts are compared when both sides are texts; otherwise the numbers decide, within 0.001.
    case FN_OP_EQ:
        if (indefiniResultat || indefiniSigne)
            condition = indefiniResultat && indefiniSigne ? 1.0f : -1.0f;
        else if (dt && drapeauTexte)
            condition = t == texte ? 1.0f : -1.0f;
        else
            condition = std::fabs(accumulateur - operande) < 0.001f ? 1.0f : -1.0f;
        return OPE_CONDITION;
    case FN_OP_NEQ:
        if (indefiniResultat || indefiniSigne)
            condition = indefiniResultat && indefiniSigne ? -1.0f : 1.0f;
        else
            condition = std::fabs(accumulateur - operande) >= 0.001f ? 1.0f : -1.0f;
        return OPE_CONDITION;
    // Compares with the opposite of the operand: 5 against -5 is true.
    case FN_OP_EQ1: condition = std::fabs(accumulateur + operande) < 0.001f ? 1.0f : -1.0f; return OPE_CONDITION;
    case FN_OP_OR:
    case FN_OP_AND: {
        float droite = operande, c2 = 0.0f;
        float acc2 = operande;
        // The right side may be a comparison of its own, so one more operator is evaluated from
        // the operand. For 1 AND 5 > 3, the operand 5 enters this call, the condition comes back
        // as 1, and the whole is true.
        if (EvalueOperateur(k, acc2, curseur, facteur, c2, dt, t, haute) == OPE_CONDITION)
            droite = c2;
        else
            droite = acc2;
        // Truth here is exactly 1, so the caller must have put the condition of the left side into
        // the accumulator.
        const bool a = accumulateur == 1.0f, bb = droite == 1.0f;
        condition = (f == FN_OP_OR ? (a || bb) : (a && bb)) ? 1.0f : -1.0f;
        return OPE_CONDITION;
    }
    // With Structure, a bare number starts a new value: it replaces the accumulator instead of
    // combining with it.
    case FN_NN1: accumulateur = operande; return OPE_ARITHMETIQUE;
    default: return OPE_AUCUN;
    }
}

// Reads the value given by an equals word standing at the cursor itself, not after it. It returns
// 1 with the word consumed, or 0 with the word left in place. The cursor does not move in either
// case.
int SigneVariable(NoyauAncien& k, int& curseur, float& valeur, float facteur)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    if (curseur < 0 || curseur >= b.nbMots) return 0;
    const int f = FonctionMot(k, curseur);
    MotBloc& m = b.mots[curseur];
    float operande = 0.0f;
    int dt = 0;
    std::string t;
    switch (f) {
    case FN_OP_EGAL2:
    case FN_OP_EGAL3: {
        // The operand is read with a copy of the cursor, which keeps the caller's index on the
        // equals word consumed at the end.
        int c = curseur;
        const int lu = LitOperande(k, c, operande, dt, t, 0);
        if (lu == 1) operande /= facteur;
        valeur = f == FN_OP_EGAL3 ? -operande : operande;
        break;
    }
    case FN_OP_EGAL4:
        // Under this flag the variable is not read, and the word keeps its code for a later
        // reading.
        if (d.lec.drapeauRafale) return 0;
        valeur = ValeurVariableLue(k, 3, m.valeur);
        break;
    case FN_OP_EGAL5:
        if (d.lec.drapeauRafale) return 0;
        // The sign is stripped from the variable's number and the minus is applied to the value
        // read.
        valeur = -ValeurVariableLue(k, 3, std::fabs(m.valeur));
        break;
    default: return 0;
    }
    ConsommeMot(k, curseur);
    return 1;
}

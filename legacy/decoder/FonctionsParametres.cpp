#include "legacy/decoder/FonctionsParametres.h"

#include <cmath>
#include <cstdio>

#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MacrosAppel.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

constexpr double DEG = 0.017453292519943295;
constexpr int NB_OPERANDES = 50;
constexpr int NB_OPERANDES_AROBASE = 30;

struct Operandes {
    float valeurs[NB_OPERANDES] = {};
    int parametres[NB_OPERANDES] = {};
    int nombre = 0;
    bool Ajoute(int parametre, float valeur, int limite = NB_OPERANDES)
    {
        if (nombre >= limite) return false;
        parametres[nombre] = parametre;
        valeurs[nombre] = valeur;
        ++nombre;
        return true;
    }
};

// The code function of word j of the block, or FN_NOTHING past its end or for a word without code.
int Fonction(NoyauAncien& k, int j)
{
    const BlocDecode& b = Dec(k).bloc;
    if (j < 0 || j >= b.nbMots || b.mots[j].code < 0) return FN_NOTHING;
    return FonctionDuSlot(k, b.mots[j].code);
}

float Mot(NoyauAncien& k, int j) { return Dec(k).bloc.mots[j].valeur; }

void Ecrit(NoyauAncien& k, int genre, int numero, float valeur)
{
    if (VariableControleur* v = DefinitVariable(k, 1, genre, numero, valeur)) NoteVariable(k, v);
}

// A jump request: taken or not, to a label, in a direction.
void Saut(NoyauAncien& k, bool pris, float label, float direction)
{
    ActionBloc& a = Dec(k).bloc.action;
    a.action = ACTION_SAUT;
    a.p1 = pris ? 1.0f : 0.0f;
    a.p2 = std::fabs(label);
    a.p3 = direction;
}

float Signe(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// The arguments of the next call level: flags cleared, then those given.
NiveauBande* NiveauSuivant(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    const int n = d.lec.niveau + 1;
    if (n < 0 || n >= NB_NIVEAUX_BANDE) return nullptr;
    NiveauBande& l = d.lec.niveaux[n];
    for (int& f : l.argumentDonne) f = 0;
    return &l;
}

} // namespace

int CompareValeurs(int genre, float a, float b)
{
    const float d = a - b;
    switch (genre) {
    case 1: return std::fabs(d) >= 0.001f ? 1 : 0;
    case 2: return std::fabs(d) < 0.001f ? 1 : 0;
    case 3: return d <= 0.001f ? 1 : 0;
    case 4: return d < 0.0f ? 1 : 0;
    case 5: return d >= -0.001f ? 1 : 0;
    case 6: return d > 0.0f ? 1 : 0;
    default: return 1;
    }
}

int TraiteFonctionFN(NoyauAncien& k, int n)
{
    EtatDecodeur& d = Dec(k);
    int& i = d.lec.curseur;
    Operandes o;
    // A parameter number no int holds is said, and names no parameter.
    const auto numero = [&](float v) {
        int e = -1;
        return EntierSignale(k, v, e) ? e : -1;
    };
    int cible = -1;
    if (Fonction(k, i) == FN_VAR_2) {
        cible = numero(Mot(k, i));
        o.Ajoute(cible, ValeurVariableParNumero(k, 4, cible));
        ++i;
    }
    // The operands: a parameter number (P) and the word of its value.
    while (Fonction(k, i) == FN_VAR_1) {
        const int parametre = numero(Mot(k, i));
        ++i;
        const int f = Fonction(k, i);
        if (f == FN_VAR_2) {
            o.Ajoute(parametre, ValeurVariableParNumero(k, 4, numero(Mot(k, i))));
            ++i;
        } else if (f == FN_OP_PLUS || f == FN_OP_MOINS || f == FN_OP_EGAL2 || f == FN_OP_EGAL3) {
            // A signed value or Q parameter ("+" and "-" read as the signed assignments too).
            const float signe = f == FN_OP_MOINS || f == FN_OP_EGAL3 ? -1.0f : 1.0f;
            float v = Mot(k, i);
            ++i;
            if (Fonction(k, i) == FN_VAR_2) {
                v = ValeurVariableParNumero(k, 4, numero(Mot(k, i)));
                ++i;
            }
            o.Ajoute(parametre, signe * v);
        } else if (f == FN_OP_EGAL) {
            o.Ajoute(parametre, Mot(k, i));
            ++i;
        }
    }
    const int c = o.nombre;
    const float* op = o.valeurs;
    if (n >= 9 && n <= 12) {
        if (c != 3) return n;
        static const int genres[4] = {1, 2, 3, 5};
        const int test = CompareValeurs(genres[n - 9], op[0], op[1]);
        Saut(k, test == 0, op[2], 1.0f);
        return test;
    }
    float r = 0.0f;
    bool calcul = true;
    switch (n) {
    case 0: calcul = c >= 2, r = c >= 2 ? op[1] : 0.0f; break;
    case 1: calcul = c >= 3, r = calcul ? op[1] + op[2] : 0.0f; break;
    case 2: calcul = c >= 3, r = calcul ? op[1] - op[2] : 0.0f; break;
    case 3: calcul = c >= 3, r = calcul ? op[1] * op[2] : 0.0f; break;
    case 4: calcul = c >= 3, r = calcul ? op[1] / op[2] : 0.0f; break;
    case 5: calcul = c >= 2, r = calcul ? std::sqrt(std::fabs(op[1])) : 0.0f; break;
    case 6: calcul = c >= 2, r = calcul ? float(std::sin(op[1] * DEG)) : 0.0f; break;
    case 7: calcul = c >= 2, r = calcul ? float(std::cos(op[1] * DEG)) : 0.0f; break;
    case 8: calcul = c >= 3, r = calcul ? std::sqrt(op[1] * op[1] + op[2] * op[2]) : 0.0f; break;
    case 13: calcul = c >= 3, r = calcul ? float(std::atan2(op[1], op[2])) : 0.0f; break;
    default: {
        // A call of the sub-program named by the number, the operands as its arguments.
        d.bloc.action.action = ACTION_APPEL_NUMERO;
        char nom[16];
        std::snprintf(nom, sizeof nom, "%d", n);
        d.tr.nomSousProgramme = nom;
        d.tr.nomEnAttente = 1;
        if (NiveauBande* l = NiveauSuivant(k)) {
            for (int j = 0; j < c; ++j) {
                const int a = o.parametres[j] - d.lec.baseLocale;
                if (a < 0 || a >= NB_ARGUMENTS_NIVEAU) continue;
                l->argumentDonne[a] = 1;
                l->arguments[a] = op[j];
            }
        }
        return 0;
    }
    }
    if (!calcul || cible < 0) return n;
    Ecrit(k, 4, cible, r);
    return 0;
}

namespace {

// The operands of an @ function: its letters A and B (which add digits to its number), then
// parameters, constants and assignment targets. 0, or the error the reading met: 3 too many
// operands, 5 a number past what an int holds.
int LitOperandesArobase(NoyauAncien& k, int& n, Operandes& o)
{
    int& i = Dec(k).lec.curseur;
    int erreur = 0;
    const auto numero = [&](float v) {
        int e = -1;
        return EntierSignale(k, v, e) ? e : -1;
    };
    for (;; ++i) {
        const int f = Fonction(k, i);
        bool pris = true;
        if ((f == FN_VAR_A || f == FN_VAR_B) && (n > 200000000 || n < -200000000))
            pris = false, erreur = 5; // the function's number times ten would hold no int
        else if (f == FN_VAR_A)
            n = 10 * n + 10;
        else if (f == FN_VAR_B)
            n = 10 * n + 11;
        else if (f == FN_VAR_1 || f == FN_VAR_2 || f == FN_REP)
            pris = o.Ajoute(numero(Mot(k, i)), ValeurVariableLue(k, 3, Mot(k, i)), NB_OPERANDES_AROBASE);
        else if (f == FN_OP_CONST || f == FN_KK) // a constant K, read as the centre word K outside conditions
            pris = o.Ajoute(0, Mot(k, i), NB_OPERANDES_AROBASE);
        else if (f == FN_OP_EGAL)
            pris = o.Ajoute(numero(Mot(k, i)), 0.0f, NB_OPERANDES_AROBASE);
        else
            break;
        if (!pris) erreur = 3;
    }
    return erreur;
}

// The operands an @ function takes (0: any number).
int OperandesAttendus(int n)
{
    switch (n) {
    case 100:
    case 620:
    case 621:
    case 622: return 1;
    case 29:
    case 41:
    case 43:
    case 201:
    case 361:
    case 367:
    case 370:
    case 440:
    case 610:
    case 613:
    case 630:
    case 631:
    case 632:
    case 634: return 2;
    case 371:
    case 432:
    case 614:
    case 637: return 3;
    case 320:
    case 330:
    case 380:
    case 430: return 4;
    default: return (n >= 112 && n <= 116) || (n >= 121 && n <= 126) ? 3 : 0;
    }
}

// One @ function carried out over its operands, by families: the parameter moves, the system
// tables, the axis moves, the computations, the jumps and the G value; any other number is the
// macro of its number.
class FonctionArobase {
public:
    FonctionArobase(NoyauAncien& k, int n, int debut, const Operandes& o, int erreur)
        : k(k), d(Dec(k)), tr(d.tr), n(n), debut(debut), op(o.valeurs), p(o.parametres), nombre(o.nombre),
          erreur(erreur)
    {
    }

    void Execute()
    {
        if (!Parametres() && !Tables() && !Axes() && !Calcul() && !Sauts() && !ValeurG()) {
            Macro();
            return;
        }
        if (erreur == 3 || erreur == 4 || erreur == 5)
            SignaleMessageFormat(k, 2, "%s @%d",
                                 TextePp(k, erreur == 3   ? PP_TROP_D_OPERANDES
                                            : erreur == 4 ? PP_TROP_PEU_D_OPERANDES
                                                          : PP_AXE_FONCTION_HORS_LIMITES),
                                 n);
    }

private:
    NoyauAncien& k;
    EtatDecodeur& d;
    Traduction& tr;
    const int n, debut;
    const float* op;
    const int* p;
    const int nombre;
    int erreur;
    // An operand read as a number (a parameter, an axis, a table place): past what the sums
    // below can hold, the function is out of limits and writes nothing.
    bool horsLimites = false;

    float R(int numero) { return ValeurVariableParNumero(k, 3, numero); }
    void PoseR(int numero, float v) { Ecrit(k, 3, numero, v); }
    int Entree(int j) const { return j >= 0 && j < NB_FONCTIONS ? d.cfg.entiers[j] : 0; }
    int I(int j)
    {
        const float v = op[j];
        if (std::fabs(v) < 1.0e8f) return int(v);
        horsLimites = true;
        erreur = 5;
        return 0;
    }
    // An axis word of the block programmed by its number (1 to 9), its flag set.
    bool Axe(int numero, float valeur, int* drapeau)
    {
        static const int fonctions[9] = {FN_XX, FN_YY, FN_ZZ, FN_UU, FN_VV, FN_WW, FN_BB, FN_AA, FN_CC};
        if (numero < 1 || numero > 9) return false;
        const int f = fonctions[numero - 1];
        tr.valeursProgrammees[f] = tr.echellesCodes[f] * d.in.facteurUnite * valeur;
        tr.motsProgrammes[f] = 1;
        if (drapeau) *drapeau = 1;
        return true;
    }

    // Parameters copied between families, and ranges moved to or from the save area: the places
    // are worked out wide, and a move stops, said, at a place no int holds.
    bool Parametres()
    {
        switch (n) {
        case 29:
            if (p[0] >= 10000 && p[0] <= 19999) {
                if (TrouveVariable(k, 1, 4, I(1)) && !horsLimites)
                    PoseR((p[0] - 10000) / 100, ValeurVariableParNumero(k, 4, I(1)));
            } else if (p[0] / 20000 == 1) {
                if (const int e = I(1); !horsLimites && TrouveVariable(k, 1, 3, (p[0] - 20000) / 100))
                    Ecrit(k, 4, e, R((p[0] - 20000) / 100));
            }
            return true;
        case 31:
        case 714: return true;
        case 41:
            for (long long j = p[0]; j <= p[1] && j - p[0] < 10000; ++j)
                if (TrouveVariable(k, 1, 3, int(j))) {
                    int place = 0;
                    if (!EntierSignale(k, double(Entree(47)) + double(j - p[0]), place)) break;
                    PoseR(place, R(int(j)));
                    PoseR(int(j), 0.0f);
                }
            return true;
        case 43:
            for (long long j = p[0]; j <= p[1] && j - p[0] < 10000; ++j) {
                int place = 0;
                if (!EntierSignale(k, double(Entree(47)) + double(j - p[0]), place)) break;
                PoseR(int(j), R(place));
            }
            return true;
        default: return false;
        }
    }

    // Readings of the system tables (origins, tool data, the plane's axes, the corrector) and
    // the writing of an origin.
    bool Tables()
    {
        switch (n) {
        case 320:
            PoseR(p[0], 0.0f); // the tool data readers give nothing in this system
            return true;
        case 330: {
            const int a = I(1), b = I(2), c = I(3);
            if (int place = 0; !horsLimites && EntierSignale(k, double(Entree(40 + a)) + 20.0 * c + b - 1, place))
                PoseR(p[0], R(place));
            return true;
        }
        case 361:
            if (int place = 0, a = I(1); !horsLimites && EntierSignale(k, double(a) - 1 + Entree(10), place))
                PoseR(p[0], R(place));
            return true;
        case 367: {
            static const int paires[7][2] = {{0, 1}, {0, 1}, {2, 0}, {1, 2}, {1, 7}, {7, 0}, {6, 7}};
            const int plan = d.in.plan >= 1 && d.in.plan <= 6 ? d.in.plan : 0;
            // Four parameters from the first: the last one an int must hold.
            if (int dernier = 0; !EntierSignale(k, double(p[0]) + 3, dernier)) return true;
            PoseR(p[0], float(Entree(paires[plan][0])));
            PoseR(p[0] + 1, float(Entree(paires[plan][1])));
            const long long c = tr.correctionLongueur - 1LL;
            const float v = c >= 0 && c < 9 ? float(Entree(int(c))) : 0.0f;
            PoseR(p[0] + 2, v);
            PoseR(p[0] + 3, v);
            return true;
        }
        case 370: PoseR(p[0], float(tr.correcteurCourant)); return true;
        case 371: PoseR(p[0], 0.0f); return true;
        case 380: PoseR(p[0], 1.0f); return true;
        case 430: {
            const int a = I(0), b = I(1), c = I(2);
            if (horsLimites) return true;
            const int base = c == 1 ? Entree(50 + a) : Entree(40 + a);
            if (int place = 0; EntierSignale(k, double(Entree(b - 1)) + base, place)) PoseR(place, op[3]);
            TraceEtat(k, a + 53);
            return true;
        }
        default: return false;
        }
    }

    // A positioning of one axis at a feed, and a driven axis's move.
    bool Axes()
    {
        switch (n) {
        case 432:
            tr.mouvementBloc = 0;
            for (int f = FN_XX; f <= FN_ZZ3; ++f) tr.valeursProgrammees[f] = 0.0f, tr.motsProgrammes[f] = 0;
            if (I(1) >= 1 && I(1) <= 6 && Axe(I(1), op[2], nullptr)) {
                ActionBloc& a = d.bloc.action;
                a.action = ACTION_POSITIONNEMENT;
                a.p1 = op[0];
                a.p2 = 60.0f;
            } else {
                erreur = 5;
            }
            return true;
        case 440: {
            const int axe = std::abs(I(0)); // 0 when out of limits: no axis
            if (Axe(axe, op[1],
                    axe >= 4 && axe <= 6 ? &tr.drapeauxEntrainement[0]
                                         : (axe >= 7 ? &tr.drapeauxEntrainement[1] : nullptr)))
                tr.mouvementBloc = 1;
            else
                erreur = 5;
            return true;
        }
        default: return false;
        }
    }

    // Assignments and functions of one or two operands into the first parameter.
    bool Calcul()
    {
        switch (n) {
        case 201: PoseR(p[0], op[1]); return true;
        case 610: PoseR(p[0], std::fabs(op[1])); return true;
        case 613: PoseR(p[0], std::sqrt(op[1])); return true;
        case 614: PoseR(p[0], std::sqrt(op[2] * op[2] + op[1] * op[1])); return true;
        case 620: PoseR(p[0], op[0] + 1.0f); return true;
        case 621: PoseR(p[0], op[0] - 1.0f); return true;
        case 622: PoseR(p[0], std::floor(op[0])); return true;
        case 630: PoseR(p[0], float(std::sin(op[1] * DEG))); return true;
        case 631: PoseR(p[0], float(std::cos(op[1] * DEG))); return true;
        case 632: PoseR(p[0], float(std::tan(op[1] * DEG))); return true;
        case 634: PoseR(p[0], float(std::asin(op[1]) / DEG)); return true;
        case 637: PoseR(p[0], float(std::atan2(op[1], op[2]))); return true;
        default: return false;
        }
    }

    // The jumps: always, by a list of values, and by the comparison of two operands.
    bool Sauts()
    {
        if (n == 100) {
            Saut(k, true, op[0], Signe(op[0]));
            return true;
        }
        if (n == 111) {
            Saut(k, false, 0.0f, 1.0f);
            for (int j = 1; j + 1 < nombre; j += 2)
                if (CompareValeurs(1, op[0], op[j]) == 0) {
                    Saut(k, true, op[j + 1], Signe(op[j + 1]));
                    break;
                }
            return true;
        }
        if ((n >= 112 && n <= 116) || (n >= 121 && n <= 126)) {
            const int test = CompareValeurs(n - (n <= 116 ? 110 : 120), op[0], op[1]);
            Saut(k, n <= 116 ? test == 0 : test == 1, op[2], Signe(op[2]));
            return true;
        }
        return false;
    }

    // The stored G value runs next as a G word of the block.
    bool ValeurG()
    {
        if (n != 706) return false;
        BlocDecode& b = d.bloc;
        int& i = d.lec.curseur;
        if (i - 1 >= 0 && i - 1 < b.nbMots) {
            const int slot = FonctionDefinie(k, FN_GG);
            if (slot >= 0) {
                b.mots[debut - 1].code = slot;
                b.mots[debut - 1].valeur = tr.valeurGStockee;
                i = debut - 1;
            }
        }
        return true;
    }

    // Not assigned: the macro of its number, the block's further words as its arguments.
    void Macro()
    {
        const BlocDecode& b = d.bloc;
        if (d.lec.niveau < 19)
            if (NiveauBande* l = NiveauSuivant(k))
                for (int j = debut, a = 0; j < b.nbMots && a < NB_ARGUMENTS_NIVEAU; ++j, ++a) {
                    l->argumentDonne[a] = 1;
                    l->arguments[a] = b.mots[j].valeur;
                }
        char nom[32];
        std::snprintf(nom, sizeof nom, "@%d.mac", n);
        if (AppelMacro(k, nom))
            SignaleMessageFormat(k, 2, "%s %s_@%d", TextePp(k, PP_APPEL_SOUS_PROGRAMME),
                                 TexteMsgMenu(k, MNU_SOUS_PROGRAMME_GENERE), n);
    }
};

} // namespace

void TraiteFonctionArobase(NoyauAncien& k, int n)
{
    const int debut = Dec(k).lec.curseur;
    Operandes o;
    int erreur = LitOperandesArobase(k, n, o);
    const int attendu = OperandesAttendus(n);
    if (n != 111 && n != 706 && !erreur) {
        if (o.nombre < attendu) erreur = 4;
        if (o.nombre > attendu && attendu > 0) erreur = 3;
    }
    FonctionArobase(k, n, debut, o, erreur).Execute();
}

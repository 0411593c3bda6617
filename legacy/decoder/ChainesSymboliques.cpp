/*
 * Decodes a symbolic chain in one of two ways, depending on the controller type of the current
 * channel. For CTRL_PLASMA the chain is cut into tokens that become words of the block, and their
 * values come from a small expression evaluator that moves a shared text position forward. For
 * other types an external program is run to write a sub-program, and flags in the decoder state
 * announce the result. A word must be added before its value is stored, because the value goes to
 * the last word of the block.
 */
#include "legacy/decoder/ChainesSymboliques.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinProcess.h"

namespace {

// Gives the index of a named variable, creating it when it is unknown. If creation fails, a
// message is shown, statutTrace becomes -1 and -1 is returned. An empty name is never created.
// Expressions look names up without this function, so reading an unknown name does not create it.
int IndexVariable(NoyauAncien& k, const std::string& nom)
{
    int i = IndexVariableNom(k, nom.c_str());
    if (i < 0 && !nom.empty() && NouveauBlocNomme(k, nom.c_str(), 0, 4, &i) != 0) {
        AfficheMessage(k, TextePp(k, PP_VARIABLES_NOMMEES_SANS_MEMOIRE));
        Dec(k).statutTrace = -1;
        return -1;
    }
    return i;
}

// Stores the value in the last word of the block, replacing what was there, and does nothing when
// the block has no words. The sign is -2 below zero and 2 otherwise, zero included.
void Valeur(NoyauAncien& k, float v)
{
    BlocDecode& b = Dec(k).bloc;
    if (b.nbMots > 0) {
        b.mots[b.nbMots - 1].valeur = v;
        b.mots[b.nbMots - 1].signe = v < 0 ? -2 : 2;
    }
}

// The value of a named variable (kind 7, numbered by its index).
float ValeurNommee(NoyauAncien& k, int i)
{
    // A name without an index reads as 0, as does an index without a variable.
    if (i < 0) return 0.0f;
    const VariableControleur* v = TrouveVariable(k, 1, 7, i);
    return v ? ValeurVariable(k, v) : 0.0f;
}

} // namespace

// Evaluates from position and leaves it on the character that stopped the reading. Operators apply
// strictly from left to right, without precedence: "2+3*4" gives 5, then 20.
float EvalueExpressionSymbolique(NoyauAncien& k, const std::string& texte, size_t& position)
{
    float valeur = 0.0f;
    char operateur = '=';
    for (;;) {
        std::string operande;
        size_t p = position;
        while (p < texte.size()) {
            const char c = texte[p];
            if (c == '(' || c == ')' || c == '*' || c == ',' || c == '/') break;
            // A sign at the start of an operand belongs to it, so "4*-2" gives -8; later on it is
            // an operator.
            if ((c == '+' || c == '-') && !operande.empty()) break;
            operande += c;
            ++p;
        }
        float v = 0.0f;
        bool nombre = !operande.empty();
        // Digits, spaces, points and signs are what this test lets through as a number.
        for (char c : operande)
            if (!(c >= ' ' && c <= '9') || (c >= '!' && c <= '*') || c == ',' || c == '/') nombre = false;
        if (operande == "ABS" && p < texte.size() && texte[p] == '(') {
            // The recursion works on its own position, taken over after the closing bracket:
            // "ABS(-3+1)*2" gives 2, then 4.
            size_t q = p + 1;
            v = std::fabs(EvalueExpressionSymbolique(k, texte, q));
            if (q < texte.size() && texte[q] == ')') ++q;
            p = q;
        } else if (nombre) {
            std::sscanf(operande.c_str(), "%f", &v);
        } else if (!operande.empty() && std::isdigit(static_cast<unsigned char>(operande[0]))) {
            // Text that starts with a digit but is no number ends the expression: "5+2A" returns
            // 5.
            position = p;
            return valeur;
        } else {
            const char* l1 = NomCodeFonction(k, FN_VAR_1);
            const char* l2 = NomCodeFonction(k, FN_VAR_2);
            int n = 0;
            // The prefix counts when a number follows it; otherwise the operand is looked up as a
            // variable name.
            if (l1 && *l1 && operande.compare(0, std::strlen(l1), l1) == 0 &&
                std::sscanf(operande.c_str() + std::strlen(l1), "%d", &n) == 1)
                v = ValeurVariableParNumero(k, 3, n);
            else if (l2 && *l2 && operande.compare(0, std::strlen(l2), l2) == 0 &&
                     std::sscanf(operande.c_str() + std::strlen(l2), "%d", &n) == 1)
                v = ValeurVariableParNumero(k, 4, n);
            else
                v = ValeurNommee(k, IndexVariableNom(k, operande.c_str()));
        }
        switch (operateur) {
        case '+': valeur += v; break;
        case '-': valeur -= v; break;
        case '*': valeur *= v; break;
        // Division by zero gives 0 instead of an infinity.
        case '/': valeur = v != 0.0f ? valeur / v : 0.0f; break;
        default: valeur = v; break;
        }
        position = p;
        if (p < texte.size() && (texte[p] == '*' || texte[p] == '+' || texte[p] == '-' || texte[p] == '/')) {
            operateur = texte[p];
            ++position;
            continue;
        }
        return valeur;
    }
}

// A path set in the decoder state takes precedence over the default below the programs folder.
std::string CheminGenerateur(NoyauAncien& k)
{
    const EtatDecodeur& d = Dec(k);
    if (!d.cheminGenerateur.empty()) return d.cheminGenerateur;
    return std::string(static_cast<const char*>(GetRepertoireProgrammes())) + "/Tarrow";
}

void DecodeChaineSymbolique(NoyauAncien& k, const std::string& texte)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const CanalControleur& canal = d.cfg.canaux[d.cfg.canalCourant];
    if (canal.typeControleur == CTRL_PLASMA) {
        size_t p = 0;
        while (p < texte.size()) {
            std::string jeton;
            char operateur = 0;
            while (p < texte.size()) {
                const char c = texte[p];
                if (c == '(' || c == ')' || c == ',' || c == '/' || c == '=') break;
                // These operators stay inside the token and are merely remembered, so "A+1"
                // arrives whole.
                if (c == '*' || c == '+' || c == '-') operateur = c;
                jeton += c;
                ++p;
            }
            const char delimiteur = p < texte.size() ? texte[p] : 0;
            if (jeton == "JUMPTO" && delimiteur == '/') {
                AjouteMotBloc(k, FN_COND_GOTO);
                ++p;
                Valeur(k, EvalueExpressionSymbolique(k, texte, p));
            } else if (jeton == "IF" && delimiteur == '(') {
                AjouteMotBloc(k, FN_COND_GOTO);
                ++p;
                float e[4] = {};
                for (int i = 0; i < 4; ++i) {
                    // The step after each expression passes its delimiter, the closing bracket
                    // first and then the commas.
                    e[i] = EvalueExpressionSymbolique(k, texte, p);
                    if (p < texte.size()) ++p;
                }
                // Negative, zero and positive select the first, second and third target. With
                // "IF(A-5)10,20,30", A = 3 gives 10 and A = 7 gives 30; A = 5.5 gives 20, because
                // 0.5 is cut to 0.
                const double c = std::trunc(e[0]);
                Valeur(k, c < 0 ? e[1] : (c == 0 ? e[2] : e[3]));
            } else if (delimiteur == '=' && !jeton.empty() && !std::isdigit(static_cast<unsigned char>(jeton[0]))) {
                // An assignment makes two words, the variable with its index and the equals sign
                // with the result, so "A=1,B=2" makes four.
                AjouteMotBloc(k, FN_VAR_3);
                Valeur(k, float(IndexVariable(k, jeton)));
                AjouteMotBloc(k, FN_OP_EGAL);
                ++p;
                Valeur(k, EvalueExpressionSymbolique(k, texte, p));
            } else {
                if (!jeton.empty() && std::isdigit(static_cast<unsigned char>(jeton[0]))) break;
                if (!operateur) {
                    AjouteMotBloc(k, FN_VAR_3);
                    Valeur(k, float(IndexVariable(k, jeton)));
                } else {
                    if (b.nbMots == 0) break;
                    size_t q = 0;
                    Valeur(k, EvalueExpressionSymbolique(k, texte, q));
                    p = q;
                }
            }
            if (p < texte.size() && texte[p] == ',') {
                ++p;
                continue;
            }
            break;
        }
        return;
    }
    // The sub-program generator.
    std::string sousProgramme;
    NomSection(k, d.lec.numeroSection + 1, sousProgramme);
    std::string chaine;
    for (char c : texte) chaine += c == '$' ? '_' : (c == '"' ? char(0xA7) : c);
    const std::string programme = CheminGenerateur(k);
    const std::vector<std::string> arguments = {HoteDe(sousProgramme.c_str()), canal.texte7, canal.texte8, chaine};
    // An old file must go first, since the existence of this file is part of the success test
    // below.
    std::remove(HoteDe(sousProgramme.c_str()).c_str());
    NoteSection(k, sousProgramme);
    HPROCESSUS p = LanceProcessusHote(programme, arguments);
    if (!p) {
        SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_LANCEMENT_IMPOSSIBLE), programme.c_str());
        return;
    }
    // Blocks until the generator ends; the exit code is fetched before the handle is closed.
    const int code = AttendProcessus(p);
    FermeProcessus(p);
    if (code != 0 || WinAccess(sousProgramme.c_str(), 0) != 0) {
        SignaleMessageFormat(k, 3, "%s %s (%d) : %s", TexteMsgMenu(k, MNU_LANCEMENT_IMPOSSIBLE), programme.c_str(),
                             code, texte.c_str());
        return;
    }
    char note[512];
    std::snprintf(note, sizeof note, "%s %s", TexteMsgMenu(k, MNU_SOUS_PROGRAMME_GENERE), texte.c_str());
    CopieBornee(d.commande.texte, note, TAILLE_TEXTE_COMMANDE);
    // Reached after exit code 0 with the file present; the failure paths above return with both
    // flags unchanged.
    d.tr.appelGenere = 1;
    d.lec.sectionGeneree = 1;
}

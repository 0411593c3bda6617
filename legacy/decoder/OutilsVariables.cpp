/*
 * Carries out tool changes and length corrections, and reads variable assignments and subprogram
 * calls out of program text. The tool functions look a number up in the tool table, write the
 * result into the shared decoder state and then trace it, so a value must be set before its trace.
 * An assignment is tried on the controller's declarations, then on the program's own variables,
 * and a recognised target adds a word to the current block. Expressions go through a helper that
 * restores the block's word count, which keeps that added word the last one.
 */
#include "legacy/decoder/OutilsVariables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/LectureMots.h"
#include "legacy/decoder/MacrosAppel.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "platform/win32/WinFile.h"

namespace {

// Searches to the end, so the last row wins when a number is in the table twice; -1 when it is
// absent.
int SlotOutil(NoyauAncien& k, int outil)
{
    int slot = -1;
    for (int i = 0; i < k.outils.nombre; ++i)
        if (k.outils.outils[size_t(i)].numero == outil) slot = i;
    return slot;
}

float EvalueTexte(NoyauAncien& k, const std::string& texte)
{
    BlocDecode& b = Dec(k).bloc;
    // Evaluation may add words to the block. Putting the count back drops them, so a caller that
    // has just added a word still finds it at nbMots - 1.
    const int sauve = b.nbMots;
    std::string e = texte;
    int p = 0;
    const float v = EvalueCrochets(k, e, p, 0, 2);
    b.nbMots = sauve;
    return v;
}

} // namespace

void ChangeOutil(NoyauAncien& k, int outil)
{
    EtatDecodeur& d = Dec(k);
    d.in.outilCourant = outil;
    // The marks cover tools up to 1999. Tool 0 is marked as used but not as programmed.
    if (outil >= 0 && outil < 2000) d.outilsUtilises[outil] = 1;
    if (outil > 0 && outil < 2000) d.modal.outilsProgrammes[outil] = 1;
    const int slot = SlotOutil(k, outil);
    k.etat.entreeOutil = slot;
    // The run's report lists the tools the tool table lacks.
    std::vector<int>& absents = d.modal.outilsAbsents;
    if (slot < 0 && outil > 0 && std::find(absents.begin(), absents.end(), outil) == absents.end())
        absents.push_back(outil);
    PlaceOutil(k, 0, float(outil), slot >= 0 ? k.outils.outils[size_t(slot)].jaugeEffective[0] : 0.0f, float(slot));
    TraceEtat(k, 4);
    int valeur = 0;
    ValeurOutilVariable(k, slot, outil, &valeur);
    // Set before trace 14; a tool without a row has length 0.
    d.in.longueurOutil = slot >= 0 ? k.outils.outils[size_t(slot)].jaugeEffective[0] : 0.0f;
    TraceEtat(k, 14);
}

void PrepareOutilProgramme(NoyauAncien& k, int outil)
{
    EtatDecodeur& d = Dec(k);
    // Tool 0 leaves the programmed tool as it was when garderOutilZero is set.
    if (!(outil == 0 && d.tr.garderOutilZero)) d.tr.outilProgramme = outil;
    if (outil > 0 && outil < 2000) d.modal.outilsProgrammes[outil] = 1;
    if (d.tr.crochetT >= 0)
        if (VariableControleur* v = TrouveVariable(k, 1, 4, d.tr.crochetT)) NoteVariable(k, v);
    if (ExisteMacro(k, "T.mac") == 0) AppelMacro(k, "T.mac");
}

void ChoisitCorrecteur(NoyauAncien& k, int correcteur)
{
    EtatDecodeur& d = Dec(k);
    d.tr.correcteurCourant = correcteur;
    d.lec.correcteurNumero = correcteur;
    const int slot = SlotOutil(k, d.in.outilCourant);
    const float valeur = slot >= 0 ? k.outils.outils[size_t(slot)].jaugeEffective[0] : 0.0f;
    // The value comes from the current tool's row, not from the corrector number, so the tool must
    // be changed first. With a gauge of 120 and a base of 5, corrector 3 gives 125 and corrector 0
    // gives 5.
    d.tr.correctionLongueurValeur = (correcteur != 0 ? valeur : 0.0f) + d.tr.longueurBase;
    if (Type(k) == CTRL_SINUM8M && correcteur == 0) {
        for (float& v : d.tr.decalagesOutil) v = 0.0f;
    }
    TraceEtat(k, 5);
}

// Looks up the row of outil but makes enService the current tool. For the offsets and for the
// length, a controller variable goes before the tool table. Returns the corrector, or the number
// of tools in the table when outil has no row.
int ChangeOutilCorrecteur(NoyauAncien& k, int outil, int enService, int correcteur)
{
    EtatDecodeur& d = Dec(k);
    const int slot = SlotOutil(k, outil);
    PrepareOutilProgramme(k, outil);
    d.in.outilCourant = enService;
    TraceEtat(k, 4);
    // Cleared first because the branches below set just some of them, and family 60 sets none.
    for (float& v : d.tr.decalagesOutil) v = 0.0f;
    if (VariableControleur* v = TrouveVariable(k, 1, 4, enService)) {
        d.tr.decalagesOutil[2] = ValeurVariable(k, v);
        DefinitVariable(k, 0, 1, enService, d.tr.decalagesOutil[2]);
    } else if (slot >= 0) {
        const OutilAncien& o = k.outils.outils[size_t(slot)];
        const int famille = FamilleOutil(k, slot);
        if (famille == 30) {
            d.tr.decalagesOutil[0] = o.jauge1;
            d.tr.decalagesOutil[2] = o.jauge2;
        } else if (famille != 60) {
            d.tr.decalagesOutil[2] = o.jaugeEffective[0];
        }
        TraceEtat(k, 14);
    }
    d.tr.correcteurCourant = correcteur;
    d.tr.correctionLongueurValeur = d.tr.longueurBase;
    if (VariableControleur* v = TrouveVariable(k, 1, 4, correcteur)) {
        // A scale of 0 counts as 1. Base 5, value 120000 and scale 1000 give 5 + 120 = 125.
        d.tr.correctionLongueurValeur += ValeurVariable(k, v) / (v->echelle != 0 ? v->echelle : 1.0f);
        DefinitVariable(k, 0, 2, correcteur, d.tr.correctionLongueurValeur);
    } else if (d.tr.modeLongueurOutil >= 1 && d.tr.modeLongueurOutil <= 3 && slot >= 0) {
        d.tr.correctionLongueurValeur += k.outils.outils[size_t(slot)].jaugeEffective[0];
    } else {
        // With neither a variable nor a usable row, the base length is dropped too.
        d.tr.correctionLongueurValeur = 0.0f;
    }
    TraceEtat(k, 5);
    return slot >= 0 ? correcteur : k.outils.nombre;
}

// Joins quoted pieces and the values of declared variables: ("L" N) with an integer N of 12 gives
// L12. An unknown name or unbalanced parentheses gives the whole text back unchanged. texte must
// not point into sortie, which is cleared before texte is read.
void SubstitueVariables(NoyauAncien& k, std::string& sortie, const char* texte)
{
    EtatDecodeur& d = Dec(k);
    sortie.clear();
    const std::string tout = texte ? texte : "";
    const char* concat = NomCodeFonction(k, FN_CONCAT);
    int parentheses = 0;
    size_t p = 0;
    while (p < tout.size()) {
        const char c = tout[p];
        if (c == '"') {
            const size_t q = tout.find('"', p + 1);
            // An unclosed quote takes the rest of the text.
            sortie += tout.substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1);
            p = q == std::string::npos ? tout.size() : q + 1;
            continue;
        }
        if (c == ' ') {
            ++p;
            continue;
        }
        if (c == '(') {
            ++parentheses, ++p;
            continue;
        }
        if (c == ')') {
            if (--parentheses < 0) {
                sortie = tout;
                return;
            }
            ++p;
            continue;
        }
        // Tested before names are read, or the joining word would be looked up as a variable.
        if (concat && *concat && tout.compare(p, std::strlen(concat), concat) == 0) {
            p += std::strlen(concat);
            continue;
        }
        // An operator ends the scan and leaves what was gathered so far. Quoted pieces were taken
        // above, so an operator inside them is plain text.
        if (std::strchr("+-*/=<>", c) || c == d.cfg.caracteresExpression[0] || c == d.cfg.caracteresExpression[1])
            break;
        std::string nom;
        while (p < tout.size() && (std::isalnum(static_cast<unsigned char>(tout[p])) || tout[p] == '_'))
            nom += tout[p++];
        if (nom.empty()) {
            // Skips a character that starts no name, which also keeps the loop moving.
            ++p;
            continue;
        }
        const int i = ChercheDeclaree(k, nom);
        if (i < 0) {
            sortie = tout;
            return;
        }
        const VariableDeclaree& v = d.declarees[i];
        // A longer text is cut to 159 characters. A real gets six decimals, so 1.5 becomes
        // 1.500000.
        char t[160];
        switch (v.type) {
        case 0: std::snprintf(t, sizeof t, "%f", v.reel); break;
        case 1:
        case 6: std::snprintf(t, sizeof t, "%d", v.entier); break;
        case 2: std::snprintf(t, sizeof t, "%c", v.caractere); break;
        case 3: std::snprintf(t, sizeof t, "%s", v.texte.c_str()); break;
        default: std::snprintf(t, sizeof t, "!!error!!"); break;
        }
        sortie += t;
    }
    if (parentheses != 0) sortie = tout;
}

// Gives the row by row place of a list of indices: with a second dimension of 4, the list 2,3
// gives 2 * 4 + 3 = 11. The size of the first dimension is not used.
int IndiceLineaire(NoyauAncien& k, const char* indices, int declaration)
{
    const DeclarationVariable& v = Dec(k).cfg.declarations[declaration];
    // Worked out wide: more indices than the declaration's dimensions, or a place that no int
    // holds, is out of range (-1).
    long long lineaire = 0;
    int dimension = 0;
    bool hors = false;
    std::string courant;
    auto Ajoute = [&]() {
        const int n = EntierBorne(EvalueTexte(k, courant.substr(0, 19)), -1000000, 1000000);
        if (dimension >= int(std::size(v.dimensions)))
            hors = true;
        else
            lineaire = dimension == 0 ? n : lineaire * (v.dimensions[dimension] > 0 ? v.dimensions[dimension] : 1) + n;
        // Back to 0 so that the next product, of two values in int range, cannot overflow the long
        // long; hors remembers the failure.
        if (lineaire < INT_MIN || lineaire > INT_MAX) hors = true, lineaire = 0;
        ++dimension;
        courant.clear();
    };
    for (const char* c = indices; *c; ++c) {
        if (*c == ',') {
            Ajoute();
            continue;
        }
        courant += *c;
    }
    Ajoute();
    return hors ? -1 : int(lineaire);
}

// The longest declared name that starts the text wins, so RG[2] goes to RG even if R is declared
// too.
int ReferenceTableau(NoyauAncien& k, const char* texte)
{
    EtatDecodeur& d = Dec(k);
    int meilleur = -1;
    size_t longueur = 0;
    for (int i = 0; i < NB_DECLARATIONS; ++i) {
        const std::string& n = d.cfg.declarations[i].nom;
        if (!n.empty() && n.size() > longueur && std::strncmp(texte, n.c_str(), n.size()) == 0) {
            meilleur = i;
            longueur = n.size();
        }
    }
    if (meilleur < 0) return 0;
    AjouteMotBloc(k, meilleur == 33 ? FN_VAR_1 : FN_VAR_2);
    const DeclarationVariable& v = d.cfg.declarations[meilleur];
    int indice = 0;
    if (v.nbElements > 0) {
        const char* s = texte + longueur;
        if (*s != '[') {
            SignaleMessage(k, 2, TexteMsgMenu(k, MNU_INDICE_HORS_LIMITES));
        } else {
            const char* fin = std::strchr(s, ']');
            const std::string liste(s + 1, fin ? size_t(fin - s - 1) : std::strlen(s + 1));
            indice = IndiceLineaire(k, liste.substr(0, 19).c_str(), meilleur);
            if (indice < 0 || indice > v.nbElements) SignaleMessage(k, 2, TexteMsgMenu(k, MNU_INDICE_HORS_LIMITES));
        }
    }
    BlocDecode& b = d.bloc;
    // The word is still the last one, as the index evaluation put the count back. A base of 100
    // and an index of 11 give 111.
    b.mots[b.nbMots - 1].valeur = float(double(d.cfg.entiers[meilleur]) + indice);
    return 1;
}

int AffecteVariableNommee(NoyauAncien& k, const char* texte)
{
    EtatDecodeur& d = Dec(k);
    for (int i = 0; i < NB_VARIABLES_DECLAREES; ++i) {
        VariableDeclaree& v = d.declarees[i];
        // Variables declared at a deeper level than the current one are out of reach.
        if (v.nom.empty() || v.niveau > d.lec.niveau) continue;
        if (std::strncmp(texte, v.nom.c_str(), v.nom.size()) != 0) continue;
        AjouteMotBloc(k, FN_VAR_SYMB);
        d.bloc.mots[d.bloc.nbMots - 1].valeur = float(i);
        const char* s = texte + v.nom.size();
        if (*s == '[') {
            const char* f = std::strchr(s, ']');
            s = f ? f + 1 : s + std::strlen(s);
        }
        if (v.type == 5) {
            for (int j = 0; j < 12; ++j) v.repere[j] = 0.0f;
            v.repere[0] = v.repere[4] = v.repere[8] = 1.0f;
        }
        while (*s == ' ' || *s == '=') ++s;
        const float valeur = EvalueTexte(k, s);
        static const char lettres[] = "XYZUVWABC";
        switch (v.type) {
        case 0: v.reel = valeur; break;
        case 2: v.caractere = *s; break;
        case 3:
            if (FonctionDefinie(k, FN_CONCAT) >= 0)
                SubstitueVariables(k, v.texte, s);
            else
                CopieBornee(v.texte, s, TAILLE_TEXTE_VARIABLE);
            break;
        // The result picks an axis letter, so 2 gives Z. Testing the range before the cast keeps
        // the index inside lettres, and other values give X.
        case 4: v.caractere = valeur >= 0 && valeur < 9 ? lettres[int(valeur)] : 'X'; break;
        case 5: std::memcpy(v.repere, d.lec.repere, sizeof v.repere); break;
        default: v.entier = EntierLu(valeur, 0); break;
        }
        TraceSymbole(k, i);
        return 1;
    }
    return 0;
}

// Controller declarations are tried before program variables, so they win when names collide.
int TraiteAffectation(NoyauAncien& k, const char* texte)
{
    if (std::strncmp(texte, "FOR", 3) == 0) return 0;
    if (ReferenceTableau(k, texte)) return 1;
    return AffecteVariableNommee(k, texte);
}

// Checks a subprogram call against the files present and leaves the bare name in nom: 2 for the
// keyword CALL, 1 for another keyword, 0 when the text does not fit or no file is found. fin and
// nom may have changed even on 0.
int ResoutAppelSpf(NoyauAncien& k, const char* ligne, const char* motCle, int debut, std::string& nom, int guillemets,
                   int* fin)
{
    const size_t n = std::strlen(motCle);
    if (std::strncmp(ligne + debut, motCle, n) != 0) return 0;
    int p = debut + int(n);
    if (fin) *fin = p;
    while (ligne[p] == ' ') ++p;
    nom.clear();
    if (guillemets) {
        if (ligne[p] != '"') return 0;
        ++p;
        while (ligne[p] && ligne[p] != '"') nom += ligne[p++];
    } else {
        while (ligne[p] && ligne[p] != '(') nom += ligne[p++];
    }
    while (!nom.empty() && nom.back() == ' ') nom.pop_back();
    if (nom.size() < 4 || nom.compare(nom.size() - 4, 4, "_SPF") != 0) return 0;
    nom.resize(nom.size() - 4);
    size_t coupe = nom.rfind('/');
    const size_t n2 = nom.rfind("_N_");
    // The name starts after the last slash or the last _N_, whichever comes later:
    // /_N_WKS_DIR/_N_PART1 gives PART1. n2 + 2 is the closing underscore of the mark.
    if (n2 != std::string::npos && (coupe == std::string::npos || n2 > coupe)) coupe = n2 + 2;
    if (coupe != std::string::npos) nom = nom.substr(coupe + 1);
    EtatDecodeur& d = Dec(k);
    CanalControleur& canal = d.cfg.canaux[d.cfg.canalCourant];
    std::string extension = canal.texte9;
    std::string grand = extension;
    for (char& c : grand) c = char(std::toupper(static_cast<unsigned char>(c)));
    // texte7 is joined without a separator, so it has to bring its own. The extension is tried as
    // configured, then in capitals, and the one found is kept for the call.
    if (WinAccess((canal.texte7 + nom + extension).c_str(), 0) != 0) {
        if (WinAccess((canal.texte7 + nom + grand).c_str(), 0) != 0) return 0;
        extension = grand;
    }
    d.lec.extensionAppel = extension;
    return std::strcmp(motCle, "CALL") == 0 ? 2 : 1;
}

/*
 * Looks up and edits block words, labels, plane axes and named blocks in the decoder state,
 * reached through Dec(k), with the code and format tables in k.decodeur. A word's code is a slot
 * of the code table, and FonctionDuSlot turns it into the function number that the searches
 * compare. A word taken by LitMotBloc keeps its place with code -1, so later searches pass over
 * it. Labels are tied to the stream of the current program level, and the plane orders fill the
 * rows of tr.plans.
 */
#include "legacy/decoder/MotsBloc.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"

namespace {

// The axis (0 X, 1 Y, 2 Z) of a plane code (1 X, 2 Y, 3 Z; 4 V, 5 W, 6 U along their axes).
int AxeDeCode(int code)
{
    static const int axes[7] = {-1, 0, 1, 2, 1, 2, 0};
    if (code >= -6 && code <= -1) code = -code; // a negative code names its axis too
    // Example: -5 becomes 5, which gives axis 2; 0 and codes beyond 6 either way give -1.
    return code >= 1 && code <= 6 ? axes[code] : -1;
}

// The lowest axis index that is neither a nor b. When one of them is -1 two axes remain and the
// lower wins: 0 and -1 give 1.
int Troisieme(int a, int b)
{
    for (int i = 0; i < 3; ++i)
        if (i != a && i != b) return i;
    return 2;
}

// The number follows the letters for G and M words whose value is whole: letters G with 2.0 give
// G2. The slot must already lie inside the code table.
void EcritMotTexte(NoyauAncien& k, int slot, float valeur, std::string& out)
{
    const EntreeCode& e = k.decodeur.codes[slot];
    char t[64];
    if (int n = 0; (e.fonction == FN_GG || e.fonction == FN_MM) && EntierTient(valeur, n))
        std::snprintf(t, sizeof t, "%s%d", e.lettres, n);
    else
        std::snprintf(t, sizeof t, "%s", e.lettres);
    out = t;
}

} // namespace

const char* LettresCodeFonction(NoyauAncien& k, int fonction)
{
    const TablesDecodeur& t = k.decodeur;
    for (int i = 0; i < t.nbCodes; ++i)
        if (t.codes[i].fonction == fonction) return t.codes[i].lettres;
    return nullptr;
}

int FormatParLettres(NoyauAncien& k, const char* lettres)
{
    const TablesDecodeur& t = k.decodeur;
    for (int i = 0; i < t.nbCodes; ++i)
        if (CompareSansCasse(t.codes[i].lettres, lettres) == 0) return t.codes[i].format;
    return t.codes[1].format;
}

int FonctionDuSlot(NoyauAncien& k, int slot)
{
    // A slot outside the table comes back unchanged, so the -1 of a consumed word stays -1.
    if (slot < 0 || slot >= NB_CODES_DECODEUR) return slot;
    return k.decodeur.codes[slot].fonction;
}

int FonctionVariableLettre(char lettre) { return FonctionLettre(lettre); }

float FacteurMot(NoyauAncien& k, int slot, int decimales)
{
    if (slot < 0 || slot >= NB_CODES_DECODEUR) return 1.0f;
    const EntreeCode& e = k.decodeur.codes[slot];
    if (e.format < 0 || e.format >= NB_FORMATS_DECODEUR) return 1.0f;
    const FormatMot& f = k.decodeur.formats[e.format];
    // Formats without a decimal point take the resolution whatever the function.
    if (f.point == 0) return f.resolution;
    const int fn = e.fonction;
    const bool axe = (fn >= 2 && fn <= 13) || fn == FN_C_RR || fn == FN_C_RRI || fn == FN_RAD;
    // With a point allowed, a word written without decimals still counts in resolution units, but
    // just for these functions and when zeroEntier is 0. At resolution 0.001, decimales 0 gives
    // 0.001 and decimales 2 gives 1.0.
    if (decimales == 0 && f.zeroEntier == 0 && axe) return f.resolution;
    return 1.0f;
}

int AxeMotsBloc(NoyauAncien& k)
{
    BlocDecode& b = Dec(k).bloc;
    int axe = -1;
    // No early exit, so the last axis word wins: X followed by Z gives 2.
    for (int i = 0; i < b.nbMots; ++i) {
        const int f = FonctionDuSlot(k, b.mots[i].code);
        if (b.mots[i].code < 0) continue;
        switch (f) {
        case FN_XX: axe = 0; break;
        case FN_YY: axe = 1; break;
        case FN_ZZ: axe = 2; break;
        case FN_VV: axe = 3; break;
        case FN_WW: axe = 4; break;
        case FN_UU: axe = 5; break;
        default: break;
        }
    }
    return axe;
}

int LitMotBloc(NoyauAncien& k, int fonction, float* valeur)
{
    if (FonctionDefinie(k, fonction) == -1) return 1;
    BlocDecode& b = Dec(k).bloc;
    for (int i = 0; i < b.nbMots; ++i) {
        if (b.mots[i].code < 0 || FonctionDuSlot(k, b.mots[i].code) != fonction) continue;
        if (valeur) *valeur = b.mots[i].valeur;
        // Consuming leaves nbMots and the other words in place. With two words of one function, a
        // second call therefore returns the second one.
        b.mots[i].code = -1;
        return 0;
    }
    return 1;
}

int AjouteMotBloc(NoyauAncien& k, int fonction)
{
    BlocDecode& b = Dec(k).bloc;
    // A full block returns its count unchanged; the caller sees that nothing was added by
    // comparing with the count before.
    if (b.nbMots >= NB_MOTS_BLOC) return b.nbMots;
    MotBloc& m = b.mots[b.nbMots];
    m = MotBloc{};
    // A function without a slot gives -1 here, and the new word then reads as already consumed.
    m.code = FonctionDefinie(k, fonction);
    return ++b.nbMots;
}

// Just the text is put in capitals, so the letters must be given in capitals when that setting is
// on. Then "g o5" against "GO" returns 0 with 3 characters taken, the blank included. On a
// mismatch the count includes the character that differed. At most 30 characters are read, blanks
// among them.
int MotAuDebut(NoyauAncien& k, const char* texte, const char* lettres, int nbLettres, int* nombre)
{
    const bool majuscules = Dec(k).cfg.lettresEnCapitales != 0;
    int pris = 0, n = 0;
    const char* t = texte;
    while (pris < nbLettres && n < 30 && *t) {
        unsigned char c = static_cast<unsigned char>(*t++);
        ++n;
        if (c <= ' ') continue;
        if (majuscules && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        if (char(c) != lettres[pris]) {
            if (nombre) *nombre = n;
            return 1;
        }
        ++pris;
    }
    if (nombre) *nombre = n;
    return pris == nbLettres ? 0 : 1;
}

void NoteLabel(NoyauAncien& k, int numero)
{
    EtatDecodeur& d = Dec(k);
    const int n = d.lec.niveau;
    if (n < 0) return;
    NiveauBande& l = d.lec.niveaux[n];
    const long position = l.fichier ? std::ftell(l.fichier) : 0;
    // Number and stream together identify a label, so two open files can use the same number.
    // Meeting a label again moves its position instead of adding an entry.
    for (int i = 0; i < d.nbLabels; ++i)
        if (d.labels[i].numero == numero && d.labels[i].flux == l.fichier) {
            d.labels[i].position = position;
            return;
        }
    if (d.nbLabels >= NB_LABELS) {
        AfficheMessage(k, TextePp(k, PP_BLOCS_NOMMES_SANS_MEMOIRE));
        d.statutTrace = -1;
        return;
    }
    d.labels[d.nbLabels++] = Label{numero, position, l.fichier};
}

// The offset returned applies to the stream of the current level. An unknown label shows a message
// and gives -1, which must not be used as a file position.
long PositionLabel(NoyauAncien& k, int numero)
{
    EtatDecodeur& d = Dec(k);
    const int n = d.lec.niveau;
    FILE* flux = n >= 0 ? d.lec.niveaux[n].fichier : nullptr;
    for (int i = 0; i < d.nbLabels; ++i)
        if (d.labels[i].numero == numero && d.labels[i].flux == flux) return d.labels[i].position;
    AfficheMessage(k, TextePp(k, PP_BLOCS_NOMMES_AGRANDIR));
    return -1;
}

void OrdrePlan(NoyauAncien& k, int code)
{
    int* s1 = Dec(k).tr.plans[0];
    int ordre[3];
    const int axe = AxeDeCode(code);
    if (axe == 0)
        ordre[0] = 1, ordre[1] = 2, ordre[2] = 0;
    else if (axe == 1)
        ordre[0] = 0, ordre[1] = 2, ordre[2] = 1;
    else if (axe == 2)
        ordre[0] = 0, ordre[1] = 1, ordre[2] = 2;
    else if (code == 2)
        ordre[0] = 2, ordre[1] = 0, ordre[2] = 1;
    else
        ordre[0] = 0, ordre[1] = 2, ordre[2] = 1;
    // The plane's normal axis comes last, and both halves of the row get the same order: code 1
    // gives 1, 2, 0, 1, 2, 0.
    for (int i = 0; i < 3; ++i) s1[i] = s1[3 + i] = ordre[i];
}

// Goes through OrdrePlan, so the first row is overwritten along with the third.
void OrdrePlan2(NoyauAncien& k, int code)
{
    OrdrePlan(k, code);
    int* s3 = Dec(k).tr.plans[2];
    const int* s1 = Dec(k).tr.plans[0];
    for (int i = 0; i < 6; ++i) s3[i] = s1[i];
}

int AxesPlanTeste(NoyauAncien& k, int premier, int second)
{
    int* s = Dec(k).tr.plans[1];
    const int a = AxeDeCode(premier), b = AxeDeCode(second);
    const int c = Troisieme(a, b);
    s[0] = a, s[1] = b, s[2] = c;
    // The first half holds geometric axes, the second keeps the code less one, so that V stays
    // distinct from Y. Codes 4 and 3 give 1, 2, 0, then 3, 2, 0. The row is written even when the
    // result is 0.
    s[3] = premier - 1, s[4] = second - 1, s[5] = c;
    return a >= 0 && b >= 0;
}

void AxesPlan(NoyauAncien& k, int premier, int second)
{
    int* s = Dec(k).tr.plans[2];
    const int a = AxeDeCode(premier), b = AxeDeCode(second);
    const int c = Troisieme(a, b);
    s[0] = a, s[1] = b, s[2] = c;
    s[3] = premier - 1, s[4] = second - 1, s[5] = c;
}

int AxesPlanTeste2(NoyauAncien& k, int premier, int second)
{
    int* s = Dec(k).tr.plans[0];
    const int a = AxeDeCode(premier), b = AxeDeCode(second);
    const int c = Troisieme(a, b);
    // Unlike the other two, the third axis sits in the middle: codes 1 and 2 give 0, 2, 1 in both
    // halves. The result is that third axis, not a validity flag.
    s[0] = a, s[1] = c, s[2] = b;
    s[3] = premier - 1, s[4] = c, s[5] = second - 1;
    return c;
}

// Consumed words count neither as heads nor as companions, so this has to run before LitMotBloc
// takes words from the block. It stops at the first companion found missing.
void SignaleCompagnonsManquants(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    const BlocDecode& b = d.bloc;
    auto Gm = [&](int slot) {
        const int f = FonctionDuSlot(k, slot);
        return f == FN_GG || f == FN_MM;
    };
    for (int i = 0; i < b.nbMots; ++i) {
        const MotBloc& m = b.mots[i];
        if (m.code < 0) continue;
        for (int n = 0; n < d.cfg.nbDefinitions; ++n) {
            const DefinitionCompagnons& def = d.cfg.definitions[n];
            if (def.tete != m.code) continue;
            // A G or M definition applies to one number; other heads match by slot with any value.
            if (Gm(m.code) && !EntierEgal(m.valeur, def.numeroTete)) continue;
            for (int c = 0; c < def.nbCompagnons; ++c) {
                bool present = false, autreValeur = false;
                for (int j = 0; j < b.nbMots; ++j) {
                    if (b.mots[j].code != def.compagnons[c]) continue;
                    if (Gm(def.compagnons[c]) && !EntierEgal(b.mots[j].valeur, def.numeros[c])) {
                        autreValeur = true;
                        continue;
                    }
                    present = true;
                }
                if (present && !autreValeur) continue;
                std::string manquant, tete;
                EcritMotTexte(k, def.compagnons[c], float(def.numeros[c]), manquant);
                EcritMotTexte(k, m.code, m.valeur, tete);
                SignaleMessageFormat(k, 2, "%s  ->%s<- %s ->%s<-", TextePp(k, PP_COMPAGNON_MANQUANT), manquant.c_str(),
                                     TextePp(k, PP_APRES), tete.c_str());
                return;
            }
        }
    }
}

void TranslationVersPosition(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Traduction& tr = d.tr;
    tr.etatsOrigine = 0;
    d.bloc.action.action = 30;
    float reference[9] = {};
    if (!tr.ignoreDecalages) {
        for (int i = 0; i < 9; ++i) reference[i] = d.in.axes[1 + i] + tr.decalagesOrigine[i];
        // The low byte decides: 256 adds nothing here, 257 adds both offsets.
        if (tr.origineCourante % 256 != 0)
            for (int i = 0; i < 9; ++i) reference[i] += tr.offsetsOrigine[0][i] + tr.offsetsOrigine[1][i];
    }
    float point[3];
    AxesVersPointOutil(k, k.etat.numerosOutils, k.etat.entreeOutil, reference, reference, point);
    for (int i = 0; i < 3; ++i) {
        tr.motsProgrammes[2 + i] = 1;
        // Written as a programmed word, relative to the reference: a point at 120 with reference
        // 100 gives 20. With ignoreDecalages the reference is zero and the point itself is
        // written.
        tr.valeursProgrammees[2 + i] = point[i] - reference[i];
    }
}

int NouveauBlocNomme(NoyauAncien& k, const char* nom, int valeur, int taille, int* indice)
{
    std::vector<BlocNomme>& t = Dec(k).blocsNommes;
    std::string n = nom ? nom : "";
    // Names are cut to 7 characters before the search, so longer names with the same first 7 share
    // one entry.
    if (n.size() > 7) n.resize(7);
    size_t i = 0;
    for (; i < t.size(); ++i)
        if (CompareSansCasse(t[i].nom.c_str(), n.c_str()) == 0) break;
    if (i == t.size()) {
        // Growing by 1000 entries limits reallocations, but one still moves the entries: keep the
        // index, not a pointer, across calls.
        if (t.size() == t.capacity()) t.reserve(t.size() + 1000);
        t.push_back(BlocNomme{});
    }
    t[i].nom = n;
    t[i].valeur = valeur;
    // A reused entry loses its old data and starts again with zeros; a negative size gives an
    // empty block.
    t[i].donnees.assign(size_t(taille > 0 ? taille : 0), 0);
    if (indice) *indice = int(i);
    return 0;
}

int IndexVariableNom(NoyauAncien& k, const char* nom)
{
    if (!nom || !*nom) return -1;
    const std::vector<BlocNomme>& t = Dec(k).blocsNommes;
    for (size_t i = 0; i < t.size(); ++i)
        if (CompareSansCasse(t[i].nom.c_str(), nom) == 0) return int(i);
    return -1;
}

void RazBlocsNommes(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    d.blocsNommes.clear();
    d.blocsNommes.shrink_to_fit();
    // Also drops a three-point arc waiting for its second block, and the pending command.
    d.tr.troisPoints = 0;
    d.commande = CommandeCl{};
}

void RazAxesCycle(NoyauAncien& k)
{
    for (int& f : Dec(k).in.cycle.drapeauxAxes) f = -1;
}

void RazFinNiveau(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    // Acts on the current level alone; the levels below keep their end-of-file flag.
    if (d.lec.niveau >= 0) d.lec.niveaux[d.lec.niveau].finFichier = 0;
}

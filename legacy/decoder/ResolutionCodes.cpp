/*
 * Settles which row of the code table each word of a block stands for, then splits words that pack
 * several values. ResoutCodesMots chooses among rows of the same name by a mask of G groups that
 * grows as the words are read, so word order matters. DecomposeMotsComposes follows the chain of
 * rows from a word and appends one word per row, with the digits that ExtraitChiffres cuts out by
 * the row's format.
 */
#include "legacy/decoder/ResolutionCodes.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// A digit position from the right (above 50) as a 1-based position in n digits; worked out
// wide, as the configuration's numbers may sit anywhere in an int.
int Position(long long p, int n)
{
    // Positions above 50 count from the right, 99 being the last digit: with n = 4, 99 gives 4 and
    // 98 gives 3.
    const long long r = p > 50 ? p + n - 99 : p;
    return int(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

} // namespace

int ResoutCodesMots(NoyauAncien& k, int premier, int masque)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const TablesDecodeur& t = k.decodeur;
    int travail = masque;
    bool retenu20 = false, retenu4000000 = false, vide = false;
    // These two groups are withheld until a G word is met, so words before it cannot match them;
    // 0x20 also needs that word's value to be 0.
    if (travail & 0x20) {
        travail &= ~0x20;
        retenu20 = true;
    }
    if (travail & 0x4000000) {
        travail &= ~0x4000000;
        retenu4000000 = true;
    }
    for (int i = premier < 0 ? 0 : premier; i < b.nbMots; ++i) {
        MotBloc& m = b.mots[i];
        const bool g = m.code >= 0 && m.code < t.nbCodes && t.codes[m.code].fonction == FN_GG;
        if (retenu20 && g && m.valeur == 0.0f) {
            travail |= 0x20;
            retenu20 = false;
        }
        if (retenu4000000 && g) {
            travail |= 0x4000000;
            retenu4000000 = false;
        }
        if (m.code == -3) vide = true;
        if (m.code <= 0 || m.code >= t.nbCodes) continue;
        const char* nom = t.codes[m.code].lettres;
        int candidat = -1, choix = -1;
        // While a block is read, only the rows of the name's first letter are looked at.
        const IndexLettres& x = d.lettres;
        const bool indexe = x.lectures > 0;
        const unsigned char premiere = static_cast<unsigned char>(nom[0]);
        const int de = indexe ? x.debut[premiere] : 1, a = indexe ? x.debut[premiere + 1] : t.nbCodes;
        for (int i = de; i < a && t.nbCodes >= 2; ++i) {
            const int r = indexe ? x.lignes[i] : i;
            if (r < 1) continue;
            const EntreeCode& e = t.codes[r];
            if (e.fonction <= 0 || e.lettres[0] != nom[0] || std::strcmp(e.lettres, nom) != 0) continue;
            // A row without a group is the fallback. With mask 0x4, a groupless row followed by a
            // row of group 0x4 yields the second; with an empty mask the groupless row wins at
            // once.
            if (e.groupesG == 0) {
                if (candidat < 0) candidat = r;
                if (travail == 0) {
                    choix = candidat;
                    break;
                }
                continue;
            }
            if ((e.groupesG & travail) || (travail == 0 && (retenu20 || retenu4000000 || vide))) {
                choix = r;
                break;
            }
        }
        if (choix < 0) choix = candidat;
        if (choix < 0) {
            // The word keeps its code, and the level 2 report does not count as an error.
            SignaleMessageFormat(k, 2, "%s %s", TextePp(k, PP_AUCUN_CODE_POUR_MOT), nom);
            continue;
        }
        m.code = choix;
        const int f = t.codes[choix].fonction;
        // An equals word opens its group for the words after it.
        if (f == FN_OP_EGAL || f == FN_OP_EGAL1) travail |= GROUPE_G_EGAL;
    }
    return b.nbMots;
}

void DecomposeMotsComposes(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const TablesDecodeur& t = k.decodeur;
    // The count is taken before appending, so added words are not split in turn.
    const int presents = b.nbMots;
    for (int i = 0; i < presents; ++i) {
        MotBloc& m = b.mots[i];
        if (m.code < 0 || m.code >= t.nbCodes || t.codes[m.code].suivant < 0) continue;
        const MotBloc source = m;
        float v = 0.0f;
        if (ExtraitChiffres(k, m.code, source.entier, source.decimales, source.fraction, &v)) m.valeur = v;
        int r = t.codes[m.code].suivant;
        // Marks the rows visited, so a chain that loops back on itself ends.
        bool vus[NB_CODES_DECODEUR] = {};
        while (r >= 0 && r < t.nbCodes && !vus[r] && b.nbMots < NB_MOTS_BLOC) {
            vus[r] = true;
            MotBloc& n = b.mots[b.nbMots];
            if (ExtraitChiffres(k, r, source.entier, source.decimales, source.fraction, &v)) {
                n = MotBloc{};
                n.code = r;
                n.valeur = v;
                n.signe = source.signe;
                n.decimales = source.decimales;
                n.fraction = source.fraction;
                n.entier = source.entier;
                ++b.nbMots;
            }
            r = t.codes[r].suivant;
        }
    }
}

// The callers pass the word's decimales as avecPoint and its fraction as decimales. A return of 0
// means that the row yields no word.
int ExtraitChiffres(NoyauAncien& k, int rangee, int entier, int avecPoint, int decimales, float* valeur)
{
    *valeur = 0.0f;
    const TablesDecodeur& t = k.decodeur;
    if (rangee < 0 || rangee >= NB_CODES_DECODEUR) return 0;
    const int fmt = t.codes[rangee].format;
    if (fmt < 0 || fmt >= NB_FORMATS_DECODEUR) return 0;
    const long long F = t.formats[fmt].premierChiffre;
    long long L = t.formats[fmt].dernierChiffre;
    if (L < 0 && !avecPoint) return 0;
    if (F == 0) {
        *valeur = float(entier);
        return 1;
    }
    char texte[64];
    long long debut = 0;
    // A negative first position reads the fraction digits alone: fraction 25 with positions -1 and
    // -1 gives 2.
    if (F < 0) {
        std::snprintf(texte, sizeof texte, "%d", decimales);
        debut = -F;
        L = L < 0 ? -L : L;
        const int n = int(std::strlen(texte));
        int coupe = Position(L, n);
        if (coupe < 0) coupe = 0;
        if (coupe < n) texte[coupe] = 0;
        debut = Position(debut, n);
    } else {
        std::snprintf(texte, sizeof texte, "%d", entier);
        const int nEntier = int(std::strlen(texte));
        // A negative last position runs on into the fraction: 12 and 34 join as "1234", and
        // positions 2 and -3 give 23. The start is still counted within the whole part's digits.
        if (L < 0) {
            char f[32];
            std::snprintf(f, sizeof f, "%d", decimales);
            std::strncat(texte, f, sizeof texte - std::strlen(texte) - 1);
            L = -L;
        }
        const int n = int(std::strlen(texte));
        int coupe = Position(L, n);
        if (coupe < 0) coupe = 0;
        if (coupe < n) texte[coupe] = 0;
        debut = Position(F, nEntier);
    }
    if (debut < 1) debut = 1;
    // A start beyond the remaining digits leaves the value at 0 but still counts as a success, so
    // the word is appended.
    if (debut <= int(std::strlen(texte))) *valeur = std::strtof(texte + debut - 1, nullptr);
    return 1;
}

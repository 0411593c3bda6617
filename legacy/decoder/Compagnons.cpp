/*
 * Turns companion definitions into slots of the code table. Each word is matched to the longest
 * known letters that begin it, a G or M word also keeps its number, and the finished definition is
 * appended to the configuration's list. A number no int holds comes back through horsPlage, and
 * the definition is then not stored.
 */
#include "legacy/decoder/Compagnons.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// A word text matched to its slot and, for a G or M word, the number after its letters; a
// number no int holds leaves its text in horsPlage (when empty).
bool Mot(NoyauAncien& k, const std::string& texte, int& slot, int& numero, std::string& horsPlage)
{
    int longueur = 0;
    slot = SlotMotAuDebut(k, texte.c_str(), &longueur);
    if (slot < 0) return false;
    // The number stays -1 for a word other than G or M, and for one that ends with its letters.
    numero = -1;
    const int f = k.decodeur.codes[slot].fonction;
    if ((f == FN_GG || f == FN_MM) && int(texte.size()) > longueur) {
        const char* chiffres = texte.c_str() + longueur;
        const char* fin = chiffres;
        const EntierEcrit lu = LitEntierEcrit(chiffres, numero, &fin);
        if (lu == EntierEcrit::HorsPlage && horsPlage.empty()) horsPlage.assign(chiffres, fin);
    }
    return true;
}

} // namespace

int SlotMotAuDebut(NoyauAncien& k, const char* texte, int* longueur)
{
    const TablesDecodeur& t = k.decodeur;
    int meilleur = -1, taille = 0;
    for (int s = 0; s < t.nbCodes; ++s) {
        const EntreeCode& e = t.codes[s];
        // A freed row keeps its old letters, so it must be skipped by its -2 mark.
        if (e.fonction == -2) continue;
        const int n = int(std::strlen(e.lettres));
        int lus = 0;
        if (MotAuDebut(k, texte, e.lettres, n, &lus) != 0) continue;
        // The strict comparison leaves a tie to the lowest slot.
        if (n > taille || meilleur < 0) {
            meilleur = s;
            taille = n;
        }
    }
    if (longueur) *longueur = taille;
    return meilleur;
}

void LitDefinition586(NoyauAncien& k, const char* texte, std::string& horsPlage)
{
    EtatDecodeur& d = Dec(k);
    if (d.cfg.nbDefinitions >= NB_DEFINITIONS_COMPAGNONS || !texte) return;
    const std::string tout = texte;
    const size_t deuxPoints = tout.find(':');
    std::string tete = tout.substr(0, deuxPoints);
    if (tete.size() > 19) tete.resize(19);
    DefinitionCompagnons def;
    if (!Mot(k, tete, def.tete, def.numeroTete, horsPlage)) return;
    if (deuxPoints != std::string::npos) {
        size_t p = deuxPoints + 1;
        // An empty or unknown piece takes none of the ten places. At the last piece q is the
        // text's size, so p passes it and the loop ends.
        while (p <= tout.size() && def.nbCompagnons < 10) {
            size_t q = tout.find(',', p);
            if (q == std::string::npos) q = tout.size();
            const std::string piece = tout.substr(p, q - p);
            int slot = -1, numero = -1;
            if (!piece.empty() && Mot(k, piece, slot, numero, horsPlage)) {
                def.compagnons[def.nbCompagnons] = slot;
                def.numeros[def.nbCompagnons] = numero;
                ++def.nbCompagnons;
            }
            p = q + 1;
        }
    }
    if (horsPlage.empty()) d.cfg.definitions[d.cfg.nbDefinitions++] = def;
}

int RazDefinitions586(NoyauAncien& k)
{
    Dec(k).cfg.nbDefinitions = 0;
    Dec(k).cfg.reglageCompagnons = 0;
    return 0;
}

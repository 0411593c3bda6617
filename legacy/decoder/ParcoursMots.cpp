/*
 * Cuts names and call arguments out of raw block text into bounded buffers, and appends coded
 * words to the block held in the decoder state.
 */
#include "legacy/decoder/ParcoursMots.h"

#include <cctype>
#include <cstring>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"

void CopieIdentificateur(NoyauAncien& k, const char* source, int avecChiffres, char* destination, int taille)
{
    const bool bosch = Dec(k).cfg.varianteBosch220 != 0;
    int n = 0;
    for (const char* s = source; *s && n < taille - 1; ++s) {
        const unsigned char c = static_cast<unsigned char>(*s);
        const bool lettre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool chiffre = avecChiffres && ((c >= '0' && c <= '9') || c == '-');
        if (!lettre && !chiffre && !(bosch && c == '%')) break;
        destination[n++] = char(c);
    }
    destination[n] = 0;
}

int LitArgumentAppel(const char* texte, int* position, char* destination, int taille)
{
    // The position left on the separator is where the next call starts: in "(12, AB)" the first
    // call stops at index 3 with 12 and returns 0, the second skips the blank, stops at index 7
    // with AB and returns 1, and the third returns -1.
    int p = *position;
    if (texte[p] == ')') return -1;
    ++p;
    while (texte[p] == ' ') ++p;
    int n = 0;
    bool guillemets = false;
    while (texte[p] && texte[p] != ',' && texte[p] != ')') {
        if (texte[p] == '"')
            guillemets = true;
        else if (n < taille - 1)
            destination[n++] = texte[p];
        ++p;
    }
    destination[n] = 0;
    *position = p;
    if (!texte[p]) return -1;
    // An empty argument counts as the number 0, so taille must be at least 2.
    if (n == 0) std::strcpy(destination, "0");
    bool nombre = true;
    for (const char* c = destination; *c; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)) && *c != ' ' && *c != '.' && *c != '+' && *c != '-')
            nombre = false;
    if (nombre) return 0;
    return guillemets ? 3 : 1;
}

int AjouteMotCode(NoyauAncien& k, int fonction)
{
    BlocDecode& b = Dec(k).bloc;
    // A full block is left as it is and its count comes back unchanged.
    if (b.nbMots >= NB_MOTS_BLOC) return b.nbMots;
    MotBloc& m = b.mots[b.nbMots];
    m.code = FonctionDefinie(k, fonction);
    m.decimales = 0;
    m.signe = 2;
    m.fraction = 0;
    return ++b.nbMots;
}

int ArretDemande(NoyauAncien&) { return 0; }

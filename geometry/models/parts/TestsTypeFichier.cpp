/*
 * Recognises CAD formats by looking at fixed positions in an open file, whose read position is
 * moved by each test.
 */
#include "geometry/models/parts/TestsTypeFichier.h"

#include <cstdint>
#include <cstring>

namespace {
bool DebutEgal(FILE* fichier, const char* texte)
{
    rewind(fichier);
    const size_t n = std::strlen(texte);
    // Holds the text compared, so a text may not exceed 16 characters; the longest used here has
    // 10.
    char debut[16] = {};
    return fread(debut, 1, n, fichier) == n && std::memcmp(debut, texte, n) == 0;
}
} // namespace

void InverseOctets2(void* mot)
{
    auto* o = static_cast<unsigned char*>(mot);
    const unsigned char t = o[0];
    o[0] = o[1];
    o[1] = t;
}

void InverseOctets4(void* mot)
{
    auto* o = static_cast<unsigned char*>(mot);
    unsigned char t = o[0];
    o[0] = o[3];
    o[3] = t;
    t = o[1];
    o[1] = o[2];
    o[2] = t;
}

int EstFichierIges(FILE* fichier)
{
    char ligne[90] = {};
    if (!fgets(ligne, 89, fichier)) return 0;
    // Column 73 is index 72; the length test keeps a shorter line from matching.
    return std::strlen(ligne) >= 73 && ligne[72] == 'S' ? 1 : 0;
}

int EstFichierStep(FILE* fichier) { return DebutEgal(fichier, "ISO-10303") ? 1 : 0; }

int EstFichierVrml(FILE* fichier)
{
    return DebutEgal(fichier, "#VRML V2.0") || DebutEgal(fichier, "#VRML V1.0") ? 1 : 0;
}

int EstFichierCadds(FILE* fichier)
{
    rewind(fichier);
    unsigned char tete[2];
    if (fread(tete, 1, 2, fichier) != 2) return 0;
    // Words are big-endian, so the first byte holds the top bit.
    const bool mots32 = (tete[0] & 0x80) != 0;
    rewind(fichier);
    int32_t mots[256];
    if (mots32) {
        if (fread(mots, 4, 256, fichier) != 256) return 0;
        for (int32_t& m : mots) InverseOctets4(&m);
    } else {
        int16_t courts[256];
        if (fread(courts, 2, 256, fichier) != 256) return 0;
        for (int i = 0; i < 256; ++i) {
            InverseOctets2(&courts[i]);
            // Widened to 32 bits so that one test serves both word sizes.
            mots[i] = courts[i];
        }
    }
    // Steps of 8 words: k = 2 expects 3 at index 32.
    for (int k = 0; k < 5; ++k)
        if (mots[16 + 8 * k] != k + 1) return 0;
    return 1;
}

/*
 * Turns the bytes of a model-entity file into words, floats and points, and maps record codes to
 * entity classes. The multi-byte readers go through LitMots, which handles byte order and short
 * reads in one place and reports failure through the shared invalide flag. Entity readers call
 * CompteLisible on a count before they allocate, then read the payload, and use
 * TypeEntiteDepuisCode to pick the class of an inner entity.
 */
#include "geometry/models/lecture/LectureInterface.h"

#include "geometry/models/lecture/CodesEntites.h"

#include <cstdint>
#include <cstring>

namespace {
struct Composite {
    int code;
    int interne;
    int classe;
};

// Each row maps a record code to its class and to the code of the entity nested inside, which is
// looked up in turn. Row 0x4052 gives class 27 with inner code 0x1002, whose own row gives class
// 24 with inner code 0x0002.
const Composite kComposites[] = {
    {0x1002, 0x0002, 24}, {0x1008, 0x0008, 24}, {0x1010, 0x0010, 24}, {0x1022, 0x0022, 24}, {0x1400, 0x0400, 24},
    {0x8407, 0x0025, 24}, {0x2002, 0x0002, 25}, {0x2008, 0x0008, 25}, {0x2010, 0x0010, 25}, {0x2022, 0x0022, 25},
    {0x2400, 0x0400, 25}, {0x3012, 0x3011, 25}, {0x8405, 0x0025, 25}, {0x8002, 0x0002, 23}, {0x8008, 0x0008, 23},
    {0x8010, 0x0010, 23}, {0x8400, 0x0400, 23}, {0x8402, 0x0025, 23}, {0x3001, 0x0800, 26}, {0x3010, 0x0025, 26},
    {0x3011, 0x0400, 21}, {0x3002, 0x3001, 22}, {0x3013, 0x3012, 22}, {0x4002, 0x1002, 22}, {0x4008, 0x1008, 22},
    {0x4020, 0x0020, 22}, {0x4022, 0x1022, 22}, {0x4030, 0x0030, 22}, {0x4031, 0x0031, 22}, {0x4032, 0x0032, 22},
    {0x4102, 0x2002, 22}, {0x4108, 0x2008, 22}, {0x4122, 0x2022, 22}, {0x4202, 0x8002, 22}, {0x4208, 0x8008, 22},
    {0x4300, 0x0300, 22}, {0x4400, 0x1400, 22}, {0x4401, 0x8400, 22}, {0x4402, 0x2400, 22}, {0x4500, 0x1010, 22},
    {0x4800, 0x0800, 22}, {0x8403, 0x8402, 22}, {0x8404, 0x8405, 22}, {0x8406, 0x8407, 22}, {0x3052, 0x3001, 27},
    {0x3063, 0x3012, 27}, {0x4052, 0x1002, 27}, {0x4058, 0x1008, 27}, {0x4070, 0x0020, 27}, {0x4072, 0x1022, 27},
    {0x4080, 0x0030, 27}, {0x4081, 0x0031, 27}, {0x4082, 0x0032, 27}, {0x4152, 0x2002, 27}, {0x4158, 0x2008, 27},
    {0x4172, 0x2022, 27}, {0x4252, 0x8002, 27}, {0x4258, 0x8008, 27}, {0x4350, 0x0300, 27}, {0x4450, 0x1400, 27},
    {0x4451, 0x8400, 27}, {0x4452, 0x2400, 27}, {0x4550, 0x1010, 27}, {0x4850, 0x0800, 27}, {0x4A00, 0x0A00, 27},
    {0x8453, 0x8402, 27}, {0x8454, 0x8405, 27}, {0x8456, 0x8407, 27},
};

// Returns 0 when the code is not a simple one, which sends TypeEntiteDepuisCode on to the table.
int ClasseSimple(int code)
{
    switch (code) {
    case kEntPoint: return 3;
    case kEntLigne: return 13;
    case kEntConique: return 14;
    case kEntCourbePoles: return 15;
    case kEntSurfacePoles: return 11;
    case kEntSurfacePoles2: return 12;
    case kEntPolynome: return 20;
    case kEntCourbeSpline: return 16;
    case kEntPatch: return 8;
    case kEntGrillePatch: return 9;
    case kEntPatch3: return 10;
    case kEntRepere: return 1;
    case kEntNombreReperes: return 2;
    case kEntFacette: return 4;
    case kEntPolyligne: return 18;
    case kEntPolyligneVecteur: return 19;
    case kEntPlan: return 6;
    case kEntNurbsCourbe: return 17;
    case kEntNurbsSurface: return 7;
    case kEntBouleRoulante: return 28;
    default: return 0;
    }
}
} // namespace

void InverseOctets(void* mots, int n)
{
    // Working on bytes lets the same swap serve ints and floats: 11 22 33 44 becomes 44 33 22 11.
    auto* octets = static_cast<unsigned char*>(mots);
    for (int i = 0; i < n; ++i, octets += 4) {
        unsigned char o = octets[0];
        octets[0] = octets[3];
        octets[3] = o;
        o = octets[1];
        octets[1] = octets[2];
        octets[2] = o;
    }
}

bool LitMots(NCLectureEntites& lecture, void* mots, int n)
{
    // Also keeps a negative n from becoming a huge size_t below.
    if (n <= 0) return true;
    const size_t lus = fread(mots, 4, size_t(n), lecture.fichier);
    if (lus < size_t(n)) {
        // lus counts whole words, so the bytes of a partly read last word are cleared too.
        std::memset(static_cast<unsigned char*>(mots) + lus * 4, 0, (size_t(n) - lus) * 4);
        // A record the file's end cuts short is a bad record: its reader stops there.
        lecture.invalide = true;
    }
    if (lecture.permute) InverseOctets(mots, n);
    return lus == size_t(n);
}

// A short read gives 0, which only lecture.invalide tells apart from a stored 0.
int LitMot(NCLectureEntites& lecture)
{
    int32_t mot = 0;
    LitMots(lecture, &mot, 1);
    return mot;
}

float LitValeur(NCLectureEntites& lecture)
{
    float valeur = 0.0f;
    LitMots(lecture, &valeur, 1);
    return valeur;
}

void LitPoint(NCLectureEntites& lecture, NCVecteur3D& point)
{
    float xyz[3];
    LitMots(lecture, xyz, 3);
    point.x = xyz[0];
    point.y = xyz[1];
    point.z = xyz[2];
}

unsigned char LitOctet(NCLectureEntites& lecture)
{
    const int c = fgetc(lecture.fichier);
    // The end of the file gives 0 without setting invalide, so callers check the size beforehand,
    // as NCCplane::Lit does.
    return c == EOF ? 0 : static_cast<unsigned char>(c);
}

long OctetsRestants(FILE* fichier)
{
    const long position = ftell(fichier);
    // A failure counts as no bytes left, so CompteLisible then refuses any count that needs data.
    if (position < 0 || fseek(fichier, 0, SEEK_END) != 0) return 0;
    const long fin = ftell(fichier);
    // Callers go on reading from where they were, so the position must be restored.
    fseek(fichier, position, SEEK_SET);
    return fin > position ? fin - position : 0;
}

bool CompteLisible(NCLectureEntites& lecture, long n, long minimum, long maximum, long motsParItem)
{
    // Computed in long long so that a large count does not wrap where long has 32 bits. Five items
    // of 3 words need 60 bytes.
    const long long octets = static_cast<long long>(n) * motsParItem * 4;
    if (n < minimum || n > maximum || octets > OctetsRestants(lecture.fichier)) {
        lecture.invalide = true;
        return false;
    }
    return true;
}

void TypeEntiteDepuisCode(int code, int& codeInterne, int& classe)
{
    codeInterne = 0;
    classe = ClasseSimple(code);
    // A simple code has no nested entity, so codeInterne stays 0.
    if (classe) return;
    for (const Composite& c : kComposites) {
        if (c.code == code) {
            codeInterne = c.interne;
            classe = c.classe;
            return;
        }
    }
}

// APT statements handed to the older kernel: each input byte run becomes a statement (a code
// of the geometry, motion and set-up handlers, and up to 24 tokens of numbers, entity
// references and words), run against one entity table and motion state: with the default
// tool, then with a tool and a drive side the input's size chooses (none, a large one with
// thick parts, a small one with the contact off).
#include <cmath>
#include <cstring>
#include <iterator>

#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/decoder/EntitesApt.h"
#include "legacy/kernel/Apt.h"
#include "legacy/kernel/Trajet.h"

namespace {

const int codes[] = {10001, 10002, 10003, 10004, 10005, 10006, 6003, 6004, 6005, 6006, 9001, 9002, 9003,
                     9004,  9005,  9006,  9007,  9008,  9009,  1071, 17,   5,    1054, 1038, 1039, 1040};
const int mots[] = {0,  0,  0,  1,  2,  5,  17, 18, 23,  27,  29,  31, 32, 34,   35,    36,    38,    42,   84,
                    85, 58, 57, 28, 69, 70, 71, 72, 163, 153, 168, 82, 66, 3003, 10001, 10002, 10003, 10006};

} // namespace

namespace {

struct Outil {
    float diametre, epaisseur;
    int contact, cote;
};

void Execute(NoyauAncien& k, const uint8_t* d, size_t taille, const Outil& outil)
{
    k.apt = EtatApt{};
    k.apt.diametre = outil.diametre;
    for (float& e : k.apt.epaisseurs) e = outil.epaisseur;
    k.apt.contact = outil.contact;
    k.apt.coteOutil = outil.cote;
    size_t i = 0;
    for (int instructions = 0; i + 2 <= taille && instructions < 64; ++instructions) {
        InstructionApt& s = k.apt.instruction;
        s = InstructionApt{};
        s.code = codes[d[i++] % (sizeof codes / sizeof codes[0])];
        s.nom = "E" + std::to_string(d[i] % 8);
        s.champTete = d[i] & 0x80 ? 0 : 1;
        const int n = d[i++] % 25;
        for (int j = 0; j < n && i < taille; ++j) {
            const int type = mots[d[i++] % (sizeof mots / sizeof mots[0])];
            float v = 0.0f;
            if (i + 2 <= taille) {
                v = float(int16_t(d[i] | (d[i + 1] << 8))) / 16.0f;
                i += 2;
            }
            if (type > 10000) v = float(int(std::fabs(v)) % 12);
            s.Ajoute(type, v);
        }
        ExecuteInstructionApt(k);
        if (k.trajet.Nombre() > 100000) break;
    }
    VideTableEnregistrements(k);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t taille)
{
    NoyauAncien& k = NoyauFuzz();
    static const Outil outils[] = {{0.0f, 0.0f, 1, 1}, {500.0f, 20.0f, 1, -1}, {0.01f, -1.0f, 0, 0}};
    Execute(k, d, taille, {10.0f, 0.0f, 1, 0});
    Execute(k, d, taille, outils[taille % std::size(outils)]);
    return 0;
}

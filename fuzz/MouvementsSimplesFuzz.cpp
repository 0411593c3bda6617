// Plain-move lines read straight from a program file into curve records of the older kernel's
// path table, until a line is left for the decoder or the file ends.
#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/kernel/LectureMouvements.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/WinFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = NoyauFuzz();
    const std::string chemin = FichierEntree("mouvements", donnees, taille, ".iso");
    if (chemin.empty()) return 0;
    FILE* f = WinFopen(chemin.c_str(), "r");
    if (!f) return 0;
    InitialiseLecturePoints(k);
    k.lecture.fichier = f;
    k.etat.mode = taille % 2;
    k.etat.genreAvance = int(taille % 7);
    k.etat.avances[0] = 100.0f, k.etat.avances[1] = 0.5f;
    for (int i = 0; i < 200 && LitMouvementsSimples(k, 0); ++i) {}
    k.lecture.fichier = nullptr;
    std::fclose(f);
    VideTableEnregistrements(k);
    return 0;
}

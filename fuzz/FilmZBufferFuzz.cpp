// A picture film read by the film readers: its colour table, a frame of each kind, and the
// run to a frame, on a screen picture smaller than the film's frames may claim.
#include <cstdio>
#include <memory>

#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("film", donnees, taille, ".pic");
    if (chemin.empty()) return 0;
    static std::unique_ptr<ZBEtatNoyau> k = [] {
        auto e = std::make_unique<ZBEtatNoyau>();
        ZBDemarreNoyau(*e, nullptr);
        return e;
    }();
    k->ZBNomFilm = chemin.c_str();
    ZBImage* image = ZBCreeImage(*k, 40, 30);
    if (!image) return 0;
    ZBFilmLitEntete(*k);
    ZBFilmPremiere(*k, -1, image, ZB_FILM_ENTIERE);
    ZBFilmPremiere(*k, 0, image, ZB_FILM_PARTIELLE);
    ZBFilmSuivante(*k, 0, image);
    ZBFilmVa(*k, 1000, image, 0);
    ZBLibereImage(&image);
    return 0;
}

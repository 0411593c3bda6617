#include "engines/zbuffer/sweep/ZBImageOutil.h"

#include <cstdlib>

void ZBImageOutilVide(ZBImageOutil* image)
{
    image->ligne = -1;
    for (float& v : image->placement) v = 0.0f;
    image->sensVue = 0;
    image->x0 = image->y0 = 0;
    image->largeur = image->hauteur = 0;
    for (int& v : image->rectangle) v = 0;
    image->partie = nullptr;
}

bool ZBAlloueTuileTravail(ZBImageOutil* image, ZBCompteRendu& cr)
{
    ZBTuile* t = &image->tuile;
    if (t->entrees) {
        ZBVideTuile(t);
        return true;
    }
    ZBInitTuile(t, 0, 0, ZB_TAILLE_TUILE, ZB_TAILLE_TUILE);
    const int entree = ZBAlloueEntree(t, cr); // gives the tile its arrays
    if (entree < 0) {
        ZBLibereTuile(t);
        return false;
    }
    ZBVideTuile(t);
    return true;
}

void ZBLibereImageOutil(ZBImageOutil* image)
{
    std::free(image->profondeurs);
    std::free(image->couleurs);
    image->profondeurs = nullptr;
    image->couleurs = nullptr;
    image->capacite = 0;
    ZBLibereTuile(&image->tuile);
    image->tuile = ZBTuile{};
    ZBLibereGrille(&image->grilleOutil);
    ZBImageOutilVide(image);
}

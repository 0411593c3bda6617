/*
 * Saves a stock's depth grid with its trailer, reads the trailer back, and turns a saved grid into
 * collision boxes. The tile functions handle the grid part; the trailer comes straight after it
 * and is located by the length that the tile loader reports. The two byte conversions must agree
 * on the order of the fields.
 */
#include "engines/simulation/NCFichierGrilleZb.h"

#include <cstdio>
#include <cstring>

#include "engines/zbuffer/tiles/ZBFichierTuiles.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "platform/win32/OuvreFichier.h"
#include "scene/objects/NCObjetCol.h"

namespace {

void EnOctets(const NCFinGrilleZb& fin, uint8_t* o)
{
    // This order is the file layout: eight 32-bit words, 32 bytes, in the machine's own byte
    // order. DepuisOctets reads them by the same indices.
    const int32_t mots[8] = {fin.bloc.drapeau,     fin.bloc.decalageH, fin.bloc.decalageV, fin.bloc.diviseur,
                             fin.bloc.taillePixel, fin.bloc.sens,      fin.largeur,        fin.hauteur};
    std::memcpy(o, mots, sizeof mots);
}

void DepuisOctets(const uint8_t* o, NCFinGrilleZb& fin)
{
    int32_t mots[8];
    std::memcpy(mots, o, sizeof mots);
    fin.bloc = ZBParametreVue{mots[0], mots[1], mots[2], mots[3], mots[4], mots[5]};
    fin.largeur = mots[6];
    fin.hauteur = mots[7];
}

} // namespace

int EcritGrilleFichier(ZBEtatNoyau& k, const ZBGrilleTuiles* grille, const char* chemin, const NCFinGrilleZb& fin)
{
    if (ZBSauveTuiles(k, grille, chemin) != 0) return 1;
    // Append mode keeps the tiles just saved; the trailer has to come after them.
    FILE* f = OuvreFichier(chemin, "ab");
    if (!f) return 1;
    uint8_t o[NC_FIN_GRILLE_ZB];
    EnOctets(fin, o);
    const bool ecrit = std::fwrite(o, 1, sizeof o, f) == sizeof o;
    // The file is closed even after a short write, and a failed close counts as failure because
    // buffered bytes may reach the disk only then.
    return std::fclose(f) == 0 && ecrit ? 0 : 1;
}

int LitFinGrilleFichier(ZBEtatNoyau& k, const char* chemin, NCFinGrilleZb& fin)
{
    ZBGrilleTuiles grille;
    ZBInitGrille(k, &grille);
    size_t longueur = 0;
    // The grid is loaded to learn where it ends; its content is not used.
    const int lu = ZBChargeTuiles(k, &grille, chemin, nullptr, nullptr, &longueur);
    ZBLibereGrille(&grille);
    if (lu != 0) return 1;
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return 1;
    uint8_t o[NC_FIN_GRILLE_ZB];
    const bool complet = std::fseek(f, long(longueur), SEEK_SET) == 0 && std::fread(o, 1, sizeof o, f) == sizeof o;
    std::fclose(f);
    if (!complet) return 1;
    // Reached only with all 32 bytes read, so fin is unchanged on any failure.
    DepuisOctets(o, fin);
    return 0;
}

bool ChargeGrilleObjet(ZBEtatNoyau& k, const char* chemin, NCObjetCol* objet)
{
    if (!chemin || !*chemin || !objet) return false;
    ZBGrilleTuiles g;
    ZBInitGrille(k, &g);
    if (ZBChargeTuiles(k, &g, chemin, nullptr, nullptr) != 0) return false;
    // The boxes are made in the view's coordinates (the grid's cells and depths unscaled, rows
    // upwards), which the view's rotation takes to the model.
    const ZBRepereVue& v = g.vue;
    // A zero scale is taken as 1 to avoid dividing by zero.
    const float s = v.echelle != 0.0f ? v.echelle : 1.0f;
    objet->Vider();
    for (int i = 0; g.tuiles && i < g.tuilesX * g.tuilesY; ++i) {
        const ZBTuile& t = g.tuiles[i];
        // Written as a negation so that a NaN depth is skipped too.
        if (t.nombre <= 0 || !(t.profondeurMax >= t.profondeurMin)) continue;
        // Negating the rows swaps their ends, so y1 gives the minimum. With scale 2 and no offset,
        // rows 32 to 64 become y from -32 to -16.
        const NCVecteur3D min((float(t.x0) - v.ox) / s, (-float(t.y1) - v.oy) / s, (t.profondeurMin - v.oz) / s);
        const NCVecteur3D max((float(t.x1) - v.ox) / s, (-float(t.y0) - v.oy) / s, (t.profondeurMax - v.oz) / s);
        objet->AjouterBoite(min, max);
    }
    objet->FinirConstruction();
    objet->SetConstruit(1);
    // A view coordinate vector w is the model point w.Rinv: the axes are the rows of Rinv.
    const float* Ri = v.Rinv;
    // The origin is zero because the view's offsets were already taken off the box corners.
    objet->SetPosition(NCRepere3D(NCVecteur3D(0, 0, 0), NCVecteur3D(Ri[0], Ri[1], Ri[2]),
                                  NCVecteur3D(Ri[3], Ri[4], Ri[5]), NCVecteur3D(Ri[6], Ri[7], Ri[8])));
    ZBLibereGrille(&g);
    return true;
}

/*
 * Draws the tool over the displayed picture from a small cached image of depths and colours, and
 * looks after the records that hold that image and the scratch tile of the cuts.
 * ZBImageOutilAffiche drives the drawing: it places the tool in the grid, has ZBImageOutilCalcule
 * rebuild the image when its cached key no longer matches, restores the screen picture under the
 * old and new rectangles, then copies the nearer cells. Depths and columns in the image are
 * relative to the tool tip, so a plain move reuses it. A width of 0 marks a record without a
 * usable image.
 */
#include "engines/zbuffer/sweep/ZBImageOutil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/kernel/ZBPixels.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/sweep/ZBPrimitivesOutil.h"
#include "engines/zbuffer/tiles/ZBAffichageTuiles.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "engines/zbuffer/tiles/ZBRemplissage.h"

// The arrays and capacite stay, so the next image can reuse the memory; largeur = 0 is enough to
// make ZBImageOutilCalcule rebuild.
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
    // The entry itself is not wanted: asking for one makes the tile allocate, and ZBVideTuile
    // below gives it back.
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
    // The fresh tile has no entries pointer, which is what ZBAlloueTuileTravail tests before it
    // allocates again.
    image->tuile = ZBTuile{};
    ZBLibereGrille(&image->grilleOutil);
    ZBImageOutilVide(image);
}

namespace {

constexpr int ZB_MAX_CELLULES_IMAGE = 250000;

// Skips elements 0 to 2, the tip, because the image does not depend on where the tool stands. The
// stored placement changes only on a rebuild, so small turns add up until they pass the tolerance.
bool Meme(const float* a, const float* b)
{
    for (int i = 3; i < 12; ++i)
        if (std::fabs(a[i] - b[i]) > 0.001f) return false;
    return true;
}

// The screens' pixel size.
int Taille(const ZBEtatNoyau& k) { return std::max(k.ZBParametresVues[0].taillePixel, 1); }

void Union(int* r, const int* autre)
{
    r[0] = std::min(r[0], autre[0]);
    r[1] = std::min(r[1], autre[1]);
    r[2] = std::max(r[2], autre[2]);
    r[3] = std::max(r[3], autre[3]);
}

} // namespace

int ZBImageOutilCalcule(ZBEtatNoyau& k, ZBImageOutil* image, const ZBGrilleTuiles* grille, const ZBOutilBalaye* partie,
                        const float* placement, int sens)
{
    if (!partie) return image->largeur > 0 ? 0 : 1;
    if (image->largeur > 0 && image->partie == partie && image->ligne == partie->ligne && image->sensVue == sens &&
        Meme(image->placement, placement))
        return 0;
    // The builders write their primitives into the tool record, so the primitives of an earlier
    // sweep are lost here.
    auto* outil = const_cast<ZBOutilBalaye*>(partie);
    // The tip is put at the origin and only the axis w is passed on.
    const float position[6] = {0, 0, 0, placement[9], placement[10], placement[11]};
    ZBPrimitivesOutil(outil, position, grille->vue.echelle);
    ZBPrimitivesAttachement(k, outil, position, grille->vue.echelle);
    float xmin = 100000.0f, ymin = 100000.0f, xmax = -100000.0f, ymax = -100000.0f;
    for (int p = 0; p < outil->nbPrimitives; ++p)
        for (int s = 0; s < outil->primitives[p].n; ++s) {
            const float* q = outil->primitives[p].sommets[s].p;
            xmin = std::min(xmin, q[0]);
            xmax = std::max(xmax, q[0]);
            ymin = std::min(ymin, q[1]);
            ymax = std::max(ymax, q[1]);
        }
    image->ligne = partie->ligne;
    image->partie = partie;
    image->sensVue = sens;
    std::copy(placement, placement + 12, image->placement);
    if (outil->nbPrimitives == 0) {
        image->largeur = image->hauteur = 0;
        return 1;
    }
    // (x0, y0) is the tip's cell in the image, with a margin of about one cell. For x from -5.3 to
    // 5.3, x0 = 6 and the width is 12, so the vertices fall between 0.7 and 11.3.
    image->x0 = int(1.0f - xmin);
    image->y0 = int(1.0f - ymin);
    image->largeur = int(xmax - xmin + 2.0f);
    image->hauteur = int(ymax - ymin + 2.0f);
    // The product is taken in 64 bits, since two large sides could overflow an int before the
    // limit is tested.
    const long long cellules = (long long)image->largeur * image->hauteur;
    if (cellules > ZB_MAX_CELLULES_IMAGE || cellules <= 0) {
        image->largeur = image->hauteur = 0;
        return 1;
    }
    if (cellules > image->capacite) {
        auto* profondeurs = static_cast<float*>(std::realloc(image->profondeurs, size_t(cellules) * sizeof(float)));
        // A successful realloc may have released the old block, so its pointer is stored at once
        // even if the other one fails. capacite grows only when both succeed and so stays true of
        // both arrays.
        if (profondeurs) image->profondeurs = profondeurs;
        auto* couleurs = static_cast<uint8_t*>(std::realloc(image->couleurs, size_t(cellules)));
        if (couleurs) image->couleurs = couleurs;
        if (!profondeurs || !couleurs) {
            image->largeur = image->hauteur = 0;
            return 1;
        }
        image->capacite = int(cellules);
    }
    std::fill(image->couleurs, image->couleurs + cellules, uint8_t(ZBIndexCouleur(k, k.ZBCouleurFond)));
    std::fill(image->profondeurs, image->profondeurs + cellules, sens < 1 ? ZB_VIDE_MIN : ZB_VIDE_MAX);
    for (int p = 0; p < outil->nbPrimitives; ++p)
        ZBImageOutilPolygone(k, image, partie->ligne, &outil->primitives[p], sens);
    return 0;
}

void ZBImageOutilPolygone(const ZBEtatNoyau& k, ZBImageOutil* image, int ligne, const ZBPrimitive* p, int sens)
{
    if (p->n < 3) return;
    // The double remainder brings negative rows into 0 to 199: -1 gives 199 and 205 gives 5. Faces
    // that do not cut take the last entry of the first material ramp.
    const int rampe = p->coupant ? k.ZBTableRampesOutils[((ligne % 200) + 200) % 200] : k.ZBRampesMatiere[0].derniere;
    const float dx = float(image->x0), dy = float(image->y0);
    const int w = image->largeur;
    zb::BalayeConvexe(
        p->n,
        [&](int i, float& x, float& y, float& z, float& s) {
            x = p->sommets[i].p[0] + dx;
            y = p->sommets[i].p[1] + dy;
            z = p->sommets[i].p[2];
            s = ZBOmbre(k, p->sommets[i].n);
        },
        0, image->largeur, 0, image->hauteur,
        [&](int y, int xa, int xb, float z, float pz, float sh, float ps) {
            for (int x = xa; x <= xb; ++x, z += pz, sh += ps) {
                float& d = image->profondeurs[y * w + x];
                // The comparison is negated so that a depth that is not a number is skipped as
                // well.
                if (sens < 0 ? !(z < d) : !(z > d)) continue;
                d = z;
                image->couleurs[y * w + x] =
                    uint8_t(ZBIndexCouleur(k, ZBIndexOmbre(k, rampe, std::clamp(int(sh), 0, 255))));
            }
        });
}

void ZBPixelOutil(ZBEtatNoyau& k, int x, int y, int couleur)
{
    ZBPoseCarre(k.ZBImageAffichee, x, y, Taille(k), couleur);
}

// Needs a screen picture and its depths; without them, or without a tool row, nothing changes.
void ZBImageOutilAffiche(ZBEtatNoyau& k, ZBOutilBalaye* partie, const float* position, const int* rafraichit)
{
    if (!partie || partie->ligne < 0 || !k.ZBImageEcran || !k.ZBProfondeurEcran) return;
    if (!k.ZBImageAffichee) {
        k.ZBImageAffichee = ZBCreeImage(k, k.ZBImageEcran->largeur, k.ZBImageEcran->hauteur);
        if (!k.ZBImageAffichee) return;
        ZBCopieRectangle(k.ZBImageEcran, k.ZBImageAffichee, 0, 0, k.ZBImageEcran->largeur - 1,
                         k.ZBImageEcran->hauteur - 1);
    }
    ZBImageOutil* image = &k.ZBImagesOutil[0];
    const ZBGrilleTuiles* g = &k.ZBGrilles[0];
    const int rx = g->reglages.celluleReference[0], ry = g->reglages.celluleReference[1];
    float placement[12];
    if (position) {
        ZBVersGrille(&g->vue, position, placement);
        float w[3];
        ZBDirectionVersGrille(&g->vue, position + 3, w);
        Vect3Normalise(w);
        float u[3], v[3];
        ZBPerpendiculaire(w, u);
        Vect3Vectoriel(w, u, v);
        std::copy(u, u + 3, placement + 3);
        std::copy(v, v + 3, placement + 6);
        std::copy(w, w + 3, placement + 9);
    } else {
        std::copy(image->placement, image->placement + 12, placement);
    }
    // What was drawn last time goes, whatever happens now.
    int restaure[4] = {image->rectangle[0], image->rectangle[1], image->rectangle[2], image->rectangle[3]};
    if (rafraichit) Union(restaure, rafraichit);
    // Cleared before the early returns below, so that a tool that is not drawn leaves no rectangle
    // to restore next time.
    image->rectangle[0] = image->rectangle[1] = image->rectangle[2] = image->rectangle[3] = 0;
    // Captures restaure by reference: the last call also covers the new rectangle added further
    // down.
    auto copie = [&] {
        ZBCopieRectangle(k.ZBImageEcran, k.ZBImageAffichee, restaure[0], restaure[1], restaure[2], restaure[3]);
    };
    // No point of radius at most rmax and height between 0 and zmax is farther than this from the
    // tip, so an off-screen tool is dismissed before its image is built.
    const float portee = partie->rmax + partie->zmax;
    const float e = g->vue.echelle;
    int zone[4];
    if (!ZBRectangleEcran(k, rx, ry, int(placement[0] - portee * e), int(placement[1] - portee * e),
                          int(placement[0] + portee * e) + 1, int(placement[1] + portee * e) + 1, zone)) {
        copie();
        return;
    }
    const int sens = ZBSensEcran(k);
    if (ZBImageOutilCalcule(k, image, g, partie, placement, sens) != 0) {
        copie();
        return;
    }
    // The grid cell of image cell (0, 0): with the tip at 40.6 and x0 = 6, cx is 34. The fraction
    // is dropped, so the image moves by whole cells.
    const int cx = int(std::floor(placement[0])) - image->x0, cy = int(std::floor(placement[1])) - image->y0;
    int propre[4];
    if (ZBRectangleEcran(k, rx, ry, cx, cy, cx + image->largeur, cy + image->hauteur, propre)) {
        std::copy(propre, propre + 4, image->rectangle);
        Union(restaure, propre);
    }
    copie();
    const int W = k.ZBLargeurEcran, H = k.ZBHauteurEcran, t = Taille(k);
    const bool damier = k.ZBMontreOutil != 0;
    for (int i = 0; i < image->hauteur; ++i) {
        int sx, sy;
        ZBVersEcran(k, rx, ry, float(cx), float(cy + i), &sx, &sy);
        if (sy < 0) continue;
        // Stopping here relies on later image rows lying further down the screen.
        if (sy > H - t) break;
        // Even rows start at 0 and odd rows at 1, which with the step of 2 makes the checkerboard.
        for (int c = damier ? (i & 1) : 0; c < image->largeur; c += damier ? 2 : 1) {
            const float d = image->profondeurs[i * image->largeur + c];
            if (!(d > -100000.0f && d < 100000.0f)) continue;
            ZBVersEcran(k, rx, ry, float(cx + c), float(cy + i), &sx, &sy);
            if (sx < 0 || sx > W - t) continue;
            // Image depths are relative to the tip, so its depth is added first; the sign then
            // makes the larger value the nearer one, as in the screen depths.
            if ((d + placement[2]) * float(sens) > k.ZBProfondeurEcran[size_t(sy) * size_t(W) + size_t(sx)])
                ZBPixelOutil(k, sx, sy, image->couleurs[i * image->largeur + c]);
        }
    }
}

void ZBImageOutilRaz(ZBEtatNoyau& k)
{
    for (int i = 0; i < 2; ++i) ZBImageOutilVide(&k.ZBImagesOutil[i]);
}

// Frees the two pictures of each record; the scratch tile and the tool grid stay, unlike in
// ZBLibereImageOutil.
void ZBImageOutilLibere(ZBEtatNoyau& k)
{
    for (int i = 0; i < 2; ++i) {
        ZBImageOutil& image = k.ZBImagesOutil[i];
        std::free(image.profondeurs);
        std::free(image.couleurs);
        image.profondeurs = nullptr;
        image.couleurs = nullptr;
        image.capacite = 0;
        ZBImageOutilVide(&image);
    }
}

void ZBCouleursOutils(ZBEtatNoyau& k)
{
    // At least 1, so that the remainder below never divides by zero; with no tool ramps the
    // entries come from ramp 0.
    const int n = std::max(k.ZBNbRampesOutils, 1);
    for (int i = 0; i < 256; ++i) k.ZBTableRampesOutils[i] = k.ZBRampesOutils[i % n].derniere;
}

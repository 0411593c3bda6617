/*
 * Opens the raster view, projects and clips points for it, and draws lines, text, shapes and menus
 * through the one display host kept in the kernel state. Callers open the view first; until then
 * VueCourante gives null and the drawing calls that go through it do nothing. Line segments gather
 * in a shared one-colour buffer, which text, circles and image saving send out before their own
 * work. Colours arrive as indices into the named-colour table and become palette bytes just before
 * they reach the view.
 */
#include "legacy/kernel/VueRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/solid/ZBSolid.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ServicesNoyau.h"

// Returns 0 on success and 1 when there is no host or no image. The display flag is raised only
// once the image exists, so a failed first opening leaves VueCourante returning null.
int OuvreVueRaster(NoyauAncien& k, int largeur, int hauteur)
{
    if (!k.zb.ZBHoteAffichage) ZBDemarreNoyau(k.zb, nullptr);
    CRasView* v = k.zb.ZBHoteAffichage;
    if (!v) return 1;
    ConstruitPalette(k, 1);
    v->Redimensionne(0, largeur, hauteur);
    if (!v->GetImage()) return 1;
    k.affichage = 1;
    k.largeurFenetre = largeur;
    k.hauteurFenetre = hauteur;
    return 0;
}

// The host may exist while the display flag is still 0; callers get null then too, so testing this
// result covers both cases.
CRasView* VueCourante(NoyauAncien& k) { return k.affichage ? k.zb.ZBHoteAffichage : nullptr; }

ZBImage* ImageCourante(NoyauAncien& k)
{
    CRasView* v = VueCourante(k);
    return v ? v->GetImage() : nullptr;
}

// Without a view the stored window width is used, so projection and clipping still have a size to
// work with.
int LargeurRaster(NoyauAncien& k)
{
    CRasView* v = VueCourante(k);
    return v ? v->GetLargeur() : k.largeurFenetre;
}

int HauteurRaster(NoyauAncien& k)
{
    CRasView* v = VueCourante(k);
    return v ? v->GetHauteur() : k.hauteurFenetre;
}

// An index outside the named-colour table is taken as a raw palette byte by keeping its low eight
// bits: -1 gives 255, and 300 gives 44 if the table is shorter than that.
int OctetCouleur(NoyauAncien& k, int couleur)
{
    const std::vector<ZBCouleurNommee>& c = k.zb.ZBCouleursNommees;
    if (couleur >= 0 && couleur < int(c.size())) return c[size_t(couleur)].entreeAffichage;
    return couleur & 0xFF;
}

// Only a named colour marked as shaded uses the normal; any other falls back to its flat byte. The
// shade index is held to 0..255 before the palette lookup.
int OmbreCouleur(NoyauAncien& k, int couleur, const float* normale)
{
    const std::vector<ZBCouleurNommee>& c = k.zb.ZBCouleursNommees;
    if (couleur < 0 || couleur >= int(c.size()) || !c[size_t(couleur)].ombree) return OctetCouleur(k, couleur);
    const int ombre = int(ZBOmbre(k.zb, normale));
    const int i = ZBIndexOmbre(k.zb, c[size_t(couleur)].premiere, ombre);
    return k.zb.ZBIndexPalette[std::clamp(i, 0, 255)] & 0xFF;
}

void Debut(NoyauAncien& k, int mode)
{
    if (CRasView* v = VueCourante(k)) v->DebutDessin(mode);
}

void Fin(NoyauAncien& k)
{
    if (CRasView* v = VueCourante(k)) v->FinDessin();
}

void* EffaceFenetre(NoyauAncien& k)
{
    CRasView* v = VueCourante(k);
    if (!v) return nullptr;
    // Rows are cleared one by one because the row stride may exceed the width; only the visible
    // bytes are written.
    if (ZBImage* i = v->GetImage())
        for (int y = 0; y < i->hauteur; ++y)
            std::memset(i->pixels + size_t(y) * size_t(i->octetsLigne), OctetCouleur(k, COULEUR_FOND),
                        size_t(i->largeur));
    return v->GetFenetre();
}

// The matrix is stored by columns, and screen y grows downwards, hence the subtraction. With a
// view rotation of identity, scale 2, x offset 5 and a width of 800, a point at x = 10 lands on 2
// * 10 + 5 + 400 = 425.
void ProjettePointVue(NoyauAncien& k, const VueRaster& vue, const float* p, int* out)
{
    const float* R = vue.matrice;
    const float x = R[0] * p[0] + R[3] * p[1] + R[6] * p[2];
    const float y = R[1] * p[0] + R[4] * p[1] + R[7] * p[2];
    // Far points (and points that are not numbers) are held on a screen place an int keeps,
    // well outside any window, for the clipping to cut.
    out[0] = EntierBorne(vue.echelle * x + vue.decalageX + float(LargeurRaster(k) / 2), -1000000000, 1000000000);
    out[1] = EntierBorne(float(HauteurRaster(k) / 2) - (vue.echelle * y + vue.decalageY), -1000000000, 1000000000);
}

// Same projection as ProjettePointVue but left in floats, neither rounded nor bounded. Depth takes
// the scale and no offset.
void ProjettePointProfondeur(NoyauAncien& k, const VueRaster& vue, const float* p, float* out)
{
    const float* R = vue.matrice;
    const float x = R[0] * p[0] + R[3] * p[1] + R[6] * p[2];
    const float y = R[1] * p[0] + R[4] * p[1] + R[7] * p[2];
    const float z = R[2] * p[0] + R[5] * p[1] + R[8] * p[2];
    out[0] = vue.echelle * x + vue.decalageX + float(LargeurRaster(k) / 2);
    out[1] = float(HauteurRaster(k) / 2) - (vue.echelle * y + vue.decalageY);
    out[2] = vue.echelle * z;
}

// Returns 0 if nothing is visible, leaving out untouched. With xmax 100, a segment from (-50, 10)
// to (150, 10) gets t0 = 50 / 200 = 0.25 and t1 = 150 / 200 = 0.75, so it is cut to x = 0 and x =
// 100.
int ClipSegmentEcran(NoyauAncien& k, const int* a, const int* b, int* out)
{
    // Liang-Barsky on the window 0 .. width - 1, 0 .. height - 1.
    const double xmax = LargeurRaster(k) - 1, ymax = HauteurRaster(k) - 1;
    double t0 = 0.0, t1 = 1.0;
    // These differences are taken in int. The bound of 1000000000 set by ProjettePointVue keeps
    // them within 2000000000, which still fits.
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(a[0]), xmax - a[0], double(a[1]), ymax - a[1]};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it is either wholly outside, or the edge puts no
        // limit on it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return 0;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return 0;
    }
    out[0] = int(std::lround(a[0] + t0 * dx));
    out[1] = int(std::lround(a[1] + t0 * dy));
    out[2] = int(std::lround(a[0] + t1 * dx));
    out[3] = int(std::lround(a[1] + t1 * dy));
    return 1;
}

void LigneTampon(NoyauAncien& k, int x0, int y0, int x1, int y1, int couleur)
{
    // The buffer holds one colour at a time, so a colour change sends it out just as a full buffer
    // does, before the new segment is added.
    if (couleur != k.zb.ZBCouleurSegments || k.zb.ZBNbSegments >= ZB_NB_SEGMENTS) EnvoieSegments(k, 1);
    ZBSegmentAjoute(k.zb, x0, y0, x1, y1, couleur);
    k.etatTrajet.couleurDessin = couleur;
}

// Returns the number of segments sent, read before the buffer is emptied. With dessine at 0 the
// buffer stays as it is and the result is 0.
int EnvoieSegments(NoyauAncien& k, int dessine)
{
    const int n = k.zb.ZBNbSegments;
    if (n == 0 || !dessine) return 0;
    Debut(k, 1);
    ZBSegmentsVide(k.zb);
    Fin(k);
    return n;
}

void EcritSegment(NoyauAncien& k, int x0, int y0, int x1, int y1, int couleur)
{
    LigneTampon(k, x0, y0, x1, y1, couleur);
}

void EcritTexte(NoyauAncien& k, const char* texte, const int* point, int couleur)
{
    CRasView* v = VueCourante(k);
    if (!v) return;
    // Earlier lines go out first, so the text is drawn after them.
    EnvoieSegments(k, 1);
    v->DebutDessin(1);
    v->Texte(texte, point[0], point[1], OctetCouleur(k, couleur));
    v->FinDessin();
}

int TexteVue(NoyauAncien& k, const char* texte, const int* point, int couleur)
{
    EcritTexte(k, texte, point, couleur);
    return 1;
}

void TexteEtendue(NoyauAncien& k, const char* texte, const void*, int* out)
{
    // A box of 10 by 12 at the origin stands when there is no view to measure the text.
    out[0] = out[1] = 0;
    out[2] = 10;
    out[3] = 12;
    if (CRasView* v = VueCourante(k)) v->TailleTexte(texte, &out[2], &out[3]);
}

void RectanglePlein(NoyauAncien& k, int x, int y, int l, int h, int couleur)
{
    CRasView* v = VueCourante(k);
    if (!v) return;
    v->DebutDessin(1);
    v->Rectangle(x, y, l, h, OctetCouleur(k, couleur));
    v->FinDessin();
}

void CercleVue(NoyauAncien& k, int x, int y, int r, int couleur)
{
    CRasView* v = VueCourante(k);
    if (!v) return;
    EnvoieSegments(k, 1);
    v->DebutDessin(1);
    v->Cercle(x, y, r, OctetCouleur(k, couleur));
    v->FinDessin();
}

void CopieZoneVue(NoyauAncien& k, const ZBImage* source, int sx, int sy, int l, int h, int dx, int dy)
{
    CRasView* v = VueCourante(k);
    if (!v) return;
    v->DebutDessin(1);
    v->CopieZone(source, sx, sy, l, h, dx, dy);
    v->FinDessin();
}

void CopieVersVue(NoyauAncien& k, ZBImage* cible, int l, int h)
{
    if (CRasView* v = VueCourante(k)) v->CopieVers(cible, l, h);
}

void MetPaletteVue(NoyauAncien& k)
{
    if (CRasView* v = VueCourante(k)) v->MetPalette();
}

void DessineMenu(NoyauAncien& k, int nombre, const int* couleurs)
{
    if (CRasView* v = VueCourante(k)) v->DessineMenu(nombre, couleurs);
}

int ChoixMenu(NoyauAncien& k, int nombre, const int* couleurs)
{
    CRasView* v = VueCourante(k);
    // -1 also answers a missing view, an empty menu or a null colour list.
    return v && nombre > 0 && couleurs ? v->ChoixMenu(nombre, couleurs) : -1;
}

void FermeMenu(NoyauAncien& k)
{
    if (CRasView* v = VueCourante(k)) v->FermeMenu();
}

int CreeImage(NoyauAncien& k)
{
    CRasView* v = VueCourante(k);
    return v ? v->CreeImage() : 0;
}

void Affiche(NoyauAncien& k, HDC dc)
{
    if (CRasView* v = VueCourante(k)) v->Peint(dc);
}

// Returns at once and ignores its four integers. The first flag wins and clears the second: flags
// 2 and 5 give 2 and leave 2 and 0. The second is returned without being cleared.
int AttenteInterruption(NoyauAncien& k, int, int, int, int)
{
    if (k.interruptions[0]) {
        k.interruptions[1] = 0;
        return k.interruptions[0];
    }
    return k.interruptions[1];
}

bool EcritImageVue(NoyauAncien& k, const char* chemin)
{
    // Pending segments must be sent before the pixels are read, or the saved picture would lack
    // them.
    EnvoieSegments(k, 1);
    const ZBImage* i = ImageCourante(k);
    if (!i || !chemin) return false;
    NCImageProfondeur image;
    image.Dimensionne(i->largeur, i->hauteur);
    for (int y = 0; y < i->hauteur; ++y)
        for (int x = 0; x < i->largeur; ++x) {
            const uint8_t octet = i->pixels[size_t(y) * size_t(i->octetsLigne) + size_t(x)];
            const PALETTEENTRY& c = k.zb.ZBPaletteAffichage[octet];
            // The source is indexed by its row stride, the target is packed at three bytes a pixel
            // in blue, green, red order: at width 100, pixel (2, 1) starts at byte 3 * 102 = 306.
            uint8_t* o = &image.couleurs[3 * (size_t(y) * size_t(i->largeur) + size_t(x))];
            o[0] = c.peBlue;
            o[1] = c.peGreen;
            o[2] = c.peRed;
        }
    return image.Ecrit(HoteDe(chemin).c_str());
}

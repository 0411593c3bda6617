/*
 * Paints facets into the kernel's current image with one depth per pixel, the greatest z winning,
 * and draws lines, marks and the legend. PrepareImageProfondeur must size the depth table from the
 * image first; while it is empty, facets and depth-tested lines draw nothing. RemplitFacette
 * writes both image and depths through Pose, whereas DessineLigneProfondeur only reads the depths.
 * The marks, numbers and legend take pixel positions or projected points and do not consult the
 * table. FiltreTrajet draws nothing and only answers whether a path is to be shown.
 */
#include "legacy/kernel/ImageProfondeur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engines/zbuffer/kernel/ZBImage.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/VueRaster.h"

namespace {

// Depth of a pixel that nothing has covered yet; a surface must have a greater z to appear.
constexpr float VIDE = -100000.0f;

// Has no bounds check of its own: the caller must have clipped x and y to the image.
void Pose(NoyauAncien& k, ZBImage* image, int x, int y, float z, int octet)
{
    EtatImageProfondeur& d = k.imageProfondeur;
    const size_t i = size_t(y) * size_t(d.largeur) + size_t(x);
    // Written as a negation so that a NaN depth is refused too. At equal depth the first surface
    // stays.
    if (!(z > d.profondeurs[i])) return;
    d.profondeurs[i] = z;
    // The image steps by its own row length in bytes, which need not equal the width used for the
    // depths.
    image->pixels[size_t(y) * size_t(image->octetsLigne) + size_t(x)] = uint8_t(octet);
    if (d.genreAffichage == 8 && d.modeSortie == 2) {
        // Bits 28 to 30 are cleared before storing, so 0x30000005 is kept as 5. The size tests
        // cover a mode switched on after the tables were prepared.
        if (d.identifiants1.size() > i) d.identifiants1[i] = d.identifiant & ~0x70000000;
        if (d.identifiants2.size() > i) d.identifiants2[i] = d.identifiantSecond;
    }
}

// The point is clipped as a segment of no length.
bool DansFenetre(NoyauAncien& k, const int* p)
{
    int c[4];
    return ClipSegmentEcran(k, p, p, c) != 0;
}

void Trait(NoyauAncien& k, int x0, int y0, int x1, int y1, int c)
{
    int a[2] = {x0, y0}, b[2] = {x1, y1}, s[4];
    if (ClipSegmentEcran(k, a, b, s)) EcritSegment(k, s[0], s[1], s[2], s[3], c);
}

// The circle passes through the point, its centre r further along y, and the text is centred in
// it. For a text of 20 by 12 and a margin of 5, r = (26 + 5) / 2 = 15.
void Etiquette(NoyauAncien& k, const char* texte, const int* point, int couleur, int marge)
{
    if (!DansFenetre(k, point)) return;
    int e[4];
    TexteEtendue(k, texte, nullptr, e);
    const int r = (std::max(e[2] + 6, e[3] + 6) + marge) / 2;
    CercleVue(k, point[0], point[1] + r, r, couleur);
    const int t[2] = {point[0] - e[2] / 2, point[1] + r - e[3] / 2};
    EcritTexte(k, texte, t, couleur);
}

} // namespace

// Every call empties the depths, so it belongs before the first facet of a picture and not between
// two. Without a current image it answers false and changes nothing.
bool PrepareImageProfondeur(NoyauAncien& k)
{
    EtatImageProfondeur& d = k.imageProfondeur;
    const ZBImage* image = ImageCourante(k);
    if (!image) return false;
    d.largeur = image->largeur;
    d.hauteur = image->hauteur;
    d.profondeurs.assign(size_t(d.largeur) * size_t(d.hauteur), VIDE);
    if (d.genreAffichage == 8 && d.modeSortie == 2) {
        d.identifiants1.assign(d.profondeurs.size(), 0);
        d.identifiants2.assign(d.profondeurs.size(), 0);
    }
    d.prete = 1;
    return true;
}

void LibereImageProfondeur(NoyauAncien& k)
{
    // Swapping with an empty vector gives the memory back, which clear() need not do. The empty
    // table also stops later facets and depth-tested lines.
    std::vector<float>().swap(k.imageProfondeur.profondeurs);
    k.imageProfondeur.prete = 0;
}

// v holds three floats per corner, with x and y already in pixels. The facet has one colour
// throughout, and the scan expects a convex outline.
void RemplitFacette(NoyauAncien& k, int nombre, const float* v, int couleur, int ombre)
{
    EtatImageProfondeur& d = k.imageProfondeur;
    ZBImage* image = ImageCourante(k);
    if (!image || d.profondeurs.empty() || (nombre != 3 && nombre != 4)) return;
    const int L = d.largeur, H = d.hauteur;
    float xmin = v[0], xmax = v[0], ymin = v[1], ymax = v[1];
    for (int i = 1; i < nombre; ++i) {
        xmin = std::min(xmin, v[3 * i]), xmax = std::max(xmax, v[3 * i]);
        ymin = std::min(ymin, v[3 * i + 1]), ymax = std::max(ymax, v[3 * i + 1]);
    }
    if (xmax < 0 || ymax < 0 || xmin > L || ymin > H) return;

    // The normal; a quadrilateral with a short side is a triangle.
    const float* A = v;
    const float* B = v + 3;
    const float* C = v + 6;
    float n[3];
    // Compares a squared length, so a side counts as short below about 0.032.
    auto court = [](const float* p, const float* q) {
        const float dx = q[0] - p[0], dy = q[1] - p[1], dz = q[2] - p[2];
        return dx * dx + dy * dy + dz * dz < 0.001f;
    };
    float u[3], w[3];
    if (nombre == 4) {
        const float* D = v + 9;
        // If D falls on A or C, the triangle A, B, C gives the normal; if B is the doubled corner,
        // A, C, D does.
        if (court(A, D) || court(C, D)) {
            Vect3Difference(A, B, u), Vect3Difference(A, C, w);
        } else if (court(A, B) || court(B, C)) {
            Vect3Difference(A, C, u), Vect3Difference(A, D, w);
        } else {
            // These are twice the vectors between the middles of opposite sides, so all four
            // corners weigh on the normal even when they are not quite in one plane.
            for (int i = 0; i < 3; ++i) u[i] = (A[i] + B[i]) - (C[i] + D[i]), w[i] = (A[i] + D[i]) - (B[i] + C[i]);
        }
    } else {
        Vect3Difference(A, B, u), Vect3Difference(A, C, w);
    }
    Vect3Vectoriel(u, w, n);
    // A facet with no usable normal is not drawn.
    if (Vect3Normalise(n) != 0) return;
    const int octet = ombre ? OmbreCouleur(k, couleur, n) : OctetCouleur(k, couleur);

    // Only whole rows inside the facet are scanned: from 2.3 to 5.8, rows 3 to 5.
    const int y0 = std::max(0, int(std::ceil(ymin))), y1 = std::min(H - 1, int(ymax));
    for (int y = y0; y <= y1; ++y) {
        const float fy = float(y);
        bool montant = false, descendant = false;
        float xr = 0, zr = 0, xf = 0, zf = 0;
        for (int i = 0; i < nombre; ++i) {
            const float* p = v + 3 * i;
            const float* q = v + 3 * ((i + 1) % nombre);
            // A level edge crosses no row, and dividing by its height would blow up.
            if (std::fabs(q[1] - p[1]) < 1e-6f) continue;
            const float t = (fy - p[1]) / (q[1] - p[1]);
            // The lower end of an edge counts and the upper does not, so a corner shared by two
            // edges is met once. A facet from y = 0 to 4 fills rows 0 to 3 and leaves row 4 to its
            // neighbour.
            if (!montant && p[1] <= fy && fy < q[1]) {
                montant = true, xr = p[0] + t * (q[0] - p[0]), zr = p[2] + t * (q[2] - p[2]);
            } else if (!descendant && q[1] <= fy && fy < p[1]) {
                descendant = true, xf = p[0] + t * (q[0] - p[0]), zf = p[2] + t * (q[2] - p[2]);
            }
        }
        if (!montant || !descendant) continue;
        int debut, fin;
        if (xr >= xf) {
            // The left bound is excluded and the right one included, so facets sharing an edge do
            // not both claim its pixels. Crossings at 2.4 and 6.7 fill 3 to 6.
            fin = int(xr), debut = int(xf + 1);
            if (fin < debut || debut > L - 1 || fin < 0) continue;
            fin = std::min(fin, L - 1), debut = std::max(debut, 0);
        } else {
            debut = int(xr + 1), fin = int(xf);
            if (fin < debut || debut >= L - 1 || fin < 0) continue;
            debut = std::max(debut, 0), fin = std::min(fin, L - 1);
        }
        // Change of depth per pixel along the row; a span of almost no width keeps a flat depth
        // rather than dividing by zero.
        const float pente = std::fabs(xf - xr) > 1e-9f ? (zf - zr) / (xf - xr) : 0.0f;
        for (int x = debut; x <= fin; ++x) Pose(k, image, x, y, zr + (float(x) - xr) * pente, octet);
    }
}

// Steps one pixel at a time along the longer axis and joins the visible pixels into runs, each
// drawn with a single call. The depths are not updated, so lines do not hide one another.
void DessineLigneProfondeur(NoyauAncien& k, const float* p, const float* q, int couleur)
{
    EtatImageProfondeur& d = k.imageProfondeur;
    if (d.profondeurs.empty()) return;
    const float dx = q[0] - p[0], dy = q[1] - p[1];
    if (std::fabs(dx) < 0.001f && std::fabs(dy) < 0.001f) return;
    const bool enX = std::fabs(dx) >= std::fabs(dy);
    const int a = int(enX ? p[0] : p[1]), b = int(enX ? q[0] : q[1]);
    // The loop below never visits b, so a line that stays within one pixel has nothing to draw.
    // From 2 to 6 it visits 2 to 5.
    if (a == b) return;
    const int pas = b > a ? 1 : -1;
    int debut[2] = {0, 0}, dernier[2] = {0, 0};
    bool dans = false;
    for (int i = a; i != b; i += pas) {
        // The start was truncated to a whole pixel, so t can be slightly off 0 at the first step.
        const float t = (float(i) - (enX ? p[0] : p[1])) / (enX ? dx : dy);
        const int x = enX ? i : int(p[0] + t * dx);
        const int y = enX ? int(p[1] + t * dy) : i;
        const float z = p[2] + t * (q[2] - p[2]);
        const bool visible = x >= 0 && y >= 0 && x < d.largeur && y < d.hauteur &&
                             z > d.profondeurs[size_t(y) * size_t(d.largeur) + size_t(x)];
        if (visible) {
            if (!dans) debut[0] = x, debut[1] = y;
            dernier[0] = x, dernier[1] = y;
            dans = true;
        } else if (dans) {
            // The line has just gone behind a surface or out of the image, which ends the current
            // run.
            LigneTampon(k, debut[0], debut[1], dernier[0], dernier[1], couleur);
            dans = false;
        }
    }
    // A run still open at the end has not been drawn yet.
    if (dans) LigneTampon(k, debut[0], debut[1], dernier[0], dernier[1], couleur);
}

// The answer is the class flag itself, not necessarily 0 or 1. A class outside its table counts as
// shown, while a tool outside its own table counts as hidden.
int FiltreTrajet(NoyauAncien& k, int outil, int classe)
{
    const EtatImageProfondeur& d = k.imageProfondeur;
    const int drapeauClasse =
        classe >= 1 && classe <= int(d.classesMontrees.size()) ? d.classesMontrees[size_t(classe - 1)] : 1;
    if (outil >= 0 && outil < NB_ENTREES_OUTILS) {
        // Showing all tools comes before everything else, even the class flag; next comes the
        // current tool alone, then the table.
        if (d.tousOutils) return 1;
        if (d.outilCourantSeul) return outil == d.outilCourant ? drapeauClasse : 0;
        const int montre = outil < int(d.outilsMontres.size()) ? d.outilsMontres[size_t(outil)] : 0;
        return montre > 0 ? drapeauClasse : 0;
    }
    // Reached for a number outside the tool range: shown only if such paths are wanted and the
    // view is not limited to the current tool.
    return d.sansOutil > 0 && !d.outilCourantSeul ? drapeauClasse : 0;
}

void DessineSegmentVue(NoyauAncien& k, const float* p, const float* q)
{
    int a[2], b[2];
    ProjettePointVue(k, k.vue, p, a);
    ProjettePointVue(k, k.vue, q, b);
    EcritSegment(k, a[0], a[1], b[0], b[1], k.imageProfondeur.couleurVue);
}

void DessineNumero(NoyauAncien& k, int n, const int* point, int couleur)
{
    char texte[24];
    std::snprintf(texte, sizeof texte, "%d", n);
    Etiquette(k, texte, point, couleur, 5);
}

// Same label as DessineNumero with a prefix and a margin of 8 instead of 5, hence a slightly
// larger circle.
void DessineLabelM(NoyauAncien& k, const int* point, int couleur, int n)
{
    char texte[24];
    std::snprintf(texte, sizeof texte, "M%d", n);
    Etiquette(k, texte, point, couleur, 8);
}

// The badge is centred 10 pixels before the point on both axes, but the window test bears on the
// point itself.
void DessinePointMarque(NoyauAncien& k, const int* point, int couleur)
{
    if (!DansFenetre(k, point)) return;
    const int x = point[0], y = point[1];
    CercleVue(k, x - 10, y - 10, 10, couleur);
    // A second radius, and strokes repeated one pixel away in y, thicken the drawing.
    CercleVue(k, x - 10, y - 10, 11, couleur);
    Trait(k, x - 5, y - 15, x - 11, y - 9, couleur);
    Trait(k, x - 13, y - 13, x - 10, y - 10, couleur);
    Trait(k, x - 5, y - 16, x - 11, y - 10, couleur);
    Trait(k, x - 13, y - 14, x - 10, y - 11, couleur);
}

void DessineCible(NoyauAncien& k, const int* point, int couleur)
{
    if (!DansFenetre(k, point)) return;
    // Five neighbouring radii make a thick ring.
    for (int r = 40; r <= 44; ++r) CercleVue(k, point[0], point[1], r, couleur);
}

void DessineOrigine(NoyauAncien& k, int origine)
{
    // The number is checked before it indexes the two tables, whose values add up to the position
    // shown.
    if (origine < 0 || origine >= 250) return;
    float p[3];
    for (int i = 0; i < 3; ++i) p[i] = k.decodeur.origines[origine][i] + k.decalagesOrigines[origine][i];
    int q[2];
    ProjettePointVue(k, k.vue, p, q);
    if (DansFenetre(k, q)) DessineSymboleOrigine(k, q[0], q[1]);
}

void DessineSymboleOrigine(NoyauAncien& k, int x, int y)
{
    const int c = k.imageProfondeur.couleurMarque;
    // The first eight strokes close an eight-sided outline, the last two are its diagonals. Each
    // is clipped alone, so a symbol at the window's edge is drawn in part.
    const int s[10][4] = {{x, y + 7, x + 5, y + 5},    {x - 5, y + 5, x, y + 7}, {x, y - 7, x + 5, y - 5},
                          {x - 5, y - 5, x, y - 7},    {x + 7, y, x + 5, y + 5}, {x + 5, y - 5, x + 7, y},
                          {x - 7, y, x - 5, y + 5},    {x - 5, y - 5, x - 7, y}, {x - 5, y - 5, x + 5, y + 5},
                          {x - 5, y + 5, x + 5, y - 5}};
    for (const auto& t : s) Trait(k, t[0], t[1], t[2], t[3], c);
}

// The bottom tenth of the scale takes the first colour and the range from minimum to maximum fills
// the next 80 %. With H = 500 and a range of 0 to 10, y0 is 50 and a threshold of 5 lands at 250.
void DessineLegende(NoyauAncien& k)
{
    EchelleCouleurs& e = k.imageProfondeur.echelle;
    const int H = HauteurRaster(k);
    const float y0 = 0.1f * float(H);
    const float plage = e.maximum - e.minimum;
    for (int i = 0; i < 4; ++i)
        e.positions[i] = plage != 0.0f ? y0 + (e.seuils[i] - e.minimum) * 0.8f * float(H) / plage : y0;
    e.positions[4] = float(H);
    RectanglePlein(k, 0, 0, 15, int(y0), e.couleurPremiere);
    float debut = y0;
    for (int i = 0; i < 5; ++i) {
        const float fin = i < 4 ? e.positions[i] : float(H);
        // Heights are differences of truncated positions, so bands meet without gaps; this relies
        // on thresholds in ascending order.
        RectanglePlein(k, 0, int(debut), 15, int(fin) - int(debut), e.couleurs[i]);
        debut = fin;
    }
    char format[16], texte[64];
    // The format is itself printed first: 2 decimals give "%5.2f". The clamp keeps the precision
    // to one digit.
    std::snprintf(format, sizeof format, "%%5.%df", std::clamp(e.decimales, 0, 9));
    const int y[1] = {int(y0)};
    std::snprintf(texte, sizeof texte, format, double(e.minimum));
    const int p[2] = {20, y[0]};
    EcritTexte(k, texte, p, COULEUR_BLANC);
    for (int i = 0; i < 4; ++i) {
        std::snprintf(texte, sizeof texte, format, double(e.seuils[i]));
        const int q[2] = {20, int(e.positions[i])};
        EcritTexte(k, texte, q, COULEUR_BLANC);
    }
    LigneTampon(k, 15, 0, 15, H - 1, COULEUR_BLANC);
    EnvoieSegments(k, 1);
}

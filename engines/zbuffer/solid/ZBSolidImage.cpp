// The pictures of a Z-buffer solid: scene objects drawn into it, the rendered image of its
// tiles with the cut planes, and their composition into a screen image.
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "core/containers/NCListeD.h"
#include "engines/zbuffer/solid/ZBSolid.h"
#include "machine/state/NCAttribut.h"
#include "platform/win32/FichierSortie.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetSet.h"

namespace {

// Draws scene objects into the solid's depth lists, turns the lists into coloured tiles, and
// merges the tiles into an image that can be written to a file. AjouteObjets hands sets and single
// objects down to AjouteObjet, whose facets RemplitPolygone turns into one entry per pixel.
// Colorie then reduces each list to one colour and one depth, with or without cut planes, and
// Compose copies what is nearer than the image's present content. Larger depths are nearer, also
// in the view from behind, where depths are negated first. Image and tile colours are stored as
// blue, green, red.
constexpr float FOND = -100000.0f;
// The depth given to a plane that the view ray does not cross, far beyond FOND.
constexpr float PARALLELE = 1e8f;
// Replaces an entry's own shade when shading is off.
constexpr uint8_t OMBRE_FIXE = 200;

// The three bytes of a colour value (red in the low byte) lit by a shade: blue, green, red.
void Octets(uint32_t couleur, int ombre, uint8_t* o)
{
    // The shift divides by 256, not 255, so full colour at shade 255 gives 254, and at the fixed
    // shade of 200 it gives 199.
    for (int c = 0; c < 3; ++c) o[c] = uint8_t((((couleur >> (8 * (2 - c))) & 0xFFu) * unsigned(ombre)) >> 8);
}

} // namespace

namespace {

// PNG wants its numbers with the high byte first: 258 becomes 0, 0, 1, 2.
void Mot(std::string& o, uint32_t v)
{
    for (int i = 3; i >= 0; --i) o.push_back(char((v >> (8 * i)) & 0xFFu));
}

// The length counts the data alone, whereas the checksum covers the type and the data. type must
// point to at least four characters.
void Bloc(std::string& o, const char* type, const std::string& donnees)
{
    Mot(o, uint32_t(donnees.size()));
    const std::string corps = std::string(type, 4) + donnees;
    o += corps;
    Mot(o, uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(corps.data()), uInt(corps.size()))));
}

// An 8-bit RGB PNG of the image: rows of red, green, blue behind a filter byte of 0.
bool EcritPng(const NCImageProfondeur& image, const char* chemin)
{
    std::string brut;
    brut.reserve(size_t(image.hauteur) * (size_t(image.largeur) * 3 + 1));
    for (int y = 0; y < image.hauteur; ++y) {
        brut.push_back('\0');
        for (int x = 0; x < image.largeur; ++x) {
            const uint8_t* o = &image.couleurs[3 * (size_t(y) * size_t(image.largeur) + size_t(x))];
            brut.push_back(char(o[2]));
            brut.push_back(char(o[1]));
            brut.push_back(char(o[0]));
        }
    }
    // taille goes in as the room available and comes back as the bytes used, so the string is cut
    // to it afterwards.
    uLongf taille = compressBound(uLong(brut.size()));
    std::string compresse(taille, '\0');
    if (compress(reinterpret_cast<Bytef*>(compresse.data()), &taille, reinterpret_cast<const Bytef*>(brut.data()),
                 uLong(brut.size())) != Z_OK)
        return false;
    compresse.resize(taille);
    std::string entete;
    Mot(entete, uint32_t(image.largeur));
    Mot(entete, uint32_t(image.hauteur));
    // The explicit length is needed because the literal contains zero bytes, at which a plain
    // string constructor would stop.
    entete += std::string("\x08\x02\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    Bloc(png, "IHDR", entete);
    Bloc(png, "IDAT", compresse);
    Bloc(png, "IEND", std::string());
    FichierSortie sortie;
    if (!sortie.Ouvre(chemin)) return false;
    // Success needs both a complete write and a successful Termine.
    return std::fwrite(png.data(), 1, png.size(), sortie.GetFlux()) == png.size() && sortie.Termine();
}

} // namespace

// Writes a PNG when the path ends in .png, in any case; other names go to EcritImageFichier
// through a bitmap. It fails without a path, on an empty image, or when the colour buffer is too
// short for the dimensions.
bool NCImageProfondeur::Ecrit(const char* chemin) const
{
    if (!chemin || largeur <= 0 || hauteur <= 0 || couleurs.size() < size_t(largeur) * size_t(hauteur) * 3)
        return false;
    std::string extension(chemin);
    extension = extension.size() >= 4 ? extension.substr(extension.size() - 4) : std::string();
    // The cast matters: tolower is undefined for negative values, which accented characters can be
    // where char is signed.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".png") return EcritPng(*this, chemin);
    NCBitmap bitmap;
    bitmap.Cree(largeur, hauteur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const uint8_t* o = &couleurs[3 * (size_t(y) * size_t(largeur) + size_t(x))];
            // The bitmap value has red in its third byte and blue in the low one.
            bitmap.SetPixel(x, y, DWORD(o[2]) << 16 | DWORD(o[1]) << 8 | DWORD(o[0]));
        }
    return EcritImageFichier(chemin, bitmap);
}

namespace {

// Since Compose wants a strictly larger depth, such a pixel does not replace anything in an image
// that starts at FOND.
void Fond(uint8_t* o, float& profondeur)
{
    o[0] = o[1] = o[2] = 0;
    profondeur = FOND;
}

// The crossing of a pixel's view ray with one cut plane.
struct Interface {
    // In the viewer's depth direction, or PARALLELE for a plane along the ray. face is true when
    // the plane's normal points to the viewer, and decides which side ColoriePixelCoupe removes.
    float profondeur;
    bool face;
    NCVecteur3D normale;
};

// Gnome sort, largest depth first: a is put after b when a + 1e-5 < b.
template <class T, class Profondeur>
void TriParProfondeur(std::vector<T>& v, Profondeur profondeur)
{
    // After a swap the index steps back to follow the moved element, and may reach 0, where the
    // test on i sends it forward again. Depths 1, 3, 2 become 3, 1, 2 and then 3, 2, 1. Depths
    // closer than 1e-5 keep their order.
    for (size_t i = 1; i < v.size();) {
        if (i > 0 && profondeur(v[i - 1]) + 1e-5f < profondeur(v[i])) {
            std::swap(v[i - 1], v[i]);
            --i;
        } else {
            ++i;
        }
    }
}

} // namespace

// Expects a unit normal in grid coordinates and returns the brightness as a byte, copied to sortie
// if that is given.
uint8_t ZBOmbrage(const NCVecteur3D& normale, const NCCouleurBase& matiere, const ZBEclairageSolide& eclairage,
                  uint8_t* sortie)
{
    // Both sides of a surface are lit alike: a normal pointing away from the viewer is turned
    // round.
    const NCVecteur3D n = normale.z < 0.0f ? -normale : normale;
    float intensite = eclairage.ambiante;
    for (const ZBEclairageSolide::Lumiere& l : eclairage.lumieres) {
        // The light's intensity is a percentage.
        const float d = l.intensite * matiere.GetDiffus() * 0.01f;
        const NCVecteur3D L(l.direction.x, -l.direction.y, l.direction.z);
        const float g = L.ProduitScalaire(n);
        if (g >= 0.0f) intensite += g * d;
        // The half-way vector between the light and the viewer, who looks along z. The power of 50
        // keeps the highlight narrow: a cosine of 0.9 leaves about 0.005 of it.
        NCVecteur3D H = L + NCVecteur3D(0, 0, 1);
        H.Normalise();
        const float h = H.ProduitScalaire(n);
        if (h >= 0.0f) intensite += std::pow(h, 50.0f) * matiere.GetSpeculaire();
    }
    // Clamped before the conversion, as a float outside the byte's range has no defined result. An
    // intensity of 0.25 gives 63.
    const uint8_t o = intensite > 1.0f ? 255 : uint8_t(std::max(0.0f, 255.0f * intensite));
    if (sortie) *sortie = o;
    return o;
}

// One light, slightly off the view axis, at 70 percent over an ambient 0.25. With a diffuse factor
// of 1, a face turned to the viewer gets 0.25 + 0.869 * 0.7 = 0.858, a shade of 218 before any
// highlight.
ZBEclairageSolide ZBEclairageSolide::Defaut()
{
    ZBEclairageSolide e;
    e.ambiante = 0.25f;
    NCVecteur3D d(0.35f, 0.45f, 1.0f);
    d.Normalise();
    e.lumieres.push_back({d, 70.0f});
    return e;
}

// Clears the image as well as sizing it: black, and at the depth that any drawn surface should
// exceed. Negative sizes become 0.
void NCImageProfondeur::Dimensionne(int w, int h)
{
    largeur = std::max(0, w);
    hauteur = std::max(0, h);
    couleurs.assign(size_t(largeur) * size_t(hauteur) * 3, 0);
    profondeurs.assign(size_t(largeur) * size_t(hauteur), FOND);
}

// Scan-converts a polygon in grid coordinates and inserts one entry per pixel covered. It keeps
// one rising and one falling edge per row, so the polygon must be convex. modele supplies
// everything except the depth.
void ZBSolid::RemplitPolygone(int n, const NCVecteur3D* c, const TYPE_RECZONE_2& modele)
{
    if (n < 3) return;
    float xmin = c[0].x, xmax = c[0].x, ymin = c[0].y, ymax = c[0].y;
    for (int i = 1; i < n; ++i) {
        xmin = std::min(xmin, c[i].x);
        xmax = std::max(xmax, c[i].x);
        ymin = std::min(ymin, c[i].y);
        ymax = std::max(ymax, c[i].y);
    }
    if (xmax < 0 || ymax < 0 || xmin > float(m_nLargeur) || ymin > float(m_nHauteur)) return;
    EtendRectangle(int(xmin), int(ymin));
    EtendRectangle(int(xmax), int(ymax));
    ymin = std::max(ymin, 0.0f);
    ymax = std::min(ymax, float(m_nHauteur - 1));
    const int y0 = int(ymin), y1 = int(ymax);
    TYPE_RECZONE_2 e = modele;
    for (int y = y0; y <= y1; ++y) {
        const float fy = float(y);
        // The rising edge A and the falling edge B that the row crosses; the last of each wins.
        bool a = false, b = false;
        float xA = 0, zA = 0, xB = 0, zB = 0;
        for (int i = 0; i < n; ++i) {
            const NCVecteur3D& p = c[i];
            const NCVecteur3D& q = c[(i + 1) % n];
            // The half-open test counts a corner shared by two edges once and skips horizontal
            // edges, so the division below cannot be by zero. A triangle from y = 0 to y = 4 fills
            // rows 0 to 3, which leaves row 4 to the polygon that continues there.
            const bool monte = p.y <= fy && fy < q.y, descend = q.y <= fy && fy < p.y;
            if (!monte && !descend) continue;
            const float t = (fy - p.y) / (q.y - p.y);
            (monte ? xA : xB) = p.x + t * (q.x - p.x);
            (monte ? zA : zB) = p.z + t * (q.z - p.z);
            (monte ? a : b) = true;
        }
        if (!a || !b) continue;
        int debut, fin, pas;
        // Both directions fill the same pixels, without the left border and with the right one:
        // edges at 2.0 and 5.0 give columns 3 to 5 whichever of them is A. Polygons that share an
        // edge therefore do not insert its pixels twice.
        if (xA < xB) {
            debut = int(xA + 1.0f);
            fin = int(xB);
            if (fin < debut || debut > m_nLargeur - 1 || fin < 0) continue;
            debut = std::max(debut, 0);
            fin = std::min(fin, m_nLargeur - 1);
            pas = 1;
        } else {
            debut = int(xA);
            fin = int(xB + 1.0f);
            if (debut < fin || fin > m_nLargeur - 1 || debut < 0) continue;
            debut = std::min(debut, m_nLargeur - 1);
            fin = std::max(fin, 0);
            pas = -1;
        }
        const float pente = xB != xA ? (zB - zA) / (xB - xA) : 0.0f;
        // Depths at the first and last pixel centres, after clipping, so a row cut off at the
        // grid's border still starts at the right depth. With edges at x 2.5, z 10 and x 6.5, z
        // 14, columns 3 to 6 run from 10.5 to 13.5 in steps of 1.
        const float zs = zA + (float(debut) - xA) * pente, ze = zB + (float(fin) - xB) * pente;
        const int colonnes = std::abs(fin - debut);
        const float dz = colonnes > 0 ? (ze - zs) / float(colonnes) : 0.0f;
        float z = zs;
        for (int x = debut;; x += pas) {
            e.profondeur = z;
            InserePoint(x, y, e);
            z += dz;
            // Leaving after the insertion lets one loop serve both directions and rows of a single
            // pixel.
            if (x == fin) break;
        }
    }
}

// Draws the object's collision facets with F as the frame of its parent. The object's own position
// is applied first, then F, then the solid's frame. An object without facets still enlarges the
// box.
void ZBSolid::AjouteObjet(NCObjetCol* objet, const NCRepere3D& F, uint8_t marque)
{
    if (!objet) return;
    const NCRepere3D T = m_repere * (F * objet->GetPosition());
    NCListeTabFixe<NCCollisionFixe>* pieces = objet->GetListeCollisionFixe();
    for (UINT p = 0; pieces && p < pieces->GetNombre(); ++p) {
        const NCCollisionFixe& piece = *pieces->Element(p);
        const NCCouleurBase couleur = objet->GetCouleur(piece.m_nCouleur).GetCouleurBase();
        TYPE_RECZONE_2 modele;
        modele.couleur = couleur.GetPacked();
        modele.marque = marque;
        for (const NCFacettePiece& f : piece.Facettes()) {
            const int n = f.Nombre();
            if (n < 3 || !f.SommetsValides()) continue;
            NCVecteur3D coins[3] = {T.TransformePoint(f.Point(0)), T.TransformePoint(f.Point(1)),
                                    T.TransformePoint(f.Point(2))};
            // The facet's own normal is used if its index is valid; otherwise the corners give it.
            // One normal shades the whole facet.
            const int k = f.NormaleValide(0);
            NCVecteur3D normale = k >= 0 ? T.TourneVecteur(piece.m_pNormales[k])
                                         : (coins[1] - coins[0]).ProduitVectoriel(coins[2] - coins[0]);
            // A normal too short to scale, as a degenerate facet gives, is replaced by a fixed
            // direction.
            if (normale.Norme() < 0.001f)
                normale = NCVecteur3D(1, 0, 0);
            else
                normale.Normalise();
            ZBOmbrage(normale, couleur, m_eclairage, &modele.ombre);
            RemplitPolygone(3, coins, modele);
            // Fans out the remaining corners by moving the last two: five corners give 0, 1, 2,
            // then 0, 2, 3, then 0, 3, 4.
            for (int i = 3; i < n; ++i) {
                coins[1] = coins[2];
                coins[2] = T.TransformePoint(f.Point(i));
                RemplitPolygone(3, coins, modele);
            }
        }
    }
    NCBoite3D boite;
    objet->GetBoite(boite, false);
    // The box stays in model coordinates, without m_repere, because UsineOutil compares it with
    // the tool's box there. An object left out of it could be missed by the cut.
    const NCBoite3D placee = boite.Transforme(F * objet->GetPosition());
    EtendBoite(placee.GetMin());
    EtendBoite(placee.GetMax());
    // The row summaries, bounds and colours do not follow InserePoint by themselves here, so they
    // are rebuilt once the facets are in.
    RecalculeTuiles();
}

// Each element is placed by its own position, then the set's, then F. AjouteObjet ignores an
// element without a collision object.
void ZBSolid::AjouteEnsemble(NCObjetSet* ensemble, const NCRepere3D& F, uint8_t marque)
{
    if (!ensemble) return;
    for (UINT e = 0; e < ensemble->GetNbElements(); ++e) {
        NCObjetElement* element = ensemble->GetElement(e);
        if (element)
            AjouteObjet(element->GetObjetCollision(), F * (ensemble->GetPosition() * element->GetPosition()), marque);
    }
}

void ZBSolid::AjouteObjets(NCAttribut* attribut, const NCRepere3D& F, uint8_t marque)
{
    if (!attribut) return;
    // The caller owns the list it receives, so the unique_ptr deletes it; the objects are only
    // used.
    std::unique_ptr<NCListeD<NCObjetGraphique*>> objets(attribut->GetListeObjets());
    if (!objets) return;
    const NCRepere3D place = F * attribut->GetRepereGlobal();
    for (auto* n = objets->GetPremier(); n; n = n->Suivant()) {
        // Sets are tried first. Objects of neither class are left out of the picture.
        if (auto* ensemble = dynamic_cast<NCObjetSet*>(n->valeur))
            AjouteEnsemble(ensemble, place, marque);
        else if (auto* objet = dynamic_cast<NCObjetCol*>(n->valeur))
            AjouteObjet(objet, place, marque);
    }
}

// The order counts: rows first, then the tile's bounds, then the colours.
void ZBSolid::RecalculeTuiles()
{
    for (ZBTuileSolide& t : m_tuiles) {
        if (!t.HasStockage()) continue;
        for (int y = 0; y < t.h; ++y) t.CalculeLigne(y);
        t.CalculeBornes();
        Colorie(t, true);
    }
}

// Sets the view direction and then rebuilds the tiles. rectangle holds tile indices, both ends
// included, and null means the whole grid; indices outside it are clipped.
void ZBSolid::Recolore(bool ombre, int sens, const int* rectangle)
{
    SetSens(sens);
    const int x0 = rectangle ? rectangle[0] : 0, y0 = rectangle ? rectangle[1] : 0;
    const int x1 = rectangle ? rectangle[2] : m_nTuilesX - 1, y1 = rectangle ? rectangle[3] : m_nTuilesY - 1;
    for (int j = std::max(0, y0); j <= std::min(y1, m_nTuilesY - 1); ++j)
        for (int i = std::max(0, x0); i <= std::min(x1, m_nTuilesX - 1); ++i) {
            ZBTuileSolide& t = m_tuiles[size_t(i + j * m_nTuilesX)];
            if (!t.HasStockage()) continue;
            for (int y = 0; y < t.h; ++y) t.CalculeLigne(y);
            t.CalculeBornes();
            Colorie(t, ombre);
        }
}

void ZBSolid::Colorie(ZBTuileSolide& t, bool ombre) const
{
    if (!t.HasStockage()) return;
    // Without cut planes the mode is 3, so ColoriePixelCoupe is reached only when m_pPlansCoupe is
    // set.
    const int mode = m_pPlansCoupe ? m_pPlansCoupe->mode : 3;
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            const size_t p = size_t(y * t.w + x);
            uint8_t* o = &t.m_couleurs[3 * p];
            float& profondeur = t.m_profondeurs[p];
            int i = t.m_tetes[p];
            if (i < 0) {
                Fond(o, profondeur);
                continue;
            }
            if (mode == 3 || m_nType != TYPE_BRUT_COUPE) {
                // Seen from behind, the last entry is the visible one, and its depth is negated so
                // that larger still means nearer.
                if (m_nSens == -1)
                    while (t.m_entrees[size_t(i)].suivant >= 0) i = t.m_entrees[size_t(i)].suivant;
                const TYPE_RECZONE_2& e = t.m_entrees[size_t(i)];
                Octets(e.couleur, ombre ? e.ombre : OMBRE_FIXE, o);
                profondeur = float(m_nSens) * e.profondeur;
                continue;
            }
            // An unknown mode leaves the pixel as it was.
            if (mode < 0 || mode > 2) continue;
            ColoriePixelCoupe(t, x, y, ombre, mode, o, profondeur);
        }
}

// Expects a pixel with at least one entry and a set of planes, which Colorie has checked. Mode 1
// shows only the section, mode 2 the whole surface with the section marked on it, and mode 0 the
// material that the planes leave.
void ZBSolid::ColoriePixelCoupe(const ZBTuileSolide& t, int x, int y, bool ombre, int mode, uint8_t* o,
                                float& profondeur) const
{
    // The crossings of the pixel's ray with the planes that are on.
    const int gx = t.x0 + x, gy = t.y0 + y;
    // The ray starts at depth 0 and advances one depth step per unit, so the parameter where it
    // meets a plane is already a depth of the grid.
    const NCVecteur3D origine = m_inverse.TransformePoint(NCVecteur3D(float(gx), float(gy), 0.0f));
    const NCVecteur3D direction = m_inverse.TourneVecteur(NCVecteur3D(0, 0, 1));
    std::vector<Interface> interfaces;
    for (const ZBCoupesSolide::Plan& plan : m_pPlansCoupe->plans) {
        if (plan.eteint) continue;
        const NCVecteur3D n = plan.plan.GetNormale();
        const float g = n.ProduitScalaire(direction);
        Interface c;
        // Solves n.p + D = 0 along the ray: the plane z = 5 has D = -5, and a ray straight up from
        // 0 gives 5. A nearly parallel plane would divide by almost nothing.
        c.profondeur = std::fabs(g) < 1e-5f ? PARALLELE : -(n.ProduitScalaire(origine) + plan.plan.GetD()) / g;
        c.normale = m_repere.TourneVecteur(n);
        c.normale.Normalise();
        c.face = c.normale.z > 0.0f;
        interfaces.push_back(c);
    }
    std::vector<TYPE_RECZONE_2> entrees;
    for (int i = t.m_tetes[size_t(y * t.w + x)]; i >= 0; i = t.m_entrees[size_t(i)].suivant)
        entrees.push_back(t.m_entrees[size_t(i)]);
    // Mirrors entries and planes together for the view from behind, after which the code below
    // treats both views alike, with the largest depth first.
    if (m_nSens == -1) {
        for (TYPE_RECZONE_2& e : entrees) e.profondeur = -e.profondeur;
        std::reverse(entrees.begin(), entrees.end());
        for (Interface& c : interfaces) {
            c.profondeur = -c.profondeur;
            c.normale.z = -c.normale.z;
            c.face = !c.face;
        }
    }
    TriParProfondeur(interfaces, [](const Interface& c) { return c.profondeur; });
    const uint32_t couleurCoupe = m_pPlansCoupe->matiere.GetPacked();
    auto coupe = [&](const Interface& c) {
        TYPE_RECZONE_2 e;
        e.couleur = couleurCoupe;
        e.ombre = ombre ? ZBOmbrage(c.normale, m_pPlansCoupe->matiere, m_eclairage) : OMBRE_FIXE;
        e.profondeur = c.profondeur;
        return e;
    };
    auto pixel = [&](const TYPE_RECZONE_2& e, int ombreEntree) {
        Octets(e.couleur, ombreEntree, o);
        profondeur = e.profondeur;
    };
    if (mode == 1) {
        // Only material whose surface lies within 0.002 of a plane is painted; the rest of the
        // pixel becomes background.
        for (const TYPE_RECZONE_2& e : entrees)
            for (const Interface& c : interfaces)
                if (std::fabs(e.profondeur - c.profondeur) < 2.0f * 0.001f) {
                    const TYPE_RECZONE_2 cap = coupe(c);
                    pixel(cap, cap.ombre);
                    return;
                }
        Fond(o, profondeur);
        return;
    }
    if (mode == 2) {
        // Only the front entry is compared, so sections hidden behind it are not marked.
        const float d = entrees.front().profondeur;
        for (const Interface& c : interfaces)
            if (std::fabs(c.profondeur - d) < 0.001f) {
                const TYPE_RECZONE_2 cap = coupe(c);
                pixel(cap, cap.ombre);
                return;
            }
        pixel(entrees.front(), ombre ? entrees.front().ombre : OMBRE_FIXE);
        return;
    }
    // Mode 0: each plane cuts the entries away on its side and caps the material it opens.
    std::vector<std::vector<TYPE_RECZONE_2>> listes;
    for (const Interface& c : interfaces) {
        std::vector<TYPE_RECZONE_2> l;
        // Counts the entries gone through: at an even count the next one enters the material, at
        // an odd count it leaves it.
        int passes = 0;
        for (size_t i = 0; i < entrees.size();) {
            const TYPE_RECZONE_2& e = entrees[i];
            // The plane faces the viewer and the entry lies in front of it, so it goes. With
            // entries 10, 6, 4, 1 and a plane at 5, the span 10 to 6 disappears whole and 4, 1
            // stay. With the plane at 8, the entry 10 is replaced by a cap at 8 and 6, 4, 1 stay.
            if (e.profondeur > c.profondeur && c.face) {
                if (passes % 2 == 1) {
                    ++passes;
                    ++i;
                    continue;
                }
                if (i + 1 < entrees.size() && entrees[i + 1].profondeur >= c.profondeur) {
                    passes += 2;
                    i += 2;
                    continue;
                }
                TYPE_RECZONE_2 cap = coupe(c);
                // The cap keeps the owner of the entry it replaces.
                cap.proprietaire = e.proprietaire;
                l.push_back(cap);
                ++passes;
                ++i;
                continue;
            }
            // A plane turned away from the viewer removes what lies behind it. It needs no cap, as
            // that cut face cannot be seen.
            if (!(e.profondeur < c.profondeur && !c.face)) l.push_back(e);
            ++passes;
            ++i;
        }
        listes.push_back(std::move(l));
    }
    // With all planes off, the entries pass through uncut.
    if (interfaces.empty()) listes.push_back(entrees);
    std::vector<TYPE_RECZONE_2> fusion;
    for (const std::vector<TYPE_RECZONE_2>& l : listes)
        for (const TYPE_RECZONE_2& e : l) {
            // An entry has to be on the kept side of every active plane, caps included, which
            // joins the separate cuts into one. An entry found in several lists is taken once,
            // thanks to the 0.001 test.
            bool garde = true;
            for (const Interface& c : interfaces)
                if (c.face ? !(e.profondeur <= c.profondeur) : !(e.profondeur >= c.profondeur)) garde = false;
            for (const TYPE_RECZONE_2& f : fusion)
                if (std::fabs(f.profondeur - e.profondeur) < 0.001f) garde = false;
            if (garde) fusion.push_back(e);
        }
    TriParProfondeur(fusion, [](const TYPE_RECZONE_2& e) { return e.profondeur; });
    if (fusion.empty()) {
        Fond(o, profondeur);
        return;
    }
    pixel(fusion.front(), ombre ? fusion.front().ombre : OMBRE_FIXE);
}

// Centres the solid in the image: 600 columns in an image of 800 start at 100. A solid larger than
// the image gets a negative offset and loses its borders. rectangle holds tile indices, both ends
// included.
void ZBSolid::Compose(NCImageProfondeur& image, const int* rectangle) const
{
    const int ox = (image.largeur - m_nLargeur) / 2, oy = (image.hauteur - m_nHauteur) / 2;
    const int x0 = rectangle ? rectangle[0] : 0, y0 = rectangle ? rectangle[1] : 0;
    const int x1 = rectangle ? rectangle[2] : m_nTuilesX - 1, y1 = rectangle ? rectangle[3] : m_nTuilesY - 1;
    for (int tj = std::max(0, y0); tj <= std::min(y1, m_nTuilesY - 1); ++tj)
        for (int ti = std::max(0, x0); ti <= std::min(x1, m_nTuilesX - 1); ++ti) {
            const ZBTuileSolide& t = m_tuiles[size_t(ti + tj * m_nTuilesX)];
            if (!t.HasStockage() || t.m_profondeurs.empty()) continue;
            for (int i = 0; i < t.h; ++i)
                for (int j = 0; j < t.w; ++j) {
                    const int X = ox + t.x0 + j, Y = oy + t.y0 + i;
                    if (X < 0 || Y < 0 || X >= image.largeur || Y >= image.hauteur) continue;
                    const size_t q = size_t(X) + size_t(Y) * size_t(image.largeur);
                    const size_t p = size_t(i * t.w + j);
                    // Strictly nearer wins, so at equal depth the solid composed first stays.
                    if (!(t.m_profondeurs[p] > image.profondeurs[q])) continue;
                    image.profondeurs[q] = t.m_profondeurs[p];
                    for (int c = 0; c < 3; ++c) image.couleurs[3 * q + size_t(c)] = t.m_couleurs[3 * p + size_t(c)];
                }
        }
}

// Clears the lowest bit of drapeaux and keeps the others: 1 becomes 0 and 255 becomes 254. Only
// tiles where an entry changed are coloured again.
void ZBSolid::Demasque()
{
    for (ZBTuileSolide& t : m_tuiles) {
        bool change = false;
        for (int i = 0; t.HasStockage() && i < t.m_nUtilises; ++i)
            if (t.m_entrees[size_t(i)].drapeaux & 1u) {
                t.m_entrees[size_t(i)].drapeaux &= uint8_t(~1u);
                change = true;
            }
        if (change) Colorie(t, true);
    }
}

// Flips the same bit in all used entries, so a second call brings back the first state.
void ZBSolid::InverseMasque()
{
    for (ZBTuileSolide& t : m_tuiles) {
        if (!t.HasStockage() || t.m_nUtilises == 0) continue;
        for (int i = 0; i < t.m_nUtilises; ++i) t.m_entrees[size_t(i)].drapeaux ^= 1u;
        Colorie(t, true);
    }
}

/*
 * Turns colour names into the 256-entry display palette and keeps the tables that lead from a
 * colour or a shade to its entry. A builder fills a local array with ramps and single colours,
 * ZBCouleurAjoute queues them at the start of ZBTableCouleurs and ZBCouleursPackees, and
 * ZBPaletteRealise moves the queue into ZBPaletteAffichage and rewrites both tables from it. The
 * display entries of the named colours are filled in after that. The rest batches screen segments
 * by colour and makes or frees the 8-bit pictures coloured from the same table.
 */
#include "engines/zbuffer/kernel/ZBPalette.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBGeometrie.h"

namespace {

// Reads exactly n digits, in either case. After a bad digit valeur holds a partial value, so it
// counts only when the result is true.
bool Hexadecimal(const char* texte, int n, int& valeur)
{
    valeur = 0;
    for (int i = 0; i < n; ++i) {
        const char c = texte[i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        valeur = valeur * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
    }
    return true;
}

// Appends n colours to the pending list.
void AjouteCouleurs(ZBEtatNoyau& k, const uint8_t (*couleurs)[3], int n)
{
    for (int i = 0; i < n; ++i) ZBCouleurAjoute(k, couleurs[i][0], couleurs[i][1], couleurs[i][2]);
}

// Reads ZBIndexPalette, so the builders call it last. A premiere outside 0 to 255 gives entry 0.
void DonneEntreesNommees(ZBEtatNoyau& k)
{
    for (ZBCouleurNommee& c : k.ZBCouleursNommees)
        c.entreeAffichage = (c.premiere >= 0 && c.premiere < 256) ? k.ZBIndexPalette[c.premiere] : 0;
}

} // namespace

// Because rgb is written only on success, callers preset their fallback: black in the palette
// builders, the cached colour in ZBRampe. A null name fails without a message.
bool ZBCouleurNom(ZBEtatNoyau& k, const char* nom, int* rgb)
{
    if (!nom) return false;
    const size_t n = std::strlen(nom);
    // The length alone chooses four or two digits per component. A bad digit falls through to the
    // names and so ends in message 921.
    if (nom[0] == '#' && (n == 13 || n == 7)) {
        const int chiffres = n == 13 ? 4 : 2;
        int v[3];
        bool lu = true;
        for (int i = 0; i < 3 && lu; ++i) lu = Hexadecimal(nom + 1 + i * chiffres, chiffres, v[i]);
        if (lu) {
            // Four-digit components keep their high byte: "#ffff80000000" gives 255, 128, 0.
            for (int i = 0; i < 3; ++i) rgb[i] = chiffres == 4 ? v[i] >> 8 : v[i];
            return true;
        }
    }
    static const struct {
        const char* nom;
        int r, g, b;
    } noms[] = {{"yellow", 255, 255, 0}, {"white", 255, 255, 255}, {"red", 255, 0, 0},   {"blue", 0, 0, 255},
                {"cyan", 0, 255, 255},   {"magenta", 255, 0, 255}, {"green", 0, 255, 0}, {"orange", 255, 165, 0}};
    for (const auto& c : noms) {
        if (std::strcmp(nom, c.nom) != 0) continue;
        rgb[0] = c.r;
        rgb[1] = c.g;
        rgb[2] = c.b;
        return true;
    }
    char texte[300];
    std::snprintf(texte, sizeof texte, "%s '%.256s'", ZBMessage(921), nom);
    k.ZBDernierMessage = 921;
    ZBAffiche(texte, "ZBCouleurNom");
    return false;
}

void ZBRampe(ZBEtatNoyau& k, ZBRampeCouleur& rampe, int n, uint8_t (*out)[3])
{
    // The name is cleared even when it is unknown, so the message does not come back at the next
    // rebuild and the cached components stay in force.
    if (!rampe.nom.empty()) {
        int rgb[3] = {rampe.rouge, rampe.vert, rampe.bleu};
        ZBCouleurNom(k, rampe.nom.c_str(), rgb);
        rampe.rouge = rgb[0];
        rampe.vert = rgb[1];
        rampe.bleu = rgb[2];
        rampe.nom.clear();
    }
    if (n < 1) return;
    int c[3] = {rampe.rouge, rampe.vert, rampe.bleu};
    // A component above 255 is taken as a 16-bit value and reduced on its own, without regard to
    // the other two.
    for (int& v : c)
        if (v > 255) v >>= 8;
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < 3; ++i) {
            if (n == 1) {
                out[k][i] = uint8_t(c[i]);
                continue;
            }
            const float d = float(n - 1);
            // The sum runs linearly from half of c[i] to all of it: with n = 5 and c[i] = 200 the
            // entries are 100, 125, 150, 175, 200. A single entry is handled above because d would
            // be 0.
            const int entier = int(float(k) * float(c[i]) / d);
            out[k][i] = uint8_t(int(float(c[i]) * float(n - 1 - k) * 0.5f / d + float(entier)));
        }
}

// Counts back from the brightest entry of a ramp. For 37 entries ending at 46, ZBEchelleOmbre is
// 36/255, so shade 255 gives 46 and shade 0 gives 10. The 0.001 stops a result just under a whole
// number from being truncated to the entry below.
int ZBIndexOmbre(const ZBEtatNoyau& k, int derniere, int ombre)
{
    return int(float(ombre - 255) * k.ZBEchelleOmbre + float(derniere) + 0.001f);
}

float ZBOmbre(const ZBEtatNoyau& k, const float* normale)
{
    const float c = Vect3Scalaire(normale, k.ZBDirectionLumiere);
    // A product outside -1 to 1 gives shade 0 and never reaches the shading law.
    if (c < -1.0f || c > 1.0f) return 0.0f;
    const float s = k.ZBLoiOmbrage ? k.ZBLoiOmbrage(c) : c;
    return 255.0f * std::fabs(s);
}

// Colours past the 256th are dropped silently. The two tables differ in byte order: RGBQUAD starts
// with blue, the packed value has red in its low byte.
void ZBCouleurAjoute(ZBEtatNoyau& k, int rouge, int vert, int bleu)
{
    if (k.ZBNbCouleursAttente >= 256) return;
    const int i = k.ZBNbCouleursAttente++;
    k.ZBTableCouleurs[i] = RGBQUAD{BYTE(bleu), BYTE(vert), BYTE(rouge), 0};
    k.ZBCouleursPackees[i] = uint32_t(BYTE(rouge)) | (uint32_t(BYTE(vert)) << 8) | (uint32_t(BYTE(bleu)) << 16);
}

void ZBPaletteRaz(ZBEtatNoyau& k) { k.ZBNbCouleursAttente = 0; }

int ZBIndexCouleur(const ZBEtatNoyau& k, int i) { return i + k.ZBPremiereEntreeLibre; }

// Without a host nothing changes and the queue is kept.
void ZBPaletteRealise(ZBEtatNoyau& k)
{
    CRasView* hote = k.ZBHoteAffichage;
    if (!hote) return;
    // Queue position i lands at ZBPremiereEntreeLibre + i; colours that would pass entry 255 are
    // left out.
    for (int i = 0; i < k.ZBNbCouleursAttente && k.ZBPremiereEntreeLibre + i < 256; ++i) {
        const uint32_t c = k.ZBCouleursPackees[i];
        k.ZBPaletteAffichage[k.ZBPremiereEntreeLibre + i] =
            PALETTEENTRY{BYTE(c), BYTE(c >> 8), BYTE(c >> 16), PC_NOCOLLAPSE};
    }
    hote->GetPalette().SetPaletteEntries(0, 256, k.ZBPaletteAffichage);
    // Until here the tables held the queue from index 0. They are rebuilt so that their index is
    // the palette entry.
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& e = k.ZBPaletteAffichage[i];
        k.ZBTableCouleurs[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
        k.ZBCouleursPackees[i] = uint32_t(e.peRed) | (uint32_t(e.peGreen) << 8) | (uint32_t(e.peBlue) << 16);
    }
    k.ZBNbCouleursAttente = 0;
    // A picture whose tampon differs from this count was coloured from an earlier palette; the
    // host's picture is recoloured at once below.
    ++k.ZBTamponPalette;
    ZBImage* image = hote->GetImage();
    if (image && image->dc) {
        SetDIBColorTable(image->dc, 0, 256, k.ZBTableCouleurs);
        image->tampon = k.ZBTamponPalette;
    }
}

// Lays out the named colours first, one entry each, then two material ramps and the tool ramps,
// all of equal length.
void ZBPaletteRampes(ZBEtatNoyau& k, bool raz)
{
    if (raz) ZBPaletteRaz(k);
    uint8_t couleurs[ZB_NB_COULEURS_OMBREES][3] = {};
    const int m = std::min<int>(int(k.ZBCouleursNommees.size()), ZB_NB_COULEURS_OMBREES);
    for (int i = 0; i < m; ++i) {
        ZBCouleurNommee& c = k.ZBCouleursNommees[size_t(i)];
        int rgb[3] = {0, 0, 0};
        ZBCouleurNom(k, c.nom.c_str(), rgb);
        for (int j = 0; j < 3; ++j) couleurs[i][j] = uint8_t(rgb[j]);
        c.premiere = i;
    }
    const int t = k.ZBNbRampesOutils;
    // With 10 named colours and 4 tool ramps, c is 226 / 6 = 37: the first ramp takes 10 to 46 and
    // the last ends at 231. The 4 entries left over stay black.
    const int c = (ZB_NB_COULEURS_OMBREES - m) / (t + 2);
    k.ZBEchelleOmbre = float(c - 1) / 255.0f;
    int p = m;
    auto place = [&](ZBRampeCouleur& rampe) {
        ZBRampe(k, rampe, c, couleurs + p);
        rampe.derniere = p + c - 1;
        p += c;
    };
    place(k.ZBRampesMatiere[0]);
    place(k.ZBRampesMatiere[1]);
    for (int i = 0; i < t; ++i) place(k.ZBRampesOutils[i]);
    AjouteCouleurs(k, couleurs, ZB_NB_COULEURS_OMBREES);
    ZBPaletteRealise(k);
    for (int i = 0; i < ZB_NB_COULEURS_OMBREES; ++i) k.ZBIndexPalette[i] = ZBIndexCouleur(k, i);
    DonneEntreesNommees(k);
}

// Gives each shaded name a ramp and each other name one entry, in list order. With no shaded name
// it returns before the division by s, leaving the palette as it was.
void ZBPaletteCouleursNommees(ZBEtatNoyau& k)
{
    const int m = int(k.ZBCouleursNommees.size());
    int s = 0;
    for (const ZBCouleurNommee& c : k.ZBCouleursNommees) s += c.ombree ? 1 : 0;
    if (m == 0 || s == 0) return;
    // The unshaded names are set aside before sharing: 10 names, 4 of them shaded, give 230 / 4 =
    // 57 entries a ramp, 234 in all.
    const int longueur = (ZB_NB_COULEURS_OMBREES + s - m) / s;
    uint8_t couleurs[ZB_NB_COULEURS_OMBREES][3] = {};
    int p = 0;
    for (ZBCouleurNommee& c : k.ZBCouleursNommees) {
        const int n = c.ombree ? longueur : 1;
        if (p + n > ZB_NB_COULEURS_OMBREES) break;
        // ZBRampe empties the name it reads, so it is handed a copy and the list keeps its own.
        ZBRampeCouleur rampe{c.nom};
        if (c.ombree) {
            ZBRampe(k, rampe, n, couleurs + p);
        } else {
            int rgb[3] = {0, 0, 0};
            ZBCouleurNom(k, c.nom.c_str(), rgb);
            for (int j = 0; j < 3; ++j) couleurs[p][j] = uint8_t(rgb[j]);
        }
        // For a shaded name this is the last, full-intensity entry, the one from which
        // ZBIndexOmbre counts back.
        c.premiere = p + n - 1;
        p += n;
    }
    k.ZBEchelleOmbre = float(longueur - 1) / 255.0f;
    AjouteCouleurs(k, couleurs, ZB_NB_COULEURS_OMBREES);
    ZBPaletteRealise(k);
    for (int i = 0; i < ZB_NB_COULEURS_OMBREES + 10; ++i) k.ZBIndexPalette[i] = ZBIndexCouleur(k, i);
    DonneEntreesNommees(k);
}

void ZBInitialisePalette(ZBEtatNoyau& k)
{
    k.ZBProfondeurCouleur = 8;
    k.ZBNbCouleursOmbrees = ZB_NB_COULEURS_OMBREES;
    ZBPaletteCouleursNommees(k);
}

// The buffer is emptied even when there is no host or the colour is not in the list; those
// segments are lost.
void ZBSegmentsVide(ZBEtatNoyau& k)
{
    const int couleur = k.ZBCouleurSegments;
    if (k.ZBNbSegments > 0 && k.ZBHoteAffichage && couleur >= 0 && couleur < int(k.ZBCouleursNommees.size()))
        k.ZBHoteAffichage->DessineSegments(k.ZBNbSegments, k.ZBSegments,
                                           k.ZBCouleursNommees[size_t(couleur)].entreeAffichage);
    k.ZBNbSegments = 0;
}

void ZBSegmentAjoute(ZBEtatNoyau& k, int x1, int y1, int x2, int y2, int couleur)
{
    // The buffer holds one colour at a time. It must be drawn before ZBCouleurSegments changes,
    // since ZBSegmentsVide reads the colour from there.
    if (couleur != k.ZBCouleurSegments || k.ZBNbSegments >= ZB_NB_SEGMENTS) ZBSegmentsVide(k);
    const ZBImage* ecran = k.ZBImageEcran;
    // One end outside drops the whole segment, so callers clip first, as ZBTraceSegment3D does
    // with ZBCoupeSegment.
    if (!ecran || x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return;
    if (x1 >= ecran->largeur || x2 >= ecran->largeur || y1 >= ecran->hauteur || y2 >= ecran->hauteur) return;
    k.ZBSegments[k.ZBNbSegments++] = ZBSegmentEcran{int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
    k.ZBCouleurSegments = couleur;
}

ZBImage* ZBCreeImage(const ZBEtatNoyau& k, int largeur, int hauteur)
{
    if (largeur <= 0 || hauteur <= 0) return nullptr;
    struct {
        BITMAPINFOHEADER entete;
        RGBQUAD couleurs[256];
    } info{};
    info.entete.biSize = sizeof(BITMAPINFOHEADER);
    info.entete.biWidth = largeur;
    info.entete.biHeight = -hauteur; // top-down rows
    info.entete.biPlanes = 1;
    info.entete.biBitCount = 8;
    info.entete.biClrUsed = 256;
    std::memcpy(info.couleurs, k.ZBTableCouleurs, sizeof info.couleurs);
    void* bits = nullptr;
    HBITMAP dib =
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) return nullptr;
    ZBImage* image = new (std::nothrow) ZBImage;
    if (!image) {
        DeleteObject(dib);
        return nullptr;
    }
    image->largeur = largeur;
    image->hauteur = hauteur;
    // DIB rows are padded to four bytes, so a row can be longer than the width: 101 pixels take
    // 104 bytes.
    image->octetsLigne = int(TailleLigneDIB(largeur, 8));
    // The pixels belong to the section and go with it.
    image->pixels = static_cast<uint8_t*>(bits);
    image->dib = dib;
    image->dc = CreateCompatibleDC(nullptr);
    SelectObject(image->dc, dib);
    image->tampon = k.ZBTamponPalette;
    return image;
}

void ZBLibereImage(ZBImage** image)
{
    if (!image || !*image) return;
    ZBImage* i = *image;
    // The DC goes first, because a bitmap still selected into a DC cannot be deleted.
    if (i->dc) DeleteDC(i->dc);
    if (i->dib) DeleteObject(i->dib);
    // Only pixels flagged as the picture's own are freed here; those of a section went with
    // DeleteObject.
    if (i->proprePixels) std::free(i->pixels);
    delete i;
    *image = nullptr;
}

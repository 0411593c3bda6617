/*
 * Opens, clears and frees an 8-bit picture, and reads or changes the colours behind its colour
 * numbers. The section holds the pixels and bits only points into it, so the two are set and
 * nulled together. Width and height must be filled in before opening.
 */
#include "engines/simulation/NCEcranRaster.h"

#include <algorithm>
#include <cstring>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"

NCEcranRaster* NouvelEcranRaster(const ZBEtatNoyau& k, int largeur, int hauteur)
{
    auto* ecran = new NCEcranRaster;
    ecran->largeur = largeur;
    ecran->hauteur = hauteur;
    // Width 100 gives 112, and 112 stays 112; a successful opening replaces this with the
    // section's own row size.
    ecran->octetsLigne = (largeur + 15) / 16 * 16;
    OuvreEcranRaster(k, *ecran);
    return ecran;
}

bool OuvreEcranRaster(const ZBEtatNoyau& k, NCEcranRaster& ecran)
{
    // Frees a section already held, so reopening does not lose it.
    LibereEcranRaster(ecran);
    ecran.section = ZBCreeImage(k, ecran.largeur, ecran.hauteur);
    if (!ecran.section) return false;
    ecran.bits = ecran.section->pixels;
    ecran.octetsLigne = ecran.section->octetsLigne;
    ecran.profondeurCouleur = k.ZBProfondeurCouleur;
    return true;
}

void LibereEcranRaster(NCEcranRaster& ecran)
{
    if (ecran.section) ZBLibereImage(&ecran.section);
    ecran.section = nullptr;
    ecran.bits = nullptr;
}

void DetruitEcranRaster(NCEcranRaster* ecran)
{
    if (!ecran) return;
    LibereEcranRaster(*ecran);
    delete ecran;
}

void EffaceEcranRaster(const ZBEtatNoyau& k, NCEcranRaster& ecran)
{
    if (!ecran.bits) return;
    // One byte a pixel lets a single fill cover whole rows, padding included.
    std::memset(ecran.bits, ZBIndexCouleur(k, k.ZBCouleurFond), size_t(ecran.octetsLigne) * size_t(ecran.hauteur));
}

namespace {

// Numbers are shifted by one and clamped: -1 reads slot 0, 300 reads slot 255.
int Entree(const ZBEtatNoyau& k, int numero) { return k.ZBIndexPalette[std::clamp(numero + 1, 0, 255)] & 0xFF; }

} // namespace

int GetCouleurPalette(const ZBEtatNoyau& k, int numero, uint8_t rgb[3])
{
    const PALETTEENTRY& e = k.ZBPaletteAffichage[Entree(k, numero)];
    rgb[0] = e.peRed;
    rgb[1] = e.peGreen;
    rgb[2] = e.peBlue;
    return numero;
}

void SetCouleurPalette(ZBEtatNoyau& k, int numero, const uint8_t rgb[3])
{
    const int i = Entree(k, numero);
    PALETTEENTRY& e = k.ZBPaletteAffichage[i];
    e.peRed = rgb[0];
    e.peGreen = rgb[1];
    e.peBlue = rgb[2];
    // RGBQUAD stores blue first. Both tables must change together to show the same colour.
    k.ZBTableCouleurs[i] = RGBQUAD{rgb[2], rgb[1], rgb[0], 0};
}

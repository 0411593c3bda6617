#pragma once
// The in-memory image: a device-independent bitmap held as a complete ".bmp" file image in
// one buffer, with a GDI bitmap made from it on demand. Every header read from a file or a
// resource is checked against the data's size before a pixel is touched, so a damaged
// image is refused instead of read out of bounds.
#include <cstddef>
#include <vector>

#include "platform/gdi/WinGdi.h"
#include "platform/mfc/CString.h"

class NCBitmap {
public:
    NCBitmap();
    NCBitmap(const NCBitmap& autre);
    NCBitmap& operator=(const NCBitmap& autre);
    virtual ~NCBitmap();

    virtual bool ChargeFichier(const char* nom);
    virtual bool ChargeRessource(int identifiant);
    virtual bool Sauve(const char* nom);

    // A new zeroed image without colour table (24 or 32 bits).
    void Cree(int largeur, int hauteur, int bits);
    void Cree(int largeur, int hauteur) { Cree(largeur, hauteur, 24); }
    bool EcritFichierBmp(const char* nom);
    // Takes an image held in memory as a BMP file image; false (and an empty image) when it
    // is damaged.
    bool ChargeMemoire(const BYTE* donnees, size_t taille);

    // 0x00RRGGBB; 0 outside the image.
    DWORD GetPixel(int x, int y) const;
    void SetPixel(int x, int y, DWORD couleur);
    int GetIndexPalette(int x, int y) const;
    DWORD GetCouleurPalette(int n) const;
    void ConvertitEn24Bits();

    HBITMAP GetHBITMAP();
    bool CreeHBITMAP();
    // Colours as COLORREF values (red in the low byte).
    void RemplaceCouleur(COLORREF ancienne, COLORREF nouvelle);
    void RemplaceGrisFond();
    int Dessine(HDC dc, int x, int y, int largeur, int hauteur, int mode);

    int GetLargeur() const { return m_info.bmiHeader.biWidth; }
    int GetHauteur() const { return m_info.bmiHeader.biHeight; }
    int GetBits() const { return m_info.bmiHeader.biBitCount; }
    UINT GetTailleLigne() const { return m_nTailleLigne; }
    DWORD GetTailleFichier() const { return m_enteteFichier.bfSize; }
    DWORD GetTailleImage() const { return m_info.bmiHeader.biSizeImage; }
    BYTE* GetPixels() { return m_pPixels; }
    const BYTE* GetPixels() const { return m_pPixels; }
    const BYTE* GetImageFichier() const { return m_pFichier; }
    bool IsVide() const { return m_pFichier == nullptr; }

protected:
    // Frees the image and the GDI bitmap; the headers become those of a new bitmap.
    void Libere();
    // Takes ownership of a checked file image of taille bytes.
    void Adopte(BYTE* fichier, DWORD taille);
    // The info header followed by the colour table, for the GDI calls.
    std::vector<BYTE> InfoGdi() const;
    DWORD NombreCouleurs() const;

    BYTE* m_pFichier = nullptr;
    BYTE* m_pPixels = nullptr;
    BITMAPINFO m_info{};
    BITMAPFILEHEADER m_enteteFichier{};
    UINT m_nTailleLigne = 0;
    HBITMAP m_hBitmap = nullptr;
    bool m_bGdiAJour = false;
    void* m_pBitsGdi = nullptr;
};

#pragma once
// The software image of a view: colour pixels (24-bit blue, green, red rows from the top, or
// 8-bit indexes of a colour table) with a depth value a pixel (24-bit images; greater is
// nearer), the scene's size and frames when it was taken, and the dirty rectangle that the
// image display modes copy to the window. Rows are a multiple of 4 pixels wide.
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "geometry/profiles/NCRectangleEntier.h"
#include "platform/gdi/WinGdi.h"

class NCGLImage {
public:
    using Zone = NCRectangleEntier;

    NCGLImage();
    NCGLImage(const NCGLImage&) = delete;
    NCGLImage& operator=(const NCGLImage&) = delete;

    // Frees the pixels and the depth buffer.
    void Libere();
    // A new image of the same format, with pixels and depth of its own (contents not copied).
    NCGLImage* CloneFormat() const;
    // Copies the pixels and depth values of an image of the same size.
    void Copie(const NCGLImage& autre);
    // The dirty rectangle of the window rows y0..y1 (from the bottom) and columns x0..x1.
    void SetZone(int x0, int x1, int y0, int y1);
    void AjouteZone(int x0, int x1, int y0, int y1);
    // Inside the other's dirty rectangle, its pixels that are nearer take their colour here.
    void Fusionne(const NCGLImage& autre);
    // The background (the preferences' colour 34, graded when asked) and the depth given, over
    // the whole image or the dirty rectangle.
    void EffaceFond(float profondeur);
    void EffaceZone(float profondeur);

    // Makes the image match a view of that size and depth (8 or 24 bits); false when it already
    // did and reprendre is not asked.
    bool Prepare(int largeurVue, int hauteurVue, int bits, bool reprendre);
    // The image width for a view width: the next multiple of 4.
    static int LargeurAlignee(int largeur) { return (largeur + 3) & ~3; }

    int GetLargeur() const { return m_nLargeur; }
    int GetHauteur() const { return m_nHauteur; }
    int GetBits() const { return m_entete.biBitCount; }
    int GetOctetsParPixel() const { return m_entete.biBitCount == 8 ? 1 : 3; }
    BYTE* GetPixels() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    const BYTE* GetPixels() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    float* GetProfondeurs() { return m_profondeurs.empty() ? nullptr : m_profondeurs.data(); }
    const float* GetProfondeurs() const { return m_profondeurs.empty() ? nullptr : m_profondeurs.data(); }
    const BITMAPINFOHEADER& GetEntete() const { return m_entete; }
    int GetHauteurEntete() const { return int(m_entete.biHeight); }
    bool IsPixelsBitmap() const { return m_bPixelsBitmap; }
    // The colour table of 8-bit images: 256 entries blue, green, red, 0.
    const BYTE* GetTableCouleurs() const { return m_table.empty() ? nullptr : m_table.data(); }
    void ChargeTableCouleurs(const BYTE table[1024]);

    float GetTailleScene() const { return m_fTailleScene; }
    void SetTailleScene(float taille) { m_fTailleScene = taille; }
    const NCRepere3D& GetRepereProjection() const { return m_repereProjection; }
    void SetRepereProjection(const NCRepere3D& r) { m_repereProjection = r; }
    const NCRepere3D& GetRepereVue() const { return m_repereVue; }
    void SetRepereVue(const NCRepere3D& r)
    {
        m_repereVue = r;
        m_bCadree = true;
    }
    // Whether the picture was given frames of its own (a Z-buffer screen copied into it).
    bool IsCadree() const { return m_bCadree; }
    int GetSigneComparaison() const { return m_nSigne; }
    void SetSigneComparaison(int signe) { m_nSigne = signe < 0 ? -1 : 1; }
    const Zone& GetZone() const { return m_zone; }
    bool IsZoneSale() const { return m_bSale; }
    void SetZoneSale(bool sale) { m_bSale = sale; }
    bool IsCopieComplete() const { return m_bCopieComplete; }
    void SetCopieComplete(bool complete) { m_bCopieComplete = complete; }

    // The background of one pixel of a row of the graded background (row from the top).
    static void FondDegrade(float r, float g, float b, int ligne, int colonne, int largeur, int hauteur, BYTE bgr[3]);

private:
    void RemplitFond(int x0, int y0, int x1, int y1, float r, float g, float b, float profondeur);

    bool m_bPixelsBitmap = false;
    bool m_bCadree = false;
    int m_nLargeur = 0;
    int m_nHauteur = 0;
    std::vector<BYTE> m_pixels;
    BITMAPINFOHEADER m_entete{};
    std::vector<float> m_profondeurs;
    float m_fTailleScene = 0.0f;
    NCRepere3D m_repereProjection;
    NCRepere3D m_repereVue;
    int m_nSigne = 1;
    bool m_bSale = false;
    Zone m_zone;
    bool m_bCopieComplete = false;
    std::vector<BYTE> m_table;
};

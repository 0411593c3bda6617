#pragma once
// Height field of a collision object seen along the Z axis of a frame: per cell the highest
// and lowest height of the object's faces. Rebuilds a closed facet body from the field,
// optionally enlarged by a ball, for offset and floor envelopes and approximate solids.
#include <cstddef>

#include "core/geometry/NCRepere3D.h"

class NCMaillageCol;

class NCGrilleHauteur {
public:
    static constexpr float VIDE_HAUT = -1e8f;
    static constexpr float VIDE_BAS = 1e8f;
    // Largest cell count of one array; a larger grid is refused like a failed allocation.
    static constexpr long long MAX_CELLULES = 1LL << 26;

    NCGrilleHauteur() : NCGrilleHauteur(1) {}
    explicit NCGrilleHauteur(int mode);
    NCGrilleHauteur(const NCGrilleHauteur&) = delete;
    NCGrilleHauteur& operator=(const NCGrilleHauteur&) = delete;
    ~NCGrilleHauteur();

    // Sizes from the object's faces and rasterises them; flag 1 repairs, then flag 2 thickens.
    // Throws 1 (error recorded) for an empty or flat object, n < 1 or a grid too large.
    void Remplir(NCMaillageCol& objet, const NCRepere3D& repere, int n, int drapeaux);
    // corners: up to 10 points in the object's coordinates, taken through the frame.
    void RasteriserFace(const NCVecteur3D* coins, int nombre, const NCRepere3D& repere);
    void ReparerCellules();
    void Epaissir();
    float Volume() const;
    // Largest kernel radius, in cells, of a dilation: past it the source is first gathered
    // into coarser cells, so that the cost stays within the source's cells times this squared.
    static constexpr int RAYON_NOYAU_MAX = 24;

    // A negative radius counts as 0. The result holds every ball of the radius centred on the
    // source; its cells are coarser than the source's when the radius passes RAYON_NOYAU_MAX
    // of them.
    void Dilater(const NCGrilleHauteur& source, float rayon);
    void FixerFond(float h);
    void Rehausser(float h);
    void ConstruireObjet(NCMaillageCol& objet, const NCRepere3D& repere) const;

    int GetMode() const { return m_nMode; }
    float GetTailleCellule() const { return m_fTaille; }
    float GetX0() const { return m_fX0; }
    float GetY0() const { return m_fY0; }
    int GetNx() const { return m_nNx; }
    int GetNy() const { return m_nNy; }
    float GetBasBoite() const { return m_fBas; }
    float GetHautBoite() const { return m_fHaut; }
    float GetHaut(int i, int j) const { return m_pHaut[i + j * m_nNx]; }
    float GetBas(int i, int j) const { return m_pBas[i + j * m_nNx]; }
    void SetHaut(int i, int j, float z) { m_pHaut[i + j * m_nNx] = z; }
    void SetBas(int i, int j, float z) { m_pBas[i + j * m_nNx] = z; }
    static bool EstDefini(float h) { return h != VIDE_HAUT && h != VIDE_BAS; }

private:
    // (Re)allocates both arrays filled with the mode's empty values; throws 1 on failure.
    void Dimensionner(int nx, int ny);
    void Liberer();
    [[noreturn]] static void Echec();
    // The source's cells gathered f by f: the highest top and lowest bottom of each block, at
    // the block's centre.
    void Regrouper(const NCGrilleHauteur& source, int f);
    // The dilation with a kernel of the radius in the source's own cells.
    void DilaterNoyau(const NCGrilleHauteur& source, float rayon);

    int m_nMode;
    float m_fTaille = 0.4f;
    float m_fX0 = 0.0f;
    float m_fY0 = 0.0f;
    int m_nNx = 0;
    int m_nNy = 0;
    float m_fBas = 0.0f;
    float m_fHaut = 0.0f;
    float* m_pHaut = nullptr;
    float* m_pBas = nullptr;
};

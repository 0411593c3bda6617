#pragma once
// The floor under the machine: a square grid of taille a side with lines every pas (every
// fifth line in the first colour) or a chequer of cells, fading out towards its border.
#include "scene/objects/NCObjetCol.h"

class NCSol : public NCObjetCol {
public:
    // Largest number of grid points a side.
    static constexpr unsigned int MAX_POINTS = 99;

    NCSol(const NCVecteur3D& origine, const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z, float taille,
          float pas);
    // The Z axis is the cross product of X and Y.
    NCSol(const NCVecteur3D& origine, const NCVecteur3D& x, const NCVecteur3D& y, float taille, float pas);
    NCSol(float taille, float pas);
    NCSol(const NCSol&) = delete;
    NCSol& operator=(const NCSol&) = delete;
    ~NCSol() override;

    // Nothing in display mode 22, else the drawing by display type.
    void Dessiner(NCGL* scene) override;
    // The grid lines.
    void DessineType0(NCGL* scene) override;
    void DessineType1(NCGL* scene) override;
    // The chequered cells.
    void DessineType2(NCGL* scene) override;
    bool GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place) override;

    void SetTaille(float taille, float pas);
    // Rebuilds the grid and the colours from taille and pas.
    void Construit();

    float GetTaille() const { return m_fTaille; }
    float GetPas() const { return m_fPas; }
    unsigned int GetNombre() const { return m_nNombre; }
    // Grid point (i, j): x, y in the floor plane, its fade weight in z.
    const NCVecteur3D& GetPointGrille(unsigned int i, unsigned int j) const { return m_pGrille[i][j]; }
    const NCRepere3D& GetRepere() const { return m_repere; }

private:
    void LibereGrille();
    // Display lists 1 (lines) and 3 (cells), rebuilt when the blending state changed.
    void DessineListe(NCGL* scene, int liste);
    void DessineLignes(NCGL* scene, bool opaque);
    void DessineCellules(NCGL* scene, bool opaque);

    NCRepere3D m_repere;
    float m_fTaille;
    float m_fPas;
    int m_nReserve = 1;
    unsigned int m_nNombre = 0;
    NCVecteur3D** m_pGrille = nullptr;
    bool m_bOpaque = false;
};

#pragma once
// A scene drawn once into a frame buffer of its own, of the window's size, for the reads that
// need defined pixels: after a swap the window's back buffer holds nothing defined, nor do the
// pixels of a window that another covers, so a measure reads what this buffer holds instead.
// The scene's own frame buffer binding and presentation come back when the object goes.
#include "platform/ui/OperationsGL.h"

class CGL;

class NCDessinHorsFenetre {
public:
    explicit NCDessinHorsFenetre(CGL& scene) : m_scene(scene) {}
    NCDessinHorsFenetre(const NCDessinHorsFenetre&) = delete;
    NCDessinHorsFenetre& operator=(const NCDessinHorsFenetre&) = delete;
    ~NCDessinHorsFenetre();

    // The scene redrawn into the buffer, nothing shown; false without a current context, a
    // size, or a complete buffer. The buffer stays bound until the object goes.
    bool Dessine();
    bool IsDessine() const { return m_bDessine; }
    int GetLargeur() const { return m_tampon.largeur; }
    int GetHauteur() const { return m_tampon.hauteur; }
    // The depth (0 near, 1 far or nothing) at a window point, y from the top; 1 outside.
    float LitProfondeur(int x, int y) const;

private:
    void Restaure();

    CGL& m_scene;
    NCTamponImageGL m_tampon;
    int m_nAncienTampon = 0;
    int m_nAncienneLecture = 0;
    bool m_bPresentation = true;
    bool m_bLie = false;
    bool m_bDessine = false;
};

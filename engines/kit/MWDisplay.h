#pragma once
// The kit display: binds the kit's window driver or its OpenGL driver to a scene window and
// runs the kit renderer there. Windows are the scene's handles; their client sizes are given
// by the scene (there is no window system under the engine), and the OpenGL renderers draw
// into the program's own OpenGL context, current on the calling thread.
#include <deque>

#include "platform/kit/LiTypes.h"

class MWDisplay {
public:
    MWDisplay();
    ~MWDisplay();
    MWDisplay(const MWDisplay&) = delete;
    MWDisplay& operator=(const MWDisplay&) = delete;

    int AjouteFenetre(void* fenetre);
    bool SelectionneFenetre(void* fenetre);
    // The client size of a window as the scene reports it.
    void SetTailleFenetre(void* fenetre, int largeur, int hauteur);
    int SetTaille(int largeur, int hauteur);
    void SetModeRendu(int id);
    int GetModeRendu() const { return m_nRendu; }
    void SetModeAffichage(int mode);
    void GetTaille(int& largeur, int& hauteur);
    int Rend();
    int Rafraichit();
    // The kit's OpenGL display mode: 0 kit driver, 1 OpenGL driver, 2 the program's context.
    int GetModeAffichage();
    int PrepareFenetre();

private:
    struct Fenetre {
        int mode = 0;
        void* fenetre = nullptr;
        int largeur = 0, hauteur = 0;
        int rendu = 0;
        bool lie = false;
        int clientLargeur = 0, clientHauteur = 0;
    };
    Fenetre* Cherche(void* fenetre);
    void SelectionnePilote();

    LtDriver m_pilote = nullptr;
    int m_nMode = 0;
    std::deque<Fenetre> m_fenetres; // newest first
    Fenetre* m_pCourante = nullptr;
    int m_nLargeur = 0, m_nHauteur = 0;
    int m_nRendu = 0;
    bool m_bRendRafraichit = true;
};

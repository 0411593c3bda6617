#pragma once
// The scene as the objects draw it: pixel size, colours and materials (pure red under the
// forced-colour switch), lighting and the push and pop of the model frame.
#include "core/geometry/NCVecteur3D.h"
#include "platform/win32/WinTypes.h"
#include "scene/gl/CGL.h"

class NCCouleurBase;

class NCGL : public CGL {
public:
    NCGL();
    ~NCGL() override;

    // Scene units per pixel: the view extent over the smaller window side.
    float GetTaillePixel() const;
    // Display modes 15 to 20 draw images.
    bool IsModeImage() const { return m_nModeAffichage >= 15 && m_nModeAffichage <= 20; }

    // Current colour (r, g, b in 0..1, opacity a); colour-material tracking is enabled
    // unless sansSuivi is set.
    void SetCouleurRGBA(float r, float g, float b, float a, bool sansSuivi = false);
    // Material of the faces (GL_FRONT, GL_BACK, GL_FRONT_AND_BACK) from a colour and the
    // four coefficients (ambient, diffuse, opacity, shininess).
    void SetMateriauRGBA(float r, float g, float b, const float coefficients[4], unsigned int faces);

    // The colour as current colour, its third coefficient as opacity.
    void SetCouleur(const NCCouleurBase& couleur, bool sansSuivi = false);
    // The colour as material of the faces (GL_FRONT, GL_BACK or GL_FRONT_AND_BACK).
    void SetMateriau(const NCCouleurBase& couleur, unsigned int faces, bool sansSuivi = false);

    // Depth fade: active for the scene's current plan, around its reference point. The
    // window-free scene has no plan: no fade, reference at the origin.
    virtual bool EstTransparenceActive() const { return false; }
    virtual NCVecteur3D GetPointReference() const { return NCVecteur3D(); }

    void ActiveEclairage();
    void DesactiveEclairage();

    // Pushes a copy of the frame on the frame stack; returns its index.
    int AjouteCopie(const NCRepere3D& repere);
    // Pops the last frame of the stack into the current frame (identity on an empty stack).
    void DepileRepere();

    // Packed colour (red in bits 0-7, green 8-15, blue 16-23) as the current colour.
    void SetCouleurRGB(DWORD rgb);

    // Font display lists of the current context: list 1000 + c draws character c of the
    // scene's font, list 2000 + c a solid box of that character's cell.
    static constexpr unsigned int BaseListesPolice = 1000;
    static constexpr unsigned int BaseListesBoites = 2000;
    // Builds the font lists unless list 1000 exists; never while a display list is being
    // compiled. True when the lists are there.
    bool PreparePolice();
    // Builds both sets of lists unless list 1000 exists; false without a context or font, or
    // when lists of those numbers belong to other drawing (they are left alone).
    bool CreePolices();
    // The text at the origin of the current drawing, light grey on black boxes, over
    // everything (lighting and depth test off).
    void DessineTexte(const char* texte);
    // The same at (x, y) of the current drawing in the given packed colours; returns the
    // text's boxes as a rectangle of window pixels (right and bottom excluded), empty when
    // nothing is drawn, the position is clipped or a list is being compiled.
    RECT DessineTexteEcran(const char* texte, float x, float y, DWORD couleurBoite, DWORD couleurTexte);
    // Width (sum of the advances) and height (the font's cell) of the text in pixels.
    SIZE GetTailleTexte(const char* texte) const;
};

#pragma once
// The scene as the objects draw it: pixel size, colours and materials (pure red under the
// forced-colour switch), lighting and the push and pop of the model frame.
#include "core/geometry/NCVecteur3D.h"
#include "platform/win32/WinTypes.h"
#include "scene/gl/CGL.h"
#include "scene/gl/NCGLVue.h"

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

    // ---- the view model: a saved view (observer frame and zoom) and the orthographic
    // projection built from it, three scene radii deep on each side of the scene centre ----
    // The current saved view: the embedded one unless another is given (null: the embedded).
    NCGLVue& GetVue() { return *m_pVue; }
    NCGLVue& GetVueDefaut() { return m_vueDefaut; }
    void SetVueCourante(NCGLVue* vue) { m_pVue = vue ? vue : &m_vueDefaut; }
    // The box of what the scene shows (option: the derived scene's filter); false when empty.
    virtual bool GetBoite(NCVecteur3D& min, NCVecteur3D& max, int option);
    // Centre and radius of the box (half its diagonal).
    virtual void GetSphereEnglobante(NCVecteur3D& centre, float& rayon, int option);
    // Around a change of view: before (false refuses nothing here), and after (true asks for
    // one more redraw).
    virtual bool AvantChangementVue() { return true; }
    virtual bool ApresChangementVue() { return false; }
    // Loads the projection (reset: from identity) and the model-view of the saved view into
    // the current context and keeps both; the current frame becomes the identity.
    virtual void AppliqueVue(bool reset = true);
    // Standard views over the scene's sphere: the orientation, the centre at the eye origin,
    // zoom = radius; redrawn and marked fitted.
    void VueIsometrique();
    // XZ (X right, Z up), XY (X right, Y up), YZ (Y right, Z up); any two axes a right, b up.
    void VueDeFace() { VueAxes(0, 2); }
    void VueDeDessus() { VueAxes(0, 1); }
    void VueDeCote() { VueAxes(1, 2); }
    void VueAxes(int a, int b);
    // The orientation kept, re-centred on the scene.
    void RecentreVue();
    // Fits the view on the scene's sphere keeping the orientation, or on a centre and size
    // (zoom 1 for a size not above 0); redrawn, the fitted flag untouched.
    void AjusteVue();
    void AjusteVueSur(const NCVecteur3D& centre, float taille);
    // Fits isometrically when the view never was, then redraws.
    void AjusteEtRedessine();
    // The display-reference switch of the current saved view.
    void ChangeReference(int reference) { m_pVue->ChangeReference(reference); }
    // Window (x, y pixels from the top left, z scene units) to scene, from the matrices kept
    // by the last AppliqueVue; the identity when they are singular.
    NCRepere3D GetRepereFenetre() const;
    NCVecteur3D FenetreVersScene(const NCVecteur3D& p) const { return GetRepereFenetre().TransformePoint(p); }
    NCVecteur3D SceneVersFenetre(const NCVecteur3D& p) const;
    float GetAspectX() const { return m_fAspectX; }
    float GetAspectY() const { return m_fAspectY; }
    float GetRayonScene() const { return m_fRayonScene; }
    const NCVecteur3D& GetCentreSceneVue() const { return m_centreScene; }
    const float* GetMatriceModeleGL() const { return m_modele; }
    const float* GetMatriceProjectionGL() const { return m_projection; }
    // 0 idle, 1 to 12 manipulations, 13 while a standard view is applied.
    int GetEtatManipulation() const { return m_nEtatManipulation; }
    void SetEtatManipulation(int etat) { m_nEtatManipulation = etat; }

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

protected:
    // The standard view protocol for an orientation (origin 0).
    void AppliqueVueStandard(const NCRepere3D& orientation);
    void CalculeAspect();

    NCGLVue m_vueDefaut;
    NCGLVue* m_pVue = &m_vueDefaut;
    float m_fAspectX = 1.0f;
    float m_fAspectY = 1.0f;
    float m_fRayonScene = 1.0f;
    NCVecteur3D m_centreScene;
    float m_modele[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float m_projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int m_nEtatManipulation = 0;
};

#pragma once
// The scene base of every 3-D window: the view model (a saved view with an observer frame and
// a zoom), the orthographic projection built from it, fitted and standard views, the default
// light, materials, the background, the corner axes, the conversions between window and scene
// coordinates, the mouse manipulation of the view and small drawing helpers. It never draws
// objects itself: the derived scene supplies DessineScene and GetBoite.
#include "core/geometry/NCVecteur3D.h"
#include "platform/win32/WinTypes.h"
#include "scene/gl/CGL.h"
#include "scene/gl/NCGLVue.h"

class NCCouleurBase;
struct GLUquadric;

class NCGL : public CGL {
public:
    // Manipulation states.
    enum {
        ETAT_REPOS = 0,
        ETAT_ROTATION_ORIGINE = 1,
        ETAT_ROTATION_AXE = 2,
        ETAT_ROTATION_CENTRE = 3,
        ETAT_ORBITE = 4,
        ETAT_ORBITE_AXE = 5,
        ETAT_ROTATION_X = 6,
        ETAT_ROTATION_Y = 7,
        ETAT_ROTATION_Z = 8,
        ETAT_TRANSLATION = 9,
        ETAT_ZOOM = 10,
        ETAT_LOUPE = 12,
        ETAT_VUE_STANDARD = 13
    };
    static constexpr float ZOOM_MINIMUM = 0.02f;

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
    void Normale(const NCVecteur3D& n);
    void Sommet(const NCVecteur3D& p);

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

    // View model.
    NCGLVue& GetVue() { return *m_pVue; }
    const NCGLVue& GetVue() const { return *m_pVue; }
    NCGLVue& GetVueDefaut() { return m_vueDefaut; }
    // Points the scene at another saved view (not owned); null goes back to the embedded one.
    void SetVueCourante(NCGLVue* vue) { m_pVue = vue ? vue : &m_vueDefaut; }
    float GetZoom() const { return m_pVue->m_fZoom; }
    void SetZoom(float zoom) { m_pVue->m_fZoom = zoom; }
    const NCRepere3D& GetRepereObservateur() const { return m_pVue->m_repereObservateur; }
    void SetRepereObservateur(const NCRepere3D& r) { m_pVue->m_repereObservateur = r; }
    float GetAspectX() const { return m_fAspectX; }
    float GetAspectY() const { return m_fAspectY; }
    float GetRayonScene() const { return m_fRayonScene; }
    const NCVecteur3D& GetCentreSceneVue() const { return m_centreScene; }
    float GetProfondeurCentre() const { return m_fProfondeurCentre; }

    // Standard views: each fits the scene's bounding sphere and redraws.
    void VueIsometrique();
    void VueDeFace();
    void VueDeDessus();
    void VueDeCote();
    void VueAxes(int a, int b);
    void RecentreVue();
    void AjusteVue();
    void AjusteVueSur(const NCVecteur3D& centre, float taille);
    void AjusteEtRedessine();
    void ChangeReference(int reference) { m_pVue->ChangeReference(reference); }

    // Frames and coordinates.
    void SauveMatriceModele();
    void SauveMatriceProjection();
    NCRepere3D GetRepereProjection() const;
    // The matrices kept by the last AppliqueVue or AppliqueProjection (column-major).
    const float* GetMatriceModeleGL() const { return m_matriceModele; }
    const float* GetMatriceProjectionGL() const { return m_matriceProjection; }
    NCVecteur3D GetCentreScene();
    // Maps window coordinates (x, y pixels, z scene units) to scene coordinates.
    NCRepere3D GetRepereFenetre() const;
    NCRepere3D GetRepereFenetreImage() const;
    NCVecteur3D FenetreVersScene(const NCVecteur3D& p) const;
    NCVecteur3D SceneVersFenetre(const NCVecteur3D& p) const;
    void RayonFenetre(int x, int y, NCVecteur3D& origine, NCVecteur3D& direction) const;
    void AnnuleRotation();

    // Mouse manipulation (begin at a press, DeplaceSouris at every move, end at the release).
    int GetEtatManipulation() const { return m_nEtat; }
    void SetEtatManipulation(int etat) { m_nEtat = etat; }
    bool IsInverse() const { return m_bInverse; }
    void SetInverse(bool inverse) { m_bInverse = inverse; }
    bool IsManipulation() const override { return m_nEtat > 0 || m_bManipulation; }
    bool IsManipulationVue() const override { return (m_nEtat > 0 && m_nEtat != ETAT_LOUPE) || m_bManipulation; }
    bool IsLoupe() const override { return m_nEtat == ETAT_LOUPE; }
    virtual void FinManipulation(int x, int y);
    virtual void DebutRotationOrigine(int x, int y);
    virtual void DebutRotationAxe(int x, int y);
    virtual void DebutRotationCentre(int x, int y);
    virtual void DebutRotationX(int x, int y);
    virtual void DebutOrbite(int x, int y);
    virtual void DebutOrbiteAxe(int x, int y);
    virtual void DebutRotationY(int x, int y);
    virtual void DebutRotationZ(int x, int y);
    virtual void FinTranslation(int x, int y);
    virtual void DebutTranslation(int x, int y);
    virtual void FinZoom(int x, int y);
    virtual void DebutZoom(int x, int y);
    virtual void RedessineManipulation(int x, int y);
    virtual void DeplacePeripherique3D(float a, float b, float c, float tx, float ty, float tz);
    virtual void DebutPeripherique3D();
    // Applies the current state for the cursor at (x, y); returns the direction sign.
    virtual int DeplaceSouris(int x, int y);
    virtual void DebutRotationCentreChoisi(int x, int y);
    virtual void Loupe(int x1, int y1, int x2, int y2);
    void DeplaceMolette(int delta, float facteur, int mode);
    static NCVecteur3D ProjetteSphere(int x, int y, int largeur, int hauteur);
    // The pivot of the rotation and orbit about the box's longest axis; bornee clamps it to
    // the axis' ends.
    NCVecteur3D PivotAxe(bool bornee);

    // Rotation centre.
    bool IsCentreRotation() const override { return m_bCentreRotation; }
    virtual bool SelectionnePoint(int x, int y);
    virtual void SetCentreRotationActif(bool actif) { m_bCentreRotation = actif; }
    virtual NCVecteur3D GetCentreRotation() const { return m_centreRotation; }
    void SetCentreRotation(const NCVecteur3D& centre) { m_centreRotation = centre; }
    // Picks a point of the scene (false in the base).
    virtual bool SelectionnePoint3D(int x, int y, int type, NCVecteur3D& point);

    // The scene's bounding box (option passed through); an empty box in the base.
    virtual bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int option);
    // Centre and radius of that box.
    virtual void GetSphereEnglobante(NCVecteur3D& centre, float& rayon, int option);
    virtual void GetCentreBoite(NCVecteur3D& centre, float& rayon, int option)
    {
        GetSphereEnglobante(centre, rayon, option);
    }
    // True while the bounding sphere is asked for the projection (axis frames add their size).
    bool IsBoitePourProjection() const { return m_bBoitePourProjection; }

    // Slots given bodies here.
    void DessineRepereCoin() override;
    int Viewport(int largeur, int hauteur) override;
    void AppliqueVue(bool reinitialise) override;
    void AppliqueProjection(bool reinitialise = true) override;
    void EffaceFond(DWORD couleur) override;
    void InitLumieres() override;
    virtual void ReinitLumieres() { InitLumieres(); }
    const float* GetMatriceModele() const override { return m_matriceModele; }
    const float* GetMatriceProjection() const override { return m_matriceProjection; }

    // The fixed state of the preview scenes when a context is current: depth test, colour
    // material of the front faces (ambient and diffuse) and lighting on, that background.
    void InitEtatApercu(float rouge, float vert, float bleu);
    // The preference "fenetre opengl image" as a display type: 2 (shaded) when set, else 0.
    static int TypeAffApercu();

    // Small drawings.
    void DessineCentreManipulation();
    void DessineEtiquettePoint(const char* texte, float rayon);
    void Ligne2D(float x1, float y1, float x2, float y2);
    void Rectangle2D(float x1, float y1, float x2, float y2);
    void TraitMixte();
    void TraitTirete();
    void TraitContinu();
    void Cercle2D(float x, float y, float r, int n);
    GLUquadric* GetQuadrique() const { return m_pQuadrique; }

protected:
    // Applies a standard orientation (a frame without origin) to the whole scene.
    void AppliqueVueStandard(const NCRepere3D& orientation, bool garderRotation);
    void Debut(int etat, int x, int y);
    // The aspect factors of the window (the longer side over the shorter, 1 for the other).
    void CalculeAspect();
    void Fin();

    int m_xDebut = 0;
    int m_yDebut = 0;
    bool m_bInverse = false;
    NCRepere3D m_repereDebut;
    NCVecteur3D m_pointDebut;
    float m_fZoomDebut = 0.0f;
    int m_nEtat = ETAT_REPOS;
    bool m_bCentreRotation = false;
    NCVecteur3D m_centreRotation;
    GLUquadric* m_pQuadrique = nullptr;
    NCGLVue m_vueDefaut;
    NCGLVue* m_pVue = &m_vueDefaut;
    float m_fAspectX = 1.0f;
    float m_fAspectY = 1.0f;
    float m_fRayonScene = 0.0f;
    NCVecteur3D m_centreScene;
    float m_fProfondeurCentre = 0.0f;
    float m_matriceModele[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float m_matriceProjection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool m_bBoitePourProjection = false;
};

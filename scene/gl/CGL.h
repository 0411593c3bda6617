#pragma once
// The OpenGL rendering base of every 3-D drawing: it owns the rendering context of one window
// (or of an off-screen buffer), knows the window's size, carries the display mode that tells
// the drawing slots what to produce in the current pass, picks objects under the cursor and
// redraws through one entry point, Redessine. It draws nothing itself: the scenes supply the
// drawing through the virtual slots. It also carries the drawing state that objects read while
// they draw into the current context (view number, frame stack, forced colour, display-list
// compilation, fade, lights and shadow parameters, pass counter), kept in the scene rather than
// in process-wide variables.
#include <memory>

#include "core/containers/NCListeD.h"
#include "core/containers/NCListeS.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/gdi/WinGdi.h"
#include "platform/gl/FormatPixels.h"

class NCContexteGL;
class NCGLImage;
class NCLight;
class NCPlansCoupe;

class CGL {
public:
    // Classes of display modes (GetTypeMode).
    enum { CLASSE_KIT = 0, CLASSE_KIT2 = 1, CLASSE_KIT_COMPARE = 2, CLASSE_IMAGE = 3, CLASSE_AUTRE = 4 };
    // The pick types of Selectionne.
    enum { SELECTION_OBJET = 11, SELECTION_NOMS = 12, SELECTION_SECOND = 13 };
    static constexpr int NOMS_MAX = 10;
    static constexpr int TAILLE_TAMPON_SELECTION = 128;

    CGL();
    CGL(const CGL&) = delete;
    CGL& operator=(const CGL&) = delete;
    virtual ~CGL();

    // Display mode of the current drawing (table of the rendering base: 0 ordinary, 11-13
    // picking, 14 transparency pass, 15-21 images, 22 shadow volumes, 24 pre-pass...).
    int GetModeAffichage() const { return m_nModeAffichage; }
    void SetModeAffichage(int mode) { m_nModeAffichage = mode; }
    // Stores the mode; the image flag follows (set for 15, 16 and 18). Returns the mode.
    int SetMode(int mode);
    bool IsImage() const { return m_bImage; }
    // The class of a mode: 1, 2, 7 give 2; 3, 5, 8 give 0; 4, 9, 10 give 1; 15-21 give 3; others 4.
    static int GetTypeMode(int mode);
    int GetTypeModeCourant() const { return GetTypeMode(m_nModeAffichage); }
    // Modes 2, 3, 4 and 18 to 21: a live display of the kit.
    bool IsModeDynamique() const;
    // Modes 15 to 18: the view shows a picture drawn with frames of its own (a Z-buffer screen),
    // so that picks and rays go through the picture's frames (AppliqueProjection), not the camera's.
    static bool IsCadreImage(int mode);
    // A view manipulation starts: the mode's manipulation variant; the previous mode.
    int ModeManipulation();
    // It ends: the mode's rest variant.
    void ModeRepos();
    // A live kit display ends: true when an image mode (18 to 21) stays as it is.
    bool ArreteModeDynamique();

    // View number: the number under which the objects keep their display lists and visibility.
    int GetNumeroVue() const { return m_nNumeroVue; }
    void SetNumeroVue(int vue) { m_nNumeroVue = vue; }

    // When set every colour is drawn pure red.
    bool IsCouleurForcee() const { return m_bCouleurForcee; }
    void SetCouleurForcee(bool force) { m_bCouleurForcee = force; }
    // Set while an object compiles one of its display lists.
    bool IsCompilationListe() const { return m_bCompilationListe; }
    void SetCompilationListe(bool compile) { m_bCompilationListe = compile; }
    bool IsTextures() const { return m_bTextures; }
    void SetTextures(bool textures) { m_bTextures = textures; }
    // Depth fade switch.
    bool IsFondu() const { return m_bFondu; }
    void SetFondu(bool fondu) { m_bFondu = fondu; }
    // The scene extent that, divided by the smaller window side, gives one pixel's size (the
    // zoom of the view).
    float GetEtendueVue() const { return m_fEtendueVue; }
    void SetEtendueVue(float etendue) { m_fEtendueVue = etendue; }
    int GetLargeur() const { return m_nLargeur; }
    int GetHauteur() const { return m_nHauteur; }
    void SetTaille(int largeur, int hauteur);
    // The finer display-list variant of the objects while set (the default).
    bool IsListesFines() const { return m_bListesFines; }
    void SetListesFines(bool fines) { m_bListesFines = fines; }

    // The model frame of the drawing and the stack of frames pushed by nested objects.
    NCRepere3D& GetRepereCourant() { return m_repereCourant; }
    void SetRepereCourant(const NCRepere3D& repere) { m_repereCourant = repere; }
    NCListeD<NCRepere3D>& GetPileReperes() { return m_pileReperes; }

    // The viewing frame: the model-view saved at the last view setting.
    const NCRepere3D& GetRepereVue() const { return m_repereVue; }
    void SetRepereVue(const NCRepere3D& repere) { m_repereVue = repere; }
    // Takes the viewing frame from the current GL model-view matrix.
    void SauveRepereVue();

    // True when OpenGL renders for picking (GL_SELECT); false without a context.
    bool EstModeSelection() const;
    bool IsRenduSelection() const { return EstModeSelection(); }

    // Shadow volumes.
    float GetLongueurOmbre() const { return m_fLongueurOmbre; }
    void SetLongueurOmbre(float longueur) { m_fLongueurOmbre = longueur; }
    // The reference of the stencil tests: 127 until a context is made, then half the range of
    // its stencil bits less one.
    int GetReferenceStencil() const { return m_nReferenceStencil; }
    void SetReferenceStencil(int reference) { m_nReferenceStencil = reference; }
    static int ReferenceStencilPour(int bitsStencil);
    bool IsStencilDoubleFace() const { return m_bStencilDoubleFace; }
    void SetStencilDoubleFace(bool disponible) { m_bStencilDoubleFace = disponible; }
    // Shadowed rendering: the ordinary redraw is RenduOmbre while set.
    bool IsOmbres() const { return m_bOmbres; }
    void SetOmbres(bool ombres) { m_bOmbres = ombres; }
    // The pre-pass of mode 24 and a third pass in the full render (excludes the shadows).
    bool IsPassesSupplementaires() const { return m_bPassesSupplementaires; }
    void SetPassesSupplementaires(bool passes) { m_bPassesSupplementaires = passes; }
    // A view manipulation is in progress (the window-free scenes set it themselves).
    virtual bool IsManipulation() const { return m_bManipulation; }
    void SetManipulation(bool manipulation) { m_bManipulation = manipulation; }
    virtual bool IsManipulationVue() const { return m_bManipulation; }
    virtual bool IsLoupe() const { return false; }
    // The lights of the simulation (not owned) and the one whose shadow volumes are drawn.
    NCListeS<NCLight*>* GetLumieres() const { return m_pLumieres; }
    void SetLumieres(NCListeS<NCLight*>* lumieres) { m_pLumieres = lumieres; }
    int GetLumiereOmbre() const { return m_nLumiereOmbre; }
    void SetLumiereOmbre(int i) { m_nLumiereOmbre = i; }
    // The global ambient level of the shadowed render.
    float GetNiveauAmbiant() const { return m_fNiveauAmbiant; }
    void SetNiveauAmbiant(float niveau) { m_fNiveauAmbiant = niveau; }
    // The pass counter of the full render: 0 none, 1 pre-pass drawn, 2 third pass.
    int GetPasseTransparence() const { return m_nPasseTransparence; }
    void SetPasseTransparence(int passe) { m_nPasseTransparence = passe; }
    // Blending switched off for the drawing.
    bool IsSansMelange() const { return m_bSansMelange; }
    void SetSansMelange(bool sans) { m_bSansMelange = sans; }

    // Set by a caller just before it draws a stock: the cut-away sector (start and opening in
    // degrees about the object's Z axis), a copy of the list of active cut planes (the planes
    // are not owned), the frame index of the stock drawn and the identifier of the planes that
    // the stocks share.
    void SetSecteurAffichage(float debut, float ouverture)
    {
        m_fDebutSecteur = debut;
        m_fOuvertureSecteur = ouverture;
    }
    void GetSecteurAffichage(float& debut, float& ouverture) const
    {
        debut = m_fDebutSecteur;
        ouverture = m_fOuvertureSecteur;
    }
    void SetListePlansCoupe(NCListeS<NCPlansCoupe*>* liste);
    NCListeS<NCPlansCoupe*>& GetListePlansCoupe() { return m_plansCoupe; }
    void SetIndexRepereCoupe(int i) { m_nIndexRepereCoupe = i; }
    int GetIndexRepereCoupe() const { return m_nIndexRepereCoupe; }
    void SetNumeroPlansCoupe(int n) { m_nNumeroPlansCoupe = n; }
    int GetNumeroPlansCoupe() const { return m_nNumeroPlansCoupe; }
    // Whether a stock with cut planes is drawn cut and capped: set by the owner of the scene
    // before it draws a state (a simulation thread exists and the plan shows its cut planes).
    void SetCoupeAutorisee(bool autorisee) { m_bCoupeAutorisee = autorisee; }
    bool IsCoupeAutorisee() const { return m_bCoupeAutorisee; }

    // The windows: the one of the document view that shows this scene and the one in which the
    // kit draws it.
    HWND GetFenetre() const { return m_hWnd; }
    void SetFenetre(HWND h) { m_hWnd = h; }
    HWND GetFenetreKit() const { return m_hWndKit; }
    void SetFenetreKit(HWND h) { m_hWndKit = h; }
    // The software image of the window that the image modes copy (not owned).
    NCGLImage* GetImage() const { return m_pImage; }
    void SetImage(NCGLImage* image) { m_pImage = image; }

    // The context. CreeContexte asks the window layer for a context on the window (a
    // descriptor of 24 colour bits, 16 depth and stencil bits, adjusted by AjustePixelFormat);
    // 1 at once when one exists, 0 when none can be made. CreeContexteHorsEcran makes an
    // off-screen buffer of that size instead (batch runs, images, tests).
    int CreeContexte(HWND fenetre, int typePixels, DWORD drapeaux);
    int CreeContexteHorsEcran(int largeur, int hauteur);
    // Uses a context made elsewhere (taken over).
    void SetContexte(std::unique_ptr<NCContexteGL> contexte, bool doubleTampon);
    NCContexteGL* GetContexte() const { return m_pContexte.get(); }
    void LibereContexte();
    void DetruitContexte();
    void ActiveContexte();
    void InitContexte();
    // 0 for a size that is not positive; else the viewport's result.
    int Redimensionne(int largeur, int hauteur);
    bool IsDoubleTampon() const { return m_bDoubleTampon; }
    // Whether a finished drawing is shown (the buffers swapped, the off-screen picture painted):
    // off while a picture is drawn only to be read back.
    void SetPresentation(bool presentation) { m_bPresentation = presentation; }
    bool IsPresentation() const { return m_bPresentation; }

    // Redraw (0 when re-entered, else 1), and its paths.
    virtual int Redessine();
    int GetNombreRedessins() const { return m_nRedessins; }
    int DessineMode1();
    int DessineMode2();
    int DessineMode4();
    void DessineComplet();
    void CopieImage();
    void CopieZoneImage();
    void PasseMode3();
    // The shadowed rendering (stencil shadow volumes).
    void RenduOmbre();

    // Picks at window point (x, y) with pick type 11, 12 or 13 in a square of taille pixels
    // (10 when 0); the name of the nearest hit, 0 when nothing qualified. point receives the
    // 3-D point of the nearest hit.
    unsigned int Selectionne(int x, int y, int type, NCVecteur3D* point = nullptr, int taille = 0);
    unsigned int GetNomSelectionne() const { return m_nNomSelectionne; }
    unsigned int GetNomSelectionne2() const { return m_nNomSelectionne2; }
    int GetNombreNoms() const { return m_nNombreNoms; }
    // The program picks: that name alone becomes the picked name (0: nothing picked).
    void SetNomSelectionne(unsigned int nom)
    {
        m_nNomSelectionne = nom;
        m_nNombreNoms = nom ? 1 : 0;
        m_nomsTouches[0] = nom;
    }
    const unsigned int* GetNomsTouches() const { return m_nomsTouches; }
    int GetXSelection() const { return m_xSelection; }
    int GetYSelection() const { return m_ySelection; }
    // The walk of a selection buffer of n hit records: counts the names of mode 12 into noms,
    // returns the name of the nearest named record and its minimum depth.
    static unsigned int ParcourtSelection(const unsigned int* tampon, int nombreEnregistrements, bool collecte,
                                          unsigned int noms[NOMS_MAX], int& nombreNoms, unsigned int& profondeur);

    // The user's choice of showing the corner axes.
    virtual bool IsRepereCoinAffiche() const;
    // Switches off every OpenGL light.
    void DesactiveLumieres();
    // Once per context: GLEW and the stencil reference of its stencil bits.
    bool InitExtensions();
    // The palette of a palette-based format (entries 0..2^bits-1, the static colours for 3-3-2);
    // false when the format needs none.
    static bool RemplitPaletteRGB(const PIXELFORMATDESCRIPTOR& format, PALETTEENTRY entrees[256]);
    void CreePalette();

    // Virtual slots, in the order of the rendering base.
    virtual void DessineRepereCoin() {}
    virtual void PrepareAffichage() {}
    virtual void Invalide() {}
    virtual void Valide() {}
    virtual bool AvantChangementVue() { return true; }
    virtual bool ApresChangementVue() { return false; }
    virtual void FinManipulations(int, int) {}
    // The scene's pick action at a window point, and its secondary one.
    virtual void ActionSelection(int, int) {}
    virtual void ActionSelectionSecondaire(int, int) {}
    virtual int Viewport(int, int) { return 1; }
    virtual bool IsCentreRotation() const { return true; }
    virtual void FinSelection() {}
    virtual int AjustePixelFormat(HWND, PIXELFORMATDESCRIPTOR&) { return 0; }
    virtual void InitEtatGL() {}
    virtual void AppliqueVue(bool) {}
    // The picture's frames as the current matrices; without reinitialise (a pick) after the
    // projection already loaded, the picture's own projection kept.
    virtual void AppliqueProjection(bool = true) {}
    virtual void EffaceFond(DWORD) {}
    virtual void DessineScene() {}
    virtual int DessineVueMode1() { return 1; }
    virtual int DessineVueMode2() { return 1; }
    virtual int DessineVuePasse3() { return 1; }
    virtual int DessineVueMode4() { return 1; }
    virtual void ActiveLumiere(int) {}
    virtual void InitLumieres() {}
    virtual const float* GetMatriceModele() const { return nullptr; }
    virtual const float* GetMatriceProjection() const { return nullptr; }
    virtual int RemplitPalette(PALETTEENTRY*) { return 0; }
    virtual void DessineVueMode5() {}
    virtual void DessineVueManipulation() {}
    virtual void DessineVueMode6() {}
    virtual void DessineVueMode3() {}
    virtual void DessineVueMode9() {}

protected:
    // The background of the user's palette (colour 34), packed.
    static DWORD CouleurFond();
    // Render mode, context current, identity matrices.
    void PrepareRendu();
    // The first steps of a full render: background, view and lights.
    void PrepareFond();
    void Echange();
    // Copies the image's block (x, y, w, h) to the same place of the window.
    void CopieBloc(int x, int y, int largeur, int hauteur);

    unsigned int m_nNomSelectionne = 0;
    int m_nNombreNoms = 0;
    unsigned int m_nomsTouches[NOMS_MAX] = {};
    int m_nModeAffichage = 0;
    unsigned int m_nNomSelectionne2 = 0;
    int m_xSelection = 0;
    int m_ySelection = 0;
    HWND m_hWndKit = nullptr;
    HWND m_hWnd = nullptr;
    bool m_bGardeRedessin = false;
    NCGLImage* m_pImage = nullptr;
    bool m_bImage = false;
    int m_nLargeur = 1;
    int m_nHauteur = 1;
    bool m_bOmbres = false;
    bool m_bPassesSupplementaires = false;
    bool m_bListesFines = true;
    int m_nNumeroVue = 0;
    std::unique_ptr<NCContexteGL> m_pContexte;
    bool m_bDoubleTampon = false;
    bool m_bPresentation = true;
    bool m_bExtensionsPretes = false;

    bool m_bCouleurForcee = false;
    bool m_bCompilationListe = false;
    bool m_bTextures = true;
    bool m_bFondu = false;
    bool m_bSansMelange = false;
    float m_fEtendueVue = 100.0f;
    NCListeD<NCRepere3D> m_pileReperes;
    NCRepere3D m_repereCourant;
    NCRepere3D m_repereVue;
    float m_fLongueurOmbre = 10000.0f;
    int m_nReferenceStencil = 127;
    bool m_bStencilDoubleFace = false;
    NCListeS<NCLight*>* m_pLumieres = nullptr;
    int m_nLumiereOmbre = 0;
    float m_fNiveauAmbiant = 0.2f;
    bool m_bManipulation = false;
    int m_nPasseTransparence = 0;
    int m_nRedessins = 0;
    float m_fDebutSecteur = 0.0f;
    float m_fOuvertureSecteur = 90.0f;
    NCListeS<NCPlansCoupe*> m_plansCoupe;
    int m_nIndexRepereCoupe = 0;
    int m_nNumeroPlansCoupe = 0;
    bool m_bCoupeAutorisee = false;
};

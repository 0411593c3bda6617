#pragma once
// The window-free OpenGL scene: the drawing state that objects read while they draw into
// whatever context is current (display mode, view number, frame stack, forced colour,
// display-list compilation, fade and shadow parameters). The window classes add the context.
#include "core/containers/NCListeD.h"
#include "core/containers/NCListeS.h"
#include "core/geometry/NCRepere3D.h"

class NCLight;
class NCPlansCoupe;

class CGL {
public:
    CGL();
    CGL(const CGL&) = delete;
    CGL& operator=(const CGL&) = delete;
    virtual ~CGL();

    // Display mode of the current drawing (11 picking, 14 transparency pass, 15-20 images).
    int GetModeAffichage() const { return m_nModeAffichage; }
    void SetModeAffichage(int mode) { m_nModeAffichage = mode; }
    // View number: the index of this view in every object's property list.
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
    // The scene extent that, divided by the smaller window side, gives one pixel's size.
    float GetEtendueVue() const { return m_fEtendueVue; }
    void SetEtendueVue(float etendue) { m_fEtendueVue = etendue; }
    int GetLargeur() const { return m_nLargeur; }
    int GetHauteur() const { return m_nHauteur; }
    void SetTaille(int largeur, int hauteur);

    // The model frame of the drawing and the stack of frames pushed by nested objects.
    NCRepere3D& GetRepereCourant() { return m_repereCourant; }
    void SetRepereCourant(const NCRepere3D& repere) { m_repereCourant = repere; }
    NCListeD<NCRepere3D>& GetPileReperes() { return m_pileReperes; }

    // The viewing frame saved at the last view setting.
    const NCRepere3D& GetRepereVue() const { return m_repereVue; }
    void SetRepereVue(const NCRepere3D& repere) { m_repereVue = repere; }
    // Takes the viewing frame from the current GL model-view matrix.
    void SauveRepereVue();

    // True when OpenGL renders for picking (GL_SELECT); false without a context.
    bool EstModeSelection() const;

    // Shadow volumes.
    float GetLongueurOmbre() const { return m_fLongueurOmbre; }
    void SetLongueurOmbre(float longueur) { m_fLongueurOmbre = longueur; }
    int GetReferenceStencil() const { return m_nReferenceStencil; }
    void SetReferenceStencil(int reference) { m_nReferenceStencil = reference; }
    bool IsStencilDoubleFace() const { return m_bStencilDoubleFace; }
    void SetStencilDoubleFace(bool disponible) { m_bStencilDoubleFace = disponible; }
    // Shadowed rendering: drawn in the final pass only by the cut-away objects.
    bool IsOmbres() const { return m_bOmbres; }
    void SetOmbres(bool ombres) { m_bOmbres = ombres; }
    // A view manipulation (rotation, zoom) is in progress.
    bool IsManipulation() const { return m_bManipulation; }
    void SetManipulation(bool manipulation) { m_bManipulation = manipulation; }
    // The lights of the simulation (not owned) and the one whose shadow volumes are drawn.
    NCListeS<NCLight*>* GetLumieres() const { return m_pLumieres; }
    void SetLumieres(NCListeS<NCLight*>* lumieres) { m_pLumieres = lumieres; }
    int GetLumiereOmbre() const { return m_nLumiereOmbre; }
    void SetLumiereOmbre(int i) { m_nLumiereOmbre = i; }
    // Transparency pass state: 0 none, 1 opaque pass, 2 transparent pass.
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

    // Redraw request of the window; the base only counts it.
    virtual void Redessine();
    int GetNombreRedessins() const { return m_nRedessins; }

protected:
    int m_nModeAffichage = 0;
    int m_nNumeroVue = 0;
    bool m_bCouleurForcee = false;
    bool m_bCompilationListe = false;
    bool m_bTextures = true;
    bool m_bFondu = false;
    bool m_bSansMelange = false;
    float m_fEtendueVue = 100.0f;
    int m_nLargeur = 1;
    int m_nHauteur = 1;
    NCListeD<NCRepere3D> m_pileReperes;
    NCRepere3D m_repereCourant;
    NCRepere3D m_repereVue;
    float m_fLongueurOmbre = 10000.0f;
    int m_nReferenceStencil = 0;
    bool m_bStencilDoubleFace = false;
    bool m_bOmbres = false;
    NCListeS<NCLight*>* m_pLumieres = nullptr;
    int m_nLumiereOmbre = 0;
    bool m_bManipulation = false;
    int m_nPasseTransparence = 0;
    int m_nRedessins = 0;
    float m_fDebutSecteur = 0.0f;
    float m_fOuvertureSecteur = 90.0f;
    NCListeS<NCPlansCoupe*> m_plansCoupe;
    int m_nIndexRepereCoupe = 0;
    int m_nNumeroPlansCoupe = 0;
};

#pragma once
// The cut-plane panel: the planes of the plan's cut-plane element while a simulation is
// loaded, each plane's orientation, position, stock, appearance and colour; the plane edited
// shown as a preview in the scenes and, while it moves, as a live cut of its stock. Apply
// gives the stocks the working planes, OK keeps them in the plan, Cancel and Restore bring
// back the planes of the last OK. Modeless, one for the application; it deletes itself with
// its window. The planes are expressed in their stock's own frame, where the scene cuts it.
#include <memory>
#include <vector>

#include "core/geometry/NCVecteur3D.h"
#include "core/system/NCObjetCritical.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCPanneauPlansCoupe.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "ui/controls/NCBoutonsImages.h"

class CScene;
class NCBrut;
class NCAttribut;
class NCGamme;
class NCGammePlansCoupe;
class NCObjetPlansCoupe;
class NCPointMesure;

class CPlansCoupeDlg : public CDialog, public NCObjetCritical, public NCPanneauPlansCoupe {
public:
    enum {
        IDD = 528,
        IDC_NOUVEAU = 2203,
        IDC_SUPPRIMER = 2205,
        IDC_INVERSER = 2314,
        IDC_LIBELLE_BRUT = 2209,
        IDC_BRUT = 2934,
        IDC_CURSEUR = 2202,
        IDC_APPLIQUER = 2207,
        IDC_RESTAURER = 2206,
        IDC_DEVALIDER = 2208,
        IDC_K = 2179,
        IDC_J = 2178,
        IDC_I = 2177,
        IDC_Z = 2196,
        IDC_Y = 2193,
        IDC_X = 2190,
        IDC_LISTE = 2171,
        IDC_AXE_X = 2216,
        IDC_AXE_Y = 2217,
        IDC_AXE_Z = 2218,
        IDC_COMPOSANTES = 2219,
        IDC_NORMALE_SURFACE = 2220,
        IDC_CENTRE_ALESAGE = 2210,
        IDC_COORDONNEES = 2199,
        IDC_POINT_CLIQUE = 2198,
        IDC_COUPE = 2297,
        IDC_CONTOUR = 2296,
        IDC_COULEUR = 2299,
        IDC_TYPE_AFFICHAGE = 2330,
        IDC_SPIN = 2809,
        IDC_PAS = 2808,
        IDC_OPENGL = 3082,
        IDC_TOUS_BRUTS = 3133,
        IDC_PUIT = 2298
    };
    // The colour well's message: the control id and the packed colour.
    static constexpr UINT WM_COULEUR_PUIT = 1125;
    // On the plan and its element of that index (none when out of range); the scene views of
    // the active document pick for the planes while the dialog lives.
    CPlansCoupeDlg(NCGamme* gamme, int element, CWnd* parent);
    ~CPlansCoupeDlg() override;

    BOOL Cree();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CWnd* GetFenetre() override { return this; }
    int GetEtatAlesage() const override;
    void PointClique(const NCPointMesure& point) override;

    NCGammePlansCoupe* GetElement() const { return m_pElement; }
    // The plane selected in the list; null without one.
    NCPlansCoupe* GetPlanSelectionne();
    int GetSelection() const;
    NCAttribut* GetBrut() const { return m_pBrut; }
    int GetModeNormale() const { return m_nModeNormale; }
    int GetModePosition() const { return m_nModePosition; }
    bool IsCoupeDynamique() const { return m_bCoupeDynamique; }
    // The dynamic move's position, 0 to 100, of a plane through the point with that normal;
    // false when it cannot be computed (a null normal, a box of no depth along it).
    bool PositionCurseur(const NCVecteur3D& point, const NCVecteur3D& normale, float& position) const;
    // The point of the plane at that position of the dynamic move.
    bool PointPosition(const NCVecteur3D& normale, float position, NCVecteur3D& point) const;
    // The reference box: the chosen stock's, in its own frame; the 200-wide cube about the
    // origin without one.
    void BoiteReference(NCVecteur3D& min, NCVecteur3D& max) const;

protected:
    void OnSelectionListe();
    void OnNouveau();
    void OnSupprimer();
    void OnInverser();
    void OnOrientation(UINT nID);
    void OnPosition(UINT nID);
    void OnSaisieNormale();
    void OnSaisieNormaleJK();
    void OnSaisiePoint();
    void OnChangeBrut();
    void OnAspect(UINT nID);
    void OnChangeTypeAffichage();
    LRESULT OnCouleurPuit(WPARAM wParam, LPARAM lParam);
    void OnPuit();
    void OnOpenGL();
    void OnTousBruts();
    void OnAppliquer();
    void OnRestaurer();
    void OnDevalider();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnDeltaPas(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClose();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // The scene of the simulation thread; null without one.
    CScene* GetSceneSimulation() const;
    int GetNombreBruts() const;
    NCAttribut* GetBrutIndice(int i) const;
    int IndiceBrut(const NCAttribut* brut) const;
    void SetBrutChoisi(int i);

    void RemplitListe();
    void ActiveControles(bool actif);
    void MontrePlan(const NCPlansCoupe& plan);
    // The controls read into a plane (its number and selection flag kept).
    void LitPlan(NCPlansCoupe& plan);
    void LitNormale(NCPlansCoupe& plan);
    void LitPoint(NCPlansCoupe& plan);
    // The controls' normal or point stored into the selected plane, the slider and the
    // preview following.
    void EnregistreNormale();
    void EnregistrePoint();
    void EnregistrePlan();
    void Selectionne(int i);
    void MontreVecteur(int idX, int idY, int idZ, const NCVecteur3D& v);
    NCVecteur3D LitVecteur(int idX, int idY, int idZ) const;
    void MontreCurseur(const NCPlansCoupe& plan);
    void MontreAspect(int aspect);
    void RemplitTypesAffichage(int aspect);
    void MontreTypeAffichage(int code);
    int LitTypeAffichage();
    int LitAspect() const;
    void SetTypeAffBrut(int type);
    void SetModeNormale(int mode);
    void SetModePosition(int mode);
    // The scenes' pick mode on or off (kept on while the orientation or position needs picks).
    void ModeClic(bool actif);
    void EffacePiques() { m_nPiques = 0; }

    void AppliqueCurseur(int position);
    void CoupeDynamique();
    void RetireCoupeDynamique();
    void MetAJourApercu();
    void MasqueApercu();
    // The working planes applied to the stocks (under the lock), the preview hidden.
    void AppliquePlans();
    // The working planes of the last OK back, and given to the stocks.
    void RestaurePlans();
    void RegleTypeAffichageApplique();
    void RafraichissementFinal();
    // OK, Cancel, closing: whether a simulation thread is there to act on.
    bool IsThread() const;
    void Ferme();

    NCGamme* m_pGamme;
    NCGammePlansCoupe* m_pElement = nullptr;
    NCAttribut* m_pBrut = nullptr;
    std::unique_ptr<NCObjetPlansCoupe> m_pApercu;
    // The one plane of the live cut, given to its stock while it moves.
    NCPlansCoupe m_planDynamique;
    NCBrut* m_pSolideDynamique = nullptr;
    std::vector<NCPlansCoupe*> m_plansAvantDynamique;
    int m_nModeNormale = 4;
    int m_nModePosition = 1;
    bool m_bCoupeDynamique = false;
    bool m_bOpenGL = true;
    bool m_bOpenGLSauve = true;
    DWORD m_nCouleur = 0;
    NCVecteur3D m_premierPoint, m_premierAxe, m_secondPoint, m_secondAxe;
    int m_nPiques = 0;
    int m_nDernierePosition = -1;
    bool m_bDeplacement = false;
    bool m_bFerme = false;
    NCBoutonsImages m_images;
};

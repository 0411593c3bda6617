#pragma once
// The family of the stock, fixture and part dialogs: a combo of the user's objects of the
// kind, a new-object button, the element list, a preview, the two tolerances and, expanded,
// the tab window of the pages that edit the current element. In library mode the dialog
// works on a user's folder; in plan mode on one plan element, whose placement OK also stores.
// The stock and the fixture are object sets; the part overrides the object hooks.
#include "ui/controls/NCBitmapButton.h"
#include <vector>

#include "platform/ui/CComboBox.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/CExpandingDialog.h"
#include "ui/controls/CNumEdit.h"

class CUser;
class CGLWnd;
class NCGammeElementMep;
class NCMiseEnPosition;
class NCObjetElement;
class NCObjetSet;
class SECTabWnd;
class CBrutDlgPositionXP;
class CDefinitionObjetDlg;
class CBrutDlgOffset;
class CBrutDlgValidation;
class CNomObjetDlg;
class NCFile;

// What tells the members of the family apart.
struct NCModeleObjetDlg {
    UINT dialogue;
    int cleTitre;      // [2,n,0,0] title, [2,n,1,0] name label, [2,n,2,0] list label, [2,n,5..7,0] columns
    int cleNouveau[2]; // [2,a,b,0] the new-object button
    int repertoire;    // user directory slot
    const char* motif;
    int typeGamme;   // plan element type
    int classeObjet; // object class of the placement records
    int combo, libelleCombo, nouveau, liste, libelleListe;
    int nouvelElement, supprimeElement, monte, descend;
    int sauver, details;
    int marquesReduit[4];  // save, OK, Cancel, details
    int marquesDeploye[4]; // the same, expanded
    int apercu;
    int libelleTolerance, libelleRevolution;
    UINT bitmapNouveau; // the new-object button's picture
};

class CObjetDlg : public CExpandingDialog {
    DECLARE_DYNAMIC(CObjetDlg)
public:
    enum {
        IDC_CADRE = 1071,
        IDC_TOL_FACETTES = 3087,
        IDC_SPIN_FACETTES = 3088,
        IDC_TOL_REVOLUTION = 3090,
        IDC_SPIN_REVOLUTION = 3091,
        IDC_TOL = 3092,
        IDC_ONGLETS = 1372,
        IDC_ETAT_LIBELLE = 3028,
        IDC_ETAT_3 = 3030,
        IDC_ETAT_1 = 3031,
        IDC_ETAT_2 = 3032,
        IDC_GROUPE_TOL = 3117,
    };

    // Library mode: a user's folder and a file name in it (empty: the first of the list).
    CObjetDlg(const NCModeleObjetDlg& modele, CUser* utilisateur, const CString& nom, CWnd* pParent);
    // Plan mode: the object of the plan element at that index of the active plan.
    CObjetDlg(const NCModeleObjetDlg& modele, const CString& nom, int elementGamme, CWnd* pParent);
    ~CObjetDlg() override;

    // What the pages ask.
    NCObjetSet* GetObjetSet() { return m_pObjetSet; }
    virtual NCObjetElement* GetElementCourant();
    int GetIndiceCourant() const { return m_nIndiceCourant; }
    CUser* GetUtilisateur() const { return m_pUtilisateur; }
    bool IsModeGamme() const { return m_bModeGamme; }
    const CString& GetNomObjet() const { return m_sNomObjet; }
    virtual void SelectionneElement(int i);
    virtual void RafraichitElementCourant();
    virtual void RafraichitVue(bool ajuste);
    virtual void RafraichitPages();
    virtual void AppliqueTolerances();
    float GetToleranceFacettisation();
    float GetToleranceRevolution();
    // The edited plan element in plan mode; null otherwise.
    NCGammeElementMep* GetElementGamme() const;
    // The object is there (a loaded set, or the part element).
    virtual bool HasObjet() const { return m_pObjetSet != nullptr; }
    virtual bool IsDefinitionValide() { return true; }
    CGLWnd* GetApercu() const { return m_pApercu; }
    CBrutDlgPositionXP* GetPagePosition() const { return m_pPagePosition; }
    CDefinitionObjetDlg* GetPageDefinition() const { return m_pPageDefinition; }
    CBrutDlgOffset* GetPageOffset() const { return m_pPageOffset; }
    CBrutDlgValidation* GetPageValidation() const { return m_pPageValidation; }
    // Readiness indicator; the validation page tells it when it refreshes.
    virtual void MajEtatArbel() {}
    // The current element changed or was edited (the stock and part hand it to their
    // validation page).
    virtual void ElementSelectionne() {}
    // The current element was rebuilt from a file: the stock and the part check it again
    // with the object's facet tolerance.
    void ElementRecalcule();
    // A tab was chosen: leaving the offset page with settings not applied asks to apply them.
    void OnChangeOnglet(int nOnglet);
    CNumEdit& GetEditTolerance() { return m_editTolerance; }
    CNumEdit& GetEditRevolution() { return m_editRevolution; }
    CGridListCtrl& GetListe() { return m_liste; }
    SECTabWnd* GetOnglets() const { return m_pOnglets; }

    // Commands, also called by the tests.
    void OnNouvelElement();
    void OnSupprimeElement();
    virtual void OnNouveau();
    void OnSelChangeNom();
    virtual void OnSauver();
    virtual void OnTol();

    // Whether the object may be written: an administrator writes anything; another user only
    // his own folders (library mode) or an object named by a relative path (plan mode).
    bool PeutEcrire() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void EtatChange(int nNouvelEtat) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The pages of the tab window, in tab order, with their labels.
    virtual void CreePages() = 0;
    virtual CString LibelleOnglet(int i) const = 0;
    // An empty object of the kind, to check files against and to write a new one.
    virtual NCFile* CreeObjetVide() const = 0;
    virtual void ChargeObjet(const CString& nom);
    virtual bool IsObjetModifie() const;
    virtual void SetObjetModifie(bool modifie);
    virtual float GetToleranceObjet() const;
    virtual float GetToleranceRevolutionObjet() const;
    virtual void SetTolerancesObjet(float tolerance, float revolution);
    // Writes the object; 0 when written.
    virtual int EcritObjet(const CString& chemin);
    // The collision files of the elements, once the object is written there.
    virtual void EcritCollisions(const CString& chemin);
    // A file of the list stands for an object of the kind.
    virtual bool IsFichierObjet(const CString& chemin) const;
    // The layout after a new or unloaded object: expanded with elements, else collapsed.
    virtual void ApresChargement(bool ajuste);
    virtual CGLWnd* CreeApercu();
    virtual int GetNbElements() const;
    virtual NCObjetElement* ElementNumero(int i);
    // After a successful load: the stock validates files of older versions.
    virtual void ApresLecture();
    // The refaceted and approximated variants' collision files (stock and part).
    virtual void EcritVariantes(NCObjetElement&) {}
    virtual CNomObjetDlg* CreeDialogueNom() const = 0;
    // What OnNouveau writes for a new object (the part writes an element, not a part).
    virtual NCFile* CreeObjetVideEcrit() const;
    // The layout once a new object was written and loaded.
    virtual void ApresNouveau();
    // Whether OnTol rebuilds the element.
    static bool ARefaire(NCObjetElement& e, float tolerance, float revolution);
    // An element rebuilt by OnTol (the stock validates it).
    virtual void ApresReconstruction(NCObjetElement&, float) {}
    // Asks to save a modified object before it is left; false when the user cancels.
    bool ProposeSauvegarde();
    void RemplitLigne(NCObjetElement* element, int ligne);
    void RemplitListe();
    void ListeFichiers();
    void Collapse();
    void OnDetails();
    void Pas(CNumEdit& edit, int delta);
    CString CheminObjet() const;

    NCModeleObjetDlg m_modele;
    CUser* m_pUtilisateur = nullptr;
    bool m_bModeGamme = false;
    int m_nElementGamme = -1;
    CString m_sNomObjet;
    NCObjetSet* m_pObjetSet = nullptr;
    NCObjetElement* m_pElementCourant = nullptr;
    int m_nIndiceCourant = -1;
    std::vector<CDialog*> m_pages; // owned, in tab order
    CDefinitionObjetDlg* m_pPageDefinition = nullptr;
    CBrutDlgPositionXP* m_pPagePosition = nullptr;
    CBrutDlgOffset* m_pPageOffset = nullptr;
    CBrutDlgValidation* m_pPageValidation = nullptr;
    SECTabWnd* m_pOnglets = nullptr;
    CGLWnd* m_pApercu = nullptr;
    CNumEdit m_editTolerance;
    CNumEdit m_editRevolution;
    CComboBox m_combo;
    // The picture buttons: new object, the list's four buttons, "Tol", save, OK, Cancel;
    // Details shows the arrow of the state it leads to.
    NCBitmapButton m_boutons[9];
    NCBitmapButton m_details;
    CGridListCtrl m_liste;
    int m_nDernierOnglet = 0;
    bool m_bFocusListe = false;
};

#pragma once
// The machine dialog: the user chooses a machine installation of a machines folder, its
// kinematics and its controller, sees it in a 3-D preview, sets it up on five pages
// (shown when the dialog is expanded), creates new installations and kinematics, saves the
// installation with a preview picture, shows the controller's loading errors and starts
// the machine builder on the kinematics. In plan mode the installation is the one a plan
// element names.
#include <string>
#include <vector>

#include "platform/mfc/CGdiObjets.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/SECTabWnd.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCComboBox.h"
#include "ui/controls/NCStatic.h"
#include "ui/controls/CExpandingDialog.h"
#include "ui/gl/NCMachineGLWnd.h"

class CMachineDlgAssociations;
class CMachineDlgGeneral;
class CMachineDlgMULVO;
class CMachineDlgParamUlvo;
class CMachineDlgTolerance;
class CUser;
class NCMachine;
class NCMachineMove;

class CMachineDlg : public CExpandingDialog {
public:
    enum {
        IDD = 276,
        IDC_NOM = 1027,
        IDC_CONTROLEUR = 1028,
        IDC_CINEMATIQUE = 1030,
        IDC_NOUVELLE = 1068,
        IDC_TRAVEX = 4096,
        IDC_ERREURS = 1035,
        IDC_SAUVE = 1050,
        IDC_DETAILS = 1044,
        IDC_CADRE = 1071,
        IDC_ONGLETS = 1372,
        IDC_APERCU = 1056,
        IDC_IMAGE = 4119,
        IDC_AIDE = 4125,
        ID_FENETRE_ONGLETS = 0xE900
    };

    // Free mode: any installation of the user's machines folder.
    CMachineDlg(CUser* utilisateur, const CString& nom, CWnd* parent = nullptr);
    // Plan mode: the installation of the plan element at that position, for the current user.
    CMachineDlg(const CString& nom, int position, CWnd* parent = nullptr);
    ~CMachineDlg() override;

    // The machine dialog of a page (the parent of the page's tab window), or null.
    static CMachineDlg* Hote(CWnd* page);
    // The installation of a page's machine dialog, or null.
    static NCMachineMove* Depuis(CWnd* page);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- services for the pages ----
    NCMachineMove* GetMachineMove() const { return m_pMachineMove; }
    CUser* GetUtilisateur() const { return m_pUtilisateur; }
    void AfficheBitmap(HBITMAP bitmap);
    void MontreBitmap(bool montre);
    void SetTexteAide(const CString& texte);
    void MontreTexteAide(bool montre);

    // ---- listings of the user's folders ----
    // Installation names relative to the machines folder (shortcuts included), checked.
    static void ListeMachines(CUser* utilisateur, CStringList& liste);
    // Controller definitions relative to the controllers folder.
    static void ListeControleurs(CUser* utilisateur, CStringList& liste);
    // Leaf names of the kinematics folders below the machines folder.
    static void ListeCinematiques(CUser* utilisateur, CStringList& liste);

    // Loads the named installation again, with the kinematics and controller given (null:
    // the file's own).
    void ChargeMachine(const CString* cinematique, const CString* controleur);
    // The installation is loaded with its kinematics and controller and they agree.
    bool IsMachineComplete() const;
    const CString& GetNomMachine() const { return m_nom; }
    bool IsModeGamme() const { return m_bModeGamme; }
    // The program and arguments that start the machine builder on a kinematics.
    CString GetProgrammeTravex() const;
    std::vector<std::string> GetArgumentsTravex(const CString& cinematique) const;
    // The full path of the installation file (a shortcut's target).
    CString GetCheminMachine() const;

    CMachineDlgGeneral& GetPageGeneral() { return *m_pGeneral; }
    CMachineDlgAssociations& GetPageAssociations() { return *m_pAssociations; }
    CMachineDlgTolerance& GetPageTolerance() { return *m_pTolerance; }
    CMachineDlgMULVO& GetPageCorrespondance() { return *m_pCorrespondance; }
    CMachineDlgParamUlvo& GetPageMenu() { return *m_pMenu; }
    SECTabWnd& GetOnglets() { return m_onglets; }
    NCMachineGLWnd& GetApercu() { return m_apercu; }

protected:
    void EtatChange(int etat) override;
    void OnChangeNom();
    void OnChangeControleur();
    void OnChangeCinematique();
    void OnNouvelle();
    void OnTravex();
    void OnSauve();
    void OnErreurs();
    DECLARE_MESSAGE_MAP()

private:
    void Initialise();
    void RemplitMachines();
    void RemplitCinematiques();
    void RemplitControleurs();
    void AfficheMachine();
    void AfficheMachineValide();
    void SelectionneCombos();
    void MetAJourApercu(bool reinitialise);
    void MetAJourPages();
    void RedessineApercu();
    void SauveApercu(const CString& chemin);
    // Writes the installation; false when nothing was written.
    bool Sauve();
    // Offers to save a modified installation before it is left; false when the user cancels.
    bool ProposeSauvegarde();
    // The installation lies outside the current user's machines folder and the user may not
    // write there.
    bool IsHorsDossiersUtilisateur() const;
    void LibereMachine();
    void EcritPages();
    void PlaceBoutons(bool deploye);
    // Chooses the open plan's installation (free mode); false when there is none or it has
    // no machine definition.
    bool ChoisitInstallationCourante();
    // Starts the machine builder on a kinematics, waits for it and reloads the installation.
    void LanceTravex(const CString& cinematique);
    CString TexteCombo(int id) const;
    bool IsPlaceholder(int id) const;

    CButton m_nouvelle, m_travex, m_erreurs;
    NCComboBox m_comboNom;
    CComboBox m_comboControleur, m_comboCinematique;
    SECTabWnd m_onglets;
    // The picture buttons: new installation, start Travex, OK, Cancel and save; Details shows
    // the arrow of the state it leads to.
    NCBitmapButton m_boutons[5];
    NCBitmapButton m_details;
    // The pages' prompt, on white.
    NCStatic m_aide;
    CMachineDlgAssociations* m_pAssociations;
    CMachineDlgTolerance* m_pTolerance;
    CMachineDlgGeneral* m_pGeneral;
    CMachineDlgMULVO* m_pCorrespondance;
    CMachineDlgParamUlvo* m_pMenu;
    NCMachineMove* m_pMachineMove = nullptr;
    NCMachine* m_pMachine = nullptr;
    CUser* m_pUtilisateur;
    CString m_nom;
    CFont m_police;
    bool m_bModeGamme;
    int m_nPosition;
    NCMachineGLWnd m_apercu;
};

#pragma once
// The tool-library dialog: one library of tool assemblies in a list, the selected assembly in
// a 3-D preview and, expanded, the page set of its tool's family (milling, turning, other
// tools). The pages and their sub-dialogs reach the library and the selected assembly only
// through the host operations below. The dialog owns the library it edits; the reference
// library (the user's templates, one assembly a tool type) stays with the application.
#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/SECTabWnd.h"
#include "ui/controls/CExpandingDialog.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/CGridListCtrl.h"

class CImageList;
class CStringList;
class CUser;
class COutilsDlgAccessoire;
class COutilsDlgAttachement;
class COutilsDlgAttachementTournage;
class COutilsDlgAutresParametres;
class COutilsDlgCorrection;
class COutilsDlgDefinitionAutres;
class COutilsDlgRallonge;
class COutilsDlgRallongeTournage;
class COutilsDlgDefinition;
class COutilsDlgDefinitionTournage;
class COutilsDlgParametres;
class COutilsDlgTourParametres;
class NCOutil;
class NCOutilLib;
class NCOutilLibElement;
class NCOutlibGLWnd;
struct NMHDR;

class COutilsDlg : public CExpandingDialog {
public:
    enum {
        IDD = 291,
        IDC_CADRE = 1071,
        IDC_LIBELLE_LIBRAIRIE = 1107,
        IDC_LIBRAIRIE = 1108,
        IDC_NOUVELLE = 1109,
        IDC_LIBELLE_OUTILS = 1110,
        IDC_LISTE = 1340,
        IDC_FRAISE = 1369,
        IDC_SUPPRIME = 1370,
        IDC_TOURNAGE = 1374,
        IDC_MODELE = 1375,
        IDC_PALPEUR = 1376,
        IDC_APERCU = 1123,
        IDC_PARAMETRES = 3115,
        IDC_PAGES = 1372,
        IDC_SAUVER = 1121,
        IDC_DETAILS = 1122,
        IDC_IMPORTER = 1380,
        IDC_EXPORTER = 1040
    };
    enum { NB_COLONNES = 6 };
    // The page sets, by tab container.
    enum { JEU_FRAISAGE = 0, JEU_TOURNAGE = 1, JEU_AUTRES = 2, NB_JEUX = 3 };

    // For the user interface: the user whose folders are used and a library name (relative
    // to the user's tool-library folder, or absolute; empty for none).
    COutilsDlg(CUser* utilisateur, const CString& nom, CWnd* parent);
    // On a plan element of type 6: its library name and its position number in the plan; the
    // user is the current user.
    COutilsDlg(const CString& nom, int numeroElement, CWnd* parent);
    ~COutilsDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnCancel() override;

    // ---- host operations of the pages ----
    NCOutilLib* GetLibrairie() const { return m_pLib; }
    CUser* GetUtilisateur() const { return m_pUtilisateur; }
    int GetLigneSelection();
    NCOutil* GetOutilCourant();
    NCOutilLibElement* GetElementCourant();
    NCOutil* GetAttachementCourant() const { return m_pAttachementCourant; }
    NCOutil* GetAccessoireCourant() const { return m_pAccessoireCourant; }
    NCOutil* GetRallongeCourante();
    int ChangeAttachement(int type);
    int ChangeAccessoire(int type);
    int ChangeRallonge(int type);
    void SetElementCourant(NCOutilLibElement* element);
    // Gives the selected assembly a cutting tool of that type: the reference library's
    // template of the type when it has one (its holder, extension and accessory too; the
    // tool keeps its numbers, phase and reference), else a new tool of the type; the
    // assembly becomes current. Null without a selected assembly or for an unknown type.
    NCOutil* ChangeTypeOutil(int type);
    void MetAJourLigne(int ajuste);
    // The selected row's image and type name, from the tool's type.
    void MetAJourTypeLigne(const NCOutil& outil);
    void MetAJourPages();
    void AfficheJeuPages(int famille);
    // 0 redraw (refit when the row changed), 1 the X-Z view, 2 refit.
    void MetAJourVue(int mode);
    static int GetImageType(int type);
    // The first assembly of the library whose cutting tool has the type; -1 when none.
    static int ChercheType(NCOutilLib* lib, int type);
    bool TraiteTouche(const MSG* message);
    // A 2-D CAD drawing (full path) chosen for a milling cutter: the milling extension and
    // holder pages take their parts from it, then they and the correction page are refreshed.
    void SetFichierCAO2D(const CString& chemin);

    // ---- the list ----
    void RemplitListe();
    bool SelectionneElement(int ligne);
    // The first row whose column 0 reads as the call number; -1 when none.
    int ChercheLigne(unsigned int numero);
    CGridListCtrl& GetListe() { return m_liste; }
    CComboBox& GetChoixLibrairie() { return m_choix; }
    const CString& GetNomLibrairie() const { return m_nomLibrairie; }
    NCOutlibGLWnd* GetApercu() const { return m_pApercu; }
    SECTabWnd& GetJeu(int jeu) { return m_jeux[jeu]; }
    int GetLigneApercu() const { return m_nLigneApercu; }
    COutilsDlgDefinition* GetPageDefinition() const { return m_pDefinition; }
    COutilsDlgParametres* GetPageParametres() const { return m_pParametres; }
    COutilsDlgDefinitionTournage* GetPageDefinitionTournage() const { return m_pDefinitionTour; }
    COutilsDlgTourParametres* GetPageParametresTournage() const { return m_pParametresTour; }
    COutilsDlgCorrection* GetPageCorrection(int jeu) const { return m_pCorrections[jeu]; }
    // The holder page of the milling or other-tools set.
    COutilsDlgAttachement* GetPageAttachement(int jeu) const;
    COutilsDlgAttachementTournage* GetPageAttachementTournage() const { return m_pAttachementTournage.get(); }
    // The extension page of the milling or other-tools set.
    COutilsDlgRallonge* GetPageRallonge(int jeu) const;
    COutilsDlgRallongeTournage* GetPageRallongeTournage() const { return m_pRallongeTournage.get(); }
    COutilsDlgAccessoire* GetPageAccessoire(int jeu) const { return m_pAccessoires[jeu].get(); }
    COutilsDlgDefinitionAutres* GetPageDefinitionAutres() const { return m_pDefinitionAutres.get(); }
    COutilsDlgAutresParametres* GetPageAutresParametres() const { return m_pAutresParametres.get(); }
    bool IsModePlan() const { return m_nModeGamme != 0; }
    bool IsDeploye() const { return GetEtat() == ETAT_DEPLOYE; }

    // ---- library files ----
    NCOutilLib* OuvreLibrairie(const CString& nom);
    // A library loaded from a name or path without showing it; null when it cannot be read.
    NCOutilLib* ChargeLibrairie(const CString& nom);
    // The library names of the user's tool-library folder and its subfolders, relative to it.
    CStringList* ListeLibrairies();
    // Writes the reference library when it is modified; refused with the write failure's
    // message when its file did not read at the opening.
    void SauveReference();
    // Fills the chooser, opens the library, and loads the reference library: a missing file
    // is created empty, an unreadable one is said and never written.
    void InitialiseLibrairies();
    // Plan-element mode: the assemblies the plan uses from this library first, in order of
    // first use.
    void TrieOutilsGamme();
    NCOutilLib* GetLibrairieReference() const { return m_pReference; }
    // Saves the open library to its file under the user's rights: 0 written, 1 refused, 2 the
    // write failed (each with its message), -1 no library.
    int Sauve();

protected:
    void EtatChange(int etat) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Construit();
    void CreePages();
    void DeplaceBoutons(bool deploye);
    void ApresChangementLibrairie();
    void EcritLigne(int ligne, NCOutil* outil);
    static CString TextePartie(const NCOutil* partie, int base);
    // The rights rule before a library is replaced: true to save, false when the user may
    // not (after the message) and the answer is in `reponse`.
    bool PeutRemplacer(int& reponse);
    bool PeutSauver();
    CString CheminLibrairie() const;

    void OnSelectionLibrairie();
    void OnNouvelleLibrairie();
    void OnSauver();
    void OnImporter();
    void OnNouvelOutil(int type);
    void OnSupprime();
    void OnModele();
    void OnParametresLibrairie();
    void OnTriColonne(int colonne);
    void OnChangementLigne(int ligne);
    void OnCelluleEditee(int ligne, int colonne);

    NCOutlibGLWnd* m_pApercu = nullptr;
    SECTabWnd m_jeux[NB_JEUX];
    CComboBox m_choix;
    // The picture buttons: new library, the five list buttons, parameters, save, OK and
    // Cancel; Details shows the arrow of the state it leads to.
    NCBitmapButton m_boutons[10];
    NCBitmapButton m_details;
    CGridListCtrl m_liste;
    NCOutilLib* m_pLib = nullptr;
    NCOutilLib* m_pReference = nullptr;
    // The reference library of a dialog run without the simulator's application.
    std::unique_ptr<NCOutilLib> m_pReferencePropre;
    // The reference file exists but did not read: it is never written over.
    bool m_bReferenceIllisible = false;
    NCOutil* m_pOutilCourant = nullptr;
    NCOutil* m_pAttachementCourant = nullptr;
    NCOutil* m_pAccessoireCourant = nullptr;
    NCOutil* m_pRallongeCourante = nullptr;
    std::unique_ptr<CImageList> m_pImages;
    CString m_nomLibrairie;
    CUser* m_pUtilisateur = nullptr;
    int m_nModeGamme = 0;
    int m_nLigneSelection = -1;
    int m_nTri[NB_COLONNES] = {-1, -1, -1, -1, -1, -1};
    int m_nLigneApercu = -1;
    int m_nNumeroElement = -1;
    COutilsDlgDefinition* m_pDefinition = nullptr;
    COutilsDlgParametres* m_pParametres = nullptr;
    COutilsDlgDefinitionTournage* m_pDefinitionTour = nullptr;
    COutilsDlgTourParametres* m_pParametresTour = nullptr;
    COutilsDlgCorrection* m_pCorrections[NB_JEUX] = {nullptr, nullptr, nullptr};
    // Holder pages: milling and other tools, turning.
    std::unique_ptr<COutilsDlgAttachement> m_pAttachements[2];
    std::unique_ptr<COutilsDlgAttachementTournage> m_pAttachementTournage;
    // Extension pages: milling and other tools, turning.
    std::unique_ptr<COutilsDlgRallonge> m_pRallonges[2];
    std::unique_ptr<COutilsDlgRallongeTournage> m_pRallongeTournage;
    std::unique_ptr<COutilsDlgAccessoire> m_pAccessoires[NB_JEUX];
    // The definition and parameters pages of the other tools.
    std::unique_ptr<COutilsDlgDefinitionAutres> m_pDefinitionAutres;
    std::unique_ptr<COutilsDlgAutresParametres> m_pAutresParametres;
};

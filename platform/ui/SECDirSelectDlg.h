#pragma once
// The folder chooser: a dialog of the layer with the path being chosen (an edit, showing it
// in the host's form as the line of the current folder does), the
// current folder and its subfolders (a double click or Return on one opens it, ".." goes up)
// and the drives of the drive table. OK takes the edited path when it names a folder (Windows
// form, converted at the file seam); otherwise it says so and stays open. A derived dialog adds
// its own controls in OnInitDialog (the controls' ids are below).
#include "platform/ui/CDialog.h"
#include "platform/ui/NCModuleRessources.h"

#define SECDIR_CHEMIN_COURANT 1088
#define SECDIR_ETIQUETTE_DOSSIERS 1089
#define SECDIR_ETIQUETTE_NOM 1090
#define SECDIR_ETIQUETTE_LECTEURS 1091
#define SECDIR_DOSSIERS 1121
#define SECDIR_LECTEURS 1137
#define SECDIR_NOM 1152
#define SECDIR_RESEAU 1037
#define SECDIR_AIDE 1038

// The chooser's texts: the program's string table gives them under these ids (a program of one
// language in neither lists them in its resources), otherwise the chooser's own texts in the
// interface's language (GetLangueInterface), French or else English. The message on a
// missing folder holds %s where the typed folder goes.
#define SECDIR_IDS_TITRE 62368          // "Choose a folder"
#define SECDIR_IDS_NOM 62369            // "Folder &name:"
#define SECDIR_IDS_DOSSIERS 62370       // "&Folders:"
#define SECDIR_IDS_LECTEURS 62371       // "Dri&ves:"
#define SECDIR_IDS_ANNULER 62372        // "Cancel"
#define SECDIR_IDS_AIDE 62373           // "&Help"
#define SECDIR_IDS_RESEAU 62374         // "Net&work..."
#define SECDIR_IDS_DOSSIER_ABSENT 62375 // "The folder %s does not exist."

class SECDirSelectDlg : public CDialog {
    DECLARE_DYNAMIC(SECDirSelectDlg)
public:
    explicit SECDirSelectDlg(LPCTSTR lpszTitle = nullptr, DWORD dwFlags = 0, LPCTSTR lpszInitialDir = nullptr,
                             CWnd* pParentWnd = nullptr);
    ~SECDirSelectDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The folder chosen (after OK), in Windows form.
    CString GetPath() const { return m_strChemin; }
    void GetPath(CString& chemin) const { chemin = m_strChemin; }
    // The folder whose subfolders the list shows.
    CString GetDossierCourant() const { return m_strCourant; }
    // Opens a folder (Windows form); false when it is not one.
    bool Ouvre(const CString& dossier);

    DWORD m_dwFlags = 0;

protected:
    // The dialog's template; a derived chooser adds its controls to it.
    virtual NCModeleDialogue Modele() const;
    void OnDoubleClicDossier();
    void OnChoixDossier();
    void OnChoixLecteur();
    void OuvreSelection();
    DECLARE_MESSAGE_MAP()

    CString m_strTitre;
    CString m_strCourant;
    CString m_strChemin;
};

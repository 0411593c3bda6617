#pragma once
// The login of a stand-alone start: the user picks a user of the users directory, types that
// user's password and may pick one of the user's profiles. OK makes the user current, loads
// the user's preferences and hands the chosen profile back.
#include "apps/Kalvex8/NCPBitmapButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"

class CUser;

namespace kalvex {

class CUserLoginKalvexDlg : public CDialog {
public:
    enum {
        IDD = 162,
        IDC_UTILISATEUR = 1183,
        IDC_MOT_DE_PASSE = 1027,
        IDC_PROFILS = 6100,
        IDC_IMAGE = 1182,
        IDC_OK = 6090,
        IDC_ANNULER = 6089
    };

    explicit CUserLoginKalvexDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override { Valide(); }
    void RemplitProfils();
    void Valide();
    // The chosen profile (a path in the user's profile folder), empty for a new profile.
    const CString& GetProfil() const { return m_profil; }
    CUser* GetUtilisateur() const { return m_pUtilisateur; }
    // The user shown first (the command line's user, when the hand-off did not name it).
    void SetPreselection(const CString& nom) { m_preselection = nom; }

protected:
    void OnSelectionUtilisateur();
    void OnSelectionProfil();
    void OnDoubleClicProfil();
    void OnBoutonAnnuler() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_utilisateurs;
    CEdit m_motDePasse;
    CListBox m_profils;
    NCPBitmapButton m_ok;
    NCPBitmapButton m_annuler;
    CString m_profil;
    int m_selection = -1;
    int m_precedent = -1;
    CUser* m_pUtilisateur = nullptr;
    CString m_preselection;
};

} // namespace kalvex

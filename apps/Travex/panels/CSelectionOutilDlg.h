#pragma once
// Chooses the tool shown in one head of the machine: an assembly of a tool library of the
// user's library folder, or the default milling or turning tool, with a preview. Cancel gives
// the entry back the tool it had.
#include <memory>

#include "apps/Travex/common/GestionsAffichage.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CImageList.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCOutil;
class NCOutlibGLWnd;

namespace travex {

class CSelectionOutilDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 223,
        IDC_LIBRAIRIE = 1291,
        IDC_FRAISE = 6051,
        IDC_TOUR = 6053,
        IDC_LIBRAIRIES = 6052,
        IDC_OUTILS = 6054
    };

    explicit CSelectionOutilDlg(GestionOutil* entree);
    ~CSelectionOutilDlg() override;

    void RemplitLibrairies();
    void RemplitOutils();
    void AfficheCourant();
    void RafraichitApercu(bool ajuste);
    // The holder or extension text of a column: none, a cylindrical part (two forms), or any
    // other part.
    static CString TextePartie(const NCOutil* partie, int groupe);
    static int ImageOutil(int type);
    CComboBox& GetLibrairies() { return m_librairies; }
    CGridListCtrl& GetOutils() { return m_outils; }
    const CString& GetCheminLibrairie() const { return m_chemin; }
    NCOutlibGLWnd* GetApercu() const { return m_pApercu.get(); }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnCancel() override;

    void OnLibrairie();
    void OnFraise() { OutilParDefaut(GestionOutil::TYPE_FRAISE); }
    void OnTour() { OutilParDefaut(GestionOutil::TYPE_TOUR); }
    void OnChoixLibrairie();

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    void OutilParDefaut(int type);
    // The entry loads the chosen library; one that does not load is said.
    void ChargeLibrairie();
    void ModeLibrairie(bool librairie, int radio);

    GestionOutil* m_pEntree;
    GestionOutil m_copie;
    CString m_chemin;
    CComboBox m_librairies;
    bool m_bAucuneLibrairie = false;
    CGridListCtrl m_outils;
    CImageList m_images;
    std::unique_ptr<NCOutlibGLWnd> m_pApercu;
    bool m_bRemplissage = false;
};

} // namespace travex

#pragma once
// A small dialog that asks for one text under a title and a prompt (the extrusion depth).
#include "apps/Kalvex8/NCPBitmapButton.h"
#include "apps/Kalvex8/NCPNumEdit.h"
#include "platform/ui/CDialog.h"

namespace kalvex {

class NCPSaisieDlg : public CDialog {
public:
    enum { IDD = 190, IDC_INVITE = 1108, IDC_TEXTE = 1109 };

    NCPSaisieDlg(const CString& titre, const CString& invite, const CString& texte, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The text as typed.
    const CString& GetTexte() const { return m_texte; }
    NCPNumEdit& GetEdit() { return m_edit; }

private:
    CString m_texte;
    CString m_titre;
    CString m_invite;
    NCPNumEdit m_edit;
    NCPBitmapButton m_ok;
    NCPBitmapButton m_annuler;
};

} // namespace kalvex

#pragma once
// The name of a machine, typed for a new serial or parallel machine, an imported machine or
// a save under another name. The name becomes a folder of the user's machines folder, so it
// must be a plain leaf name: an empty name, a path separator, "..", a control character or a
// character that a file name cannot hold is refused at OK with a message.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

namespace travex {

class CNomMachineDlg : public CDialog {
public:
    enum { IDD = 163, IDC_LIBELLE = 1185, IDC_NOM = 1186 };

    // nouveau: new or imported machine (else save as); serie: a serial machine (also import
    // and save as), else a parallel one.
    CNomMachineDlg(bool nouveau, bool serie, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    const CString& GetNom() const { return m_nom; }
    // True when the name can be a machine folder's name.
    static bool IsNomValide(const CString& nom);

private:
    bool m_bNouveau;
    bool m_bSerie;
    CString m_nom;
    NCBitmapButton m_ok;
    NCBitmapButton m_annuler;
};

} // namespace travex

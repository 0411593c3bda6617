/*
 * Opens the layer's folder chooser with the picker's captions and start folder, and lets a hook
 * refuse OK. BrowseForFolder runs a ChoixDossier, whose OnOK calls ValidateSelection back on the
 * picker; only an accepted, non-empty path lands in m_choisi, which otherwise keeps its former
 * value.
 */
#include "apps/Roviruzavu/CFolderDialog.h"

#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/SECDirSelectDlg.h"

namespace {

// The chooser with the picker's caption and its OK hook.
class ChoixDossier : public SECDirSelectDlg {
public:
    // The base is built first, so it reads the proprietaire parameter: m_proprietaire is not bound
    // yet.
    ChoixDossier(CFolderDialog& proprietaire, const CString& depart, CWnd* parent)
        : SECDirSelectDlg(proprietaire.m_titre.IsEmpty() ? "Open" : proprietaire.m_titre.c_str(), 0,
                          depart.IsEmpty() ? nullptr : depart.c_str(), parent),
          m_proprietaire(proprietaire)
    {
    }
    BOOL OnInitDialog() override
    {
        const BOOL r = SECDirSelectDlg::OnInitDialog();
        if (!m_proprietaire.m_legende.IsEmpty()) SetWindowText(m_proprietaire.m_legende);
        return r;
    }
    void OnOK() override
    {
        CString chemin, status;
        GetDlgItemText(SECDIR_NOM, chemin);
        chemin.Trim();
        // On 0 the return skips the base OnOK, so the dialog stays open for another choice.
        if (!m_proprietaire.ValidateSelection(chemin, status)) {
            if (m_proprietaire.m_statusVoulu && !status.IsEmpty()) MessageBox(status, nullptr, MB_OK);
            return;
        }
        SECDirSelectDlg::OnOK();
    }

private:
    CFolderDialog& m_proprietaire;
};

} // namespace

CFolderDialog::CFolderDialog(const char* titre, const char* selectionInitiale)
    : m_selectionInitiale(selectionInitiale ? selectionInitiale : ""), m_titre(titre ? titre : "")
{
}

int CFolderDialog::ValidateSelection(const CString&, CString& status)
{
    status.Empty();
    return 1;
}

int CFolderDialog::BrowseForFolder(CWnd* proprietaire)
{
    CString depart = m_selectionInitiale;
    if (!depart.IsEmpty()) {
        depart.TrimRight();
        // Takes off one closing separator: "C:\Temp\" starts at "C:\Temp", and a lone "\" becomes
        // empty and falls back to m_racine.
        if (!depart.IsEmpty() && (depart.Right(1) == "\\" || depart.Right(1) == "/"))
            depart = depart.Left(depart.GetLength() - 1);
    }
    if (depart.IsEmpty()) depart = m_racine;
    ChoixDossier choix(*this, depart, proprietaire);
    if (choix.DoModal() != IDOK || choix.GetPath().IsEmpty()) return 0;
    m_choisi = choix.GetPath();
    return 1;
}

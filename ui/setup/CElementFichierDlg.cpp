/*
 * Carries the file choice shared by pages whose element comes from a file: a list of one user
 * folder, and a path field with browsing for files elsewhere. Each way of choosing leads to the
 * derived page's ChargeFichier with a path, and a result of 1 is followed by FichierCharge.
 * Rafraichit works the other way, from the element to the controls, then lets the derived page
 * finish through ApresRafraichit. Derived pages supply the patterns, the control numbers and the
 * folder slot.
 */
#include "ui/setup/CElementFichierDlg.h"

#include <memory>

#include "platform/mfc/CStringList.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/WinControles.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "ui/controls/UtilitairesControles.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

CElementFichierDlg::CElementFichierDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition, int dossier,
                                       const Controles& controles, bool listeLocale)
    : CElementDlg(nIDTemplate, pDefinition), m_nDossier(dossier), m_controles(controles), m_bListeLocale(listeLocale)
{
}

BOOL CElementFichierDlg::OnInitDialog()
{
    CElementDlg::OnInitDialog();
    m_liste.SubclassDlgItem(m_controles.liste, this);
    // The page starts in local mode; Rafraichit later switches it according to the element's file.
    ModeLocal(true);
    return TRUE;
}

CString CElementFichierDlg::NomElement() const
{
    NCObjetElement* e = Element();
    return e ? e->GetNomFichier() : CString();
}

// Sets both buttons explicitly so that exactly one is checked, and enables the path field and
// browse button only in the other mode. It changes controls and m_bLocal, and loads nothing.
void CElementFichierDlg::ModeLocal(bool local)
{
    m_bLocal = local;
    CheckDlgButton(m_controles.local, local ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(m_controles.autre, local ? BST_UNCHECKED : BST_CHECKED);
    ActiveControles(*this, {m_controles.chemin, m_controles.parcourir}, !local);
    if (m_bListeLocale) ActiveControle(*this, m_controles.liste, local);
}

// Fills the list with paths relative to the slot, the same form Rafraichit searches for. Without a
// user or before the list is attached, it leaves everything alone.
void CElementFichierDlg::ListeFichiers()
{
    CUser* u = Utilisateur();
    if (!u || !m_liste.m_hWnd) return;
    m_liste.ResetContent();
    CString dossier = u->GetRepertoire(m_nDossier);
    NCFileSystem::NormaliseRepertoire(dossier);
    // The list of files is owned here; its entries are full paths, shortened one by one below.
    std::unique_ptr<CStringList> fichiers(
        ListeFichiersFiltres(dossier, GetMotifs(), NCFileSystem::MasqueFichiers, true));
    for (POSITION p = fichiers->GetHeadPosition(); p;)
        m_liste.AddString(u->GetCheminRelatif(m_nDossier, fichiers->GetNext(p)));
    if (!fichiers->IsEmpty()) m_liste.SelectString(-1, NCFileSystem::GetNomFichier(fichiers->GetHead()));
    AjusteLargeurComboBox(m_liste);
}

void CElementFichierDlg::Rafraichit()
{
    NCObjetElement* e = Element();
    // Recorded before the early return, so it becomes null when there is no current element.
    m_pElementAffiche = e;
    if (!e || !m_hWnd) return;
    const CString nom = e->GetNomFichier();
    if (nom.IsEmpty()) {
        m_liste.SetCurSel(-1);
        m_sNomListe.Empty();
        ApresRafraichit(false);
        return;
    }
    // A negative result means the file is not in the list, so the page switches to the other mode
    // and shows the stored name in the path field.
    if (m_liste.SelectString(-1, CheminRelatif(m_nDossier, nom)) < 0) {
        ModeLocal(false);
        SetDlgItemText(m_controles.chemin, nom);
    } else {
        ModeLocal(true);
        m_liste.GetLBText(m_liste.GetCurSel(), m_sNomListe);
    }
    ApresRafraichit(true);
}

// FichierCharge runs only after a successful load; a refused or unchanged file stops here.
void CElementFichierDlg::Charge(const CString& chemin)
{
    if (ChargeFichier(chemin) == 1) FichierCharge();
}

// Loads the picked row without comparing it with the current file; a derived page that wants to
// ignore a repeat tests for it in ChargeFichier.
void CElementFichierDlg::OnSelChangeListe()
{
    ModeLocal(true);
    CString texte;
    if (m_liste.GetCurSel() >= 0) m_liste.GetLBText(m_liste.GetCurSel(), texte);
    if (texte.IsEmpty()) return;
    m_sNomListe = texte;
    Charge(CheminComplet(m_nDossier, texte));
}

// Going back to local mode loads the selected row, or the first one when none is selected.
void CElementFichierDlg::OnLocal()
{
    ModeLocal(true);
    if (m_liste.GetCurSel() < 0 && m_liste.GetCount() > 0) m_liste.SetCurSel(0);
    CString texte;
    if (m_liste.GetCurSel() >= 0) m_liste.GetLBText(m_liste.GetCurSel(), texte);
    // Both names are completed in the same slot before comparison, so a relative name and the full
    // path of the same file count as equal.
    if (!Element() || texte.IsEmpty() || CheminComplet(m_nDossier, texte) == CheminComplet(m_nDossier, NomElement()))
        return;
    m_sNomListe = texte;
    Charge(CheminComplet(m_nDossier, texte));
}

// Shows the current file's full path as a starting point; nothing is loaded until the field is
// left or a file is browsed.
void CElementFichierDlg::OnAutre()
{
    if (Element()) SetDlgItemText(m_controles.chemin, CheminComplet(m_nDossier, NomElement()));
    ModeLocal(false);
}

// Runs at each loss of focus, so an empty or unchanged path must return early or merely tabbing
// through would reload the model.
void CElementFichierDlg::OnQuitteChemin()
{
    CString texte;
    GetDlgItemText(m_controles.chemin, texte);
    if (!Element() || texte.IsEmpty() || CheminComplet(m_nDossier, texte) == CheminComplet(m_nDossier, NomElement()))
        return;
    Charge(CheminComplet(m_nDossier, texte));
}

void CElementFichierDlg::OnParcourir()
{
    CString chemin;
    GetDlgItemText(m_controles.chemin, chemin);
    CString depart = NCFileSystem::GetRepertoire(chemin);
    // Without a folder in the path field, the dialog opens on the folder read from the registry.
    if (depart.IsEmpty()) depart = RegistreProgramme.LitValeur("REPUSERS", GetCleRegistre(), HKEY_LOCAL_MACHINE);
    const CString titre =
        CatalogueMessages.GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::CHOISIR_FICHIERS, 0);
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, GetFiltre(), this);
    // The dialog structure keeps pointers to these two strings, so they must stay alive until
    // DoModal returns.
    dialogue.m_ofn.lpstrTitle = titre;
    dialogue.m_ofn.lpstrInitialDir = depart;
    if (dialogue.DoModal() != IDOK) return;
    const CString choisi = dialogue.GetPathName();
    // ChargeFichier is called directly rather than through Charge, so that the path field takes
    // the chosen file after success but before FichierCharge; after a failure it keeps its old
    // text.
    if (!Element() || choisi.IsEmpty() || ChargeFichier(choisi) != 1) return;
    SetDlgItemText(m_controles.chemin, choisi);
    FichierCharge();
}

// Control numbers come from m_controles, which lets one handler serve derived pages with different
// templates.
BOOL CElementFichierDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == m_controles.liste) return OnSelChangeListe(), TRUE;
    if (code == EN_KILLFOCUS && id == m_controles.chemin) return OnQuitteChemin(), TRUE;
    if (code == BN_CLICKED && id == m_controles.local) return OnLocal(), TRUE;
    if (code == BN_CLICKED && id == m_controles.autre) return OnAutre(), TRUE;
    if (code == BN_CLICKED && id == m_controles.parcourir) return OnParcourir(), TRUE;
    return CElementDlg::OnCommand(wParam, lParam);
}

/*
 * Lets the user pick the CAD file of a model, the layers taken from it and its reference frame,
 * and writes each choice straight into the bound model. Without a bound model the handlers do
 * nothing. A successful load goes through a reset that lists the new layers, clears the old layer
 * choice and returns to the first frame, while a plain refresh only reads the model. The frame
 * list and a vector of plane indices are filled side by side and must stay in step, since a
 * clicked row is turned into a plane through that vector. After handling a choice the dialog sends
 * the owning page a message whose first parameter tells the kind of change.
 */
#include "ui/tools/CModeleDlg.h"

#include <cstdlib>

#include "core/files/TexteValeurs.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/WinMessages.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/controls/UtilitairesControles.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CRepereManuelDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The same folder number is used on refresh and after a load, so the file field shows a path in
// the same relative form both times.
constexpr int DOSSIER_CAO = 3;

// Gives null when the control does not exist or is not a list box, so callers test the result
// before using it.
CListBox* Liste(CWnd& page, int id) { return dynamic_cast<CListBox*>(page.GetDlgItem(id)); }

// Formats whose files carry layers and coordinate planes.
bool IsFormatCouches(int format) { return (format >= 1 && format <= 12) || (format >= 18 && format <= 20); }

} // namespace

CModeleDlg::CModeleDlg() = default;

CModeleDlg::~CModeleDlg() = default;

BOOL CModeleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this, {{1028, 2, MsgCouchesReperes::GROUPE, MsgCouchesReperes::COUCHES, 0},
                        {1029, 2, MsgCouchesReperes::GROUPE, MsgCouchesReperes::REPERES, 0},
                        {IDC_APPLIQUER, 2, MsgCouchesReperes::GROUPE, MsgCouchesReperes::APPLIQUER_COUCHES, 0}});
    // The list is emptied first so that entries already in the control do not shift the four added
    // here; index 0 is then MM->MM.
    if (CComboBox* unites = ListeControle(*this, IDC_UNITES)) {
        unites->ResetContent();
        for (const char* u : {"MM->MM", "INCH->MM", "M->MM", "MM->M"}) unites->AddString(u);
        unites->SetCurSel(0);
    }
    return TRUE;
}

// SendMessage returns only once the page has handled the message, so the model must already hold
// the new state when this is called.
void CModeleDlg::Notifie(int raison)
{
    if (CWnd* page = GetParent()) page->SendMessage(WM_OBJET_CHANGE, WPARAM(raison), 0);
}

// Fills the layer list from m_pCouches, which owns the array and is asked from the model only when
// none is held. With selection true, the rows of layers selected in the model are highlighted;
// with false they stay plain.
void CModeleDlg::RemplitCouches(bool selection)
{
    CListBox* couches = Liste(*this, IDC_COUCHES);
    if (!couches) return;
    couches->ResetContent();
    if (!m_pCouches && m_pPiece) m_pCouches.reset(m_pPiece->GetCouchesUtilisees());
    if (!m_pCouches) return;
    for (UINT i = 0; i < m_pCouches->GetNombre(); ++i) {
        const int couche = *m_pCouches->Element(i);
        // The row text is the bare layer number because OnAppliquer converts it back with atoi.
        // The index returned by AddString is used for the highlight, so it is right even if the
        // box sorts its rows.
        const int entree = couches->AddString(TexteEntier(couche));
        if (selection && m_pPiece && m_pPiece->IsCoucheSelectionnee(couche)) couches->SetSel(entree, TRUE);
    }
    AjusteLargeurListBox(*couches);
}

void CModeleDlg::RemplitReperes()
{
    CListBox* reperes = Liste(*this, IDC_REPERES);
    if (!reperes || !m_pPiece) return;
    reperes->ResetContent();
    // Row e of the list stands for m_plans[e], so both are emptied and filled together and the
    // rows must keep their insertion order. Planes without a name get no row: with planes "A", ""
    // and "C", the rows map to 0, 2 and, for the manual frame, 3.
    m_plans.clear();
    const int nombre = int(m_pPiece->GetListePlans().GetNombre());
    for (int i = 0; i < nombre; ++i) {
        const CString nom = m_pPiece->GetPlan(UINT(i)).GetNom();
        if (nom.IsEmpty()) continue;
        reperes->AddString(nom);
        m_plans.push_back(i);
    }
    reperes->AddString(GetMessage(2, MsgPiece::GROUPE, MsgPiece::REPERE_MANUEL, 0));
    m_plans.push_back(nombre);
    AjusteLargeurListBox(*reperes);
    // The manual entry carries the plane count, so a reference index equal to that count
    // highlights it. A reference plane without a name matches no row and leaves the list without a
    // selection.
    const int indice = m_pPiece->GetIndicePlanReference();
    for (size_t e = 0; e < m_plans.size(); ++e)
        if (m_plans[e] == indice) reperes->SetCurSel(int(e));
}

void CModeleDlg::MetAJour()
{
    if (!m_pPiece) return;
    if (m_pPiece->GetNomFichier().IsEmpty()) {
        SetDlgItemText(IDC_FICHIER, "");
        return;
    }
    SetDlgItemText(IDC_FICHIER, GetCheminRelatifUtilisateur(DOSSIER_CAO, m_pPiece->GetNomFichier()));
    RemplitCouches(true);
    RemplitReperes();
}

void CModeleDlg::NouveauFichier()
{
    if (!m_pPiece) return;
    // Without a file, or with a format that carries no layers or planes, the lists and m_plans are
    // emptied together and the model's own choices are not touched.
    if (m_pPiece->GetNomFichier().IsEmpty() || !IsFormatCouches(m_pPiece->GetFormat())) {
        if (CListBox* couches = Liste(*this, IDC_COUCHES)) couches->ResetContent();
        if (CListBox* reperes = Liste(*this, IDC_REPERES)) reperes->ResetContent();
        m_plans.clear();
        return;
    }
    // The array of the previous file is replaced before the list is filled, since RemplitCouches
    // reuses whatever it holds.
    m_pCouches.reset(m_pPiece->GetCouchesUtilisees());
    RemplitCouches(false);
    m_pPiece->DeselectionneCouches();
    // Set before the frames are listed, because RemplitReperes highlights the row of the model's
    // current reference plane.
    m_pPiece->SetPlanReference(0);
    RemplitReperes();
}

void CModeleDlg::OnParcourir()
{
    if (!m_pPiece) return;
    // Browsing starts in the folder of the file shown, or in the user folder for this kind of
    // model when the field gives none.
    CString dossier = RepertoireDuChemin(TexteControle(*this, IDC_FICHIER));
    if (dossier.IsEmpty()) dossier = GetRepertoireUtilisateur(m_pPiece->GetDossier());
    // With the filter "*.*" this builds "(*.*)|*.*|(*)|*||": two pairs of label and pattern,
    // closed by a double bar.
    const CString filtre = "(" + m_sFiltre + ")|" + m_sFiltre + "|(*)|*||";
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, filtre, this);
    const CString titre = GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::CHOISIR_FICHIERS, 0);
    // The structure keeps bare pointers to the folder and title texts, so both strings must live
    // until DoModal returns.
    dialogue.m_ofn.lpstrInitialDir = dossier;
    dialogue.m_ofn.lpstrTitle = titre;
    if (dialogue.DoModal() == IDOK && !dialogue.GetPathName().IsEmpty()) {
        const CString chemin = dialogue.GetPathName();
        BeginWaitCursor();
        // Zero means the file was loaded. The model takes the new name only then, so a failed load
        // leaves the old name and the shown path in place.
        const bool charge = m_pPiece->ChangeFichier(chemin, NCModel::FORMAT_Indefini) == 0;
        if (charge) m_pPiece->SetNomFichier(chemin);
        EndWaitCursor();
        if (charge) {
            SetDlgItemText(IDC_FICHIER, GetCheminRelatifUtilisateur(DOSSIER_CAO, chemin));
            NouveauFichier();
        }
    }
    Notifie(0);
}

// Replaces the model's whole layer choice: the old one is cleared, then the highlighted rows are
// added. With no row highlighted, no layer stays selected.
void CModeleDlg::OnAppliquer()
{
    if (!m_pPiece) return;
    CListBox* couches = Liste(*this, IDC_COUCHES);
    BeginWaitCursor();
    m_pPiece->DeselectionneCouches();
    if (couches)
        for (int i = 0; i < couches->GetCount(); ++i) {
            // GetSel gives a positive value for a highlighted row, 0 for a plain one and a
            // negative value on error, so the last two are skipped alike.
            if (couches->GetSel(i) <= 0) continue;
            CString texte;
            couches->GetText(i, texte);
            m_pPiece->SelectionneCouche(std::atoi(texte.c_str()));
        }
    EndWaitCursor();
    Notifie(0);
}

void CModeleDlg::OnChoixRepere()
{
    CListBox* reperes = Liste(*this, IDC_REPERES);
    if (!m_pPiece || !reperes) return;
    const int entree = reperes->GetCurSel();
    if (entree < 0 || entree >= int(m_plans.size())) return;
    // The last row is the manual frame, edited in its own dialog on the same model; other rows go
    // through m_plans, since skipped planes make row and plane numbers differ.
    if (entree == int(m_plans.size()) - 1) {
        CRepereManuelDlg manuel(m_pPiece, this);
        manuel.DoModal();
    } else {
        m_pPiece->SetPlanReference(m_plans[size_t(entree)]);
    }
    Notifie(2);
}

BOOL CModeleDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_PARCOURIR && code == BN_CLICKED) {
        OnParcourir();
        return TRUE;
    }
    if (id == IDC_APPLIQUER && code == BN_CLICKED) {
        OnAppliquer();
        return TRUE;
    }
    // A list box sends this for a user's choice and not for SetCurSel, so filling the frame list
    // does not come back here as a change.
    if (id == IDC_REPERES && code == LBN_SELCHANGE) {
        OnChoixRepere();
        return TRUE;
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}

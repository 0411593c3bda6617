/*
 * Edits a tool shape taken from a 2-D drawing: its file, its layers and its axis. MetAJour carries
 * the object's state to the controls and Applique carries the controls back, rebuilds the profile
 * and tells the page. The drawing is decoded only on the way to the controls, in RemplitListes,
 * since the layer lists need its contents. Mode 0 handles cutting and non-cutting layers; the
 * other modes keep the second set empty.
 */
#include "ui/tools/CFraiseCAO2DDlg.h"

#include <set>

#include "core/preferences/NCPreferenceLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CFormeDlg.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Null when the control is absent or is not a list box; RemplitCouches and CouchesChoisies both
// accept that.
CListBox* Liste(CWnd& page, int id) { return dynamic_cast<CListBox*>(page.GetDlgItem(id)); }

bool Contient(NCListeTabFixe<int>& couches, int couche)
{
    for (UINT i = 0; i < couches.GetNombre(); ++i)
        if (*couches.Element(i) == couche) return true;
    return false;
}

// Replaces the whole table. The set gives ascending order without duplicates, so choosing 7 then 3
// stores 3, 7.
void Remplit(NCListeTabFixe<int>& cible, const std::set<int>& couches)
{
    cible.RAZ();
    for (int c : couches) *cible.AjouteElement() = c;
}

} // namespace

CFraiseCAO2DDlg::CFraiseCAO2DDlg(int mode) : CCAOOutilDlg(mode) {}

BOOL CFraiseCAO2DDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this, {{2142, 2, MsgFichierSource::GROUPE, MsgFichierSource::FICHIER_SOURCE, 0},
                        {2147, 2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHES_NON_COUPANTES, 0},
                        {2884, 2, MsgFichierSource::GROUPE, MsgFichierSource::AXE, 0},
                        {IDC_APPLIQUER, 2, MsgFichierSource::GROUPE, MsgFichierSource::APPLIQUER, 0}});
    SetDlgItemText(2146, GetMode() == 0
                             ? GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHES_COUPANTES, 0)
                             : GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHES, 0));
    SetDlgItemText(IDC_PARCOURIR, "...");
    if (GetMode() != 0)
        for (int id : {int(IDC_NON_COUPANTES), int(IDC_LIBELLE_NON_COUPANTES)})
            if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
    // The position of an entry is the value the object stores: 0 is X+, 3 is Y- and 5 is Z-.
    // Changing the order of these texts would change the meaning of stored axes.
    if (CComboBox* axe = ListeControle(*this, IDC_AXE)) {
        axe->ResetContent();
        for (const char* a : {"X+", "X-", "Y+", "Y-", "Z+", "Z-"}) axe->AddString(a);
        // Without preferences the choice is entry 4, Z+. This is only a starting value: when there
        // is an object, MetAJour selects the object's own axis.
        axe->SetCurSel(PreferencesCourantes ? PreferencesCourantes->m_nDirectionOutilCAO2D : 4);
    }
    // Shown from the object: its file is not written back from the still empty field.
    MetAJour();
    return TRUE;
}

NCOutilCAO2D* CFraiseCAO2DDlg::GetObjet() const { return Objet<NCOutilCAO2D>(); }

void CFraiseCAO2DDlg::RemplitListes()
{
    NCOutilCAO2D* objet = GetObjet();
    if (!objet) return;
    BeginWaitCursor();
    NCPiece* piece = objet->GetPiece();
    const CString chemin = GetCheminOutil(objet->GetNomFichier());
    // The file is decoded only into a part that has no entities and bears another name, so an
    // ordinary refresh does not read the drawing again. The name is set before Decode, which also
    // keeps a file that yields no entities from being decoded at every refresh.
    if (piece && !objet->GetNomFichier().IsEmpty() && piece->GetNomFichier() != chemin &&
        piece->GetNombreEntites() == 0) {
        piece->SetNomFichier(chemin);
        piece->Decode();
    }
    RemplitCouches(Liste(*this, IDC_COUPANTES), piece,
                   [objet](int c) { return Contient(objet->GetCouchesCoupantes(), c); });
    // The non-cutting list has entries in mode 0 only (it is hidden otherwise).
    RemplitCouches(Liste(*this, IDC_NON_COUPANTES), GetMode() == 0 ? piece : nullptr,
                   [objet](int c) { return Contient(objet->GetCouchesNonCoupantes(), c); });
    if (CComboBox* axe = ListeControle(*this, IDC_AXE)) axe->SetCurSel(objet->GetAxeDefinition());
    EndWaitCursor();
}

void CFraiseCAO2DDlg::MetAJour()
{
    NCOutilCAO2D* objet = GetObjet();
    if (!objet) return;
    if (TexteControle(*this, IDC_FICHIER) != objet->GetNomFichier())
        SetDlgItemText(IDC_FICHIER, objet->GetNomFichier());
    RemplitListes();
    Notifie();
}

// Both selections are read and compared before the first store, so a refusal leaves the object as
// it was. True means that the values were written, even if the profile could not be built.
bool CFraiseCAO2DDlg::Applique(bool efface)
{
    NCOutilCAO2D* objet = GetObjet();
    if (!objet) return false;
    const std::set<int> coupantes = CouchesChoisies(Liste(*this, IDC_COUPANTES));
    // In the other modes the empty set makes a conflict impossible and clears the object's
    // non-cutting table below.
    const std::set<int> nonCoupantes =
        GetMode() == 0 ? CouchesChoisies(Liste(*this, IDC_NON_COUPANTES)) : std::set<int>();
    // With 1 and 5 as cutting layers and 5 and 8 as non-cutting ones, layer 5 stops the whole
    // write.
    for (int c : coupantes)
        if (nonCoupantes.count(c)) {
            AfxMessageBox(GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHE_NE_PEUT_PAS, 0), MB_OK);
            return false;
        }
    BeginWaitCursor();
    if (efface) objet->SetNomFichier("");
    CComboBox* axe = ListeControle(*this, IDC_AXE);
    // GetCurSel is negative when nothing is selected; the object then keeps its axis.
    if (axe && axe->GetCurSel() >= 0) objet->SetAxeDefinition(axe->GetCurSel());
    Remplit(objet->GetCouchesCoupantes(), coupantes);
    Remplit(objet->GetCouchesNonCoupantes(), nonCoupantes);
    objet->SetNomFichier(GetCheminRelatifUtilisateur(Dossier(), TexteControle(*this, IDC_FICHIER)));
    // With no layer chosen in either list, ConstruitProfil is not called and the result counts as
    // a success, so no message appears. Otherwise it runs after the axis, layers and file are in
    // the object, because it takes no arguments and has only the object's state to work from.
    const bool construit = (coupantes.empty() && nonCoupantes.empty()) || objet->ConstruitProfil();
    // The library element is refreshed whether or not the profile was built; an object may have
    // none.
    if (NCOutilLibElement* element = objet->GetElement()) element->MiseAJourOutil();
    EndWaitCursor();
    if (!construit)
        AfxMessageBox(GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHE_NE_PEUT_PAS,
                                 MsgFichierSource::PROFIL_OUTIL_CAO_2D),
                      MB_OK);
    Notifie();
    return true;
}

// Takes a new file in place of the current one. A cancelled dialog returns before anything is
// changed.
void CFraiseCAO2DDlg::OnParcourir()
{
    NCOutilCAO2D* objet = GetObjet();
    if (!objet) return;
    CString chemin;
    if (!ChoisitFichier(chemin)) return;
    const CString relatif = GetCheminRelatifUtilisateur(Dossier(), chemin);
    BeginWaitCursor();
    SetDlgItemText(IDC_FICHIER, relatif);
    // The layers chosen for the former drawing are dropped and the part is emptied before the new
    // name is stored, since RemplitListes does not decode into a part that still has entities.
    objet->GetCouchesCoupantes().RAZ();
    objet->GetCouchesNonCoupantes().RAZ();
    if (NCPiece* piece = objet->GetPiece()) piece->Vide();
    // The layers the preferences name for cutting and non-cutting edges.
    if (PreferencesCourantes) {
        if (GetMode() == 0) {
            *objet->GetCouchesCoupantes().AjouteElement() = int(PreferencesCourantes->m_nCoucheCoupant);
            *objet->GetCouchesNonCoupantes().AjouteElement() = int(PreferencesCourantes->m_nCoucheNonCoupant);
        } else {
            *objet->GetCouchesCoupantes().AjouteElement() = int(PreferencesCourantes->m_nCoucheRallonge);
        }
    }
    objet->SetNomFichier(relatif);
    if (NCOutilLibElement* element = objet->GetElement()) element->MiseAJourOutil();
    // A cutter's drawing may also draw its extension and holder.
    if (COutilsDlg* hote = GetMode() == 0 ? GetHote() : nullptr) hote->SetFichierCAO2D(chemin);
    EndWaitCursor();
    // Comes last because it decodes the new file and selects those of the layers just stored that
    // the drawing uses.
    MetAJour();
}

BOOL CFraiseCAO2DDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_FICHIER && code == EN_KILLFOCUS) {
        NCOutilCAO2D* objet = GetObjet();
        // Merely passing through the box does nothing; only a text that differs from the object's
        // file name empties the part and applies.
        if (objet && TexteControle(*this, IDC_FICHIER) != objet->GetNomFichier()) {
            if (NCPiece* piece = objet->GetPiece()) piece->Vide();
            Applique(false);
        }
        return TRUE;
    }
    // The axis goes straight into the object without Applique, so layer selections not yet applied
    // stay in the lists alone.
    if (id == IDC_AXE && code == CBN_SELCHANGE) {
        CComboBox* axe = ListeControle(*this, IDC_AXE);
        if (NCOutilCAO2D* objet = GetObjet(); objet && axe && axe->GetCurSel() >= 0)
            objet->SetAxeDefinition(axe->GetCurSel());
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_APPLIQUER) {
        Applique(false);
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_PARCOURIR) {
        OnParcourir();
        return TRUE;
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}

/*
 * Edits a tool body taken from a 3-D CAD file, with one implementation serving two dialog layouts
 * that differ in control numbers and labels. The chosen layers are kept as a selection inside the
 * object's part: RemplitListe shows it and Applique replaces it from the list. Applique also
 * stores the file name, builds the profile for milling tools and refreshes the library element.
 */
#include "ui/tools/CFraiseCAO3DDlg.h"

#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CFormeDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Size of the layer range selected when a file lists no layers: numbers 0 to 255.
constexpr int COUCHES = 256;

} // namespace

// The control numbers are matched to Ids by position, so this list and the one in CStaticCAO3DDlg
// must both follow the member order of Ids.
CFraiseCAO3DDlg::CFraiseCAO3DDlg(int mode) : CFraiseCAO3DDlg(IDD, mode, {2164, 2165, 2166, 2167, 2163, 2168}) {}

CFraiseCAO3DDlg::CFraiseCAO3DDlg(UINT idd, int mode, const Ids& ids) : CCAOOutilDlg(mode), m_nIDD(idd), m_ids(ids) {}

// Fixed to mode 0, so its files live in user folder 9.
CStaticCAO3DDlg::CStaticCAO3DDlg(UINT idd) : CFraiseCAO3DDlg(idd, 0, {2619, 2620, 2621, 2622, 2623, 2624}) {}

void CFraiseCAO3DDlg::EcritTextesCAO()
{
    SetDlgItemText(m_ids.libelleFichier, GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::FICHIER_SOURCE, 0));
    SetDlgItemText(m_ids.libelleCouches,
                   GetMode() == 0 ? GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHES_COUPANTES, 0)
                                  : GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHES, 0));
    SetDlgItemText(m_ids.appliquer, GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::APPLIQUER, 0));
}

// The mode is 0 here too, yet the layer label is the plain COUCHES text, not the one for cutting
// layers.
void CStaticCAO3DDlg::EcritTextesCAO()
{
    EcritTextes(*this,
                {{GetIds().libelleFichier, 2, MsgFichierSourceCao::GROUPE, MsgFichierSourceCao::FICHIER_SOURCE, 0},
                 {GetIds().libelleCouches, 2, MsgFichierSourceCao::GROUPE, MsgFichierSourceCao::COUCHES, 0},
                 {GetIds().appliquer, 2, MsgFichierSourceCao::GROUPE, MsgFichierSourceCao::APPLIQUER, 0}});
}

// Decides more than the message: Applique tests it first in an "and" condition, so ConstruitProfil
// is not called there for an object outside the milling family.
bool CFraiseCAO3DDlg::SignaleEchecProfil(const NCOutilCAO3D& objet) const
{
    return objet.GetFamille() == NCOutil::FAMILLE_Fraisage;
}

BOOL CFraiseCAO3DDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextesCAO();
    SetDlgItemText(m_ids.parcourir, "...");
    // Shown from the object: its file is not written back from the still empty field.
    MetAJour();
    return TRUE;
}

NCOutilCAO3D* CFraiseCAO3DDlg::GetObjet() const { return Objet<NCOutilCAO3D>(); }

void CFraiseCAO3DDlg::RemplitListe()
{
    NCOutilCAO3D* objet = GetObjet();
    NCPiece* piece = objet ? &objet->GetPiece() : nullptr;
    // The lambda may capture a null part: RemplitCouches returns before calling it when there is
    // no part.
    RemplitCouches(dynamic_cast<CListBox*>(GetDlgItem(m_ids.couches)), piece,
                   [piece](int c) { return piece->IsCoucheSelectionnee(c); });
}

// Without an object of the right class the controls keep what they show and the page is not told.
void CFraiseCAO3DDlg::MetAJour()
{
    NCOutilCAO3D* objet = GetObjet();
    if (!objet) return;
    if (TexteControle(*this, m_ids.fichier) != objet->GetNomFichierCAO())
        SetDlgItemText(m_ids.fichier, objet->GetNomFichierCAO());
    RemplitListe();
    Notifie();
}

// Reads the layers from the list as it stands, so the list must already match the current file.
void CFraiseCAO3DDlg::Applique(bool efface)
{
    NCOutilCAO3D* objet = GetObjet();
    if (!objet) return;
    if (efface) objet->SetNomFichierCAO("");
    objet->SetNomFichierCAO(GetCheminRelatifUtilisateur(Dossier(), TexteControle(*this, m_ids.fichier)));
    NCPiece& piece = objet->GetPiece();
    auto* liste = dynamic_cast<CListBox*>(GetDlgItem(m_ids.couches));
    // A missing list is treated like an empty one. A list that has entries but none selected takes
    // the other branch and leaves no layer selected.
    if (!liste || liste->GetCount() == 0) {
        // A file without layers: all of it makes the body.
        for (int c = 0; c < COUCHES; ++c) piece.SelectionneCouche(c);
    } else {
        // Cleared first so that layers no longer chosen drop out: going from 1 and 4 to 4 alone
        // must not keep 1.
        piece.DeselectionneCouches();
        for (int c : CouchesChoisies(liste)) piece.SelectionneCouche(c);
    }
    // Comes after the layer selection, which belongs to the part the profile is built from.
    if (SignaleEchecProfil(*objet) && !objet->ConstruitProfil())
        AfxMessageBox(GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHE_NE_PEUT_PAS,
                                 MsgFichierSource::PROFIL_OUTIL_CAO_2D),
                      MB_OK);
    // Done even when the profile failed, so the element follows the new file and layers in either
    // case.
    if (NCOutilLibElement* element = objet->GetElement()) {
        element->ReappliqueCouleurs();
        element->MiseAJourOutil();
    }
    Notifie();
}

void CFraiseCAO3DDlg::OnParcourir()
{
    NCOutilCAO3D* objet = GetObjet();
    if (!objet) return;
    CString chemin;
    if (!ChoisitFichier(chemin)) return;
    const CString relatif = GetCheminRelatifUtilisateur(Dossier(), chemin);
    SetDlgItemText(m_ids.fichier, relatif);
    BeginWaitCursor();
    objet->SetNomFichierCAO(relatif);
    if (NCOutilLibElement* element = objet->GetElement()) element->MiseAJourOutil();
    EndWaitCursor();
    // The list has to be refilled before Applique, which would otherwise select the former file's
    // layers in the part.
    RemplitListe();
    Applique(false);
}

BOOL CFraiseCAO3DDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Leaving the file box applies every time, without comparing the text with the stored name, so
    // the layer selection is written again as well.
    if (id == m_ids.fichier && code == EN_KILLFOCUS) {
        Applique(false);
        return TRUE;
    }
    if (code == BN_CLICKED && id == m_ids.appliquer) {
        Applique(false);
        return TRUE;
    }
    if (code == BN_CLICKED && id == m_ids.parcourir) {
        OnParcourir();
        return TRUE;
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}

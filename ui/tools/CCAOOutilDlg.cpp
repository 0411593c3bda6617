/*
 * Gives the CAD-file dialogs their shared steps: choosing a file, filling a layer list from a part
 * and reading the selection back as layer numbers. Layers travel through the list as text, so
 * CouchesChoisies undoes what RemplitCouches wrote.
 */
#include "ui/tools/CCAOOutilDlg.h"

#include <cstdlib>
#include <memory>

#include "core/files/TexteValeurs.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CListBox.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/ressources/NumerosFenetres.h"

void CCAOOutilDlg::Notifie()
{
    if (CPorteFormes* porte = GetPorteFormes()) porte->ApresForme();
}

bool CCAOOutilDlg::ChoisitFichier(CString& chemin)
{
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
                         GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::FICHIERS_CAO_IGS_IGES, 0), this);
    const CString dossier = GetRepertoireUtilisateur(Dossier());
    const CString titre = GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::CHOISIR_FICHIERS, 0);
    // m_ofn keeps bare pointers, so both strings are named locals that live until DoModal has
    // returned.
    dialogue.m_ofn.lpstrInitialDir = dossier;
    dialogue.m_ofn.lpstrTitle = titre;
    if (dialogue.DoModal() != IDOK || dialogue.GetPathName().IsEmpty()) return false;
    chemin = dialogue.GetPathName();
    return true;
}

std::set<int> CCAOOutilDlg::CouchesChoisies(CListBox* liste)
{
    std::set<int> couches;
    if (!liste) return couches;
    for (int i = 0; i < liste->GetCount(); ++i) {
        // GetSel gives 0 for an unselected entry and a negative value on error; both are skipped.
        if (liste->GetSel(i) <= 0) continue;
        CString texte;
        liste->GetText(i, texte);
        couches.insert(std::atoi(texte.c_str()));
    }
    return couches;
}

void CCAOOutilDlg::RemplitCouches(CListBox* liste, NCPiece* piece, const std::function<bool(int)>& choisie)
{
    if (!liste) return;
    liste->ResetContent();
    if (!piece) return;
    // The table returned is owned here and freed on exit; a null one leaves the list empty.
    const std::unique_ptr<NCListeTabFixe<int>> utilisees(piece->GetCouchesUtilisees());
    for (UINT i = 0; utilisees && i < utilisees->GetNombre(); ++i) {
        const int couche = *utilisees->Element(i);
        // The selection uses the index AddString returns, which in a sorted list can differ from
        // i.
        const int entree = liste->AddString(TexteEntier(couche));
        if (choisie(couche)) liste->SetSel(entree, TRUE);
    }
}

/*
 * Keeps the holder page in step with the current holder, which is asked of the host dialog again
 * on each use. MetAJour turns the holder's type into a sub-dialog through AfficheType. ChangeType
 * goes the other way: the host replaces the holder, then the row and the display follow.
 * PrendCouches fills the cutting layers of a 2-D CAD part from its drawing.
 */
#include "ui/tools/COutilsDlgAttachement.h"

#include "core/preferences/NCPreferenceLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/model/NCOutil.h"
#include "ui/tools/CAttachementDlg.h"
#include "ui/tools/COutilsDlg.h"

COutilsDlgAttachement::COutilsDlgAttachement()
    : COutilsDlgPageCylindre({IDC_GROUPE, IDC_AUCUN, IDC_CYLINDRIQUE, IDC_CONIQUE, IDC_CACHE, IDC_CAO_2D, IDC_CAO_3D,
                              IDC_CADRE, IDC_CADRE_POSITION},
                             16, 2, std::make_unique<CAttachementDlgCylindrique>(),
                             std::make_unique<CAttachementDlgConique>())
{
}

NCOutil* COutilsDlgAttachement::GetAttachement()
{
    COutilsDlg* hote = GetHote();
    return hote ? hote->GetAttachementCourant() : nullptr;
}

void COutilsDlgAttachement::MetAJour()
{
    const NCOutil* attachement = GetAttachement();
    const int type = attachement ? attachement->GetType() : 0;
    switch (type) {
    case 0:
    case 32:
    case 52: AfficheType(type); break;
    case 53: AfficheType(11); break;
    // A holder of a kind this page does not edit leaves it as it was.
    default: break;
    }
}

void COutilsDlgAttachement::AfficheType(int type)
{
    switch (type) {
    case 11:
    case 53: AfficheForme(FORME_CAO_2D); break;
    case 32:
        // Type 32 covers both the cylindrical and the conical form, so the holder itself decides
        // between them; a result of 0 leaves the display as it is.
        if (const UINT forme = FormeCylindre(GetAttachement())) AfficheForme(forme);
        break;
    case 52: AfficheForme(FORME_CAO_3D); break;
    default: AfficheForme(0); break;
    }
}

void COutilsDlgAttachement::ChangeType(int type, bool chanfrein)
{
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    // The chamfer is applied before AfficheType, which picks the sub-dialog from the finished
    // holder.
    if (RemplacePartie(type) && type == 32) Chanfreine(hote->GetAttachementCourant(), chanfrein);
    hote->MetAJourLigne(0);
    AfficheType(type);
}

bool COutilsDlgAttachement::RemplacePartie(int type)
{
    COutilsDlg* hote = GetHote();
    return hote && hote->ChangeAttachement(type);
}

bool COutilsDlgAttachement::PrendCouches(NCOutilCAO2D& partie) const
{
    const NCPiece* piece = partie.GetPiece();
    if (!piece) return false;
    // The preferences' layers of the cutter's edges and of the extension (their defaults).
    unsigned int autres[3] = {0, 1, 2};
    if (const NCPreferenceLib* p = PreferencesCourantes) {
        autres[0] = p->m_nCoucheNonCoupant;
        autres[1] = p->m_nCoucheCoupant;
        autres[2] = p->m_nCoucheRallonge;
    }
    // With the default layers 0, 1 and 2 reserved, a drawing that has layers 1, 4 and 5 on adds 4
    // and 5 and skips 1.
    for (int c = 0; c < NCPiece::NOMBRE_COUCHES; ++c) {
        if (unsigned(c) == autres[0] || unsigned(c) == autres[1] || unsigned(c) == autres[2]) continue;
        if (piece->IsCoucheSelectionnee(c)) *partie.GetCouchesCoupantes().AjouteElement() = c;
    }
    return partie.GetCouchesCoupantes().GetNombre() > 0;
}

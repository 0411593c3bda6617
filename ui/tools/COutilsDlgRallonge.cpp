/*
 * Keeps the milling extension page in step with the extension held by the host dialog, asking the
 * host for it each time. A change of kind goes through ChangeType, which has the host replace the
 * part, applies the chamfer, refreshes the host and then shows the form that fits the new part.
 */
#include "ui/tools/COutilsDlgRallonge.h"

#include "core/preferences/NCPreferenceLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/model/NCOutil.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/tools/COutilsDlgParametres.h"
#include "ui/tools/CRallongeDlg.h"

COutilsDlgRallonge::COutilsDlgRallonge()
    : COutilsDlgPageCylindre({IDC_GROUPE, IDC_AUCUNE, IDC_CYLINDRIQUE, IDC_CONIQUE, IDC_CACHE, IDC_CAO_2D, IDC_CAO_3D,
                              IDC_CADRE, IDC_CADRE_POSITION},
                             15, 1, std::make_unique<CRallongeDlgCylindrique>(),
                             std::make_unique<CRallongeDlgConique>())
{
}

NCOutil* COutilsDlgRallonge::GetRallonge()
{
    COutilsDlg* hote = GetHote();
    return hote ? hote->GetRallongeCourante() : nullptr;
}

void COutilsDlgRallonge::ApresForme()
{
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    hote->MetAJourLigne(0);
    // The page object can exist before its window does, and MetAJour writes to controls, so the
    // handle is tested as well as the pointer.
    if (COutilsDlgParametres* parametres = hote->GetPageParametres(); parametres && parametres->m_hWnd)
        parametres->MetAJour();
}

void COutilsDlgRallonge::MetAJour()
{
    const NCOutil* rallonge = GetRallonge();
    switch (rallonge ? rallonge->GetType() : 0) {
    case 32: AfficheForme(FormeCylindre(rallonge)); break;
    case 52: AfficheForme(FORME_CAO_3D); break;
    case 53: AfficheForme(FORME_CAO_2D); break;
    default: AfficheForme(0); break;
    }
}

void COutilsDlgRallonge::ChangeType(int type, bool chanfrein)
{
    COutilsDlg* hote = GetHote();
    if (!hote || !RemplacePartie(type)) return;
    // The extension is asked for again because RemplacePartie has just changed it. The chamfer has
    // to be set before MetAJour: the cylindrical and conical shapes share type 32, and
    // FormeCylindre picks between them from the part.
    if (type == 32) Chanfreine(hote->GetRallongeCourante(), chanfrein);
    ApresForme();
    MetAJour();
}

bool COutilsDlgRallonge::RemplacePartie(int type)
{
    COutilsDlg* hote = GetHote();
    return hote && hote->ChangeRallonge(type);
}

bool COutilsDlgRallonge::PrendCouches(NCOutilCAO2D& partie) const
{
    const NCPiece* piece = partie.GetPiece();
    // Layer 2 is used when there are no current preferences.
    const int couche = PreferencesCourantes ? int(PreferencesCourantes->m_nCoucheRallonge) : 2;
    if (piece && piece->IsCoucheSelectionnee(couche)) *partie.GetCouchesCoupantes().AjouteElement() = couche;
    // The drawing is read even without it: a point or profile file has no layers.
    return true;
}

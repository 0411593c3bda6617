/*
 * Computes a point from two or three rows and asks the information view for a point object there.
 * SetMode chooses the construction and the number of rows that the base dialog reads; the base
 * then calls Calcule when a row changes.
 */
#include "apps/Travex/construction/CCreationPointDlg.h"

#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCToleranceGeometrie.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/WinControles.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/common/NumerosTravex.h"

namespace travex {

// With a = (0,0,0), b = (2,0,0) and c = (2,2,0), the normal is (0,0,4). The bisectors start at
// (1,0,0) along y and at (2,1,0) along x, and they meet at the centre (1,1,0). On failure centre
// is left untouched.
bool CentreCercleTroisPoints(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c, NCVecteur3D& centre)
{
    const NCVecteur3D ab = b - a, bc = c - b;
    const NCVecteur3D normale = ab.ProduitVectoriel(bc);
    // Points in a line, or two equal points, give a null normal and so no plane to build the
    // bisectors in.
    if (normale.Norme() < NCTolNul || ab.Norme() < NCTolNormalisation || bc.Norme() < NCTolNormalisation) return false;
    // Each bisector lies in the plane of the points, through the middle of its segment and at
    // right angles to it.
    const NCLin l1((a + b) * 0.5f, normale.ProduitVectoriel(ab));
    const NCLin l2((b + c) * 0.5f, normale.ProduitVectoriel(bc));
    NCVecteur3D g, h;
    const int code = l1.Intersecte(l2, g, h);
    if (code != 2 && code != 3) return false;
    centre = (g + h) * 0.5f;
    return true;
}

CCreationPointDlg::CCreationPointDlg(TravexView* vue, TravexInfoView* info) : NCConstructionDlg(IDD, vue, info, 3) {}

void CCreationPointDlg::DoDataExchange(CDataExchange* pDX)
{
    NCConstructionDlg::DoDataExchange(pDX);
    DDX_Text(pDX, 1036, m_resultat.x);
    DDX_Text(pDX, 1037, m_resultat.y);
    DDX_Text(pDX, 1038, m_resultat.z);
}

BOOL CCreationPointDlg::OnInitDialog()
{
    NCConstructionDlg::OnInitDialog();
    EcritTextes(*this, {{6038, 2, MsgCreationPoint::GROUPE, MsgCreationPoint::RESULTAT, 0}});
    // A mode set before the window existed changed only the row count, so it is applied again for
    // the title and the third row's controls.
    SetMode(m_nMode);
    return TRUE;
}

void CCreationPointDlg::SetMode(int mode)
{
    m_nMode = mode;
    // Mode 0 uses two rows: the third one is neither shown nor read.
    m_nLignes = mode == 1 ? 3 : 2;
    if (!GetSafeHwnd()) return;
    MontreControles(*this, {1029, 1032, 1035, IDC_PIQUE1 + 2}, mode == 1);
    SetWindowText(GetMessage(2, MsgCreationPoint::GROUPE, MsgCreationPoint::CENTRE_TROIS_POINTS,
                             mode == 1 ? 0 : MsgCreationPoint::MILIEU_DEUX_POINTS));
}

void CCreationPointDlg::CalculePoint()
{
    const bool trois = m_nMode == 1;
    if (!m_points[0].defini || !m_points[1].defini || (trois && !m_points[2].defini)) return;
    // Removed only once the needed rows are set; with a row missing, the previous result stays.
    SupprimeResultat();
    bool construit = true;
    if (trois)
        construit = CentreCercleTroisPoints(m_points[0].point, m_points[1].point, m_points[2].point, m_resultat);
    else
        m_resultat = (m_points[0].point + m_points[1].point) * 0.5f;
    // A failed construction shows a default vector and leaves no result object.
    if (!construit) m_resultat = NCVecteur3D();
    if (GetSafeHwnd()) UpdateData(FALSE);
    if (construit && m_pInfo) {
        NCSelectionPiquee donnees;
        donnees.type = CScene::SELECTION_POINT;
        donnees.point = m_resultat;
        NCObjetSelection* objet = m_pInfo->TrouveOuCreeSelection(donnees, false);
        m_pResultat = objet && objet->IsPoint() ? objet : nullptr;
    }
    RedessineVues();
}

} // namespace travex

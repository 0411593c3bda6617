/*
 * Routes the pane's menu commands and their check marks to the machine tree and to the shared
 * entity commands. Each command reads the tree's selection when it runs, so it acts on whatever is
 * selected at that moment. The marks are computed afresh on each update from the entity, the
 * document's states or the scene's floor, and nothing about them is kept here. Document updates
 * take one of two paths in OnUpdate: an item corrected in place, or the whole tree built again.
 */
#include "apps/Travex/tree/NCMachineTreeView.h"

#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/tree/CommandesEntite.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "scene/objects/NCSol.h"
#include "scene/objects/NCVueProprieteObjet.h"

namespace travex {

// ID_ENTITE_TYPE5 is mapped as a range of one command because a range handler receives the command
// id, which OnTypeEntite needs and a plain ON_COMMAND handler does not get.
IMPLEMENT_DYNCREATE(NCMachineTreeView, CView)

BEGIN_MESSAGE_MAP(NCMachineTreeView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_COMMAND(ID_ENTITE_PROPRIETES, OnProprietes)
ON_COMMAND(ID_PROPRIETES, OnProprietes)
ON_COMMAND(ID_ENTITE_SUPPRIMER, OnSupprimer)
ON_COMMAND(ID_ENTITE_DUPLIQUER, OnDupliquer)
ON_COMMAND(ID_ENTITE_COUPER, OnCouper)
ON_COMMAND(ID_ENTITE_COPIER, OnCopier)
ON_COMMAND(ID_ENTITE_COLLER, OnColler)
ON_COMMAND(ID_ENTITE_MISE_EN_POSITION, OnMiseEnPosition)
ON_COMMAND(ID_ENTITE_PARAMETRES_AFFICHAGE, OnParametresAffichage)
ON_COMMAND_RANGE(ID_ENTITE_FILAIRE, ID_ENTITE_OMBRE, OnTypeEntite)
ON_COMMAND_RANGE(ID_ENTITE_TYPE5, ID_ENTITE_TYPE5, OnTypeEntite)
ON_UPDATE_COMMAND_UI_RANGE(ID_ENTITE_FILAIRE, ID_ENTITE_OMBRE, OnUpdateTypeEntite)
ON_UPDATE_COMMAND_UI_RANGE(ID_ENTITE_TYPE5, ID_ENTITE_TYPE5, OnUpdateTypeEntite)
ON_COMMAND(ID_ENTITE_VISIBILITE, OnVisibilite)
ON_UPDATE_COMMAND_UI(ID_ENTITE_VISIBILITE, OnUpdateVisibilite)
ON_COMMAND(ID_BASCULE_BRUT, OnBasculeBrut)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BRUT, OnUpdateBasculeBrut)
ON_COMMAND(ID_BASCULE_OUTIL, OnBasculeOutil)
ON_UPDATE_COMMAND_UI(ID_BASCULE_OUTIL, OnUpdateBasculeOutil)
ON_COMMAND(ID_CHOISIT_BRUT, OnChoisitBrut)
ON_COMMAND(ID_CHOISIT_OUTIL, OnChoisitOutil)
ON_COMMAND(ID_PARAMETRES_SOL, OnParametresSol)
ON_COMMAND(ID_SOL_FILAIRE, OnSolFilaire)
ON_COMMAND(ID_SOL_OMBRE, OnSolOmbre)
ON_UPDATE_COMMAND_UI_RANGE(ID_SOL_FILAIRE, ID_SOL_OMBRE, OnUpdateSolType)
ON_COMMAND(ID_ENTITE_MONTAGE, OnMontage)
END_MESSAGE_MAP()

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

} // namespace

NCMachineTreeView::NCMachineTreeView() = default;

NCMachineTreeView::~NCMachineTreeView() = default;

int NCMachineTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes the creation of the window fail, so the view never exists without its
    // tree.
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    // The 10 by 10 rectangle is provisional; OnSize gives the tree the real client area.
    if (!m_arbre.Create(style, CRect(0, 0, 10, 10), this, IDC_ARBRE)) return -1;
    return 0;
}

void NCMachineTreeView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can come while the tree has no window yet, hence the test of its handle.
    if (m_arbre.GetSafeHwnd()) m_arbre.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void NCMachineTreeView::Remplit()
{
    m_arbre.Remplit();
    Invalidate(FALSE);
}

void NCMachineTreeView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // An update about one entity carries it as its hint.
    if (auto* entite = reinterpret_cast<NCMachineEntite*>(lHint)) {
        // Refreshing in place is right only if the item still hangs where the model puts the
        // entity. An entity moved from A to B still has its item under A, so the parents differ
        // and the tree is built again.
        HTREEITEM item = m_arbre.ChercheItem(entite);
        NCMachineEntite* parentItem = item ? m_arbre.ChercheEntite(m_arbre.GetParentItem(item)) : nullptr;
        NCMachineEntite* parent = entite->GetParent();
        // A parent item that carries no entity gives null; it matches an entity whose parent is
        // missing or is the machine's base.
        const bool memeParent = parentItem == parent || (!parentItem && (!parent || parent->IsBase()));
        if (item && memeParent) {
            DocumentTravex* document = dynamic_cast<DocumentTravex*>(GetDocument());
            // Without a document the picture is chosen as for a serial one.
            const int image = NCMachineTree::GetImageEntite(entite, !document || document->IsSerie());
            m_arbre.SetItemText(item, NCMachineTree::LibelleEntite(entite));
            m_arbre.SetItemImage(item, image, image);
            m_arbre.MetAJourEtat(entite);
            return;
        }
    }
    // Reached for an update without an entity, an entity with no item yet, or one whose parent
    // changed. The rebuild drops the selection.
    Remplit();
}

void NCMachineTreeView::OnMiseEnPosition() { AfficheMiseEnPositionEntite(m_arbre.GetEntiteSelectionnee()); }

void NCMachineTreeView::OnParametresAffichage()
{
    AfficheParametresAffichage(m_arbre.ChercheEntite(m_arbre.GetItemSelectionne()));
}

void NCMachineTreeView::OnTypeEntite(UINT nID)
{
    SetTypeAffichageEntite(m_arbre.GetEntiteSelectionnee(), VUES, TypeAffichageCommande(nID));
}

void NCMachineTreeView::OnUpdateTypeEntite(CCmdUI* pCmdUI)
{
    // The mark uses the same id-to-type mapping as the command, so the two agree; no selection
    // means no mark.
    NCMachineEntite* e = m_arbre.GetEntiteSelectionnee();
    pCmdUI->SetCheck(e && e->GetTypeAff(VUES) == TypeAffichageCommande(pCmdUI->m_nID));
}

void NCMachineTreeView::OnVisibilite() { BasculeVisibiliteEntite(m_arbre.GetEntiteSelectionnee()); }

void NCMachineTreeView::OnUpdateVisibilite(CCmdUI* pCmdUI)
{
    NCMachineEntite* e = m_arbre.GetEntiteSelectionnee();
    pCmdUI->SetCheck(e && e->IsAffiche(VUES));
}

void NCMachineTreeView::OnUpdateBasculeBrut(CCmdUI* pCmdUI)
{
    auto* document = dynamic_cast<DocumentTravex*>(GetDocument());
    const int t = m_arbre.GetBrutItem();
    NCEtat* etat = document ? document->GetEtat() : nullptr;
    // The rank is tested for -1 before the conversion to UINT, which would turn -1 into a huge
    // number, and then against the number of stocks in the state.
    pCmdUI->SetCheck(etat && t >= 0 && UINT(t) < etat->GetBruts().GetNombre() && etat->GetBruts()[t].IsAffiche(VUES));
}

void NCMachineTreeView::OnUpdateBasculeOutil(CCmdUI* pCmdUI)
{
    auto* document = dynamic_cast<DocumentTravex*>(GetDocument());
    NCEtatMachine* etat = document ? document->GetEtatMachine() : nullptr;
    NCAttributHead* tete =
        etat && m_arbre.GetOutilItem() >= 0 ? etat->GetAttributTete(m_arbre.GetOutilItem()) : nullptr;
    pCmdUI->SetCheck(tete && tete->IsAffiche(VUES));
}

void NCMachineTreeView::OnUpdateSolType(CCmdUI* pCmdUI)
{
    auto* document = dynamic_cast<DocumentTravex*>(GetDocument());
    TravexView* vue = document ? document->GetVue() : nullptr;
    // Without a view the type is -1, which checks neither command; neither does a floor of type 1,
    // since only 0 and 2 have a command.
    const int type = vue ? vue->GetSceneTravex().GetSol().GetTypeAff(VUES) : -1;
    pCmdUI->SetCheck(pCmdUI->m_nID == ID_SOL_FILAIRE ? type == 0 : type == 2);
}

void NCMachineTreeView::OnMontage() { ChoisitMontageActif(m_arbre.GetEntiteSelectionnee()); }

} // namespace travex

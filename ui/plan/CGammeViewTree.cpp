/*
 * Hosts the plan tree in a view and turns user input into calls on the selected element. Document
 * updates, channel changes and tree edits all meet in Rafraichit, which rebuilds the tree and then
 * the hover records from the same plan. Both are matched by plan position: the position
 * ElementSous finds under the cursor is also the index of the tooltip record. Command handlers
 * look the selection up again on each call and keep no element pointer between calls. Mouse moves
 * start a one-second timer, whose ticks show the box and later hide it.
 */
#include "ui/plan/CGammeViewTree.h"

#include "core/preferences/NCPreferenceLib.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/process/NCGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "platform/ui/CCmdUI.h"
#include "ui/controls/ServicesApplication.h"
#include "platform/ui/CDocument.h"
#include "ui/controls/NCDocumentGammeVues.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/scene/CSceneView.h"

// The range entries send every id between their two bounds to one handler, so the bounds must keep
// enclosing only that handler's commands. The ON_COMMAND_EX handlers also receive the id, which
// lets OnTypeSpecial serve four commands.
IMPLEMENT_DYNCREATE(CGammeViewTree, CView)
BEGIN_MESSAGE_MAP(CGammeViewTree, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_KEYDOWN()
ON_COMMAND_RANGE(ID_ELEMENT_FILAIRE, ID_ELEMENT_IMAGE, OnTypeAffichage)
ON_COMMAND(ID_ELEMENT_VISIBLE, OnVisible)
ON_COMMAND_EX(ID_ELEMENT_TRANSPARENT, OnTypeSpecial)
ON_COMMAND_EX(ID_ELEMENT_OUTILS, OnTypeSpecial)
ON_COMMAND_EX(ID_ELEMENT_PLANS_COUPE, OnTypeSpecial)
ON_COMMAND_EX(ID_ELEMENT_ECORCHE, OnTypeSpecial)
ON_UPDATE_COMMAND_UI(ID_ELEMENT_TRANSPARENT, OnUpdateTypeSpecial)
ON_UPDATE_COMMAND_UI(ID_ELEMENT_OUTILS, OnUpdateTypeSpecial)
ON_UPDATE_COMMAND_UI(ID_ELEMENT_PLANS_COUPE, OnUpdateTypeSpecial)
ON_UPDATE_COMMAND_UI(ID_ELEMENT_ECORCHE, OnUpdateTypeSpecial)
ON_COMMAND(ID_TRAJECTOIRE_CORRIGEE, OnTrajectoireCorrigee)
ON_UPDATE_COMMAND_UI(ID_TRAJECTOIRE_CORRIGEE, OnUpdateTrajectoireCorrigee)
ON_UPDATE_COMMAND_UI(ID_ELEMENT_VISIBLE, OnUpdateVisible)
ON_COMMAND(ID_ELEMENT_UTILISER, OnUtiliser)
ON_UPDATE_COMMAND_UI(ID_ELEMENT_UTILISER, OnUpdateUtiliser)
ON_COMMAND(ID_ELEMENT_PROPRIETES, OnProprietes)
ON_COMMAND(ID_ELEMENT_RAZ_COULEUR, OnRAZCouleur)
ON_COMMAND(ID_ELEMENT_PARAMETRES, OnParametresAffichage)
ON_COMMAND(ID_ELEMENT_POSITION_AXES, OnPositionAxes)
ON_COMMAND(ID_ELEMENT_MISE_EN_POSITION, OnMiseEnPosition)
ON_COMMAND(ID_ELEMENT_VUE_SECTION, OnVueSection)
ON_COMMAND(ID_ELEMENT_OMBRES, OnOmbres)
ON_COMMAND(ID_ELEMENT_SUPPRIMER, OnSupprimer)
ON_COMMAND_RANGE(ID_PROGRAMMES_MONTRER, ID_PROGRAMMES_CACHER, OnProgrammes)
END_MESSAGE_MAP()

namespace {

// The kinds for which a change of visibility also concerns the toolpaths in the scenes and the
// tints in the tree; OnVisible relies on it.
bool IsProgramme(int type)
{
    return type == NCGammeElement::TYPE_PROGRAMME_ISO || type == NCGammeElement::TYPE_PROGRAMME_APT ||
           type == NCGammeElement::TYPE_MAIN_PROGRAMME;
}

} // namespace

// The tree is a member of this view, so the back pointer it receives here stays valid for the
// tree's whole life.
CGammeViewTree::CGammeViewTree() { m_arbre.SetEditeur(this); }

CGammeViewTree::~CGammeViewTree() = default;

NCDocumentGammeVues* CGammeViewTree::GetGammeDoc() const { return GetDocumentGammeVues(GetDocument()); }

int CGammeViewTree::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base window must exist before the tree can become its child; returning -1 makes the
    // creation of the view fail.
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    // TVS_SHOWSELALWAYS keeps the selected item marked when the focus is elsewhere, which matters
    // because the commands act on that item.
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    CRect r;
    GetClientRect(&r);
    if (!m_arbre.Create(style, r, this, ID_ARBRE)) return -1;
    m_toolTip.SetFenetre(this);
    m_nSurvole = -1;
    return 0;
}

void CGammeViewTree::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can arrive before OnCreate has made the tree, hence the test of its handle.
    if (m_arbre.GetSafeHwnd()) m_arbre.MoveWindow(0, 0, cx, cy);
}

void CGammeViewTree::OnUpdate(CView*, LPARAM, CObject*)
{
    NCDocumentGammeVues* document = GetGammeDoc();
    // SetGamme also forgets the highlighted object, so the RemplitGamme that follows finds no
    // highlight and does not redraw the scenes on this path.
    m_arbre.SetGamme(document ? document->GetGamme() : nullptr);
    Rafraichit(0);
    // Comes after Rafraichit(0), which sets the frame's choice to channel 0: with two channels or
    // more, the chooser is then given the pane's own m_nCanal.
    PrepareCanaux();
}

void CGammeViewTree::PrepareCanaux()
{
    NCDocumentGammeVues* document = GetGammeDoc();
    const int canaux = document ? document->GetGamme()->GetNbCanaux(0) : 0;
    if (canaux < 2) return;
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->AfficheCanaux(canaux, m_nCanal);
}

// The channel goes to the frame only: the tree and the records are built from the whole plan, and
// m_nCanal is left unchanged. ChoisitCanal is what changes it.
void CGammeViewTree::Rafraichit(int canal)
{
    NCCadreDocument* cadre = GetCadreDocument();
    if (cadre && cadre->GetCanalChoisi() != canal) cadre->SetCanalChoisi(canal);
    NCDocumentGammeVues* document = GetGammeDoc();
    if (m_arbre.GetSafeHwnd()) m_arbre.RemplitGamme(document ? document->GetGamme() : nullptr);
    // Must follow every refill, since the records are found by plan position and would otherwise
    // describe the previous order of elements.
    RemplitBulles();
}

CString CGammeViewTree::TexteBulle(NCGamme* gamme, NCGammeElement* element)
{
    const int type = element->GetType();
    if (type == NCGammeElement::TYPE_PROGRAMME_ISO || type == NCGammeElement::TYPE_MACHINE) return element->GetNom();
    // The four bracket types are consecutive, 38 to 41: 38 and 39 take the machine number, 40 and
    // 41 the channel number. The number is appended to the kind's text as it is, without adding 1.
    if (type >= NCGammeElement::TYPE_DEB_MACHINE && type <= NCGammeElement::TYPE_DEB_MACHINE + 3) {
        // Machine brackets (38, 39) carry the machine's number, channel brackets its channel's.
        const bool machine = type <= NCGammeElement::TYPE_FIN_MACHINE;
        CString texte;
        texte.Format("%s%d", static_cast<const char*>(LibelleTypeElement(type)),
                     machine ? element->GetNumeroMachine() : element->GetNumeroCanal());
        (void)gamme;
        return texte;
    }
    return LibelleTypeElement(type);
}

void CGammeViewTree::RemplitBulles()
{
    m_toolTip.VideInfos();
    NCDocumentGammeVues* document = GetGammeDoc();
    NCGammeSelection* gamme = document ? document->GetGamme() : nullptr;
    if (!gamme) return;
    NCListeD<NCGammeElement*>& liste = gamme->GetListe();
    // Every element gets a record, even one the tree does not show. Skipping it would shift the
    // following records away from the positions ElementSous returns.
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        // One line a line of the text, without its final line feed.
        std::vector<CString> lignes;
        CString reste = TexteBulle(gamme, *liste.Element(i));
        // Each turn cuts the text at its first line feed: "A\nB" gives "A", then "B" is left over
        // and added after the loop. A text without a line feed gives one line.
        for (int fin = reste.Find('\n'); fin >= 0; fin = reste.Find('\n')) {
            lignes.push_back(reste.Left(fin));
            reste = reste.Mid(fin + 1);
        }
        lignes.push_back(reste);
        m_toolTip.AjouteInfo(ID_ARBRE, lignes, RGB(255, 255, 220), RGB(0, 0, 0));
    }
}

int CGammeViewTree::ElementSous(CPoint point, CRect* rect) const
{
    if (!m_arbre.GetSafeHwnd()) return -1;
    // The point goes from view to screen to tree coordinates, because HitTest expects the tree's
    // own; the rectangle makes the way back below.
    CPoint p = point;
    ClientToScreen(&p);
    m_arbre.ScreenToClient(&p);
    HTREEITEM item = m_arbre.HitTest(p);
    if (!item) return -1;
    // TRUE asks for the rectangle of the label alone, not of the whole row. The rectangle is
    // written only when an item was hit.
    if (rect && m_arbre.GetItemRect(item, rect, TRUE)) {
        m_arbre.ClientToScreen(rect);
        ScreenToClient(rect);
    }
    return m_arbre.GetPositionItem(item);
}

BOOL CGammeViewTree::PreTranslateMessage(MSG* pMsg)
{
    // Moves over the tree are addressed to the child window, so they are caught here, before
    // dispatch. The message's point is in screen coordinates whichever window it is for, and the
    // message still goes on to the base class.
    if (pMsg->message == WM_MOUSEMOVE) {
        CPoint point(pMsg->pt);
        ScreenToClient(&point);
        SurvoleArbre(point);
    }
    return CView::PreTranslateMessage(pMsg);
}

void CGammeViewTree::SurvoleArbre(CPoint point)
{
    // A mouse message can come without any movement; without this test it would repeat the whole
    // hit test. The stored point is also the one TickBulle works from.
    if (point == m_dernier) return;
    m_dernier = point;
    const int element = ElementSous(point, nullptr);
    if (element < 0) {
        m_toolTip.MasqueInfo(m_toolTip.GetControleCourant());
        // Forgetting the element lets a return to the same item start a new hover instead of
        // stopping at the equality test below.
        m_nSurvole = -1;
        return;
    }
    if (element == m_nSurvole) return;
    m_toolTip.MasqueInfo(m_toolTip.GetControleCourant());
    m_nSurvole = element;
    // Setting timer 1 again replaces the running one, so the full second starts over for each new
    // element and the tick count with it.
    m_nTimer = SetTimer(1, 1000);
    m_nTicks = 0;
}

void CGammeViewTree::TickBulle()
{
    CRect vue;
    GetClientRect(&vue);
    const bool dedans = vue.PtInRect(m_dernier);
    CRect rect;
    // The item is looked up at each tick rather than taken from m_nSurvole, as the tree may have
    // scrolled or been refilled under a still cursor.
    const int element = dedans ? ElementSous(m_dernier, &rect) : -1;
    // Ticks 1 to 5 come about one to five seconds after the hover began; the sixth falls through
    // and stops the timer. A tick beside every item shows nothing but still counts. A point
    // outside the view stops the timer at once.
    if (dedans && ++m_nTicks <= 5) {
        if (element >= 0) m_toolTip.AfficheInfoIndex(element, m_dernier, &rect);
        return;
    }
    m_toolTip.MasqueInfo(m_toolTip.GetControleCourant());
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
}

void CGammeViewTree::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == 1) TickBulle();
}

void CGammeViewTree::OnDestroy()
{
    // The timer belongs to this window, so it is stopped while the window still exists, before the
    // base class handles the destruction.
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
    m_toolTip.VideInfos();
    // The plan's channels go with its tree: none is left to choose.
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->AfficheCanaux(0, -1);
    CView::OnDestroy();
}

void CGammeViewTree::ChoisitCanal(int canal)
{
    NCDocumentGammeVues* document = GetGammeDoc();
    const int canaux = document ? document->GetGamme()->GetNbCanaux(0) : 0;
    // Channels count from 0: with two, only 0 and 1 are accepted. Asking for the current one does
    // nothing, which spares the refill and the redraws.
    if (canal < 0 || canal >= canaux || canal == m_nCanal) return;
    // Stored before the redraws below, so that views asking GetCanal during them get the new
    // channel.
    m_nCanal = canal;
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->SetCanalChoisi(canal);
    Rafraichit(canal);
    GetServicesVues().RafraichitScenes();
    GetServicesVues().RafraichitVuesProgramme();
}

NCGammeElement* CGammeViewTree::GetElementSelection() const
{
    return GetDocument() ? m_arbre.GetElementSelectionne() : nullptr;
}

void CGammeViewTree::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DELETE) OnSupprimer();
    if (nChar == VK_F5)
        if (NCDocumentGammeVues* document = GetGammeDoc())
            document->ChargeGamme(true, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, false);
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGammeViewTree::OnTypeAffichage(UINT nID)
{
    NCGammeElement* element = GetElementSelection();
    if (!element) return;
    // The message map lets through only the wire to image range, so whatever is neither wire nor
    // facets becomes type 2.
    const int type = nID == ID_ELEMENT_FILAIRE ? 0 : (nID == ID_ELEMENT_FACETTE ? 1 : 2);
    GetCommandes().SetTypeAffichage(element, NCCommandesElement::TOUTES_VUES, 0, type);
}

namespace {

// The display type of a command, and the element kind it is offered for (-1: every kind).
struct TypeSpecial {
    UINT commande;
    int type;
    int element;
};
const TypeSpecial TypesSpeciaux[] = {{ID_ELEMENT_TRANSPARENT, 5, -1},
                                     {ID_ELEMENT_OUTILS, 8, NCGammeElement::TYPE_OUTIL_LIB},
                                     {ID_ELEMENT_PLANS_COUPE, 6, NCGammeElement::TYPE_BRUT},
                                     {ID_ELEMENT_ECORCHE, 9, NCGammeElement::TYPE_BRUT}};

const TypeSpecial* ChercheTypeSpecial(UINT commande, const NCGammeElement* element)
{
    if (!element) return nullptr;
    // The first entry with the command decides: if its element kind does not match, the result is
    // null. For example, the cut planes command on a light gives null, which greys the entry and
    // makes the command do nothing. The pointer is into a constant table and stays valid.
    for (const TypeSpecial& t : TypesSpeciaux)
        if (t.commande == commande) return t.element < 0 || t.element == element->GetType() ? &t : nullptr;
    return nullptr;
}

} // namespace

BOOL CGammeViewTree::OnTypeSpecial(UINT nID)
{
    NCGammeElement* element = GetElementSelection();
    if (const TypeSpecial* t = ChercheTypeSpecial(nID, element))
        GetCommandes().SetTypeAffichage(element, NCCommandesElement::TOUTES_VUES, 0, t->type);
    // TRUE ends the routing of the command here, even when the selected element does not offer
    // this display type.
    return TRUE;
}

void CGammeViewTree::OnUpdateTypeSpecial(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ChercheTypeSpecial(pCmdUI->m_nID, GetElementSelection()) != nullptr);
}

void CGammeViewTree::OnTrajectoireCorrigee()
{
    NCDocumentGammeVues* document = GetGammeDoc();
    NCGammeSelection* gamme = document ? document->GetGamme() : nullptr;
    if (!gamme) return;
    // The switch belongs to the plan, not to the selected element, so it works without any
    // selection.
    gamme->SetTrajectoireCorrigee(!gamme->IsTrajectoireCorrigee());
    GetServicesVues().SynchroniseVues();
}

void CGammeViewTree::OnUpdateTrajectoireCorrigee(CCmdUI* pCmdUI)
{
    NCDocumentGammeVues* document = GetGammeDoc();
    NCGammeSelection* gamme = document ? document->GetGamme() : nullptr;
    pCmdUI->Enable(gamme != nullptr);
    pCmdUI->SetCheck(gamme && gamme->IsTrajectoireCorrigee() ? 1 : 0);
}

void CGammeViewTree::OnVisible()
{
    NCGammeElement* element = GetElementSelection();
    if (!element) return;
    GetCommandes().BasculeVisible(element, NCCommandesElement::TOUTES_VUES, 0);
    // The tree tints programs whose toolpath is hidden, so the tints must be renewed along with
    // the toolpaths.
    if (IsProgramme(element->GetType())) {
        CSceneView::MetAJourTrajectoires();
        m_arbre.MetAJourTeintes();
    }
}

void CGammeViewTree::OnUpdateVisible(CCmdUI* pCmdUI)
{
    NCGammeElement* element = GetElementSelection();
    const bool visible = element && GetCommandes().IsVisibleDansUneVue(element);
    pCmdUI->Enable(element != nullptr);
    pCmdUI->SetCheck(visible ? 1 : 0);
}

void CGammeViewTree::OnUtiliser()
{
    NCGammeElement* element = GetElementSelection();
    NCDocumentGammeVues* document = GetGammeDoc();
    if (!element || !document) return;
    element->SetUtilise(!element->IsUtilise());
    // The loaded flag is cleared before the reload, so ChargeGamme meets the element as not
    // loaded. The trees come afterwards because their state icons are drawn from both flags.
    element->SetCharge(false);
    document->ChargeGamme(true, 0, false);
    GetServicesVues().RafraichitArbresGamme(true);
    GetServicesVues().RafraichitScenes();
}

void CGammeViewTree::OnUpdateUtiliser(CCmdUI* pCmdUI)
{
    NCGammeElement* element = GetElementSelection();
    pCmdUI->Enable(element != nullptr);
    pCmdUI->SetCheck(element && element->IsUtilise() ? 1 : 0);
}

void CGammeViewTree::OnProprietes()
{
    NCDocumentGammeVues* document = GetGammeDoc();
    if (NCGammeElement* element = GetElementSelection(); element && document && document->GetGamme())
        GetCommandes().EditeElement(element);
}

void CGammeViewTree::OnRAZCouleur()
{
    if (NCGammeElement* element = GetElementSelection()) GetCommandes().RAZCouleur(element);
}

void CGammeViewTree::OnParametresAffichage()
{
    if (NCGammeElement* element = GetElementSelection()) GetCommandes().ParametresAffichage(element, 0);
}

void CGammeViewTree::OnPositionAxes()
{
    if (NCGammeElement* element = GetElementSelection()) GetCommandes().PositionAxes(element, nullptr);
}

void CGammeViewTree::OnMiseEnPosition()
{
    if (NCGammeElement* element = GetElementSelection()) GetCommandes().MiseEnPosition(element, this);
}

void CGammeViewTree::OnVueSection()
{
    if (NCGammeElement* element = GetElementSelection()) GetCommandes().VueNormaleSection(element);
}

void CGammeViewTree::OnOmbres()
{
    NCGammeElement* element = GetElementSelection();
    if (element && element->GetType() == NCGammeElement::TYPE_LIGHT)
        GetCommandes().BasculeOmbres(element, NCCommandesElement::TOUTES_VUES);
}

void CGammeViewTree::OnSupprimer()
{
    NCDocumentGammeVues* document = GetGammeDoc();
    // Deletion is refused while a load is running. The menu command and the Delete key both pass
    // through here.
    if (!document || document->IsChargementEnCours()) return;
    m_arbre.SupprimeSelection();
}

void CGammeViewTree::ApresEditionArbre(bool reinitialiser, int option, bool recharger)
{
    NCDocumentGammeVues* document = GetGammeDoc();
    if (!document) return;
    // The reload comes first so that the tree and the records are built from the reloaded plan.
    // Unlike OnUpdate, this path keeps the current channel.
    document->ChargeGamme(reinitialiser, option, recharger);
    GetDocument()->SetModifiedFlag(TRUE);
    Rafraichit(m_nCanal);
}

void CGammeViewTree::OnProgrammes(UINT nID)
{
    NCDocumentGammeVues* document = GetGammeDoc();
    if (!document) return;
    NCGammeSelection* gamme = document->GetGamme();
    const bool montre = nID == ID_PROGRAMMES_MONTRER;
    // Toolpaths are redrawn only when AfficheProgrammes returns true; the tints are renewed in
    // both cases.
    if (AfficheProgrammes(gamme, montre)) CSceneView::MetAJourTrajectoires();
    m_arbre.MetAJourTeintes();
}

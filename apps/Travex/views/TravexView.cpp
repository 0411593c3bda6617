/*
 * Turns the mouse, key and menu input of the 3-D view into calls on its scene, m_scene, and on the
 * document. A pick numbers the state, lets the scene find the name under the cursor and has the
 * document translate that name into m_pEntite, which the entity commands and the axis drag then
 * work on. m_derniereTouche and m_dernierPoint carry a drag from one message to the next. The
 * update handlers read the scene, the flags or the entity back for the check marks, so a command
 * only has to change that state.
 */
#include "apps/Travex/views/TravexView.h"

#include <QWidget>

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/ArbreMachine.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/views/AffichageEntite.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCEtat.h"
#include "machine/state/RequetesEtat.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinTouches.h"
#include "scene/objects/NCSol.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"

namespace travex {

// Commands that share a handler are mapped as ranges because a range handler receives the
// command's number, which a plain ON_COMMAND handler does not. ID_ENTITE_TYPE5 therefore has a
// range of one, next to the range of the other display types, and reaches the same OnTypeEntite.
IMPLEMENT_DYNCREATE(TravexView, CGLView)

BEGIN_MESSAGE_MAP(TravexView, CGLView)
ON_WM_CREATE()
ON_WM_MOUSEMOVE()
ON_COMMAND_RANGE(ID_VUE_ISO, ID_VUE_XZ, OnVue)
ON_COMMAND(ID_VUE_ZOOM_FENETRE, OnZoomFenetre)
ON_UPDATE_COMMAND_UI(ID_VUE_ZOOM_FENETRE, OnUpdateZoomFenetre)
ON_COMMAND_RANGE(ID_AFFICHAGE_FILAIRE, ID_AFFICHAGE_OMBRE, OnAffichage)
ON_COMMAND(ID_REPERE_RGB, OnRepereRGB)
ON_UPDATE_COMMAND_UI(ID_REPERE_RGB, OnUpdateRepereRGB)
ON_COMMAND(ID_SOL, OnSol)
ON_UPDATE_COMMAND_UI(ID_SOL, OnUpdateSol)
ON_COMMAND(ID_AFFICHE_BRUTS, OnBruts)
ON_UPDATE_COMMAND_UI(ID_AFFICHE_BRUTS, OnUpdateBruts)
ON_COMMAND(ID_AFFICHE_OUTILS, OnOutils)
ON_UPDATE_COMMAND_UI(ID_AFFICHE_OUTILS, OnUpdateOutils)
ON_COMMAND(ID_OMBRE_PORTEE, OnOmbre)
ON_UPDATE_COMMAND_UI(ID_OMBRE_PORTEE, OnUpdateOmbre)
ON_COMMAND(ID_NAVIGATION, OnNavigation)
ON_UPDATE_COMMAND_UI(ID_NAVIGATION, OnUpdateNavigation)
ON_COMMAND(ID_UNE_LUMIERE, OnUneLumiere)
ON_UPDATE_COMMAND_UI(ID_UNE_LUMIERE, OnUpdateUneLumiere)
ON_COMMAND(ID_DEUX_LUMIERES, OnDeuxLumieres)
ON_UPDATE_COMMAND_UI(ID_DEUX_LUMIERES, OnUpdateDeuxLumieres)
ON_COMMAND(ID_PARAMETRES_SOL, OnParametresSol)
ON_COMMAND_RANGE(ID_SOL_FILAIRE, ID_SOL_OMBRE, OnSolType)
ON_UPDATE_COMMAND_UI_RANGE(ID_SOL_FILAIRE, ID_SOL_OMBRE, OnUpdateSolType)
ON_COMMAND(ID_PROPRIETES, OnProprietes)
ON_COMMAND(ID_ENTITE_PARAMETRES_AFFICHAGE, OnParametresAffichage)
ON_COMMAND_RANGE(ID_ENTITE_FILAIRE, ID_ENTITE_OMBRE, OnTypeEntite)
ON_COMMAND_RANGE(ID_ENTITE_TYPE5, ID_ENTITE_TYPE5, OnTypeEntite)
ON_UPDATE_COMMAND_UI_RANGE(ID_ENTITE_FILAIRE, ID_ENTITE_OMBRE, OnUpdateTypeEntite)
ON_UPDATE_COMMAND_UI_RANGE(ID_ENTITE_TYPE5, ID_ENTITE_TYPE5, OnUpdateTypeEntite)
ON_COMMAND(ID_ENTITE_VISIBILITE, OnVisibilite)
ON_UPDATE_COMMAND_UI(ID_ENTITE_VISIBILITE, OnUpdateVisibilite)
ON_COMMAND(ID_DEPLACE_AXE, OnDeplaceAxe)
ON_UPDATE_COMMAND_UI(ID_DEPLACE_AXE, OnUpdateDeplaceAxe)
END_MESSAGE_MAP()

namespace {

// Entity changes made here are addressed to all views at once; only OnUpdateTypeEntite asks for
// the number of this view.
constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

} // namespace

TravexView::TravexView()
{
    // The hook captures this. The scene is a member, so the hook it holds goes away with the view.
    m_scene.m_crochetClic = [this](int x, int y) { PiqueEntite(x, y); };
}

TravexView::~TravexView() = default;

// Null when no document is attached or when it is of another class, which is why the handlers test
// the result before using it.
DocumentTravex* TravexView::GetDocument() const { return dynamic_cast<DocumentTravex*>(m_pDocument); }

int TravexView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CGLView::OnCreate(lpCreateStruct) == -1) return -1;
    // Drawing is held off while the first view direction is set, then allowed.
    m_scene.SetDessin(false);
    m_scene.VueIso();
    m_scene.SetDessin(true);
    return 0;
}

// The base's initial update, the fit and the isometric view run with drawing off, so the steps
// between are not drawn. The earlier drawing state is put back rather than forced on, so a caller
// that had switched drawing off keeps it off.
void TravexView::OnInitialUpdate()
{
    const bool dessin = m_scene.IsDessin();
    m_scene.SetDessin(false);
    CGLView::OnInitialUpdate();
    m_scene.AjusteVue();
    m_scene.VueIso();
    m_scene.SetDessin(dessin);
}

void TravexView::OnUpdate(CView*, LPARAM, CObject*)
{
    // Machine and state are handed over again at each update, so the scene follows a document that
    // has replaced them. Without a document the scene keeps what it had.
    if (DocumentTravex* document = GetDocument()) {
        m_scene.SetMachine(document->GetMachineMove());
        m_scene.SetEtat(document->GetEtat());
    }
    Invalidate(FALSE);
}

void TravexView::OnDraw(CDC* pDC) { CGLView::OnDraw(pDC); }

// Looks at key and button messages before they are dispatched and still passes them on. A key
// press replaces the remembered key; the release of a key, or of the left button, resets it to
// 255. The context command's 'm' thus serves for one drag: OnDeplaceAxe sets it, the moves with
// the button down use it, and the button's release clears it.
BOOL TravexView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) m_derniereTouche = static_cast<unsigned char>(pMsg->wParam);
    if (pMsg->message == WM_KEYUP || pMsg->message == WM_LBUTTONUP) m_derniereTouche = 255;
    return CGLView::PreTranslateMessage(pMsg);
}

void TravexView::OnMouseMove(UINT nFlags, CPoint point)
{
    // 'M' is the key code of a key press, 'm' the value OnDeplaceAxe stores. The left button and a
    // picked entity are needed as well; otherwise the move goes to the base.
    const bool glisse = (m_derniereTouche == 'm' || m_derniereTouche == 'M') && (nFlags & MK_LBUTTON) && m_pEntite;
    DocumentTravex* document = GetDocument();
    if (glisse && document) {
        m_pEntite->SetSurlignage(VUES, 2, true);
        // The document gets the previous and the present point, so each message moves the axis by
        // one step: from (100,50) to (104,50) it sees 4 pixels, not the distance since the button
        // went down. The base is not called here, or the same gesture would also reach its own
        // mouse handling.
        document->DeplaceAxeSouris(m_pEntite, m_dernierPoint.x, m_dernierPoint.y, point.x, point.y);
    } else {
        CGLView::OnMouseMove(nFlags, point);
        if (QWidget* w = GetWidget()) {
            // A pick cursor is shown only while a selection runs and the display mode is 0: a
            // cross for selection mode 1, a hand for the other modes, the arrow otherwise.
            const bool pique = m_scene.GetModeAffichage() == 0 && m_scene.IsSelectionActive();
            w->setCursor(!pique                            ? Qt::ArrowCursor
                         : m_scene.GetModeSelection() == 1 ? Qt::CrossCursor
                                                           : Qt::PointingHandCursor);
        }
    }
    // Recorded on moves without a drag too, so that a drag's first step starts from where the
    // cursor was and the axis does not jump.
    m_dernierPoint = point;
}

// Translates the name left by the scene's last Selectionne and stores the result in m_pEntite, so
// calling it replaces the current entity. Without a document or a machine in the scene, m_pEntite
// becomes null.
NCMachineEntite* TravexView::GetEntitePointee()
{
    DocumentTravex* document = GetDocument();
    m_pEntite = document && m_scene.GetMachine() ? document->GetEntiteSelection(m_scene.GetNomSelectionne()) : nullptr;
    return m_pEntite;
}

void TravexView::ActionPoint(int x, int y)
{
    // A running dialog selection takes the click first; the entity and the tree selection then
    // stay as they are.
    if (m_scene.IsSelectionActive()) {
        m_scene.ActionSelection(x, y);
        return;
    }
    PiqueEntite(x, y);
}

void TravexView::PiqueEntite(int x, int y)
{
    DocumentTravex* document = GetDocument();
    if (!document || !document->GetEtat()) return;
    int compteur = 1;
    // Numbering starts at 1 and must come before Selectionne, since the name found by the pick is
    // looked up in the document right after.
    NumerotePourSelection(document->GetEtat(), compteur);
    m_scene.Selectionne(x, y, CGL::SELECTION_OBJET);
    NCMachineEntite* entite = GetEntitePointee();
    // The tree is told even when nothing was hit; it then receives null.
    if (ArbreMachine* arbre = document->GetArbreMachine()) arbre->Selectionne(entite);
}

// Only one selection runs at a time. A second request shows a message and returns false with the
// running one untouched, so the calling dialog must not go on as if its own had started.
bool TravexView::DebutSelection(int mode, CWnd* dialogue)
{
    if (m_scene.IsSelectionActive()) {
        BoiteMessageApplication(
            GetMessage(3, MsgErreursFichiers::GROUPE, MsgErreursFichiers::SELECTION_DEJA_COURS_VUE, 0),
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_scene.DebutSelection(mode, dialogue);
    return true;
}

void TravexView::FinSelection()
{
    m_scene.FinSelection();
    m_scene.Redessine();
}

// Clears the toggle when the zoom ends by itself; left set, the next OnZoomFenetre would cancel a
// zoom instead of starting one.
void TravexView::FinLoupe() { m_bZoomFenetre = false; }

// Picks as PiqueEntite does, but stops without a menu when nothing is hit. GetEntitePointee has
// set m_pEntite before the menu opens, and that is the entity its commands act on.
void TravexView::MenuContextuel(int x, int y)
{
    DocumentTravex* document = GetDocument();
    if (!document) return;
    int compteur = 1;
    NumerotePourSelection(document->GetEtat(), compteur);
    m_scene.Selectionne(x, y, CGL::SELECTION_OBJET);
    NCMachineEntite* entite = GetEntitePointee();
    if (!entite) return;
    if (ArbreMachine* arbre = document->GetArbreMachine()) arbre->Selectionne(entite);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_ENTITE_FILAIRE, GetMessage(1, MsgMenuEntite::GROUPE, MsgMenuEntite::FILAIRE, 0));
    menu.AppendMenu(MF_STRING, ID_ENTITE_FACETTES, GetMessage(1, MsgMenuEntite::GROUPE, MsgMenuEntite::FACETTES, 0));
    menu.AppendMenu(MF_STRING, ID_ENTITE_OMBRE, GetMessage(1, MsgMenuEntite::GROUPE, MsgMenuEntite::OMBRE, 0));
    menu.AppendMenu(MF_STRING, ID_ENTITE_TYPE5,
                    GetMessage(1, MsgMenuEntite::GROUPE, MsgMenuEntite::AFFICHAGE_TRANSPARENT, 0));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_ENTITE_VISIBILITE, GetMessage(1, MsgMenuEntite::GROUPE, MsgMenuEntite::VISIBLE, 0));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_PROPRIETES, GetMessage(1, MsgMenuEntite::GROUPE, MsgMenuEntite::PROPRIETES, 0));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_ENTITE_PARAMETRES_AFFICHAGE,
                    GetMessage(1, MsgMenuEntite::GROUPE, MsgMenuEntite::PARAMETRES_AFFICHAGE, 0));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_DEPLACE_AXE, GetMessage(1, MsgMenuEntite::GROUPE, MsgMenuEntite::DEPLACER_AXE, 0));
    // The pick takes client coordinates while TrackPopupMenu expects screen ones, so the point is
    // converted only after the pick.
    CPoint p(x, y);
    ClientToScreen(&p);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, this);
}

void TravexView::OnVue(UINT nID)
{
    switch (nID) {
    case ID_VUE_XY: m_scene.VueXY(); break;
    case ID_VUE_YZ: m_scene.VueYZ(); break;
    case ID_VUE_XZ: m_scene.VueXZ(); break;
    default: m_scene.VueIso(); break;
    }
}

void TravexView::OnZoomFenetre()
{
    m_bZoomFenetre = !m_bZoomFenetre;
    if (m_bZoomFenetre)
        SetModeLoupe();
    else
        AnnuleModeLoupe();
}

void TravexView::OnUpdateZoomFenetre(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsModeLoupe()); }

void TravexView::OnAffichage(UINT nID)
{
    if (nID == ID_AFFICHAGE_FILAIRE)
        m_scene.AffichageFilaire();
    else if (nID == ID_AFFICHAGE_FACETTES)
        m_scene.AffichageFacettes();
    else
        m_scene.AffichageOmbre();
}

// The flag belongs to the current preferences, not to this view. With no preferences loaded
// nothing is switched and the scene is simply redrawn.
void TravexView::OnRepereRGB()
{
    if (PreferencesCourantes) PreferencesCourantes->m_bRepereRGB = !PreferencesCourantes->m_bRepereRGB;
    m_scene.Redessine();
}

void TravexView::OnUpdateRepereRGB(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(PreferencesCourantes && PreferencesCourantes->m_bRepereRGB);
}

void TravexView::OnSol()
{
    m_scene.SetSolAffiche(!m_scene.IsSolAffiche());
    // The floor is fitted only when it has just been switched on.
    if (m_scene.IsSolAffiche()) m_scene.AjusteSol();
    m_scene.Redessine();
}

void TravexView::OnUpdateSol(CCmdUI* pCmdUI)
{
    // The command needs a machine in a document for which IsSerie holds; the check mark follows
    // the scene even while the command is disabled.
    DocumentTravex* document = GetDocument();
    pCmdUI->Enable(document && document->GetMachine() && document->IsSerie());
    pCmdUI->SetCheck(m_scene.IsSolAffiche());
}

void TravexView::OnBruts()
{
    m_bBruts = !m_bBruts;
    NCEtat* etat = GetDocument() ? GetDocument()->GetEtat() : nullptr;
    // The flag has already changed, so the check mark follows it even when there is no state whose
    // stock could be shown or hidden.
    if (etat)
        for (UINT i = 0; i < etat->GetBruts().GetNombre(); ++i) etat->GetBruts()[i].SetAffiche(VUES, m_bBruts);
    m_scene.Redessine();
}

void TravexView::OnUpdateBruts(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bBruts); }

void TravexView::OnOutils()
{
    m_bOutils = !m_bOutils;
    NCEtatMachine* etat = GetDocument() ? GetDocument()->GetEtatMachine() : nullptr;
    if (etat)
        for (UINT i = 0; i < etat->GetTetes().GetNombre(); ++i)
            etat->GetTetes().GetElements()[i].SetAffiche(VUES, m_bOutils);
    m_scene.Redessine();
}

void TravexView::OnUpdateOutils(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bOutils); }

void TravexView::OnOmbre()
{
    m_scene.SetOmbres(!m_scene.IsOmbres());
    // Shadows and the extra passes exclude each other: switching one on here or in OnNavigation
    // switches the other off. Switching one off does not bring the other back, so both may be off.
    if (m_scene.IsOmbres()) m_scene.SetPassesSupplementaires(false);
    m_scene.Redessine();
}

void TravexView::OnUpdateOmbre(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_scene.IsOmbres()); }

void TravexView::OnNavigation()
{
    m_scene.SetPassesSupplementaires(!m_scene.IsPassesSupplementaires());
    if (m_scene.IsPassesSupplementaires()) m_scene.SetOmbres(false);
    // The mode returns to 0 whether navigation is being switched on or off.
    m_scene.SetMode(0);
    m_scene.Redessine();
}

void TravexView::OnUpdateNavigation(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_scene.IsPassesSupplementaires()); }

void TravexView::OnUneLumiere() { m_scene.UneLumiere(); }

void TravexView::OnUpdateUneLumiere(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_scene.GetNombreLumieres() == 1); }

void TravexView::OnDeuxLumieres() { m_scene.DeuxLumieres(); }

void TravexView::OnUpdateDeuxLumieres(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_scene.GetNombreLumieres() == 2); }

void TravexView::OnParametresSol()
{
    if (DocumentTravex* document = GetDocument())
        if (ArbreMachine* arbre = document->GetArbreMachine()) arbre->ParametresSol();
}

void TravexView::OnSolType(UINT nID)
{
    if (DocumentTravex* document = GetDocument())
        if (ArbreMachine* arbre = document->GetArbreMachine()) {
            if (nID == ID_SOL_FILAIRE)
                arbre->SolFilaire();
            else
                arbre->SolOmbre();
        }
}

void TravexView::OnUpdateSolType(CCmdUI* pCmdUI)
{
    const int type = m_scene.GetSol().GetTypeAff(VUES);
    // Wireframe is type 0 and shaded type 2; with another floor type neither command is checked.
    pCmdUI->SetCheck(pCmdUI->m_nID == ID_SOL_FILAIRE ? type == 0 : type == 2);
}

void TravexView::OnProprietes()
{
    // The document comes from GetDocumentMachineCourant here and in OnParametresAffichage, not
    // from the view's own GetDocument.
    if (DocumentTravex* document = GetDocumentMachineCourant()) document->OuvreProprietesEntite(m_pEntite);
}

void TravexView::OnParametresAffichage()
{
    if (DocumentTravex* document = GetDocumentMachineCourant()) document->OuvreParametresAffichage(m_pEntite);
}

void TravexView::OnTypeEntite(UINT nID) { SetTypeAffichageEntite(m_pEntite, VUES, TypeAffichageCommande(nID)); }

void TravexView::OnUpdateTypeEntite(CCmdUI* pCmdUI)
{
    // Compares the type in this view with the one the command stands for, using the same
    // TypeAffichageCommande as OnTypeEntite, so mark and command agree.
    pCmdUI->SetCheck(m_pEntite &&
                     m_pEntite->GetTypeAff(m_scene.GetNumeroVue()) == TypeAffichageCommande(pCmdUI->m_nID));
}

void TravexView::OnVisibilite() { BasculeVisibiliteEntite(m_pEntite); }

void TravexView::OnUpdateVisibilite(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_pEntite && m_pEntite->IsAffiche(VUES)); }

// Stands in for holding the key: the next move with the left button down drags the axis.
void TravexView::OnDeplaceAxe() { m_derniereTouche = 'm'; }

void TravexView::OnUpdateDeplaceAxe(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_pEntite != nullptr); }

} // namespace travex

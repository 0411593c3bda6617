/*
 * Shows the description of a machine entity on tab 0 and the list of construction points and edges
 * on tab 1. The objects in m_objets and their texts in m_textes run in parallel, and m_nSelection
 * is an index into both, or -1; additions and removals must change the two together. Clicks and
 * keys arrive from the text windows, are turned from a line into an object, and change its
 * highlight, its visibility or the list itself. While the scene waits for a pick, a right click in
 * the list can answer it with an existing object instead of opening the menu.
 */
#include "apps/Travex/views/TravexInfoView.h"

#include <cmath>

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "core/files/TexteValeurs.h"
#include "machine/model/NCMachine.h"
#include "machine/model/RapportsMachine.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinTouches.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/messages/CMessage.h"

namespace travex {

IMPLEMENT_DYNCREATE(TravexInfoView, CView)

BEGIN_MESSAGE_MAP(TravexInfoView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_COMMAND(ID_ENTITE_VISIBILITE, OnBasculeAffiche)
ON_COMMAND(ID_SELECTION_SEULE, OnSeule)
ON_COMMAND(ID_SELECTION_MONTRE_TOUT, OnMontreTout)
ON_COMMAND(ID_SELECTION_CACHE_TOUT, OnCacheTout)
ON_COMMAND(ID_SELECTION_SUPPRIME, OnSupprime)
ON_COMMAND(ID_SELECTION_SUPPRIME_TOUT, OnSupprimeTout)
END_MESSAGE_MAP()

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

// Each coordinate is compared on its own with a strict limit: a difference of 0.0005 on all three
// axes still matches, 0.002 on one axis does not.
bool Proche(const NCVecteur3D& a, const NCVecteur3D& b)
{
    return std::fabs(a.x - b.x) < 0.001f && std::fabs(a.y - b.y) < 0.001f && std::fabs(a.z - b.z) < 0.001f;
}

CString TexteVecteur(const NCVecteur3D& v)
{
    CString texte;
    FormateVecteur(texte, v);
    return texte;
}

// A line of the selection list's menu, its text from the menu's catalogue section.
void AjouteLigneMenu(CMenu& menu, UINT commande, int rubrique)
{
    menu.AppendMenu(MF_STRING, commande,
                    GetMessage(1, MsgMenuSelection::GROUPE, MsgMenuSelection::RUBRIQUE_SELECTION, rubrique));
}

// Null when there is no current machine document or it has no view, so callers test the result
// before using it.
CScene* SceneCourante()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    TravexView* vue = document ? document->GetVue() : nullptr;
    return vue ? &vue->GetSceneTravex() : nullptr;
}

} // namespace

TravexInfoView::TravexInfoView() = default;

TravexInfoView::~TravexInfoView() = default;

int TravexInfoView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_onglets.Create(this, WS_CHILD | WS_VISIBLE, ID_ONGLETS)) return -1;
    m_liste.SetModeListe(true);
    // The list window is bound once to m_textes itself; later changes to the vector need only
    // RafraichitListe, not a new binding.
    m_liste.SetListe(&m_textes);
    // Both windows are children of the tab control, which makes this view their grandparent, the
    // window to which they forward their input. A failure returns -1, which makes the creation of
    // the view fail.
    for (NCInfoWnd* f : {&m_texte, &m_liste})
        if (!f->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_onglets,
                       f == &m_texte ? ID_TEXTE : ID_LISTE))
            return -1;
    m_onglets.AddTab(&m_texte, GetMessage(4, MsgInformations::GROUPE, MsgInformations::ENTITE, 0), 201);
    m_onglets.AddTab(&m_liste,
                     GetMessage(4, MsgInformations::GROUPE, MsgInformations::ENTITE, MsgInformations::SELECTION), 202);
    m_onglets.ActivateTab(0);
    return 0;
}

void TravexInfoView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can arrive before the tab control has its window, hence the test.
    if (m_onglets.GetSafeHwnd()) m_onglets.MoveWindow(0, 0, cx, cy);
}

void TravexInfoView::ActiveOnglet(int i)
{
    m_onglets.ActivateTab(i);
    m_nOnglet = i;
    if (i == 1) RafraichitListe();
}

BOOL TravexInfoView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    if (n && n->code == TCN_SELCHANGE) {
        int i = 0;
        // When the control reports no active tab, the previous index is kept. The tab that comes
        // to the front is measured again, since its content or size may have changed while it was
        // hidden.
        if (m_onglets.GetActiveTab(i)) m_nOnglet = i;
        if (m_nOnglet == 1)
            RafraichitListe();
        else
            m_texte.MetAJourTaille();
        ActiveVueMachine();
        *pResult = 0;
        return TRUE;
    }
    return CView::OnNotify(wParam, lParam, pResult);
}

void TravexInfoView::AfficheEntite(NCMachineEntite* entite)
{
    m_pEntite = entite;
    m_texte.SetTexte(DescriptionEntite(entite));
    m_texte.MetAJourTaille();
}

void TravexInfoView::RafraichitEntite(NCMachineEntite* entite)
{
    // A null argument means whatever entity is shown; another entity than the shown one changes
    // nothing. The shown entity must still be found in the current machine before it is described
    // again, because m_pEntite may outlast its place there.
    if (!m_pEntite || (entite && entite != m_pEntite)) return;
    DocumentTravex* document = GetDocumentMachineCourant();
    NCMachine* machine = document ? document->GetMachine() : nullptr;
    if (!machine || machine->GetCinematique().Indice(m_pEntite) < 0) return;
    AfficheEntite(m_pEntite);
}

// The number of line feeds is a contract with ObjetDeLigne: a point makes two lines, its
// coordinates and a blank one, and an edge makes four, a title, its two ends and a blank one. A
// change of layout here must be matched there.
CString TravexInfoView::TexteSelection(const NCSelectionPiquee& d)
{
    CString texte;
    if (d.type == 1) {
        texte.Format("%s : %s\n\n", GetMessage(4, MsgInformations::GROUPE, MsgInformations::POINT, 0).c_str(),
                     TexteVecteur(d.point).c_str());
    } else {
        CString a, b;
        a.Format("%s : %s\n",
                 GetMessage(4, MsgInformations::GROUPE, MsgInformations::POINT, MsgInformations::DEBUT).c_str(),
                 TexteVecteur(d.point).c_str());
        b.Format("%s : %s\n\n",
                 GetMessage(4, MsgInformations::GROUPE, MsgInformations::POINT, MsgInformations::FIN).c_str(),
                 TexteVecteur(d.point2).c_str());
        texte = GetMessage(4, MsgInformations::GROUPE, MsgInformations::POINT, MsgInformations::ARETE) + "\n" + a + b;
    }
    return texte;
}

// Unless a new object is demanded, a pick close to a stored one returns the stored object and the
// list does not grow. An unknown type returns null before anything is added, which keeps objects
// and texts in step. The selected object first gets highlight value 2, the one SelectionneObjet
// gives to an object it leaves.
NCObjetSelection* TravexInfoView::TrouveOuCreeSelection(const NCSelectionPiquee& d, bool nouveau)
{
    if (NCObjetSelection* s = m_objets.GetObjet(UINT(m_nSelection >= 0 ? m_nSelection : 0)))
        if (m_nSelection >= 0) s->SetSurlignage(VUES, 2, true);
    if (!nouveau)
        for (UINT i = 0; i < m_objets.GetNombre(); ++i) {
            NCObjetSelection* o = m_objets.GetObjet(i);
            if (d.type == 1 && o->IsPoint() && Proche(static_cast<NCObjetPoint*>(o)->GetPoint(), d.point)) return o;
            if (d.type == 2 && o->IsArete()) {
                auto* a = static_cast<NCObjetArete*>(o);
                // An edge has no direction here: a pick from (10, 0, 0) to (0, 0, 0) finds the
                // stored edge from (0, 0, 0) to (10, 0, 0).
                if ((Proche(a->GetDebut(), d.point) && Proche(a->GetFin(), d.point2)) ||
                    (Proche(a->GetDebut(), d.point2) && Proche(a->GetFin(), d.point)))
                    return o;
            }
        }
    NCObjetSelection* objet = nullptr;
    if (d.type == 1)
        objet = new NCObjetPoint(d.point, 0, 15);
    else if (d.type == 2)
        objet = new NCObjetArete(d.point, d.point2, 0);
    if (!objet) return nullptr;
    m_objets.Ajoute(objet);
    m_textes.push_back(TexteSelection(d));
    RafraichitListe();
    return objet;
}

void TravexInfoView::RafraichitListe()
{
    // The null text makes the window rebuild its text from the list, and also resets its
    // highlighted item to -1, so the selection must be set again afterwards.
    m_liste.SetTexte(nullptr);
    m_liste.SetItemSurligne(m_nSelection);
    m_liste.MetAJourTaille();
}

int TravexInfoView::ObjetDeLigne(int ligne) const
{
    int debut = 0;
    for (UINT i = 0; i < m_objets.GetNombre(); ++i) {
        const int n = m_objets.GetObjet(i)->IsArete() ? 4 : 2;
        if (ligne >= debut && ligne < debut + n) return int(i);
        debut += n;
    }
    return -1;
}

void TravexInfoView::SelectionneObjet(int i)
{
    if (NCObjetSelection* ancien = m_nSelection >= 0 ? m_objets.GetObjet(UINT(m_nSelection)) : nullptr)
        ancien->SetSurlignage(VUES, 2, true);
    // An index outside the list becomes -1, so a click below the last block simply clears the
    // selection.
    m_nSelection = i >= 0 && UINT(i) < m_objets.GetNombre() ? i : -1;
    if (NCObjetSelection* o = m_nSelection >= 0 ? m_objets.GetObjet(UINT(m_nSelection)) : nullptr)
        o->SetSurlignage(VUES, 1, true);
    m_liste.SetItemSurligne(m_nSelection);
    m_liste.Invalidate(TRUE);
}

void TravexInfoView::OnLButtonDown(UINT, CPoint point)
{
    SelectionneObjet(-1);
    // The point is in the client coordinates of the text window that forwarded it, which is what
    // LigneSousPoint expects.
    if (m_nOnglet == 1) SelectionneObjet(ObjetDeLigne(m_liste.LigneSousPoint(point)));
    RedessineVue();
    ActiveVueMachine();
}

void TravexInfoView::OnRButtonDown(UINT nFlags, CPoint point)
{
    // The object under the cursor is selected first; the pick and the menu commands below then
    // work on m_nSelection.
    OnLButtonDown(nFlags, point);
    NCObjetSelection* objet = m_nSelection >= 0 ? m_objets.GetObjet(UINT(m_nSelection)) : nullptr;
    CScene* scene = SceneCourante();
    // During a pick the object is handed over only when its kind is the one awaited. Otherwise
    // nothing is sent, and the menu stays closed in both cases.
    if (m_bSurvolPique) {
        if (objet && scene) {
            NCSelectionPiquee& d = scene->GetDonneesSelection();
            if (scene->GetModeSelection() == 1 && objet->IsPoint()) {
                d.type = 1;
                d.point = static_cast<NCObjetPoint*>(objet)->GetPoint();
                scene->NotifieSelection();
            } else if (scene->GetModeSelection() == 2 && objet->IsArete()) {
                d.type = 2;
                d.point = static_cast<NCObjetArete*>(objet)->GetDebut();
                d.point2 = static_cast<NCObjetArete*>(objet)->GetFin();
                scene->NotifieSelection();
            }
        }
        return;
    }
    if (m_nOnglet != 1) return;
    CMenu menu;
    menu.CreatePopupMenu();
    if (objet) {
        AjouteLigneMenu(menu, ID_ENTITE_VISIBILITE,
                        objet->IsAffiche(VUES) ? MsgMenuSelection::MASQUER : MsgMenuSelection::AFFICHER);
        menu.AppendMenu(MF_SEPARATOR);
        AjouteLigneMenu(menu, ID_SELECTION_SEULE, MsgMenuSelection::AFFICHER_CELUI_CI_SEULEMENT);
    }
    if (m_objets.GetNombre()) {
        AjouteLigneMenu(menu, ID_SELECTION_MONTRE_TOUT, MsgMenuSelection::TOUT_AFFICHER);
        AjouteLigneMenu(menu, ID_SELECTION_CACHE_TOUT, MsgMenuSelection::TOUT_MASQUER);
        menu.AppendMenu(MF_SEPARATOR);
        if (objet) AjouteLigneMenu(menu, ID_SELECTION_SUPPRIME, MsgMenuSelection::SUPPRIMER);
        AjouteLigneMenu(menu, ID_SELECTION_SUPPRIME_TOUT, MsgMenuSelection::TOUT_SUPPRIMER);
    }
    // With an empty list no entry was added, and there is no menu to show.
    if (menu.GetMenuItemCount() == 0) return;
    CPoint ecran = point;
    m_liste.ClientToScreen(&ecran);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ecran.x, ecran.y, this);
    Invalidate(FALSE);
}

void TravexInfoView::OnMouseMove(UINT, CPoint)
{
    CScene* scene = SceneCourante();
    // Recomputed at each move and read by the next right click, which therefore acts on the state
    // at the last move.
    m_bSurvolPique = m_nOnglet == 1 && scene && scene->GetModeAffichage() == 0 && scene->IsSelectionActive();
}

void TravexInfoView::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (m_nOnglet == 1 && nChar == VK_DELETE && m_nSelection >= 0) SupprimeSelection(m_nSelection);
}

void TravexInfoView::SupprimeSelection(int i)
{
    // This range test also covers the overload by pointer: a negative index from Indice changes
    // nothing.
    if (i < 0 || UINT(i) >= m_objets.GetNombre()) return;
    m_objets.Supprime(UINT(i));
    if (size_t(i) < m_textes.size()) m_textes.erase(m_textes.begin() + i);
    // The objects after i move down by one, so an old index could name another object: with three
    // objects, removing 1 turns 2 into 1. The selection is dropped whichever object was removed.
    m_nSelection = -1;
    RafraichitListe();
    RedessineVue();
}

void TravexInfoView::SupprimeSelection(NCObjetSelection* objet) { SupprimeSelection(m_objets.Indice(objet)); }

void TravexInfoView::SupprimeTout()
{
    m_objets.Vide();
    m_textes.clear();
    m_nSelection = -1;
    RafraichitListe();
    RedessineVue();
}

void TravexInfoView::Reinitialise()
{
    // With no entity remembered, RafraichitEntite does nothing until AfficheEntite is given one
    // again.
    m_pEntite = nullptr;
    m_texte.SetTexte("");
    m_texte.MetAJourTaille();
    SupprimeTout();
}

void TravexInfoView::AfficheTous(bool affiche)
{
    for (UINT i = 0; i < m_objets.GetNombre(); ++i) m_objets.GetObjet(i)->SetAffiche(VUES, affiche);
    RedessineVue();
}

void TravexInfoView::OnBasculeAffiche()
{
    if (NCObjetSelection* o = m_nSelection >= 0 ? m_objets.GetObjet(UINT(m_nSelection)) : nullptr) {
        o->SetAffiche(VUES, !o->IsAffiche(VUES));
        RedessineVue();
    }
}

void TravexInfoView::OnSeule()
{
    // Shows the selected object and hides the others in one pass. Without a selection the
    // comparison with -1 would hide them all, but the menu offers this command only when an object
    // is selected.
    for (UINT i = 0; i < m_objets.GetNombre(); ++i) m_objets.GetObjet(i)->SetAffiche(VUES, int(i) == m_nSelection);
    RedessineVue();
}

void TravexInfoView::OnMontreTout() { AfficheTous(true); }

void TravexInfoView::OnCacheTout() { AfficheTous(false); }

void TravexInfoView::OnSupprime() { SupprimeSelection(m_nSelection); }

void TravexInfoView::OnSupprimeTout() { SupprimeTout(); }

} // namespace travex

/*
 * Shows the definition of the selected element in one of three child dialogs laid over the same
 * frame, and gives the element panes their common behaviour. MetAJour follows the document's
 * selection: it finds the element, shows the matching pane and has it filled. In the other
 * direction, a field that loses focus is screened by DefinitionPane::OnCommand before the pane's
 * own message map sees it, and Actualise spreads a change of geometry to the preview, the
 * dimensions, the pane and the views. The pane windows are created later than the pane objects, so
 * methods that show, hide or lock them test m_hWnd first.
 */
#include "apps/Kalvex8/CDefinitionView.h"

#include <cmath>
#include <cstdlib>

#include "apps/Kalvex8/NumerosKalvex8.h"
#include "apps/Kalvex8/ValeursKalvex8.h"
#include "apps/Kalvex8/CDefinitionViewCirculaire.h"
#include "apps/Kalvex8/CDefinitionViewLineaire.h"
#include "apps/Kalvex8/Kalvex8App.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/files/TexteValeurs.h"
#include "services/application/ObjetsProgramme.h"

namespace kalvex {

IMPLEMENT_DYNCREATE(CDefinitionView, CFormView)

// ---- what the panes share ----

BOOL DefinitionPane::PreTranslateMessage(MSG* pMsg)
{
    // Enter takes the value by moving to the next control.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // Leaving the field makes it send EN_KILLFOCUS, and that notification is what applies the
        // value. Returning TRUE ends the handling of the key here, so Enter does not also press a
        // default button.
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL DefinitionPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // "nan", "inf" or a figure past a float's range, pasted (the fields' filter keeps letters
    // and exponents from being typed), would go into the profile and its file.
    if (HIWORD(wParam) == EN_KILLFOCUS && !std::isfinite(LitValeur(LOWORD(wParam)))) {
        // Refilling puts the stored figure back in the field, and returning TRUE keeps the
        // notification from the pane's handler.
        RemplitSelection();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The nearest CDefinitionView among the parent windows supplies the document, which ties a pane to
// its own view rather than to whichever document is current. The current document serves only a
// pane with no such parent.
Kalvex8Doc* DefinitionPane::Document() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* vue = dynamic_cast<CDefinitionView*>(w)) return vue->GetDocumentProfil();
    return GetDocumentCourant();
}

void DefinitionPane::EcritValeur(int id, float valeur) { EcritReel(*this, id, valeur); }

float DefinitionPane::LitValeur(int id) const { return LitReel(*this, id); }

void DefinitionPane::Active(std::initializer_list<int> ids, bool actif)
{
    for (int id : ids)
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(actif);
}

void DefinitionPane::RedessineVues()
{
    if (Kalvex8Doc* d = Document()) d->UpdateAllViews(nullptr);
}

void DefinitionPane::Actualise()
{
    Kalvex8Doc* d = Document();
    if (!d) return;
    // The preview and the dimensions are rebuilt before the pane is refilled and the views redraw,
    // so neither shows figures from the old geometry.
    d->MetAJourApercu3D();
    d->CalculeCotes();
    RemplitSelection();
    d->UpdateAllViews(nullptr);
}

void DefinitionPane::Etape()
{
    if (Kalvex8Doc* d = Document()) d->EnregistreEtape();
    RemplitSelection();
}

// The argument a is the catalogue group of the calling pane. A pane that uses this method needs
// these same control numbers, and its group needs the same MsgKalvexDefinition keys.
void DefinitionPane::EcritLibelles(int a)
{
    const NCProfilPreference& p = GetPreferencesProfil();
    const CString h = p.NomAxeHorizontal(true), v = p.NomAxeVertical(true);
    SetDlgItemText(1040, h);
    SetDlgItemText(1042, v);
    const auto texte = [a](int b, int c) { return CatalogueMessages.GetMessage(2, a, b, c); };
    SetDlgItemText(1046, texte(MsgKalvexDefinition::COUPANT, 0));
    SetDlgItemText(1047, texte(MsgKalvexDefinition::RUBRIQUE_COORDONNEES, 0));
    SetDlgItemText(1036, texte(MsgKalvexDefinition::RUBRIQUE_COORDONNEES, MsgKalvexDefinition::DEBUT));
    SetDlgItemText(1037, texte(MsgKalvexDefinition::RUBRIQUE_COORDONNEES, MsgKalvexDefinition::FIN));
    SetDlgItemText(1048, texte(MsgKalvexDefinition::RUBRIQUE_COTES, 0));
}

// ---- the panel ----

CDefinitionView::CDefinitionView()
    : CFormView(139), m_pLineaire(new CDefinitionViewLineaire), m_pCirculaire(new CDefinitionViewCirculaire),
      m_pVide(new CDefinitionViewNoElement)
{
}

// The view owns the three pane objects from its constructor on, whether or not their windows were
// ever created.
CDefinitionView::~CDefinitionView()
{
    delete m_pLineaire;
    m_pLineaire = nullptr;
    delete m_pCirculaire;
    m_pCirculaire = nullptr;
    delete m_pVide;
    m_pVide = nullptr;
}

Kalvex8Doc* CDefinitionView::GetDocumentProfil() const { return dynamic_cast<Kalvex8Doc*>(GetDocument()); }

void CDefinitionView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    CreePanneaux();
}

void CDefinitionView::CreePanneaux()
{
    RECT r{0, 0, 0, 0};
    // The panes take the place of control 1058. Its rectangle comes in screen coordinates and must
    // be converted, because a child window is placed relative to its parent.
    if (CWnd* cadre = GetDlgItem(1058)) {
        cadre->GetWindowRect(&r);
        ScreenToClient(&r);
    }
    const struct {
        CDialog* pane;
        UINT modele;
    } panes[] = {{m_pLineaire, 144}, {m_pCirculaire, 143}, {m_pVide, 182}};
    for (const auto& p : panes) {
        // A pane that already has its window is left as it is, so a second call creates nothing
        // twice.
        if (p.pane->m_hWnd) continue;
        p.pane->Create(p.modele, this);
        p.pane->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
        p.pane->ShowWindow(SW_SHOW);
    }
    AffichePanneau(PANNEAU_VIDE);
}

void CDefinitionView::CachePanneaux(const CDialog* sauf)
{
    // The pane that stays is not hidden and shown again: that would take the focus from the
    // edit the user is in.
    for (CDialog* pane :
         {static_cast<CDialog*>(m_pLineaire), static_cast<CDialog*>(m_pCirculaire), static_cast<CDialog*>(m_pVide)})
        if (pane->m_hWnd && pane != sauf) pane->ShowWindow(SW_HIDE);
}

// Any value other than PANNEAU_LINEAIRE or PANNEAU_CIRCULAIRE brings up the empty pane. Nothing
// happens, and m_typePanneau stays unchanged, until all three windows exist.
void CDefinitionView::AffichePanneau(int sorte)
{
    if (!m_pLineaire->m_hWnd || !m_pCirculaire->m_hWnd || !m_pVide->m_hWnd) return;
    CDialog* pane = sorte == PANNEAU_LINEAIRE     ? static_cast<CDialog*>(m_pLineaire)
                    : sorte == PANNEAU_CIRCULAIRE ? static_cast<CDialog*>(m_pCirculaire)
                                                  : static_cast<CDialog*>(m_pVide);
    CachePanneaux(pane);
    if (!pane->IsWindowVisible()) pane->ShowWindow(SW_SHOW);
    pane->Invalidate(TRUE);
    pane->UpdateWindow();
    m_typePanneau = sorte;
}

// A selected dimension leads to the element it belongs to, so picking a dimension of an arc opens
// the arc pane. Hiding all panes leaves m_typePanneau at its last value.
void CDefinitionView::MetAJour()
{
    Kalvex8Doc* d = GetDocumentProfil();
    NCVecteur2DEvolue* e = nullptr;
    if (d && d->IsElementSelectionne()) {
        e = d->ElementSelectionne(0);
    } else if (d && d->IsCoteSelectionnee()) {
        if (NCProfilCote* cote = d->CoteSelectionnee(0)) e = cote->GetElement();
    } else if (d) {
        AffichePanneau(PANNEAU_VIDE);
        return;
    }
    if (!e) {
        // No document, or a selection whose element cannot be found: the panel is blank.
        CachePanneaux();
        return;
    }
    if (e->m_type != 0) {
        AffichePanneau(PANNEAU_CIRCULAIRE);
        m_pCirculaire->Remplit(e);
    } else {
        AffichePanneau(PANNEAU_LINEAIRE);
        m_pLineaire->Remplit(e);
    }
}

// Passing true also greys the arc pane's three lock boxes, so the user cannot release the shared
// end there.
void CDefinitionView::BloqueExtremite(bool arc, int relation)
{
    if (arc) {
        if (!m_pCirculaire->m_hWnd) return;
        relation == 1 ? m_pCirculaire->BloqueDebut(true) : m_pCirculaire->BloqueFin(true);
    } else {
        if (!m_pLineaire->m_hWnd) return;
        relation == 1 ? m_pLineaire->BloqueDebut(true) : m_pLineaire->BloqueFin(true);
    }
}

} // namespace kalvex

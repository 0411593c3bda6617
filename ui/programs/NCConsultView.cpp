/*
 * Shows one machine channel's programs as a tree of rows, and lets the user move the plan through
 * it, search, replace, edit, number and print. m_editeur holds the tree, its position and its
 * scroll; Remplit copies the visible rows into m_lignes, which painting and mouse handling read.
 * After a tree change the rows, the scroll bars and the window are refreshed in that order.
 * Changed text goes to a working version of the program file until a save copies it over version
 * 0. While m_pEdition exists, an edit box replaces the drawn rows.
 */
#include "ui/programs/NCConsultView.h"

#include <QApplication>
#include <algorithm>
#include <utility>

#include "core/preferences/NCPreferenceLib.h"
#include "machine/records/ListeRecords.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamTrajectoire.h"
#include "platform/ui/CDocument.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/application/ObjetsProgramme.h"
#include "services/printing/ImpressionListes.h"
#include "plan/elements/NCGammeProgrammeIso.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/Avertissements.h"
#include "services/application/CrochetsApplication.h"
#include "services/users/CUser.h"
#include "ui/controls/NCDocumentGammeVues.h"
#include "ui/frames/NCCadreAncrableProgramme.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesDialogues.h"
#include "ui/programs/DebugCorrection.h"
#include "platform/ui/CFileDialog.h"
#include "platform/win32/OuvreFichier.h"
#include "ui/programs/EditSeqno.h"
#include "ui/programs/NCFenetreTexte.h"
#include "ui/programs/NumerotationBlocs.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

// The find and replace dialogs' notification, registered once for the program.
static const UINT MESSAGE_RECHERCHE = RegisterWindowMessage(FINDMSGSTRING);

IMPLEMENT_DYNCREATE(NCConsultView, CView)

BEGIN_MESSAGE_MAP(NCConsultView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_COMMAND(ID_PROGRAMME_PREMIERE_LIGNE, OnPremiereLigne)
ON_COMMAND(ID_PROGRAMME_DERNIERE_LIGNE, OnDerniereLigne)
ON_COMMAND(ID_PROGRAMME_BLOC_PRECEDENT, OnBlocPrecedent)
ON_COMMAND(ID_PROGRAMME_BLOC_SUIVANT, OnBlocSuivant)
ON_COMMAND(ID_PROGRAMME_SUPPRIME_MARQUES, OnSupprimeMarques)
ON_COMMAND(ID_PROGRAMME_OUVRE_TOUT, OnOuvreTout)
ON_COMMAND(ID_PROGRAMME_FERME_TOUT, OnFermeTout)
ON_COMMAND(ID_PROGRAMME_OUVRE_MENU, OnOuvreProgrammeMenu)
ON_COMMAND(ID_PROGRAMME_FERME_MENU, OnFermeProgrammeMenu)
ON_COMMAND(ID_PROGRAMME_DEBUT_TRAJECTOIRE, OnDebutTrajectoire)
ON_COMMAND(ID_PROGRAMME_TRAJECTOIRE_COMPENSEE, OnTrajAffichage)
ON_COMMAND(ID_PROGRAMME_BLOC_COURANT, OnDebugCorrection)
ON_UPDATE_COMMAND_UI(ID_PROGRAMME_BLOC_COURANT, OnUpdateDebugCorrection)
ON_COMMAND(ID_PROGRAMME_FIN_TRAJECTOIRE, OnFinTrajectoire)
ON_UPDATE_COMMAND_UI(ID_PROGRAMME_DEBUT_TRAJECTOIRE, OnUpdateDebutTrajectoire)
ON_UPDATE_COMMAND_UI(ID_PROGRAMME_FIN_TRAJECTOIRE, OnUpdateFinTrajectoire)
ON_COMMAND(ID_FILE_PRINT, OnImprime)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnImprimeDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnImprime)
ON_WM_RBUTTONUP()
ON_COMMAND(ID_PROGRAMME_ENREGISTRE, OnEnregistre)
ON_COMMAND(ID_PROGRAMME_ENREGISTRE_TOUT, OnEnregistreTout)
ON_COMMAND(ID_PROGRAMME_ENREGISTRE_SOUS, OnEnregistreSous)
ON_COMMAND(ID_PROGRAMME_EDITION, OnModeEdition)
ON_UPDATE_COMMAND_UI(ID_PROGRAMME_EDITION, OnUpdateModeEdition)
ON_COMMAND(ID_PROGRAMME_NUMEROTATION, OnNumerotation)
ON_COMMAND(ID_EDIT_COPY, OnCopie)
ON_COMMAND(ID_EDIT_CUT, OnCoupe)
ON_COMMAND(ID_EDIT_PASTE, OnColle)
ON_COMMAND(ID_EDIT_UNDO, OnAnnule)
ON_COMMAND(ID_PROGRAMME_ANNULE_COPIE, OnAnnuleCopie)
ON_WM_CLOSE()
ON_COMMAND(ID_PROGRAMME_CADRE_FIXE, OnBasculeCadre)
ON_UPDATE_COMMAND_UI(ID_PROGRAMME_CADRE_FIXE, OnUpdateBasculeCadre)
ON_COMMAND(ID_EDIT_FIND, OnRecherche)
ON_COMMAND(ID_EDIT_REPLACE, OnRemplacement)
ON_REGISTERED_MESSAGE(MESSAGE_RECHERCHE, OnMessageRecherche)
END_MESSAGE_MAP()

namespace {

// Width in pixels of the left margin. A double click there sets a stop mark, while the open/close
// mark of a row begins to its right.
const int MARGE = 16;
const int DECALAGE_MAX = 100;
const COLORREF BANDE = RGB(200, 255, 255);
// Background while IsFenetreFixe is false; in the fixed state, the one that allows editing, it is
// white.
const COLORREF FOND_LIBRE = RGB(192, 220, 192);

// Null without a current plan, and also when that plan is not an NCGammeSelection, so callers test
// the result.
NCGammeSelection* GammeCourante() { return dynamic_cast<NCGammeSelection*>(GetGammeCourante()); }

} // namespace

// Only the font is made here. Measuring a row needs a window, so that waits for OnInitialUpdate or
// OnSize.
NCConsultView::NCConsultView()
{
    m_preferee = NCPolicePreferee::Lit();
    m_preferee.Cree(m_police);
}

// A find dialog still open was created with this view as its parent, so its window goes before the
// view does.
NCConsultView::~NCConsultView()
{
    if (m_pRecherche && m_pRecherche->m_hWnd) m_pRecherche->DestroyWindow();
}

int NCConsultView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    Recharge();
    return 0;
}

// Setting m_bCanalChoisi keeps Recharge from picking a channel by itself. The rows change only at
// the next Recharge.
void NCConsultView::SetCanal(int machine, int canal)
{
    m_nMachine = machine;
    m_nCanal = canal;
    m_bCanalChoisi = true;
}

// Finds the first machine and channel that no other view of the document shows. Each clash moves
// the candidate one channel on, or to channel 0 of the next machine, and the scan starts again
// because a view already passed may hold the new candidate. With views on 0/0 and 0/1 of a
// two-channel machine, the candidate goes 0/0, 0/1, 1/0.
void NCConsultView::ChoisitCanal()
{
    m_bCanalChoisi = true;
    NCGamme* gamme = GetGammeCourante();
    CDocument* doc = GetDocument();
    int machine = 0, canal = 0;
    const int machines = gamme ? gamme->GetNbMachines() : 0;
    for (bool pris = true; pris;) {
        pris = false;
        for (POSITION pos = doc ? doc->GetFirstViewPosition() : nullptr; pos;) {
            auto* vue = dynamic_cast<NCConsultView*>(doc->GetNextView(pos));
            if (!vue || vue == this || !vue->m_bCanalChoisi || vue->m_nMachine != machine || vue->m_nCanal != canal)
                continue;
            pris = true;
            if (++canal >= (gamme ? gamme->GetNbCanaux(machine) : 0)) {
                canal = 0;
                ++machine;
            }
            break;
        }
        // Every channel is shown: this view shows none.
        if (machine >= machines && machines > 0 && pris) break;
    }
    // When every channel is taken, machine equals the number of machines here, and Recharge then
    // empties the view.
    m_nMachine = machine;
    m_nCanal = canal;
}

// Rebuilds the tree from the plan, then puts back what the rebuild does not carry over: the range
// marks, the open programs and the current position. Without a plan the old rows stay.
void NCConsultView::Recharge()
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    if (!m_bCanalChoisi) ChoisitCanal();
    const bool attache = !PreferencesCourantes || PreferencesCourantes->m_bTrajFilaire;
    if (m_nMachine < gamme->GetNbMachines())
        m_editeur.Charge(gamme, m_nMachine, m_nCanal, attache);
    else
        m_editeur.Vide();

    MarquesTrajectoire();

    // The programs that were open stay open: opening a row moves only the rows after it.
    for (size_t i = 0; i < m_ouvertures.size(); ++i)
        m_ouvertures[i] ? m_editeur.OuvreLienLigne(int(i)) : m_editeur.FermeLienLigne(int(i), false);

    int programme = 0, ligne = 0;
    if (PositionGamme(programme, ligne)) SetProgrammeCourant(programme, ligne);
    // SetProgrammeCourant refills the rows only when the editor accepts the position, so they are
    // filled here in either case.
    Remplit();
    MetAJourAscenseurs();
    if (m_hWnd) Invalidate();
}

void NCConsultView::MarquesTrajectoire()
{
    // The toolpath range of the plan, for this channel: a mark is in use while its end of
    // the range is set.
    NCGammeSelection* selection = GammeCourante();
    NCParamTrajectoire* t = selection ? selection->GetParamTrajectoire() : nullptr;
    NCConsult::ListeRecords* liste = selection ? selection->GetListeRecordsCourante() : nullptr;
    for (int fin = 0; fin < 2; ++fin) {
        // Held by reference, so that switching actif off also reaches the mark kept by the editor.
        NCTextPosition& marque = fin ? m_editeur.GetMarqueFin() : m_editeur.GetMarqueDebut();
        marque.actif = t && liste && (fin ? t->m_bFinActif : t->m_bDebutActif);
        if (!marque.actif) continue;
        NCConsult::Indice i = fin ? t->GetFin() : t->GetDebut();
        // The index gets the plan's current record list before that list turns it into a program
        // and a line.
        i.SetListe(liste);
        const int lien = m_editeur.GetLienAppel(liste->GetProgramme(i, m_nMachine, m_nCanal));
        const int ligne = liste->GetLigne(i, m_nMachine, m_nCanal);
        fin ? m_editeur.SetMarqueFin(lien, ligne) : m_editeur.SetMarqueDebut(lien, ligne);
    }
}

// Gives the plan's position as a program number and line for this view's channel. The list
// attached to the index comes first and the plan's current list stands in for it; on false the two
// outputs are untouched.
bool NCConsultView::PositionGamme(int& programme, int& ligne) const
{
    NCGammeSelection* gamme = GammeCourante();
    if (!gamme) return false;
    NCConsult::Indice i = gamme->GetIndiceCourant();
    NCConsult::ListeRecords* liste = i.GetListe() ? i.GetListe() : gamme->GetListeRecordsCourante();
    if (!liste) return false;
    i.SetListe(liste);
    programme = liste->GetProgramme(i, m_nMachine, m_nCanal);
    ligne = liste->GetLigne(i, m_nMachine, m_nCanal);
    return true;
}

// Records which main-listing rows are open, so that Recharge can open them again after a rebuild.
// The slots are indexed by position in the main listing, which differs from an element's number
// within its type.
void NCConsultView::MemoriseOuvertures()
{
    NCGamme* gamme = GetGammeCourante();
    const int n = gamme ? int(gamme->GetListe().GetNombre()) : 0;
    // Every slot is cleared and the vector never shrinks, so a position without an element of type
    // 1 or 2 counts as closed.
    m_ouvertures.assign(size_t(std::max(n, int(m_ouvertures.size()))), false);
    for (int type = 1; gamme && type <= 2; ++type)
        for (int i = 0; i < n; ++i) {
            int position = 0;
            if (gamme->GetElementNumero(i, type, position) && position >= 0 && size_t(position) < m_ouvertures.size())
                m_ouvertures[size_t(position)] = m_editeur.IsLienOuvert(position);
        }
}

// A line reported for another channel is ignored.
void NCConsultView::AfficheLigne(int canal, int programme, int ligne)
{
    if (canal == m_nCanal) SetProgrammeCourant(programme, ligne);
}

void NCConsultView::Redessine()
{
    if (m_hWnd) Invalidate();
}

// The vector grows before the states are recorded: MemoriseOuvertures keeps the larger size, which
// leaves closed slots ready for the elements to come.
void NCConsultView::PrepareElements(int nombre)
{
    if (nombre > int(m_ouvertures.size())) m_ouvertures.resize(size_t(nombre), false);
    MemoriseOuvertures();
}

// The plan speaks of program numbers and the tree of call links; this is where one becomes the
// other.
void NCConsultView::SetProgrammeCourant(int programme, int ligne)
{
    SetLigneCourante(m_editeur.GetLienAppel(programme), ligne);
}

// A refused position returns at once, without a repaint. A row already in sight is not scrolled,
// so stepping through a program does not make the list jump; a hidden one is centred. UpdateWindow
// paints now instead of waiting for the message loop.
void NCConsultView::SetLigneCourante(int lien, int ligne)
{
    if (!m_editeur.SetPosition(lien, ligne)) return;
    if (!m_editeur.IsLigneCouranteVisible()) m_editeur.CentreLigneCourante();
    Remplit();
    MetAJourAscenseurs();
    if (m_hWnd) {
        Invalidate();
        UpdateWindow();
    }
}

// Unlike SetLigneCourante, this first opens the program called at the target row, centres the row
// even if it was visible, and repaints without testing whether the position was accepted.
void NCConsultView::SetPositionLigne(int lien, int ligne)
{
    int rang = 0;
    if (m_editeur.GetLigneAffichage(lien, ligne, rang) && m_editeur.OuvreLienLigne(rang)) m_editeur.CalculeAffichage();
    m_editeur.SetPosition(lien, ligne);
    m_editeur.CentreLigneCourante();
    Remplit();
    MetAJourAscenseurs();
    if (m_hWnd) {
        Invalidate();
        UpdateWindow();
    }
}

// Shows a single file in place of the plan's tree; the next Recharge with a plan replaces it.
// Clearing m_bBasculeArbre makes the next double click on a program's mark start with opening.
void NCConsultView::AfficheFichier(const char* chemin)
{
    m_editeur.Vide();
    m_editeur.SetFichierPrincipal(m_editeur.AjouteFichier(chemin));
    m_editeur.CalculeAffichage();
    m_bBasculeArbre = false;
    Remplit();
    MetAJourAscenseurs();
    if (m_hWnd) {
        Invalidate();
        UpdateWindow();
    }
}

// The row count is read again at each turn, because opening a program can add rows below it that
// must be visited too. Returns how many openings were made.
int NCConsultView::OuvreTout()
{
    int changes = 0;
    for (int rang = 0; rang < int(m_editeur.GetNbLignes()); ++rang)
        if (m_editeur.GetAppel(rang) && !m_editeur.IsLienOuvert(rang) && OuvreProgramme(rang)) ++changes;
    Remplit();
    MetAJourAscenseurs();
    if (m_hWnd) Invalidate();
    return changes;
}

// Goes from the last row up, so that closing a program removes only rows that were already
// visited.
int NCConsultView::FermeTout()
{
    int changes = 0;
    for (int rang = int(m_editeur.GetNbLignes()) - 1; rang >= 0; --rang)
        if (m_editeur.IsLienOuvert(rang) && FermeProgramme(rang)) ++changes;
    Remplit();
    MetAJourAscenseurs();
    if (m_hWnd) Invalidate();
    return changes;
}

// The height is kept at 1 or more because OnSize and the mouse handlers divide by it.
void NCConsultView::MesureLigne()
{
    if (!m_hWnd) return;
    CClientDC dc(this);
    dc.SelectObject(&m_police);
    m_nHauteurLigne = std::max(1, int(dc.GetTextExtent("abcjkl").cy));
}

void NCConsultView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    MesureLigne();
    m_lignes.Vide();
}

// m_lignes starts at the first row in sight: its index n stands for tree row GetPremiereLigne() +
// n. The rows are copies, so a change to the tree or its marks shows only after another call.
void NCConsultView::Remplit()
{
    m_lignes.Vide();
    m_editeur.RemplitAffichage(m_lignes);
}

void NCConsultView::MetAJourAscenseurs()
{
    if (!m_hWnd) return;
    if (m_pEdition) {
        // The bar follows the box: the row of its first visible line.
        SetScrollRange(SB_VERT, 0, int(m_editeur.GetNbLignesTotal()), FALSE);
        // The box counts from its own offset; taking GetDecalage() off gives the tree row, the
        // same conversion as in DefileEdition.
        SetScrollPos(SB_VERT, m_pEdition->GetPremiereVisible() - m_pEdition->GetDecalage());
        return;
    }
    const int lignes = int(m_editeur.GetNbLignes()), visibles = m_editeur.GetNbLignesVisibles();
    // With 100 rows and 30 visible the range ends at 72, so the last row can be scrolled clear of
    // the bottom edge, where a row may be cut. When everything fits, the range is 0.
    SetScrollRange(SB_VERT, 0, lignes >= visibles ? lignes - visibles + 2 : 0, FALSE);
    SetScrollPos(SB_VERT, m_editeur.GetPremiereLigne());
    SetScrollRange(SB_HORZ, 0, DECALAGE_MAX, FALSE);
    SetScrollPos(SB_HORZ, m_nDecalage);
}

// The order matters: the row height gives the number of visible rows, that number limits the first
// row, and only then are the rows and the bars right.
void NCConsultView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    MesureLigne();
    ShowScrollBar(SB_VERT, TRUE);
    ShowScrollBar(SB_HORZ, !m_pEdition);
    // The extra one counts the row cut by the bottom edge: 305 pixels at 15 a row give 20 + 1 =
    // 21.
    m_editeur.SetNbLignesVisibles(cy / m_nHauteurLigne + 1);
    // A taller view shows the rows above rather than empty rows below the last (the rows
    // first shown were chosen while the view was still small, as a layout restores it).
    const int lignes = int(m_editeur.GetNbLignes()), visibles = m_editeur.GetNbLignesVisibles();
    const int derniere = lignes >= visibles ? lignes - visibles + 2 : 0;
    if (m_editeur.GetPremiereLigne() > derniere) m_editeur.SetPremiereLigne(derniere);
    Remplit();
    // The box is built for a given rectangle, so a new size calls for a new box that takes over
    // the old one's state.
    if (m_pEdition) RecreeEdition();
    MetAJourAscenseurs();
}

void NCConsultView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (m_pEdition) {
        switch (nSBCode) {
        case SB_LINEUP: DefileEdition(-1); break;
        case SB_LINEDOWN: DefileEdition(1); break;
        case SB_THUMBTRACK:
        // DefileEdition expects a number of lines to move, so the thumb's position is turned into
        // a difference from where the bar stands.
        case SB_THUMBPOSITION: DefileEdition(int(nPos) - GetScrollPos(SB_VERT)); break;
        default: break;
        }
        MetAJourAscenseurs();
        return;
    }
    const int avant = m_editeur.GetPremiereLigne();
    switch (nSBCode) {
    case SB_LINEUP: m_editeur.LignePrecedente(); break;
    case SB_LINEDOWN: m_editeur.LigneSuivante(); break;
    case SB_PAGEUP: m_editeur.PagePrecedente(); break;
    case SB_PAGEDOWN: m_editeur.PageSuivante(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: m_editeur.SetPremiereLigne(int(nPos)); break;
    default: break;
    }
    MetAJourAscenseurs();
    // At either end of the list the first row does not move, and the rows need no refill.
    if (m_editeur.GetPremiereLigne() != avant) Remplit();
    Invalidate();
}

// The offset counts characters and is applied only when painting. The rows in m_lignes keep their
// full text, so a repaint is enough.
void NCConsultView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    switch (nSBCode) {
    case SB_LINELEFT: m_nDecalage = std::max(0, m_nDecalage - 1); break;
    case SB_LINERIGHT: m_nDecalage = std::min(DECALAGE_MAX, m_nDecalage + 1); break;
    case SB_PAGELEFT: m_nDecalage = std::max(0, m_nDecalage - 5); break;
    case SB_PAGERIGHT: m_nDecalage = m_nDecalage + 5 >= 96 ? 95 : m_nDecalage + 5; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: m_nDecalage = std::clamp(int(nPos), 0, DECALAGE_MAX); break;
    default: break;
    }
    MetAJourAscenseurs();
    Invalidate();
}

// Each wheel message moves one line, whatever the size of zDelta, and goes through OnVScroll so
// that the edit box scrolls as well.
BOOL NCConsultView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
    return TRUE;
}

void NCConsultView::OnDraw(CDC* pDC)
{
    // The edit box covers the view while editing.
    if (m_pEdition) return;
    CRect client;
    GetClientRect(&client);
    // The preference is read at every paint, so a font changed elsewhere shows at the next
    // repaint. The new font is measured before any row is placed with it.
    const NCPolicePreferee preferee = NCPolicePreferee::Lit();
    if (preferee != m_preferee) {
        m_preferee = preferee;
        m_preferee.Cree(m_police);
        MesureLigne();
    }
    pDC->SelectObject(&m_police);
    NCStyleLignes style;
    style.fond = IsFenetreFixe() ? RGB(255, 255, 255) : FOND_LIBRE;
    style.decalage = m_nDecalage;
    DessineLignes(pDC, client, m_lignes, m_nHauteurLigne, style);
    // Comes after the rows, because the highlight paints over text already drawn.
    DessineCorrespondance(pDC, style);
    // The toolpath range band in the margin.
    const int debut = m_editeur.GetLigneMarqueDebut(), fin = m_editeur.GetLigneMarqueFin();
    // The end row itself is not covered: marks on rows 3 and 7 at 15 pixels a row fill from 45 to
    // 105.
    if (fin > debut) pDC->FillSolidRect(0, debut * m_nHauteurLigne, MARGE, (fin - debut) * m_nHauteurLigne, BANDE);
}

// One release has two uses: on a row's open/close mark it toggles the program, elsewhere on the
// row it sends the plan to that line. Single clicks in the margin do nothing, since stop marks
// take a double click.
void NCConsultView::OnLButtonUp(UINT, CPoint point)
{
    // The flag is read and cleared before any early return, so one left over cannot swallow a
    // later click.
    const bool finDoubleClic = std::exchange(m_bFinDoubleClic, false);
    if (IsOccupe() || finDoubleClic) return;
    // From here the next search starts at the current line instead of the last match, and that
    // match is no longer highlighted.
    m_bReprise = true;
    if (m_pEdition) return;
    const int n = point.y / m_nHauteurLigne;
    if (n < 0 || UINT(n) >= m_lignes.GetNombre() || (point.x > 0 && point.x < MARGE)) return;
    const int niveau = m_lignes.Element(UINT(n))->niveau;
    // The column of the open/close mark: at level 1 it runs from x = 33 to x = 47.
    if (point.x > MARGE + 16 * niveau && point.x < 32 + 16 * niveau) {
        int courante = -1;
        // Noted before the toggle, which may hide the very row being asked about.
        const bool etaitCourante = m_editeur.GetLigneCouranteVisible(courante) && courante == n;
        if (m_editeur.BasculeLigne(n)) {
            Remplit();
            // The current row the click closed out of sight comes back to the middle.
            if (etaitCourante && !m_editeur.IsLigneCouranteVisible()) {
                m_editeur.CentreLigneCourante();
                Remplit();
            }
            MetAJourAscenseurs();
            Invalidate();
            UpdateWindow();
        }
        return;
    }
    // Elsewhere on a row: the simulation goes there, unless it runs.
    if (IsSimulationEnCours()) return;
    // The row's position may have no link in the tree; the test that follows keeps such a click
    // from moving the plan.
    const NCTextPosition p = m_editeur.GetPositionLigne(n);
    if (m_editeur.GetLien(p.lien)) AllerA(p.lien, p.ligne, true);
}

// True while the application shows a progress display. The view's commands test this first and
// give up; without a services object the view counts as free.
bool NCConsultView::IsOccupe() const
{
    NCServicesFenetres* application = GetServicesFenetres();
    return application && application->IsProgressionAffichee();
}

// Moves the plan to a line of the program behind a link. With rejeu set, RejoueJusqua gets the
// first chance to replay the records up to there; if it declines, or no replay was asked for, the
// plan jumps directly.
void NCConsultView::AllerA(int lien, int ligne, bool rejeu)
{
    NCGammeSelection* gamme = GammeCourante();
    const NCTextProgLien* l = m_editeur.GetLien(lien);
    if (!gamme || !l) return;
    NCConsult::Indice cible;
    if (rejeu && PositionCourante(cible)) {
        // The search starts from an index that already holds the plan's position and record list,
        // which PositionCourante has checked.
        cible.Recherche(l->numero, ligne, m_nMachine, m_nCanal);
        if (RejoueJusqua(*gamme, cible)) return;
    }
    gamme->ChercheIndiceArret(l->numero, ligne, m_nMachine, m_nCanal);
}

void NCConsultView::OnLButtonDblClk(UINT, CPoint point)
{
    if (IsOccupe() || m_pEdition) return;
    m_bReprise = true;
    const int n = point.y / m_nHauteurLigne;
    if (n < 0 || UINT(n) >= m_lignes.GetNombre()) return;
    // The margin is handled first and returns, so a double click there never reaches the
    // open/close logic.
    if (point.x > 0 && point.x < MARGE) {
        int lien = 0, ligne = 0;
        m_editeur.GetLienLigne(n, lien, ligne);
        // The mark is toggled even while the run goes; only the move waits for it to stop.
        if (!IsSimulationEnCours()) AllerA(lien, ligne);
        // No stop mark on the first line of the main listing.
        if (lien != 0 || ligne != 0) m_editeur.GetMarqueur().Bascule(lien, ligne);
        Remplit();
        Invalidate();
        UpdateWindow();
        return;
    }
    const int niveau = m_lignes.Element(UINT(n))->niveau;
    if (!(point.x > MARGE + 16 * niveau && point.x < 32 + 16 * niveau)) return;
    // The button release that ends the double click would toggle the program once more.
    m_bFinDoubleClic = true;
    // The click before the double click toggled the program: once it is closed, the double
    // click opens it with everything below, or closes everything below, in turn.
    const int rang = m_editeur.GetPremiereLigne() + n;
    // If the program was closed, the first release has just opened it and the double click stops
    // here, one level open. If it was open, the release closed it and the subtree toggle below
    // runs.
    if (!m_editeur.GetAppel(rang) || m_editeur.IsLienOuvert(rang)) return;
    m_bBasculeArbre = !m_bBasculeArbre;
    if (m_bBasculeArbre ? OuvreProgramme(rang) : FermeProgramme(rang)) {
        Remplit();
        MetAJourAscenseurs();
        Invalidate();
        UpdateWindow();
    }
}

// Opens the program with everything below it and recomputes the layout, but does not refill
// m_lignes: the caller does that once, after all its changes.
bool NCConsultView::OuvreProgramme(int rang)
{
    NCTextProgLien* l = m_editeur.GetAppel(rang);
    if (!l) return false;
    l->Ouvre(true);
    m_editeur.CalculeAffichage();
    return true;
}

// Returns true for any row that calls a program, even one already closed, which is why FermeTout
// tests IsLienOuvert before it counts.
bool NCConsultView::FermeProgramme(int rang)
{
    NCTextProgLien* l = m_editeur.GetAppel(rang);
    if (!l) return false;
    l->Ferme(true);
    m_editeur.CalculeAffichage();
    return true;
}

// Stop marks are kept by link; callers get program numbers instead. A mark whose link is no longer
// in the tree is left out.
std::vector<NCPositionProgramme> NCConsultView::GetPointsArret() const
{
    std::vector<NCPositionProgramme> points;
    // The cast only gives access to GetMarqueur; the marks are read, not changed.
    auto& editeur = const_cast<NCEditeurIso&>(m_editeur);
    for (const NCProgPosition& p : editeur.GetMarqueur().positions)
        if (const NCTextProgLien* l = m_editeur.GetLien(p.lien)) points.push_back({l->numero, p.ligne});
    return points;
}

// Searches the tree from the given program line on. The result is written only when text was found
// and its link exists, so trouve keeps its old value on false.
bool NCConsultView::ChercheCode(const CString& code, bool motEntier, int programme, int ligne,
                                NCPositionProgramme& trouve) const
{
    auto& editeur = const_cast<NCEditeurIso&>(m_editeur);
    int ligneTrouvee = 0, lienTrouve = 0;
    if (!editeur.ChercheTexteSuivant(ligne, m_editeur.GetLienAppel(programme), code, motEntier, ligneTrouvee,
                                     lienTrouve))
        return false;
    const NCTextProgLien* l = m_editeur.GetLien(lienTrouve);
    if (!l) return false;
    trouve = {l->numero, ligneTrouvee};
    return true;
}

void NCConsultView::OnPremiereLigne() { AllerA(m_editeur.GetCourante().lien, 0); }

void NCConsultView::OnDerniereLigne()
{
    const NCTextProgLien* l = m_editeur.GetLien(m_editeur.GetCourante().lien);
    if (IsSimulationEnCours()) return;
    // Lines count from 0, so a file of 40 lines has its last at 39. The target usually lies ahead,
    // hence the request for a replay.
    if (l && l->fichier) AllerA(m_editeur.GetCourante().lien, int(l->fichier->GetNbLignes()) - 1, true);
}

namespace {

// The plan's position at the cursor a step reached, and every view follows it.
void PlaceArret(NCGammeSelection& gamme, const NCConsult::Indice& position)
{
    gamme.SetIndiceArret(position);
    GetServicesVues().SynchroniseVues();
}

} // namespace

// Gives the plan's position with a record list attached, which stepping needs. False means there
// is no plan, or neither the index nor the plan has a list.
bool NCConsultView::PositionCourante(NCConsult::Indice& position) const
{
    NCGammeSelection* gamme = GammeCourante();
    if (!gamme) return false;
    position = gamme->GetIndiceCourant();
    if (!position.GetListe()) position.SetListe(gamme->GetListeRecordsCourante());
    return position.GetListe() != nullptr;
}

void NCConsultView::OnBlocPrecedent()
{
    NCGammeSelection* gamme = GammeCourante();
    if (IsOccupe() || !gamme) return;
    // In the debug mode this command first serves as a pause: while the simulation runs nothing
    // steps back, and a second use after it has stopped does.
    if (IsDebugCorrection() && IsSimulationEnCours()) {
        DemandePauseSimulation();
        return;
    }
    if (m_pEdition) {
        DefileEdition(-1);
        MetAJourAscenseurs();
        return;
    }
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    NCConsult::Indice i;
    if ((shift || ctrl) && PositionCourante(i)) {
        // Back one sub-step, then on back past the neutral moves and register records (with
        // Ctrl, also past every record that is no motion); the first record stops it.
        const auto arret = [&] { return i.IsPositionArret() && (!ctrl || i.IsMouvement()); };
        // At least one sub-step is taken, even when the start is itself a valid stop; otherwise
        // the command would never leave it. Number 0 with step 0 ends the loop.
        do i.Precedent();
        while (!arret() && (i.GetNumero() > 0 || i.GetPas() > 0));
        PlaceArret(*gamme, i);
        return;
    }
    int n = 0;
    // The plain step depends on the current row's open state, so it is not made while that row is
    // out of sight.
    if (!m_editeur.GetLigneCouranteVisible(n)) return;
    gamme->PasPrecedent(m_nMachine, m_nCanal, m_editeur.IsLienOuvert(m_editeur.GetPremiereLigne() + n));
    GetServicesVues().SynchroniseVues();
}

void NCConsultView::OnBlocSuivant()
{
    NCGammeSelection* gamme = GammeCourante();
    if (IsOccupe() || !gamme || IsSimulationEnCours()) return;
    if (m_pEdition) {
        DefileEdition(1);
        MetAJourAscenseurs();
        return;
    }
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    NCConsult::Indice i;
    if ((shift || ctrl) && PositionCourante(i)) {
        // Shift wins when both keys are held. Ctrl alone goes on to the next motion, or to the end
        // of the records if none follows.
        if (shift) {
            // One significant step: a sub-step, then past neutral moves and register records.
            i.SuivantArret();
        } else {
            do i.Suivant();
            while (!i.IsFin() && !i.IsMouvement());
        }
        PlaceArret(*gamme, i);
        return;
    }
    int n = 0;
    if (!m_editeur.GetLigneCouranteVisible(n)) return;
    // The step forward looks at the row after the current one, where the step back looks at the
    // current row.
    const bool ouvert = m_editeur.IsLienOuvert(m_editeur.GetPremiereLigne() + n + 1);
    if (IsDebugCorrection() && !GetSimulation() && PositionCourante(i)) {
        // The target is the position a step reaches; the plan stays until the replay moves it.
        gamme->PasSuivant(m_nMachine, m_nCanal, ouvert);
        const NCConsult::Indice cible = gamme->GetIndiceCourant();
        // The plan goes back to where it stood, because RejoueJusqua takes the plan's position as
        // the start of its range.
        gamme->SetIndiceArret(i);
        // When no replay starts, the target is set directly, so the command still advances like an
        // ordinary step.
        if (!RejoueJusqua(*gamme, cible)) PlaceArret(*gamme, cible);
        return;
    }
    gamme->PasSuivant(m_nMachine, m_nCanal, ouvert);
    GetServicesVues().SynchroniseVues();
}

void NCConsultView::OnSupprimeMarques()
{
    m_bReprise = true;
    m_editeur.GetMarqueur().Vide();
    // The rows carry their stop mark as a copy, so emptying the marker alone would leave the discs
    // on screen.
    Remplit();
    Invalidate();
    UpdateWindow();
}

void NCConsultView::OnOuvreTout() { OuvreTout(); }

void NCConsultView::OnFermeTout() { FermeTout(); }

// Turns keys into program moves before normal dispatch. While the edit box is open they move its
// caret; otherwise they become the same commands as the menu's, or open and close programs.
BOOL NCConsultView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN) return CView::PreTranslateMessage(pMsg);
    if (IsOccupe()) return FALSE;
    if (m_pEdition) {
        m_bReprise = true;
        // Kept at 1 or more, so that a page key still moves in a box too small to show a full
        // line.
        const int page = std::max(1, m_pEdition->GetNbVisibles());
        switch (pMsg->wParam) {
        case VK_PRIOR: DeplaceCaret(-page); break;
        case VK_NEXT: DeplaceCaret(page); break;
        case VK_UP: DeplaceCaret(-1); break;
        case VK_DOWN: DeplaceCaret(1); break;
        default: break;
        }
        return CView::PreTranslateMessage(pMsg);
    }
    int n = 0;
    switch (pMsg->wParam) {
    // Sent as a command so that the key and the menu share one handler with its tests. Page Up and
    // Page Down go to the program's first and last line; they do not scroll by a page.
    case VK_PRIOR: SendMessage(WM_COMMAND, ID_PROGRAMME_PREMIERE_LIGNE, 0); break;
    case VK_NEXT: SendMessage(WM_COMMAND, ID_PROGRAMME_DERNIERE_LIGNE, 0); break;
    case VK_UP: SendMessage(WM_COMMAND, ID_PROGRAMME_BLOC_PRECEDENT, 0); break;
    case VK_DOWN: SendMessage(WM_COMMAND, ID_PROGRAMME_BLOC_SUIVANT, 0); break;
    case VK_LEFT:
    case VK_RIGHT:
        // Closes or opens the program called at the current row.
        if (m_editeur.GetLigneCouranteVisible(n)) {
            const int rang = m_editeur.GetPremiereLigne() + n;
            // The layout is recomputed only if the row's program really changed state.
            if (pMsg->wParam == VK_LEFT ? m_editeur.FermeLienLigne(rang, false) : m_editeur.OuvreLienLigne(rang))
                m_editeur.CalculeAffichage();
            Remplit();
            MetAJourAscenseurs();
            Invalidate();
            UpdateWindow();
        }
        break;
    default: break;
    }
    return CView::PreTranslateMessage(pMsg);
}

void NCConsultView::OnRButtonUp(UINT, CPoint point) { MenuContextuel(point); }

// Builds the menu from what lies under the pointer: a program of the main listing, a nested
// program, or anything else, where the entries act on the whole tree.
void NCConsultView::MenuContextuel(CPoint point)
{
    // Kept in client coordinates, before ClientToScreen changes the local copy, because
    // BasculeSousArbre finds the row from it when the chosen command arrives.
    m_pointMenu = point;
    const int n = point.y / m_nHauteurLigne;
    // Null below the last row; the whole-tree entries are then offered.
    const NCProgString* r = n >= 0 && UINT(n) < m_lignes.GetNombre() ? m_lignes.Element(UINT(n)) : nullptr;
    const bool appel = r && !r->texte.IsEmpty() && r->appel != 0;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    const auto entree = [&](UINT id, const CString& texte) { menu.AppendMenu(MF_STRING, id, texte); };
    if (appel && r->niveau == 0) {
        entree(ID_PROGRAMME_OUVRE_MENU,
               CatalogueMessages.GetMessage(1, MsgOuvrirTousProgrammes::GROUPE,
                                            MsgOuvrirTousProgrammes::OUVRIR_PROGRAMME_SOUS_PROGRAMMES, 0));
        entree(ID_PROGRAMME_FERME_MENU,
               CatalogueMessages.GetMessage(1, MsgOuvrirTousProgrammes::GROUPE,
                                            MsgOuvrirTousProgrammes::FERMER_PROGRAMME_SOUS_PROGRAMMES, 0));
    } else if (appel) {
        entree(ID_PROGRAMME_OUVRE_MENU,
               CatalogueMessages.GetMessage(1, MsgOuvrirTousProgrammes::GROUPE,
                                            MsgOuvrirTousProgrammes::OUVRIR_SOUS_PROGRAMME_CEUX, 0));
        entree(ID_PROGRAMME_FERME_MENU,
               CatalogueMessages.GetMessage(1, MsgOuvrirTousProgrammes::GROUPE,
                                            MsgOuvrirTousProgrammes::FERMER_SOUS_PROGRAMME_CEUX, 0));
    } else {
        entree(ID_PROGRAMME_OUVRE_TOUT,
               CatalogueMessages.GetMessage(1, MsgOuvrirTousProgrammes::GROUPE,
                                            MsgOuvrirTousProgrammes::OUVRIR_TOUS_PROGRAMMES, 0));
        entree(ID_PROGRAMME_FERME_TOUT,
               CatalogueMessages.GetMessage(1, MsgOuvrirTousProgrammes::GROUPE,
                                            MsgOuvrirTousProgrammes::FERMER_TOUS_PROGRAMMES, 0));
    }
    menu.AppendMenu(MF_SEPARATOR);
    entree(ID_PROGRAMME_TRAJECTOIRE_COMPENSEE,
           CatalogueMessages.GetMessage(1, MsgOuvrirTousProgrammes::GROUPE,
                                        MsgOuvrirTousProgrammes::AFFICHAGE_TRAJECTOIRE, 0));
    ClientToScreen(&point);
    // With the frame as owner the choice follows the frame's command routing; a view without a
    // frame receives it directly.
    CWnd* proprietaire = GetParentFrame() ? static_cast<CWnd*>(GetParentFrame()) : this;
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, proprietaire);
}

// Acts on the row where the context menu was opened. A point in the margin, below the rows or on
// an empty row applies to all programs instead.
void NCConsultView::BasculeSousArbre(bool ouvre)
{
    if (IsOccupe()) return;
    const int n = m_pointMenu.y / m_nHauteurLigne;
    const bool ligne = n >= 0 && UINT(n) < m_lignes.GetNombre() && !m_lignes.Element(UINT(n))->texte.IsEmpty();
    if (m_pointMenu.x < 17 || !ligne) {
        ouvre ? OuvreTout() : FermeTout();
        return;
    }
    const int rang = m_editeur.GetPremiereLigne() + n;
    ouvre ? OuvreProgramme(rang) : FermeProgramme(rang);
    Remplit();
    MetAJourAscenseurs();
    Invalidate();
    UpdateWindow();
}

void NCConsultView::OnOuvreProgrammeMenu() { BasculeSousArbre(true); }

void NCConsultView::OnFermeProgrammeMenu() { BasculeSousArbre(false); }

// The plan does the switching at the current program line, for this channel. Nothing happens while
// a simulation exists, even a paused one, since GetSimulation() is tested and not whether it is
// running.
void NCConsultView::BasculeTrajectoire(bool fin)
{
    NCGammeSelection* gamme = GammeCourante();
    if (IsOccupe() || !gamme || !gamme->GetParamTrajectoire() || GetSimulation()) return;
    const NCTextPosition& c = m_editeur.GetCourante();
    fin ? gamme->BasculeFinTrajectoire(c.numero, c.ligne, m_nMachine, m_nCanal)
        : gamme->BasculeDebutTrajectoire(c.numero, c.ligne, m_nMachine, m_nCanal);
    // The editor's marks are read back from the plan, so the band shows the range the plan really
    // kept.
    MarquesTrajectoire();
    Invalidate();
    UpdateWindow();
    GetServicesVues().RafraichitScenes();
}

void NCConsultView::OnDebutTrajectoire() { BasculeTrajectoire(false); }

void NCConsultView::OnTrajAffichage()
{
    int resultat = IDCANCEL;
    OuvreDialogueApplication("CTrajAffichageDlg", NCContexteDialogue(), resultat);
}

void NCConsultView::OnDebugCorrection() { BasculeDebugCorrection(); }

void NCConsultView::OnUpdateDebugCorrection(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsDebugCorrection() ? 1 : 0); }

void NCConsultView::OnFinTrajectoire() { BasculeTrajectoire(true); }

void NCConsultView::OnUpdateDebutTrajectoire(CCmdUI* pCmdUI)
{
    NCGammeSelection* gamme = GammeCourante();
    pCmdUI->SetCheck(gamme && gamme->GetParamTrajectoire() && gamme->GetParamTrajectoire()->m_bDebutActif);
}

void NCConsultView::OnUpdateFinTrajectoire(CCmdUI* pCmdUI)
{
    NCGammeSelection* gamme = GammeCourante();
    pCmdUI->SetCheck(gamme && gamme->GetParamTrajectoire() && gamme->GetParamTrajectoire()->m_bFinActif);
}

// Prints from the tree, not from m_lignes, which holds only the rows in sight. False when the tree
// gives no lines.
bool NCConsultView::Imprime(bool dialogue)
{
    CStringList liste;
    if (!NCFenetreTexte::AjouteLignesArbre(m_editeur, liste)) return false;
    return ImprimeListe(liste, NCFenetreTexte::TitreImpression(), true, dialogue, true);
}

void NCConsultView::OnImprime()
{
    if (!IsOccupe()) Imprime(true);
}

void NCConsultView::OnImprimeDirect()
{
    if (!IsOccupe()) Imprime(false);
}

// Repaints the current match in white on red over its row. The row is found by link and line, so a
// match scrolled out of sight draws nothing.
void NCConsultView::DessineCorrespondance(CDC* pDC, const NCStyleLignes& style)
{
    const Correspondance& c = m_correspondance;
    // debut and fin are both inclusive character positions, so a fin below debut means there is no
    // match.
    if (m_bReprise || c.fin < c.debut || c.debut < 0) return;
    for (UINT i = 0; i < m_lignes.GetNombre(); ++i) {
        const NCProgString& r = *m_lignes.Element(i);
        if (r.lien != c.lien || r.ligne != c.ligne || r.vide == 1) continue;
        const int x = style.xTexte + (r.niveau >= style.decalage ? 16 * (r.niveau - style.decalage) : 0);
        // The same cut as in TexteAffiche, so the highlight falls on the characters actually
        // shown. A match that begins left of the cut is not drawn.
        const int coupe = std::max(0, style.decalage - r.niveau);
        if (c.debut < coupe) return;
        // With coupe 2 and a match from 5 to 7, characters 2 to 4 are measured to find the left
        // edge, and then three characters are painted.
        const CString avant = r.texte.Mid(coupe, c.debut - coupe);
        const CString texte = r.texte.Mid(c.debut, c.fin - c.debut + 1);
        const int gauche = x + int(pDC->GetTextExtent(avant).cx);
        const int largeur = int(pDC->GetTextExtent(texte).cx);
        const int haut = int(i) * m_nHauteurLigne;
        pDC->FillSolidRect(gauche, haut, largeur, m_nHauteurLigne, RGB(255, 0, 0));
        pDC->SetTextColor(RGB(255, 255, 255));
        pDC->TextOut(gauche, haut, texte);
        // Back to black, the text colour that the rows use.
        pDC->SetTextColor(RGB(0, 0, 0));
        return;
    }
}

// Keeps a single search dialog: the same kind is brought forward, the other kind is closed first.
// Kind 1 is find only; other values give the replace dialog.
void NCConsultView::OuvreRecherche(int genre)
{
    if (IsOccupe()) return;
    if (m_pRecherche && m_nGenreRecherche == genre) {
        m_pRecherche->ShowWindow(SW_SHOW);
        m_pRecherche->SetActiveWindow();
        return;
    }
    if (m_pRecherche) FermeRecherche();
    // The current match, else the last text, is offered.
    CString texte = TexteCorrespondance();
    if (texte.IsEmpty()) texte = m_sTexteRecherche;
    // Made with new because the modeless dialog must outlive this call. If its window cannot be
    // created, it is deleted here.
    auto* dialogue = new CFindReplaceDialog;
    const DWORD drapeaux = FR_DOWN | (m_bCasse ? FR_MATCHCASE : 0) | (m_bMotEntier ? FR_WHOLEWORD : 0);
    if (!dialogue->Create(genre == 1, texte, m_sTexteRemplace, drapeaux, this)) {
        delete dialogue;
        m_pRecherche = nullptr;
        return;
    }
    m_pRecherche = dialogue;
    m_nGenreRecherche = genre;
    m_pRecherche->ShowWindow(SW_SHOW);
    m_pRecherche->SetActiveWindow();
}

// Cancel is sent before m_bRemplacements is cleared, so that a closing notification handled during
// the send still sees pending replacements and has the plan computed again.
void NCConsultView::FermeRecherche()
{
    if (m_pRecherche && m_pRecherche->m_hWnd) m_pRecherche->SendMessage(WM_COMMAND, IDCANCEL, 0);
    m_pRecherche = nullptr;
    m_bRemplacements = false;
}

// Looks for the next match and leaves it in m_correspondance, from where the following call
// continues. The edit box has its own version of the search.
bool NCConsultView::Recherche(const CString& texte, bool casse, bool motEntier, bool bas)
{
    if (m_pEdition) return RechercheEdition(texte, casse, motEntier, bas);
    if (m_lignes.GetNombre() == 0 || texte.IsEmpty()) return false;
    Correspondance& c = m_correspondance;
    // A fresh start takes the plan's current line, with -1 for both ends to say that no match
    // precedes.
    if (m_bReprise) {
        c.ligne = m_editeur.GetCourante().ligne;
        c.lien = m_editeur.GetCourante().lien;
        c.debut = c.fin = -1;
    }
    const bool trouve = m_editeur.Recherche(texte, casse, motEntier, bas, c.debut, c.fin, c.ligne, c.lien);
    // After a failure the next call begins again at the current line, not at the old match.
    m_bReprise = !trouve;
    return trouve;
}

// Searches the program's file rather than the box, which holds only part of its lines, then
// scrolls the box to the match and selects it.
bool NCConsultView::RechercheEdition(const CString& texte, bool casse, bool motEntier, bool bas)
{
    NCEdit& e = *m_pEdition;
    NCGammeProgrammeIso* programme = e.GetProgramme();
    if (!programme || texte.IsEmpty()) return false;
    Correspondance& c = m_correspondance;
    if (m_bReprise) {
        int debut = 0, fin = 0;
        // The selection's end is exclusive and the match's is inclusive: a selection from 4 to 9
        // becomes 4 to 8, and a bare caret at 4 gives 4 and 3.
        e.GetSelectionLigne(debut, fin);
        c.ligne = e.GetLigneCourante();
        c.lien = programme->GetNumero();
        c.debut = debut;
        c.fin = fin - 1;
    }
    // The box's text first, so that the search reads what the box shows.
    EnregistreEdition();
    NCTextFile fichier;
    const bool trouve = fichier.Charge(programme->CheminVersionCourante()) &&
                        fichier.Recherche(texte, casse, motEntier, bas, c.debut, c.fin, c.ligne, -1);
    m_bReprise = !trouve;
    if (!trouve) return false;
    // The line must be loaded in the box before it can be selected; DefileEdition reloads the box
    // when the line lies outside its window.
    if (!e.IsLigneVisible(c.ligne) || c.ligne < e.GetPremiereChargee() || c.ligne > e.GetDerniereChargee())
        DefileEdition(c.ligne - e.GetPremiereVisible());
    // One is added to turn the inclusive end back into the box's exclusive one.
    m_pEdition->SelectionneLigne(c.ligne, c.debut, c.fin + 1, false);
    m_pEdition->SetFocus();
    return true;
}

// Reads the matched characters again from the box or the tree, so the result is the text as it
// stands now. Empty when there is no valid match.
CString NCConsultView::TexteCorrespondance()
{
    const Correspondance& c = m_correspondance;
    if (m_bReprise || c.debut < 0 || c.fin < c.debut) return CString();
    if (!m_pEdition) return m_editeur.LitLigne(c.lien, c.ligne).Mid(c.debut, c.fin - c.debut + 1);
    CString texte;
    m_pEdition->LitTexte(c.ligne, c.debut, c.fin, texte);
    return texte;
}

// The words and options are kept so that the next dialog opens with them.
bool NCConsultView::TrouveSuivant(const CString& texte, bool bas, bool casse, bool motEntier)
{
    m_sTexteRecherche = texte;
    m_bBas = bas;
    m_bCasse = casse;
    m_bMotEntier = motEntier;
    const bool trouve = Recherche(texte, casse, motEntier, bas);
    if (trouve)
        MontreRecherche(false);
    else
        QApplication::beep();
    Invalidate();
    return trouve;
}

// Brings the match's row into sight. With force the row moves to the top even if it was already
// visible.
void NCConsultView::MontreRecherche(bool force)
{
    // The box shows its own match (the search selected it).
    if (m_pEdition) return;
    Remplit();
    int rang = 0;
    if (!m_editeur.GetLigneAffichage(m_correspondance.lien, m_correspondance.ligne, rang)) return;
    const int premiere = m_editeur.GetPremiereLigne();
    // The last visible row may be cut by the edge and does not count: from row 10 with 21 visible,
    // rows 10 to 29 stay put and row 30 scrolls.
    if (force || rang < premiere || rang > premiere + m_editeur.GetNbLignesVisibles() - 2) {
        m_editeur.SetPremiereLigne(rang);
        Remplit();
    }
    MetAJourAscenseurs();
    if (m_hWnd) Invalidate();
}

// Replaces the current match only, in the box or in the program's working version, and moves the
// match's end so that the next search goes on from the new text.
bool NCConsultView::Remplace(const CString& remplacement)
{
    Correspondance& c = m_correspondance;
    if (m_bReprise || c.ligne < 0 || c.fin < c.debut) return false;
    if (m_pEdition) {
        m_pEdition->ReplaceSel(remplacement);
        m_pEdition->SetModify(TRUE);
        // Replacing from 4 with three characters sets the end to 6. An empty replacement gives 3,
        // one below the start, which the other methods read as no match.
        c.fin = c.debut + remplacement.GetLength() - 1;
        return true;
    }
    const CString ligne = m_editeur.LitLigne(c.lien, c.ligne);
    // The positions are checked against the line as it reads now, before it is cut into pieces.
    if (c.debut < 0 || c.fin >= ligne.GetLength()) return false;
    const CString nouvelle = ligne.Left(c.debut) + remplacement + ligne.Mid(c.fin + 1);
    // The program of the match: the plan element on the main-listing line it lies under.
    int rang = 0;
    m_editeur.GetLigneAffichage(c.lien, c.ligne, rang);
    NCGamme* gamme = GetGammeCourante();
    NCGammeElement* e = gamme ? gamme->GetElementPosition(m_editeur.GetLigneAppelPrincipal(rang)) : nullptr;
    auto* programme = dynamic_cast<NCGammeProgrammeIso*>(e);
    if (!programme) return false;
    // Version 0 is the program's own file. A working version is added first, so that the file
    // changes only when the user saves.
    if (programme->GetVersion() == 0) programme->AjouteVersion();
    if (!m_editeur.Remplace(c.lien, c.ligne, nouvelle, programme->CheminVersionCourante())) return false;
    c.fin = c.debut + remplacement.GetLength() - 1;
    m_bModifie = true;
    Remplit();
    return true;
}

LRESULT NCConsultView::OnMessageRecherche(WPARAM, LPARAM lParam)
{
    CFindReplaceDialog* dialogue = CFindReplaceDialog::GetNotifier(lParam);
    if (!dialogue) return 0;
    if (dialogue->IsTerminating()) {
        // Kind 0 is the replace dialog. The plan is computed again once, when it closes, and not
        // after each replacement.
        const bool recharge = m_nGenreRecherche == 0 && m_bRemplacements;
        m_pRecherche = nullptr;
        m_bRemplacements = false;
        // Replaced text changes the run: the plan is computed again.
        if (recharge)
            if (auto* document = GetDocumentGammeVues(GetDocument())) document->ChargeGamme(true, 0, false);
        return 0;
    }
    m_sTexteRecherche = dialogue->GetFindString();
    m_sTexteRemplace = dialogue->GetReplaceString();
    m_bCasse = dialogue->MatchCase();
    m_bMotEntier = dialogue->MatchWholeWord();
    m_bBas = dialogue->SearchDown();
    if (dialogue->FindNext()) {
        TrouveSuivant(m_sTexteRecherche, m_bBas, m_bCasse, m_bMotEntier);
        return 0;
    }
    if (dialogue->ReplaceCurrent()) {
        // The match is replaced only if it still reads as the search text under the chosen case
        // rule. Otherwise, as when nothing was found yet, the button just looks for the next one,
        // always downwards.
        const CString actuel = TexteCorrespondance();
        const bool egal = m_bCasse ? actuel == m_sTexteRecherche : actuel.CompareNoCase(m_sTexteRecherche) == 0;
        // Replacements in the box reach the plan when editing ends.
        if (!actuel.IsEmpty() && egal && Remplace(m_sTexteRemplace) && !m_pEdition) m_bRemplacements = true;
        TrouveSuivant(m_sTexteRecherche, true, m_bCasse, m_bMotEntier);
        return 0;
    }
    if (dialogue->ReplaceAll()) {
        Correspondance& c = m_correspondance;
        c.debut = c.fin = -1;
        c.ligne = 0;
        if (m_bReprise) c.lien = m_editeur.GetCourante().lien;
        m_bReprise = false;
        int n = 0;
        // Ends when nothing more is found or a replacement is refused; n counts only those that
        // were made.
        while (Recherche(m_sTexteRecherche, m_bCasse, m_bMotEntier, true)) {
            MontreRecherche(true);
            if (!Remplace(m_sTexteRemplace)) break;
            ++n;
        }
        Invalidate();
        if (n == 0)
            QApplication::beep();
        else if (!m_pEdition)
            m_bRemplacements = true;
    }
    return 0;
}

// True only inside an NCCadreAncrableProgramme whose extended buttons are on; in any other frame
// the view counts as free. The cast is there because GetParentFrame is called on a const view.
bool NCConsultView::IsFenetreFixe() const
{
    auto* cadre = dynamic_cast<NCCadreAncrableProgramme*>(const_cast<NCConsultView*>(this)->GetParentFrame());
    return cadre && cadre->IsBoutonsEtendus();
}

void NCConsultView::OnBasculeCadre()
{
    if (IsOccupe()) return;
    if (auto* cadre = dynamic_cast<NCCadreAncrableProgramme*>(GetParentFrame())) cadre->BasculeBoutonsEtendus();
    // EntreEdition requires the fixed state, so leaving that state also ends the editing.
    if (m_pEdition && !IsFenetreFixe()) QuitteEdition();
    Invalidate();
}

void NCConsultView::OnUpdateBasculeCadre(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsFenetreFixe()); }

// Goes from a tree row to the main-listing line it lies under, and from there to the plan element.
// Only ISO and APT programs are accepted, and ligne is not written for anything else.
NCGammeProgrammeIso* NCConsultView::ProgrammeLigne(int rang, int& ligne) const
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return nullptr;
    NCGammeElement* e = gamme->GetElementPosition(m_editeur.GetLigneAppelPrincipal(rang));
    if (!e ||
        (e->GetType() != NCGammeElement::TYPE_PROGRAMME_ISO && e->GetType() != NCGammeElement::TYPE_PROGRAMME_APT))
        return nullptr;
    ligne = m_editeur.GetLigneFichier(rang);
    return dynamic_cast<NCGammeProgrammeIso*>(e);
}

namespace {

// The working copy over the program's own file; the program is then at version 0.
void RamenerCopie(NCGammeProgrammeIso& programme)
{
    if (programme.GetVersion() == 0) return;
    NCFileSystem fs;
    // The versions are reset only after a successful copy; a failed one leaves the working version
    // current with its text.
    if (fs.CopieFichier(programme.CheminVersionCourante(), programme.CheminVersion(0), false)) programme.RazVersions();
}

} // namespace

// Goes through the ISO programs, then the APT ones, until an index gives no element. Programs at
// version 0 have nothing to bring back and are passed over.
void NCConsultView::EnregistreTout()
{
    NCGamme* gamme = GetGammeCourante();
    for (int type : {int(NCGammeElement::TYPE_PROGRAMME_ISO), int(NCGammeElement::TYPE_PROGRAMME_APT)})
        for (int i = 0; gamme && gamme->GetElement(i, type); ++i)
            if (auto* programme = dynamic_cast<NCGammeProgrammeIso*>(gamme->GetElement(i, type)))
                RamenerCopie(*programme);
}

// Uses the current position and not the scroll, so the program is found even when its row is out
// of sight.
NCGammeProgrammeIso* NCConsultView::ProgrammeCourant(int& ligne) const
{
    int rang = 0;
    const NCTextPosition& c = m_editeur.GetCourante();
    m_editeur.GetLigneAffichage(c.lien, c.ligne, rang);
    return ProgrammeLigne(rang, ligne);
}

// Has the plan computed again and then refreshes the views. Callers that changed a program's file
// call SetCharge(false) on it first; keep that order.
void NCConsultView::RelanceSimulation()
{
    if (auto* document = GetDocumentGammeVues(GetDocument())) document->ChargeGamme(true, 0, false);
    GetServicesVues().RafraichitTout();
}

// In the edit box the text is written to the working version before the program is returned, so a
// save that follows copies what the user sees. Without a program the user is warned and null comes
// back.
NCGammeProgrammeIso* NCConsultView::ProgrammeAEnregistrer()
{
    NCGammeProgrammeIso* programme = nullptr;
    if (m_pEdition) {
        EnregistreEdition();
        programme = m_pEdition->GetProgramme();
    } else {
        int ligne = 0;
        programme = ProgrammeCourant(ligne);
    }
    if (!programme)
        AfficheAvertissement(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                             MsgSimulationImpossible::LIGNE_APPARTIENT_AUCUN_PROGRAMME);
    return programme;
}

void NCConsultView::OnEnregistre()
{
    if (IsOccupe()) return;
    if (!m_bModifie && !(m_pEdition && m_pEdition->GetModify())) return;
    // Writing the box sets m_bModifie as a side effect, so the value from before is kept and put
    // back at the end.
    const bool modifie = m_bModifie;
    NCGammeProgrammeIso* programme = ProgrammeAEnregistrer();
    if (!programme) return;
    RamenerCopie(*programme);
    m_bModifie = modifie;
}

void NCConsultView::OnEnregistreSous()
{
    if (IsOccupe()) return;
    NCGammeProgrammeIso* programme = ProgrammeAEnregistrer();
    if (!programme) return;
    // A path set beforehand is used once and replaces the dialog; it is emptied here so that the
    // next call asks again.
    CString chemin = m_sCheminSous;
    m_sCheminSous.Empty();
    if (chemin.IsEmpty()) {
        CFileDialog dialogue(FALSE, "iso", "*.iso", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, ".iso;.txt|*.iso;*.txt||",
                             this);
        const CString dossier = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_ISO) : CString();
        // lpstrInitialDir keeps only a pointer, so dossier has to live until DoModal has returned.
        dialogue.m_ofn.lpstrInitialDir = dossier;
        if (dialogue.DoModal() != IDOK) return;
        chemin = dialogue.GetPathName();
    }
    const CString courant = programme->CheminVersionCourante();
    // The current file onto itself would be emptied by the copy.
    if (chemin.IsEmpty() || chemin.CompareNoCase(courant) == 0) return;
    NCFileSystem().CopieFichier(courant, chemin, false);
}

void NCConsultView::OnEnregistreTout()
{
    if (IsOccupe()) return;
    // The box's text goes into the working version first, or the copy made next would miss the
    // latest typing.
    if (m_pEdition) EnregistreEdition();
    EnregistreTout();
    m_bModifie = false;
}

// Withdraws the newest version of the program and computes the plan on the one before. With no
// version above 0 there is nothing to withdraw and only the flag is cleared.
void NCConsultView::OnAnnuleCopie()
{
    if (IsOccupe()) return;
    NCGammeProgrammeIso* programme = nullptr;
    int ligne = 0;
    // An edit box without changes leaves programme null, so the working copy made on entry stays.
    if (m_pEdition && (m_pEdition->GetModify() || m_bModifie)) {
        programme = m_pEdition->GetProgramme();
        ligne = m_pEdition->GetLigneCourante();
    } else if (!m_pEdition) {
        programme = ProgrammeCourant(ligne);
    }
    if (!programme || programme->GetVersion() == 0) {
        m_bModifie = false;
        return;
    }
    // The previous version is current again: the plan is computed on it.
    programme->RetireVersion();
    programme->SetCharge(false);
    const bool edition = m_pEdition != nullptr;
    // The box goes without being saved, since its text belongs to the version just withdrawn. If
    // editing was on, EntreEdition builds a new box on the version that is now current.
    m_pEdition.reset();
    RelanceSimulation();
    if (edition) EntreEdition();
    m_bModifie = true;
}

// Opens the edit box on a program, working on a new version that is a copy of its current file, at
// the same rows the tree was showing. Refused outside the fixed state.
bool NCConsultView::EntreEdition()
{
    if (!IsFenetreFixe()) return false;
    m_pEdition.reset();
    m_bBarreMasquee = true;
    if (m_hWnd) ShowScrollBar(SB_HORZ, FALSE);
    NCGamme* gamme = GetGammeCourante();
    NCGammeProgrammeIso* programme = nullptr;
    int ligne = 0;
    if (gamme) {
        int rang = 0;
        if (!m_editeur.GetLigneCouranteVisible(rang)) rang = 0;
        programme = ProgrammeLigne(m_editeur.GetPremiereLigne() + rang, ligne);
        // No program at that row: the plan's first ISO program is taken, then its first APT
        // program, and at last a new one is created.
        if (!programme) {
            ligne = 0;
            NCGammeElement* e = gamme->GetElement(0, NCGammeElement::TYPE_PROGRAMME_ISO);
            if (!e) e = gamme->GetElement(0, NCGammeElement::TYPE_PROGRAMME_APT);
            programme = dynamic_cast<NCGammeProgrammeIso*>(e);
        }
        if (!programme) programme = NouveauProgramme(*gamme);
    }
    if (!programme) {
        m_bBarreMasquee = false;
        if (m_hWnd) ShowScrollBar(SB_HORZ, TRUE);
        return false;
    }
    // Editing works on a new working copy of the program's current file.
    const CString source = programme->CheminVersionCourante();
    // source was read beforehand, because adding a version changes what CheminVersionCourante
    // returns.
    programme->AjouteVersion();
    if (!NCFileSystem().CopieFichier(source, programme->CheminVersionCourante(), false)) {
        programme->RetireVersion();
        m_bBarreMasquee = false;
        if (m_hWnd) ShowScrollBar(SB_HORZ, TRUE);
        return false;
    }
    m_pEdition = std::make_unique<NCEdit>(ligne, programme, this);
    CRect client;
    GetClientRect(&client);
    if (!m_pEdition->Cree(client, this)) {
        m_pEdition.reset();
        programme->RetireVersion();
        return false;
    }
    int courante = 0;
    if (!m_editeur.GetLigneCouranteVisible(courante)) courante = 0;
    const int premiere = m_editeur.GetPremiereLigne();
    // Keeps the picture steady: with first row 10 and the current row fifth in sight, the box is
    // placed at 10 with the caret on 14.
    m_pEdition->Positionne(premiere, premiere + courante, m_editeur.GetNbLignesVisibles() - 2);
    m_pEdition->SetFocus();
    MetAJourAscenseurs();
    return true;
}

NCGammeProgrammeIso* NCConsultView::NouveauProgramme(NCGamme& gamme)
{
    // The first of new_0.iso to new_9.iso that names no readable file of the program folder.
    if (!UtilisateurCourant) return nullptr;
    const CString dossier = UtilisateurCourant->GetRepertoire(REPERTOIRE_ISO);
    // With new_0.iso and new_1.iso present, new_2.iso is made. When all ten names are taken the
    // result is null, and editing does not start.
    for (int n = 0; n < 10; ++n) {
        CString nom;
        nom.Format("new_%d.iso", n);
        const CString chemin = dossier + nom;
        if (FichierLisible(chemin)) continue;
        FILE* f = OuvreFichier(chemin, "w");
        if (!f) return nullptr;
        // The doubled percent prints one, so the first line reads %new_2.iso for that name.
        std::fprintf(f, "%%%s\n", LPCTSTR(nom));
        std::fclose(f);
        auto* programme = dynamic_cast<NCGammeProgrammeIso*>(gamme.NouveauProgrammeIso());
        if (programme) programme->SetNom(nom);
        return programme;
    }
    return nullptr;
}

// Closes the edit box, asking about changes if there are any. Kept text goes to the working
// version and the plan is computed again; otherwise the version made on entry is withdrawn.
void NCConsultView::QuitteEdition()
{
    if (!m_pEdition) return;
    NCGammeProgrammeIso* programme = m_pEdition->GetProgramme();
    // Both flags count: scrolling past the loaded lines writes the text away and reloads the box,
    // after which only m_bModifie may tell that something changed.
    const bool demande = m_pEdition->GetModify() || m_bModifie;
    if (demande &&
        BoiteMessageApplication(
            CatalogueMessages.GetMessage(6, MsgConserverModificationsProgramme::GROUPE,
                                         MsgConserverModificationsProgramme::CONSERVER_MODIFICATIONS_PROGRAMME, 0),
            MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // A save during editing takes the program back to version 0, so a version is added here
        // before the text is written.
        if (programme && programme->GetVersion() == 0) programme->AjouteVersion();
        if (programme && m_pEdition->Enregistre(programme->CheminVersionCourante())) m_bModifie = true;
        m_pEdition.reset();
        if (m_bModifie) {
            // The pointer was taken before the box was released, so the program can still be
            // marked for loading here.
            if (programme) programme->SetCharge(false);
            RelanceSimulation();
        }
    } else {
        m_pEdition.reset();
        // The working copy made on entry is dropped.
        if (programme) programme->RetireVersion();
    }
    m_bBarreMasquee = false;
    if (m_hWnd) {
        ShowScrollBar(SB_HORZ, TRUE);
        MetAJourAscenseurs();
        Invalidate();
    }
}

// Writes the box to the working version; searching, scrolling far and saving all rely on it. A
// version added here for a program at 0 is withdrawn if the write fails, so the program stays on
// its own file.
bool NCConsultView::EnregistreEdition()
{
    if (!m_pEdition || !m_pEdition->GetProgramme()) return false;
    NCGammeProgrammeIso* programme = m_pEdition->GetProgramme();
    const bool leve = programme->GetVersion() == 0;
    if (leve) programme->AjouteVersion();
    if (m_pEdition->Enregistre(programme->CheminVersionCourante())) {
        m_bModifie = true;
        return true;
    }
    if (leve) programme->RetireVersion();
    return false;
}

void NCConsultView::DefileEdition(int lignes)
{
    if (!m_pEdition || lignes == 0) return;
    NCEdit& e = *m_pEdition;
    // The target is the new first line, held at 0 when scrolling up past the start.
    const int cible = std::max(0, e.GetPremiereVisible() + lignes);
    // The box holds only a window of the program, and the state says how the target lies to it. In
    // states 2 and 3 a move towards the near edge stops there, while a move away from it goes
    // straight to the target.
    switch (e.EtatFenetre(cible)) {
    case 2:
        if (lignes < 0) {
            e.DefileVers(e.GetPremiereChargee());
            break;
        }
        e.DefileVers(cible);
        break;
    case 3:
        if (lignes > 0) {
            // With the last loaded line at 400 and 30 visible, the first line becomes 375, but
            // never one before the first that is loaded.
            e.DefileVers(std::max(e.GetPremiereChargee(), e.GetDerniereChargee() - e.GetNbVisibles() + 5));
            break;
        }
        e.DefileVers(cible);
        break;
    case 1:
    case 4: {
        // Past the window: the text is written back and the box reloaded on the program and
        // line under the new first row.
        EnregistreEdition();
        // Taken from the present offset, before Reinitialise reloads the box; the new box is then
        // placed on this same row.
        const int rang = cible - e.GetDecalage();
        int ligne = 0;
        NCGammeProgrammeIso* programme = ProgrammeLigne(rang, ligne);
        // A row without a program keeps the box on its own program, with the target used as the
        // line.
        if (!programme) programme = e.GetProgramme(), ligne = cible;
        e.Reinitialise(ligne, programme);
        e.Positionne(rang, rang, e.GetNbVisibles());
        break;
    }
    default: e.DefileVers(cible); break;
    }
    MetAJourAscenseurs();
}

// Moves the caret by whole lines and keeps its column. The edit box must exist;
// PreTranslateMessage tests that before calling.
void NCConsultView::DeplaceCaret(int lignes)
{
    NCEdit& e = *m_pEdition;
    int debut = 0, fin = 0;
    e.GetSelectionLigne(debut, fin);
    const int ligne = std::max(0, e.GetLigneCourante() + lignes);
    // A page move scrolls by the same amount every time; a single line scrolls only when the new
    // line is out of sight.
    if (lignes < -1 || lignes > 1 || !e.IsLigneVisible(ligne)) DefileEdition(lignes);
    // The limits are read after the scroll, which may have loaded other lines. Equal start and end
    // leave a bare caret.
    e.SelectionneLigne(std::clamp(ligne, e.GetPremiereChargee(), e.GetDerniereChargee()), fin, fin, true);
}

void NCConsultView::RecreeEdition()
{
    // The state, the centre line and the program are all taken from the old box before it is
    // released; the new window is created only after that.
    const NCEdit::Etat etat = m_pEdition->LitEtat();
    auto nouvelle = std::make_unique<NCEdit>(m_pEdition->GetLigneCentre(), m_pEdition->GetProgramme(), this);
    m_pEdition.reset();
    CRect client;
    GetClientRect(&client);
    if (!nouvelle->Cree(client, this)) return;
    nouvelle->EcritEtat(etat);
    m_pEdition = std::move(nouvelle);
}

void NCConsultView::OnModeEdition()
{
    if (IsOccupe()) return;
    // A match found in one mode does not carry over: the next search starts at the current line.
    m_bReprise = true;
    if (m_pEdition)
        QuitteEdition();
    else
        EntreEdition();
    FermeRecherche();
}

void NCConsultView::OnUpdateModeEdition(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_pEdition != nullptr); }

// This command and the three after it act on the edit box alone and do nothing while the rows are
// drawn.
void NCConsultView::OnCopie()
{
    if (m_pEdition) m_pEdition->Copy();
}

void NCConsultView::OnCoupe()
{
    if (m_pEdition) m_pEdition->Cut();
}

void NCConsultView::OnColle()
{
    if (m_pEdition) m_pEdition->Paste();
}

void NCConsultView::OnAnnule()
{
    if (m_pEdition) m_pEdition->Undo();
}

// Must run while the document is still there, since keeping the changes computes the plan again
// through it. The search dialog is closed after that.
void NCConsultView::FermeAvantDocument()
{
    QuitteEdition();
    FermeRecherche();
}

void NCConsultView::OnNumerotation()
{
    if (IsOccupe() || GetSimulation() || m_pEdition) return;
    int ligne = 0;
    // Only checks that there is a program to number before showing the dialog; NumeroteProgramme
    // finds it again.
    if (!ProgrammeCourant(ligne)) return;
    EditSeqno dialogue(this);
    if (dialogue.DoModal() != IDOK) return;
    NumeroteProgramme(dialogue.GetReglages());
}

// Writes the renumbered text from the current version into a new one, so that OnAnnuleCopie can go
// back a step. If numbering fails the new version is withdrawn and the plan is not computed again.
bool NCConsultView::NumeroteProgramme(const NCNumerotation& reglages)
{
    int ligne = 0;
    NCGammeProgrammeIso* programme = ProgrammeCourant(ligne);
    if (!programme) return false;
    // The renumbered text goes into a new working copy.
    const CString source = programme->CheminVersionCourante();
    programme->AjouteVersion();
    if (!NumeroteBlocs(source, programme->CheminVersionCourante(), reglages)) {
        programme->RetireVersion();
        return false;
    }
    programme->SetCharge(false);
    m_bModifie = true;
    RelanceSimulation();
    return true;
}

// Editing ends first, because keeping its text sets m_bModifie, which decides whether the second
// question is asked. Only a yes copies the working versions over the programs' own files.
void NCConsultView::OnClose()
{
    QuitteEdition();
    if (m_bModifie &&
        BoiteMessageApplication(CatalogueMessages.GetMessage(6, MsgProgrammesGammeOnt::GROUPE,
                                                             MsgProgrammesGammeOnt::PROGRAMMES_GAMME_ONT_ETE, 0),
                                MB_YESNO | MB_ICONQUESTION) == IDYES)
        EnregistreTout();
    CView::OnClose();
}

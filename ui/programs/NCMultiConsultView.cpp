/*
 * Keeps one column per channel and feeds it in stages. The constructor makes the columns,
 * Initialise loads their trees, CalculeSynchro replays the records and inserts empty rows into the
 * trees, and RemplitColonnes copies the visible part of each tree into display rows, times and
 * meeting flags. OnDraw paints from those arrays, which share one row index, so a change to a
 * tree, the first row or the row count shows only after RemplitColonnes has run again. Mouse
 * handlers share the border found by the last OnMouseMove, which a press then starts to drag.
 */
#include "ui/programs/NCMultiConsultView.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>

#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCFiltreRecords.h"
#include "machine/model/NCMachine.h"
#include "machine/running/NCMachineMove.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeMachine.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/messages/CMessage.h"
#include "services/printing/ImpressionListes.h"
#include "ui/programs/NCFenetreTexte.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesDialogues.h"
#include "ui/programs/DebugCorrection.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

// Commands mapped to OnSansEffet are taken by this view and do nothing, so routing stops here
// instead of trying another target. Print preview shares the handler of the print command.
IMPLEMENT_DYNCREATE(NCMultiConsultView, CView)

BEGIN_MESSAGE_MAP(NCMultiConsultView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_COMMAND(ID_PROGRAMME_BLOC_SUIVANT, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_PREMIERE_LIGNE, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_DERNIERE_LIGNE, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_OUVRE, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_NUMEROTATION, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_CHERCHE, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_SUPPRIME_MARQUES, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_OUVRE_TOUT, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_FERME_TOUT, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_OUVRE_MENU, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_FERME_MENU, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_DEBUT_TRAJECTOIRE, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_FIN_TRAJECTOIRE, OnSansEffet)
ON_COMMAND(ID_PROGRAMME_TRAJECTOIRE_COMPENSEE, OnTrajAffichage)
ON_COMMAND(ID_PROGRAMME_BLOC_PRECEDENT, OnBlocPrecedent)
ON_COMMAND(ID_PROGRAMME_BLOC_COURANT, OnDebugCorrection)
ON_UPDATE_COMMAND_UI(ID_PROGRAMME_BLOC_COURANT, OnUpdateDebugCorrection)
ON_UPDATE_COMMAND_UI(ID_PROGRAMME_DEBUT_TRAJECTOIRE, OnUpdateDesactive)
ON_UPDATE_COMMAND_UI(ID_PROGRAMME_FIN_TRAJECTOIRE, OnUpdateDesactive)
ON_COMMAND(ID_FILE_PRINT, OnImprime)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnImprimeDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnImprime)
END_MESSAGE_MAP()

namespace {

const int MARGE = 16;
const int ENTETE = 16;
// Upper end of the horizontal offset, which counts nesting levels rather than pixels: one unit
// takes away one 16-pixel indent.
const int DECALAGE_MAX = 100;
const COLORREF GRIS_MARGE = RGB(200, 200, 200);
const COLORREF GRIS_ENTETE = RGB(220, 220, 220);
const COLORREF FOND = RGB(202, 202, 230);
const COLORREF FOND_TEMPS = RGB(182, 220, 220);
const COLORREF COURANTE_ACTIVE = RGB(200, 200, 40);
const COLORREF COURANTE = RGB(200, 200, 135);
const COLORREF VIDE = RGB(192, 192, 220);
const COLORREF SYNCHRO = RGB(220, 192, 192);

NCGammeMachine* PremiereMachine(NCGamme* gamme)
{
    return gamme ? static_cast<NCGammeMachine*>(gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE)) : nullptr;
}

// Without window services the progress display counts as not shown, so clicks and printing stay
// possible.
bool IsProgressionAffichee()
{
    NCServicesFenetres* application = GetServicesFenetres();
    return application && application->IsProgressionAffichee();
}

// The nearest open link: the link itself or an ancestor.
NCTextProgLien* LienOuvert(NCTextProgLien* l)
{
    while (l && !l->ouvert) l = l->parent;
    // Null when the link passed in is null or when nothing up to the root is open; callers must
    // test for it.
    return l;
}

} // namespace

bool NCTextSynchro::MemesCotes(const NCTextSynchro& a) const
{
    const bool memes = canalA == a.canalA && numeroA == a.numeroA && ligneA == a.ligneA && canalB == a.canalB &&
                       numeroB == a.numeroB && ligneB == a.ligneB;
    const bool croises = canalA == a.canalB && numeroA == a.numeroB && ligneA == a.ligneB && canalB == a.canalA &&
                         numeroB == a.numeroA && ligneB == a.ligneA;
    return memes || croises;
}

// The number of columns is settled here, from the first machine's channel count. Initialise
// reloads the existing columns but adds none, and without a plan, machine or machine move the view
// has no column at all.
NCMultiConsultView::NCMultiConsultView()
{
    m_preferee = NCPolicePreferee::Lit();
    m_preferee.Cree(m_police);
    NCGammeMachine* machine = PremiereMachine(GetGammeCourante());
    m_pMachineMove = machine ? machine->GetMachineMove() : nullptr;
    const int canaux = m_pMachineMove ? m_pMachineMove->GetNbCanaux() : 0;
    for (int c = 0; c < canaux; ++c) m_canaux.push_back(std::make_unique<NCMultiInfo>());
}

NCMultiConsultView::~NCMultiConsultView() = default;

int NCMultiConsultView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class goes first, and its failure is passed on as -1, which makes window creation
    // fail.
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    Initialise();
    return 0;
}

// Gives the view a state of its own for replaying records. The filter switches off four kinds of
// work whose results CalculeSynchro does not read: it needs only the semaphores and each channel's
// program and line.
void NCMultiConsultView::CreeEtatPrive()
{
    m_etat = std::make_unique<NCEtat>();
    MetAJourEtatGammeCourante(*m_etat);
    if (NCFiltreRecords* filtre = m_etat->CreeFiltreRecords()) {
        filtre->Set(NCFiltreRecords::VARIABLES, false);
        filtre->Set(NCFiltreRecords::REPERES_OUTIL, false);
        filtre->Set(NCFiltreRecords::DUREES_BLOC, false);
        filtre->Set(NCFiltreRecords::RECALCUL_POSITION, false);
    }
}

void NCMultiConsultView::Initialise()
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    for (size_t c = 0; c < m_canaux.size(); ++c) {
        m_canaux[c]->Charge(gamme, m_nMachine, int(c));
        m_canaux[c]->OuvrePremierNiveau();
    }
    // The empty rows must be in the trees before the columns are filled, because RemplitColonnes
    // copies what the trees hold at that moment.
    CalculeSynchro();
    RemplitColonnes();
    // Each levelling from here on replays into a state as fresh as this one.
    CreeEtatPrive();
    MetAJourAscenseurs();
    if (m_hWnd) Invalidate();
}

// Works in two passes. The first replays all records in plan order and notes where two channels
// meet; the second walks these meetings in the same order and pads whichever channel stands higher
// on the display. Without a plan there are no meetings, and the second pass merely clears the old
// empty rows.
void NCMultiConsultView::CalculeSynchro()
{
    m_synchros.clear();
    NCGamme* gamme = GetGammeCourante();
    if (!m_etat) CreeEtatPrive();
    NCConsult::ListeRecords* liste = gamme ? gamme->GetListeRecordsCourante() : nullptr;
    for (UINT i = 0; liste && i < liste->GetNombre(); ++i) {
        NCConsult::Record* r = liste->GetRecord(i);
        // Applying the last step, index count - 1, brings the state to the end of the record. A
        // record with no steps has no such index and is passed over.
        if (r->GetNombrePas() > 0) r->Applique(r->GetNombrePas() - 1, m_etat.get());
        if (r->GetType() != NCConsult::SEMAPHORE) continue;
        const auto* s = static_cast<NCConsult::RecordSemaphore*>(r);
        const NCConsult::Semaphore* semaphore = m_etat->ChercheSemaphore(s->m_nom);
        // A meeting needs a semaphore in state 1 that was set by another channel. m_nValeur1 and
        // m_nValeur2 serve below as the machine and channel of that other side, so a channel is
        // not paired with itself.
        if (!semaphore || semaphore->m_nEtat != 1 || semaphore->m_nValeur2 == r->GetCanal()) continue;
        NCEtatCanal* a = m_etat->GetEtatCanal(r->GetMachine(), r->GetCanal());
        NCEtatCanal* b = m_etat->GetEtatCanal(semaphore->m_nValeur1, semaphore->m_nValeur2);
        if (!a || !b) continue;
        NCTextSynchro paire;
        paire.canalA = r->GetCanal();
        paire.numeroA = a->m_nProgramme;
        paire.ligneA = a->m_nLigne;
        paire.canalB = semaphore->m_nValeur2;
        paire.numeroB = b->m_nProgramme;
        paire.ligneB = b->m_nLigne;
        // Compared with the last meeting only: two records in a row for the same meeting count
        // once, while the same lines met again after a different meeting are kept.
        if (m_synchros.empty() || !m_synchros.back().MemesCotes(paire)) m_synchros.push_back(paire);
    }

    // Empty rows from an earlier call go first; otherwise each call would pad on top of the last
    // one.
    for (auto& c : m_canaux) c->SupprimeVides();
    std::vector<int> inseres(m_canaux.size(), 0);
    const int n = int(m_canaux.size());
    for (const NCTextSynchro& p : m_synchros) {
        // The channel numbers index m_canaux and inseres below, so a pair outside the columns is
        // dropped.
        if (p.canalA < 0 || p.canalA >= n || p.canalB < 0 || p.canalB >= n) continue;
        NCTextProgLien* lienA = m_canaux[size_t(p.canalA)]->TrouveLien(p.numeroA);
        NCTextProgLien* lienB = m_canaux[size_t(p.canalB)]->TrouveLien(p.numeroB);
        // Lines of a closed program have no rows of their own, so the nearest open program above
        // receives the padding.
        NCTextProgLien* ouvertA = LienOuvert(lienA);
        NCTextProgLien* ouvertB = LienOuvert(lienB);
        // This also covers a program not found in the tree: LienOuvert returns null for a null
        // link, so lienA and lienB are usable below.
        if (!ouvertA || !ouvertB) continue;
        // Rows already inserted in a channel push down its later meetings, so they are added
        // before comparing. With fA = 12 and fB = 9, channel B gets 3 empty rows and inseres grows
        // by 3; a later meeting at B's row 20 is then compared as row 23.
        const int fA = lienA->GetLigneAffichage(p.ligneA) + inseres[size_t(p.canalA)];
        const int fB = lienB->GetLigneAffichage(p.ligneB) + inseres[size_t(p.canalB)];
        if (fB < fA) {
            ouvertB->AjouteVide(lienB == ouvertB ? p.ligneB : lienB->pos, fA - fB);
            inseres[size_t(p.canalB)] += fA - fB;
        } else if (fA < fB) {
            ouvertA->AjouteVide(lienA == ouvertA ? p.ligneA : lienA->pos, fB - fA);
            inseres[size_t(p.canalA)] += fB - fA;
        }
    }
    // Done once per channel after all the meetings are placed, so that the display positions take
    // in all the inserted rows.
    for (int c = 0; c < n; ++c) {
        m_canaux[size_t(c)]->CalculeAffichageVide();
        m_canaux[size_t(c)]->EcritLiens(c);
    }
}

// Fills the rows first, since both the meeting flags and the times are worked out from them. A
// display row is flagged as soon as one column has its first row after padding there (vide 2),
// which highlights the meeting line in the other columns too.
void NCMultiConsultView::RemplitColonnes()
{
    for (auto& c : m_canaux) c->RemplitAffichage(c->lignes);
    // Sized on the first column's rows, or empty without columns; OnDraw checks this bound before
    // reading a flag.
    m_lignesSynchro.assign(m_canaux.empty() ? 0 : m_canaux[0]->lignes.GetNombre(), 0);
    for (size_t j = 0; j < m_lignesSynchro.size(); ++j)
        for (auto& c : m_canaux)
            if (j < c->lignes.GetNombre() && c->lignes.Element(UINT(j))->vide == 2) m_lignesSynchro[j] = 1;
    for (int c = 0; c < int(m_canaux.size()); ++c) RemplitTemps(c);
}

// The cursor gives the channel's program call number and line; the call number is turned into a
// link of the tree, and link and line into a display row.
bool NCMultiConsultView::RangPosition(NCMultiInfo& colonne, int canal, const NCConsult::Indice& indice, int& rang) const
{
    const int programme = indice.GetProgramme(m_nMachine, canal);
    const int ligne = indice.GetLigne(m_nMachine, canal);
    return colonne.GetLigneAffichage(colonne.GetLienAppel(programme), ligne, rang);
}

// Finds the times in one forward walk over the records. The first row is located by a search, and
// each later row goes on from the record kept for the row before it, so the cost does not start
// afresh for each row.
void NCMultiConsultView::RemplitTemps(int canal)
{
    NCMultiInfo& colonne = *m_canaux[size_t(canal)];
    colonne.temps.clear();
    NCGamme* gamme = GetGammeCourante();
    NCConsult::ListeRecords* liste = gamme ? gamme->GetListeRecordsCourante() : nullptr;
    if (!liste) return;
    NCConsult::Indice curseur(liste, 0, 0);
    for (UINT j = 0; j < colonne.lignes.GetNombre(); ++j) {
        const int rangLigne = colonne.GetPremiereLigne() + int(j);
        int lien = 0, ligne = 0;
        // A row without a file position, such as padding, gets an empty text so that temps keeps
        // the same index as lignes.
        if (!colonne.GetPositionAffichage(rangLigne, lien, ligne)) {
            colonne.temps.emplace_back();
            continue;
        }
        const NCTextProgLien* l = colonne.GetLien(lien);
        if (j == 0) {
            curseur.Recherche(l ? l->numero : 0, ligne, m_nMachine, canal);
        } else {
            // The last record of the channel whose row is not after this one.
            NCConsult::Indice retenu = curseur;
            for (; !curseur.IsFin(); curseur.RecordSuivant()) {
                int rang = 0;
                // The first record placed below the wanted row ends the walk; a record without a
                // display row does not. With the channel's records at rows 4, 6 and 9, row 7 stops
                // at the third and keeps the second.
                if (RangPosition(colonne, canal, curseur, rang) && rang > rangLigne) break;
                const NCConsult::Record* r = curseur.GetRecord();
                if (r && r->IsCanal() && r->GetCanal() == canal) retenu = curseur;
            }
            // Goes back to the kept record, because the one that stopped the walk may belong to
            // the very next row.
            curseur = retenu;
        }
        CString texte;
        // Two decimals, padded to five characters: 3.5 gives " 3.50".
        texte.Format("%5.2f", double(curseur.GetTemps()));
        colonne.temps.push_back(texte);
    }
}

// Only moves the column's current position; nothing is repainted until Rafraichit. The number
// received is a program call number, hence the conversion to a link, and a channel without a
// column is ignored.
void NCMultiConsultView::SetProgrammeCourant(int canal, int programme, int ligne)
{
    if (canal < 0 || canal >= GetNbColonnes()) return;
    NCMultiInfo& colonne = *m_canaux[size_t(canal)];
    colonne.SetPosition(colonne.GetLienAppel(programme), ligne);
}

void NCMultiConsultView::Rafraichit()
{
    RemplitColonnes();
    MetAJourAscenseurs();
    if (m_hWnd) {
        Invalidate();
        // Paints at once instead of waiting for the message loop, so a running simulation shows
        // each position it reports.
        UpdateWindow();
    }
}

void NCMultiConsultView::OnUpdate(CView*, LPARAM, CObject*) { RemplitColonnes(); }

// The rank counts from the top of the whole column, not of the window. The program is written only
// on success, so callers must test the result before using it.
bool NCMultiConsultView::GetPositionLigne(int canal, int rang, int& programme, int& ligne) const
{
    if (canal < 0 || canal >= GetNbColonnes()) return false;
    const NCMultiInfo& colonne = *m_canaux[size_t(canal)];
    if (colonne.IsVide()) return false;
    int lien = 0;
    if (!colonne.GetPositionAffichage(rang, lien, ligne)) return false;
    const NCTextProgLien* l = colonne.GetLien(lien);
    if (!l) return false;
    programme = l->numero;
    return true;
}

void NCMultiConsultView::MesureLigne(const char* texte)
{
    if (!m_hWnd) return;
    CClientDC dc(this);
    dc.SelectObject(&m_police);
    // At least 1, because OnSize and OnLButtonUp divide by this height.
    m_nHauteurLigne = std::max(1, int(dc.GetTextExtent(texte).cy));
}

void NCMultiConsultView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // The measuring and emptying below happen once in the view's life, even if the framework calls
    // this again.
    if (m_bMesuree) return;
    m_bMesuree = true;
    MesureLigne("abcjkl");
    // The rows stay empty until the next RemplitColonnes, which OnSize and OnUpdate both call.
    for (auto& c : m_canaux) c->lignes.Vide();
}

// Shares the width equally, which also discards borders the user has dragged, since OnSize calls
// this. A width of 1016 with two columns gives 500 each: texts start at 32 and 532, the first text
// ends at 468 and its times at 515, the second text ends at 952 and its times at 1016. A share of
// 80 pixels or less leaves a text width of 10.
void NCMultiConsultView::Dispose(int largeur)
{
    const int n = GetNbColonnes();
    if (n == 0) return;
    const int colonne = (largeur - 16) / n;
    m_nLargeurTexte = colonne > 80 ? colonne - 80 : 10;
    for (int i = 0; i < n; ++i) m_canaux[size_t(i)]->xTexte = (m_nLargeurTexte + 80) * i + 32;
    // Needs a second loop because a column's right-hand limits come from the text start of the
    // next one.
    for (int i = 0; i < n; ++i) {
        NCMultiInfo& c = *m_canaux[size_t(i)];
        const bool derniere = i + 1 == n;
        c.xFinTexte = derniere ? largeur - 64 : m_canaux[size_t(i + 1)]->xTexte - 64;
        c.xTemps = c.xFinTexte;
        c.xFinTemps = derniere ? largeur : m_canaux[size_t(i + 1)]->xTexte - 17;
    }
}

void NCMultiConsultView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // The height must be measured before the visible rows are counted from it, and that count must
    // be set before the columns are filled.
    MesureLigne("ABCJKLabcjkl");
    // One more than the whole rows that fit, so a partly visible last row is filled too: a height
    // of 400 with 16-pixel rows gives 26.
    for (auto& c : m_canaux) c->SetNbLignesVisibles(cy / m_nHauteurLigne + 1);
    RemplitColonnes();
    Dispose(cx);
    ShowScrollBar(SB_BOTH, TRUE);
    MetAJourAscenseurs();
}

// One vertical bar serves all columns: the longest column, padding included, sets its range and
// the first column its position. With 26 visible rows, 100 rows give the range 0 to 76, and 20
// rows give 0.
void NCMultiConsultView::MetAJourAscenseurs()
{
    if (!m_hWnd || m_canaux.empty()) return;
    int plus = 0;
    for (auto& c : m_canaux) plus = std::max(plus, int(c->GetNbLignesVide()));
    const int visibles = m_canaux[0]->GetNbLignesVisibles();
    SetScrollRange(SB_VERT, 0, plus >= visibles ? plus - visibles + 2 : 0, FALSE);
    SetScrollPos(SB_VERT, m_canaux[0]->GetPremiereLigne());
    SetScrollRange(SB_HORZ, 0, DECALAGE_MAX, FALSE);
    SetScrollPos(SB_HORZ, m_nDecalage);
}

// All columns move by the same step, which keeps the levelled meeting lines side by side.
void NCMultiConsultView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    bool traite = true;
    switch (nSBCode) {
    case SB_LINEUP:
        CalculeSynchro();
        for (auto& c : m_canaux) c->LignePrecedente();
        break;
    case SB_LINEDOWN:
        CalculeSynchro();
        for (auto& c : m_canaux) c->LigneSuivante();
        break;
    case SB_PAGEUP:
        for (auto& c : m_canaux) c->PagePrecedente();
        break;
    case SB_PAGEDOWN:
        for (auto& c : m_canaux) c->PageSuivante();
        break;
    case SB_THUMBTRACK:
        for (auto& c : m_canaux) c->SetPremiereLigne(int(nPos));
        break;
    // Other codes, such as the end of a scroll, leave the rows as they are; only the bars are set
    // again and the view repainted.
    default: traite = false; break;
    }
    MetAJourAscenseurs();
    if (traite) RemplitColonnes();
    Invalidate();
}

void NCMultiConsultView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    switch (nSBCode) {
    case SB_LINELEFT: m_nDecalage = std::max(0, m_nDecalage - 1); break;
    case SB_LINERIGHT: m_nDecalage = std::min(DECALAGE_MAX, m_nDecalage + 1); break;
    case SB_PAGELEFT: m_nDecalage = std::max(0, m_nDecalage - 5); break;
    case SB_PAGERIGHT: m_nDecalage = m_nDecalage + 5 >= 96 ? 95 : m_nDecalage + 5; break;
    // The thumb position is clamped to the range, as OnDraw subtracts the offset from nesting
    // levels.
    case SB_THUMBTRACK: m_nDecalage = std::clamp(int(nPos), 0, DECALAGE_MAX); break;
    default: break;
    }
    SetScrollRange(SB_HORZ, 0, DECALAGE_MAX, FALSE);
    SetScrollPos(SB_HORZ, m_nDecalage);
    Invalidate();
}

// Channels count from 0 in the code and from 1 on screen, so column 0 is headed "(1)". Without a
// machine the name after the colon is left blank.
CString NCMultiConsultView::GetEntete(int canal) const
{
    NCGammeMachine* gm = PremiereMachine(GetGammeCourante());
    NCMachine* machine = gm ? gm->GetMachine() : nullptr;
    CString entete;
    entete.Format("%s (%d) : %s", GetMessage(15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::CANAL, 0).c_str(),
                  canal + 1, machine ? machine->GetNomCanal(canal).c_str() : "");
    return entete;
}

void NCMultiConsultView::OnDraw(CDC* pDC)
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme || gamme->GetNbElements(NCGammeElement::TYPE_PROGRAMME_ISO) < 1 || m_canaux.empty()) return;
    const NCPolicePreferee preferee = NCPolicePreferee::Lit();
    // The font preference is read at each paint, and the font is rebuilt only when the preference
    // has changed.
    if (preferee != m_preferee) {
        m_preferee = preferee;
        m_preferee.Cree(m_police);
    }
    pDC->SelectObject(&m_police);
    CRect client;
    GetClientRect(&client);
    // Backgrounds go down first: left margin, heading strip, then the text area. Texts are drawn
    // over them in transparent mode, so the colour of each row shows through.
    pDC->FillSolidRect(0, 0, MARGE, client.Height(), GRIS_MARGE);
    pDC->FillSolidRect(MARGE, 0, client.Width() - MARGE, ENTETE, GRIS_ENTETE);
    pDC->FillSolidRect(MARGE + 1, ENTETE, client.Width() - MARGE - 1, client.Height() - ENTETE, FOND);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    NCStyleLignes style;
    style.decalage = m_nDecalage;
    for (int c = 0; c < GetNbColonnes(); ++c) {
        NCMultiInfo& col = *m_canaux[size_t(c)];
        // Each heading within its own column, cut short rather than over the next one's.
        const CString entete = GetEntete(c);
        CRect zoneEntete(col.xTexte, 0, col.xFinTemps, ENTETE);
        pDC->DrawText(entete, entete.GetLength(), &zoneEntete, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        pDC->FillSolidRect(col.xTemps, ENTETE, col.xFinTemps - col.xTemps, client.Height() - ENTETE, FOND_TEMPS);
        for (UINT i = 0; i < col.lignes.GetNombre(); ++i) {
            const NCProgString& r = *col.lignes.Element(i);
            const int haut = ENTETE + int(i) * m_nHauteurLigne;
            // A level below the offset starts at the column's edge instead of running to its left:
            // with offset 1, level 3 is indented by 32 pixels and level 0 by none.
            const int x = col.xTexte + (r.niveau >= m_nDecalage ? (r.niveau - m_nDecalage) * 16 : 0);
            CRect zone(x, haut, col.xFinTexte, haut + m_nHauteurLigne);
            const CString t = TexteAffiche(r, style);
            // Only the low byte tells the current row, hence the mask. The order of these cases
            // sets the priority: the current row wins over padding, and padding over a meeting
            // row.
            if ((r.courante & 0xFF) == 1) {
                pDC->FillSolidRect(&zone, c == m_nCanalActif ? COURANTE_ACTIVE : COURANTE);
                pDC->DrawText(t, t.GetLength(), &zone, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
            } else if (r.vide == 1) {
                // Padding rows are only filled, as they have no line of text to draw.
                pDC->FillSolidRect(&zone, VIDE);
            } else if (i < m_lignesSynchro.size() && m_lignesSynchro[i] == 1) {
                pDC->FillSolidRect(&zone, SYNCHRO);
                pDC->DrawText(t, t.GetLength(), &zone, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
                DessineMarque(pDC, MARQUE_SYNCHRO, 1, (int(i) + 1) * m_nHauteurLigne);
            } else {
                pDC->DrawText(t, t.GetLength(), &zone, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
            }
            if (r.appel == 1 || r.appel == 2)
                DessineMarque(pDC, r.appel == 1 ? MARQUE_OUVERT : MARQUE_FERME,
                              m_nDecalage ? col.xTexte - 15 : col.xTexte + r.niveau * 16 - 15,
                              int(i) * m_nHauteurLigne + ENTETE);
        }
        for (size_t i = 0; i < col.temps.size(); ++i)
            pDC->TextOut(col.xTemps + 3, ENTETE + int(i) * m_nHauteurLigne, col.temps[i]);
    }
}

// A column begins 16 pixels left of its text, so that the open and close marks belong to it. The
// right limit is excluded: in the layout of Dispose with texts at 32 and 532, x = 515 lies in
// neither column and gives -1.
int NCMultiConsultView::ColonneEn(int x) const
{
    for (int c = 0; c < GetNbColonnes(); ++c) {
        const NCMultiInfo& col = *m_canaux[size_t(c)];
        if (col.xTexte - 16 <= x && x < col.xFinTemps) return c;
    }
    return -1;
}

// A move that would bring the border within 16 pixels of its neighbours is ignored, not clamped,
// so the border stays where it last was.
void NCMultiConsultView::DeplaceSeparateur(int x)
{
    if (m_nSeparateur < 0 || m_nSeparateur >= GetNbColonnes()) return;
    NCMultiInfo& col = *m_canaux[size_t(m_nSeparateur)];
    if (m_bSeparateurTemps) {
        // The end of the text and the start of the times are one border and must move together.
        if (col.xTexte + 16 < x && x < col.xFinTemps - 16) col.xFinTexte = col.xTemps = x;
        return;
    }
    if (m_nSeparateur + 1 >= GetNbColonnes()) return;
    NCMultiInfo& suivante = *m_canaux[size_t(m_nSeparateur + 1)];
    if (!(col.xTemps + 16 < x && x < suivante.xFinTexte - 16)) return;
    // Keeps the gap between the two columns as it was: with times ending at 515 and the next text
    // at 532, a drag to 540 puts that text at 557.
    const int ecart = suivante.xTexte - col.xFinTemps;
    col.xFinTemps = x;
    suivante.xTexte = x + ecart;
}

void NCMultiConsultView::OnMouseMove(UINT, CPoint point)
{
    // During a drag the border is not looked for again; otherwise a fast move away from it would
    // drop it.
    if (m_bGlisse) {
        DeplaceSeparateur(point.x);
        Invalidate();
        UpdateWindow();
        return;
    }
    m_nSeparateur = -1;
    for (int c = 0; c < GetNbColonnes() && m_nSeparateur < 0; ++c) {
        const NCMultiInfo& col = *m_canaux[size_t(c)];
        // The mouse may be one pixel off on either side. The loop stops at the first border found,
        // and the last column's right edge is not offered because no column follows it.
        if (std::abs(point.x - col.xTemps) <= 1) {
            m_nSeparateur = c;
            m_bSeparateurTemps = true;
        } else if (c + 1 < GetNbColonnes() && std::abs(point.x - col.xFinTemps) <= 1) {
            m_nSeparateur = c;
            m_bSeparateurTemps = false;
        }
    }
    if (QWidget* w = GetWidgetClient()) w->setCursor(m_nSeparateur >= 0 ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

// Relies on the border noted by the last OnMouseMove. The capture keeps moves and the release
// coming while the mouse is outside the window.
void NCMultiConsultView::OnLButtonDown(UINT, CPoint)
{
    if (m_nSeparateur < 0) return;
    m_bGlisse = true;
    SetCapture();
}

// Ends a drag if there is one. Otherwise the click makes its column active, then either opens or
// closes a program or moves the stop position to the clicked line.
void NCMultiConsultView::OnLButtonUp(UINT, CPoint point)
{
    if (m_bGlisse) {
        DeplaceSeparateur(point.x);
        m_bGlisse = false;
        ReleaseCapture();
        Invalidate();
        return;
    }
    NCGammeSelection* gamme = GetGammeSelection();
    if (IsProgressionAffichee() || !gamme) return;
    const int c = ColonneEn(point.x);
    const int rang = (point.y - ENTETE) / m_nHauteurLigne;
    // The height must be tested separately because integer division rounds toward zero: y = 10
    // gives (10 - 16) / 16 = 0, which would pass for the first row.
    if (c < 0 || point.y < ENTETE) return;
    m_nCanalActif = c;
    NCMultiInfo& col = *m_canaux[size_t(c)];
    if (rang >= 0 && UINT(rang) < col.lignes.GetNombre()) {
        const int x = col.xTexte + col.lignes.Element(UINT(rang))->niveau * 16 - 16;
        if (point.x >= x && point.x < x + 16) {
            col.BasculeLigne(rang);
            // Opening or closing a program shifts the rows below it, so the padding is worked out
            // again before the rows are copied and the scroll range set.
            CalculeSynchro();
            RemplitColonnes();
            MetAJourAscenseurs();
            Invalidate();
            UpdateWindow();
            return;
        }
    }
    // While a simulation runs or exists, a click still selects the column and toggles programs,
    // but does not move the stop position.
    if (IsSimulationEnCours() || GetSimulation()) return;
    int programme = 0, ligne = 0;
    // The clicked row counts from the top of the window, so the first shown row is added: row 3
    // with 40 rows scrolled off is row 43.
    if (GetPositionLigne(c, col.GetPremiereLigne() + rang, programme, ligne))
        gamme->ChercheIndiceArret(programme, ligne, m_nMachine, c);
}

// These commands have a handler, which would otherwise leave their menu entries enabled.
void NCMultiConsultView::OnUpdateDesactive(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void NCMultiConsultView::OnTrajAffichage()
{
    int resultat = IDCANCEL;
    OuvreDialogueApplication("CTrajAffichageDlg", NCContexteDialogue(), resultat);
}

// Bound to the previous-block command, but what it does is pause a running simulation, and only in
// debug correction mode; the scenes are then redrawn.
void NCMultiConsultView::OnBlocPrecedent()
{
    if (IsProgressionAffichee() || !IsDebugCorrection() || !IsSimulationEnCours()) return;
    DemandePauseSimulation();
    GetServicesVues().RafraichitScenes();
}

void NCMultiConsultView::OnDebugCorrection() { BasculeDebugCorrection(); }

void NCMultiConsultView::OnUpdateDebugCorrection(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsDebugCorrection() ? 1 : 0); }

bool NCMultiConsultView::Imprime(bool dialogue)
{
    // Each channel's rows under its heading, one channel after the other.
    CStringList liste;
    for (int c = 0; c < GetNbColonnes(); ++c) {
        liste.AddTail(GetEntete(c));
        NCFenetreTexte::AjouteLignesArbre(*m_canaux[size_t(c)], liste);
    }
    // With no column the list is empty and false is returned without calling the printer.
    return !liste.IsEmpty() && ImprimeListe(liste, NCFenetreTexte::TitreImpression(), true, dialogue, true);
}

void NCMultiConsultView::OnImprime()
{
    // Printing is ignored while the progress display is shown.
    if (!IsProgressionAffichee()) Imprime(true);
}

void NCMultiConsultView::OnImprimeDirect()
{
    if (!IsProgressionAffichee()) Imprime(false);
}

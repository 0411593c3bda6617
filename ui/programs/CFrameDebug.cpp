/*
 * Runs the debugger window of the controller: source tabs above, and macros, watched variables,
 * trace and kinematics below. The controller opens source views and then waits in Attend, which
 * pumps messages until a command handler sets continuer and leaves its choice in codeReprise, the
 * value handed back. The watch list m_noms is the lasting state; the variable rows are rebuilt
 * from it during a pause and frozen when the pause ends, because they point into live controller
 * data. Frames are made by Cree and taken down by Detruit, since an ordinary close request is
 * ignored.
 */
#include "ui/programs/CFrameDebug.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <string>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "controller/macros/CMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "machine/values/CodesUlvo.h"
#include "platform/registry/WinRegistry.h"
#include "platform/ui/CCreateContext.h"
#include "platform/ui/CWinApp.h"
#include "ui/programs/CMacWin.h"
#include "ui/programs/CUlvoTextBuffer.h"
#include "ui/programs/CUlvoTextView.h"
#include "ui/programs/CVarWin.h"

IMPLEMENT_DYNAMIC(CPanneauDebug, CView)
IMPLEMENT_DYNCREATE(CMacroView, CPanneauDebug)
IMPLEMENT_DYNCREATE(CUtilView, CPanneauDebug)
IMPLEMENT_DYNCREATE(CFrameDebug, CFrameWnd)

namespace {

// CleRegistre appends the definition's path to this prefix, hence the backslash at its end.
const char* const kCleUlvo = "SOFTWARE\\Halvorn\\Orvanix8\\ULVO\\";

// While the controller is paused only the debugger frame takes input; the other windows
// wait for the end of the pause.
class FiltrePause : public QObject {
public:
    explicit FiltrePause(QWidget* cadre) : m_cadre(cadre) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Only mouse, key and wheel events are held back. Painting, timers and the rest go
        // through, so the other windows still redraw during a pause.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel: {
            auto* w = qobject_cast<QWidget*>(objet);
            // True swallows the event. Top-level windows are compared, so a child anywhere inside
            // the debugger frame keeps its input. Objects that are not widgets are let through.
            return w && m_cadre && w->window() != m_cadre->window();
        }
        default: return false;
        }
    }

private:
    QWidget* m_cadre;
};

// Builds the name shown on tabs and in the title. A program uses its own name, as text or
// formatted from a number, and falls back on its identifier when the name is undefined. Other
// contexts use their text name, and a null context gives an empty string.
CString NomContexte(CMacro* contexte)
{
    if (!contexte) return CString();
    if (contexte->IsLocal() && contexte->GetProgramme()) {
        const CValeur& nom = contexte->GetProgramme()->m_nom;
        return nom.IsDefinie() ? (nom.IsTexte() ? CString(nom.GetChaine()) : nom.Formate())
                               : contexte->GetProgramme()->GetIdentifiant();
    }
    return contexte->GetTexteNom();
}

bool IsProgramme(CMacro* contexte) { return contexte && contexte->IsLocal() && contexte->GetProgramme(); }

CString Elague(const char* t)
{
    CString s = t ? t : "";
    s.TrimLeft();
    s.TrimRight();
    return s;
}

// The first comma of a watch list that separates two names (the commas between the indices
// of an element belong to its name); -1 when none.
int Separateur(const CString& liste)
{
    // The depth counts open square brackets. In "A,B[1,2],C" the first separator is at 1; in the
    // remaining "B[1,2],C" the comma at 3 is skipped and the answer is 6. A stray closing bracket
    // cannot take the depth below zero.
    int profondeur = 0;
    for (int i = 0; i < liste.GetLength(); ++i) {
        const char c = liste[i];
        if (c == '[') ++profondeur;
        if (c == ']' && profondeur > 0) --profondeur;
        if (c == ',' && profondeur == 0) return i;
    }
    return -1;
}

// A name the stored watch list can hold and give back.
bool IsNomSurveillable(const CString& nom) { return !nom.IsEmpty() && Separateur(nom) < 0 && nom.Find('\n') < 0; }

// The element that a reference "NAME[i,j,k]" names in the context: whole-number indices as
// printed (from the variable's first index), as many as it has dimensions. Looked up by name
// only, so that a lookup neither runs read hooks nor declares a variable.
CValeur* ChercheElement(CMacro* contexte, const CString& texte)
{
    const int crochet = texte.Find('[');
    // A bracket at position 0 would mean an empty name, so it is refused like a missing one. This
    // test also covers the empty text, before its last character is read.
    if (crochet <= 0 || texte[texte.GetLength() - 1] != ']') return nullptr;
    CValeur nom;
    nom.SetValeur(Elague(texte.Left(crochet).c_str()).c_str());
    CMacroVar* v = nullptr;
    if (contexte->ChercheParNom(nom, &v) < 0 || !v) return nullptr;
    const std::string indices(texte.Mid(crochet + 1, texte.GetLength() - crochet - 2).c_str());
    // Positions count from 1, and dimensions that are not given keep position 1 until the count is
    // checked at the end.
    int positions[3] = {1, 1, 1}, n = 0;
    const char* p = indices.c_str();
    for (;;) {
        char* fin = nullptr;
        const long i = std::strtol(p, &fin, 10);
        // No digits at this place, or a fourth index, ends the lookup before anything is written
        // past the three positions.
        if (fin == p || n >= 3) return nullptr;
        // Turns the printed index into a position. With a first index of 0 and a dimension of 5,
        // the index 2 becomes position 3, and indices 0 to 4 are accepted.
        const int position = int(i) - v->GetPremierIndice() + 1;
        if (position < 1 || position > v->GetDimension(n)) return nullptr;
        positions[n++] = position;
        while (*fin == ' ' || *fin == '\t') ++fin;
        if (!*fin) break;
        if (*fin != ',') return nullptr;
        p = fin + 1;
    }
    // Too few indices name a part of the array and not an element, so they give null.
    if (n != v->GetNombreDimensions()) return nullptr;
    return v->GetElement(v->IndexLineaire(positions));
}

} // namespace

// ---- panes ----

BEGIN_MESSAGE_MAP(CPanneauDebug, CView)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

int CPanneauDebug::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    return m_onglets.Create(this, WS_CHILD | WS_VISIBLE | 0x12, ID_ONGLETS) ? 0 : -1;
}

void CPanneauDebug::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can come before the tab window exists, so its handle is tested first.
    if (m_onglets.m_hWnd) m_onglets.MoveWindow(0, 0, cx, cy);
}

BOOL CPanneauDebug::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
    int indice = -1;
    // The tab control reports a change of tab through its parent. The index is asked from the
    // control, and any other notification goes on to the base class.
    if (entete && entete->code == UINT(TCN_SELCHANGE) && m_onglets.GetActiveTab(indice)) {
        OngletChoisi(indice);
        if (pResult) *pResult = 1;
        return TRUE;
    }
    return CView::OnNotify(wParam, lParam, pResult);
}

void CMacroView::OngletChoisi(int indice)
{
    if (!m_pFrame) return;
    // A change of source tab also changes the title and sourceCourante, through MetAJourTitre,
    // before the variable rows are made again.
    if (auto* vue = dynamic_cast<CUlvoTextView*>(m_onglets.GetTabWnd(indice))) m_pFrame->MetAJourTitre(vue);
    m_pFrame->RafraichitVariables();
}

BEGIN_MESSAGE_MAP(CUtilView, CPanneauDebug)
ON_COMMAND(ID_DEBOGUEUR_SUPPRIME_VARIABLE, OnSupprimeVariable)
ON_UPDATE_COMMAND_UI(ID_DEBOGUEUR_SUPPRIME_VARIABLE, OnUpdateSupprimeVariable)
END_MESSAGE_MAP()

void CUtilView::OngletChoisi(int indice)
{
    // The pane learns its frame in OnCreateClient. A tab change without a frame has nothing to
    // refresh.
    if (!m_pFrame) return;
    if (indice == CFrameDebug::ONGLET_MACROS) m_pFrame->RafraichitMacros();
    if (indice == CFrameDebug::ONGLET_VARS) m_pFrame->RafraichitVariables();
}

void CUtilView::OnSupprimeVariable()
{
    CVarWin* v = m_pFrame ? m_pFrame->GetVariables() : nullptr;
    if (!v || !v->IsLigneSelectionneeRacine()) return;
    // The name is read before the row is deleted, since it is what finds the entry to drop from
    // the watch list. Only root rows qualify: the list holds whole names, not the sub-rows of a
    // variable.
    const CString nom = v->GetListe().GetItemText(v->GetListe().GetLigneCourante(), 0);
    v->SupprimeLigneSelectionnee();
    m_pFrame->RetireVariable(nom.c_str());
}

void CUtilView::OnUpdateSupprimeVariable(CCmdUI* pCmdUI)
{
    CVarWin* v = m_pFrame ? m_pFrame->GetVariables() : nullptr;
    pCmdUI->Enable(v && v->IsLigneSelectionneeRacine());
}

// ---- frame ----

BEGIN_MESSAGE_MAP(CFrameDebug, CFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_COMMAND(ID_DEBOGUEUR_MOT, OnMot)
ON_COMMAND(ID_DEBOGUEUR_PAS, OnPas)
ON_COMMAND(ID_DEBOGUEUR_CONTINUE, OnContinue)
ON_COMMAND(ID_DEBOGUEUR_QUITTE, OnQuitte)
ON_COMMAND(ID_DEBOGUEUR_PAUSE, OnPause)
ON_UPDATE_COMMAND_UI(ID_DEBOGUEUR_PAUSE, OnUpdatePause)
ON_COMMAND(ID_DEBOGUEUR_ABANDON, OnAbandon)
ON_COMMAND(ID_DEBOGUEUR_POINT_ARRET, OnPointArret)
ON_COMMAND(ID_DEBOGUEUR_EFFACE_ARRETS, OnEffaceArrets)
ON_UPDATE_COMMAND_UI(ID_DEBOGUEUR_EFFACE_ARRETS, OnUpdateEffaceArrets)
ON_COMMAND(ID_DEBOGUEUR_AJOUTE_VARIABLE, OnAjouteVariable)
ON_COMMAND(ID_DEBOGUEUR_ENTRE_APPELS, OnEntreAppels)
ON_UPDATE_COMMAND_UI(ID_DEBOGUEUR_ENTRE_APPELS, OnUpdateEntreAppels)
ON_COMMAND(ID_DEBOGUEUR_TOUT_VOIR, OnToutVoir)
ON_COMMAND(ID_DEBOGUEUR_ARRET_ERREUR, OnArretErreur)
ON_UPDATE_COMMAND_UI(ID_DEBOGUEUR_ARRET_ERREUR, OnUpdateArretErreur)
ON_COMMAND_RANGE(ID_DEBOGUEUR_TRACE_INFOS, ID_DEBOGUEUR_TRACE_INFOS, OnTrace)
ON_COMMAND_RANGE(ID_DEBOGUEUR_TRACE_APPELS, ID_DEBOGUEUR_TRACE_EXEC, OnTrace)
ON_UPDATE_COMMAND_UI_RANGE(ID_DEBOGUEUR_TRACE_INFOS, ID_DEBOGUEUR_TRACE_INFOS, OnUpdateTrace)
ON_UPDATE_COMMAND_UI_RANGE(ID_DEBOGUEUR_TRACE_APPELS, ID_DEBOGUEUR_TRACE_EXEC, OnUpdateTrace)
END_MESSAGE_MAP()

CFrameDebug::CFrameDebug(CUlvo* u) : ulvo(u) {}

CFrameDebug::~CFrameDebug()
{
    // The controller is told to forget this frame only if it still points here, so a newer frame
    // registered in the meantime is left alone.
    if (ulvo && ulvo->GetFenetreDebug() == this) ulvo->SetFenetreDebug(nullptr);
    // Lets Cree find out that the frame was deleted while it was still being loaded.
    if (m_pDetruit) *m_pDetruit = true;
}

// Makes the frame and its window, or returns null. A failed creation may already have deleted the
// object, so the result of LoadFrame alone does not tell whether f can still be touched.
CFrameDebug* CFrameDebug::Cree(CUlvo* ulvo)
{
    auto* f = new CFrameDebug(ulvo);
    bool detruit = false;
    f->m_pDetruit = &detruit;
    const BOOL ok = f->LoadFrame(ID_RESSOURCE, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr);
    // The flag is a local variable, so it is read without going through f. When it is set, f is
    // gone and must be neither used nor deleted again.
    if (detruit) return nullptr;
    // The pointer is cleared because the flag dies with this function, whereas the frame's
    // destructor runs much later.
    f->m_pDetruit = nullptr;
    if (!ok || !f->m_hWnd) {
        delete f;
        return nullptr;
    }
    return f;
}

int CFrameDebug::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The title stays through the frame's own title updates.
    SetTitle("_LVO Debugger");
    SetWindowText("_LVO Debugger");
    return 0;
}

// Builds the frame from the outside in: toolbar, status bar, splitter with its two panes, then the
// lower tabs. A failure at any step returns FALSE, which makes the creation of the frame fail.
BOOL CFrameDebug::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!m_barreOutils.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM, 0xE800) ||
        !m_barreOutils.LoadToolBar(ID_RESSOURCE))
        return FALSE;
    static const UINT indicateurs[] = {133, 134};
    if (!m_barreEtat.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 0xE801) ||
        !m_barreEtat.SetIndicators(indicateurs, 2))
        return FALSE;
    m_barreEtat.SetPaneInfo(0, 133, SBPS_NORMAL, 400);
    m_barreEtat.SetPaneInfo(1, 134, SBPS_STRETCH, 250);
    // Without a usable size, 640 by 480 is assumed. The lower pane takes 200 of the height, which
    // leaves 280 for the sources in that case, and a smaller frame gives the upper pane 0 instead
    // of a negative height.
    const int largeur = lpcs && lpcs->cx > 0 ? lpcs->cx : 640, hauteur = lpcs && lpcs->cy > 0 ? lpcs->cy : 480;
    if (!m_separateur.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, 0xE900) ||
        !m_separateur.CreateView(0, 0, RUNTIME_CLASS(CMacroView), CSize(largeur, std::max(0, hauteur - 200)),
                                 pContext) ||
        !m_separateur.CreateView(1, 0, RUNTIME_CLASS(CUtilView), CSize(largeur, 200), pContext))
        return FALSE;
    m_pHaut = dynamic_cast<CMacroView*>(m_separateur.GetPane(0, 0));
    m_pBas = dynamic_cast<CUtilView*>(m_separateur.GetPane(1, 0));
    if (!m_pHaut || !m_pBas) return FALSE;
    // The panes call back into the frame when a tab changes, so they are linked before any tab is
    // added.
    m_pHaut->m_pFrame = m_pBas->m_pFrame = this;

    m_pMacros = std::make_unique<CMacWin>();
    m_pVariables = std::make_unique<CVarWin>(this);
    // The lower tabs are later activated through the ONGLET_ indices, so the order in which they
    // are added here must agree with those constants.
    if (!CreeOnglet(m_pMacros, "MACRO(s)", 1, "MACROS") || !CreeOnglet(m_pVariables, "VAR(s)", 2, "VARS")) return FALSE;
    m_pTrace = CreeVueTexte(CUlvoTextView::TEXTE_TRACE, "TRACE");
    m_pKine = CreeVueTexte(CUlvoTextView::TEXTE_KINE, "KINE");
    if (!m_pTrace || !m_pKine) return FALSE;
    m_pBas->GetOnglets().ActivateTab(ONGLET_MACROS);
    return TRUE;
}

// Makes one of the lower windows as a child of the tab control and adds its tab. On failure the
// pointer is reset, so the null tests elsewhere in the frame also cover a window that could not be
// created.
template <class F>
bool CFrameDebug::CreeOnglet(std::unique_ptr<F>& fenetre, const char* nom, UINT id, const char* onglet)
{
    SECTabWnd& bas = m_pBas->GetOnglets();
    if (!fenetre->Create(nullptr, nom, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &bas, id)) {
        fenetre.reset();
        return false;
    }
    bas.AddTab(fenetre.get(), onglet);
    return true;
}

// Makes a text tab with an empty buffer of its own. Detruit deletes the buffers of the trace and
// kinematics views, because the views do not own them.
CUlvoTextView* CFrameDebug::CreeVueTexte(int genre, const char* nom)
{
    SECTabWnd& bas = m_pBas->GetOnglets();
    auto* vue = new CUlvoTextView;
    vue->SetTypeTexte(genre);
    if (!vue->Create(nullptr, nom, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &bas, 3)) {
        // No tab refers to the view yet, so it can be deleted directly here.
        delete vue;
        return nullptr;
    }
    bas.AddTab(vue, nom);
    auto* buffer = new CUlvoTextBuffer;
    vue->AttacheBuffer(buffer);
    buffer->InitVide();
    vue->SetTypeTexte(genre);
    return vue;
}

BOOL CFrameDebug::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The lower pane serves the remove command of the VARS tab, whichever pane is active.
    if (m_pBas && m_pBas->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameDebug::OnClose()
{
    // The request is dropped until Detruit sets the flag, so closing the window by hand leaves the
    // frame alive for the controller that points to it.
    if (fermetureAutorisee) CFrameWnd::OnClose();
}

void CFrameDebug::Detruit()
{
    fermetureAutorisee = true;
    // The trace and kinematics buffers are the frame's own.
    CUlvoTextBuffer* buffers[] = {m_pTrace ? m_pTrace->GetBuffer() : nullptr, m_pKine ? m_pKine->GetBuffer() : nullptr};
    // The buffers are collected first, because the views that lead to them disappear with the
    // window.
    std::vector<CUlvoTextBuffer*> sources;
    for (CUlvoTextView* v : GetVuesSource())
        if (v->GetBuffer()) sources.push_back(v->GetBuffer());
    // The link is cut on both sides before the window goes, so nothing run during the destruction
    // reaches the controller through this frame, and the destructor finds nothing left to undo.
    if (ulvo && ulvo->GetFenetreDebug() == this) ulvo->SetFenetreDebug(nullptr);
    ulvo = nullptr;
    DestroyWindow(); // deletes the frame and its views
    // From here on only local variables are used, since the frame no longer exists. The buffers go
    // last, when no view can still draw from them.
    for (CUlvoTextBuffer* b : buffers) delete b;
    for (CUlvoTextBuffer* b : sources) delete b;
}

// ---- source tabs ----

CUlvoTextView* CFrameDebug::CreeVueSource(CMacro* contexte, bool programme, int position)
{
    // Common part of the four functions that open a source tab: it makes the view, its tab and a
    // buffer loaded with the program or macro text. It neither activates the tab nor marks a line;
    // that is left to the callers.
    if (!m_pHaut || !contexte) return nullptr;
    SECTabWnd& haut = m_pHaut->GetOnglets();
    auto* vue = new CUlvoTextView;
    vue->SetTypeTexte(programme ? CUlvoTextView::TEXTE_PRG : CUlvoTextView::TEXTE_MACRO);
    if (!vue->Create(nullptr, programme ? "prg" : "mac", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &haut,
                     UINT(haut.GetTabCount() + 1))) {
        delete vue;
        return nullptr;
    }
    haut.InsertTab(vue, position, NomContexte(contexte).c_str());
    auto* buffer = new CUlvoTextBuffer;
    vue->AttacheBuffer(buffer);
    if (programme)
        buffer->ChargeProgramme(contexte);
    else
        buffer->ChargeMacro(contexte);
    return vue;
}

CUlvoTextView* CFrameDebug::OuvreVueProgramme(CMacro* contexte)
{
    CUlvoTextView* vue = CreeVueSource(contexte, true, -1);
    if (!vue) return nullptr;
    ActiveVue(vue);
    // The step code is put in place for the next wait and holds until a command chooses another.
    codeReprise = REPRISE_MOT;
    return vue;
}

CUlvoTextView* CFrameDebug::InsereVueProgramme(int position, CMacro* contexte, CBloc* bloc)
{
    CUlvoTextView* vue = CreeVueSource(contexte, true, position);
    if (vue && bloc) MontreLigne(vue, bloc->m_ligne - 1);
    return vue;
}

CUlvoTextView* CFrameDebug::OuvreVueMacro(CMacro* contexte)
{
    CUlvoTextView* vue = CreeVueSource(contexte, false, -1);
    if (!vue) return nullptr;
    ActiveVue(vue);
    if (CBloc* l = contexte->GetLigneCourante()) MontreLigne(vue, l->m_ligne - 1);
    return vue;
}

CUlvoTextView* CFrameDebug::InsereVueMacro(int position, CMacro* contexte)
{
    // The row is marked and scrolled to without activating the tab, unlike MontreLigne.
    // OuvreVuesAppels can thus add macro tabs in a row and activate the last one at the end.
    CUlvoTextView* vue = CreeVueSource(contexte, false, position);
    if (vue && contexte->GetLigneCourante()) {
        CUlvoTextBuffer* b = vue->GetBuffer();
        const int ligne = contexte->GetLigneCourante()->m_ligne - 1;
        if (ligne >= 0 && ligne < b->NombreLignes()) {
            b->SetMarque(ligne, CUlvoTextBuffer::MARQUE_EXECUTION, true, true);
            vue->MontrePosition(0, ligne);
        }
    }
    return vue;
}

std::vector<CUlvoTextView*> CFrameDebug::GetVuesSource() const
{
    std::vector<CUlvoTextView*> vues;
    if (!m_pHaut) return vues;
    SECTabWnd& haut = m_pHaut->GetOnglets();
    // Tabs whose window is not a text view are passed over, so the result can be shorter than the
    // number of tabs.
    for (int i = 0; i < haut.GetTabCount(); ++i)
        if (auto* v = dynamic_cast<CUlvoTextView*>(haut.GetTabWnd(i))) vues.push_back(v);
    return vues;
}

CUlvoTextView* CFrameDebug::GetVueActive() const
{
    return m_pHaut ? dynamic_cast<CUlvoTextView*>(m_pHaut->GetOnglets().GetActiveWnd()) : nullptr;
}

void CFrameDebug::ActiveDerniereVue()
{
    if (!m_pHaut) return;
    SECTabWnd& haut = m_pHaut->GetOnglets();
    if (haut.GetTabCount() > 0) haut.ActivateTab(haut.GetTabCount() - 1);
    if (CUlvoTextView* v = GetVueActive()) MetAJourTitre(v);
}

void CFrameDebug::ActiveVue(CUlvoTextView* vue)
{
    if (!m_pHaut || !vue) return;
    m_pHaut->GetOnglets().ActivateTab(vue);
    MetAJourTitre(vue);
}

void CFrameDebug::FermeVue(CUlvoTextView* vue)
{
    if (!m_pHaut || !vue) return;
    SECTabWnd& haut = m_pHaut->GetOnglets();
    for (int i = 0; i < haut.GetTabCount(); ++i)
        if (haut.GetTabWnd(i) == vue) {
            // The tab is removed while the view still exists, and the search stops there because
            // the indices of the following tabs have shifted.
            haut.RemoveTab(i);
            break;
        }
    CUlvoTextBuffer* buffer = vue->GetBuffer();
    // The frame must not keep pointing at a source whose view is going away.
    if (buffer && sourceCourante == buffer->GetSource()) sourceCourante = nullptr;
    // The view lets go of the buffer before it is destroyed, and the buffer is released and
    // deleted after that. In another order the closing view could still read freed text.
    vue->AttacheBuffer(nullptr);
    vue->DestroyWindow(); // the view deletes itself
    if (buffer) {
        buffer->Libere();
        delete buffer;
    }
}

void CFrameDebug::SelectionneSegment(CUlvoTextView* vue, int debut, int fin, int ligne)
{
    if (!vue) return;
    ActiveVue(vue);
    // The selection lies on a single row, from column debut to column fin.
    vue->SetSelection(CPoint(debut, ligne), CPoint(fin, ligne));
}

void CFrameDebug::MontreLigne(CUlvoTextView* vue, int ligne)
{
    if (!vue || !vue->GetBuffer()) return;
    ActiveVue(vue);
    CUlvoTextBuffer* b = vue->GetBuffer();
    // A row outside the text leaves the tab active but sets no mark, so the caret keeps its place.
    if (ligne < 0 || ligne >= b->NombreLignes()) return;
    b->SetMarque(ligne, CUlvoTextBuffer::MARQUE_EXECUTION, true, true);
    vue->SetCaret(0, ligne);
    vue->SetSelection(CPoint(0, ligne), CPoint(0, ligne));
    vue->MontrePosition(0, ligne);
}

void CFrameDebug::MetAJourTitre(CUlvoTextView* vue)
{
    CUlvoTextBuffer* b = vue ? vue->GetBuffer() : nullptr;
    if (!b) return;
    // The source named in the title and sourceCourante are set together here, so they agree. A
    // view without a buffer changes neither.
    sourceCourante = b->GetSource();
    CString titre;
    titre.Format(IsProgramme(sourceCourante) ? "PRG:%s" : "MAC:%s", NomContexte(sourceCourante).c_str());
    SetTitle(titre.c_str());
    SetWindowText(titre.c_str());
}

void CFrameDebug::OuvreVuesAppels()
{
    if (!ulvo) return;
    // Opens the missing tabs of the call stack. Calls that already have a view and the root
    // context are skipped, and the depth of the call is passed on as the position of its tab. The
    // view is stored in the context, so a second pass does not open it again.
    for (int i = 0; i < ulvo->GetPile().GetProfondeurAppels(); ++i) {
        CMacro* c = ulvo->GetPile().GetAppel(i);
        if (!c || c->GetVueSource() || c == ulvo->GetRacine()) continue;
        c->SetVueSource(IsProgramme(c) ? InsereVueProgramme(i, c, c->GetLigneCourante()) : InsereVueMacro(i, c));
    }
    ActiveDerniereVue();
    RafraichitVariables();
}

// ---- trace ----

void CFrameDebug::EcritTrace(int classe, const char* texte)
{
    const char* t = texte ? texte : "";
    // Errors ignore the trace mask and the indentation, and bring the trace tab to the front.
    if (classe == TRACE_ERREUR) {
        CString ligne = CString("!0") + t;
        if (ligne.GetLength() >= TAILLE_TRACE) ligne = ligne.Left(TAILLE_TRACE - 1);
        if (m_pBas) m_pBas->GetOnglets().ActivateTab(ONGLET_TRACE);
        if (m_pTrace) m_pTrace->AjouteLigneTrace(ligne.c_str());
        return;
    }
    // Calls and EXEC lines open and close a level of indentation; calls only while shown.
    const bool ouvre = t[0] == '/', ferme = t[0] == '\\';
    // EXEC lines move the level even while they are hidden, whereas calls do so only while shown.
    const bool niveaux = classe == TRACE_EXEC || (classe == TRACE_APPELS && (masqueTrace & TRACE_APPELS));
    // A closing line steps out before it is printed and an opening one steps in after, so both get
    // the same indentation. From level 0, "/A" prints as it is, a line "x" prints as "| x", and
    // "\A" is back at the margin. The level does not go below 0.
    if (niveaux && ferme && profondeurTrace > 0) --profondeurTrace;
    if (masqueTrace & classe) {
        CString ligne;
        // The line is cut to the trace's buffer: the indentation first, then the text.
        for (int i = 0; i < profondeurTrace && ligne.GetLength() + 2 < TAILLE_TRACE; ++i) ligne += "| ";
        ligne += t;
        // Leaves room for the terminator: the text holds at most TAILLE_TRACE - 1 characters.
        if (ligne.GetLength() >= TAILLE_TRACE) ligne = ligne.Left(TAILLE_TRACE - 1);
        if (m_pTrace) m_pTrace->AjouteLigneTrace(ligne.c_str());
    }
    if (niveaux && ouvre) ++profondeurTrace;
}

void CFrameDebug::VideTrace()
{
    if (m_pTrace) m_pTrace->VideTrace();
}

void CFrameDebug::SetTexteStatut(int volet, const char* texte)
{
    if (m_barreEtat.m_hWnd && (volet == 0 || volet == 1)) m_barreEtat.SetPaneText(volet, texte ? texte : "");
}

// ---- controller hooks ----

bool CFrameDebug::PrendDemandePause() { return std::exchange(demandePause, false); }

void CFrameDebug::Montre(bool montre)
{
    sourceCourante = nullptr;
    if (!m_hWnd) return;
    ShowWindow(montre ? SW_SHOW : SW_HIDE);
    // Once hidden, the rows must not hold on to variables that the controller may remake.
    if (!montre && m_pVariables) m_pVariables->Fige();
}

void CFrameDebug::DebutExecution()
{
    // The run may make the variables again.
    if (m_pVariables) m_pVariables->Fige();
    // The previous run may have stopped inside a call, which would leave its indentation behind.
    profondeurTrace = 0;
    RafraichitMacros();
    VideTrace();
    SetTexteStatut(0, "");
    SetTexteStatut(1, "");
}

void CFrameDebug::RafraichitMacros()
{
    if (m_pMacros) m_pMacros->Remplit(ulvo);
}

void CFrameDebug::RafraichitVariables()
{
    if (!m_pVariables) return;
    // The rows are made again from the names, in order: a variable found now is alive while
    // the controller is paused, and the rows let go of it when it runs on.
    m_pVariables->Vide();
    // A name that is not found still gets its row, with null pointers, so the rows stay in step
    // with m_noms.
    for (const CString& nom : m_noms) {
        CMacroVar* v = nullptr;
        CValeur* valeur = nullptr;
        ResoutNom(nom.c_str(), v, valeur);
        m_pVariables->AjouteNom(nom.c_str(), v, valeur);
    }
}

// Looks a watched name up, first in the current macro and then in the local context. On success
// exactly one of the two results is set: the variable when the whole name matches, else the
// element that an indexed name points to. On failure both are null.
bool CFrameDebug::ResoutNom(const char* texte, CMacroVar*& variable, CValeur*& valeur) const
{
    variable = nullptr;
    valeur = nullptr;
    const CString nom = Elague(texte);
    if (!ulvo || nom.IsEmpty()) return false;
    CMacro* contextes[] = {ulvo->GetMacroCourante(), ulvo->GetContexteLocal()};
    // A name that does not resolve reports nothing.
    const bool muet = ulvo->GetDrapeaux().IsMuet();
    ulvo->GetDrapeaux().SetMuet(true);
    bool trouve = false;
    try {
        for (CMacro* c : contextes) {
            if (!c || trouve) continue;
            CValeur n;
            n.SetValeur(nom.c_str());
            if (c->ChercheParNom(n, &variable) >= 0 && variable) {
                trouve = true;
                break;
            }
            // A failed lookup must not leave a pointer behind, since the caller would take it for
            // a variable found.
            variable = nullptr;
            if (CValeur* element = ChercheElement(c, nom)) {
                valeur = element;
                trouve = true;
            }
        }
    } catch (const CArret&) {
        // A stop or an error code raised by the lookup counts as a name not found. Catching it
        // here also makes sure that the mute flag is put back below.
        variable = nullptr;
        valeur = nullptr;
        trouve = false;
    } catch (int) {
        variable = nullptr;
        valeur = nullptr;
        trouve = false;
    }
    ulvo->GetDrapeaux().SetMuet(muet);
    return trouve;
}

// Changes the name of a row, or adds one when the index is outside the list. An existing row that
// is given an unusable name is removed, and false is returned.
bool CFrameDebug::SurveilleNom(int indice, const char* texte)
{
    const CString nom = Elague(texte);
    // A list separator cannot be stored in the watch list, and a name is watched once: the
    // rows stay one a name, in the order of the names.
    const auto deja = std::find(m_noms.begin(), m_noms.end(), nom);
    const bool ici = indice >= 0 && size_t(indice) < m_noms.size();
    // A duplicate is accepted only when it is the row itself. With X and Y watched, typing Y again
    // in row 1 keeps it, while typing X there removes row 1 and leaves X alone.
    const bool valide = IsNomSurveillable(nom) && (deja == m_noms.end() || (ici && deja == m_noms.begin() + indice));
    if (ici) {
        if (valide)
            m_noms[size_t(indice)] = nom;
        else
            m_noms.erase(m_noms.begin() + indice);
    } else if (valide) {
        m_noms.push_back(nom);
    }
    return valide;
}

// Evaluates the typed text as an expression and stores the result in one element. It returns
// false, with nothing written, when the text does not evaluate completely.
bool CFrameDebug::EcritValeur(const CMacroVar* variable, CValeur* element, const char* texte)
{
    CMacro* contexte =
        ulvo ? (ulvo->GetMacroCourante() ? ulvo->GetMacroCourante() : ulvo->GetContexteLocal()) : nullptr;
    if (!contexte || !element || !texte) return false;
    const bool muet = ulvo->GetDrapeaux().IsMuet();
    ulvo->GetDrapeaux().SetMuet(true);
    bool ecrit = false;
    try {
        // The evaluator takes a writable buffer, so it works on a copy of the text.
        std::string copie(texte);
        char* reste = nullptr;
        CValeur nouvelle;
        if (contexte->EvalueExpression(copie.data(), &reste, nouvelle) && reste) {
            while (*reste == ' ' || *reste == '\t') ++reste;
            // The whole text must be used up, blanks aside: a value followed by leftover
            // characters is refused.
            ecrit = *reste == 0;
        }
        // The mute flag covers the evaluation only. It is restored before the write, so a write
        // hook or a system variable runs with the controller's own setting.
        ulvo->GetDrapeaux().SetMuet(muet);
        if (ecrit) {
            auto* v = const_cast<CMacroVar*>(variable);
            int indice = -1;
            // The system variable call needs the element's linear index, which is found here by
            // comparing addresses.
            for (int i = 0; v && i < v->GetNombreElements() && indice < 0; ++i)
                if (v->GetElement(i) == element) indice = i;
            // A system variable with its effect on the channel, a variable with a write hook
            // through its hook, any other value as it is.
            if (v && v->GetIdBuiltin() > 0 && indice >= 0)
                ulvo->EcritVariableSysteme(v->GetIdBuiltin(), indice, element, nouvelle, v->GetTexteNomComplet());
            else if (!(v && v->DeclencheEcriture(*element, nouvelle)))
                element->SetValeur(nouvelle);
        }
    } catch (const CArret&) {
        ecrit = false;
    } catch (int) {
        ecrit = false;
    }
    // Needed for the paths through the handlers, where the evaluation may have been left while
    // still muted.
    ulvo->GetDrapeaux().SetMuet(muet);
    return ecrit;
}

// Adds a name to the watch list and shows the VARS tab. A name already watched is not added twice,
// but the result is still true; false means only that the name cannot be stored.
bool CFrameDebug::AjouteVariable(const char* nom)
{
    const CString n = Elague(nom);
    if (!IsNomSurveillable(n)) return false;
    if (std::find(m_noms.begin(), m_noms.end(), n) == m_noms.end()) {
        m_noms.push_back(n);
        // Outside a pause the new row points at nothing until the next pause.
        if (!m_bEnPause && m_pVariables) m_pVariables->AjouteNom(n.c_str(), nullptr, nullptr);
    }
    if (m_bEnPause) RafraichitVariables();
    if (m_pBas) m_pBas->GetOnglets().ActivateTab(ONGLET_VARS);
    return true;
}

void CFrameDebug::RetireVariable(const char* nom)
{
    const CString n = Elague(nom);
    // Removing a name that is not in the list changes nothing.
    m_noms.erase(std::remove(m_noms.begin(), m_noms.end(), n), m_noms.end());
}

void CFrameDebug::AjouteNoms(const char* liste)
{
    if (!liste) return;
    CString reste = liste;
    while (!reste.IsEmpty()) {
        const int virgule = Separateur(reste);
        const CString nom = Elague((virgule < 0 ? reste : reste.Left(virgule)).c_str());
        // Blank entries and names already watched are skipped, so "X,,Y[1,2],X" adds X and Y[1,2].
        if (!nom.IsEmpty() && std::find(m_noms.begin(), m_noms.end(), nom) == m_noms.end()) m_noms.push_back(nom);
        if (virgule < 0) break;
        reste = reste.Mid(virgule + 1);
    }
}

CString CFrameDebug::GetNoms() const
{
    // Names that would not fit the stored value are left out.
    CString liste;
    for (const CString& n : m_noms) {
        // The length counts the comma that would be added: after "X", the name "AB" makes 1 + 1 +
        // 2 = 4.
        const int longueur = liste.GetLength() + (liste.IsEmpty() ? 0 : 1) + n.GetLength();
        // Staying strictly below the limit leaves room for the terminator in the buffer of the
        // same size in ChargeVariables. The first name that does not fit ends the list, so the
        // later ones are dropped too, even short ones.
        if (longueur >= TAILLE_VARIABLES) break;
        if (!liste.IsEmpty()) liste += ",";
        liste += n;
    }
    return liste;
}

// Gives the key under which the watch list is stored, one for each definition path, cut at
// TAILLE_CLE characters. Loading and saving both go through it, so they meet at the same key.
// Without a path in text form the bare prefix is used.
CString CFrameDebug::CleRegistre() const
{
    CString cle = kCleUlvo;
    if (ulvo) {
        const CValeur& definition = ulvo->GetDefinition().GetCheminDefinition();
        if (definition.IsTexte()) cle += definition.GetChaine();
    }
    return cle.GetLength() > TAILLE_CLE ? cle.Left(TAILLE_CLE) : cle;
}

void CFrameDebug::ChargeVariables()
{
    HKEY cle = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, CleRegistre().c_str(), 0, KEY_READ, &cle) != ERROR_SUCCESS) return;
    char texte[TAILLE_VARIABLES];
    DWORD taille = sizeof texte, type = 0;
    const LONG r = RegQueryValueEx(cle, "VARS", nullptr, &type, reinterpret_cast<BYTE*>(texte), &taille);
    RegCloseKey(cle);
    if (r != ERROR_SUCCESS || type != REG_SZ) return;
    // Registry text may come back without a terminator, so one is set after the bytes read, or on
    // the last byte when the buffer is full. A value larger than the buffer makes the query fail,
    // and no name is loaded.
    texte[std::min<DWORD>(taille, sizeof texte - 1)] = 0;
    AjouteNoms(texte);
}

void CFrameDebug::SauveVariables()
{
    HKEY cle = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, CleRegistre().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &cle, nullptr) !=
        ERROR_SUCCESS)
        return;
    const CString noms = GetNoms();
    // The size counts the terminating zero, as the registry expects for a text value.
    RegSetValueEx(cle, "VARS", 0, REG_SZ, reinterpret_cast<const BYTE*>(noms.c_str()), DWORD(noms.GetLength() + 1));
    RegCloseKey(cle);
}

// ---- the pause ----

void CFrameDebug::MetAJourEtatsCommandes()
{
    // The class library's idle processing: the toolbar states follow the fields.
    if (CWinApp* app = AfxGetApp()) app->CWinApp::OnIdle(0);
    // Hidden windows are left out of the update as well as those without a handle.
    if (m_hWnd) SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

// Holds the controller in a message loop of its own until a command asks it to go on, and returns
// the code of that command. The controller's stack stays in place meanwhile, which is what keeps
// the contexts and variables on show alive.
int CFrameDebug::Attend()
{
    // Cleared first, since the previous command left it true and the loop would end on its first
    // round.
    continuer = false;
    m_bEnPause = true;
    FiltrePause filtre(GetWidget());
    if (qApp) qApp->installEventFilter(&filtre);
    // The end of the pause is tied to the scope, because OnAbandon leaves by an exception. The
    // paused flag is then cleared and the rows are frozen on that path too. The event filter is a
    // local object, and Qt drops a filter when it is destroyed.
    struct Fin {
        CFrameDebug& f;
        ~Fin()
        {
            f.m_bEnPause = false;
            if (f.m_pVariables) f.m_pVariables->Fige();
        }
    } fin{*this};
    for (;;) {
        MetAJourEtatsCommandes();
        AfxPompeMessages();
        // The test comes right after the messages are handled, so a resume command ends the wait
        // without another sleep.
        if (continuer || !m_hWnd) break;
        // Without this sleep the loop would keep a processor busy for the whole pause. The cost is
        // a delay of up to about 200 ms before an input is handled.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (qApp) qApp->removeEventFilter(&filtre);
    return codeReprise;
}

// ---- commands ----

void CFrameDebug::OnMot()
{
    // The handler only records the choice. Attend sees it once the message has been handled and
    // returns the code.
    continuer = true;
    codeReprise = REPRISE_MOT;
}

void CFrameDebug::OnPas()
{
    continuer = true;
    codeReprise = REPRISE_PAS;
}

void CFrameDebug::OnContinue()
{
    continuer = true;
    codeReprise = REPRISE_CONTINUE;
    // The states are refreshed here because Attend leaves its loop without another update. The
    // pause command, disabled during the wait, thus becomes available at once.
    MetAJourEtatsCommandes();
}

void CFrameDebug::OnQuitte()
{
    continuer = true;
    codeReprise = REPRISE_QUITTE;
}

void CFrameDebug::OnPause()
{
    // A pause can be asked for only while the controller runs freely. During a wait continuer is
    // false, and after a single step the controller comes back by itself.
    if (!continuer || (codeReprise != REPRISE_CONTINUE && codeReprise != REPRISE_QUITTE)) return;
    // The request stays set until PrendDemandePause reads it, which also clears it, so one click
    // gives one pause.
    demandePause = true;
    continuer = false;
    codeReprise = REPRISE_PAS;
}

void CFrameDebug::OnUpdatePause(CCmdUI* pCmdUI)
{
    // Same condition as in OnPause, so the button is enabled exactly when the command would act.
    pCmdUI->Enable(continuer && (codeReprise == REPRISE_CONTINUE || codeReprise == REPRISE_QUITTE));
}

void CFrameDebug::OnAbandon()
{
    // Only a paused controller is unwound: elsewhere the stop code would reach the
    // application's own message loop.
    if (!m_bEnPause) return;
    // The exception travels up through Attend, whose local objects end the pause on the way.
    throw CArret{ARRET_STOP};
}

// Toggles the breakpoint on the line of the caret in the active source tab. The flag on the block
// is what counts for the source, and the mark in the buffer is its display, so both are changed
// together.
void CFrameDebug::OnPointArret()
{
    CUlvoTextView* vue = GetVueActive();
    CUlvoTextBuffer* b = vue ? vue->GetBuffer() : nullptr;
    if (!b || !b->GetSource()) return;
    const int ligne = vue->LigneCaret();
    CMacro* source = b->GetSource();
    // A program starts from its first block and a macro from its first statement; both lists are
    // linked through m_suivant.
    CBloc* premier = b->GetGenre() == CUlvoTextBuffer::PROGRAMME
                         ? (source->GetProgramme() ? source->GetProgramme()->m_premier : nullptr)
                         : source->GetPremiereLigne();
    CBloc* noeud = premier;
    while (noeud && noeud->m_ligne != ligne + 1) noeud = noeud->m_suivant;
    if (!noeud || ligne < 0 || ligne >= b->NombreLignes()) return;
    noeud->m_pointArret = noeud->m_pointArret ? 0 : 1;
    b->SetMarque(ligne, CUlvoTextBuffer::MARQUE_ARRET, !(b->MarquesLigne(ligne) & CUlvoTextBuffer::MARQUE_ARRET),
                 false);
}

namespace {
// Calls f with the first node of every statement and block list that can carry a breakpoint:
// the controller's macros (their instances share the definition's statements), its loaded
// programs and the sources of the open tabs (programs made from text are in no list).
template <class F>
void PourChaqueListe(CUlvo* ulvo, const std::vector<CUlvoTextView*>& vues, F f)
{
    // One list can be visited twice, for instance as a loaded program and again through its open
    // tab, and f can receive null. The function passed in must accept both.
    if (ulvo) {
        for (int i = 0; i < ulvo->GetDefinition().GetNombreMacros(); ++i)
            if (CMacro* m = ulvo->GetDefinition().GetMacro(i)) f(static_cast<CBloc*>(m->GetPremiereLigne()));
        for (CProgram* p = ulvo->GetPile().GetPremierProgramme(); p; p = p->m_suivant) f(p->m_premier);
    }
    for (CUlvoTextView* v : vues) {
        CMacro* source = v->GetBuffer() ? v->GetBuffer()->GetSource() : nullptr;
        if (!source) continue;
        if (v->GetBuffer()->GetGenre() == CUlvoTextBuffer::PROGRAMME)
            f(source->GetProgramme() ? source->GetProgramme()->m_premier : nullptr);
        else
            f(static_cast<CBloc*>(source->GetPremiereLigne()));
    }
}
} // namespace

bool CFrameDebug::HasPointsArret() const
{
    bool trouve = false;
    PourChaqueListe(ulvo, GetVuesSource(), [&trouve](CBloc* b) {
        // Once a breakpoint is found, the loop does not run for the remaining lists and the answer
        // stays true.
        for (; b && !trouve; b = b->m_suivant) trouve = b->m_pointArret != 0;
    });
    return trouve;
}

void CFrameDebug::OnEffaceArrets()
{
    const std::vector<CUlvoTextView*> vues = GetVuesSource();
    // The flags are cleared in every list reached, including those without an open tab. The marks
    // exist only in the open buffers and are removed in the loop below.
    PourChaqueListe(ulvo, vues, [](CBloc* b) {
        for (; b; b = b->m_suivant) b->m_pointArret = 0;
    });
    for (CUlvoTextView* v : vues) {
        CUlvoTextBuffer* b = v->GetBuffer();
        for (int i = 0; b && i < b->NombreLignes(); ++i)
            if (b->MarquesLigne(i) & CUlvoTextBuffer::MARQUE_ARRET)
                b->SetMarque(i, CUlvoTextBuffer::MARQUE_ARRET, false, false);
    }
}

void CFrameDebug::OnUpdateEffaceArrets(CCmdUI* pCmdUI) { pCmdUI->Enable(HasPointsArret()); }

void CFrameDebug::OnAjouteVariable()
{
    CUlvoTextView* vue = GetVueActive();
    if (!vue) return;
    CString texte;
    // The selected text is used as the name. AjouteVariable trims it and refuses an empty
    // selection or one that spans several lines.
    vue->TexteSelection(texte);
    AjouteVariable(texte.c_str());
}

void CFrameDebug::OnEntreAppels() { entreDansAppels = !entreDansAppels; }

void CFrameDebug::OnUpdateEntreAppels(CCmdUI* pCmdUI) { pCmdUI->SetCheck(entreDansAppels); }

void CFrameDebug::OnToutVoir()
{
    // Only a controller that runs has a call stack to show and to pause in.
    if (!ulvo || ulvo->GetPile().GetProfondeurAppels() == 0) return;
    OuvreVuesAppels();
    // The returned code is not used here; the command chosen during this wait stays in
    // codeReprise.
    Attend();
}

void CFrameDebug::OnArretErreur() { arretSurErreur = !arretSurErreur; }

void CFrameDebug::OnUpdateArretErreur(CCmdUI* pCmdUI) { pCmdUI->SetCheck(arretSurErreur); }

namespace {
// Translates a menu command into its bit of the trace mask. An unknown command gives 0, which
// neither changes the mask nor shows a check.
int BitTrace(UINT id)
{
    switch (id) {
    case ID_DEBOGUEUR_TRACE_APPELS: return CFrameDebug::TRACE_APPELS;
    case ID_DEBOGUEUR_TRACE_ISO: return CFrameDebug::TRACE_ISO;
    case ID_DEBOGUEUR_TRACE_EXEC: return CFrameDebug::TRACE_EXEC;
    case ID_DEBOGUEUR_TRACE_INFOS: return CFrameDebug::TRACE_INFOS;
    default: return 0;
    }
}
} // namespace

// The exclusive or flips the one bit of the command and leaves the other trace classes as they
// are.
void CFrameDebug::OnTrace(UINT nID) { masqueTrace ^= BitTrace(nID); }

void CFrameDebug::OnUpdateTrace(CCmdUI* pCmdUI) { pCmdUI->SetCheck((masqueTrace & BitTrace(pCmdUI->m_nID)) != 0); }

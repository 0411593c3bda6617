/*
 * Gives MFC-style windows a Qt body: a CWnd owns a handle, a QWidget and the Win32 state Qt has no
 * place for, such as styles, identifier, owner and timers. A Qt event enters by EnvoieDepuisQt,
 * which records it in m_pCourant and calls WindowProc; OnWndMsg then looks for a handler, and
 * DefWindowProc either runs Qt's own handling of the event or applies the Win32 default. Messages
 * sent by handle on the interface thread go straight to WindowProc without such a record; those
 * from other threads, and posted ones, travel as Qt events. Handlers may destroy the window they
 * run in, so code that goes on after a message keeps the handle in a local and compares FromHandle
 * with this before touching members. CreateEx and DestroyWindow set the order of the life
 * messages: WM_NCCREATE, WM_CREATE, WM_SIZE, and at the end WM_DESTROY, then WM_NCDESTROY.
 */
#include "platform/ui/CWnd.h"

#include <QApplication>
#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QSize>
#include <QWindow>

#include <algorithm>
#include <charconv>
#include <functional>
#include <chrono>
#include <cstring>

#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CUserException.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCEvenementMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/UnitesDialogue.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// The message being handled, with the Qt event behind it and how to run Qt's handling of it.
struct CWnd::MessageCourant {
    MSG msg{};
    QEvent* evenement = nullptr;
    NCAppelDefaut defaut;
    // Belongs to the caller of EnvoieDepuisQt. DefWindowProc sets it just before it runs Qt's
    // handling, so one event gets that handling once at most, and the caller can tell whether it
    // ran.
    bool* defautFait = nullptr;
    bool* resultatDefaut = nullptr;
    // The record that was current when this one began. Records live on the stack of EnvoieDepuisQt
    // and form a chain from the innermost Qt message to the outermost.
    MessageCourant* precedent = nullptr;
};

namespace {

NCSystemeFenetres& Systeme() { return NCSystemeFenetres::Instance(); }

// A child is a plain widget inside its parent, so the extended styles count for top-level windows
// alone: WS_EX_TOOLWINDOW picks Qt::Tool instead of Qt::Window, and WS_EX_TOPMOST adds the
// stay-on-top hint.
Qt::WindowFlags DrapeauxFenetre(const CREATESTRUCT& cs)
{
    if (cs.style & WS_CHILD) return Qt::Widget;
    Qt::WindowFlags f = (cs.dwExStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window;
    if (cs.dwExStyle & WS_EX_TOPMOST) f |= Qt::WindowStaysOnTopHint;
    return f;
}

// The bridged object behind a Qt object, if any.
NCObjetPont* PontDe(QObject* o) { return dynamic_cast<NCObjetPont*>(o); }

// The windows of the layer under a Qt object, down to the first window on each branch; the
// window itself (whose widget may lie inside a wrapper such as an MDI sub-window) is crossed.
void Collecte(const QObject* objet, const CWnd* soi, std::vector<CWnd*>& enfants)
{
    for (QObject* o : objet->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Dialogs and other owned windows are Qt children of their owner's window too, but in the
        // Win32 sense they are not children, so widgets that are windows are left out here;
        // GetPossedees finds them instead.
        if (!w || w->isWindow()) continue;
        CWnd* f = NCPont::FenetreExacte(w);
        if (f && f != soi) {
            enfants.push_back(f);
            continue;
        }
        // A widget with no CWnd of its own, or the one of soi, is only a container: the search
        // goes on below it. Under a window that was found it stops, so the list holds direct
        // children and no grandchildren.
        Collecte(w, soi, enfants);
    }
}

} // namespace

CWnd::CWnd() = default;

// The flag is cleared first because DestroyWindow ends with "delete this" for objects the layer
// owns, which would delete this object a second time. At this point the derived part is already
// gone, so virtual calls made during the destruction reach the CWnd versions; a derived class that
// needs its own WM_DESTROY handling must destroy the window earlier.
CWnd::~CWnd()
{
    m_bObjetCouche = false;
    if (m_hWnd) DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND h) { return Systeme().TrouveFenetre(h); }

QWidget* CWnd::GetWidgetClient() const { return m_pWidget; }

QWidget* CWnd::GetWidgetExterieur() const { return m_pWidget; }

QObject* CWnd::GetObjetMessages() const { return m_pWidget; }

// Chooses the Qt parent. A child goes into the client widget of its parent; an owned window hangs
// from the top-level widget around its owner, which keeps it above that window. Qt deletes child
// widgets with their parent, so an owned window's widget cannot outlive its owner's.
QWidget* CWnd::GetParentQt(const CREATESTRUCT& cs, CWnd* pParent) const
{
    if (!pParent) return nullptr;
    if (cs.style & WS_CHILD) return pParent->GetWidgetClient();
    QWidget* proprietaire = pParent->GetWidgetExterieur();
    return proprietaire ? proprietaire->window() : nullptr;
}

QWidget* CWnd::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    return new NCWidgetPont<QWidget>(this, parent, DrapeauxFenetre(cs));
}

// Ties a new widget to this object. The handle has to exist before MarqueObjet writes it on the
// widget, since that mark is how a Qt object leads back to its window. From here on FromHandle
// finds the object and messages can reach it.
void CWnd::Enregistre(QWidget* widget)
{
    m_pWidget = widget;
    m_pBarres.reset();
    m_hWnd = Systeme().EnregistreFenetre(this);
    NCPont::MarqueObjet(widget, m_hWnd);
    widget->setMouseTracking(true);
    // A top-level widget whose policy is NoFocus keeps it, while children, and windows that
    // already accept focus, get their policy from the style: WS_TABSTOP gives StrongFocus (Tab and
    // click), its absence ClickFocus. GetNextDlgTabItem relies on this Tab bit.
    if (widget->focusPolicy() != Qt::NoFocus || !qobject_cast<QWidget*>(widget)->isWindow())
        widget->setFocusPolicy((m_dwStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // Closing the last visible window must not make Qt end the program; the end comes from
    // PostQuitMessage, which DestroyWindow calls for the main window.
    widget->setAttribute(Qt::WA_QuitOnClose, false);
}

// The structure comes by reference, so an override can change styles, place, parent or class
// before CreateEx reads them back; returning FALSE stops the creation before a widget or a handle
// exists.
BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

// Turns the rectangle into a position and a size and passes the identifier in the menu argument,
// as Win32 does for child windows: {10, 20, 110, 70} becomes x 10, y 20, width 100, height 50.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, int(rect.left), int(rect.top),
                    int(rect.right - rect.left), int(rect.bottom - rect.top), pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(uintptr_t(nID)), lpParam);
}

// Creates the widget, registers it, then sends the creation messages and shows the window last. A
// refusal of WM_NCCREATE (0) or WM_CREATE (-1) destroys what was built and gives FALSE. Since a
// handler can destroy the window, and with it an object the layer owns, the handle is compared
// again after each of these messages.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd) return FALSE;
    // Widgets need a QApplication; a mere QCoreApplication, or none at all, makes the creation
    // fail here instead of aborting inside Qt.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return FALSE;
    CREATESTRUCT cs{lpParam, nullptr, nIDorHMenu,    hWndParent,     nHeight,       nWidth,
                    y,       x,       LONG(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) return FALSE;
    // Read from the structure and not from the argument, because PreCreateWindow may have put
    // another parent there.
    CWnd* parent = FromHandle(cs.hwndParent);
    if ((DWORD(cs.style) & WS_CHILD) && !parent) return FALSE;
    m_dwStyle = DWORD(cs.style);
    m_dwExStyle = cs.dwExStyle;
    m_strClasse = cs.lpszClass ? cs.lpszClass : "";
    // The menu field carries the control identifier for a child window only; a top-level window
    // gets identifier 0. Likewise the same parent argument becomes the parent of a child but the
    // owner of a top-level window.
    m_nID = (m_dwStyle & WS_CHILD) ? UINT(uintptr_t(cs.hMenu)) : 0;
    m_hWndParent = (m_dwStyle & WS_CHILD) && parent ? parent->m_hWnd : nullptr;
    m_hWndOwner = !(m_dwStyle & WS_CHILD) && parent ? parent->m_hWnd : nullptr;
    NCPont::InstalleFiltreApplication();

    QWidget* widget = CreeWidget(cs, GetParentQt(cs, parent));
    if (!widget) return FALSE;
    Enregistre(widget);
    QWidget* exterieur = GetWidgetExterieur();
    // A child takes its rectangle as given, an empty one too (Qt would give it a size of its own).
    const bool tailleDonnee = (m_dwStyle & WS_CHILD) ? cs.cx >= 0 && cs.cy >= 0 : cs.cx > 0 && cs.cy > 0;
    // Three outcomes: a known place and size are applied together; a default place with a real
    // size, say 300 by 200, only resizes and leaves the position to the system; anything else
    // keeps Qt's size. A child of 0 by 0 takes the first branch, a top-level window of 0 by 0 the
    // last.
    if (cs.x != CW_USEDEFAULT && cs.cx != CW_USEDEFAULT && tailleDonnee)
        exterieur->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    else if (cs.cx != CW_USEDEFAULT && cs.cx > 0 && cs.cy > 0)
        exterieur->resize(cs.cx, cs.cy);
    if (m_dwStyle & WS_DISABLED) widget->setEnabled(false);
    const HWND h = m_hWnd;
    // The text is set directly, without WM_SETTEXT, and before the creation messages, so that
    // WM_CREATE handlers already find it.
    AppliqueTexte(cs.lpszName ? cs.lpszName : "");

    if (!SendMessage(WM_NCCREATE, 0, LPARAM(&cs))) {
        // The handler may have destroyed the window itself, in which case the handle no longer
        // leads here and a second destruction, or any use of a member, would be wrong.
        if (FromHandle(h) == this) DestroyWindow();
        return FALSE;
    }
    if (FromHandle(h) != this) return FALSE;
    if (SendMessage(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        if (FromHandle(h) == this) DestroyWindow();
        return FALSE;
    }
    if (FromHandle(h) != this) return FALSE;
    CRect client;
    GetClientRect(&client);
    // The size is noted before the message goes out, so that a later report of the same size is
    // recognised by NoteTaille as nothing new.
    NoteTaille(SIZE_RESTORED, client.Width(), client.Height());
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    if (FromHandle(h) != this) return FALSE;
    // Shown after WM_CREATE and WM_SIZE, so that the children a handler creates and lays out are
    // in place at the first display. Maximised wins when both state styles are given.
    if (m_dwStyle & WS_VISIBLE) {
        if (m_dwStyle & WS_MAXIMIZE)
            exterieur->showMaximized();
        else if (m_dwStyle & WS_MINIMIZE)
            exterieur->showMinimized();
        else
            exterieur->show();
    }
    return FromHandle(h) == this;
}

// Remembers the last kind and size reported, and answers true only when one of them differs. The
// kind counts too: going from restored to maximised at an unchanged 800 by 600 is still a change.
bool CWnd::NoteTaille(int sorte, int cx, int cy)
{
    if (sorte == m_nDerniereSorte && cx == m_tailleDerniere.cx && cy == m_tailleDerniere.cy) return false;
    m_nDerniereSorte = sorte;
    m_tailleDerniere = SIZE{cx, cy};
    return true;
}

std::vector<CWnd*> CWnd::GetEnfants() const
{
    std::vector<CWnd*> enfants;
    QWidget* exterieur = GetWidgetExterieur();
    if (!exterieur) return enfants;
    Collecte(exterieur, this, enfants);
    return enfants;
}

// Owned windows are looked for among all top-level widgets by their owner handle, as they appear
// in no child list of this window. The handle must still be valid, hence the call before Detache
// in DestroyWindow.
std::vector<CWnd*> CWnd::GetPossedees() const
{
    std::vector<CWnd*> possedees;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        CWnd* f = NCPont::FenetreDeObjet(w);
        if (f && f != this && f->m_hWndOwner == m_hWnd) possedees.push_back(f);
    }
    return possedees;
}

// Cuts the ties between this object, its handle and its Qt objects, without deleting a widget.
// Afterwards FromHandle gives null for the old handle, and the bridges no longer refer to this
// object, which can then be deleted before the widget is.
void CWnd::Detache()
{
    {
        // SendMessage and PostMessage on other threads look the handle up and post to the widget
        // under this same lock. Taking it here means they either post before the window is
        // withdrawn or find no window at all.
        std::lock_guard<std::recursive_mutex> garde(Systeme().VerrouFenetres());
        Systeme().RetireFenetre(m_hWnd);
        m_hWnd = nullptr;
    }
    if (m_pWidget) {
        m_pWidget->setProperty("nc_hwnd", QVariant());
        if (NCObjetPont* p = PontDe(m_pWidget)) p->Detache();
    }
    for (QObject* f : m_filtres)
        if (NCObjetPont* p = PontDe(f)) p->Detache();
    m_filtres.clear();
    m_pWidget = nullptr;
}

// Destroys the window from the program's side: WM_DESTROY, children, owned windows, timers,
// WM_NCDESTROY, then the widget and last the object if the layer owns it. FALSE when there is no
// window or its destruction is already under way, so a call from a WM_DESTROY handler does
// nothing. After a TRUE the object may no longer exist.
BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd || m_bDestructionEnCours) return FALSE;
    m_bDestructionEnCours = true;
    const HWND h = m_hWnd;
    SendMessage(WM_DESTROY);
    // Children and then owned windows go while this one still has its widget and handle, because
    // GetEnfants walks the first and GetPossedees compares the second.
    for (CWnd* enfant : GetEnfants())
        if (FromHandle(enfant->m_hWnd) == enfant) enfant->DestroyWindow();
    for (CWnd* possedee : GetPossedees())
        if (FromHandle(possedee->m_hWnd) == possedee) possedee->DestroyWindow();
    // The destruction of the others runs their handlers, which may have taken this window away as
    // well; there is then nothing left to do, and the members must not be read.
    if (FromHandle(h) != this) return TRUE;
    for (auto& [id, t] : m_timers)
        if (m_pWidget) m_pWidget->killTimer(t.idQt);
    m_timers.clear();
    SendMessage(WM_NCDESTROY);
    CWinApp* app = AfxGetApp();
    const bool principale = app && app->m_pMainWnd == this;
    // Cleared before the widget and the object go, so that code asking the application for its
    // main window does not get one that is being taken down. The local remembers the fact for the
    // quit message below.
    if (principale) app->m_pMainWnd = nullptr;
    // Fetched before Detache, which empties m_pWidget. The guarded pointer turns null by itself if
    // the widget disappears in the meantime.
    QPointer<QWidget> exterieur = GetWidgetExterieur();
    Detache();
    if (exterieur) {
        // Inside a handler Qt may still be delivering an event to the widget or a child.
        if (Systeme().GetProfondeurEnvoi() > 0) {
            exterieur->hide();
            exterieur->deleteLater();
        } else {
            delete exterieur.data();
        }
    }
    m_bDestructionEnCours = false;
    // Copied now because PostNcDestroy is the place where an override may delete the object; from
    // that call on, only locals are used unless the layer owns the object.
    const bool couche = m_bObjetCouche;
    if (principale) PostQuitMessage(0);
    PostNcDestroy();
    if (couche) delete this;
    return TRUE;
}

// The counterpart of DestroyWindow for a widget that Qt is already destroying. It sends the same
// two messages and detaches, but deletes no widget and kills no timer, since Qt removes both with
// the widget. The flag makes a DestroyWindow call from a handler return FALSE instead of starting
// over.
void CWnd::WidgetDetruitParQt()
{
    if (!m_hWnd || m_bDestructionEnCours) return;
    m_bDestructionEnCours = true;
    SendMessage(WM_DESTROY);
    for (CWnd* enfant : GetEnfants())
        if (enfant->m_hWnd) enfant->DestroyWindow();
    m_timers.clear();
    SendMessage(WM_NCDESTROY);
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
    Detache();
    m_bDestructionEnCours = false;
    const bool couche = m_bObjetCouche;
    PostNcDestroy();
    if (couche) delete this;
}

// Moves an existing window from the object that holds it to this one, which must have no window
// yet. The handle and the widget stay the same, so stored handles remain valid; the map of handles
// and the bridges are pointed at this object. The former object is left without a window and is
// deleted if the layer owned it.
BOOL CWnd::SubclassWindow(HWND h)
{
    CWnd* ancien = FromHandle(h);
    if (!ancien || m_hWnd || ancien == this) return FALSE;
    m_hWnd = h;
    m_pWidget = ancien->m_pWidget;
    m_nID = ancien->m_nID;
    m_dwStyle = ancien->m_dwStyle;
    m_dwExStyle = ancien->m_dwExStyle;
    m_hWndParent = ancien->m_hWndParent;
    m_hWndOwner = ancien->m_hWndOwner;
    m_pFont = ancien->m_pFont;
    m_strTexte = ancien->m_strTexte;
    // Timers and filters are moved, not copied: the Qt timers go on running on the same widget,
    // and TrouveTimer must find them in the object that now answers for it.
    m_timers = std::move(ancien->m_timers);
    m_filtres = std::move(ancien->m_filtres);
    m_tailleDerniere = ancien->m_tailleDerniere;
    m_nDerniereSorte = ancien->m_nDerniereSorte;
    Systeme().ChangeObjet(h, this);
    if (NCObjetPont* p = PontDe(m_pWidget)) p->Rattache(this);
    for (QObject* f : m_filtres)
        if (NCObjetPont* p = PontDe(f)) p->Rattache(this);
    // Emptied before the object can be deleted, since its destructor would otherwise destroy the
    // window that has just been taken over.
    ancien->m_hWnd = nullptr;
    ancien->m_pWidget = nullptr;
    if (ancien->m_bObjetCouche) {
        ancien->m_bObjetCouche = false;
        delete ancien;
    }
    // Called once everything is in place, so an override can already send messages to the window
    // and read its style and text.
    PreSubclassWindow();
    return TRUE;
}

// Typical use is a dialog giving one of its controls to a member object. FALSE when the parent is
// null, when it has no child with this identifier, or when SubclassWindow refuses.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* controle = pParent ? pParent->GetDlgItem(int(nID)) : nullptr;
    return controle ? SubclassWindow(controle->m_hWnd) : FALSE;
}

// Hands the window to a fresh CWnd that the layer owns, so the window lives on without this object
// and the new one is deleted with it. The handle is kept in a local because SubclassWindow empties
// m_hWnd here, and deletes this object if it was the layer's.
HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd) return nullptr;
    auto* reprise = new CWnd;
    reprise->m_bObjetCouche = true;
    const HWND h = m_hWnd;
    reprise->SubclassWindow(h);
    return h;
}

void CWnd::AjouteFiltre(QObject* filtre) { m_filtres.push_back(filtre); }

// Messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    for (CWnd* enfant : GetEnfants()) {
        // Taken before the message, as the child may be gone afterwards; only the handle then
        // tells whether its own descendants can still be reached.
        const HWND h = enfant->m_hWnd;
        enfant->SendMessage(message, wParam, lParam);
        if (bDeep && FromHandle(h) == enfant) enfant->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Offers an input message to its window and then to each parent in turn, until one takes it. The
// climb ends after hWndStop or after the first window that is not a child, so the owner of a
// dialog is not asked.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND h = pMsg->hwnd; h;) {
        CWnd* w = FromHandle(h);
        if (!w) return FALSE;
        if (w->PreTranslateMessage(pMsg)) return TRUE;
        if (h == hWndStop || !(w->m_dwStyle & WS_CHILD)) break;
        h = w->m_hWndParent;
    }
    return FALSE;
}

// The way in for Qt events. It puts a record of the message on the stack, makes it current for
// Default, GetCurrentMessage and the painter, and runs WindowProc. defaut tells how to run Qt's
// own handling later, if a handler or DefWindowProc asks for it.
LRESULT CWnd::EnvoieDepuisQt(UINT message, WPARAM wParam, LPARAM lParam, QEvent* e, const NCAppelDefaut& defaut,
                             bool* defautFait, bool* resultatDefaut)
{
    MessageCourant c;
    c.msg.hwnd = m_hWnd;
    c.msg.message = message;
    c.msg.wParam = wParam;
    c.msg.lParam = lParam;
    c.msg.time = GetTickCount();
    const QPoint p = QCursor::pos();
    c.msg.pt = POINT{p.x(), p.y()};
    c.evenement = e;
    c.defaut = defaut;
    c.defautFait = defautFait;
    c.resultatDefaut = resultatDefaut;
    c.precedent = m_pCourant;
    // Kept apart from the members for Restaure, which runs when the window, and perhaps the
    // object, may already be gone.
    const HWND h = m_hWnd;
    // Asked again while it paints (a pump of messages in a long drawing): painted later.
    if (message == WM_PAINT && m_nDessins > 0) {
        m_bRepeindre = true;
        return 0;
    }
    // Puts the previous record back however WindowProc ends, an exception included. It compares
    // the handle before it touches the object, because a handler may have destroyed the window.
    struct Restaure {
        CWnd* w;
        HWND h;
        MessageCourant* precedent;
        bool peinture;
        ~Restaure()
        {
            if (CWnd::FromHandle(h) != w) return;
            w->m_pCourant = precedent;
            if (peinture && --w->m_nDessins == 0) {
                // The painter has to end before Qt's paint event does, so it is released here. A
                // paint request that was put off during the drawing is then asked for again
                // through update, which Qt serves later from its loop.
                w->m_pPeintre.reset();
                if (w->m_bRepeindre && w->m_pWidget) {
                    w->m_bRepeindre = false;
                    w->m_pWidget->update();
                }
            }
        }
    } restaure{this, h, c.precedent, message == WM_PAINT};
    m_pCourant = &c;
    if (message == WM_PAINT) ++m_nDessins;
    return WindowProc(message, wParam, lParam);
}

const MSG* CWnd::GetCurrentMessage() const { return m_pCourant ? &m_pCourant->msg : nullptr; }

// Searches the whole chain, since another Qt message may have come on top of the painting, for
// instance through a message pump in a long drawing. Null outside a painting.
QPaintEvent* CWnd::GetEvenementPeinture() const
{
    for (MessageCourant* c = m_pCourant; c; c = c->precedent)
        if (c->msg.message == WM_PAINT && c->evenement && c->evenement->type() == QEvent::Paint)
            return static_cast<QPaintEvent*>(c->evenement);
    return nullptr;
}

// Made at the first request and shared by the rest of the painting, because Qt allows one active
// painter on a widget at a time. Null outside a paint event, where Qt does not let a widget be
// painted. The pointer is good until the painting ends or DefWindowProc paints the default.
QPainter* CWnd::GetPeintre()
{
    if (m_pPeintre) return m_pPeintre.get();
    if (!m_pWidget || !GetEvenementPeinture()) return nullptr;
    m_pPeintre = std::make_unique<QPainter>(m_pWidget);
    if (m_pFont) m_pPeintre->setFont(m_pWidget->font());
    return m_pPeintre.get();
}

// Handler first, default second. The default runs only when OnWndMsg finds nobody for the message;
// a handler that also wants it calls Default itself.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT resultat = 0;
    if (!OnWndMsg(message, wParam, lParam, &resultat)) resultat = DefWindowProc(message, wParam, lParam);
    return resultat;
}

// Looks for the entry of a reflected message, matching the code as well as the message, from the
// most derived class to its bases. The first match decides: its answer is returned even when it is
// FALSE, and the search does not go on in a base class.
BOOL CWnd::AppelleEntree(UINT message, UINT code, WPARAM wParam, LPARAM lParam, void* pExtra, LRESULT* pResult)
{
    for (const AFX_MSGMAP* carte = GetMessageMap(); carte;
         carte = carte->pfnGetBaseMap ? carte->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = carte->lpEntries; e->pfn; ++e) {
            if (e->nMessage != message || e->nCode != code) continue;
            NCAppelCarte appel;
            appel.message = message;
            appel.wParam = wParam;
            appel.lParam = lParam;
            appel.nID = m_nID;
            appel.pExtra = pExtra;
            const BOOL traite = e->pfn(this, appel);
            if (pResult) *pResult = appel.lResult;
            return traite;
        }
    }
    return FALSE;
}

// Sorts a message by the way it finds its handler: commands and notifications by OnCommand and
// OnNotify, scroll and owner-draw messages first by the control that sent them, everything else by
// the message map. FALSE sends WindowProc to the default.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        if (!lParam) return FALSE;
        LRESULT r = 0;
        if (!OnNotify(wParam, lParam, &r)) return FALSE;
        *pResult = r;
        return TRUE;
    }
    // Scroll and owner-draw messages of a control go to the control first.
    if ((message == WM_HSCROLL || message == WM_VSCROLL) && lParam) {
        CWnd* controle = FromHandle(HWND(lParam));
        if (controle && controle->OnChildNotify(message, wParam, lParam, pResult)) return TRUE;
    }
    if (message == WM_DRAWITEM && lParam) {
        auto* dessin = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
        CWnd* controle = FromHandle(dessin->hwndItem);
        // The test against this covers an owner-draw message delivered to the control itself,
        // which goes on to the ordinary message map below.
        if (controle && controle != this && controle->OnChildNotify(message, wParam, lParam, pResult)) return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = TrouveMessage(GetMessageMap(), message);
    if (!e) return FALSE;
    NCAppelCarte appel;
    appel.message = message;
    appel.wParam = wParam;
    appel.lParam = lParam;
    appel.nID = m_nID;
    // For ordinary messages the presence of an entry counts as handling: the handler's return
    // value is ignored and only its lResult is passed on.
    e->pfn(this, appel);
    *pResult = appel.lResult;
    return TRUE;
}

// For a window standing between controls and the window that cares about them. Of the four
// notification messages, those this window does not handle go to destinataire; other messages take
// the usual path. CWnd::WindowProc is named with its class so that an override calling this method
// is not entered again.
LRESULT CWnd::TransmetNotification(UINT message, WPARAM wParam, LPARAM lParam, CWnd* destinataire)
{
    if (message != WM_COMMAND && message != WM_NOTIFY && message != WM_DRAWITEM && message != WM_MEASUREITEM)
        return CWnd::WindowProc(message, wParam, lParam);
    LRESULT resultat = 0;
    if (OnWndMsg(message, wParam, lParam, &resultat)) return resultat;
    if (!destinataire || destinataire == this) return CWnd::WindowProc(message, wParam, lParam);
    return destinataire->SendMessage(message, wParam, lParam);
}

// wParam holds the identifier in its low word and the notification code in its high word. With no
// control in lParam it is a menu or accelerator command; otherwise the control may handle its own
// notification before it is routed by OnCmdMsg.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    const HWND controle = HWND(lParam);
    if (!controle) {
        if (nID == 0) return FALSE;
        // A menu or accelerator command that has become disabled is not carried out.
        CTestCmdUI etat;
        etat.m_nID = nID;
        OnCmdMsg(nID, int(CN_UPDATE_COMMAND_UI), &etat, nullptr);
        // TRUE although nothing was done: the command counts as handled, so neither another
        // handler nor the default picks it up.
        if (!etat.m_bEnabled) return TRUE;
        // The high word is 0 for a menu and 1 for an accelerator; both are brought to CN_COMMAND
        // so that one map entry serves the two.
        nCode = CN_COMMAND;
    } else {
        CWnd* w = FromHandle(controle);
        if (w && w->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

// The control is asked first, then the command route. The two halves of nCode travel in one
// number, the notification code low and WM_NOTIFY high: NM_CLICK is -2, its low word 0xFFFE, and
// with WM_NOTIFY at 0x4E the result is 0x004EFFFE.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* entete = reinterpret_cast<NMHDR*>(lParam);
    CWnd* controle = FromHandle(entete->hwndFrom);
    if (controle && controle != this && controle->OnChildNotify(WM_NOTIFY, WPARAM(entete->idFrom), lParam, pResult))
        return TRUE;
    AFX_NOTIFY notification{pResult, entete};
    return OnCmdMsg(UINT(entete->idFrom), MAKELONG(WORD(entete->code), WM_NOTIFY), &notification, nullptr);
}

// Runs in the control and gives it the chance to treat its own notification, under message numbers
// raised by WM_REFLECT_BASE so that they are not confused with notifications from its children.
// FALSE lets the parent go on with its own handling.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_COMMAND:
        return AppelleEntree(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), wParam, lParam, nullptr, pResult);
    case WM_NOTIFY: {
        auto* entete = reinterpret_cast<NMHDR*>(lParam);
        LRESULT local = 0;
        AFX_NOTIFY notification{pResult ? pResult : &local, entete};
        // The result pointer is null here because the handler writes its answer through the
        // AFX_NOTIFY structure; passing pResult as well would overwrite that answer with lResult.
        return AppelleEntree(WM_REFLECT_BASE + WM_NOTIFY, entete->code, wParam, lParam, &notification, nullptr);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM: return AppelleEntree(WM_REFLECT_BASE + message, 0, wParam, lParam, nullptr, pResult);
    default: return FALSE;
    }
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CWnd::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

// Repeats the default for the recorded Qt message, with the parameters it arrived with. Only
// EnvoieDepuisQt makes such a record, so with no Qt message in progress the answer is 0.
LRESULT CWnd::Default()
{
    if (!m_pCourant) return 0;
    return DefWindowProc(m_pCourant->msg.message, m_pCourant->msg.wParam, m_pCourant->msg.lParam);
}

// Runs Qt's own handling when the message is the recorded one, has an event behind it and has not
// had that handling yet; otherwise the Win32 default applies. WM_CLOSE is kept out, as its default
// must be DestroyWindow and not Qt's way of closing.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageCourant* c = m_pCourant;
    if (c && c->msg.message == message && c->evenement && c->defautFait && !*c->defautFait && message != WM_CLOSE) {
        *c->defautFait = true;
        // Qt is about to paint the widget with a painter of its own, and two cannot be active on
        // it together. A later GetPeintre in the same painting makes a new one.
        if (message == WM_PAINT) m_pPeintre.reset();
        if (c->defaut.appel) *c->resultatDefaut = c->defaut.appel(c->defaut.objet, c->evenement);
        if (message == WM_MOUSEACTIVATE) return MA_ACTIVATE;
        return 0;
    }
    return DefautSansEvenement(message, wParam, lParam);
}

// What Win32 does by default, for messages that have no Qt event to replay. Mouse activation,
// context menu and wheel messages climb from a child to its parent by being sent again, so each
// parent's handlers get their turn.
LRESULT CWnd::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_SETTEXT: AppliqueTexte(reinterpret_cast<const char*>(lParam)); return TRUE;
    case WM_GETTEXT: {
        const CString texte = LitTexte();
        if (!lParam || wParam == 0) return 0;
        // wParam counts the terminating zero, which takes the last place: with "Hello" and a size
        // of 4, n is min(5, 3) = 3, the buffer receives "Hel" and a zero, and 3 is returned.
        const size_t n = std::min(size_t(texte.GetLength()), size_t(wParam) - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), texte.c_str(), n);
        reinterpret_cast<char*>(lParam)[n] = 0;
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH: return LitTexte().GetLength();
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEACTIVATE: {
        if (!(m_dwStyle & WS_CHILD)) return MA_ACTIVATE;
        CWnd* parent = GetParent();
        const LRESULT r = parent ? parent->SendMessage(WM_MOUSEACTIVATE, wParam, lParam) : 0;
        // A parent that answers 0 has expressed no wish, so the window is activated as usual.
        return r ? r : MA_ACTIVATE;
    }
    case WM_CONTEXTMENU:
        if ((m_dwStyle & WS_CHILD) && GetParent()) return GetParent()->SendMessage(WM_CONTEXTMENU, wParam, lParam);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits belong to the system and are masked off before the comparison: 0xF032
        // counts as SC_MAXIMIZE, 0xF030.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(WM_CLOSE); break;
        case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(SW_RESTORE); break;
        default: break;
        }
        return 0;
    case WM_NEXTDLGCTL: {
        CWnd* suivant = nullptr;
        // A low word other than 0 means that wParam is the handle of the control to focus.
        // Otherwise wParam is a direction: 0 for the next control, anything else for the previous
        // one.
        if (LOWORD(lParam))
            suivant = FromHandle(HWND(wParam));
        else
            suivant = GetNextDlgTabItem(GetFocus(), wParam != 0);
        if (suivant) suivant->SetFocus();
        return 0;
    }
    case WM_SETFONT: {
        // Only the pointer is kept, and WM_GETFONT gives it back, so the CFont must live as long
        // as someone may ask for it. The widget gets a QFont built from the description at this
        // moment; later changes to the CFont do not reach it.
        m_pFont = reinterpret_cast<CFont*>(wParam);
        if (m_pWidget && m_pFont) {
            int hauteur = 0, largeur = 0;
            const char* nom = nullptr;
            if (GetDescriptionPolice(*m_pFont, hauteur, largeur, nom)) {
                QFont police(QtDeTexte(nom));
                // The sign of a Win32 height is dropped: -13 and 13 both give 13 pixels. Height 0
                // asks for the default size, so the QFont keeps its own.
                if (hauteur != 0) police.setPixelSize(hauteur < 0 ? -hauteur : hauteur);
                m_pWidget->setFont(police);
            }
        }
        if (lParam) Invalidate();
        return 0;
    }
    case WM_GETFONT: return LRESULT(m_pFont);
    case WM_SETREDRAW:
        // While updates are off Qt does not paint the widget; turning them on again makes Qt
        // schedule a repaint by itself.
        if (m_pWidget) m_pWidget->setUpdatesEnabled(wParam != 0);
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if ((m_dwStyle & WS_CHILD) && GetParent()) return GetParent()->SendMessage(message, wParam, lParam);
        return 0;
    default: return 0;
    }
}

// Handlers' defaults

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
// These bodies leave their arguments unnamed because Default works from the recorded message. An
// override that calls its base with changed arguments therefore still gets the default for the
// original ones.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return BOOL(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return int(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
UINT CWnd::OnGetDlgCode() { return UINT(Default()); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return BOOL(Default()); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }

// Geometry

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!rect) return;
    const QSize s = TailleClient();
    *rect = RECT{0, 0, s.width(), s.height()};
}

// Screen coordinates. A top-level window counts with its frame; a child's own geometry is relative
// to its parent, so its origin is mapped to the screen. Right and bottom lie one past the last
// pixel: origin 10 with width 100 gives 110.
void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!rect) return;
    const QWidget* w = GetWidgetExterieur();
    if (!w) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    const QPoint origine = w->isWindow() ? w->frameGeometry().topLeft() : w->mapToGlobal(QPoint(0, 0));
    const QSize taille = w->isWindow() ? w->frameGeometry().size() : w->size();
    *rect = RECT{origine.x(), origine.y(), origine.x() + taille.width(), origine.y() + taille.height()};
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    if (!point || !m_pWidget) return;
    const QPoint g = m_pWidget->mapToGlobal(QPoint(point->x, point->y));
    *point = POINT{g.x(), g.y()};
}

// The two corners are converted one by one by the point version, which leaves them as they are
// when there is no widget.
void CWnd::ClientToScreen(LPRECT rect) const
{
    if (!rect) return;
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    if (!point || !m_pWidget) return;
    const QPoint l = m_pWidget->mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{l.x(), l.y()};
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    if (!rect) return;
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

// Giving a place explicitly ends the rule that the first plain showing is maximised (see
// ShowWindow). Negative sizes become 0.
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    QWidget* w = GetWidgetExterieur();
    if (!w) return;
    m_bAgrandiAuPremierAffichage = false;
    w->setGeometry(x, y, std::max(0, nWidth), std::max(0, nHeight));
    if (bRepaint) w->update();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL bRepaint)
{
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, bRepaint);
}

// Each part is carried out unless its SWP_NO flag is set; showing and hiding come last, when the
// window already has its new place. FALSE only when there is no widget.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* w = GetWidgetExterieur();
    if (!w) return FALSE;
    // Only a call that gives both a position and a size counts as placing the window; with either
    // flag set, the maximised first display still stands.
    if (!(nFlags & (SWP_NOMOVE | SWP_NOSIZE))) m_bAgrandiAuPremierAffichage = false;
    if (!(nFlags & SWP_NOMOVE)) w->move(x, y);
    if (!(nFlags & SWP_NOSIZE)) {
        // The size is the window's, frame included, as GetWindowRect gives it.
        const QSize cadre = w->isWindow() ? w->frameGeometry().size() - w->size() : QSize(0, 0);
        // Qt's resize takes the size without the frame, so the frame is subtracted: with a frame
        // 16 wider than the widget, cx = 300 gives a widget of 284.
        w->resize(std::max(0, cx - cadre.width()), std::max(0, cy - cadre.height()));
    }
    if (!(nFlags & SWP_NOZORDER)) {
        // The HWND_ constants are small numbers cast to pointers, not windows. They are compared
        // before the last branch, which is the only one to dereference the argument; a null one
        // means the top.
        if (pWndInsertAfter == reinterpret_cast<const CWnd*>(HWND_BOTTOM))
            w->lower();
        else if (!pWndInsertAfter || pWndInsertAfter == reinterpret_cast<const CWnd*>(HWND_TOP) ||
                 pWndInsertAfter == reinterpret_cast<const CWnd*>(HWND_TOPMOST))
            w->raise();
        else if (pWndInsertAfter->GetWidgetExterieur())
            w->stackUnder(pWndInsertAfter->GetWidgetExterieur());
    }
    if (nFlags & SWP_FRAMECHANGED) w->update();
    if (nFlags & SWP_SHOWWINDOW) ShowWindow((nFlags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (nFlags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    const QWidget* w = GetWidgetExterieur();
    if (!placement || !w) return FALSE;
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = 0;
    placement->showCmd = !w->isVisible()    ? SW_HIDE
                         : w->isMinimized() ? SW_SHOWMINIMIZED
                         : w->isMaximized() ? SW_SHOWMAXIMIZED
                                            : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // Qt keeps a normal geometry for the state before minimising or maximising. It can be invalid,
    // and the current geometry is then used instead.
    const QRect normale = w->isWindow() || w->isMaximized() || w->isMinimized() ? w->normalGeometry() : w->geometry();
    placement->rcNormalPosition = RectDeQt(normale.isValid() ? normale : w->geometry());
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    QWidget* w = GetWidgetExterieur();
    if (!placement || !w) return FALSE;
    m_bAgrandiAuPremierAffichage = false;
    // The normal rectangle is set before the show command, so that a window shown maximised has it
    // to return to.
    w->setGeometry(QtDeRect(placement->rcNormalPosition));
    ShowWindow(int(placement->showCmd));
    return TRUE;
}

// Centres on the given window, else on the parent of a child or the owner of a top-level window,
// else on the primary screen. For a child the zone starts at (0, 0), since Qt places it relative
// to its parent; for the others it is in screen coordinates.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    QWidget* w = GetWidgetExterieur();
    if (!w) return;
    CWnd* reference = pAlternateOwner ? pAlternateOwner : (m_dwStyle & WS_CHILD) ? GetParent() : GetOwner();
    QRect zone;
    if (reference && reference->GetWidgetExterieur()) {
        QWidget* r = reference->GetWidgetExterieur();
        zone = (m_dwStyle & WS_CHILD) ? QRect(QPoint(0, 0), r->size()) : QRect(r->mapToGlobal(QPoint(0, 0)), r->size());
    } else if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        zone = ecran->availableGeometry();
    }
    if (!zone.isValid()) return;
    // With a zone at (100, 100) of 800 by 600, Qt's centre is (499, 399), and a window of 400 by
    // 300 gets its corner at (299, 249).
    QPoint coin = zone.center() - QPoint(w->width() / 2, w->height() / 2);
    // A window of its own stays on the screen of its owner's centre, whole where it fits, as
    // Windows keeps a centred dialog inside the work area (an owner at the screen's edge
    // would put half of it off the screen).
    QScreen* ecran = QGuiApplication::screenAt(zone.center());
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    if (!(m_dwStyle & WS_CHILD) && ecran) {
        const QRect visible = ecran->availableGeometry();
        // QRect::right is the last column inside, hence the + 1: on a screen from 0 to 1919 a
        // window 400 wide goes no further than 1520. The outer max comes last, so a window wider
        // than the screen keeps its left edge visible.
        coin.setX(std::max(visible.left(), std::min(coin.x(), visible.right() + 1 - w->width())));
        coin.setY(std::max(visible.top(), std::min(coin.y(), visible.bottom() + 1 - w->height())));
    }
    w->move(coin);
}

void CWnd::MapDialogRect(LPRECT rect) const
{
    if (!rect) return;
    const QFont police = m_pWidget ? m_pWidget->font() : QApplication::font();
    *rect = UnitesDialogueVersPixels(*rect, BaseUnitesDialogue(police));
}

// Showing

BOOL CWnd::ShowWindow(int nCmdShow)
{
    // The result is the visibility before the call, as in Win32, and says nothing about success.
    QWidget* w = GetWidgetExterieur();
    if (!w) return FALSE;
    const BOOL avant = w->isVisible();
    // A main window placed by default stays maximised through the plain showings of its start
    // until a state or a place is given to it.
    const bool normal = nCmdShow == SW_SHOWNORMAL || nCmdShow == SW_SHOW || nCmdShow == SW_SHOWDEFAULT;
    if (m_bAgrandiAuPremierAffichage && normal) nCmdShow = SW_SHOWMAXIMIZED;
    // Minimising, restoring and showing without activation are explicit states and end the rule;
    // hiding is not, so a window hidden during the start still comes up maximised.
    if (!normal && nCmdShow != SW_HIDE) m_bAgrandiAuPremierAffichage = false;
    switch (nCmdShow) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOWMAXIMIZED: w->showMaximized(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: w->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: w->showNormal(); break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        // Qt reads this attribute when the widget is shown. It is set for this one call only, so
        // that a later ordinary show activates the window again.
        w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->show();
        w->setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    default: w->show(); break;
    }
    return avant;
}

BOOL CWnd::IsWindowVisible() const
{
    const QWidget* w = GetWidgetExterieur();
    return w && w->isVisible();
}

BOOL CWnd::IsWindowEnabled() const { return m_pWidget && m_pWidget->isEnabled(); }

// Returns whether the window was disabled before, as Win32 does. Qt also reports a widget as
// disabled when its parent is, whereas the WS_DISABLED bit follows just this window's own setting.
BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_pWidget) return FALSE;
    const BOOL desactivee = !m_pWidget->isEnabled();
    m_pWidget->setEnabled(bEnable != FALSE);
    if (bEnable)
        m_dwStyle &= ~WS_DISABLED;
    else
        m_dwStyle |= WS_DISABLED;
    return desactivee;
}

BOOL CWnd::IsIconic() const
{
    const QWidget* w = GetWidgetExterieur();
    return w && w->isMinimized();
}

BOOL CWnd::IsZoomed() const
{
    const QWidget* w = GetWidgetExterieur();
    return w && w->isMaximized();
}

void CWnd::Invalidate(BOOL)
{
    if (m_pWidget) m_pWidget->update();
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL)
{
    if (!m_pWidget) return;
    if (rect)
        m_pWidget->update(QtDeRect(*rect));
    else
        m_pWidget->update();
}

// repaint paints at once, inside this call. It is not done during a painting, because Qt does not
// allow a widget's paint event to be entered again, nor for a hidden widget, which has nothing to
// draw.
void CWnd::UpdateWindow()
{
    if (!m_pWidget || m_nDessins > 0 || !m_pWidget->isVisible()) return;
    m_pWidget->repaint();
}

BOOL CWnd::RedrawWindow(LPCRECT rect, void*, UINT flags)
{
    if (!m_pWidget) return FALSE;
    // Invalidation comes first, so that an immediate update requested by the same call covers the
    // new area.
    if (flags & RDW_INVALIDATE) InvalidateRect(rect);
    if (flags & RDW_UPDATENOW) UpdateWindow();
    return TRUE;
}

void CWnd::SetRedraw(BOOL bRedraw) { SendMessage(WM_SETREDRAW, bRedraw); }

// Text

void CWnd::AppliqueTexte(const char* texte)
{
    m_strTexte = texte ? texte : "";
    // Only a top-level widget shows its text as a title; for a child the base class just stores
    // it.
    if (m_pWidget && m_pWidget->isWindow()) m_pWidget->setWindowTitle(QtAffiche(m_strTexte));
}

CString CWnd::LitTexte() const { return m_strTexte; }

// Goes through WM_SETTEXT and not to AppliqueTexte directly, so that a handler sees the change and
// a call from another thread is carried out on the interface thread.
void CWnd::SetWindowText(LPCTSTR texte) { SendMessage(WM_SETTEXT, 0, LPARAM(texte ? texte : "")); }

int CWnd::GetWindowText(LPTSTR texte, int nMaxCount) const
{
    if (!texte || nMaxCount <= 0) return 0;
    return int(::SendMessage(m_hWnd, WM_GETTEXT, WPARAM(nMaxCount), LPARAM(texte)));
}

void CWnd::GetWindowText(CString& texte) const
{
    const int n = GetWindowTextLength();
    std::string tampon(size_t(n) + 1, '\0');
    // The number actually copied decides the length of the string, not the length asked for
    // before; if the window is gone both calls give 0 and the text becomes empty.
    const int lus = int(::SendMessage(m_hWnd, WM_GETTEXT, WPARAM(n + 1), LPARAM(tampon.data())));
    texte = CString(tampon.data(), lus);
}

int CWnd::GetWindowTextLength() const { return int(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0)); }

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) { SendMessage(WM_SETFONT, WPARAM(pFont), bRedraw); }

// Family

CWnd* CWnd::GetParent() const
{
    // Relations are stored as handles and looked up at each use, so a parent or owner that has
    // been destroyed gives null instead of a stale pointer. For a window that is not a child, the
    // parent is its owner, as in Win32.
    if (m_dwStyle & WS_CHILD) return FromHandle(m_hWndParent);
    return FromHandle(m_hWndOwner);
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    CWnd* ancien = GetParent();
    QWidget* w = GetWidgetExterieur();
    if (!w) return ancien;
    if (m_dwStyle & WS_CHILD) {
        m_hWndParent = pWndNewParent ? pWndNewParent->m_hWnd : nullptr;
        // Qt hides a widget when its parent changes, so the visibility is read before and restored
        // after.
        const bool visible = w->isVisible();
        w->setParent(pWndNewParent ? pWndNewParent->GetWidgetClient() : nullptr);
        if (visible) w->show();
    } else {
        m_hWndOwner = pWndNewParent ? pWndNewParent->m_hWnd : nullptr;
    }
    return ancien;
}

// An owner set by SetOwner comes first. For a child this does not change GetParent, so its
// notifications still go to the real parent.
CWnd* CWnd::GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }

void CWnd::SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr; }

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* w = this;
    while (w && (w->m_dwStyle & WS_CHILD)) {
        CWnd* parent = FromHandle(w->m_hWndParent);
        if (!parent) break;
        w = parent;
    }
    return const_cast<CWnd*>(w);
}

// Starts above this window, so a frame does not find itself. A dialog finds the frame that owns
// it, because GetParent gives the owner there; beyond the first window that is not a child the
// climb stops.
CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent()) {
        if (w->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(w);
        if (!(w->m_dwStyle & WS_CHILD)) break;
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* cadre =
        IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    while (cadre && cadre->GetParentFrame()) cadre = cadre->GetParentFrame();
    return cadre;
}

// Follows parents only, not owners: a dialog owned by this window is not its child, and neither is
// the window itself.
BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    for (const CWnd* w = pWnd; w && (w->m_dwStyle & WS_CHILD);) {
        CWnd* parent = FromHandle(w->m_hWndParent);
        if (parent == this) return TRUE;
        w = parent;
    }
    return FALSE;
}

// Siblings come in the order GetEnfants gives, which is that of Qt's child lists. Null at either
// end of the list, and for a window without a parent when anything but its owner or first child is
// asked for.
CWnd* CWnd::GetWindow(UINT nCmd) const
{
    if (nCmd == GW_OWNER) return FromHandle(m_hWndOwner);
    if (nCmd == GW_CHILD) {
        const std::vector<CWnd*> enfants = GetEnfants();
        return enfants.empty() ? nullptr : enfants.front();
    }
    CWnd* parent = (m_dwStyle & WS_CHILD) ? FromHandle(m_hWndParent) : nullptr;
    if (!parent) return nullptr;
    const std::vector<CWnd*> freres = parent->GetEnfants();
    auto i = std::find(freres.begin(), freres.end(), this);
    if (i == freres.end()) return nullptr;
    switch (nCmd) {
    case GW_HWNDFIRST: return freres.front();
    case GW_HWNDLAST: return freres.back();
    case GW_HWNDNEXT: return i + 1 == freres.end() ? nullptr : *(i + 1);
    case GW_HWNDPREV: return i == freres.begin() ? nullptr : *(i - 1);
    default: return nullptr;
    }
}

// Direct children only; when several share an identifier the first in child order is returned.
CWnd* CWnd::GetDlgItem(int nID) const
{
    for (CWnd* enfant : GetEnfants())
        if (enfant->m_nID == UINT(nID)) return enfant;
    return nullptr;
}

// Where a direct child has the identifier, a match deeper inside that child is preferred to the
// child itself. Without such a child, the branches are searched in depth, one after the other.
CWnd* CWnd::GetDescendantWindow(int nID) const
{
    if (CWnd* enfant = GetDlgItem(nID)) {
        if (CWnd* petit = enfant->GetDescendantWindow(nID)) return petit;
        return enfant;
    }
    for (CWnd* enfant : GetEnfants())
        if (CWnd* w = enfant->GetDescendantWindow(nID)) return w;
    return nullptr;
}

int CWnd::SetDlgCtrlID(int nID)
{
    const int ancien = int(m_nID);
    m_nID = UINT(nID);
    return ancien;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    // The controls that take the focus with Tab, in tab order, within this window.
    std::vector<CWnd*> ordre;
    std::vector<CWnd*> pile = GetEnfants();
    std::function<void(CWnd*)> ajoute = [&](CWnd* w) {
        QWidget* q = w->GetWidget();
        // Visibility is judged relative to this window, so the order can be worked out before the
        // dialog itself is shown.
        if (q && q->isVisibleTo(m_pWidget) && q->isEnabled() && (q->focusPolicy() & Qt::TabFocus)) ordre.push_back(w);
        for (CWnd* e : w->GetEnfants()) ajoute(e);
    };
    for (CWnd* w : pile) ajoute(w);
    if (ordre.empty()) return nullptr;
    // The list wraps at both ends. With A, B and C, next after C is A and previous before A is C.
    // A null control, or one that is not in the list, for example because it is disabled, leads to
    // the first, or to the last when going backwards.
    auto i = std::find(ordre.begin(), ordre.end(), pWndCtl);
    if (i == ordre.end()) return bPrevious ? ordre.back() : ordre.front();
    if (bPrevious) return i == ordre.begin() ? ordre.back() : *(i - 1);
    return i + 1 == ordre.end() ? ordre.front() : *(i + 1);
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (!pWndCtl) return nullptr;
    const std::vector<CWnd*> enfants = GetEnfants();
    auto i = std::find(enfants.begin(), enfants.end(), pWndCtl);
    if (i == enfants.end()) return nullptr;
    // The group runs from a control with WS_GROUP to the control before the next one.
    auto debut = i;
    while (debut != enfants.begin() && !((*debut)->m_dwStyle & WS_GROUP)) --debut;
    // The search starts after the current control, so that a control that itself opens the group
    // does not also end it. With R1 (WS_GROUP), R2, R3, OK (WS_GROUP), next after R3 is R1 and
    // previous before R1 is R3.
    auto fin = i + 1;
    while (fin != enfants.end() && !((*fin)->m_dwStyle & WS_GROUP)) ++fin;
    if (bPrevious) return i == debut ? *(fin - 1) : *(i - 1);
    return i + 1 == fin ? *debut : *(i + 1);
}

void CWnd::SetDlgItemText(int nID, LPCTSTR texte)
{
    if (CWnd* w = GetDlgItem(nID)) w->SetWindowText(texte);
}

int CWnd::GetDlgItemText(int nID, CString& texte) const
{
    texte.Empty();
    if (CWnd* w = GetDlgItem(nID)) w->GetWindowText(texte);
    return texte.GetLength();
}

int CWnd::GetDlgItemText(int nID, LPTSTR texte, int nMaxCount) const
{
    CWnd* w = GetDlgItem(nID);
    if (!w) {
        if (texte && nMaxCount > 0) texte[0] = 0;
        return 0;
    }
    return w->GetWindowText(texte, nMaxCount);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString texte;
    if (bSigned)
        texte.Format("%d", int(nValue));
    else
        texte.Format("%u", nValue);
    SetDlgItemText(nID, texte);
}

// The whole trimmed text must be a number that fits: " 42 " gives 42, "12a" gives 0 with
// *pTranslated false. Since 0 is also a possible value, pTranslated alone tells the two apart. A
// signed -1 comes back as 4294967295 and is to be cast to int by the caller.
UINT CWnd::GetDlgItemInt(int nID, BOOL* pTranslated, BOOL bSigned) const
{
    CString texte;
    GetDlgItemText(nID, texte);
    texte.Trim();
    // 64 bits hold both the signed and the unsigned 32-bit range, so the limits can be checked
    // after the conversion; a longer number is already refused by from_chars.
    long long valeur = 0;
    const char* debut = texte.c_str();
    const char* fin = debut + texte.GetLength();
    const auto r = std::from_chars(debut, fin, valeur);
    const bool ok = r.ec == std::errc() && r.ptr == fin && texte.GetLength() > 0 &&
                    (bSigned ? (valeur >= INT32_MIN && valeur <= INT32_MAX) : (valeur >= 0 && valeur <= UINT32_MAX));
    if (pTranslated) *pTranslated = ok;
    return ok ? UINT(valeur) : 0;
}

void CWnd::CheckDlgButton(int nID, UINT nCheck) { SendDlgItemMessage(nID, BM_SETCHECK, nCheck); }

UINT CWnd::IsDlgButtonChecked(int nID) const
{
    CWnd* w = GetDlgItem(nID);
    return w ? UINT(w->SendMessage(BM_GETCHECK)) : 0;
}

// The buttons must have consecutive identifiers. Each is set explicitly, so an nIDCheck outside
// the range clears the whole group.
void CWnd::CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck)
{
    for (int id = nIDFirst; id <= nIDLast; ++id) CheckDlgButton(id, id == nIDCheck ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirst, int nIDLast) const
{
    for (int id = nIDFirst; id <= nIDLast; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* w = GetDlgItem(nID);
    return w ? w->SendMessage(message, wParam, lParam) : 0;
}

// Styles

DWORD CWnd::GetStyle() const
{
    DWORD style = m_dwStyle & ~(WS_VISIBLE | WS_DISABLED | WS_MAXIMIZE | WS_MINIMIZE);
    const QWidget* w = GetWidgetExterieur();
    if (w) {
        if (w->isVisible()) style |= WS_VISIBLE;
        if (!m_pWidget->isEnabled()) style |= WS_DISABLED;
        if (w->isMaximized()) style |= WS_MAXIMIZE;
        if (w->isMinimized()) style |= WS_MINIMIZE;
    } else {
        style = m_dwStyle;
    }
    return style;
}

// Starts from GetStyle, so that the bits Qt may have changed are current. FALSE means that the
// style already was as asked, not that something failed.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD ancien = GetStyle();
    const DWORD nouveau = (ancien & ~dwRemove) | dwAdd;
    if (nouveau == ancien) return FALSE;
    m_dwStyle = nouveau;
    AppliqueStyle(ancien, nouveau);
    // The added flags make SetWindowPos ignore the zeros given for place and size, leaving such
    // requests as SWP_FRAMECHANGED.
    if (nFlags) SetWindowPos(nullptr, 0, 0, 0, 0, nFlags | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD nouveau = (m_dwExStyle & ~dwRemove) | dwAdd;
    if (nouveau == m_dwExStyle) return FALSE;
    m_dwExStyle = nouveau;
    if (nFlags) SetWindowPos(nullptr, 0, 0, 0, 0, nFlags | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}

// Acts only on bits that differ between the two styles. Showing does not activate the window, and
// a widget that refuses focus altogether is not given a focus policy by WS_TABSTOP.
void CWnd::AppliqueStyle(DWORD ancien, DWORD nouveau)
{
    if ((ancien ^ nouveau) & WS_VISIBLE) ShowWindow((nouveau & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
    if (((ancien ^ nouveau) & WS_DISABLED) && m_pWidget) m_pWidget->setEnabled(!(nouveau & WS_DISABLED));
    if (((ancien ^ nouveau) & WS_TABSTOP) && m_pWidget && m_pWidget->focusPolicy() != Qt::NoFocus)
        m_pWidget->setFocusPolicy((nouveau & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}

// Focus and capture

CWnd* CWnd::SetFocus()
{
    CWnd* ancien = GetFocus();
    if (m_pWidget) m_pWidget->setFocus(Qt::OtherFocusReason);
    // Some windows receive their keys in a QWindow of their own, named by GetSurfaceFocus; widget
    // focus alone would not bring the keyboard there.
    if (QWindow* surface = GetSurfaceFocus()) surface->requestActivate();
    return ancien;
}

CWnd* CWnd::GetFocus()
{
    // When such a surface has the focus, the application's focus widget does not name its window,
    // so the focus window is examined first.
    if (QWindow* fenetre = QGuiApplication::focusWindow())
        if (CWnd* w = NCPont::FenetreExacte(fenetre)) return w;
    return NCPont::FenetreDeObjet(QApplication::focusWidget());
}

CWnd* CWnd::SetCapture()
{
    CWnd* ancien = GetCapture();
    Systeme().SetCapture(m_hWnd);
    // The capture is recorded in any case, but Qt's grab is asked for only when the widget is
    // visible, as Qt cannot grab the mouse for a hidden one.
    if (m_pWidget && m_pWidget->isVisible()) m_pWidget->grabMouse();
    return ancien;
}

CWnd* CWnd::GetCapture() { return FromHandle(Systeme().GetCapture()); }

CWnd* CWnd::SetActiveWindow()
{
    CWnd* ancien = GetActiveWindow();
    if (QWidget* w = GetWidgetExterieur()) w->window()->activateWindow();
    return ancien;
}

CWnd* CWnd::GetActiveWindow() { return NCPont::FenetreDeObjet(QApplication::activeWindow()); }

BOOL CWnd::SetForegroundWindow()
{
    QWidget* w = GetWidgetExterieur();
    if (!w) return FALSE;
    w->window()->raise();
    w->window()->activateWindow();
    return TRUE;
}

void CWnd::BringWindowToTop()
{
    if (QWidget* w = GetWidgetExterieur()) w->raise();
}

// Timers

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    if (!m_pWidget) return 0;
    KillTimer(nIDEvent);
    const int idQt = m_pWidget->startTimer(int(std::max<UINT>(nElapse, 1u)), Qt::PreciseTimer);
    if (idQt == 0) return 0;
    m_timers[nIDEvent] = Timer{idQt, lpfnTimer};
    return nIDEvent ? nIDEvent : 1;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    auto i = m_timers.find(nIDEvent);
    if (i == m_timers.end()) return FALSE;
    if (m_pWidget) m_pWidget->killTimer(i->second.idQt);
    m_timers.erase(i);
    return TRUE;
}

// The way back from Qt's timer number, which is all a timer event carries, to the identifier and
// the callback the program knows. False for a Qt timer that SetTimer did not start.
bool CWnd::TrouveTimer(int idQt, UINT_PTR& nIDEvent, TIMERPROC& rappel) const
{
    for (const auto& [id, t] : m_timers) {
        if (t.idQt != idQt) continue;
        nIDEvent = id;
        rappel = t.rappel;
        return true;
    }
    return false;
}

// Menus

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(m_hMenuFenetre); }

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    m_hMenuFenetre = pMenu ? pMenu->m_hMenu : nullptr;
    DrawMenuBar();
    return TRUE;
}

void CWnd::DrawMenuBar() {}

// Data exchange

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange echange(this, bSaveAndValidate);
    try {
        DoDataExchange(&echange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return NCBoitesMessage::Affiche(this, lpszText, lpszCaption, nType);
}

QWindow* CWnd::GetSurfaceFocus() const { return nullptr; }

// Sent, not posted, so the parent has finished when this returns, and may have destroyed this
// control. Identifier 1001 (0x3E9) with code 5 gives a wParam of 0x000503E9.
void CWnd::NotifieCommande(UINT code)
{
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), LPARAM(m_hWnd));
}

// The caller supplies the structure, often a larger one that begins with NMHDR; the three header
// fields are filled here. As the call waits for the parent, a structure on the caller's stack is
// enough. 0 when there is no parent.
LRESULT CWnd::NotifieParent(NMHDR* entete, UINT code)
{
    entete->hwndFrom = m_hWnd;
    entete->idFrom = UINT_PTR(GetDlgCtrlID());
    entete->code = code;
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(WM_NOTIFY, WPARAM(entete->idFrom), LPARAM(entete)) : 0;
}

// Calls by handle

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    NCSystemeFenetres& s = Systeme();
    if (!s.IsThreadInterface()) {
        // From another thread the message is queued and the sender waits for its answer; the
        // wait ends too when the window goes away before the message is handled.
        auto etat = std::make_shared<NCEtatEnvoi>();
        {
            // The lock covers the lookup and the posting together, so the window cannot be
            // withdrawn between the two. It ends with this block, before the wait: Detache needs
            // it on the interface thread, and holding it while waiting could block both threads.
            std::lock_guard<std::recursive_mutex> garde(s.VerrouFenetres());
            CWnd* w = s.TrouveFenetre(hWnd);
            QObject* cible = w ? w->GetObjetMessages() : nullptr;
            if (!cible) return 0;
            QCoreApplication::postEvent(cible, new NCEvenementMessage(hWnd, message, wParam, lParam, etat));
        }
        std::unique_lock<std::mutex> attente(etat->verrou);
        etat->fini.wait(attente, [&] { return etat->termine; });
        return etat->resultat;
    }
    CWnd* w = s.TrouveFenetre(hWnd);
    if (!w) return 0;
    // On the interface thread the call is direct: the message overtakes those in the queue, and
    // its handler runs inside the caller's own work.
    return w->WindowProc(message, wParam, lParam);
}

// Returns before the message is handled, so what lParam points to must stay valid until then. The
// answer tells only whether the message was queued.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    NCSystemeFenetres& s = Systeme();
    std::lock_guard<std::recursive_mutex> garde(s.VerrouFenetres());
    CWnd* w = s.TrouveFenetre(hWnd);
    QObject* cible = w ? w->GetObjetMessages() : nullptr;
    if (!cible) return FALSE;
    QCoreApplication::postEvent(cible, new NCEvenementMessage(hWnd, message, wParam, lParam));
    return TRUE;
}

BOOL IsWindow(HWND hWnd) { return Systeme().TrouveFenetre(hWnd) != nullptr; }

BOOL IsWindowVisible(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w && w->IsWindowVisible();
}

BOOL DestroyWindow(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w ? w->DestroyWindow() : FALSE;
}

HWND GetParent(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    CWnd* p = w ? w->GetParent() : nullptr;
    return p ? p->m_hWnd : nullptr;
}

HWND GetFocus()
{
    CWnd* w = CWnd::GetFocus();
    return w ? w->m_hWnd : nullptr;
}

HWND SetFocus(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    CWnd* ancien = w ? w->SetFocus() : nullptr;
    return ancien ? ancien->m_hWnd : nullptr;
}

BOOL ReleaseCapture()
{
    NCSystemeFenetres& s = Systeme();
    CWnd* w = CWnd::FromHandle(s.GetCapture());
    // The capture is cleared before the message goes out, so a WM_CAPTURECHANGED handler that
    // calls GetCapture no longer finds this window, and one that calls ReleaseCapture sends no
    // second message.
    s.SetCapture(nullptr);
    if (QWidget* q = QWidget::mouseGrabber()) q->releaseMouse();
    if (w) w->SendMessage(WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

UINT RegisterWindowMessage(LPCSTR nom) { return Systeme().EnregistreMessage(nom); }

// A null class or title matches anything; a given title must be equal as a whole. The title is
// read by message, so windows that answer WM_GETTEXT themselves are found by the text they give.
HWND FindWindow(LPCSTR classe, LPCSTR titre)
{
    CWnd* w = Systeme().TrouveFenetre([&](CWnd& f) {
        if (classe && f.GetNomClasse() != classe) return false;
        if (!titre) return true;
        CString texte;
        f.GetWindowText(texte);
        return texte == titre;
    });
    return w ? w->m_hWnd : nullptr;
}

void PostQuitMessage(int nExitCode)
{
    // As a message of the queue: the loops end once what is being handled is done.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app, [nExitCode] { NCSystemeFenetres::Instance().TermineBoucles(nExitCode); }, Qt::QueuedConnection);
}

SHORT GetKeyState(int nVirtKey)
{
    const NCSystemeFenetres& s = Systeme();
    // Bit 15 says that the key is down, which makes the result negative, and bit 0 that it is
    // toggled: Caps Lock held down while on gives 0x8001.
    SHORT etat = 0;
    if (s.IsToucheEnfoncee(UINT(nVirtKey))) etat = SHORT(0x8000);
    if (s.IsToucheBasculee(UINT(nVirtKey))) etat |= 1;
    return etat;
}

// Mouse buttons are asked of Qt; other keys come from the state the layer tracks, the same as for
// GetKeyState.
SHORT GetAsyncKeyState(int vKey)
{
    if (vKey == VK_LBUTTON || vKey == VK_RBUTTON || vKey == VK_MBUTTON) {
        const Qt::MouseButtons b = QGuiApplication::mouseButtons();
        const bool bas = (vKey == VK_LBUTTON && (b & Qt::LeftButton)) ||
                         (vKey == VK_RBUTTON && (b & Qt::RightButton)) ||
                         (vKey == VK_MBUTTON && (b & Qt::MiddleButton));
        return bas ? SHORT(0x8000) : 0;
    }
    return GetKeyState(vKey);
}

BOOL GetCursorPos(LPPOINT point)
{
    if (!point) return FALSE;
    const QPoint p = QCursor::pos();
    *point = POINT{p.x(), p.y()};
    return TRUE;
}

// Gives the cursor's place at the time of the call. Each coordinate takes 16 bits and must be read
// back as signed: x = -5, on a screen to the left of the primary one, is stored as 0xFFFB.
DWORD GetMessagePos()
{
    const QPoint p = QCursor::pos();
    return DWORD(MAKELONG(p.x(), p.y()));
}

// Milliseconds of a clock that does not go backwards, cut to a DWORD. With 32 bits it returns to 0
// after about 49.7 days, so times are to be compared by unsigned subtraction: from 0xFFFFFFFB to 5
// is 10 milliseconds.
DWORD GetTickCount()
{
    using namespace std::chrono;
    return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

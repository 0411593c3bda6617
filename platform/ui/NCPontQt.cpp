/*
 * Turns each Qt event into a window message, sends it through the window and translates the
 * outcome back into Qt's answer. Evenement picks the message; mouse buttons and keys first go
 * through Pretraduit, which can consume them, then EnvoieMessage runs the window's handler and
 * Reponse or the case itself answers Qt. Events arrive from a widget's own event method or from
 * NCFiltrePont, and the two differ in how Qt's handling is run afterwards. Key state is kept in
 * NCSystemeFenetres and is updated before the handlers run, so that they read the current state.
 */
#include "platform/ui/NCPontQt.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCEvenementMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/ReleveDialogues.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/ToucheVirtuelle.h"

namespace {

// Dynamic property that ties a Qt object to its window. It holds the handle, not the CWnd pointer,
// so every lookup goes through CWnd::FromHandle.
const char* const kProprieteHandle = "nc_hwnd";

DWORD TempsMessage(const QInputEvent* e) { return DWORD(e ? e->timestamp() : 0); }

// Combines held buttons and modifiers into the MK_ flags: left button with Ctrl gives 0x0001 |
// 0x0008 = 0x0009.
WPARAM EtatBoutons(Qt::MouseButtons boutons, Qt::KeyboardModifiers modificateurs)
{
    WPARAM w = 0;
    if (boutons & Qt::LeftButton) w |= MK_LBUTTON;
    if (boutons & Qt::RightButton) w |= MK_RBUTTON;
    if (boutons & Qt::MiddleButton) w |= MK_MBUTTON;
    if (modificateurs & Qt::ShiftModifier) w |= MK_SHIFT;
    if (modificateurs & Qt::ControlModifier) w |= MK_CONTROL;
    return w;
}

// The modifier keys as the event tells them, for GetKeyState.
void NoteModificateurs(Qt::KeyboardModifiers m)
{
    NCSystemeFenetres& s = NCSystemeFenetres::Instance();
    const struct {
        Qt::KeyboardModifier bit;
        UINT vk, gauche, droite;
    } paires[] = {{Qt::ShiftModifier, VK_SHIFT, VK_LSHIFT, VK_RSHIFT},
                  {Qt::ControlModifier, VK_CONTROL, VK_LCONTROL, VK_RCONTROL},
                  {Qt::AltModifier, VK_MENU, VK_LMENU, VK_RMENU}};
    for (const auto& p : paires) {
        const bool bas = (m & p.bit) != 0;
        // A modifier absent from the event clears the general code and both sided codes, so a key
        // released while another application had the focus does not stay down here.
        if (!bas) {
            if (s.IsToucheEnfoncee(p.vk)) s.NoteTouche(p.vk, false);
            if (s.IsToucheEnfoncee(p.gauche)) s.NoteTouche(p.gauche, false);
            if (s.IsToucheEnfoncee(p.droite)) s.NoteTouche(p.droite, false);
        } else if (!s.IsToucheEnfoncee(p.vk)) {
            s.NoteTouche(p.vk, true);
            // The flags do not tell left from right: the left key is assumed unless the right one
            // is already noted as down.
            if (!s.IsToucheEnfoncee(p.droite)) s.NoteTouche(p.gauche, true);
        }
    }
}

// Gives 0 for a key without a virtual-key code; callers must test for it before building a key
// message.
UINT CodeToucheDe(const QKeyEvent* k)
{
    unsigned m = unsigned(k->modifiers());
    if (k->modifiers() & Qt::KeypadModifier) m |= NC_MODIFICATEUR_PAVE;
    return ToucheVirtuelleDeCleQt(k->key(), m);
}

// Alt and F10 are named by code because they are system keys even when the event carries no Alt
// modifier.
bool IsSysteme(const QKeyEvent* k, UINT vk)
{
    return (k->modifiers() & Qt::AltModifier) || vk == VK_MENU || vk == VK_F10;
}

// A key event reaches the focus widget first; Qt then hands an event nobody took to the
// parents, which are not windows of their own for Windows: a delivery to an ancestor of the
// focus widget is such a hand-on.
bool IsPremiereLivraison(const QObject* objet)
{
    // A QWindow is not a QWidget, so it has to leave here, before the cast below. For widgets,
    // with the focus in an editor inside a combo box, the delivery to the editor is the first one
    // and the delivery to the combo box is not.
    if (objet->isWindowType()) return true;
    const QWidget* focus = QApplication::focusWidget();
    return !focus || focus == objet || !static_cast<const QWidget*>(objet)->isAncestorOf(focus);
}

// The message loop's pre-translation of one input message: the application, then each
// window from the target up to its top-level window.
bool Pretraduit(MSG& msg)
{
    // True means the message is consumed and must not be dispatched. Exceptions stop here because
    // they must not travel through Qt's event delivery.
    try {
        CWinApp* app = AfxGetApp();
        if (app) return app->PreTranslateMessage(&msg) != FALSE;
        return CWnd::WalkPreTranslateTree(nullptr, &msg) != FALSE;
    } catch (...) {
        // A handler that failed takes the message with it.
        NCSystemeFenetres::Instance().CaptureException(std::current_exception());
        return true;
    }
}

// The point is the cursor's screen position when the message is built, whatever coordinates lParam
// carries.
MSG MessageDe(CWnd* w, UINT message, WPARAM wParam, LPARAM lParam, const QInputEvent* e)
{
    MSG msg{};
    msg.hwnd = w->m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = TempsMessage(e);
    const QPoint p = QCursor::pos();
    msg.pt = POINT{p.x(), p.y()};
    return msg;
}

// Runs one message of a Qt event through the window; catches what a handler throws.
struct Envoi {
    // Filled in by EnvoieDepuisQt: whether Qt's own handling was run or asked for, and what it
    // answered. Reponse bases its answer on these two.
    bool defautFait = false;
    bool resultatDefaut = false;
    LRESULT resultat = 0;
};

void EnvoieMessage(CWnd* w, UINT message, WPARAM wParam, LPARAM lParam, QEvent* e, const NCAppelDefaut& defaut,
                   Envoi& envoi)
{
    NCSystemeFenetres& s = NCSystemeFenetres::Instance();
    // EntreEnvoi and SortEnvoi must stay paired. The catch swallows the exception, so SortEnvoi is
    // reached after a failure too, with the result still 0 if the handler threw before giving one.
    s.EntreEnvoi();
    try {
        envoi.resultat =
            w->EnvoieDepuisQt(message, wParam, lParam, e, defaut, &envoi.defautFait, &envoi.resultatDefaut);
    } catch (...) {
        s.CaptureException(std::current_exception());
    }
    s.SortEnvoi();
    // Painting is left out, as MFC does not count WM_PAINT among the messages that restart idle
    // work.
    if (message != WM_PAINT) s.NoteMessage();
}

// With a function, Qt's handling runs at once and its answer is returned. Without one, the event
// is marked to be let through, so Qt's handling runs only after the filter has returned.
bool AppelleDefaut(const NCAppelDefaut& defaut, QEvent* e, bool* laisserPasser)
{
    if (defaut.appel) return defaut.appel(defaut.objet, e);
    if (laisserPasser) *laisserPasser = true;
    return false;
}

// What the object answers to Qt once the message was handled.
bool Reponse(const Envoi& envoi, QEvent* e, bool* laisserPasser)
{
    // Qt's handling decides the answer when it took part; through a filter, a false answer lets
    // the event go on to the object. Otherwise the handler dealt with the event, which is accepted
    // so that Qt does not offer it to the parents.
    if (envoi.defautFait) {
        if (laisserPasser && !envoi.resultatDefaut) *laisserPasser = true;
        return envoi.resultatDefaut;
    }
    e->accept();
    return true;
}

// The window of an object that is not its own Qt side: the window behind a focus widget of no
// window (the editor inside a combo box), for the pre-translation of its keys.
class FiltreApplication : public QObject {
protected:
    // An application filter sees the key before the widget does. Returning true stops it there;
    // returning false leaves the widget to handle it normally.
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
        // Objects with a window of their own are skipped: Evenement pre-translates their keys,
        // which would otherwise be done twice.
        if (!objet->isWidgetType() || NCPont::FenetreExacte(objet)) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (!IsPremiereLivraison(objet)) return false;
        CWnd* w = NCPont::FenetreDeObjet(objet);
        if (!w) return false;
        const UINT vk = CodeToucheDe(k);
        if (!vk) return false;
        NoteModificateurs(k->modifiers());
        NCSystemeFenetres::Instance().NoteTouche(vk, t == QEvent::KeyPress);
        const bool sys = IsSysteme(k, vk);
        const UINT message =
            t == QEvent::KeyPress ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
        // X11 key codes are 8 above the keyboard's scan codes: the A key arrives as 38 and goes
        // out as 30 (0x1E). Codes of 8 or less become 0.
        MSG msg = MessageDe(w, message, vk,
                            ParametreMessageTouche(1, k->nativeScanCode() > 8 ? k->nativeScanCode() - 8 : 0,
                                                   IsToucheEtendue(vk, k->modifiers() & Qt::KeypadModifier),
                                                   k->modifiers() & Qt::AltModifier, k->isAutoRepeat(),
                                                   t == QEvent::KeyRelease),
                            k);
        return Pretraduit(msg);
    }
};

} // namespace

namespace NCPont {

CWnd* FenetreExacte(const QObject* objet)
{
    if (!objet) return nullptr;
    // An object that was never marked gives an invalid QVariant, hence null.
    const QVariant v = objet->property(kProprieteHandle);
    if (!v.isValid()) return nullptr;
    return CWnd::FromHandle(reinterpret_cast<HWND>(uintptr_t(v.toULongLong())));
}

CWnd* FenetreDeObjet(const QObject* objet)
{
    // The search starts with the object itself and follows QObject parents, so the nearest marked
    // one wins. A null object gives null.
    for (const QObject* o = objet; o; o = o->parent())
        if (CWnd* w = FenetreExacte(o)) return w;
    return nullptr;
}

void MarqueObjet(QObject* objet, HWND h) { objet->setProperty(kProprieteHandle, qulonglong(uintptr_t(h))); }

// Only the window is told; the Qt object is being destroyed and is not touched.
void ObjetDetruit(CWnd* w, QObject*) { w->WidgetDetruitParQt(); }

void InstalleFiltreApplication()
{
    NCReleveDialogues::Installe();
    static QPointer<QObject> filtre;
    // Before the application exists nothing is installed, and a later call can still do it. The
    // filter is the application's child, so the QPointer becomes null when both go and a new
    // application gets a new filter.
    if (filtre || !QCoreApplication::instance()) return;
    auto* f = new FiltreApplication;
    f->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(f);
    filtre = f;
}

// A null laisserPasser means the call comes from the widget's own event method; NCFiltrePont
// passes a pointer. Several cases below rely on this to decide who accepts the event.
bool Evenement(CWnd* w, QObject* objet, QEvent* e, NCAppelDefaut defaut, bool* laisserPasser)
{
    const QEvent::Type type = e->type();
    Envoi envoi;
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        NoteModificateurs(m->modifiers());
        UINT message = WM_MOUSEMOVE;
        if (type != QEvent::MouseMove) {
            const int rang = m->button() == Qt::LeftButton     ? 0
                             : m->button() == Qt::RightButton  ? 1
                             : m->button() == Qt::MiddleButton ? 2
                                                               : -1;
            // Other buttons, such as back and forward, have no message here and go to Qt.
            if (rang < 0) return AppelleDefaut(defaut, e, laisserPasser);
            static const UINT messages[3][3] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
                                                {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
                                                {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}};
            // Column of the table: releasing the right button gives row 1, column 1, so
            // WM_RBUTTONUP.
            const int sorte = type == QEvent::MouseButtonPress ? 0 : type == QEvent::MouseButtonRelease ? 1 : 2;
            message = messages[rang][sorte];
        }
        const QPoint p = m->position().toPoint();
        // On a release, Qt has already taken the button out of buttons(), so its MK_ flag is
        // absent, as in Windows.
        const WPARAM wp = EtatBoutons(m->buttons(), m->modifiers());
        // Each coordinate keeps 16 bits and must be read back as signed: (-5, 10) packs to
        // 0x000AFFFB, whose low word is -5.
        const LPARAM lp = MAKELPARAM(p.x(), p.y());
        // Moves go straight to the window without pre-translation.
        if (message != WM_MOUSEMOVE) {
            MSG msg = MessageDe(w, message, wp, lp, m);
            if (Pretraduit(msg)) {
                e->accept();
                return true;
            }
        }
        if (type == QEvent::MouseButtonPress) {
            // A click activates the window's frame and view first, as WM_MOUSEACTIVATE does.
            const HWND h = w->m_hWnd;
            envoi = Envoi();
            // The low word 1 is HTCLIENT and the high word is the button message about to follow,
            // as WM_MOUSEACTIVATE expects.
            EnvoieMessage(w, WM_MOUSEACTIVATE,
                          WPARAM(w->GetTopLevelParent() ? w->GetTopLevelParent()->m_hWnd : nullptr),
                          MAKELPARAM(1, message), nullptr, NCAppelDefaut{}, envoi);
            if (CWnd::FromHandle(h) != w) return true;
            // The two "eat" answers swallow the click: the button message is not sent.
            if (envoi.resultat == MA_ACTIVATEANDEAT || envoi.resultat == MA_NOACTIVATEANDEAT) {
                e->accept();
                return true;
            }
            // Starts afresh so that the activation's result does not count as the click's.
            envoi = Envoi();
        }
        EnvoieMessage(w, message, wp, lp, e, defaut, envoi);
        const bool r = Reponse(envoi, e, laisserPasser);
        // Mouse messages go to one window: Qt does not hand them on to the parents.
        if (!laisserPasser || !*laisserPasser) {
            e->accept();
            return true;
        }
        // Reached only through a filter that lets the event go on to the observed object.
        return r;
    }
    case QEvent::Wheel: {
        auto* r = static_cast<QWheelEvent*>(e);
        NoteModificateurs(r->modifiers());
        const QPoint delta = r->angleDelta();
        // Vertical movement wins when both are present: (120, 0) is horizontal, (120, 120) is
        // vertical.
        const bool horizontal = delta.y() == 0 && delta.x() != 0;
        const int valeur = horizontal ? delta.x() : delta.y();
        // No rotation to report, so no message is sent and Qt handles the event.
        if (valeur == 0) return AppelleDefaut(defaut, e, laisserPasser);
        const QPoint g = r->globalPosition().toPoint();
        // The rotation is a signed 16-bit value in the high word: -120 becomes 0xFF88. Unlike the
        // button messages, the wheel carries screen coordinates.
        const WPARAM wp = MAKEWPARAM(WORD(EtatBoutons(r->buttons(), r->modifiers())), WORD(short(valeur)));
        EnvoieMessage(w, horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL, wp, MAKELPARAM(g.x(), g.y()), e, defaut, envoi);
        return Reponse(envoi, e, laisserPasser);
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool appui = type == QEvent::KeyPress;
        const UINT vk = CodeToucheDe(k);
        // A key event Qt hands on from a child to its parents reaches only the first window.
        const bool premiere = IsPremiereLivraison(objet);
        if (!premiere) return AppelleDefaut(defaut, e, laisserPasser);
        {
            NoteModificateurs(k->modifiers());
            if (vk) {
                NCSystemeFenetres& s = NCSystemeFenetres::Instance();
                s.NoteTouche(vk, appui);
                // The modifier flags cannot tell the side, but the native key symbol can. An
                // answer equal to vk means there is no sided code to note.
                const UINT cote = ToucheCoteeDeSymboleNatif(vk, k->nativeVirtualKey());
                if (cote != vk) s.NoteTouche(cote, appui);
            }
        }
        if (!vk) {
            // Past this point, a zero vk means a press that carries text: it sends no key-down,
            // only its characters.
            if (!appui || k->text().isEmpty()) return AppelleDefaut(defaut, e, laisserPasser);
        }
        const bool sys = vk && IsSysteme(k, vk);
        // A release passes true for the previous state because the key was down until then, as bit
        // 30 of WM_KEYUP tells in Windows.
        const LPARAM lp =
            ParametreMessageTouche(1, k->nativeScanCode() > 8 ? k->nativeScanCode() - 8 : 0,
                                   IsToucheEtendue(vk, k->modifiers() & Qt::KeypadModifier),
                                   k->modifiers() & Qt::AltModifier, appui ? k->isAutoRepeat() : true, !appui);
        const UINT message = appui ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
        if (vk) {
            MSG msg = MessageDe(w, message, vk, lp, k);
            if (Pretraduit(msg)) {
                e->accept();
                return true;
            }
        }
        const HWND h = w->m_hWnd;
        const QString texte = k->text();
        // Releases and keys without text need one message, with Qt's handling as its default.
        if (!appui || texte.isEmpty()) {
            EnvoieMessage(w, message, vk, lp, e, defaut, envoi);
            const bool r = Reponse(envoi, e, laisserPasser);
            // A key goes to one window: Qt does not hand it on to the parents.
            if (!laisserPasser) e->accept();
            return r;
        }
        // A key that types: its key-down message first (no default: the characters carry the
        // typing), then one character message a byte, the first one's default being Qt's
        // handling of the key.
        if (vk) {
            EnvoieMessage(w, message, vk, lp, nullptr, NCAppelDefaut{}, envoi);
            if (CWnd::FromHandle(h) != w) return true;
        }
        // The text is sent byte by byte, so a character that takes two bytes gives two messages.
        const CString octets = TexteDeQt(texte);
        Envoi caractere;
        for (int i = 0; i < octets.GetLength(); ++i) {
            Envoi un;
            // The cast to BYTE prevents sign extension: byte 0xE9 arrives as 0xE9, not as a huge
            // value.
            EnvoieMessage(w, sys ? WM_SYSCHAR : WM_CHAR, WPARAM(BYTE(octets[i])), lp, i == 0 ? e : nullptr,
                          i == 0 ? defaut : NCAppelDefaut{}, un);
            if (i == 0) caractere = un;
            // A character may close the window, as Enter can in a dialog; the remaining bytes are
            // then dropped.
            if (CWnd::FromHandle(h) != w) return true;
        }
        // The first character speaks for the whole key, since only it carried Qt's handling. If
        // the text gave no bytes, the event counts as handled.
        const bool r = Reponse(caractere, e, laisserPasser);
        if (!laisserPasser) e->accept();
        return r;
    }
    case QEvent::Resize: {
        // Qt lays the widget out first; the message then tells the new client size.
        const bool r = AppelleDefaut(defaut, e, laisserPasser);
        // Qt has already had its turn; emptying the default keeps WM_SIZE from running it again.
        defaut = NCAppelDefaut{};
        // The scroll bars are placed before the client size is read. An observed object other than
        // the window's widget reports its event's size instead.
        if (objet == w->GetWidget()) w->PlaceBarresDefilement();
        const QSize s = objet == w->GetWidget() ? w->TailleClient() : static_cast<QResizeEvent*>(e)->size();
        QWidget* exterieur = w->GetWidgetExterieur();
        WPARAM sorte = SIZE_RESTORED;
        // Minimized is tested first because a Qt window can be minimized and maximized at once.
        if (exterieur && exterieur->isMinimized())
            sorte = SIZE_MINIMIZED;
        else if (exterieur && exterieur->isMaximized())
            sorte = SIZE_MAXIMIZED;
        if (w->NoteTaille(int(sorte), s.width(), s.height()))
            EnvoieMessage(w, WM_SIZE, sorte, MAKELPARAM(s.width(), s.height()), nullptr, defaut, envoi);
        return r;
    }
    case QEvent::Move: {
        const bool r = AppelleDefaut(defaut, e, laisserPasser);
        const QPoint p = static_cast<QMoveEvent*>(e)->pos();
        EnvoieMessage(w, WM_MOVE, 0, MAKELPARAM(p.x(), p.y()), nullptr, NCAppelDefaut{}, envoi);
        return r;
    }
    case QEvent::Show:
    case QEvent::Hide: {
        const bool r = AppelleDefaut(defaut, e, laisserPasser);
        // Inner objects such as a viewport are shown and hidden too, but do not speak for the
        // window.
        if (objet != w->GetWidget() && objet != w->GetWidgetExterieur()) return r;
        EnvoieMessage(w, WM_SHOWWINDOW, type == QEvent::Show, 0, nullptr, NCAppelDefaut{}, envoi);
        return r;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool r = AppelleDefaut(defaut, e, laisserPasser);
        CWnd* autre = nullptr;
        // Qt changes its focus widget before it sends FocusOut, so this finds the window gaining
        // the focus; it is null when the focus leaves the application. For FocusIn the handle
        // stays null.
        if (type == QEvent::FocusOut) autre = NCPont::FenetreDeObjet(QApplication::focusWidget());
        const HWND h = autre ? autre->m_hWnd : nullptr;
        EnvoieMessage(w, type == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS, WPARAM(h), 0, nullptr, NCAppelDefaut{},
                      envoi);
        return r;
    }
    case QEvent::Paint:
    case QEvent::Expose: {
        // Qt also sends Expose when a surface stops being visible; there is nothing to paint then.
        if (type == QEvent::Expose && !(objet->isWindowType() && static_cast<QWindow*>(objet)->isExposed()))
            return AppelleDefaut(defaut, e, laisserPasser);
        EnvoieMessage(w, WM_PAINT, 0, 0, e, defaut, envoi);
        if (envoi.defautFait) return envoi.resultatDefaut;
        return true;
    }
    case QEvent::Close: {
        EnvoieMessage(w, WM_CLOSE, 0, 0, e, defaut, envoi);
        // Closing is the window's own business: it destroys itself (the default) or stays.
        e->ignore();
        return true;
    }
    case QEvent::Timer: {
        UINT_PTR id = 0;
        TIMERPROC rappel = nullptr;
        // Timers the window does not know, such as those Qt's widgets start for themselves, go to
        // Qt.
        if (!w->TrouveTimer(static_cast<QTimerEvent*>(e)->timerId(), id, rappel))
            return AppelleDefaut(defaut, e, laisserPasser);
        // A callback replaces WM_TIMER. As it bypasses EnvoieMessage, it needs its own catch and
        // its own NoteMessage.
        if (rappel) {
            try {
                rappel(w->m_hWnd, WM_TIMER, id, GetTickCount());
            } catch (...) {
                NCSystemeFenetres::Instance().CaptureException(std::current_exception());
            }
            NCSystemeFenetres::Instance().NoteMessage();
            return true;
        }
        EnvoieMessage(w, WM_TIMER, id, 0, nullptr, NCAppelDefaut{}, envoi);
        return true;
    }
    case QEvent::ContextMenu: {
        auto* c = static_cast<QContextMenuEvent*>(e);
        // The keyboard has no click position; Windows tells this by (-1, -1), which packs to
        // 0xFFFFFFFF.
        const QPoint g = c->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : c->globalPos();
        EnvoieMessage(w, WM_CONTEXTMENU, WPARAM(w->m_hWnd), MAKELPARAM(g.x(), g.y()), e, defaut, envoi);
        return Reponse(envoi, e, laisserPasser);
    }
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
        const bool r = AppelleDefaut(defaut, e, laisserPasser);
        // Qt tells every widget of a window about activation. Children and inner objects are
        // turned away so that WM_ACTIVATE goes to the top-level window.
        if (w->GetStyle() & WS_CHILD) return r;
        if (objet != w->GetWidget() && objet != w->GetWidgetExterieur()) return r;
        EnvoieMessage(w, WM_ACTIVATE, type == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE, 0, nullptr,
                      NCAppelDefaut{}, envoi);
        return r;
    }
    case QEvent::EnabledChange: {
        const bool r = AppelleDefaut(defaut, e, laisserPasser);
        // A QWindow surface fails the cast and sends no message.
        if (auto* widget = qobject_cast<QWidget*>(objet))
            EnvoieMessage(w, WM_ENABLE, widget->isEnabled(), 0, nullptr, NCAppelDefaut{}, envoi);
        return r;
    }
    default:
        if (int(type) == NC_EVENEMENT_MESSAGE) {
            auto* m = static_cast<NCEvenementMessage*>(e);
            // The window may have gone, or its handle may lead to another object, since the
            // message was posted.
            if (CWnd::FromHandle(m->hwnd) != w) return true;
            EnvoieMessage(w, m->message, m->wParam, m->lParam, nullptr, NCAppelDefaut{}, envoi);
            // Reached even when the handler threw, because EnvoieMessage catches the exception.
            if (m->etat) m->etat->Termine(envoi.resultat);
            return true;
        }
        return AppelleDefaut(defaut, e, laisserPasser);
    }
}

} // namespace NCPont

// The filter is the observed object's child and is deleted with it.
NCFiltrePont::NCFiltrePont(CWnd* fenetre, QObject* observe) : QObject(observe), m_pFenetre(fenetre)
{
    observe->installEventFilter(this);
}

bool NCFiltrePont::eventFilter(QObject* objet, QEvent* e)
{
    // After Detache the filter stays installed but lets everything through.
    if (!m_pFenetre || objet != parent()) return false;
    bool laisser = false;
    // The empty default leaves one way to run Qt's handling: returning false below, which delivers
    // the event to the object.
    const bool traite = NCPont::Evenement(m_pFenetre, objet, e, NCAppelDefaut{}, &laisser);
    if (laisser) return false;
    return traite;
}

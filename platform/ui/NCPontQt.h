#pragma once
// The bridge between a window of the layer and its Qt side. A window's Qt widget (or its
// QWindow surface) hands every event to Evenement, which turns it into the Windows message
// of the same meaning (mouse with packed positions, wheel deltas of 120, keys with virtual-key
// codes, size, paint, timers by id, focus, close), runs the pre-translation up the parent
// chain for input, and calls the window's WindowProc. Qt's own handling of the event is the
// window's default procedure: it runs only when the handler calls Default (or has no entry),
// except for the events Qt must always see (sizes, moves, showing, focus), which Qt handles
// first. An exception thrown by a handler is caught here and kept for the running loop.
#include <QEvent>
#include <QObject>
#include <utility>

#include "platform/ui/WinMessages.h"

class CWnd;
class QWidget;
class QWindow;

// How Qt's own handling of the event being dispatched is run: synchronously through a
// function, or (for an event filter) by letting the event through once the handler returns.
struct NCAppelDefaut {
    void* objet = nullptr;
    bool (*appel)(void* objet, QEvent* e) = nullptr;
};

// The event type of the messages posted to windows (PostMessage) and of the layer's own calls.
enum : int { NC_EVENEMENT_MESSAGE = QEvent::User + 0x0C10 };

namespace NCPont {

// Dispatches a Qt event of the object that carries window w; answers what QObject::event
// (or, for a filter, eventFilter negated) must answer.
bool Evenement(CWnd* w, QObject* objet, QEvent* e, NCAppelDefaut defaut, bool* laisserPasser = nullptr);
// The Qt side of window w is being deleted by Qt (its parent went first).
void ObjetDetruit(CWnd* w, QObject* objet);
// The window whose widget is this object or its nearest bridged ancestor; null for none.
CWnd* FenetreDeObjet(const QObject* objet);
// The window whose own widget (or surface) is exactly this object.
CWnd* FenetreExacte(const QObject* objet);
// Marks a Qt object as the Qt side of the window of that handle.
void MarqueObjet(QObject* objet, HWND h);
// The filter on the application that pre-translates keys reaching widgets of no window and
// notes input for the idle processing; installed once a QApplication exists.
void InstalleFiltreApplication();

} // namespace NCPont

// What the layer asks of every Qt object it bridges: forget the window, or serve another.
class NCObjetPont {
public:
    virtual ~NCObjetPont() = default;
    virtual void Detache() = 0;
    virtual void Rattache(CWnd* fenetre) = 0;
};

// A Qt widget class made the Qt side of a window of the layer.
template <class Q>
class NCWidgetPont : public Q, public NCObjetPont {
public:
    template <class... A>
    explicit NCWidgetPont(CWnd* fenetre, A&&... args) : Q(std::forward<A>(args)...), m_pFenetre(fenetre)
    {
    }
    ~NCWidgetPont() override
    {
        if (m_pFenetre) NCPont::ObjetDetruit(m_pFenetre, this);
    }
    bool event(QEvent* e) override
    {
        if (!m_pFenetre) return Q::event(e);
        NCAppelDefaut defaut{this, [](void* o, QEvent* x) { return static_cast<NCWidgetPont*>(o)->Q::event(x); }};
        return NCPont::Evenement(m_pFenetre, this, e, defaut);
    }
    // Forgets the window (it is going away or has been given another Qt side).
    void Detache() override { m_pFenetre = nullptr; }
    void Rattache(CWnd* fenetre) override { m_pFenetre = fenetre; }
    CWnd* GetFenetre() const { return m_pFenetre; }

private:
    CWnd* m_pFenetre;
};

// Brings the events of another Qt object (the viewport of a list, a QWindow surface) to a
// window as if they were its widget's own; Qt's handling runs after the handler when it
// asked for it.
class NCFiltrePont : public QObject, public NCObjetPont {
public:
    NCFiltrePont(CWnd* fenetre, QObject* observe);
    void Detache() override { m_pFenetre = nullptr; }
    void Rattache(CWnd* fenetre) override { m_pFenetre = fenetre; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    CWnd* m_pFenetre;
};

/*
 * Tells whether mouse or key input waits by running Qt's event processing once under an
 * application-wide filter that copies and swallows input events. GetQueueStatus installs the
 * filter, lets everything else be handled, removes it and posts the copies back for the normal
 * loop. Other handlers therefore run inside the call, and a computation that polls with it must be
 * ready for that.
 */
#include "platform/ui/FileMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/ui/NCEvenementMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinMessages.h"

namespace {

UINT GenreMessage(UINT message)
{
    if (message == WM_MOUSEMOVE) return QS_MOUSEMOVE;
    if (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) return QS_MOUSEBUTTON;
    if (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) return QS_KEY;
    return 0;
}

// The kind of input an event carries; 0 for anything else, which goes through.
UINT Genre(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return QS_MOUSEBUTTON;
    case QEvent::MouseMove: return QS_MOUSEMOVE;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return QS_KEY;
    default: break;
    }
    if (e->type() != QEvent::Type(NC_EVENEMENT_MESSAGE)) return 0;
    // A message another thread sends waits for its answer: it is never held back.
    auto* m = static_cast<NCEvenementMessage*>(e);
    return m->etat ? 0 : GenreMessage(m->message);
}

// Holds back every input event delivered while it is installed, with its receiver.
class Retenue : public QObject {
public:
    struct Evenement {
        QPointer<QObject> cible;
        std::unique_ptr<QEvent> evenement;
    };

    UINT genres = 0;
    std::vector<Evenement> retenus;

protected:
    bool eventFilter(QObject* cible, QEvent* e) override
    {
        const UINT genre = Genre(e);
        if (!genre) return false;
        genres |= genre;
        QEvent* copie = nullptr;
        // Qt deletes a posted event once it is delivered, so a copy is kept. Only messages without
        // etat get this far, so these four fields are enough to rebuild one.
        if (e->type() == QEvent::Type(NC_EVENEMENT_MESSAGE)) {
            auto* m = static_cast<NCEvenementMessage*>(e);
            copie = new NCEvenementMessage(m->hwnd, m->message, m->wParam, m->lParam);
        } else {
            copie = e->clone();
        }
        retenus.push_back({cible, std::unique_ptr<QEvent>(copie)});
        return true;
    }
};

} // namespace

DWORD GetQueueStatus(UINT flags)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return 0;
    Retenue retenue;
    application->installEventFilter(&retenue);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    application->removeEventFilter(&retenue);
    // postEvent takes ownership, hence release(). If the receiver died meanwhile, cible is null
    // and the copy is freed with retenue.
    for (Retenue::Evenement& r : retenue.retenus)
        if (r.cible) QCoreApplication::postEvent(r.cible, r.evenement.release());
    // Comes after the reposting, so that an exception leaving here does not lose the held input.
    NCSystemeFenetres::Instance().RelanceException();
    // A waiting click asked for with QS_INPUT gives 0x00040004.
    const DWORD genres = retenue.genres & flags;
    return DWORD(MAKELONG(WORD(genres), WORD(genres)));
}

BOOL GetInputState() { return (GetQueueStatus(QS_MOUSEBUTTON | QS_KEY) & 0xFFFF) != 0; }

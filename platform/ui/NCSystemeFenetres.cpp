/*
 * Holds the state the windows share: the handle table, registered messages, key states, the wait
 * cursor, the running loops and the exception waiting to be rethrown. A handler's exception is
 * stored by CaptureException, which also ends the innermost loop; RelanceException then throws it
 * again outside Qt. Windows, messages, keys and loops with their exception are guarded by separate
 * mutexes, and only the window one is recursive.
 */
#include "platform/ui/NCSystemeFenetres.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#if defined(__SANITIZE_ADDRESS__)
#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {

// LeakSanitizer looks for live pointers in the data of the libraries still loaded at exit.
// Mesa unloads its OpenGL driver when Qt closes the X display, and the memory the driver's
// own data still held would then be reported as leaked: sanitizer builds keep the driver
// loaded to the end of the process.
int GardePiloteOpenGL(dl_phdr_info* info, size_t, void*)
{
    // RTLD_NOLOAD loads nothing new; it reaches the library already in memory so that
    // RTLD_NODELETE can be added to it.
    if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Zero continues the walk through the loaded libraries; any other value would stop it.
    return 0;
}

void GardePilotesOpenGL() { dl_iterate_phdr(GardePiloteOpenGL, nullptr); }

// The application's post routines run before its X display closes.
void BranchePilotesOpenGL() { qAddPostRoutine(GardePilotesOpenGL); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(BranchePilotesOpenGL)
#endif

NCSystemeFenetres& NCSystemeFenetres::Instance()
{
    static NCSystemeFenetres systeme;
    return systeme;
}

NCSystemeFenetres::NCSystemeFenetres() = default;

bool NCSystemeFenetres::IsThreadInterface() const
{
    QCoreApplication* app = QCoreApplication::instance();
    // Before an application exists, any thread counts as the interface thread.
    return !app || QThread::currentThread() == app->thread();
}

HWND NCSystemeFenetres::EnregistreFenetre(CWnd* fenetre)
{
    std::lock_guard<std::recursive_mutex> garde(m_verrouFenetres);
    const uintptr_t h = m_nProchainHandle;
    // The counter only moves forward, so a retired handle is not given to a later window.
    m_nProchainHandle += 4;
    m_fenetres[h] = fenetre;
    return reinterpret_cast<HWND>(h);
}

void NCSystemeFenetres::RetireFenetre(HWND h)
{
    std::lock_guard<std::recursive_mutex> garde(m_verrouFenetres);
    m_fenetres.erase(reinterpret_cast<uintptr_t>(h));
    // A retired window must not remain the capture window.
    if (m_hCapture == h) m_hCapture = nullptr;
}

void NCSystemeFenetres::ChangeObjet(HWND h, CWnd* fenetre)
{
    std::lock_guard<std::recursive_mutex> garde(m_verrouFenetres);
    auto i = m_fenetres.find(reinterpret_cast<uintptr_t>(h));
    // An unknown handle is ignored rather than added.
    if (i != m_fenetres.end()) i->second = fenetre;
}

CWnd* NCSystemeFenetres::TrouveFenetre(HWND h) const
{
    if (!h) return nullptr;
    std::lock_guard<std::recursive_mutex> garde(m_verrouFenetres);
    auto i = m_fenetres.find(reinterpret_cast<uintptr_t>(h));
    return i == m_fenetres.end() ? nullptr : i->second;
}

// The test runs with the table locked. The recursive mutex lets it look up windows, but it must
// not register or retire any, which would disturb the iteration.
CWnd* NCSystemeFenetres::TrouveFenetre(const std::function<bool(CWnd&)>& test) const
{
    std::lock_guard<std::recursive_mutex> garde(m_verrouFenetres);
    for (const auto& [h, fenetre] : m_fenetres)
        if (fenetre && test(*fenetre)) return fenetre;
    return nullptr;
}

size_t NCSystemeFenetres::GetNombreFenetres() const
{
    std::lock_guard<std::recursive_mutex> garde(m_verrouFenetres);
    return m_fenetres.size();
}

UINT NCSystemeFenetres::EnregistreMessage(const char* nom)
{
    if (!nom || !*nom) return 0;
    std::lock_guard<std::mutex> garde(m_verrouMessages);
    auto i = m_messages.find(nom);
    if (i != m_messages.end()) return i->second;
    // Numbers follow the order of registration from 0xC000, where Windows starts its registered
    // messages: the third name gets 0xC002. A known name keeps its number.
    const UINT numero = 0xC000u + UINT(m_messages.size());
    m_messages.emplace(nom, numero);
    return numero;
}

void NCSystemeFenetres::NoteTouche(UINT vk, bool enfoncee)
{
    if (vk >= 256) return;
    std::lock_guard<std::mutex> garde(m_verrouTouches);
    // The toggle flips only when the key goes from up to down, so auto-repeat leaves it alone:
    // down, down, up flips it once.
    if (enfoncee && !m_touches[vk]) m_bascules[vk] = !m_bascules[vk];
    m_touches[vk] = enfoncee;
}

bool NCSystemeFenetres::IsToucheEnfoncee(UINT vk) const
{
    if (vk >= 256) return false;
    std::lock_guard<std::mutex> garde(m_verrouTouches);
    return m_touches[vk];
}

bool NCSystemeFenetres::IsToucheBasculee(UINT vk) const
{
    if (vk >= 256) return false;
    std::lock_guard<std::mutex> garde(m_verrouTouches);
    return m_bascules[vk];
}

void NCSystemeFenetres::EffaceTouches()
{
    std::lock_guard<std::mutex> garde(m_verrouTouches);
    // Only the pressed states are cleared; toggles such as Caps Lock survive.
    for (bool& t : m_touches) t = false;
}

void NCSystemeFenetres::CurseurAttente(int sens)
{
    // Without a QApplication there is no cursor to change, but the count is still kept.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (sens > 0) ++m_nAttentes;
        if (sens < 0 && m_nAttentes > 0) --m_nAttentes;
        return;
    }
    if (sens > 0) {
        ++m_nAttentes;
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (sens < 0) {
        // An unmatched end is ignored; restoring here would remove an override cursor set by
        // someone else.
        if (m_nAttentes == 0) return;
        --m_nAttentes;
        QApplication::restoreOverrideCursor();
    } else if (m_nAttentes > 0) {
        QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

void NCSystemeFenetres::CaptureException(std::exception_ptr e)
{
    {
        std::lock_guard<std::mutex> garde(m_verrouException);
        // The first exception is kept; later ones are dropped until it has been rethrown.
        if (!m_exception) m_exception = e;
    }
    // Called after the lock is released, because it takes the same non-recursive mutex and would
    // deadlock.
    TermineBoucleInterne(-1);
}

void NCSystemeFenetres::TermineBoucleInterne(int code)
{
    QEventLoop* boucle = nullptr;
    {
        std::lock_guard<std::mutex> garde(m_verrouException);
        // The last loop entered is the innermost. With none, the application's own loop is ended
        // if it is running.
        if (!m_boucles.empty()) boucle = m_boucles.back();
    }
    if (boucle)
        boucle->exit(code);
    else if (m_bBouclePrincipale && QCoreApplication::instance())
        QCoreApplication::exit(code);
}

bool NCSystemeFenetres::IsExceptionEnAttente() const
{
    std::lock_guard<std::mutex> garde(m_verrouException);
    return m_exception != nullptr;
}

void NCSystemeFenetres::RelanceException()
{
    std::exception_ptr e;
    {
        std::lock_guard<std::mutex> garde(m_verrouException);
        e = m_exception;
        // Cleared before the rethrow, so the same exception is not thrown twice.
        m_exception = nullptr;
    }
    if (e) std::rethrow_exception(e);
}

void NCSystemeFenetres::EntreBoucle(QEventLoop* boucle)
{
    std::lock_guard<std::mutex> garde(m_verrouException);
    m_boucles.push_back(boucle);
}

void NCSystemeFenetres::SortBoucle(QEventLoop* boucle)
{
    std::lock_guard<std::mutex> garde(m_verrouException);
    std::erase(m_boucles, boucle);
}

void NCSystemeFenetres::TermineBoucles(int code)
{
    std::vector<QEventLoop*> boucles;
    {
        std::lock_guard<std::mutex> garde(m_verrouException);
        // Works on a copy so that the mutex is not held while the loops are told to exit.
        boucles = m_boucles;
    }
    for (QEventLoop* b : boucles) b->exit(code);
    // Outside the application's loop Qt would refuse every later loop.
    if (m_bBouclePrincipale && QCoreApplication::instance()) QCoreApplication::exit(code);
}

bool NCSystemeFenetres::IsSansAffichage() const
{
    // No GUI application counts as no display, as do the two Qt platforms that show nothing on
    // screen.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
    const QString plateforme = QGuiApplication::platformName();
    return plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal");
}

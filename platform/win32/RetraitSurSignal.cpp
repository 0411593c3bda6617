/*
 * Keeps a fixed table of temporary paths that a signal handler deletes before the program ends.
 * NoteTemporaire claims a slot and publishes its path, OublieTemporaire frees it, and
 * RetireEtTermine walks the table with atomic loads and unlink, using no lock and no allocation.
 * The table has an effect only once RetireTemporairesSurSignal has run.
 */
#include "platform/win32/RetraitSurSignal.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace {

// A place holds a path while its state is Prete; the handler reads only such places.
enum Etat : int { Libre = 0, Prise = 1, Prete = 2 };

struct Place {
    std::atomic<int> etat{Libre};
    char chemin[PATH_MAX];
};

constexpr int NOMBRE_PLACES = 32;
Place places[NOMBRE_PLACES];

const int signaux[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void RetireEtTermine(int numero)
{
    const int erreur = errno;
    for (Place& p : places)
        if (p.etat.load(std::memory_order_acquire) == Prete) ::unlink(p.chemin);
    errno = erreur;
    // The handler was installed to reset itself: the signal raised again takes its default
    // action once this handler returns.
    ::raise(numero);
}

} // namespace

void RetireTemporairesSurSignal()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        for (int numero : signaux) {
            struct sigaction avant {};
            if (::sigaction(numero, nullptr, &avant) != 0 || avant.sa_handler == SIG_IGN) continue;
            struct sigaction action {};
            action.sa_handler = RetireEtTermine;
            ::sigemptyset(&action.sa_mask);
            // The other stop signals wait in this thread while the handler runs, so a second one
            // does not cut the removal short.
            for (int autre : signaux) ::sigaddset(&action.sa_mask, autre);
            action.sa_flags = SA_RESETHAND;
            ::sigaction(numero, &action, nullptr);
        }
    });
}

int NoteTemporaire(const char* cheminHote)
{
    if (!cheminHote) return -1;
    const size_t n = std::strlen(cheminHote);
    if (n == 0 || n >= PATH_MAX) return -1;
    for (int i = 0; i < NOMBRE_PLACES; ++i) {
        int libre = Libre;
        // The exchange gives a free slot to one caller even when several threads arrive together.
        // Prise keeps the handler off a half-copied path, and the release store of Prete publishes
        // the whole text.
        if (!places[i].etat.compare_exchange_strong(libre, Prise, std::memory_order_acquire)) continue;
        std::memcpy(places[i].chemin, cheminHote, n + 1);
        places[i].etat.store(Prete, std::memory_order_release);
        return i;
    }
    return -1;
}

SignauxArretRetenus::SignauxArretRetenus()
{
    sigset_t retenus;
    ::sigemptyset(&retenus);
    for (int numero : signaux) ::sigaddset(&retenus, numero);
    ::pthread_sigmask(SIG_BLOCK, &retenus, &m_avant);
}

// Restores the earlier mask rather than unblocking, so signals already blocked before this object
// stay blocked.
SignauxArretRetenus::~SignauxArretRetenus() { ::pthread_sigmask(SIG_SETMASK, &m_avant, nullptr); }

void OublieTemporaire(int place)
{
    if (place < 0 || place >= NOMBRE_PLACES) return;
    places[place].etat.store(Libre, std::memory_order_release);
}

#pragma once
// Temporary files that a stop by a signal removes. A program that writes its outputs beside
// their targets (FichierSortie) calls RetireTemporairesSurSignal at its start: SIGTERM, SIGINT
// or SIGHUP then removes the temporary files of the outputs still unfinished, and ends the
// program as the signal would have (its exit status names the signal). The handler only
// removes names prepared beforehand, so it is safe whatever the signal interrupts.
#include <csignal>

// Installs the handlers (once; a signal the program was started to ignore stays ignored).
void RetireTemporairesSurSignal();

// Notes a temporary file (a host path) for removal on such a stop: its place, or -1 when
// the path is too long or every place is taken (it is then left on a stop, as before).
int NoteTemporaire(const char* cheminHote);

// Forgets a place of NoteTemporaire (nothing for -1), once its file is renamed or removed.
void OublieTemporaire(int place);

// Holds SIGTERM, SIGINT and SIGHUP back in this thread for its life: a temporary file made
// and noted meanwhile is never left by a stop that comes between the two.
class SignauxArretRetenus {
public:
    SignauxArretRetenus();
    ~SignauxArretRetenus();
    SignauxArretRetenus(const SignauxArretRetenus&) = delete;
    SignauxArretRetenus& operator=(const SignauxArretRetenus&) = delete;

private:
    sigset_t m_avant;
};

/*
 * Takes the messages a run posts and turns them into state that can be read back afterwards.
 * PosteMessage either serves a message at once or queues it for Sert; both routes pass through
 * Traite, which records it, and then Repond, which signals the sender. The queue, the served list
 * and the progress values share one mutex, and the getters return copies made under it.
 */
#include "engines/simulation/NCCadreSansFenetre.h"

#include <chrono>
#include <cstdio>

#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCSimuThread.h"
#include "machine/records/Indice.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinEvent.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/messages/NumerosSimulateur.h"

void NCCadreSansFenetre::PosteMessage(UINT message, WPARAM w, LPARAM l)
{
    // For the two messages below w carries an address; when it is null the copy keeps its default
    // position or empty text.
    Message m{message, w, l};
    if (message == MSG_SIMU_POSITION && w) m.position = *reinterpret_cast<const NCConsult::Indice*>(w);
    if (message == MSG_SIMU_VOLUME_LIMITE && w) m.texte = *reinterpret_cast<const CString*>(w);
    // The m_serveur callback belongs to Sert and is not called on this direct path.
    if (!m_bVisible) {
        Traite(m);
        Repond(m);
        return;
    }
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        m_attente.push_back(m);
    }
    // Signalled after the lock is released, so the woken thread does not run straight into a held
    // mutex.
    m_condition.notify_one();
}

int NCCadreSansFenetre::Sert(DWORD delai)
{
    std::deque<Message> lot;
    {
        std::unique_lock<std::mutex> garde(m_verrou);
        // The predicate keeps a spurious wake-up from ending the wait early; with delai 0 only
        // what is already queued is taken.
        if (m_attente.empty() && delai)
            m_condition.wait_for(garde, std::chrono::milliseconds(delai), [this] { return !m_attente.empty(); });
        // Taking the whole queue in one swap lets the batch be served without the lock, which
        // Traite needs for itself since the mutex is not recursive. Messages posted meanwhile wait
        // for the next call.
        lot.swap(m_attente);
    }
    for (const Message& m : lot) {
        Traite(m);
        // The callback runs between the two: it finds the frame's state already updated, and the
        // reply has not yet been set.
        if (m_serveur) m_serveur(m);
        Repond(m);
    }
    return int(lot.size());
}

// The reply event is looked up by message number and w through the plan's simulation thread. With
// no plan, thread or event there is nothing to set and the call simply returns.
void NCCadreSansFenetre::Repond(const Message& m)
{
    NCSimuThread* thread = m_pGamme ? dynamic_cast<NCSimuThread*>(m_pGamme->GetThreadSimulation()) : nullptr;
    if (!thread) return;
    if (HANDLE reponse = thread->GetReponseMessage(m.numero, m.w)) SetEvent(reponse);
}

// The alert file is read and the plan's stop position set before the lock is taken, so the getters
// are not held up by file access; only the recording runs under it.
void NCCadreSansFenetre::Traite(const Message& m)
{
    // What the message points at is read now, while its sender waits or before it goes on.
    std::vector<std::string> journal;
    const bool relit = m.numero == MSG_SIMU_JOURNAL;
    if (relit) {
        if (FILE* f = OuvreFichier(GetCheminAlerte(), "rt")) {
            std::string ligne;
            // c is an int so that EOF stays distinct from a byte of value 255.
            for (int c; (c = std::fgetc(f)) != EOF;) {
                if (c != '\n') {
                    ligne.push_back(char(c));
                    continue;
                }
                journal.push_back(ligne);
                ligne.clear();
            }
            // Keeps a last line that has no line feed: "a\nb" gives two lines, "a\n" gives one.
            if (!ligne.empty()) journal.push_back(ligne);
            std::fclose(f);
        }
    }
    if (m.numero == MSG_SIMU_POSITION && m.w) {
        if (auto* gamme = dynamic_cast<NCGammeSelection*>(m_pGamme)) gamme->SetIndiceArret(m.position);
    }
    std::lock_guard<std::mutex> garde(m_verrou);
    m_servis.push_back(m);
    switch (m.numero) {
    // When the file could not be opened the new list is empty, so the lines of the previous reload
    // go too.
    case MSG_SIMU_JOURNAL: m_journal.swap(journal); break;
    case MSG_SIMU_PROGRES_POSITION: m_nProgresPosition = int(m.w); break;
    case MSG_SIMU_PROGRES_DEBUT:
    // Both messages carry the range in w and l; a pause also selects caption 2, which
    // GetLibelleProgres returns as an empty text.
    case MSG_SIMU_PROGRES_PAUSE:
        m_nProgresDebut = int(m.w);
        m_nProgresFin = int(m.l);
        m_bProgresActif = true;
        if (m.numero == MSG_SIMU_PROGRES_PAUSE) m_nLibelle = 2;
        break;
    // Only the flag falls: the last range and position stay readable after the end.
    case MSG_SIMU_PROGRES_FIN: m_bProgresActif = false; break;
    case MSG_SIMU_PROGRES_LIBELLE:
        if (m.w == 0 || m.w == 1) m_nLibelle = int(m.w);
        break;
    case MSG_SIMU_VOLUME_LIMITE:
        if (m.w) m_sRapportVolume = m.texte;
        break;
    default: break;
    }
}

// Queued messages are dropped without a reply, so no sender may still be waiting when this is
// called.
void NCCadreSansFenetre::Efface()
{
    std::lock_guard<std::mutex> garde(m_verrou);
    m_attente.clear();
    m_servis.clear();
    m_journal.clear();
    m_nProgresDebut = m_nProgresFin = m_nProgresPosition = 0;
    m_bProgresActif = false;
    m_nLibelle = 0;
    m_sRapportVolume.Empty();
}

void NCCadreSansFenetre::OublieServis()
{
    std::lock_guard<std::mutex> garde(m_verrou);
    m_servis.clear();
}

std::vector<NCCadreSansFenetre::Message> NCCadreSansFenetre::GetMessages() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_servis;
}

std::vector<UINT> NCCadreSansFenetre::GetNumeros() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    std::vector<UINT> n;
    for (const Message& m : m_servis) n.push_back(m.numero);
    return n;
}

// A w of WPARAM(-1) matches every value, so messages that really carry that value cannot be
// counted apart.
int NCCadreSansFenetre::Compte(UINT numero, WPARAM w) const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    int n = 0;
    for (const Message& m : m_servis)
        if (m.numero == numero && (w == WPARAM(-1) || m.w == w)) ++n;
    return n;
}

std::vector<std::string> NCCadreSansFenetre::GetJournal() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_journal;
}

int NCCadreSansFenetre::GetProgresDebut() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_nProgresDebut;
}

int NCCadreSansFenetre::GetProgresFin() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_nProgresFin;
}

int NCCadreSansFenetre::GetProgresPosition() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_nProgresPosition;
}

bool NCCadreSansFenetre::IsProgresActif() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_bProgresActif;
}

CString NCCadreSansFenetre::GetLibelleProgres() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_nLibelle == 0
               ? GetMessage(7, MsgModesSimulation::GROUPE, MsgModesSimulation::RUBRIQUE, MsgModesSimulation::REJEU)
           : m_nLibelle == 1
               ? GetMessage(7, MsgModesSimulation::GROUPE, MsgModesSimulation::RUBRIQUE, MsgModesSimulation::SIMULATION)
               : CString();
}

CString NCCadreSansFenetre::GetRapportVolume() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_sRapportVolume;
}

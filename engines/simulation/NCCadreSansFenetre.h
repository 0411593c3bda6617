#pragma once
// The main frame of a run without windows (tests, batch runs, the developer programs). It
// keeps what the frame would show: every message served, the journal lines reloaded at each
// 1028, the progress range, position and caption, and the last volume report. Hidden (the
// default) it serves each message as it is posted, on the poster's thread, as a frame the
// thread does not wait for; visible it queues them for Sert, which an owner calls on its
// own thread as a frame's message loop would, each served message setting its reply.
// It holds no scene frame, so the end handshake of 1026 is left to the interface's stop.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engines/simulation/NCCadreSimulation.h"
#include "machine/records/Indice.h"
#include "platform/mfc/CString.h"

class NCGamme;

class NCCadreSansFenetre : public NCCadreSimulation {
public:
    struct Message {
        UINT numero;
        WPARAM w;
        LPARAM l;
        // A position message keeps its own copy of the run position, taken when it is posted:
        // a stopped sender does not wait for it, and its position goes with its thread.
        NCConsult::Indice position{};
        // The volume report's text, copied when posted for the same reason.
        CString texte{};
    };

    // The frame serves the runs of this plan (its simulation thread is the plan's).
    explicit NCCadreSansFenetre(NCGamme* gamme = nullptr) : m_pGamme(gamme) {}

    void SetGamme(NCGamme* gamme) { m_pGamme = gamme; }
    void SetVisible(bool visible) { m_bVisible = visible; }

    void PosteMessage(UINT message, WPARAM w, LPARAM l) override;
    bool IsVisible() const override { return m_bVisible; }
    void ListeVuesScene(std::vector<CGL*>& vues) override { vues = m_vuesScene; }
    void ListeVuesGL(std::vector<CGL*>& vues) override { vues = m_vuesGL; }
    void ListeVuesProgramme(std::vector<NCVueProgramme*>& vues) override { vues = m_vuesProgramme; }

    void AjouteVueScene(CGL* vue) { m_vuesScene.push_back(vue); }
    void AjouteVueGL(CGL* vue) { m_vuesGL.push_back(vue); }
    void AjouteVueProgramme(NCVueProgramme* vue) { m_vuesProgramme.push_back(vue); }

    // What a window frame does for each message it serves, on the serving thread, before the
    // reply releases the sender (what the message points at is still valid then).
    void SetServeur(std::function<void(const Message&)> serveur) { m_serveur = std::move(serveur); }

    // Serves the queued messages; waits up to delai milliseconds for the first one. The
    // number served.
    int Sert(DWORD delai = 0);

    // Forgets what was served and kept, and the messages still queued (between runs).
    void Efface();
    // Forgets the messages served only: those still queued stay, as their senders wait for
    // their replies (a frame that keeps serving a run).
    void OublieServis();
    // What was served, in order.
    std::vector<Message> GetMessages() const;
    std::vector<UINT> GetNumeros() const;
    int Compte(UINT numero, WPARAM w = WPARAM(-1)) const;
    // The journal file's lines at the last 1028.
    std::vector<std::string> GetJournal() const;
    // Read under the lock: the run's thread writes them as it serves its messages.
    int GetProgresDebut() const;
    int GetProgresFin() const;
    int GetProgresPosition() const;
    bool IsProgresActif() const;
    CString GetLibelleProgres() const;
    CString GetRapportVolume() const;

private:
    void Traite(const Message& m);
    void Repond(const Message& m);

    NCGamme* m_pGamme;
    bool m_bVisible = false;
    std::function<void(const Message&)> m_serveur;
    std::vector<CGL*> m_vuesScene;
    std::vector<CGL*> m_vuesGL;
    std::vector<NCVueProgramme*> m_vuesProgramme;

    mutable std::mutex m_verrou;
    std::condition_variable m_condition;
    std::deque<Message> m_attente;
    std::vector<Message> m_servis;
    std::vector<std::string> m_journal;
    int m_nProgresDebut = 0;
    int m_nProgresFin = 0;
    int m_nProgresPosition = 0;
    bool m_bProgresActif = false;
    int m_nLibelle = 0;
    CString m_sLibelle;
    CString m_sRapportVolume;
};

#pragma once
// Test fixture of simulation runs: a sample plan of the default installation recalculated
// into records, given a simulation element of the wanted engine kind, and run on its thread
// with a window-free frame. Every wait is bounded: a run that hangs fails the test.
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCArretParam.h"

class SimulationEssai : public InstallationEssai {
protected:
    static constexpr DWORD DELAI = 20000;

    void TearDown() override
    {
        ArreteServeur();
        if (m_gamme) {
            EXPECT_TRUE(ArreteSimulation(m_gamme.get(), DELAI)) << "the run did not stop in time";
        }
        InstallationEssai::TearDown();
    }

    // The plan recalculated, with a simulation element of that engine kind that stops at
    // nothing unless asked.
    NCGammeSelection& PrepareGamme(const std::string& plan, int type)
    {
        NCGammeSelection& g = Recalcule(plan);
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(unsigned(type));
        NCArretParam* arrets = simulation->GetArretParam();
        arrets->SetChangementOutil(false);
        arrets->SetArretCode(false);
        arrets->SetPasBloc(false);
        arrets->SetPasAlarme(false);
        g.SetGammeSimulation(simulation);
        m_cadre.SetGamme(&g);
        return g;
    }

    NCSimuThread* Lance(bool arrets = false)
    {
        NCSimuThread* t = LanceThreadSimulation(m_gamme.get(), nullptr, &m_cadre, arrets);
        EXPECT_NE(t, nullptr);
        return t;
    }

    // The frame becomes visible and is served by a thread of its own, as a main frame's
    // message loop serves it.
    void ServeurVisible()
    {
        m_cadre.SetVisible(true);
        m_bServi = true;
        m_serveur = std::thread([this] {
            while (m_bServi) m_cadre.Sert(5);
        });
    }
    void ArreteServeur()
    {
        if (!m_serveur.joinable()) return;
        m_bServi = false;
        m_serveur.join();
        m_cadre.Sert(0);
    }

    // Polls until the condition holds; false after the delay.
    static bool AttendQue(const std::function<bool()>& condition, DWORD delai = DELAI)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delai);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > fin) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Runs the plan's element to its end in batch.
    bool SimuleJusquAuBout() { return SimuleGammeBatch(m_gamme.get(), &m_cadre, nullptr, DELAI); }

    NCCadreSansFenetre m_cadre;
    std::thread m_serveur;
    std::atomic<bool> m_bServi{false};
};

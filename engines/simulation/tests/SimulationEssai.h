#pragma once
// Test fixture of simulation runs: a sample plan of the default installation recalculated
// into records, given a simulation element of the wanted engine kind, and run on its thread
// with a window-free frame. Every wait is bounded: a run that hangs fails the test.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "engines/simulation/tests/PlanRainure.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCArretParam.h"

class SimulationEssai : public InstallationEssai {
protected:
    // Bounds every wait so a hang fails; generous, as a loaded machine can run a whole
    // sample plan many times slower than an idle one.
    static constexpr DWORD DELAI = 120000;

    void TearDown() override
    {
        if (m_gamme) {
            EXPECT_TRUE(Arrete()) << "the run did not stop in time";
        }
        ArreteServeur();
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

    NCSimuThread* Lance(bool arrets = false, CGL* vue = nullptr)
    {
        NCSimuThread* t = LanceThreadSimulation(m_gamme.get(), vue, &m_cadre, arrets);
        EXPECT_NE(t, nullptr);
        return t;
    }

    // The frame becomes visible and is served by a thread of its own, as a main frame's
    // message loop serves it.
    void ServeurVisible()
    {
        // A run may already read the visibility: it is set only when it changes.
        if (!m_cadre.IsVisible()) m_cadre.SetVisible(true);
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
    // The stop command as a main frame gives it: its message loop serves nothing while the
    // command runs, so no message is being served (nor its reply looked up through the plan's
    // thread object) while the stop deletes that object.
    bool Arrete()
    {
        ArreteServeur();
        return ArreteSimulation(m_gamme.get(), DELAI);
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

    // The plan run to its end on an engine kind with the removed volume counted, in that view
    // when one is given; the engine, null when the run has none of that class.
    template <class Moteur>
    Moteur* SimuleAvec(const std::string& plan, int type, CGL* vue = nullptr)
    {
        NCGammeSelection& g = PrepareGamme(plan, type);
        g.GetAffichageParam()->SetCalculVolume(true);
        Configure(g);
        NCSimuThread* t = Lance(false, vue);
        EXPECT_TRUE(AttendQue([t] { return t->IsFini() || t->IsEnFin(); }));
        m_cadre.Sert(0);
        auto* m = dynamic_cast<Moteur*>(t->GetIterateur());
        EXPECT_NE(m, nullptr);
        return m;
    }
    // The settings a fixture gives the plan before its run.
    virtual void Configure(NCGammeSelection&) {}

    // Runs the plan's element to its end in batch.
    bool SimuleJusquAuBout() { return SimuleGammeBatch(m_gamme.get(), &m_cadre, nullptr, DELAI); }

    // The pocket program with a line put after the one that starts with `apres`.
    void ModifiePoche(const std::string& apres, const std::string& ligne)
    {
        std::string poche = Lit("ISO/poche.iso");
        const size_t p = poche.find(apres);
        ASSERT_NE(p, std::string::npos) << apres;
        poche.insert(poche.find('\n', p) + 1, ligne + "\n");
        Ecrit("ISO/poche.iso", poche);
    }
    // A plan of the sample three-axis mill with its library, stock and vice (or the stock
    // alone), and one program.
    void PlanUnProgramme(const std::string& nom, const std::string& programme, bool etau = true)
    {
        Ecrit("ISO/" + nom, programme);
        std::string plan = Lit("Gammes/fraiseuse3.ovn");
        plan = plan.substr(0, plan.find("[element gamme programme iso]"));
        if (!etau) plan = SansEtau(plan);
        plan += "[element gamme programme iso]\n\nnom = " + nom + "\nm_use = 1\n\n";
        Ecrit("Gammes/essai.ovn", plan);
    }
    // A plan's text without its fixture element (every stock and fixture has a grid of the
    // Z-buffer engine: a test of the stock's own picture leaves the vice out).
    static std::string SansEtau(std::string plan)
    {
        const size_t debut = plan.find("[element gamme bride]");
        if (debut == std::string::npos) return plan;
        const size_t fin = plan.find("[element gamme", debut + 1);
        return plan.erase(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    }
    void PlanRainureAttachement() { EcritPlanRainure(m_dossier, Demo("")); }
    bool Journal(const CString& texte) const
    {
        for (const std::string& ligne : m_cadre.GetJournal())
            if (ligne.find(texte.c_str()) != std::string::npos) return true;
        return false;
    }
    std::vector<int> TypesAlertes(NCIterateurSimu& m)
    {
        std::vector<int> types;
        for (UINT i = 0; i < m.GetAlertes().GetNombre(); ++i) types.push_back(m.GetAlertes().Element(i)->m_nType);
        return types;
    }

    NCCadreSansFenetre m_cadre;
    std::thread m_serveur;
    std::atomic<bool> m_bServi{false};
};

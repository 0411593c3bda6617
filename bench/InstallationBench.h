#pragma once
// The simulation benchmarks' installation: the default installation copied into a fresh
// folder of the temporary directory and started for the demo user, files of its demo folder
// written, and a plan of the sample mill recalculated with a simulation element that stops
// nowhere.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engines/demarrage/InstallationMoteur.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/win32/WinFile.h"
#include "scene/settings/NCArretParam.h"
#include "services/application/ObjetsProgramme.h"
#include "services/registry/NCRegistre.h"
#include "services/users/ListeUsers.h"

namespace bench {

namespace fs = std::filesystem;

inline std::string LitFichier(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline std::string Remplace(std::string texte, const std::string& avant, const std::string& apres)
{
    const size_t p = texte.find(avant);
    if (p != std::string::npos) texte.replace(p, avant.size(), apres);
    return texte;
}

// A fresh installation named after the benchmark, in a folder of its own that goes with what
// it holds when the object goes, whether the installation started or not. A benchmark keeps
// it in a static made before what uses the installation, so the folder goes last, when the
// program ends.
class Installation {
public:
    explicit Installation(const std::string& nom)
        : m_racine(fs::temp_directory_path() / ("orvanix_" + nom + "_" + std::to_string(::getpid())))
    {
        fs::remove_all(m_racine);
        fs::create_directories(m_racine);
        fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", m_racine / "data", fs::copy_options::recursive);
        ::setenv("ORVANIX_HOME", CheminWindows(m_racine.c_str()).c_str(), 1);
        ::setenv("ORVANIX_BIN", CheminWindows((m_racine / "bin").c_str()).c_str(), 1);
        ::setenv("ORVANIX_HKLM", (m_racine / "data/registry/HKLM.reg").c_str(), 1);
        ::setenv("ORVANIX_HKCU", (m_racine / "HKCU.reg").c_str(), 1);
        NCRegistre::OublieValeursForcees();
        InstalleMoteur();
        if (!InitialiseCatalogues() || ChargeUtilisateurs() != 0) return;
        UtilisateurCourant = ListeUsersGlobal->ChercheUtilisateur("demo");
        if (UtilisateurCourant) m_demo = m_racine / "data/users/demo";
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation()
    {
        std::error_code e;
        fs::remove_all(m_racine, e);
    }
    // The demo folder; empty when the installation did not start.
    const fs::path& Demo() const { return m_demo; }

private:
    fs::path m_racine;
    fs::path m_demo;
};

// A block stock "<nom>" between two corners (three numbers each), and a library "<lib>" whose
// tool 2 is a 10 mm ball with 30 mm of cutting length, both from the demo's samples.
inline void EcritBrutEtBille(const fs::path& demo, const std::string& nom, const std::string& bas,
                             const std::string& coin, const std::string& lib)
{
    std::string brut = LitFichier(demo / "Bruts/bloc60x40.rgh");
    brut = Remplace(brut, "bmin = -10.000000 -10.000000 -20.000000", "bmin = " + bas);
    brut = Remplace(brut, "bmax = 50.000000 30.000000 0.000000", "bmax = " + coin);
    std::ofstream(demo / "Bruts" / nom, std::ios::binary) << brut;
    std::string outils = LitFichier(demo / "Outils/fraisage.lib");
    outils = Remplace(outils, "rayon = 3.000000\nrb = 3.000000\nlong coupe = 15.000000",
                      "rayon = 5.000000\nrb = 5.000000\nlong coupe = 30.000000");
    std::ofstream(demo / "Outils" / lib, std::ios::binary) << outils;
}

// A plan of the sample three-axis mill with one library, one stock and one program.
inline void EcritPlan(const fs::path& demo, const std::string& plan, const std::string& lib, const std::string& brut,
                      const std::string& programme)
{
    std::ofstream(demo / "Gammes" / plan, std::ios::binary)
        << "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n[General]\n\nbatch = 0\n\n"
           "[element gamme machine]\n\nnom = fraiseuse3.mch\nm_use = 1\nNumero Table = 0\nNumero Machine = 0\n\n"
           "[element gamme librairie outils]\n\nnom = "
        << lib
        << "\nm_use = 1\n\n"
           "[element gamme brut]\n\nnom = "
        << brut
        << "\nm_use = 1\nmep trans = 0.000000 0.000000 0.000000\n"
           "mep rotX = 0.000000\nmep rotY = 0.000000\nmep rotZ = 0.000000\nNumero Table = 0\n"
           "Numero Machine = 0\n\n"
           "[element gamme programme iso]\n\nnom = "
        << programme << "\nm_use = 1\n";
}

// The plan loaded, recalculated and given a simulation element of the kind that stops
// nowhere; null when it does not load or gives no records.
inline std::unique_ptr<NCGammeSelection> Gamme(const fs::path& demo, const std::string& plan, int type)
{
    auto g = std::make_unique<NCGammeSelection>();
    SetGammeCourante(g.get());
    if (g->Charge(CheminWindows((demo / "Gammes" / plan).c_str())) != 0) return nullptr;
    g->ChargeTout();
    g->PrepareExecution();
    g->Recalcule(0);
    if (!g->GetListeRecordsCourante()) return nullptr;
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(unsigned(type));
    NCArretParam* arrets = simulation->GetArretParam();
    arrets->SetChangementOutil(false);
    arrets->SetArretCode(false);
    arrets->SetPasBloc(false);
    arrets->SetPasAlarme(false);
    g->SetGammeSimulation(simulation);
    return g;
}

} // namespace bench

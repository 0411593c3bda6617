#pragma once
// The default installation of the source tree for the fuzz targets that run plans: copied
// once a process into the temporary folder, found as the programs find it (ORVANIX_HOME and
// the registry files), the engine installed, the catalogues and users read and the demo user
// logged in. A run is bounded: a channel that runs without moving stops past a few thousand
// statements, and an alarm stops a run after a few seconds as a signal does.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "apps/dev-gamme/RecalculGamme.h"
#include "apps/dev-gamme/SimulationGamme.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "fuzz/OutilsFuzz.h"
#include "services/application/ObjetsProgramme.h"

// The installation's root folder (host path); empty when it cannot be made.
inline const std::string& InstallationFuzz()
{
    static const std::string racine = []() -> std::string {
        namespace fs = std::filesystem;
        FichierEntree("installation", nullptr, 0); // the "C" number form
        const char* t = std::getenv("TMPDIR");
        const fs::path r = fs::path(t && *t ? t : "/tmp") / ("orvanix_fuzz_" + std::to_string(getpid()) + "_home");
        std::error_code e;
        fs::remove_all(r, e);
        RetireALaFin(r.string());
        fs::create_directories(r / "tmp", e);
        fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", r / "data", fs::copy_options::recursive, e);
        if (e) return {};
        ::setenv("ORVANIX_HOME", r.c_str(), 1);
        ::setenv("ORVANIX_HKLM", (r / "data/registry/HKLM.reg").c_str(), 1);
        ::setenv("ORVANIX_HKCU", (r / "HKCU.reg").c_str(), 1);
        ::setenv("XHMTMP", (r / "tmp").c_str(), 1);
        ServicesUlvo::LimitesSansMouvement limites;
        limites.instructions = 20000;
        limites.secondes = 2;
        ServicesUlvo::SetLimitesSansMouvement(limites);
        InstalleMoteur();
        if (!InitialiseCatalogues() || ChargeUtilisateurs() != 0) return {};
        FILE* rien = std::fopen("/dev/null", "w");
        if (!rien || !ConnecteUtilisateur("demo", rien)) return {};
        std::fclose(rien);
        return r.string();
    }();
    return racine;
}

// A file of the demo user ("Gammes/a.ovn"): its host path.
inline std::string FichierDemo(const std::string& nom) { return InstallationFuzz() + "/data/users/demo/" + nom; }

// Writes the data to a file of the demo user; false when it cannot be written.
inline bool EcritDemo(const std::string& nom, const uint8_t* donnees, size_t taille)
{
    FILE* f = std::fopen(FichierDemo(nom).c_str(), "wb");
    if (!f) return false;
    const bool ecrit = taille == 0 || std::fwrite(donnees, 1, taille, f) == taille;
    return std::fclose(f) == 0 && ecrit;
}

// Writes a plan of the sample mill running the program ISO/<programme> with more elements
// (chapters of the plan file); false when it cannot be written.
inline bool EcritPlanFraiseuse(const std::string& nom, const std::string& programme, const std::string& elements = "")
{
    const std::string texte = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n[General]\n\nbatch = 0\n\n"
                              "[element gamme machine]\n\nnom = fraiseuse3.mch\nm_use = 1\nNumero Table = 0\n"
                              "Numero Machine = 0\n\n[element gamme librairie outils]\n\nnom = fraisage.lib\n"
                              "m_use = 1\n\n" +
                              elements + "[element gamme programme iso]\n\nnom = " + programme + "\nm_use = 1\n";
    return EcritDemo("Gammes/" + nom, reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
}

// A short program of the sample mill: a tool change and a few moves.
inline bool EcritProgrammeCourt()
{
    const std::string texte = "N10 G21 G90 G17\nN20 T1 M6\nN30 G0 X0 Y0 Z20\nN40 G1 X10 Y5 Z2 F500\nN50 M30\n";
    return EcritDemo("ISO/court.iso", reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
}

// Recalculates a plan of the demo user as orvanix-dev-gamme does, its report going nowhere,
// stopped after a few seconds; with simulation settings, simulates it then.
inline void RecalculeFuzz(const std::string& plan, const ReglagesSimulation* simulation = nullptr)
{
    static FILE* const rien = std::fopen("/dev/null", "w");
    static const bool alarme = [] {
        struct sigaction action = {};
        action.sa_handler = [](int s) { SignalArret = s; };
        return sigaction(SIGALRM, &action, nullptr) == 0;
    }();
    if (!rien || !alarme) return;
    alarm(simulation ? 6 : 3);
    RecalculeGamme(FichierDemo("Gammes/" + plan).c_str(), rien, simulation);
    alarm(0);
    SignalArret = 0;
}

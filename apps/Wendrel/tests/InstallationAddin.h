#pragma once
// The add-in installed in a temporary folder for the tests: its data folder and library in
// addin/, the simulator's users' root users/ (the sample users file), and a machine registry
// whose earlier-generation key names that root (or none: the simulator not installed).
#include <filesystem>

#include "platform/registry/RegistreFichier.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/registry/NCRegistre.h"

struct InstallationAddin {
    InstallationAddin()
    {
        namespace fs = std::filesystem;
        NCRegistre::OublieValeursForcees();
        fs::copy(WENDREL_DOSSIER, d.Hote("addin"), fs::copy_options::recursive);
        // The add-in finds its folder through its library, as the host loaded it.
        fs::copy_file(WENDREL_BIBLIOTHEQUE, d.Hote("addin/Wendrel.so"));
        fs::create_directories(d.Hote("users"));
        fs::copy_file(ORVANIX_SOURCE_DIR "/data/users/users.lst", d.Hote("users/users.lst"));
        Registre(true);
    }
    void Registre(bool installe)
    {
        RegistreFichier hklm;
        hklm.Charge(ORVANIX_SOURCE_DIR "/data/registry/HKLM.reg");
        RegistreFichier::EcritValeur(hklm.CreeCle("SOFTWARE\\Halvorn\\ORVANIX2000\\2.0"), "REPUSERS",
                                     RegistreFichier::TYPE_TEXTE,
                                     installe ? std::string(d.Win("users/")) : std::string());
        hklm.Ecrit(d.Hote("HKLM.reg"), "HKEY_LOCAL_MACHINE");
    }

    DossierTemporaire d;
    ReglageEnvironnement home{"ORVANIX_HOME", CheminWindows(ORVANIX_SOURCE_DIR).c_str()};
    ReglageEnvironnement hklm{"ORVANIX_HKLM", d.Hote("HKLM.reg").c_str()};
    ReglageEnvironnement hkcu{"ORVANIX_HKCU", d.Hote("HKCU.reg").c_str()};
    ReglageEnvironnement modules{"ORVANIX_MODULES", std::string(d.Win("addin")).c_str()};
};

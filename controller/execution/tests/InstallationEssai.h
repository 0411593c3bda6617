#pragma once
// Test fixture of plan runs: a copy of the default installation of data/ in a fresh folder,
// found through the environment as a program finds it, the demo user logged in and the
// controllers' installers called as at program start-up. Plans are opened from the demo
// user's plan folder and recalculated as the current plan.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "controller/execution/NCCanalUlvo.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/NCMachinePosition.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/registry/NCRegistre.h"
#include "services/users/ListeUsers.h"

// The records of a store of that kind, in order.
template <class R = NCConsult::Record>
std::vector<R*> Records(NCConsult::ListeRecords* liste, int genre)
{
    std::vector<R*> r;
    for (UINT i = 0; liste && i < liste->GetNombre(); ++i)
        if (liste->GetRecord(i)->GetType() == genre) r.push_back(static_cast<R*>(liste->GetRecord(i)));
    return r;
}

// Machine 0's positions after each move of a store replayed from the current plan's initial
// state: after each motion record, or each global motion of a merged store.
inline std::vector<NCMachinePosition> Positions(NCConsult::ListeRecords* liste)
{
    std::vector<NCMachinePosition> positions;
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    for (UINT i = 0; liste && i < liste->GetNombre(); ++i) {
        NCConsult::Record* r = liste->GetRecord(i);
        for (UINT p = 0; p < r->GetNombrePas(); ++p) r->Applique(p, &etat);
        if (!r->IsMouvement() && r->GetType() != NCConsult::MOUVEMENT_GLOBAL) continue;
        if (NCEtatMachine* machine = etat.GetEtatMachine(0u)) positions.push_back(machine->GetPosition());
    }
    return positions;
}

// The same replay, every position of each move: one after each sub-step of its record.
inline std::vector<std::vector<NCMachinePosition>> Trajets(NCConsult::ListeRecords* liste)
{
    std::vector<std::vector<NCMachinePosition>> trajets;
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    for (UINT i = 0; liste && i < liste->GetNombre(); ++i) {
        NCConsult::Record* r = liste->GetRecord(i);
        const bool mouvement = r->IsMouvement() || r->GetType() == NCConsult::MOUVEMENT_GLOBAL;
        if (mouvement) trajets.emplace_back();
        for (UINT p = 0; p < r->GetNombrePas(); ++p) {
            r->Applique(p, &etat);
            if (NCEtatMachine* machine = etat.GetEtatMachine(0u); mouvement && machine)
                trajets.back().push_back(machine->GetPosition());
        }
    }
    return trajets;
}

class InstallationEssai : public testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path racine = m_dossier.Racine();
        fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", racine / "data", fs::copy_options::recursive);
        m_home = std::make_unique<ReglageEnvironnement>("ORVANIX_HOME", CheminWindows(racine.c_str()));
        m_bin = std::make_unique<ReglageEnvironnement>("ORVANIX_BIN", CheminWindows((racine / "bin").c_str()));
        m_hklm = std::make_unique<ReglageEnvironnement>("ORVANIX_HKLM", (racine / "data/registry/HKLM.reg").c_str());
        m_hkcu = std::make_unique<ReglageEnvironnement>("ORVANIX_HKCU", (racine / "HKCU.reg").c_str());
        NCRegistre::OublieValeursForcees();
        InstalleControleurs();
        ASSERT_TRUE(InitialiseCatalogues());
        ASSERT_EQ(ChargeUtilisateurs(), 0);
        UtilisateurCourant = ListeUsersGlobal->ChercheUtilisateur("demo");
        ASSERT_NE(UtilisateurCourant, nullptr);
    }
    void TearDown() override
    {
        SetGammeCourante(nullptr);
        m_gamme.reset();
        UtilisateurCourant = nullptr;
        NCRegistre::OublieValeursForcees();
    }

    // A file of the demo user ("ISO/a.iso"), written or read.
    void Ecrit(const std::string& nom, const std::string& texte) const { m_dossier.Ecrit(Demo(nom), texte); }
    std::string Lit(const std::string& nom) const { return m_dossier.Lit(Demo(nom)); }
    // A channel's error log without the line that names the definition read.
    std::string Erreurs(const std::string& journal) const
    {
        std::istringstream lignes(Lit(journal));
        std::string r;
        for (std::string ligne; std::getline(lignes, ligne);)
            if (ligne.rfind("Reading the controller definition (", 0) != 0) r += ligne + "\n";
        return r;
    }
    bool Existe(const std::string& nom) const
    {
        return std::filesystem::exists(std::filesystem::path(m_dossier.Racine()) / Demo(nom));
    }

    // Opens the plan of the demo user's plan folder, loads its elements and recalculates it.
    NCGammeSelection& Recalcule(const std::string& plan)
    {
        m_gamme = std::make_unique<NCGammeSelection>();
        SetGammeCourante(m_gamme.get());
        EXPECT_EQ(m_gamme->Charge(m_dossier.Win(Demo("Gammes/" + plan))), 0) << plan;
        m_gamme->ChargeTout();
        m_gamme->PrepareExecution();
        m_gamme->Recalcule(0);
        return *m_gamme;
    }

    static std::string Demo(const std::string& nom) { return "data/users/demo/" + nom; }

    DossierTemporaire m_dossier;
    std::unique_ptr<ReglageEnvironnement> m_home, m_bin, m_hklm, m_hkcu;
    std::unique_ptr<NCGammeSelection> m_gamme;
};

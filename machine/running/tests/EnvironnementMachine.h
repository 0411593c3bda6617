#pragma once
// Test fixture of the running-machine tests: a logged-in user whose controller (2), machine
// (7), variable (13) and work (14) folders are sub-folders of a fresh temporary folder, and
// machine folders written from the test machines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "machine/model/NCMachine.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

class EnvironnementMachine : public testing::Test {
protected:
    void SetUp() override
    {
        m_precedent = UtilisateurCourant;
        m_utilisateur = std::make_unique<CUser>();
        m_utilisateur->SetNom("essai");
        const std::pair<int, const char*> dossiers[] = {
            {2, "controleurs/"}, {7, "machines/"}, {13, "variables/"}, {14, "travail/"}};
        for (const auto& [n, nom] : dossiers) {
            m_Dossier.CreeDossier(nom);
            m_utilisateur->SetRepertoire(n, 0, m_Dossier.Win(nom).c_str());
        }
        UtilisateurCourant = m_utilisateur.get();
    }
    void TearDown() override { UtilisateurCourant = m_precedent; }

    // Writes machines/<dossier>/control.kin from the five-axis test machine (two channels:
    // Z is driven by channel 1).
    void EcritCinqAxes(const std::string& dossier)
    {
        m_Dossier.CreeDossier("machines/" + dossier + "/");
        NCMachine m;
        essai::CinqAxesTeteTable(m);
        ASSERT_EQ(m.SauveSous(m_Dossier.Win("machines/" + dossier + "/control.kin")), 0);
    }

    DossierTemporaire m_Dossier;
    std::unique_ptr<CUser> m_utilisateur;
    CUser* m_precedent = nullptr;
};

// The value of the first line "cle = valeur" after a position of a text, or "(missing)".
inline std::string Cle(const std::string& texte, const std::string& cle, size_t depuis = 0)
{
    const size_t p = texte.find("\n" + cle + " = ", depuis);
    if (p == std::string::npos) return "(missing)";
    const size_t debut = p + cle.size() + 4;
    return texte.substr(debut, texte.find('\n', debut) - debut);
}

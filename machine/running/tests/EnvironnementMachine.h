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
#include "services/users/tests/UtilisateurEssai.h"

class EnvironnementMachine : public testing::Test {
protected:
    void SetUp() override
    {
        m_utilisateur = std::make_unique<UtilisateurEssai>(
            m_Dossier, std::initializer_list<std::pair<int, const char*>>{
                           {2, "controleurs/"}, {7, "machines/"}, {13, "variables/"}, {14, "travail/"}});
    }
    void TearDown() override { m_utilisateur.reset(); }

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
    std::unique_ptr<UtilisateurEssai> m_utilisateur;
};

// The value of the first line "cle = valeur" after a position of a text, or "(missing)".
inline std::string Cle(const std::string& texte, const std::string& cle, size_t depuis = 0)
{
    const size_t p = texte.find("\n" + cle + " = ", depuis);
    if (p == std::string::npos) return "(missing)";
    const size_t debut = p + cle.size() + 4;
    return texte.substr(debut, texte.find('\n', debut) - debut);
}

#pragma once
// Test fixture of the object-set tests: a logged-in user whose folders (fixtures 4, stock 5,
// models 8, results 12, work 14, textures 18) are sub-folders of a fresh temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <ostream>

#include "core/geometry/NCVecteur3D.h"
#include "core/preferences/NCTolDefautLib.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/users/tests/UtilisateurEssai.h"

class EnvironnementEnsembles : public testing::Test {
protected:
    void SetUp() override
    {
        m_utilisateur = std::make_unique<UtilisateurEssai>(
            m_Dossier, std::initializer_list<std::pair<int, const char*>>{{4, "brides/"},
                                                                          {5, "bruts/"},
                                                                          {8, "modeles/"},
                                                                          {12, "resultats/"},
                                                                          {14, "travail/"},
                                                                          {18, "textures/"}});
    }
    void TearDown() override { m_utilisateur.reset(); }

    DossierTemporaire m_Dossier;
    std::unique_ptr<UtilisateurEssai> m_utilisateur;
};

// The value of the first line "cle = valeur" of a text, or "(missing)".
inline std::string ValeurCle(const std::string& texte, const std::string& cle, size_t depuis = 0)
{
    const size_t p = texte.find("\n" + cle + " = ", depuis);
    if (p == std::string::npos) return "(missing)";
    const size_t debut = p + cle.size() + 4;
    return texte.substr(debut, texte.find('\n', debut) - debut);
}

// Exact comparison and printing of vectors in the expectations of these tests.
inline bool operator==(const NCVecteur3D& a, const NCVecteur3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline void PrintTo(const NCVecteur3D& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

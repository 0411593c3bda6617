#pragma once
// Helpers of the scene-object tests: a fresh folder per test and a chapter file whose
// exchange routine is given by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/files/NCFile.h"

namespace essai_scene {

class Dossier {
public:
    Dossier()
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_chemin = std::filesystem::path(testing::TempDir()) /
                   (std::string("scene_objects_") + info->test_suite_name() + "_" + info->name() + "_" +
                    std::to_string(getpid()));
        std::filesystem::remove_all(m_chemin);
        std::filesystem::create_directories(m_chemin);
    }
    ~Dossier() { std::filesystem::remove_all(m_chemin); }
    CString Chemin(const char* nom) const { return CString((m_chemin / nom).string()); }
    std::filesystem::path Racine() const { return m_chemin; }

private:
    std::filesystem::path m_chemin;
};

inline std::string LitOctets(const char* chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << flux.rdbuf();
    return texte.str();
}

inline void EcritOctets(const char* chemin, const std::string& octets)
{
    std::ofstream flux(chemin, std::ios::binary);
    flux << octets;
}

class Fichier : public NCFile {
public:
    explicit Fichier(std::function<int(NCFile&)> echange) : NCFile("Objet Scene", "1.0"), m_echange(std::move(echange)) {}
    int Echange(NCFile& fichier) override { return m_echange(fichier); }

private:
    std::function<int(NCFile&)> m_echange;
};

}  // namespace essai_scene

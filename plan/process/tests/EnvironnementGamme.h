#pragma once
// Test fixture of the plan tests: a logged-in user whose plan folders are sub-folders of a
// fresh temporary folder (drive T:), and the plan's journal collected line by line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plan/process/JournalGamme.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/users/tests/UtilisateurEssai.h"

class EnvironnementGamme : public testing::Test {
protected:
    void SetUp() override
    {
        m_utilisateur = std::make_unique<UtilisateurEssai>(
            m_dossier, std::initializer_list<std::pair<int, const char*>>{{1, "apt/"},
                                                                          {4, "brides/"},
                                                                          {5, "bruts/"},
                                                                          {7, "machines/"},
                                                                          {9, "outils/"},
                                                                          {10, "pieces/"},
                                                                          {11, "iso/"},
                                                                          {12, "resultats/"},
                                                                          {14, "travail/"}});
        Journal().clear();
        SetCrochetJournalGamme([](const char* texte) { Journal().push_back(texte); });
    }
    void TearDown() override
    {
        SetCrochetJournalGamme(nullptr);
        m_utilisateur.reset();
    }

    static std::vector<std::string>& Journal()
    {
        static std::vector<std::string> lignes;
        return lignes;
    }
    // True when some journal line contains the text.
    static bool JournalContient(const std::string& texte)
    {
        for (const std::string& l : Journal())
            if (l.find(texte) != std::string::npos) return true;
        return false;
    }

    DossierTemporaire m_dossier;
    std::unique_ptr<UtilisateurEssai> m_utilisateur;
};

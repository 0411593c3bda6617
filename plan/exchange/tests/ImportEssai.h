#pragma once
// What the import tests share: the English catalogue, a user "b" whose numbered folders lie
// in a fresh folder (current during the test), and the message boxes recorded and answered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/exchange/ClientEchange.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"

class ImportEssai : public testing::Test {
protected:
    // reponse: the answer every box gives.
    void Prepare(int reponse)
    {
        const std::string liste = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/messages8.txt";
        ASSERT_TRUE(CatalogueMessages.InitLangues(CheminWindows(liste.c_str())));
        ASSERT_TRUE(CatalogueMessages.ChoisitLangue("English"));
        m_avantBoite = CrochetBoiteMessage;
        m_avantUtilisateur = UtilisateurCourant;
        Boites().clear();
        Reponse() = reponse;
        CrochetBoiteMessage = [](const char* texte, const char*, UINT) {
            Boites().push_back(texte);
            return Reponse();
        };
        m_b.SetNom("b");
        for (int n = 1; n < CUser::NombreRepertoires; ++n) {
            const std::string dossier = "b/" + std::to_string(n) + "/";
            d.CreeDossier(dossier);
            m_b.SetRepertoire(n, 3, d.Win(dossier));
        }
        UtilisateurCourant = &m_b;
    }
    void TearDown() override
    {
        CrochetBoiteMessage = m_avantBoite;
        UtilisateurCourant = m_avantUtilisateur;
    }
    static std::vector<std::string>& Boites()
    {
        static std::vector<std::string> boites;
        return boites;
    }
    static int& Reponse()
    {
        static int reponse = IDOK;
        return reponse;
    }
    // Whether a box showed the text.
    bool Dit(const CString& texte) const
    {
        EXPECT_FALSE(texte.IsEmpty());
        for (const std::string& b : Boites())
            if (b.find(texte.str()) != std::string::npos) return true;
        return false;
    }

    DossierTemporaire d;
    CUser m_b;
    // A caller without windows.
    ClientEchange client;

private:
    NCCrochetBoiteMessage m_avantBoite = nullptr;
    CUser* m_avantUtilisateur = nullptr;
};

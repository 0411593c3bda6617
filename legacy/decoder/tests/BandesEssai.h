#pragma once
// The decoder opened on the installation's data with a sample configuration, a tape written
// into a fresh folder and decoded whole, and its moves read back from the path records.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/tests/DossierTemporaire.h"

struct Fin {
    float x, y, z;
};

struct BandesEssai : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    DossierTemporaire dossier;
    ResultatDecodage r;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override { FermeNoyau(k); }
    std::string Ecrit(const std::string& nom, const std::string& texte)
    {
        std::ofstream(dossier.Hote(nom), std::ios::binary) << texte;
        return dossier.Hote(nom);
    }
    // A sample configuration of the installation, then lines of the test's own.
    void Configure(const std::string& echantillon, const std::string& suite = "")
    {
        std::ifstream f(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/" + echantillon);
        const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(texte.empty()) << echantillon;
        ASSERT_EQ(ChargeConfigurationDecodeur(k, Ecrit("controleur.cfg", texte + suite)), 0);
    }
    // The end point of each block's move (the last motion record of its block), in the order of
    // the tape.
    std::vector<Fin> Decode(const std::string& bande, long limite = 1000)
    {
        return DecodeFichier(Ecrit("bande.nc", bande), limite);
    }
    std::vector<Fin> DecodeFichier(const std::string& chemin, long limite = 1000)
    {
        r = DecodeBandeComplete(k, chemin, limite);
        return Fins();
    }
    std::vector<Fin> Fins() const
    {
        std::vector<Fin> fins;
        const auto& e = k.trajet.enregistrements;
        for (size_t i = 0; i < e.size(); ++i) {
            if (e[i].genre != ENR_MOUVEMENT) continue;
            bool dernier = true;
            for (size_t j = i + 1; j < e.size(); ++j)
                if (e[j].genre == ENR_MOUVEMENT) {
                    dernier = e[j].bloc != e[i].bloc;
                    break;
                }
            if (dernier) fins.push_back({e[i].valeurs[0], e[i].valeurs[1], e[i].valeurs[2]});
        }
        return fins;
    }
    std::string Rapport() const
    {
        std::string t;
        for (const std::string& l : r.rapport) t += l + "\n";
        return t;
    }
    // Whether a line of the run's report holds a text.
    bool Signale(const std::string& texte) const
    {
        for (const std::string& l : r.rapport)
            if (l.find(texte) != std::string::npos) return true;
        return false;
    }
    void Verifie(const std::vector<Fin>& obtenues, const std::vector<Fin>& attendues, float tolerance = 1e-3f)
    {
        ASSERT_EQ(obtenues.size(), attendues.size()) << Rapport();
        for (size_t i = 0; i < attendues.size(); ++i) {
            EXPECT_NEAR(obtenues[i].x, attendues[i].x, tolerance) << "move " << i << "\n" << Rapport();
            EXPECT_NEAR(obtenues[i].y, attendues[i].y, tolerance) << "move " << i;
            EXPECT_NEAR(obtenues[i].z, attendues[i].z, tolerance) << "move " << i;
        }
    }
};

#pragma once
// Test helpers of the older kernel: a fresh temporary folder, a kernel opened on the sample
// installation (data/legacy) with its scratch and picture folders in that folder, and an
// interface that answers forms, choices and file dialogues from a script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace essai {

inline std::string Source(const std::string& relatif) { return std::string(ORVANIX_SOURCE_DIR) + "/" + relatif; }

struct Dossier {
    std::filesystem::path chemin;
    Dossier()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "orvanix-ancien-XXXXXX").string();
        const char* d = mkdtemp(modele.data());
        if (d) chemin = d;
    }
    ~Dossier()
    {
        std::error_code e;
        if (!chemin.empty()) std::filesystem::remove_all(chemin, e);
    }
    Dossier(const Dossier&) = delete;
    Dossier& operator=(const Dossier&) = delete;
    std::string Chemin(const std::string& nom) const { return (chemin / nom).string(); }
    void Ecrit(const std::string& nom, const std::string& texte) const
    {
        std::filesystem::create_directories((chemin / nom).parent_path());
        std::ofstream f(chemin / nom, std::ios::binary);
        f << texte;
    }
    std::string Lit(const std::string& nom) const
    {
        std::ifstream f(chemin / nom, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
};

// Answers from a script: each form, choice or dialogue takes the next answer of its queue, or
// the default (-1, cancelled) when the queue is empty.
class InterfaceScriptee : public InterfaceNoyau {
public:
    std::deque<std::function<int(int, ChampFormulaire*)>> formulaires;
    std::deque<int> choix;
    std::deque<std::string> fichiers;
    std::vector<std::string> titres;
    int AfficheFormulaire(NoyauAncien& k, const char* titre, int n, ChampFormulaire* champs, const char* aide) override
    {
        titres.emplace_back(titre ? titre : "");
        if (formulaires.empty()) return InterfaceNoyau::AfficheFormulaire(k, titre, n, champs, aide);
        auto f = formulaires.front();
        formulaires.pop_front();
        return f(n, champs);
    }
    int AfficheChoix(NoyauAncien& k, const char* titre, int n, EntreeChoix* e, const char* aide) override
    {
        titres.emplace_back(titre ? titre : "");
        if (choix.empty()) return InterfaceNoyau::AfficheChoix(k, titre, n, e, aide);
        const int r = choix.front();
        choix.pop_front();
        return r;
    }
    int DialogueFichier(NoyauAncien& k, const char* titre, int mode, const char* dossier, const char* nom, char* choisi,
                        size_t taille, const char* filtre) override
    {
        if (fichiers.empty())
            return InterfaceNoyau::DialogueFichier(k, titre, mode, dossier, nom, choisi, taille, filtre);
        std::snprintf(choisi, taille, "%s", fichiers.front().c_str());
        fichiers.pop_front();
        return 0;
    }
};

// A kernel on the sample installation, its scratch and picture folders under a temporary
// folder of the test.
struct Noyau {
    Dossier dossier;
    NoyauAncien k;
    explicit Noyau(bool ouvrir = true)
    {
        k.parametres["XHMTMP"] = dossier.Chemin("tmp") + "/";
        k.parametres["XHMSIMU"] = dossier.Chemin("images") + "/";
        if (ouvrir) OuvreNoyau(k, Source("data/legacy").c_str());
    }
};

} // namespace essai

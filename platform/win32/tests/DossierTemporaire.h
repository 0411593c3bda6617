#pragma once
// Test helper: a fresh host folder, mapped as drive T: and removed with its contents at the
// end. Names inside it are given with '/' and reached in host form (Hote) or stored form (Win).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/mfc/CString.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::string modele = (std::filesystem::path(testing::TempDir()) / "orvanix_XXXXXX").string();
        char* d = ::mkdtemp(modele.data());
        EXPECT_NE(d, nullptr);
        m_racine = d ? d : "";
        m_lecteur = std::make_unique<ReglageEnvironnement>("ORVANIX_DRIVES", ("T=" + m_racine).c_str());
    }
    ~DossierTemporaire()
    {
        m_lecteur.reset();
        std::error_code ec;
        std::filesystem::permissions(m_racine, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_racine, ec);
    }
    const std::string& Racine() const { return m_racine; }
    // Host path of a name inside the folder (the folder itself for an empty name).
    std::string Hote(const std::string& nom = "") const { return nom.empty() ? m_racine : m_racine + "/" + nom; }
    // The host path as a text, for the functions that take one.
    CString Chemin(const std::string& nom) const { return CString(Hote(nom)); }
    // Stored form of a name inside the folder ("T:\...\nom"); a folder ends with '\' when nom
    // ends with '/' or is empty.
    CString Win(const std::string& nom = "") const
    {
        CString r = CheminWindows(Hote(nom).c_str());
        bool dossier = nom.empty() || nom.back() == '/';
        if (dossier && (r.IsEmpty() || r[r.GetLength() - 1] != '\\')) r += '\\';
        return r;
    }
    void Ecrit(const std::string& nom, const std::string& contenu) const
    {
        std::filesystem::create_directories(std::filesystem::path(Hote(nom)).parent_path());
        std::ofstream(Hote(nom), std::ios::binary) << contenu;
    }
    // Ecrit, then the host path of the file written.
    std::string Fichier(const std::string& nom, const std::string& contenu) const
    {
        Ecrit(nom, contenu);
        return Hote(nom);
    }
    std::string Lit(const std::string& nom) const
    {
        std::ifstream f(Hote(nom), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    bool Existe(const std::string& nom) const
    {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(Hote(nom), ec));
    }
    void CreeDossier(const std::string& nom) const { std::filesystem::create_directories(Hote(nom)); }

private:
    std::string m_racine;
    std::unique_ptr<ReglageEnvironnement> m_lecteur;
};

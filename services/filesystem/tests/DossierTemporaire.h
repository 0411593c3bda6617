#pragma once
// A fresh folder under the test temporary folder, removed with its contents at the end.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/mfc/CString.h"
#include "platform/win32/WinFile.h"

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::string modele = std::filesystem::path(testing::TempDir()) / "orvanix_fs_XXXXXX";
        char* d = ::mkdtemp(modele.data());
        EXPECT_NE(d, nullptr);
        m_hote = modele;
    }
    ~DossierTemporaire()
    {
        std::error_code ec;
        std::filesystem::permissions(m_hote, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_hote, ec);
    }
    // The host path of a name inside the folder.
    std::string Hote(const std::string& nom = "") const { return nom.empty() ? m_hote : m_hote + "/" + nom; }
    // The Windows form of a name inside the folder ("C:\tmp\...\nom"); a folder ends with '\'
    // when nom ends with '/'.
    CString Win(const std::string& nom = "") const
    {
        CString r = CheminWindows(Hote(nom).c_str());
        if (!nom.empty() && nom.back() == '/' && (r.IsEmpty() || r[r.GetLength() - 1] != '\\'))
            r += '\\';
        if (nom.empty())
            r += '\\';
        return r;
    }
    void Ecrit(const std::string& nom, const std::string& contenu) const
    {
        std::filesystem::create_directories(std::filesystem::path(Hote(nom)).parent_path());
        std::ofstream(Hote(nom), std::ios::binary) << contenu;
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
    std::string m_hote;
};

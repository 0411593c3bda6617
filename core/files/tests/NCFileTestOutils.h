#pragma once
// Helpers of the chapter-file tests: whole-file text access, the fixture folder and a file
// object whose exchange routine is given by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/files/NCFile.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace essai {

inline CString Fixture(const char* nom)
{
    return CString(std::string(ORVANIX_SOURCE_DIR) + "/core/files/tests/data/" + nom);
}

inline std::string LitFichier(const char* chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << flux.rdbuf();
    return texte.str();
}

inline void EcritFichier(const char* chemin, const std::string& texte)
{
    std::ofstream flux(chemin, std::ios::binary);
    flux << texte;
}

// A file object of header "Objet Essai" whose exchange routine is the test's, and which
// records the old-version paths it takes.
class NCFichierEssai : public NCFile {
public:
    explicit NCFichierEssai(const char* version = "1.3", std::function<int(NCFile&)> echange = {})
        : NCFile("Objet Essai", version), m_echange(std::move(echange))
    {
    }

    int Echange(NCFile& fichier) override
    {
        ++nbEchanges;
        return m_echange ? m_echange(fichier) : 4;
    }
    int EchangeAncienneVersion(const CString& versionLue) override
    {
        ++nbAnciennes;
        versionAncienne = versionLue;
        return resultatAncienne;
    }
    void ConvertitVersion(const CString& versionLue) override
    {
        ++nbConversions;
        versionConvertie = versionLue;
        modifieAvantConversion = IsModifie();
    }

    int nbEchanges = 0;
    int nbAnciennes = 0;
    int nbConversions = 0;
    int resultatAncienne = 4;
    bool modifieAvantConversion = true;
    CString versionAncienne;
    CString versionConvertie;

private:
    std::function<int(NCFile&)> m_echange;
};

} // namespace essai

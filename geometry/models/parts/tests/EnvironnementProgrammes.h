#pragma once
// Test fixture: a decoder folder and a program folder holding copies of the fake programs
// under the names the model starts, a work folder (the temporary folder, no user being
// logged in) and the warning boxes counted instead of shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/application/CrochetsApplication.h"
#include "services/registry/NCRegistre.h"

class EnvironnementProgrammes : public testing::Test {
protected:
    static inline int s_avertissements = 0;
    static inline std::string s_texte;
    static int NoteBoite(const char* texte, const char*, UINT)
    {
        ++s_avertissements;
        s_texte = texte ? texte : "";
        return IDOK;
    }

    void SetUp() override
    {
        s_avertissements = 0;
        s_texte.clear();
        m_Precedent = CrochetBoiteMessage;
        CrochetBoiteMessage = NoteBoite;
        m_Dossier.CreeDossier("decodeurs/");
        m_Dossier.CreeDossier("logiciels/");
        m_Dossier.CreeDossier("travail/");
        NCRegistre::SetValeurForcee("REPINTERFACES", m_Dossier.Win("decodeurs/").c_str());
        NCRegistre::SetValeurForcee("REPSOFTWARE", m_Dossier.Win("logiciels/").c_str());
        m_Tmp = std::make_unique<ReglageEnvironnement>("TMPDIR", m_Dossier.Hote("travail").c_str());
    }
    void TearDown() override
    {
        m_Tmp.reset();
        NCRegistre::OublieValeursForcees();
        CrochetBoiteMessage = m_Precedent;
    }

    // Installs the fake decoder under a decoder's name.
    void InstalleDecodeur(const char* nom) const
    {
        std::filesystem::copy_file(FAUX_DECODEUR, m_Dossier.Hote(std::string("decodeurs/") + nom));
    }
    void InstalleFaceteur() const { std::filesystem::copy_file(FAUX_FACETEUR, m_Dossier.Hote("logiciels/Tessaly")); }
    CString Win(const std::string& nom) const { return m_Dossier.Win(nom); }

    DossierTemporaire m_Dossier;
    std::unique_ptr<ReglageEnvironnement> m_Tmp;
    NCCrochetBoiteMessage m_Precedent = nullptr;
};

#pragma once
// The open files of one load of a controller definition: the main file at level 0 and the
// files it includes above it, each with its name and line counter. Lines are read whole,
// whatever their length, without their line end.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/mfc/CString.h"

class CLecteurDefinition {
public:
    // Include levels above the main file.
    enum { INCLUSIONS_MAX = 9 };

    CLecteurDefinition() = default;
    CLecteurDefinition(const CLecteurDefinition&) = delete;
    CLecteurDefinition& operator=(const CLecteurDefinition&) = delete;
    ~CLecteurDefinition() { FermeTout(); }

    // Opens a file for reading and makes it the current level; false when it cannot be
    // opened or the include levels are exhausted.
    bool Ouvre(const char* chemin);
    // Closes the current file; reading resumes in the one below.
    void Ferme();
    void FermeTout();

    // The next physical line of the current file, counted; false at its end.
    bool LitLigne(CString& ligne);

    bool IsOuvert() const { return !m_fichiers.empty(); }
    int GetNiveau() const { return int(m_fichiers.size()) - 1; }
    // Name and line counter of a level (the current one by default).
    const CString& GetNom(int niveau = -1) const;
    int GetLigne(int niveau = -1) const;

private:
    struct Fichier {
        FILE* f = nullptr;
        CString nom;
        int ligne = 0;
    };
    std::vector<Fichier> m_fichiers;
    std::string m_tampon; // the line being read
};

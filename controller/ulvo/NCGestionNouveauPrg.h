#pragma once
// The programs a channel controller is writing while it runs, innermost last: the output
// built-ins push an entry when they open a program, count the lines written into the last
// entry and pop it when they close the program. While the last entry's file is open the
// records refer to that program and line instead of the program being read.
#include <cstdio>

#include "core/containers/NCListeD.h"
#include "platform/mfc/CString.h"

class NCGestionNouveauPrgElement {
public:
    CString m_nom;             // path of the program file being written
    FILE* m_fichier = nullptr; // the open output file; null once closed (not owned)
    int m_numeroProgramme = 0; // the program-call number given to it when it was opened
    int m_nombreLignes = 0;    // lines written so far
};

class NCGestionNouveauPrg : public NCListeD<NCGestionNouveauPrgElement> {
public:
    NCGestionNouveauPrgElement* GetDernier()
    {
        NCNoeudListeD<NCGestionNouveauPrgElement>* n = GetDernierNoeud();
        return n ? &n->valeur : nullptr;
    }
    // The program and line the records use: those of the last entry while its file is open;
    // false otherwise.
    bool GetProgrammeLigne(int& programme, int& ligne)
    {
        NCGestionNouveauPrgElement* e = GetDernier();
        if (!e || !e->m_fichier) return false;
        programme = e->m_numeroProgramme;
        ligne = e->m_nombreLignes;
        return true;
    }
    // Closes the last entry's file when it is open and removes the entry; false when empty.
    bool FermeDernier()
    {
        NCGestionNouveauPrgElement* e = GetDernier();
        if (!e) return false;
        if (e->m_fichier) std::fclose(e->m_fichier);
        SupprimeFin();
        return true;
    }
};

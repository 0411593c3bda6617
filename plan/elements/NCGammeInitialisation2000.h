#pragma once
// The controller initialisation of a machine as the earlier product generation wrote it in
// a plan's Initialisation chapter: tool and turning correctors, origins as raw rows of 30
// values, two variable lists, block-skip switches, the initial tool and programs. It is
// only read (nothing is written in this layout) and converted into the controller
// environment of the plan's first machine. The file is outside input: every count is
// bounded by the tables and by the lines present.
#include <vector>

#include "platform/mfc/CString.h"

class NCFile;
class NCGamme;
class NCMachineEnviron;
class NCMachineMove;

// "%d, %f": a numbered variable value.
struct NCVariable2000 {
    int numero = 0;
    float valeur = 0.0f;
};
// "%d,%f": a numbered corrector value.
struct NCCorrecteur2000 {
    int numero = 0;
    float valeur = 0.0f;
};
// "%d,%d": two switches, any non-zero is true.
struct NCOpskip2000 {
    bool premier = false;
    bool second = false;
};

// The variables and origins: "origine nb" (the rows read are this value plus one, at most
// the 250 rows of the tables), "Origine %d" and "Decalage %d" rows of 30 values, "origine
// sel", "variable1" and "variable2".
struct NCFileVariable2000 {
    enum { LIGNES = 250, VALEURS = 30 };
    unsigned int nombreOrigines = 0;
    float origines[LIGNES][VALEURS] = {};
    float decalages[LIGNES][VALEURS] = {};
    unsigned int selection = 0;
    std::vector<NCVariable2000> variables1, variables2;
};

class NCGammeInitialisation2000 {
public:
    // The plan's first machine element gives the running machine the conversion uses.
    void SetGamme(NCGamme* gamme);
    void SetMachine(NCMachineMove* machine) { m_pMachine = machine; }
    NCMachineMove* GetMachine() const { return m_pMachine; }
    // Reads the chapter's older layout; 4.
    int Echange(NCFile& fichier);
    // Fills the environment; true when the origins, variables, correctors and switches were
    // carried over (they need the running machine with its definition and channel 0's
    // controller); the flags, texts and program lines are carried over in any case.
    bool Convertit(NCMachineEnviron& environnement) const;

    const NCFileVariable2000& GetVariables() const { return m_variables; }
    const std::vector<NCCorrecteur2000>& GetLongueurs() const { return m_longueurs; }
    const std::vector<NCOpskip2000>& GetOpskips() const { return m_opskips; }

private:
    NCFileVariable2000 m_variables;
    std::vector<NCCorrecteur2000> m_longueurs, m_rayons;
    std::vector<NCCorrecteur2000> m_tourX, m_tourZ, m_tourRayon, m_tourItn;
    std::vector<NCOpskip2000> m_opskips;
    bool m_bDefinitionOutil = false;
    unsigned int m_nOutil = 0;
    CString m_initProg;
    bool m_bDefinitionOrigine = false;
    bool m_bProgPrincipal = false;
    CString m_progPrincipal;
    NCMachineMove* m_pMachine = nullptr;
};

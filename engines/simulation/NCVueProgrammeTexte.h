#pragma once
// The window-free program text view of one channel: its breakpoints as set by its owner and
// the channel's program texts read from the program files.
#include <mutex>

#include "engines/simulation/NCVueProgramme.h"

class NCTextesProgrammes;

class NCVueProgrammeTexte : public NCVueProgramme {
public:
    NCVueProgrammeTexte(NCTextesProgrammes* textes, int machine, int canal)
        : m_pTextes(textes), m_nMachine(machine), m_nCanal(canal)
    {
    }

    int GetMachine() const override { return m_nMachine; }
    int GetCanal() const override { return m_nCanal; }
    std::vector<NCPositionProgramme> GetPointsArret() const override;
    void SetPointsArret(const std::vector<NCPositionProgramme>& points);
    bool ChercheCode(const CString& code, bool motEntier, int programme, int ligne,
                     NCPositionProgramme& trouve) const override;

private:
    NCTextesProgrammes* m_pTextes;
    int m_nMachine;
    int m_nCanal;
    mutable std::mutex m_verrou;
    std::vector<NCPositionProgramme> m_points;
};

// The first place of the code in the line from a column on, as a whole word when asked (the
// letters and digits around it are not part of it); -1 when none.
int ChercheMot(const std::string& ligne, const CString& code, bool motEntier, size_t debut = 0);

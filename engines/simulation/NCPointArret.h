#pragma once
// A stop point of a run: it fires once each time the program position passes one of its
// breakpoints, or its single target (the next occurrence of the stop code). Positions are
// compared as text lines of the view's program (NCVueProgramme::GetLigneTexte).
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "engines/simulation/NCVueProgramme.h"

class NCPointArret {
public:
    NCPointArret() = default;
    // Number set, last positions and target reset; active flag and list as they were.
    explicit NCPointArret(int numero);
    NCPointArret& Renumerote(int numero);

    void SetCible(int programme, int position)
    {
        m_nProgrammeCible = programme;
        m_nPositionCible = position;
    }
    // The breakpoints, copied; the point becomes active when there is one.
    void SetPositions(const std::vector<NCPositionProgramme>& positions);
    // The place the run stands at when the point is armed: neither a breakpoint nor the
    // target there fires until the run passes it again.
    void SetDernierePosition(int programme, int position)
    {
        m_nDernierProgramme = m_nDernierProgrammeCible = programme;
        m_nDernierePosition = m_nDernierePositionCible = position;
    }
    bool Franchit(int programme, int position, const NCVueProgramme& texte);
    bool FranchitCible(int programme, int position, const NCVueProgramme& texte);

    int GetNumero() const { return m_nNumero; }
    bool IsActif() const { return m_bActif; }
    int GetProgrammeCible() const { return m_nProgrammeCible; }
    int GetPositionCible() const { return m_nPositionCible; }

private:
    int m_nNumero = -1;
    bool m_bActif = false;
    std::vector<NCPositionProgramme> m_positions;
    int m_nDernierProgramme = 0;
    int m_nDernierePosition = -1; // none
    int m_nProgrammeCible = -1;
    int m_nPositionCible = -1;
    int m_nDernierProgrammeCible = 0;
    int m_nDernierePositionCible = -1;
};

// The stop points of a run, one per program text view.
class NCLiPointArret : public NCListeTabFixe<NCPointArret> {
public:
    NCLiPointArret() : NCListeTabFixe<NCPointArret>(100) {}
    // The first point of that number, or null.
    NCPointArret* ChercheNumero(int numero);
};

// The block counter of one channel: stops every n lines of one program.
class NCCoupleArret {
public:
    NCCoupleArret() = default;
    NCCoupleArret(int machine, int canal) : m_nMachine(machine), m_nCanal(canal) {}

    // False once after a program change (counting starts there); true when more than n
    // lines have passed since the last count.
    bool AvanceLignes(int programme, int position, int n);
    int GetMachine() const { return m_nMachine; }
    int GetCanal() const { return m_nCanal; }

private:
    int m_nMachine = 0;
    int m_nCanal = 0;
    int m_nDernierProgramme = -1; // none
    int m_nDernierePosition = 0;
};

class NCLiCoupleArret : public NCListeTabFixe<NCCoupleArret> {
public:
    NCLiCoupleArret() : NCListeTabFixe<NCCoupleArret>(100) {}
    NCCoupleArret* ChercheCouple(int machine, int canal);
};

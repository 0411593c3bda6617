#pragma once
// What a run's stop points read of a program text view of the active document: the view's
// machine and channel, its breakpoints and a search of a code in its program text. The
// program text views implement it; NCVueProgrammeTexte is the window-free one.
#include <vector>

#include "platform/mfc/CString.h"

// A place in a channel's programs: program number and line.
struct NCPositionProgramme {
    int programme = 0;
    int ligne = 0;
    bool operator==(const NCPositionProgramme& autre) const
    {
        return programme == autre.programme && ligne == autre.ligne;
    }
};

class NCVueProgramme {
public:
    virtual ~NCVueProgramme() = default;

    virtual int GetMachine() const = 0;
    virtual int GetCanal() const = 0;
    // A copy of the view's breakpoints, empty when it has none.
    virtual std::vector<NCPositionProgramme> GetPointsArret() const = 0;
    // The first occurrence of the code at or after (programme, ligne) in the program text,
    // as a whole word when asked; false when there is none.
    virtual bool ChercheCode(const CString& code, bool motEntier, int programme, int ligne,
                             NCPositionProgramme& trouve) const = 0;
    // The text line of a program position; positions are lines here.
    virtual int GetLigneTexte(int programme, int position) const
    {
        (void)programme;
        return position;
    }
};

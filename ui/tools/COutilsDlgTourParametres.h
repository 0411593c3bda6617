#pragma once
// The parameters page of the turning page set: call and pot numbers, reference, phase,
// machining colour and maximum feed as on the milling page, the gauge lengths X and Z of the
// assembly, and the cutting-edge position (ITN) on a 3 x 3 grid of radios.
#include "ui/tools/COutilsDlgParametres.h"

class COutilsDlgTourParametres : public COutilsDlgParametres {
public:
    enum {
        IDD = 20547,
        IDC_JAUGE_X = 2277,
        IDC_JAUGE_Z = 2258,
        // The grid's radios, row by row from the top left.
        IDC_ITN_PREMIER = 2319,
        IDC_ITN_DERNIER = 2327
    };
    // The ITN of each radio of the grid, and the radio of each ITN.
    static int ItnDeRadio(int radio);
    static int RadioDeItn(int itn);

    BOOL OnInitDialog() override;
    void MetAJour() override;
    void MetAJourJauges() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void MetAJourItn();
};

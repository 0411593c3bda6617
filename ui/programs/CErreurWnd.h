#pragma once
// The error window of the information pane: after a run, the controller's error logs of every
// channel, one heading line a channel with that channel's log open under it (a plan of one
// channel shows its log alone). A click on a log line moves the simulation to its place.
#include "ui/programs/NCFenetreTexte.h"

class NCGamme;

class CErreurWnd : public NCFenetreTexte {
    DECLARE_DYNAMIC(CErreurWnd)
public:
    // Loads the plan's error logs; with several channels the headings file
    // "nctape_errors_main.log" of the work folder is written anew.
    void ChargeErreurs(NCGamme* gamme);
    void Vide();
    // Each channel's readable log, one print job each.
    bool Imprime(bool dialogue) override;

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

    NCStyleLignes Style() const override;
    bool BasculeClic(int rang, CPoint point) override;
};

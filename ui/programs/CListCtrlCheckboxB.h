#pragma once
// The check-box list with a change callback: after a click changed a check-box cell, the
// owner hears of the row and column.
#include "ui/controls/CListCtrlCheckbox.h"

class CListCtrlCheckboxB : public CListCtrlCheckbox {
    DECLARE_DYNAMIC(CListCtrlCheckboxB)
public:
    typedef void (*Rappel)(void* proprietaire, int ligne, int colonne);
    void SetProprietaire(void* proprietaire) { m_pProprietaire = proprietaire; }
    void SetRappel(Rappel rappel) { m_rappel = rappel; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void CaseChangee(int ligne, int colonne) override;
    DECLARE_MESSAGE_MAP()

private:
    void* m_pProprietaire = nullptr;
    Rappel m_rappel = nullptr;
};

#pragma once
// A list control whose check-box cells hold the texts "Checked", "UnChecked",
// "Greyed_Checked" and "Greyed_UnChecked" (states 1 to 4). A click on a check-box cell
// turns "Checked" into "UnChecked" and back (an empty cell becomes "Checked"); greyed
// cells keep their state.
#include <set>

#include "platform/ui/CListCtrl.h"

class CListCtrlCheckbox : public CListCtrl {
    DECLARE_DYNAMIC(CListCtrlCheckbox)
public:
    enum { COCHEE = 1, DECOCHEE = 2, GRISEE_COCHEE = 3, GRISEE_DECOCHEE = 4 };

    // Every cell of the column becomes "UnChecked"; nothing when it already is one.
    void SetColonneCheckbox(int colonne);
    bool IsColonneCheckbox(int colonne) const { return m_colonnes.count(colonne) > 0; }
    // 1 to 4, -1 when the cell is not a check-box cell.
    int GetEtat(int ligne, int colonne) const;
    // -1 for a state outside 1 to 4.
    int SetEtat(int ligne, int colonne, int etat);
    // The cell under a client point: true when its column is a check-box column.
    bool CelluleCliquee(CPoint point, int& ligne, int& colonne) const;
    static const char* TexteEtat(int etat);
    // The state a click gives a cell of that text ("UnChecked" for an empty text too).
    static int EtatApresClic(const CString& texte);

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    // A click changed the cell.
    virtual void CaseChangee(int ligne, int colonne);
    DECLARE_MESSAGE_MAP()

private:
    std::set<int> m_colonnes;
};

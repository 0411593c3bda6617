#pragma once
// A report list edited cell by cell: full-row selection and grid lines, a current row and
// column, and an in-place editor over a cell. A second click on the current cell, or a
// double click, starts the edit; the owner may refuse it (MSG_DEBUT_EDITION answered
// non-zero). At the end the cell takes the text and the owner is told (MSG_CELLULE_EDITEE);
// Escape leaves the cell as it was. The owner hears of each change of the current row
// (MSG_LIGNE_COURANTE).
#include <memory>

#include "platform/ui/CListCtrl.h"

class CInPlaceEdit;

class CGridListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CGridListCtrl)
public:
    enum {
        MSG_LIGNE_COURANTE = 1063,
        // wParam row, lParam column.
        MSG_CELLULE_EDITEE = 1064,
        MSG_DEBUT_EDITION = 1066,
        ID_EDITEUR = 1,
    };

    CGridListCtrl();
    ~CGridListCtrl() override;

    void InitStyle(int style);
    void SetEditionCellules(bool oui) { m_bEdition = oui; }
    // Ignored outside the rows.
    void SelectionneLigne(int ligne);
    // -1 when none.
    int GetLigneCourante() const;
    int GetColonneCourante() const { return m_nColonne; }
    // The editor laid over the cell, the row made visible first.
    void PlaceEditeurCellule(CWnd* editeur, int ligne, int colonne);
    // Opens the editor over a cell with its text; false when refused.
    bool EditeCellule(int ligne, int colonne, const CString* texte = nullptr);
    CInPlaceEdit* GetEditeur() const { return m_pEditeur; }

protected:
    // The text typed: true when the cell may take it (then TexteCellule gives what it
    // shows); false keeps the editor open with the text.
    virtual bool AccepteTexte(int ligne, int colonne, const CString& texte);
    virtual CString TexteCellule(const CString& texte) const { return texte; }
    // Whether an edit may start on the cell (the owner's answer by default).
    virtual bool PeutEditer(int ligne, int colonne);

    void OnClic(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDoubleClic(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFinEdition(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChangement(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    int m_nLigne = -1;
    int m_nColonne = -1;

private:
    bool m_bEdition = true;
    CInPlaceEdit* m_pEditeur = nullptr;
    std::unique_ptr<CInPlaceEdit> m_pEditeurFini;
};

#pragma once
// A report list whose columns each have an editor: none, free text, a choice among the
// column's list, or a captured key (the list keeps the key and modifier of each row of such a
// column). A click on a cell of the focused row opens the cell's editor; the list stores the
// result in the cell and tells its parent when an edit starts (WM_LISTE_DEBUT_EDITION, before
// the choices are read, so the parent may still change them) and when it has ended
// (WM_LISTE_FIN_EDITION), both with the row and the column.
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/CListCtrl.h"

class CInPlaceEdit;
class CInPlaceKeyCapt;
class CInPlaceList;

enum LISTCTRL_COL_TYPE { LISTCTRL_COL_NONE = 0, LISTCTRL_COL_EDIT = 1, LISTCTRL_COL_LIST = 2, LISTCTRL_COL_KEY = 3 };

struct NCListCtrl_KeyEvent {
    UINT touche = 0;
    UINT modificateur = 0;
};

class NCListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(NCListCtrl)
public:
    enum { WM_LISTE_FIN_EDITION = 1095, WM_LISTE_DEBUT_EDITION = 1096, ID_EDITEUR = 103 };

    NCListCtrl();
    ~NCListCtrl() override;

    void SetTypeColonne(int colonne, LISTCTRL_COL_TYPE type);
    LISTCTRL_COL_TYPE GetTypeColonne(int colonne) const;
    // The column's choices replaced; the column becomes a list column.
    void SetListeChoix(int colonne, const std::vector<CString>& choix);
    const std::vector<CString>& GetListeChoix(int colonne) const;
    // One of the column's choices is at least as wide as the column.
    bool IsListeChoixLarge(int colonne) const;
    // The drop-down shows n choice rows.
    void SetNombreLignesListe(int n) { m_nLignesListe = n + 1; }
    void SetEvenement(int ligne, int colonne, UINT touche, UINT modificateur);
    // The cell's key and modifier in a key column; (0, 0) in any other column.
    NCListCtrl_KeyEvent GetEvenement(int ligne, int colonne) const;
    static CString GetNomTouche(UINT vk);
    // "modifier + key", or the one name that is not empty.
    static CString GetTexteTouche(UINT touche, UINT modificateur);

    // A click on a cell of the focused row: the cell's editor, by the column's type.
    void EditeCellule(int ligne, int colonne);
    CInPlaceList* OuvreListe(int ligne, int colonne, const std::vector<CString>& choix);
    // The cell under a point (client coordinates); false when no row is there.
    bool HitTestCellule(CPoint point, int& ligne, int& colonne) const;
    BOOL PlaceEditeurCellule(CWnd* editeur, int ligne, int colonne);
    void FermeEditeurs();
    CInPlaceList* GetListeOuverte() const { return m_pListe.get(); }
    CInPlaceEdit* GetEditeurOuvert() const { return m_pEdition.get(); }
    CInPlaceKeyCapt* GetToucheOuverte() const { return m_pTouche.get(); }

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnDebutEdition(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFinEdition(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnTouche(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CInPlaceList> m_pListe;
    std::unique_ptr<CInPlaceEdit> m_pEdition;
    std::unique_ptr<CInPlaceKeyCapt> m_pTouche;
    // Editors whose edit ended, deleted at the next edit (their message is still on the stack).
    std::vector<std::unique_ptr<CWnd>> m_finis;
    int m_nLignesListe = 5;
    std::map<int, LISTCTRL_COL_TYPE> m_types;
    std::map<int, std::map<int, NCListCtrl_KeyEvent>> m_evenements;
    std::map<int, std::vector<CString>> m_choix;
};

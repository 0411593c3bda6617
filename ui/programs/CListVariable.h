#pragma once
// The two-column list (name, value) of the variable windows. It opens an in-place editor on
// a cell when its owner allows it, keeps the value column filling the width, reports clicks
// on a row's image (unfold, fold), offers a context menu chosen by its mode, and keeps the
// sort column and direction for its owner. Every decision about the rows is the owner's,
// asked through the owner messages below.
#include <memory>

#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "ui/controls/CInPlaceEdit.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CMenu;

class CListVariable : public CListCtrl {
    DECLARE_DYNAMIC(CListVariable)
public:
    enum { MODE_DEBOGUEUR = 0, MODE_SURVEILLANCE = 1, MODE_SELECTION = 2 };
    // Owner messages: wParam 0; lParam as noted.
    enum {
        MSG_FIN_EDITION = 1025,    // NMLVDISPINFO*: the edit ended; nonzero accepts
        MSG_DEPLIE = 1026,         // NMITEMACTIVATE*: the row's image was clicked
        MSG_LARGEUR_VALEUR = 1027, // the new value column width (posted)
        MSG_EDITE_NOM = 1028,      // the row's item data: may its name be edited?
        MSG_EDITE_VALEUR = 1029,   // the row's item data: may its value be edited?
        MSG_TRANSMET_SELECTION = 1097,
        MSG_RETIRE_SELECTION = 1098,
        MSG_RETIRE_TOUT = 1099
    };
    enum { ID_EDITEUR = 1, BITMAP_IMAGES = 199, LARGEUR_IMAGE = 11 };

    CListVariable() = default;
    explicit CListVariable(int mode) : m_nMode(mode) {}
    ~CListVariable() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Opens the editor on a cell when the owner allows it; row -1 is the last row.
    void EditeCellule(int ligne, int colonne);
    CInPlaceEdit* GetEditeur() const { return m_pEditeur; }
    int GetLigneCourante() const { return m_nLigneCourante; }
    void SetLigneCourante(int ligne) { m_nLigneCourante = ligne; }
    int GetColonneCourante() const { return m_nColonneCourante; }

    int GetMode() const { return m_nMode; }
    int GetColonneTri() const { return m_nColonneTri; }
    void SetColonneTri(int colonne) { m_nColonneTri = colonne; }
    bool IsCroissant() const { return m_bCroissant; }
    void SetCroissant(bool croissant) { m_bCroissant = croissant; }

    // The context menu of the list's mode, empty when it offers nothing.
    void ConstruitMenu(CMenu& menu) const;
    // The user dragged the divider after column 0 from one width to another: the value
    // column takes up the difference, so the two keep the same total width.
    void DiviseurDeplace(int avant, int apres);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnClic(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDoubleClic(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFinEdition(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTransmet();
    void OnRetire();
    void OnRetireTout();
    void OnSupprimeDebogueur();
    DECLARE_MESSAGE_MAP()

private:
    // The row alone selected, and focused (the list selects one row at a time).
    void Selectionne(int ligne);
    // A click at a point of a cell, the cell made current first.
    void Clic(int ligne, int colonne, CPoint point);
    bool IsSurImage(int ligne, int colonne, CPoint point) const;
    void PlaceEditeur(int ligne, int colonne);

    int m_nLargeurDebutGlisse = 0;
    CInPlaceEdit* m_pEditeur = nullptr;
    // The editor of the last edit: its window is gone, the object kept until the next one,
    // since the edit ends inside the editor's own handlers.
    std::unique_ptr<CInPlaceEdit> m_pEditeurFini;
    int m_nColonneCourante = -1;
    int m_nLigneCourante = -1;
    std::unique_ptr<CImageList> m_pImages;
    bool m_bCroissant = true;
    int m_nColonneTri = 0;
    int m_nMode = MODE_DEBOGUEUR;
};

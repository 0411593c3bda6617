#pragma once
// The info tab of the information pane: the info report read-only, with a scroll bar of its
// own at the right edge and two buttons under it that go to the previous and the next of the
// report's three sections (programs, channels, results); Page Up and Page Down do the same,
// the arrows move a line, the wheel three.
#include <memory>

#include "platform/ui/CButton.h"
#include "platform/ui/CScrollBar.h"
#include "ui/programs/NCRichEditView.h"

class COngletJournal : public NCRichEditView {
    DECLARE_DYNCREATE(COngletJournal)
public:
    enum { ID_BARRE = 157, ID_PRECEDENT = 158, ID_SUIVANT = 159, ABSENTE = 1000000, LARGEUR_BARRE = 16 };

    COngletJournal();
    ~COngletJournal() override;

    // Loads the report (rich text for the "rtf" extension), then finds its sections; false,
    // and the tab unchanged, when the file cannot be read.
    bool Charge(const char* chemin);
    // Counts the lines, finds the section markers and lays the controls out again.
    void Analyse();
    // The line (clamped to the text) becomes the first visible one; the bar follows.
    void AllerLigne(int ligne);
    // 0 before the first section, else the section (1 to 3) the first visible line is in.
    int SectionCourante() const;
    // Section k (1 to 3; 3 and more: the third, or the second without it); nothing for 0 or less.
    void AllerSection(int k);

    int GetSection(int k) const { return k == 1 ? m_section1 : k == 2 ? m_section2 : k == 3 ? m_section3 : ABSENTE; }
    int GetNbLignes() const { return m_nb_lignes; }
    int GetLigne() const { return m_ligne; }
    CScrollBar* GetBarre() const { return m_barre.get(); }
    CButton* GetPrecedent() const { return m_precedent.get(); }
    CButton* GetSuivant() const { return m_suivant.get(); }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnPrecedent() { AllerSection(SectionCourante() - 1); }
    void OnSuivant() { AllerSection(SectionCourante() + 1); }
    DECLARE_MESSAGE_MAP()

private:
    // Places the bar and the buttons; rebuilds them when the bar's place changed or when
    // asked (after an analysis).
    void Dispose(bool reconstruit);

    std::unique_ptr<CScrollBar> m_barre;
    std::unique_ptr<CButton> m_precedent;
    std::unique_ptr<CButton> m_suivant;
    int m_ligne = 0;
    int m_pas = 1;
    int m_nb_lignes = 0;
    int m_section1 = ABSENTE;
    int m_section2 = ABSENTE;
    int m_section3 = ABSENTE;
    CRect m_rect_barre;
    CRect m_rect_precedent;
    CRect m_rect_suivant;
    // A size message raised by the layout itself does not lay out again.
    bool m_bDisposition = false;
};

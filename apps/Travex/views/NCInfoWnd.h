#pragma once
// The scrolling text window of the information view: in text mode the data of the entity
// last shown, in list mode one block of text a construction point or edge, the chosen block
// on a grey background. It only draws lines of text; clicks, moves and keys go to the
// information view, which decides what they select.
#include <vector>

#include "platform/ui/CWnd.h"

namespace travex {

class NCInfoWnd : public CWnd {
    DECLARE_DYNCREATE(NCInfoWnd)
public:
    NCInfoWnd();
    ~NCInfoWnd() override;

    // List mode draws the bound list; text mode the text.
    void SetModeListe(bool liste) { m_bListe = liste; }
    bool IsModeListe() const { return m_bListe; }
    // With a text in text mode the text; otherwise the window text becomes the list's texts.
    // The highlighted item becomes -1.
    void SetTexte(const char* texte);
    const CString& GetTexte() const { return m_texte; }
    // The list shown in list mode (owned by the information view).
    void SetListe(const std::vector<CString>* liste);
    void SetItemSurligne(int item) { m_nSurligne = item; }
    int GetItemSurligne() const { return m_nSurligne; }
    // The scroll range from the content's size, then a repaint.
    void MetAJourTaille();
    // The content line under a client point.
    int LigneSousPoint(CPoint point);
    // The content's width and height in pixels.
    CSize MesureContenu();
    int GetLignesDessinees() const { return m_nLignesDessinees; }
    int GetHauteurLigne() const { return m_nHauteurLigne; }
    // The lines of a text, each with its line feed turned into a blank.
    static std::vector<CString> Lignes(const CString& texte);

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void PostNcDestroy() override {}
    DECLARE_MESSAGE_MAP()

private:
    void MesureLigne(CDC& dc);
    // The information view that receives the input.
    CWnd* GetVueInfo() const;

    bool m_bListe = false;
    CString m_texte;
    const std::vector<CString>* m_pListe = nullptr;
    int m_nSurligne = -1;
    int m_nHauteurLigne = 0;
    int m_nLargeurCaractere = 0;
    COLORREF m_fond = RGB(255, 255, 255);
    COLORREF m_surligne = RGB(200, 200, 200);
    int m_nLignesDessinees = 0;
    int m_nDefilement = 0;
};

} // namespace travex

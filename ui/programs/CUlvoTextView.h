#pragma once
// The read-only text view of the controller debugger: the source of a program or macro the
// controller runs, or the TRACE and KINE texts, over a CUlvoTextBuffer. Lines are coloured
// by the rules of the view's text kind, marks show in a margin and as line colours; the mouse
// sets a caret and a selection, which can be dragged out as plain text. The debugger frame
// drives the view; it has no editing and no keys of its own.
#include <memory>
#include <vector>

#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/CView.h"
#include "ui/programs/CUlvoTextBuffer.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CUlvoTextView : public CView {
    DECLARE_DYNCREATE(CUlvoTextView)
public:
    enum { TEXTE_PLAIN = 0, TEXTE_MACRO = 1, TEXTE_PRG = 2, TEXTE_TRACE = 3, TEXTE_KINE = 4 };
    enum { TIMER_DEFILEMENT = 1001 };
    // A run of one colour from a column to the next run's start.
    struct Segment {
        int colonne;
        int couleur;
    };
    // One entry of the text-kind table.
    struct TypeTexte {
        int id;
        const char* nom;
        const char* extensions;
        int drapeaux; // 0x8: margin
        int tabulation;
    };

    CUlvoTextView();
    ~CUlvoTextView() override;

    void SetTypeTexte(int id);
    int GetTypeTexte() const { return m_pType->id; }
    void AttacheBuffer(CUlvoTextBuffer* buffer);
    CUlvoTextBuffer* GetBuffer() const { return m_pBuffer; }
    virtual void Reinitialise();
    // A new last line of the trace, the caret at its start and kept in sight.
    void AjouteLigneTrace(const char* texte);
    void VideTrace();
    void SetCaret(int colonne, int ligne);
    void SetSelection(CPoint debut, CPoint fin);
    void MontrePosition(int colonne, int ligne);
    int LigneCaret() const { return m_caret.y; }
    CPoint GetCaret() const { return m_caret; }
    // The ordered selection ends.
    CPoint GetDebutSelection() const;
    CPoint GetFinSelection() const;
    void TexteSelection(CString& texte) const;
    virtual void MiseAJour(CUlvoTextView* source, const CUpdateContext* contexte, DWORD indications, int ligne);
    int GetPremiereLigne() const { return m_premiereLigne; }
    int GetPremiereColonne() const { return m_premiereColonne; }

    // Through the buffer.
    virtual int NombreLignes() const;
    virtual int LongueurLigne(int ligne) const;
    virtual int LongueurEtendue(int ligne);
    virtual const char* TexteLigne(int ligne) const;
    virtual int MarquesLigne(int ligne) const;

    // Colour of an index, and the background and text of a line from its marks (false:
    // the runs' colours on the window colour).
    virtual COLORREF Couleur(int indice) const;
    virtual bool CouleursMarques(int marques, COLORREF& fond, COLORREF& texte) const;
    static bool IsGras(int indice) { return indice == 6 || indice == 16; }
    static bool IsItalique(int indice) { return indice == 8; }
    // The runs of a line in its kind's colouring, beginning with (0, 2).
    void Colore(int ligne, std::vector<Segment>& segments);
    // The icon index of a line's marks in the margin strip; -1 when none.
    static int IconeMarques(int marques);

    int GetHauteurLigne();
    int GetLargeurCaractere();
    int GetLargeurMarge() const { return m_bMarge ? 20 : 1; }
    int GetLignesVisibles();
    int GetColonnesVisibles();
    int GetTabulation() const { return m_nTabulation; }
    // The text position under a client point (rounded to the nearest character boundary).
    CPoint PositionDuPoint(CPoint point);

protected:
    void OnDraw(CDC* pDC) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnSysColorChange();
    void OnRedessine();
    DECLARE_MESSAGE_MAP()

private:
    void AppliqueType(const TypeTexte* type);
    void RazMesures();
    void MesurePolice();
    CFont* Police(bool gras, bool italique);
    void DessineLigne(CDC& dc, int ligne, int y, const CRect& client);
    void DessineMarge(CDC& dc, int ligne, int y);
    void MetAJourAscenseurs();
    int LongueurMax();
    int ColonneEtendue(int ligne, int colonne);
    int ColonneDeEtendue(int ligne, int etendue);
    int EtatApres(int ligne);
    int ColoreLigne(int ligne, int etat, std::vector<Segment>* segments);
    bool DansSelection(CPoint p) const;
    CPoint DebutMot(CPoint p);
    CPoint FinMot(CPoint p);
    void EtendSelection(CPoint p);
    void FinGlisse();
    void DefileVers(int ligne, int colonne);
    bool IsSelectionVide() const { return m_selDebut.x == m_selFin.x && m_selDebut.y == m_selFin.y; }
    CPoint FinTexte() const;

    const TypeTexte* m_pType;
    CUlvoTextBuffer* m_pBuffer = nullptr;
    CPoint m_caret, m_ancre, m_selDebut, m_selFin;
    int m_premiereLigne = 0, m_premiereColonne = 0;
    int m_nHauteurLigne = -1, m_nLargeurCaractere = -1, m_nLignesVisibles = -1, m_nColonnesVisibles = -1;
    int m_nLongueurMax = -1;
    int m_nTabulation = 4;
    bool m_bMarge = true;
    bool m_bFocus = false;
    int m_nHauteurPolice = 0;
    std::unique_ptr<CFont> m_polices[4];
    std::vector<int> m_etats;     // colouring state after each line, -1 not computed
    std::vector<int> m_longueurs; // expanded length of each line, -1 not computed
    bool m_bGlisse = false, m_bModeLigne = false, m_bModeMot = false, m_bSortiePendante = false;
    CPoint m_sortieDebut, m_sortieFin;
};

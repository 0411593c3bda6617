#pragma once
// A read-only rich-text pane that shows a report: an RTF or text file loaded whole, lines
// appended in a format of their own, wrapping at a fixed line width, tab stops, its first
// visible line kept across a reload, a search for a line, and printing from a one-item
// context menu. The face and size come from the user's FONT and SIZE settings.
#include "platform/ui/CRichEditCtrl.h"

class NCRichEditView : public CRichEditCtrl {
    DECLARE_DYNCREATE(NCRichEditView)
public:
    NCRichEditView();

    void SetLargeurLigne(int twips);
    void SetTabulation(int twips, bool applique);
    virtual void Vide();
    // False, and the pane unchanged, when the file cannot be read. A file whose extension is
    // exactly "rtf" is rich text; any other is plain text.
    bool Charge(const char* chemin);
    void AppliquePolice();
    void AjouteTexte(const CString& texte);
    void AjouteLigne(const CString& texte, bool nouvelleLigne);
    void SetFormat(COLORREF couleur, int taille, bool gras, bool italique, bool souligne);
    void SetNomDocument(const CString& nom) { m_sNomDocument = nom; }
    const CString& GetNomDocument() const { return m_sNomDocument; }
    const CString& GetEntete() const { return m_sEntete; }
    // Prints the text under the header; false when nothing was printed.
    bool Imprime(const CString& nom, bool numeros, bool dialogue);
    void RetourDebut();
    void MemorisePremiereLigne() { m_nPremiereLigne = GetFirstVisibleLine(); }
    void RestaurePremiereLigne() { DefileVersLigne(m_nPremiereLigne); }
    int DefileVersLigne(int ligne);
    // The first line from premiere on that contains the text (case counts); -1 when none.
    int ChercheLigne(const CString& texte, int premiere) const;

    bool m_bMenuActif = true;

protected:
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnImprime() { Imprime(m_sNomDocument, true, true); }
    DECLARE_MESSAGE_MAP()

private:
    CString m_sNomDocument;
    CString m_sEntete;
    bool m_bNumeros = true;
    int m_nTabulation = 720;
    COLORREF m_couleur = 0;
    bool m_bGras = false;
    bool m_bSouligne = false;
    bool m_bItalique = false;
    int m_nTaille = 0;
    CString m_sPolice;
    int m_nPremiereLigne = 0;
};

#pragma once
// The numeric entry field of the definition and position dialogs: the user types a number or
// an expression (operators, parentheses, the built-in functions); leaving the box, or Enter
// when the box is asked to, evaluates it and puts the value in its place. A text that is not
// one whole expression is reported and stays as typed. Drawn on light blue while enabled.
#include "platform/ui/CEdit.h"

class NCEditVal : public CEdit {
    DECLARE_DYNAMIC(NCEditVal)
public:
    NCEditVal();

    void SetTexte(const char* texte) { SetWindowText(texte); }
    void SetValeur(float valeur);
    // The text evaluated, the box unchanged; 0 for an empty text or an error (reported).
    float GetValeur();
    // The text evaluated and replaced by its value; false for an empty text or an error
    // (reported, the text kept).
    bool Evalue();

    void SetEvalueSurEntree(bool oui) { m_bEvalueSurEntree = oui; }
    bool IsEvalueSurEntree() const { return m_bEvalueSurEntree; }
    // Trigonometric functions in degrees (the default) or radians.
    void SetDegres(bool degres) { m_nUniteAngle = degres ? 2 : 1; }
    bool IsDegres() const { return m_nUniteAngle == 2; }
    // -1: the system's button text colour.
    void SetCouleurTexte(COLORREF couleur);
    // -1: white.
    void SetCouleurFond(COLORREF couleur);
    COLORREF GetCouleurTexte() const { return m_couleurTexte; }
    COLORREF GetCouleurFond() const { return m_couleurFond; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnKillFocus(CWnd* pNewWnd);
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    DECLARE_MESSAGE_MAP()

private:
    // The text evaluated into its formatted value; false with the message made of the
    // catalogue text and the typed text (an empty text gives no message).
    bool Calcule(const CString& texte, CString& valeur, int a, int b, int c);
    void AppliqueCouleurs();

    int m_nUniteAngle = 2;
    COLORREF m_couleurTexte;
    COLORREF m_couleurFond;
    bool m_bEvalueSurEntree = false;
    bool m_bEvaluation = false;
};

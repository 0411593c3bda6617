#pragma once
// A circular track bar: a dial whose knob the user drags around the centre, or moves with
// the arrow and page keys, to set an angle; a text may stand in its middle. It keeps the
// track bar's position, range and WM_HSCROLL notifications. The zero lies at an angle
// clockwise from the top, and positions use a sweep from there (an instrument dial uses 270
// degrees from 225 degrees).
#include "platform/ui/CSliderCtrl.h"

class CRoundSliderCtrl : public CSliderCtrl {
    DECLARE_DYNAMIC(CRoundSliderCtrl)
public:
    CRoundSliderCtrl() = default;

    virtual void SetFormat(const char* format) { m_format = format; }
    virtual CString GetFormat() const { return m_format; }
    virtual CString GetTexteValeur() const { return CString(); }
    virtual void SetRayonBouton(int rayon) { m_nRayonBouton = rayon; }
    virtual int GetRayonBouton() const { return m_nRayonBouton; }
    virtual void SetZero(int degres) { m_nZero = degres; }
    virtual int GetZero() const { return m_nZero; }
    virtual void SetInverse(bool oui) { m_bInverse = oui; }
    virtual bool IsInverse() const { return m_bInverse; }
    virtual void SetAngleMax(int degres) { m_nAngleMax = degres; }
    virtual int GetAngleMax() const { return m_nAngleMax; }
    // The position set and painted at once.
    virtual void SetPosition(int position);
    virtual void MetAJourTexte() { SetTexte(GetTexteValeur()); }
    virtual void SetTexte(const char* texte);
    virtual void SetTexteFormate(long a, long b);
    CString GetTexte() const { return m_texte; }
    // Centre, radius and knob from the client area; the position back to 0.
    virtual void CalculeGeometrie();
    // The position the point's angle gives (the dead zone beyond the sweep takes the nearer
    // end when the knob is on that half); true when it changed. The knob travels there in
    // steps of 5 degrees, each painted.
    virtual bool SetPositionDepuisPoint(CPoint point);
    // WM_HSCROLL posted to the parent with the code and the position.
    virtual void Notifie(UINT code);

    // The angle of a point, clockwise from the zero, in [0, 360).
    double AnglePoint(CPoint point) const;
    // Where the knob's centre stands.
    CPoint CentreBouton() const;
    bool IsGlissement() const { return m_bGlisse; }

protected:
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void Initialise();
    void Repeint();
    int PasLigne() const;
    int PasPage() const;

    int m_nCentreX = 0, m_nCentreY = 0, m_nRayon = 0;
    int m_nZero = 0;
    bool m_bInverse = false;
    CString m_format = "%ld\xb0";
    CString m_texte;
    int m_nRayonBouton = 5;
    bool m_bGlisse = false;
    bool m_bDeplace = false;
    int m_nAngleMax = 360;
};

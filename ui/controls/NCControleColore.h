#pragma once
// What the coloured static and the coloured radio button share: a text colour and a
// background colour chosen by the owning dialog (the system button text and face at
// construction, -1 standing for them). The control paints its background itself and lets
// its own drawing put the text over it in the text colour; until its owner chooses a
// colour it draws like an ordinary control.
#include <QPalette>
#include <QWidget>

#include "platform/gdi/WinGdi.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WinMessages.h"

template <class Base>
class NCControleColore : public Base {
public:
    NCControleColore() : m_couleurTexte(GetSysColor(COLOR_BTNTEXT)), m_couleurFond(GetSysColor(COLOR_BTNFACE)) {}

    void SetCouleurTexte(COLORREF couleur)
    {
        m_couleurTexte = couleur == COLORREF(-1) ? GetSysColor(COLOR_BTNTEXT) : couleur;
        m_bChoisie = true;
        Applique();
    }
    void SetCouleurFond(COLORREF couleur)
    {
        m_couleurFond = couleur == COLORREF(-1) ? GetSysColor(COLOR_BTNFACE) : couleur;
        m_bChoisie = true;
        Applique();
    }
    COLORREF GetCouleurTexte() const { return m_couleurTexte; }
    COLORREF GetCouleurFond() const { return m_couleurFond; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT && m_bChoisie) {
            CPaintDC dc(this);
            CRect r;
            this->GetClientRect(&r);
            dc.FillSolidRect(&r, m_couleurFond);
        }
        return Base::WindowProc(message, wParam, lParam);
    }

private:
    // The text colour goes to the widget's palette; the background is painted at WM_PAINT.
    void Applique()
    {
        QWidget* w = this->GetWidget();
        if (!w) return;
        QPalette p = w->palette();
        const QColor texte(GetRValue(m_couleurTexte), GetGValue(m_couleurTexte), GetBValue(m_couleurTexte));
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                p.setColor(g, role, texte);
        w->setPalette(p);
        w->update();
    }

    COLORREF m_couleurTexte;
    COLORREF m_couleurFond;
    bool m_bChoisie = false;
};

#pragma once
// The measure tab of the information pane as the measure texts reach it: the scene views'
// window implements it; NCOngletMesuresTexte keeps the texts for runs without a window.
#include "platform/mfc/CString.h"

class NCOngletMesures {
public:
    virtual ~NCOngletMesures() = default;

    // Appends a text to the tab and shows the tab first. The text carries its own line
    // feeds: one call is not one line.
    virtual void AjouteTexte(const CString& texte) = 0;
    // Empties the tab.
    virtual void Efface() = 0;
    // What the tab shows, each line ended by its line end.
    virtual CString GetTexte() const = 0;
};

// A measure tab without a window: the texts appended since the last Efface, end to end.
class NCOngletMesuresTexte : public NCOngletMesures {
public:
    void AjouteTexte(const CString& texte) override { m_texte += texte; }
    void Efface() override { m_texte.Empty(); }
    CString GetTexte() const override { return m_texte; }

private:
    CString m_texte;
};

#pragma once
// The parameters page of the milling page set: call and pot numbers, reference, phase
// (tolerance kind), machining colour, maximum feed, the gauge lengths of the assembly and
// its break volume. Each change goes into the tool or the assembly at once. The turning
// parameters page shares its numbers, phase, colour and feed.
#include "ui/controls/NCStatic.h"
#include "platform/win32/WinTypes.h"
#include "ui/tools/COutilsDlgPage.h"

class NCOutil;
class NCOutilLibElement;

class COutilsDlgParametres : public COutilsDlgPage {
public:
    enum {
        IDD = 849,
        IDC_NUMERO = 2665,
        IDC_POT = 2666,
        IDC_REFERENCE = 2667,
        IDC_PHASE = 1543,
        IDC_COULEUR_PROPRE = 3128,
        IDC_PUIT = 1209,
        IDC_COULEUR_DEFAUT = 3134,
        IDC_TEMOIN = 3135,
        IDC_LONG_BROCHE = 2080,
        IDC_SPIN_BROCHE = 2081,
        IDC_LONG_ATTACHEMENT = 3118,
        IDC_SPIN_ATTACHEMENT = 3119,
        IDC_PAS = 3120,
        IDC_BLOQUE = 3121,
        IDC_AVANCE = 2077,
        IDC_VOLUME = 1857
    };
    // The colour well's message: the control id and the RGB value chosen.
    enum { WM_COULEUR_CHOISIE = 0x0400 + 101 };

    BOOL OnInitDialog() override;
    virtual void MetAJour();
    virtual void MetAJourJauges();
    void MetAJourLongueurs();
    COLORREF GetCouleur() const { return m_couleur; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The shared labels, the phase list and the colour well, from the current assembly's
    // machining colour.
    void InitialiseCommun();
    // The host's current tool and assembly; false when either is missing.
    bool Courants();
    void SelectionnePhase(int type);
    void MetAJourCouleur(bool temoin);
    void MetAJourHote();
    // Moves the holder offsets by d for the spindle (false) or the holder length (true).
    void DecaleJauge(float d, bool attachement);
    static COLORREF CouleurDefaut(const NCOutilLibElement& element);

    NCOutil* m_pOutil = nullptr;
    NCOutilLibElement* m_pElement = nullptr;
    COLORREF m_couleur = 0;
    // The swatch of the default machining colour.
    NCStatic m_temoin;
};

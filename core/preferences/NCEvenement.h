#pragma once
// One mouse and key binding of the 3-D views, and the binding list of 64 bindings (16 action
// groups of four) with its predefined profiles. The list is a specialisation of the chunked
// list, declared here with its record so that every user of NCListeTabFixe<NCEvenement>
// sees it.
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCObjetFile.h"

class NCFile;

class NCEvenement : public NCObjetFile {
public:
    NCEvenement() = default;
    NCEvenement(const NCEvenement&) = default;
    NCEvenement& operator=(const NCEvenement&) = default;
    ~NCEvenement() override;

    // The eight keys of the binding; 4.
    int Echange(NCFile& fichier) override;
    bool IsEgal(int keyValue, int secondKeyValue, int firstControl, int secondControl) const;

    bool keyIsUsed = false;
    int keyValue = 64;
    int secondKeyValue = 0;
    int firstControl = 0;
    int secondControl = 0;
    int MouseMouseIsUsed = 1;
    bool keyCondition = false;
    bool activate = false;
};

template <>
class NCListeTabFixe<NCEvenement> : public NCListeTab<NCEvenement> {
public:
    enum { NOMBRE_EVENEMENTS = 64 };

    // Chunks of 64 bindings, the default profile 1, pick mode off.
    NCListeTabFixe();
    NCListeTabFixe(const NCListeTabFixe& autre);
    NCListeTabFixe& operator=(const NCListeTabFixe& autre);
    ~NCListeTabFixe() override;

    void Vide() override { m_cases.Vide(); }
    NCEvenement* AjouteElement() override { return m_cases.AjouteElement(); }
    NCEvenement* Element(UINT i) override { return m_cases.Element(i); }
    UINT Capacite() const override { return m_cases.Capacite(); }
    UINT GetNombre() const override { return m_cases.GetNombre(); }

    // Copies pick mode, profile number and every binding (nothing for the list itself).
    void CopieEvenements(const NCListeTabFixe& autre);
    // Sets binding i active with these values; one-shot groups (4-7, 52-63) get 0 as
    // MouseMouseIsUsed. Returns the binding.
    NCEvenement* SetEvenement(int i, bool keyIsUsed, int keyValue, int secondKeyValue, int firstControl,
                              int secondControl, int MouseMouseIsUsed);
    // Clears the 64 bindings and loads predefined profile n (3, 5, 6, 7, any other number the
    // default one).
    void InitProfil(int n);
    // The list's chapter of the preference file: "profil", then, for a list edited by the user
    // (profile 0), the bindings and "pick_mode_active".
    int EchangeProfil(NCFile& fichier);

    // The lookups: the lowest active binding that matches the gesture, in trouve; false for
    // none. A mouse gesture without key (first 0 makes the pair (second, 0)); a key gesture
    // (avecSouris: a binding that follows the mouse); a wheel turn with the button held (0
    // none); a mouse gesture while a key is held (its mark set). With pick mode off, binding 4
    // (the first two) or bindings 4 to 7 (the last two) are passed over.
    bool ChercheSouris(int premier, int second, int& trouve);
    bool ChercheClavier(int cle, int modificateur, bool avecSouris, int& trouve);
    bool ChercheMolette(int bouton, int& trouve);
    bool ChercheToucheSouris(int premier, int second, int& trouve);
    // The key-held marks: set on the bindings of a key (of the modifier when the key is 0),
    // cleared on the bindings of a key and modifier, or on all.
    void MarqueTouche(int cle, int modificateur);
    void EffaceTouche(int cle, int modificateur, bool avecSouris);
    void EffaceToutesTouches();

    bool IsInverse(int i) { return Evenement(i).MouseMouseIsUsed == 2; }
    int GetFirstControl(int i) { return Evenement(i).firstControl; }
    int GetSecondControl(int i) { return Evenement(i).secondControl; }
    int GetKeyValue(int i);
    int GetSecondKeyValue(int i);
    int GetToucheBrute(int i);

    bool pick_mode_active = false;
    int profil = 0;

private:
    // A binding by number, growing the list to it.
    NCEvenement& Evenement(int i) { return *m_cases.Element(UINT(i < 0 ? 0 : i)); }
    // The first active binding that meets the test; the bindings of the pick group (4 to
    // dernier) are passed over while pick mode is off.
    template <class Test>
    bool Cherche(int dernier, Test test, int& trouve);

    // The chunked storage: the generic chunked list of a record that is a binding.
    struct Case : NCEvenement {};
    NCListeTabFixe<Case> m_cases{NOMBRE_EVENEMENTS};
};

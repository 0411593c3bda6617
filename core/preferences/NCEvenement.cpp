/*
 * Holds the mouse and key bindings, fills them from predefined profiles, exchanges them with a
 * file and finds the binding that matches a gesture. A profile is loaded by clearing the 64 slots
 * and laying a table over them. The lookups share one scan in slot order, so the lowest matching
 * number wins. Gestures made with a key held depend on state: the key must first be marked, and
 * the mark stays until it is cleared or the binding is set again.
 */
#include "core/preferences/NCEvenement.h"

#include "core/files/NCFile.h"

namespace {

// One table row: the binding number, then the arguments of SetEvenement in the same order.
struct Liaison {
    int i;
    bool touche;
    int cle, modificateur, premier, second, souris;
};

// Rows carry their number, so their order is free, and bindings without a row stay inactive.
// Bindings 4 and 60 share the keyless gesture (2, 0): pick mode on gives 4, pick mode off skips it
// and gives 60.
const Liaison kDefaut[] = {{0, true, 16, 0, 2, 0, 1},  {36, true, 67, 0, 1, 0, 1},  {16, true, 17, 0, 1, 0, 1},
                           {12, true, 16, 0, 1, 0, 1}, {13, false, 0, 0, 3, 0, 1},  {24, true, 88, 0, 1, 0, 1},
                           {28, true, 89, 0, 1, 0, 1}, {32, true, 90, 0, 1, 0, 1},  {40, false, 67, 0, 1, 0, 1},
                           {20, true, 69, 0, 1, 0, 1}, {52, false, 83, 0, 4, 0, 1}, {60, false, 0, 0, 2, 0, 1},
                           {4, false, 0, 0, 2, 0, 1},  {44, true, 114, 0, 1, 0, 1}, {48, true, 115, 0, 0, 0, 1}};

// Same as the default table, except that 56 replaces 52 and bindings 4 and 60 are absent.
const Liaison kProfil3[] = {{0, true, 16, 0, 2, 0, 1},  {36, true, 67, 0, 1, 0, 1},  {16, true, 17, 0, 1, 0, 1},
                            {12, true, 16, 0, 1, 0, 1}, {13, false, 0, 0, 3, 0, 1},  {24, true, 88, 0, 1, 0, 1},
                            {28, true, 89, 0, 1, 0, 1}, {32, true, 90, 0, 1, 0, 1},  {40, false, 67, 0, 1, 0, 1},
                            {20, true, 69, 0, 1, 0, 1}, {56, false, 83, 0, 4, 0, 1}, {44, true, 114, 0, 1, 0, 1},
                            {48, true, 115, 0, 0, 0, 1}};

// Bindings 14 and 15 hold the same two keys in both orders, because key and modifier are compared
// by position.
const Liaison kProfil5[] = {
    {0, false, 0, 0, 3, 0, 1},   {36, false, 0, 0, 3, 1, 1},  {37, false, 0, 0, 3, 2, 1},  {12, false, 0, 0, 3, 7, 1},
    {13, false, 0, 0, 3, 8, 1},  {1, true, 18, 0, 8, 0, 1},   {38, true, 18, 0, 2, 0, 1},  {14, true, 18, 17, 8, 0, 1},
    {15, true, 17, 18, 8, 0, 1}, {16, true, 17, 0, 1, 0, 1},  {24, true, 88, 0, 1, 0, 1},  {28, true, 89, 0, 1, 0, 1},
    {32, true, 90, 0, 1, 0, 1},  {20, true, 69, 0, 1, 0, 1},  {52, false, 83, 0, 4, 0, 1}, {60, false, 0, 0, 2, 0, 1},
    {4, false, 0, 0, 2, 0, 1},   {44, true, 114, 0, 1, 0, 1}, {48, true, 115, 0, 0, 0, 1}};

// Binding 0 wants the pair (1, 2). Controls are compared in order, so (2, 1) does not match it.
const Liaison kProfil6[] = {{0, false, 16, 0, 1, 2, 1}, {12, true, 16, 0, 1, 0, 1},  {13, false, 0, 0, 3, 0, 1},
                            {24, true, 88, 0, 1, 0, 1}, {28, true, 89, 0, 1, 0, 1},  {32, true, 90, 0, 1, 0, 1},
                            {20, true, 69, 0, 1, 0, 1}, {40, false, 67, 0, 1, 0, 1}, {16, true, 17, 0, 1, 0, 1},
                            {36, true, 67, 0, 1, 0, 1}, {52, false, 83, 0, 4, 0, 1}, {60, false, 0, 0, 2, 0, 1},
                            {4, false, 0, 0, 2, 0, 1},  {44, true, 114, 0, 1, 0, 1}, {48, true, 115, 0, 0, 0, 1}};

// Binding 12 has first control 6, the value ChercheMolette looks for when no button is held.
const Liaison kProfil7[] = {{0, false, 0, 0, 3, 0, 1}, {12, false, 0, 0, 6, 0, 1}, {4, false, 0, 0, 1, 0, 1},
                            {8, false, 0, 0, 4, 0, 1}, {60, false, 0, 0, 2, 0, 1}, {52, true, 16, 0, 1, 0, 1},
                            {56, true, 17, 0, 1, 0, 1}};

// Taking the array by reference lets the compiler deduce N, so tables of different lengths need no
// separate count.
template <size_t N>
void Applique(NCListeTabFixe<NCEvenement>& liste, const Liaison (&table)[N])
{
    for (const Liaison& l : table)
        liste.SetEvenement(l.i, l.touche, l.cle, l.modificateur, l.premier, l.second, l.souris);
}

} // namespace

NCEvenement::~NCEvenement() {}

int NCEvenement::Echange(NCFile& fichier)
{
    fichier.EchangeBooleen("keyIsUsed", keyIsUsed);
    fichier.EchangeEntier("keyValue", keyValue);
    fichier.EchangeEntier("secondKeyValue", secondKeyValue);
    fichier.EchangeEntier("firstControl", firstControl);
    fichier.EchangeEntier("secondControl", secondControl);
    // Exchanged as an integer because it has more than two values: 0 for one-shot bindings, 2 for
    // inverted ones.
    fichier.EchangeEntier("MouseMouseIsUsed", MouseMouseIsUsed);
    fichier.EchangeBooleen("keyCondition", keyCondition);
    fichier.EchangeBooleen("activate", activate);
    return 4;
}

// Compares the gesture alone; whether the key is used, the mouse setting and the active flag are
// ignored.
bool NCEvenement::IsEgal(int cle, int cleSeconde, int premier, int second) const
{
    return keyValue == cle && secondKeyValue == cleSeconde && firstControl == premier && secondControl == second;
}

NCListeTabFixe<NCEvenement>::NCListeTabFixe()
{
    // The storage starts empty; touching slots 0 to 63 here is what creates them.
    InitProfil(1);
    pick_mode_active = false;
}

NCListeTabFixe<NCEvenement>::NCListeTabFixe(const NCListeTabFixe& autre) : NCListeTab<NCEvenement>()
{
    CopieEvenements(autre);
}

NCListeTabFixe<NCEvenement>& NCListeTabFixe<NCEvenement>::operator=(const NCListeTabFixe& autre)
{
    CopieEvenements(autre);
    return *this;
}

NCListeTabFixe<NCEvenement>::~NCListeTabFixe() { m_cases.Vide(); }

void NCListeTabFixe<NCEvenement>::CopieEvenements(const NCListeTabFixe& autre)
{
    pick_mode_active = autre.pick_mode_active;
    profil = autre.profil;
    // Must come before the storage is emptied, or copying a list onto itself would lose every
    // binding.
    if (&autre == this) return;
    m_cases.Vide();
    NCListeTabFixe& source = const_cast<NCListeTabFixe&>(autre); // reading moves the chunk cache only
    const UINT n = source.GetNombre();
    for (UINT i = 0; i < n; ++i) *AjouteElement() = *source.Element(i);
}

NCEvenement* NCListeTabFixe<NCEvenement>::SetEvenement(int i, bool touche, int cle, int cleSeconde, int premier,
                                                       int second, int souris)
{
    NCEvenement& e = Evenement(i);
    e.keyIsUsed = touche;
    e.keyValue = cle;
    e.secondKeyValue = cleSeconde;
    e.firstControl = premier;
    e.secondControl = second;
    // The one-shot rule overrides the caller: the row for 52 passes 1 but ends with 0.
    // ChercheMolette therefore cannot return these bindings, and ChercheClavier returns them only
    // when avecSouris is false.
    const bool uneFois = (i >= 4 && i <= 7) || (i >= 52 && i <= 63);
    e.MouseMouseIsUsed = uneFois ? 0 : souris;
    e.keyCondition = false;
    e.activate = true;
    return &e;
}

void NCListeTabFixe<NCEvenement>::InitProfil(int n)
{
    // Every slot is cleared first because the tables cover only some of them. SetEvenement
    // activates what it sets, so the flag is turned off afterwards.
    for (int i = 0; i < NOMBRE_EVENEMENTS; ++i) SetEvenement(i, false, 0, 0, 0, 0, 1)->activate = false;
    profil = n;
    switch (n) {
    case 3: Applique(*this, kProfil3); break;
    case 5: Applique(*this, kProfil5); break;
    case 6: Applique(*this, kProfil6); break;
    case 7: Applique(*this, kProfil7); break;
    default: Applique(*this, kDefaut); break;
    }
}

int NCListeTabFixe<NCEvenement>::EchangeProfil(NCFile& fichier)
{
    fichier.EchangeEntier("profil", profil);
    // A predefined profile is stored as its number alone and rebuilt from its table on reading.
    // Changes to single bindings are therefore kept only when profil is 0, and pick mode is not
    // exchanged otherwise.
    if (profil != 0) {
        if (fichier.IsLecture()) InitProfil(profil);
        return 4;
    }
    fichier.EchangeListeObjets("Liste Evenement", *this);
    fichier.EchangeBooleen("pick_mode_active", pick_mode_active);
    return 4;
}

int NCListeTabFixe<NCEvenement>::GetKeyValue(int i)
{
    const NCEvenement& e = Evenement(i);
    return e.keyIsUsed ? e.keyValue : 0;
}

int NCListeTabFixe<NCEvenement>::GetSecondKeyValue(int i)
{
    const NCEvenement& e = Evenement(i);
    return e.keyIsUsed ? e.secondKeyValue : 0;
}

int NCListeTabFixe<NCEvenement>::GetToucheBrute(int i)
{
    // Refuses numbers past the end rather than reaching into the list. The key is returned even
    // when unused: in the default profile binding 40 gives 67 here and 0 from GetKeyValue.
    if (i >= NOMBRE_EVENEMENTS) return -1;
    return Evenement(i).keyValue;
}

// Shared scan of the lookups. On failure trouve is left unchanged, so callers must test the result
// before using it.
template <class Test>
bool NCListeTabFixe<NCEvenement>::Cherche(int dernier, Test test, int& trouve)
{
    for (int i = 0; i < NOMBRE_EVENEMENTS; ++i) {
        const NCEvenement& e = Evenement(i);
        if (!e.activate || (!pick_mode_active && i >= 4 && i <= dernier)) continue;
        if (test(e)) {
            trouve = i;
            return true;
        }
    }
    return false;
}

bool NCListeTabFixe<NCEvenement>::ChercheSouris(int premier, int second, int& trouve)
{
    // Moves a lone second control to the first place, as the tables store it: (0, 2) is searched
    // as (2, 0).
    if (premier == 0) {
        premier = second;
        second = 0;
    }
    return Cherche(
        4, [&](const NCEvenement& e) { return !e.keyIsUsed && e.firstControl == premier && e.secondControl == second; },
        trouve);
}

// Finds bindings that need no mouse control, such as 48 in the default profile: key 115 with
// avecSouris true. Keys combined with a control are left to ChercheToucheSouris.
bool NCListeTabFixe<NCEvenement>::ChercheClavier(int cle, int modificateur, bool avecSouris, int& trouve)
{
    return Cherche(
        4,
        [&](const NCEvenement& e) {
            return e.keyIsUsed && e.firstControl == 0 && e.secondControl == 0 && e.keyValue == cle &&
                   e.secondKeyValue == modificateur && (e.MouseMouseIsUsed > 0) == avecSouris;
        },
        trouve);
}

bool NCListeTabFixe<NCEvenement>::ChercheMolette(int bouton, int& trouve)
{
    // Button 2 is searched as (2, 6); any value outside 1 to 3 counts as no button and is searched
    // as (6, 0).
    const int premier = bouton >= 1 && bouton <= 3 ? bouton : 6;
    const int second = bouton >= 1 && bouton <= 3 ? 6 : 0;
    return Cherche(
        7,
        [&](const NCEvenement& e) {
            return e.firstControl == premier && e.secondControl == second && e.MouseMouseIsUsed > 0;
        },
        trouve);
}

// Needs MarqueTouche first. In the default profile, marking key 16 marks bindings 0 and 12;
// control 2 then selects 0 and control 1 selects 12.
bool NCListeTabFixe<NCEvenement>::ChercheToucheSouris(int premier, int second, int& trouve)
{
    if (premier == 0) {
        premier = second;
        second = 0;
    }
    return Cherche(
        7,
        [&](const NCEvenement& e) {
            return e.keyIsUsed && e.keyCondition && e.firstControl == premier && e.secondControl == second;
        },
        trouve);
}

void NCListeTabFixe<NCEvenement>::MarqueTouche(int cle, int modificateur)
{
    const int cherchee = cle != 0 ? cle : modificateur;
    for (int i = 0; i < NOMBRE_EVENEMENTS; ++i) {
        NCEvenement& e = Evenement(i);
        // Only the main key is compared, so a binding that also has a modifier is marked by its
        // key alone.
        if (e.activate && e.keyIsUsed && e.keyValue == cherchee) e.keyCondition = true;
    }
}

void NCListeTabFixe<NCEvenement>::EffaceTouche(int cle, int modificateur, bool avecSouris)
{
    // Same substitution as in MarqueTouche, so a modifier pressed alone can be released the same
    // way.
    if (cle == 0) {
        cle = modificateur;
        modificateur = 0;
    }
    for (int i = 0; i < NOMBRE_EVENEMENTS; ++i) {
        NCEvenement& e = Evenement(i);
        // Stricter than the marking: the modifier and the mouse setting must match too, otherwise
        // the mark stays.
        if (e.keyIsUsed && e.keyValue == cle && e.secondKeyValue == modificateur &&
            (e.MouseMouseIsUsed > 0) == avecSouris)
            e.keyCondition = false;
    }
}

void NCListeTabFixe<NCEvenement>::EffaceToutesTouches()
{
    // Clears without the key, modifier and mouse conditions of EffaceTouche, so no mark can
    // remain.
    for (int i = 0; i < NOMBRE_EVENEMENTS; ++i) Evenement(i).keyCondition = false;
}

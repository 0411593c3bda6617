/*
 * Keeps one display record a view and sends reads and writes either to the object's own list or to
 * the list it follows. ProprietesEffectives makes that choice, and most of the other methods reach
 * the records through it. Sharing stores the address of the root holder's list pointer, so a list
 * replaced there is seen at once by its followers. Sharing, releasing and recursive highlighting
 * also walk the sub-objects, whose temporary list is deleted after the walk.
 */
#include "scene/objects/NCVueProprieteObjet.h"

#include "core/files/NCFile.h"

NCVueProprieteObjet::NCVueProprieteObjet() : m_pProprietes(new NCListeTabFixe<TYPE_prop>(5)) {}

// The copy starts with no sharing, so the assignment fills its own list: copying a follower gives
// an independent object with the same properties.
NCVueProprieteObjet::NCVueProprieteObjet(const NCVueProprieteObjet& autre)
    : m_pProprietes(new NCListeTabFixe<TYPE_prop>(5))
{
    *this = autre;
}

NCVueProprieteObjet& NCVueProprieteObjet::operator=(const NCVueProprieteObjet& autre)
{
    NCVueProprieteObjet& source = const_cast<NCVueProprieteObjet&>(autre);
    NCListeTabFixe<TYPE_prop>* liste = source.GetProprietes();
    // A reference to the pointer, not a copy: assigning to a follower replaces the root holder's
    // list, so the other followers change too. Two objects that already follow the same list are
    // left as they are.
    NCListeTabFixe<TYPE_prop>*& cible = ProprietesEffectives();
    if (liste != cible) CopieListe(cible, liste);
    return *this;
}

// Only the own list is deleted. Followers keep the address of this object's pointer, so they must
// be detached with GardeProprietes or LibereProprietes, or share another holder, before it goes.
NCVueProprieteObjet::~NCVueProprieteObjet() { delete m_pProprietes; }

NCListeTabFixe<TYPE_prop>*& NCVueProprieteObjet::ProprietesEffectives()
{
    if (m_ppPartage && *m_ppPartage) return *m_ppPartage;
    return m_pProprietes;
}

NCListeTabFixe<TYPE_prop>* NCVueProprieteObjet::GetProprietes() { return ProprietesEffectives(); }

TYPE_prop* NCVueProprieteObjet::Propriete(NCListeTabFixe<TYPE_prop>* liste, int vue)
{
    if (!liste || vue < 0) return nullptr;
    return liste->Element(UINT(vue));
}

// A null source, or one that is already the target, leaves cible untouched. The copy is complete
// before the old list is deleted.
void NCVueProprieteObjet::CopieListe(NCListeTabFixe<TYPE_prop>*& cible, NCListeTabFixe<TYPE_prop>* source)
{
    if (!source || source == cible) return;
    NCListeTabFixe<TYPE_prop>* copie = new NCListeTabFixe<TYPE_prop>(source->GetTailleBloc());
    copie->Copie(*source);
    delete cible;
    cible = copie;
}

void NCVueProprieteObjet::PartageProprietes(NCVueProprieteObjet* source)
{
    if (!source || source == this) return;
    // Goes straight to the root: if B follows A and C then shares with B, C stores the address of
    // A's list pointer, not of B's.
    NCListeTabFixe<TYPE_prop>** partage = source->m_ppPartage;
    if (!partage || !*partage) partage = &source->m_pProprietes;
    // A holder never follows its own list: that would loop back onto itself.
    if (partage == &m_pProprietes) return;
    m_ppPartage = partage;
    // The own list takes a snapshot of the followed one, which is what the object falls back on
    // after LibereProprietes.
    if (m_pProprietes != *m_ppPartage) CopieListe(m_pProprietes, *m_ppPartage);
    NCListeD<NCVueProprieteObjet*>* sous = GetSousObjets();
    if (!sous) return;
    for (NCNoeudListeD<NCVueProprieteObjet*>* n = sous->GetPremier(); n; n = n->Suivant())
        if (n->valeur) n->valeur->PartageProprietes(source);
    delete sous;
}

void NCVueProprieteObjet::GardeProprietes()
{
    // The copy must come before the pointer is cleared, since the followed list is reached through
    // it.
    if (IsPartage()) CopieListe(m_pProprietes, *m_ppPartage);
    m_ppPartage = nullptr;
}

// Unlike GardeProprietes, takes no fresh copy: the object goes back to its own list as it stands,
// and its sub-objects do the same.
void NCVueProprieteObjet::LibereProprietes()
{
    m_ppPartage = nullptr;
    NCListeD<NCVueProprieteObjet*>* sous = GetSousObjets();
    if (!sous) return;
    for (NCNoeudListeD<NCVueProprieteObjet*>* n = sous->GetPremier(); n; n = n->Suivant())
        if (n->valeur) n->valeur->LibereProprietes();
    delete sous;
}

// Takes over the display types only, through SetTypeAff, so the previous types are remembered and
// the other fields keep their values.
void NCVueProprieteObjet::SetTypesAff(NCListeTabFixe<TYPE_prop>* liste)
{
    if (!liste) return;
    const UINT n = liste->GetNombre();
    for (UINT i = 0; i < n; ++i) SetTypeAff(int(i), liste->Element(i)->type_aff);
}

void NCVueProprieteObjet::SetTypeAff(int vue, int type)
{
    NCListeTabFixe<TYPE_prop>* liste = GetProprietes();
    if (vue == TOUTES_VUES) {
        const UINT n = liste->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            TYPE_prop* p = liste->Element(i);
            // Saved before the overwrite. Setting the same type twice loses the earlier one: from
            // type 1, setting 2 and again 2 leaves both fields at 2.
            p->old_type_aff = p->type_aff;
            p->type_aff = type;
        }
        return;
    }
    TYPE_prop* p = Propriete(liste, vue);
    if (!p) return;
    p->old_type_aff = p->type_aff;
    p->type_aff = type;
}

void NCVueProprieteObjet::SetAffiche(int vue, bool affiche)
{
    NCListeTabFixe<TYPE_prop>* liste = GetProprietes();
    if (vue == TOUTES_VUES) {
        const UINT n = liste->GetNombre();
        for (UINT i = 0; i < n; ++i) liste->Element(i)->affiche = affiche;
        return;
    }
    if (TYPE_prop* p = Propriete(liste, vue)) p->affiche = affiche;
}

void NCVueProprieteObjet::SetSurligneGris(int vue, bool recursif) { SetSurlignage(vue, 1, recursif); }

void NCVueProprieteObjet::SetSurligneSelection(int vue, bool recursif) { SetSurlignage(vue, 0, recursif); }

static void PoseSurlignage(NCListeTabFixe<TYPE_prop>* liste, int vue, int etat)
{
    if (!liste) return;
    if (vue == NCVueProprieteObjet::TOUTES_VUES) {
        const UINT n = liste->GetNombre();
        for (UINT i = 0; i < n; ++i) liste->Element(i)->surlignage = etat;
        return;
    }
    if (vue >= 0) liste->Element(UINT(vue))->surlignage = etat;
}

void NCVueProprieteObjet::EnleveSurlignage(int vue, bool recursif)
{
    // A recursive call writes to the own list, a plain one to the effective list; state 2 means no
    // highlight.
    PoseSurlignage(recursif ? m_pProprietes : GetProprietes(), vue, 2);
    if (!recursif) return;
    NCListeD<NCVueProprieteObjet*>* sous = GetSousObjets();
    if (!sous) return;
    for (NCNoeudListeD<NCVueProprieteObjet*>* n = sous->GetPremier(); n; n = n->Suivant())
        if (n->valeur) n->valeur->EnleveSurlignage(vue, recursif);
    delete sous;
}

void NCVueProprieteObjet::SetSurlignage(int vue, int etat, bool recursif)
{
    // A follower first refreshes its own list from the followed one, so the recursive write below
    // lands on current properties.
    if (m_ppPartage && *m_ppPartage && *m_ppPartage != m_pProprietes) CopieListe(m_pProprietes, *m_ppPartage);
    PoseSurlignage(recursif ? m_pProprietes : GetProprietes(), vue, etat);
    if (!recursif) return;
    NCListeD<NCVueProprieteObjet*>* sous = GetSousObjets();
    if (!sous) return;
    for (NCNoeudListeD<NCVueProprieteObjet*>* n = sous->GetPremier(); n; n = n->Suivant())
        if (n->valeur) n->valeur->SetSurlignage(vue, etat, recursif);
    delete sous;
}

// Ends the recursion for a holder without sub-objects; an override hands over a new list that the
// walks above delete.
NCListeD<NCVueProprieteObjet*>* NCVueProprieteObjet::GetSousObjets() { return nullptr; }

int NCVueProprieteObjet::SupprimeVue(int vue)
{
    NCListeTabFixe<TYPE_prop>* liste = GetProprietes();
    const UINT n = liste->GetNombre();
    if (vue < 0 || UINT(vue) >= n) return int(n);
    // With 4 views and vue 1, records 2 and 3 move down to 1 and 2; the first 3 are then copied
    // into the new list and 3 is returned.
    for (UINT i = UINT(vue); i + 1 < n; ++i) *liste->Element(i) = *liste->Element(i + 1);
    // The chunked list cannot drop its last element: rebuild it one shorter.
    NCListeTabFixe<TYPE_prop>* courte = new NCListeTabFixe<TYPE_prop>(liste->GetTailleBloc());
    for (UINT i = 0; i + 1 < n; ++i) *courte->AjouteElement() = *liste->Element(i);
    // Taken by reference so that, while sharing, the root holder's pointer receives the shorter
    // list and the followers do not keep a deleted one.
    NCListeTabFixe<TYPE_prop>*& cible = ProprietesEffectives();
    delete cible;
    cible = courte;
    return int(n - 1);
}

int NCVueProprieteObjet::Champ(NCListeTabFixe<TYPE_prop>* liste, int vue, int TYPE_prop::*champ, int plafond,
                               int defaut)
{
    if (vue == TOUTES_VUES) {
        // The ceiling is also the answer for an empty list. With a ceiling of 10, values 3 and 12
        // give 3, and a lone 12 gives 10.
        int plusPetit = plafond;
        const UINT n = liste->GetNombre();
        for (UINT i = 0; i < n; ++i)
            if (liste->Element(i)->*champ < plusPetit) plusPetit = liste->Element(i)->*champ;
        return plusPetit;
    }
    const TYPE_prop* p = Propriete(liste, vue);
    return p ? p->*champ : defaut;
}

int NCVueProprieteObjet::GetOldTypeAff(int vue) { return Champ(GetProprietes(), vue, &TYPE_prop::old_type_aff, 10, 0); }

bool NCVueProprieteObjet::IsSurligne(int vue)
{
    NCListeTabFixe<TYPE_prop>* liste = GetProprietes();
    if (vue == TOUTES_VUES) {
        const UINT n = liste->GetNombre();
        for (UINT i = 0; i < n; ++i)
            if (liste->Element(i)->surlignage != 2) return true;
        return false;
    }
    const TYPE_prop* p = Propriete(liste, vue);
    return p && p->surlignage != 2;
}

int NCVueProprieteObjet::EchangeProprietes(NCFile& fichier)
{
    return EchangeListeTypeProp(fichier, "TYPE_prop", *m_pProprietes);
}

int EchangeListeTypeProp(NCFile& fichier, const char* cle, NCListeTabFixe<TYPE_prop>& liste)
{
    // Emptied before the count is read, so a missing count returns 0 and leaves an empty list.
    if (fichier.IsLecture()) liste.RAZ();
    unsigned int nombre = liste.GetNombre();
    if (fichier.EchangeNonSigne(CString(cle) + " taille", nombre) != 4) return 0;
    // A count read from a file is bounded: a view number is a small integer.
    if (fichier.IsLecture() && nombre > 100000u) nombre = 100000u;
    int resultat = 4;
    for (unsigned int i = 0; i < nombre; ++i) {
        // Reading appends a record for each index, while writing visits those already there; two
        // records go under "TYPE_prop 0" and "TYPE_prop 1" when the key is "TYPE_prop".
        TYPE_prop* p = fichier.IsLecture() ? liste.AjouteElement() : liste.Element(i);
        CString nom;
        nom.Format("%s %u", cle, i);
        fichier.EntreSousSection(nom);
        resultat = p->Echange(fichier);
        fichier.SortSousSection();
    }
    return resultat;
}

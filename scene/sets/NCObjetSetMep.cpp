/*
 * Pairs the elements of a set with editable placements held at the same index, and derives
 * position frames from them. Adding, removing and loading keep the two lists in step. Loading
 * changes the stored placements without moving anything, so PlaceEnsemble and PlaceElements, or
 * Reconstruit, have to follow it. The setters update a placement and its frame together.
 */
#include "scene/sets/NCObjetSetMep.h"

#include "core/files/NCFile.h"

NCObjetSetMep::NCObjetSetMep(int repertoirePieces) : NCObjetSet(repertoirePieces) {}

// The 8 is provisional: the assignment then takes over the source's own state, directory included.
NCObjetSetMep::NCObjetSetMep(const NCObjetSetMep& autre) : NCObjetSet(8) { *this = autre; }

NCObjetSetMep& NCObjetSetMep::operator=(const NCObjetSetMep& autre)
{
    if (&autre == this) return *this;
    NCObjetSet::operator=(autre);
    m_miseEnPosition = autre.m_miseEnPosition;
    m_misesEnPosition = autre.m_misesEnPosition;
    return *this;
}

NCObjetSetMep::~NCObjetSetMep() = default;

NCObjetGraphique* NCObjetSetMep::Dupliquer()
{
    auto* copie = new NCObjetSetMep(*this);
    // The copy constructor leaves geometry out, so it is copied separately here.
    copie->CopieGeometrie(*this);
    return copie;
}

NCObjetElement* NCObjetSetMep::AjouteElement()
{
    NCObjetElement* e = NCObjetSet::AjouteElement();
    m_misesEnPosition.AjouteElement();
    return e;
}

int NCObjetSetMep::SupprimeElement(int i)
{
    NCObjetSet::SupprimeElement(i);
    // A negative index must not reach the cast, where -1 would become 4294967295.
    if (i >= 0) m_misesEnPosition.Supprime(UINT(i));
    return int(m_misesEnPosition.GetNombre());
}

int NCObjetSetMep::Echange(NCFile& fichier)
{
    NCObjetSet::Echange(fichier);
    fichier.EchangeSection("mep_objetset");
    m_miseEnPosition.Echange(fichier);
    unsigned int nombre = GetNbElements();
    const bool lu = fichier.EchangeNonSigne("nb_element", nombre) == 4;
    CString nom;
    if (fichier.IsEcriture()) {
        UINT i = 0;
        for (NCNoeudListeS<NCMiseEnPosition>* n = m_misesEnPosition.GetPremier(); n; n = n->Suivant(), ++i) {
            nom.Format("mep_element_%d", int(i));
            fichier.EchangeSection(nom);
            n->valeur.Echange(fichier);
        }
        return 4;
    }
    if (!fichier.IsLecture()) return 4;
    m_misesEnPosition.Vide();
    // One placement per element: a file that claims more placements than it has elements
    // (or gives none) gets exactly one per element.
    if (!lu || nombre > GetNbElements()) nombre = GetNbElements();
    // With 3 elements, a claimed 5 reads 3 placements; a claimed 2 reads 2 and the loop below adds
    // a default third.
    for (unsigned int i = 0; i < nombre; ++i) {
        NCMiseEnPosition* mep = m_misesEnPosition.AjouteElement();
        nom.Format("mep_element_%d", int(i));
        if (fichier.EchangeSection(nom) == 2) mep->Echange(fichier);
    }
    while (m_misesEnPosition.GetNombre() < GetNbElements()) m_misesEnPosition.AjouteElement();
    return 4;
}

void NCObjetSetMep::PlaceElements()
{
    const UINT n = GetNbElements();
    NCNoeudListeS<NCMiseEnPosition>* mep = m_misesEnPosition.GetPremier();
    // Stops at the end of the shorter list.
    for (UINT i = 0; i < n && mep; ++i, mep = mep->Suivant()) GetElement(i)->SetPosition(mep->valeur.GetRepereXYZ());
}

void NCObjetSetMep::Reconstruit(bool replace)
{
    if (m_pElements)
        for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
            n->valeur.ConstruireGeometrie(1, CString(), replace);
    // Frames are set last, since a build with replace on can move an element itself.
    PlaceEnsemble();
    PlaceElements();
}

void NCObjetSetMep::SetMiseEnPosition(const NCMiseEnPosition& mep)
{
    SetPosition(mep.GetRepereXYZ());
    m_miseEnPosition = mep;
}

void NCObjetSetMep::AjouteMiseEnPosition(const NCMiseEnPosition& mep)
{
    m_miseEnPosition = m_miseEnPosition + mep;
    // The frame is rebuilt from the stored sum, not composed with the current frame.
    SetPosition(m_miseEnPosition.GetRepereXYZ());
}

void NCObjetSetMep::PlaceEnsemble() { SetPosition(m_miseEnPosition.GetRepereXYZ()); }

void NCObjetSetMep::SetMiseEnPositionElement(UINT i, const NCMiseEnPosition& mep)
{
    NCMiseEnPosition* actuelle = m_misesEnPosition.Element(i);
    // An equal placement returns early, so a frame changed by other means is not restored.
    if (!actuelle || *actuelle == mep) return;
    if (NCObjetElement* e = GetElement(i)) e->SetPosition(mep.GetRepereXYZ());
    *actuelle = mep;
}

/*
 * Holds one value whose type number says what the common storage contains: an owned point, an
 * owned object (type 7) or a plain integer. The setters go through SetType or Liberer, so that an
 * owned point or object is freed before the storage takes another meaning.
 */
#include "geometry/mesh/NCFilPoint.h"

NCFilPoint::NCFilPoint() { m_valeur.entier = 0; }

NCFilPoint::NCFilPoint(const NCVecteur3D& point, int type) : NCFilPoint() { Set(point, type); }

NCFilPoint::NCFilPoint(intptr_t valeur) : NCFilPoint() { SetReference(valeur); }

NCFilPoint::NCFilPoint(const NCFilPoint& autre) : NCFilPoint() { *this = autre; }

NCFilPoint::~NCFilPoint() { Liberer(); }

void NCFilPoint::Liberer()
{
    if (EstPointPropre())
        delete m_valeur.point;
    else if (m_nType == 7)
        delete m_valeur.objet;
    m_nType = 0;
    m_valeur.entier = 0;
}

// A change between two point types keeps the allocated vector and its coordinates; a change
// between two integer types keeps the integer.
void NCFilPoint::SetType(int type)
{
    if (m_nType == 7) Liberer();
    const bool avant = EstPointPropre();
    const bool apres = EstTypePoint(type);
    if (!avant && apres) {
        Liberer();
        m_valeur.point = new NCVecteur3D();
    } else if (avant && !apres) {
        delete m_valeur.point;
        m_valeur.entier = 0;
    }
    m_nType = type;
}

void NCFilPoint::Set(const NCVecteur3D& point, int type)
{
    // Copied first because point may lie inside the object that SetType is about to free.
    const NCVecteur3D copie(point);
    SetType(EstTypePoint(type) ? type : 3);
    *m_valeur.point = copie;
}

void NCFilPoint::SetCoordonnees(float x, float y, float z, int type)
{
    SetType(EstTypePoint(type) ? type : 3);
    m_valeur.point->x = x;
    m_valeur.point->y = y;
    m_valeur.point->z = z;
    m_valeur.point->Modifie();
}

void NCFilPoint::SetCoordonnees(int type) { SetCoordonnees(0.0f, 0.0f, 0.0f, type); }

void NCFilPoint::SetReference(intptr_t valeur)
{
    SetType(1);
    m_valeur.entier = valeur;
}

void NCFilPoint::SetReference2(intptr_t valeur)
{
    SetType(2);
    m_valeur.entier = valeur;
}

void NCFilPoint::SetEntier(int valeur)
{
    SetType(8);
    m_valeur.entier = valeur;
}

// Takes ownership: Liberer deletes the object later.
void NCFilPoint::SetObjet(NCObjetFil* objet)
{
    Liberer();
    m_nType = 7;
    m_valeur.objet = objet;
}

NCFilPoint& NCFilPoint::operator=(const NCFilPoint& autre)
{
    if (&autre == this) return *this;
    if (autre.m_nType == 7) {
        Liberer();
        m_nType = 7;
        // Each side needs an object of its own, since each deletes the one it holds; null stays
        // null.
        m_valeur.objet = autre.m_valeur.objet ? autre.m_valeur.objet->CopieFil() : nullptr;
        return *this;
    }
    // SetType comes first so that a vector exists to receive the coordinates.
    SetType(autre.m_nType);
    if (EstPointPropre())
        *m_valeur.point = *autre.m_valeur.point;
    else
        m_valeur.entier = autre.m_valeur.entier;
    return *this;
}

void NCFilPoint::Transformer(const NCRepere3D& repere)
{
    if (EstPointPropre()) {
        *m_valeur.point = repere.TransformePoint(*m_valeur.point);
        return;
    }
    if (m_nType != 7) return;
    if (m_valeur.objet) m_valeur.objet->TransformeFil(repere);
}

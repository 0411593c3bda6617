/*
 * Sets up the collision marker, records a found collision on it and derives the clearance of a
 * pair from the parameters.
 */
#include "scene/collision/NCCollision.h"

#include <cstdio>

#include "scene/settings/NCReserveParam.h"

NCCollision::NCCollision() : NCObjetCol()
{
    SetCouleur(NCCouleur::CouleurPalette(14));
    SetTypeAff(0, 1);
    ConstruireBoite(NCVecteur3D(-25, -25, -25), NCVecteur3D(25, 25, 25));
}

NCCollision::~NCCollision() = default;

void NCCollision::SetCollision(NCObjet* premier, NCObjet* second, int type1, int type2, CString libelle)
{
    m_pObjet1 = premier;
    m_pObjet2 = second;
    m_nType1 = type1;
    m_nType2 = type2;
    NCRepere3D repere;
    // The contact points must already be set in world coordinates, since the marker's place is
    // derived from them here and the arguments do not carry them.
    repere.SetOrigine((m_point1 + m_point2) * 0.5f);
    SetPosition(repere);
    m_bCollision = true;
    m_sLibelle = libelle;
}

void NCCollision::CalculeReserveTypes(int type1, int type2)
{
    auto reserve = [this](int type) {
        if (!m_pParametres) return 0.0f;
        switch (type) {
        case 1: return m_pParametres->GetReserveMachine();
        case 2: return m_pParametres->GetReserveBrut();
        case 3: return m_pParametres->GetReserveBride();
        case 4: return m_pParametres->GetReservePiece();
        default: return 0.0f;
        }
    };
    // Each object contributes its own clearance: kinds 1 and 4 add the machine's and the part's.
    // Without parameters the sum is 0.
    m_fReserve = reserve(type1) + reserve(type2);
}

void NCCollision::NoteNonTestable()
{
    // One line for the marker's life (a run keeps one marker): the pair comes back every step.
    if (m_nNonTestables++ == 0)
        std::fprintf(stderr, "Collision test: a singular placement frame, the pair is not tested\n");
}

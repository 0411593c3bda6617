/*
 * Assignment and state copy both hand the other's display object to SetObjet in the receiver's own
 * mode. A copy-constructed attribute starts as sharing, so it points at the source's object, which
 * must outlive its use here.
 */
#include "machine/state/NCAttributObjet.h"

#include <cmath>

NCAttributObjet::NCAttributObjet() : NCAttributMep(OBJET) {}

NCAttributObjet::NCAttributObjet(const NCAttributObjet& autre) : NCAttributObjet() { *this = autre; }

NCAttributObjet::NCAttributObjet(int type, NCObjetGraphique* objet) : NCAttributMep(type) { SetObjet(objet, false); }

NCAttributObjet::~NCAttributObjet()
{
    if (m_bPossede) delete m_pObjet;
}

NCAttributObjet& NCAttributObjet::operator=(const NCAttributObjet& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    SetObjet(autre.m_pObjet, m_bPossede);
    return *this;
}

void NCAttributObjet::CopieEtat(const NCAttribut& autre)
{
    NCAttributMep::CopieEtat(autre);
    if (const auto* o = dynamic_cast<const NCAttributObjet*>(&autre)) SetObjet(o->m_pObjet, m_bPossede);
}

// The mode before the call decides between copying and sharing, possede only what holds
// afterwards: a sharing attribute given true takes over the very pointer it receives.
void NCAttributObjet::SetObjet(NCObjetGraphique* objet, bool possede)
{
    // Given its own object, an owning attribute keeps it rather than copying a deleted one.
    if (m_bPossede && objet != m_pObjet) {
        delete m_pObjet;
        m_pObjet = objet ? objet->Dupliquer() : nullptr;
    } else if (!m_bPossede) {
        m_pObjet = objet;
    }
    if (m_pObjet) AttacheProprietes(m_pObjet);
    m_bPossede = possede;
}

bool NCAttributObjet::GetBoiteVue(int vue, NCVecteur3D& min, NCVecteur3D& max, bool global)
{
    const bool resultat = NCAttribut::GetBoiteVue(vue, min, max, global);
    if (m_nType != LUMIERE) return resultat;
    // Corners (-1, -2, 0) and (3, 1, 5) give r = 5, a cube from -5 to 5. Without a box, r stays 0
    // and both corners are the origin.
    float r = 0.0f;
    if (resultat)
        for (float c : {min.x, min.y, min.z, max.x, max.y, max.z}) r = std::fmax(r, std::fabs(c));
    min = NCVecteur3D(-r, -r, -r);
    max = NCVecteur3D(r, r, r);
    return resultat;
}

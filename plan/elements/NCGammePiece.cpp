/*
 * Loads, saves and measures a part model held by an NCObjetElement that the plan element creates
 * and deletes itself. Loading resolves the name to a path, then goes through the path check, the
 * read, the geometry check and, for a used element, the construction. A refusal along the way
 * leaves its reason in m_sRaisonNonCharge. The other queries forward to the held element.
 */
#include "plan/elements/NCGammePiece.h"

#include "plan/elements/CheminsGamme.h"
#include "plan/elements/EnsembleGamme.h"
#include "plan/process/JournalGamme.h"
#include "scene/sets/NCObjetElement.h"

NCGammePiece::NCGammePiece() : NCGammeElementMep(TYPE_PIECE, true), m_pElement(new NCObjetElement())
{
    m_pElement->SetCouleur(NCCouleur::CouleurPalette(8));
}

NCGammePiece::NCGammePiece(const NCGammePiece& autre)
    : NCGammeElementMep(autre), m_pElement(new NCObjetElement(*autre.m_pElement))
{
    m_pElement->CopieGeometrie(*autre.m_pElement);
}

NCGammePiece::~NCGammePiece() { delete m_pElement; }

bool NCGammePiece::Charge()
{
    if (m_sNom.IsEmpty()) return true;
    const CString chemin = CheminGamme(REPERTOIRE_PIECES, m_sNom);
    m_sRaisonNonCharge.Empty();
    if (!ControleLectureElement(chemin, m_sRaisonNonCharge)) {
        m_bCharge = false;
        return false;
    }
    GardeGamme garde;
    if (m_pElement->Charge(chemin) != 0) return false;
    if (!ControleLectureGeometrie(*m_pElement, m_sRaisonNonCharge)) {
        m_bCharge = false;
        return false;
    }
    m_pElement->SetNomEnsemble(chemin);
    if (m_bUtilise) m_pElement->ConstruireGeometrie(1, CString(), false);
    // The guard is asked only after the read and the construction; a refusal text from it fails
    // the load even though the model was read.
    m_sRaisonNonCharge = garde.PrendRefus();
    if (!m_sRaisonNonCharge.IsEmpty()) {
        m_bCharge = false;
        return false;
    }
    NCObjetCol* objet = m_pElement->GetObjetCollision();
    // Separate from the return value: a part that reads well but has an empty collision object
    // returns true with the flag down.
    m_bCharge = objet && !objet->EstVide();
    return true;
}

bool NCGammePiece::SauveFichier()
{
    const CString chemin = static_cast<NCFile*>(m_pElement)->GetNomFichier();
    if (!IsEcritureAutorisee(chemin)) return SignaleEcritureRefusee(chemin);
    // Sauve gives 0 on success, and the reporting call runs only on another result.
    return m_pElement->Sauve() == 0 || SignaleEcritureEchouee(chemin);
}

NCObjetCol* NCGammePiece::GetObjetCollision() { return m_pElement->GetObjetCollision(); }

NCPiece* NCGammePiece::GetPiece() { return m_pElement->GetPiece(); }

bool NCGammePiece::GetBoite(NCVecteur3D& min, NCVecteur3D& max, bool place)
{
    m_pElement->GetExtremites(min, max, place);
    return true;
}

/*
 * Keeps a position in the plan's main list in step with insertions and removals, and looks the
 * element up on demand. Since no pointer is stored, a missed notification would make the position
 * designate another element.
 */
#include "plan/elements/NCGammeReference.h"

#include "core/files/NCFile.h"
#include "plan/process/NCGamme.h"

NCGammeReference::NCGammeReference(int type) : NCGammeElement(type, CATEGORIE_FONCTION, false) {}

int NCGammeReference::Echange(NCFile& fichier)
{
    int resultat = NCGammeElement::Echange(fichier);
    unsigned int reference = unsigned(m_nReference);
    if (fichier.EchangeNonSigne("num ref", reference) == 4) m_nReference = int(reference);
    return resultat;
}

bool NCGammeReference::ElementRetire(int position)
{
    if (position == m_nReference) {
        m_bReferenceValide = false;
        m_bCharge = false;
        return true;
    }
    // With reference 5, removing 3 gives 4 and removing 7 changes nothing.
    if (unsigned(position) < unsigned(m_nReference)) --m_nReference;
    return false;
}

void NCGammeReference::ElementInsere(int position)
{
    // An insertion at the referenced position itself pushes the element back, hence >=: reference
    // 5 becomes 6.
    if (m_nReference >= position) ++m_nReference;
}

void NCGammeReference::SetReference(int position)
{
    m_nReference = position;
    m_bReferenceValide = true;
}

NCGammeElement* NCGammeReference::GetElementReference() const
{
    if (!m_bReferenceValide || !m_pGamme || m_nReference < 0) return nullptr;
    return m_pGamme->GetElementPosition(m_nReference);
}

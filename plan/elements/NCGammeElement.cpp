#include "plan/elements/NCGammeElement.h"

#include "core/files/NCFile.h"
#include "plan/process/NCGamme.h"

NCGammeElement::NCGammeElement() = default;

NCGammeElement::NCGammeElement(int type, int categorie, bool fichier)
    : m_nType(type), m_nCategorie(categorie), m_bFichier(fichier)
{
}

NCGammeElement::NCGammeElement(const NCGammeElement& autre) = default;

NCGammeElement& NCGammeElement::operator=(const NCGammeElement& autre)
{
    if (&autre == this) return *this;
    m_pGamme = autre.m_pGamme;
    m_nType = autre.m_nType;
    m_nCategorie = autre.m_nCategorie;
    m_bFichier = autre.m_bFichier;
    m_sNom = autre.m_sNom;
    m_bCharge = autre.m_bCharge;
    m_bStatut2 = autre.m_bStatut2;
    m_nCanal = autre.m_nCanal;
    m_nMachine = autre.m_nMachine;
    return *this;
}

NCGammeElement::~NCGammeElement() = default;

int NCGammeElement::Echange(NCFile& fichier)
{
    fichier.EchangeChaine("nom", m_sNom);
    fichier.EchangeBooleen("m_use", m_bUtilise);
    if (fichier.IsLecture()) m_bCharge = false;
    return 4;
}

bool NCGammeElement::Charge()
{
    m_bCharge = true;
    return true;
}

NCGammeElement* NCGammeElement::Duplique() const { return new NCGammeElement(*this); }

void NCGammeElement::SetUtilise(bool utilise)
{
    m_bUtilise = utilise;
    if (m_pGamme) m_pGamme->SetModifie(true);
}

int NCGammeElement::GetNumero() const { return m_pGamme ? m_pGamme->GetNumeroElement(this) : 0; }

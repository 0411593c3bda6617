/*
 * Holds what plan elements have in common: the exchange of name and use flag, a default load that
 * succeeds at once, and the link to the owning plan, which gives the element its number and is
 * told of changes. Names are brought to one encoding as they are read.
 */
#include "plan/elements/NCGammeElement.h"

#include <string>

#include "core/files/NCFile.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/WinCodePage.h"

namespace {

// A name written in UTF-8 (a plan edited by hand on this system) read as the Windows-1252 text
// the names are inside; a name that is not UTF-8 of Windows-1252 characters stays as it is.
CString NomLu(const CString& nom)
{
    const std::string octets = nom.c_str();
    bool etendu = false;
    for (unsigned char c : octets) etendu = etendu || c >= 0x80;
    // Pure ASCII reads the same in both encodings, so nothing is converted.
    if (!etendu) return nom;
    const std::string texte = Utf8VersCp1252(octets);
    // The round trip is the test for UTF-8: bytes C3 A9 become E9 and come back as C3 A9, so the
    // converted name is taken. A lone E9 cannot come back as itself, so that name is kept.
    return Cp1252VersUtf8(texte) == octets ? CString(texte.c_str()) : nom;
}

} // namespace

NCGammeElement::NCGammeElement() = default;

NCGammeElement::NCGammeElement(int type, int categorie, bool fichier)
    : m_nType(type), m_nCategorie(categorie), m_bFichier(fichier)
{
}

NCGammeElement::NCGammeElement(const NCGammeElement& autre) = default;

// The reason for the last failed load is not assigned either.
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
    if (fichier.IsLecture()) {
        m_sNom = NomLu(m_sNom);
        m_bCharge = false;
    }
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
    // The plan is marked modified even when the flag already had this value.
    m_bUtilise = utilise;
    if (m_pGamme) m_pGamme->SetModifie(true);
}

int NCGammeElement::GetNumero() const { return m_pGamme ? m_pGamme->GetNumeroElement(this) : 0; }

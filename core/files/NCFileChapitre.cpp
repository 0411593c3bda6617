#include "core/files/NCFileChapitre.h"

NCFileChapitre::NCFileChapitre() { m_enTete.SetType(NCFileString::TYPE_Chapitre); }

NCFileChapitre::~NCFileChapitre() = default;

void NCFileChapitre::SetNom(const CString& nom)
{
    m_enTete.SetCle(nom);
    m_sNomMinuscule = nom;
    m_sNomMinuscule.MakeLower();
}

const NCFileString* NCFileChapitre::ChercheCle(const char* cle) const
{
    CString cherche(cle);
    cherche.MakeLower();
    cherche.TrimRight(' ');
    for (const NCNoeudListeS<NCFileString>* n = m_lignes.GetPremier(); n; n = n->Suivant())
        if (n->valeur.Cle() == cherche) return &n->valeur;
    return nullptr;
}

bool NCFileChapitre::IsElement(const char* nom) const
{
    CString attendu = CString("element ") + nom;
    attendu.MakeLower();
    return m_sNomMinuscule == attendu;
}

int NCFileChapitre::IndiceElement(const char* prefixe, const char* const* noms, int n) const
{
    for (int i = 0; i < n; ++i)
        if (IsElement(CString(prefixe) + noms[i])) return i;
    return n;
}

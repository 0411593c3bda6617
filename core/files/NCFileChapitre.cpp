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
    // A chapter of thousands of lines (origins, correctors) is searched once a line: the scan
    // would make reading it quadratic.
    if (m_lignes.GetNombre() >= 64) return ChercheIndex(cherche);
    for (const NCNoeudListeS<NCFileString>* n = m_lignes.GetPremier(); n; n = n->Suivant())
        if (n->valeur.Cle() == cherche) return &n->valeur;
    return nullptr;
}

const NCFileString* NCFileChapitre::ChercheIndex(const CString& cle) const
{
    const NCNoeudListeS<NCFileString>* n = nullptr;
    if (m_index.premier != m_lignes.GetPremier() || m_index.nombre > m_lignes.GetNombre() || !m_index.dernier) {
        m_index.Vide();
        n = m_lignes.GetPremier();
    } else if (m_index.nombre < m_lignes.GetNombre()) {
        n = m_index.dernier->Suivant();
    }
    // Lines appended since the last search; the first line of a key is kept.
    for (; n; n = n->Suivant()) {
        m_index.premieres.emplace(n->valeur.Cle().c_str(), &n->valeur);
        m_index.dernier = n;
        ++m_index.nombre;
    }
    m_index.premier = m_lignes.GetPremier();
    const auto t = m_index.premieres.find(cle.c_str());
    return t == m_index.premieres.end() ? nullptr : t->second;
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

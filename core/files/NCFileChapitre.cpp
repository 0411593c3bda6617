/*
 * Keeps the lines of one chapter in file order and finds a line by its key, scanning a short
 * chapter and using a hash index once it holds 64 lines. Appending keeps that index current, while
 * handing the lines out for change drops it until the chapter is assigned a new content. The index
 * points into the list's own nodes, so a copy rebuilds it from its own lines.
 */
#include "core/files/NCFileChapitre.h"

NCFileChapitre::NCFileChapitre() { m_enTete.SetType(NCFileString::TYPE_Chapitre); }

NCFileChapitre::NCFileChapitre(const NCFileChapitre& autre)
    : m_enTete(autre.m_enTete), m_bVisite(autre.m_bVisite), m_lignes(autre.m_lignes),
      m_sNomMinuscule(autre.m_sNomMinuscule)
{
    ReindexeLignes();
}

NCFileChapitre& NCFileChapitre::operator=(const NCFileChapitre& autre)
{
    if (&autre == this) return *this;
    m_enTete = autre.m_enTete;
    m_bVisite = autre.m_bVisite;
    m_lignes = autre.m_lignes;
    m_sNomMinuscule = autre.m_sNomMinuscule;
    // The copied lines are this chapter's own, handed out to nobody yet.
    m_bLignesLivrees = false;
    // Must come after the flag is cleared, since no index is built while it is set.
    ReindexeLignes();
    return *this;
}

NCFileChapitre::~NCFileChapitre() = default;

NCListeS<NCFileString>& NCFileChapitre::GetLignes()
{
    m_bLignesLivrees = true;
    m_bIndexe = false;
    m_index.clear();
    return m_lignes;
}

void NCFileChapitre::AjouteLigne(const NCFileString& ligne)
{
    NCFileString* nouvelle = m_lignes.AjouteElement();
    *nouvelle = ligne;
    IndexeLigne(*nouvelle);
}

void NCFileChapitre::AjouteLigne(NCFileString&& ligne)
{
    NCFileString* nouvelle = m_lignes.AjouteElement();
    *nouvelle = std::move(ligne);
    IndexeLigne(*nouvelle);
}

void NCFileChapitre::IndexeLigne(const NCFileString& ligne)
{
    // The 64th line triggers the first build, which takes in all the earlier ones. Once the lines
    // have been handed out, the rebuild returns without an index.
    if (m_bIndexe)
        m_index.emplace(ligne.Cle().str(), &ligne); // an earlier line of the key stays first
    else if (m_lignes.GetNombre() >= SEUIL_INDEX)
        ReindexeLignes();
}

void NCFileChapitre::ReindexeLignes()
{
    m_index.clear();
    m_bIndexe = !m_bLignesLivrees && m_lignes.GetNombre() >= SEUIL_INDEX;
    if (!m_bIndexe) return;
    m_index.reserve(m_lignes.GetNombre());
    // For a duplicate key emplace keeps the entry already there, so the index and the scan give
    // the same line.
    for (const NCNoeudListeS<NCFileString>* n = m_lignes.GetPremier(); n; n = n->Suivant())
        m_index.emplace(n->valeur.Cle().str(), &n->valeur);
}

void NCFileChapitre::SetNom(const CString& nom)
{
    m_enTete.SetCle(nom);
    m_sNomMinuscule = nom;
    m_sNomMinuscule.MakeLower();
}

const NCFileString* NCFileChapitre::ChercheCle(const char* cle) const
{
    CString cherche(cle);
    // Analysed keys are in lower case, so "NOM  " is searched as "nom".
    cherche.MakeLower();
    cherche.TrimRight(' ');
    if (m_bIndexe) {
        const auto t = m_index.find(std::string_view(cherche.str()));
        return t == m_index.end() ? nullptr : t->second;
    }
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

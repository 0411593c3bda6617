#pragma once
// One chapter of a chapter file as read: its heading (the name is the heading's key), a
// visited flag for the load's exchange pass, and its lines in file order.
#include <utility>

#include "core/containers/NCListeS.h"
#include "core/files/NCFileString.h"

class NCFileChapitre {
public:
    NCFileChapitre();
    NCFileChapitre(const NCFileChapitre&) = default;
    NCFileChapitre& operator=(const NCFileChapitre&) = default;
    virtual ~NCFileChapitre();

    void SetNom(const CString& nom);
    // The name as set; chapters are compared through its lower-case form.
    const CString& GetNom() const { return m_enTete.Cle(); }
    const CString& GetNomMinuscule() const { return m_sNomMinuscule; }
    NCFileString GetEnTete() const { return m_enTete; }

    bool IsVisite() const { return m_bVisite; }
    void SetVisite(bool visite) { m_bVisite = visite; }

    NCListeS<NCFileString>& GetLignes() { return m_lignes; }
    const NCListeS<NCFileString>& GetLignes() const { return m_lignes; }
    // Appends a copy of the line (raw text, kind, key, value).
    void AjouteLigne(const NCFileString& ligne) { *m_lignes.AjouteElement() = ligne; }
    void AjouteLigne(NCFileString&& ligne) { *m_lignes.AjouteElement() = std::move(ligne); }

    // The first line whose key equals the key lowered, trailing spaces removed; none
    // otherwise. Leading blanks are kept, so such a key never matches.
    const NCFileString* ChercheCle(const char* cle) const;
    // True when the name is "element " followed by the given name, in lower case.
    bool IsElement(const char* nom) const;
    // The first i for which IsElement(prefixe + noms[i]) holds; n when none does.
    int IndiceElement(const char* prefixe, const char* const* noms, int n) const;

private:
    NCFileString m_enTete;
    bool m_bVisite = false;
    NCListeS<NCFileString> m_lignes;
    CString m_sNomMinuscule;
};

#pragma once
// One chapter of a chapter file as read: its heading (the name is the heading's key), a
// visited flag for the load's exchange pass, and its lines in file order.
#include <string>
#include <unordered_map>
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

    // The lines to change: the key index is dropped, to be built again on the next search.
    NCListeS<NCFileString>& GetLignes()
    {
        m_index.Vide();
        return m_lignes;
    }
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
    // A long chapter's keys to their first line, built on its first search and brought up to
    // date when lines were appended since; a copy starts without one (its lines are others).
    struct IndexCles {
        IndexCles() = default;
        IndexCles(const IndexCles&) {}
        IndexCles& operator=(const IndexCles&)
        {
            Vide();
            return *this;
        }
        void Vide()
        {
            premieres.clear();
            nombre = 0;
            premier = dernier = nullptr;
        }
        std::unordered_map<std::string, const NCFileString*> premieres;
        UINT nombre = 0;
        const NCNoeudListeS<NCFileString>* premier = nullptr;
        const NCNoeudListeS<NCFileString>* dernier = nullptr;
    };
    const NCFileString* ChercheIndex(const CString& cle) const;

    NCFileString m_enTete;
    bool m_bVisite = false;
    NCListeS<NCFileString> m_lignes;
    CString m_sNomMinuscule;
    mutable IndexCles m_index;
};

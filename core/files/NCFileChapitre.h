#pragma once
// One chapter of a chapter file as read: its heading (the name is the heading's key), a
// visited flag for the load's exchange pass, and its lines in file order.
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/containers/NCListeS.h"
#include "core/files/NCFileString.h"

class NCFileChapitre {
public:
    NCFileChapitre();
    NCFileChapitre(const NCFileChapitre& autre);
    NCFileChapitre& operator=(const NCFileChapitre& autre);
    virtual ~NCFileChapitre();

    void SetNom(const CString& nom);
    // The name as set; chapters are compared through its lower-case form.
    const CString& GetNom() const { return m_enTete.Cle(); }
    const CString& GetNomMinuscule() const { return m_sNomMinuscule; }
    NCFileString GetEnTete() const { return m_enTete; }

    bool IsVisite() const { return m_bVisite; }
    void SetVisite(bool visite) { m_bVisite = visite; }

    // The lines to change: from then on the keys are found by the scan, since the caller may
    // change any line through it at any time.
    NCListeS<NCFileString>& GetLignes();
    const NCListeS<NCFileString>& GetLignes() const { return m_lignes; }
    // Appends a copy of the line (raw text, kind, key, value).
    void AjouteLigne(const NCFileString& ligne);
    void AjouteLigne(NCFileString&& ligne);

    // The first line whose key equals the key lowered, trailing spaces removed; none
    // otherwise. Leading blanks are kept, so such a key never matches. A search changes
    // nothing, so several threads may search one chapter at once.
    const NCFileString* ChercheCle(const char* cle) const;
    // True when the name is "element " followed by the given name, in lower case.
    bool IsElement(const char* nom) const;
    // The first i for which IsElement(prefixe + noms[i]) holds; n when none does.
    int IndiceElement(const char* prefixe, const char* const* noms, int n) const;

private:
    // A chapter searched once a line as it is read (origins, registers, correctors) would make
    // the read quadratic: from this many lines on, each key leads to its first line through
    // an index kept up to date as lines are appended.
    static constexpr UINT SEUIL_INDEX = 64;
    void IndexeLigne(const NCFileString& ligne);
    void ReindexeLignes();

    NCFileString m_enTete;
    bool m_bVisite = false;
    NCListeS<NCFileString> m_lignes;
    CString m_sNomMinuscule;
    // Keys (the lines' own texts, which stay in place while the lines are not handed out for
    // change) to the first line of each.
    std::unordered_map<std::string_view, const NCFileString*> m_index;
    bool m_bIndexe = false;
    bool m_bLignesLivrees = false;
};

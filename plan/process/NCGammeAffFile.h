#pragma once
// The display file of a process plan (".ovn" beside ".scn"): the plan's saved views, the
// colours of its stocks, fixtures, parts, floors and tool libraries, the per-view display
// properties of every object of the plan's simulation state, of its floor and of its
// toolpath, and the cut-plane display switch. It lives for one save or load and owns none of
// what it exchanges.
#include "core/colours/NCCouleur.h"
#include "core/containers/NCListeS.h"
#include "core/containers/NCTab.h"
#include "core/files/NCFileListe.h"

class NCAttribut;
class NCEtatObjet;
class NCGamme;
class NCGammeElement;

class NCGammeAffFile : public NCFileListe {
public:
    // Header "Type Affichage ORVANIXV8", object version "1.0".
    NCGammeAffFile(NCTab<NCAttribut*>* attributs, NCEtatObjet* objets, NCGamme* gamme);
    ~NCGammeAffFile() override;

    // Saved views, element colours and the cut-plane switch (both directions).
    int EchangeFichier() override;
    // Writing (null): the nested sections of the per-view properties. Reading: one chapter
    // left over by EchangeFichier; attribute sections are matched to attributes in file order.
    int EchangeChapitre(NCFileChapitre* chapitre) override;

    // The colours met by the last exchange, in exchange order.
    NCListeS<NCCouleur>& GetCouleurs() { return m_couleurs; }

private:
    void EchangeVues();
    void EchangeElements();
    // The colour of a part, fixture or stock (and a stock's two angles) in its section.
    void EchangeObjetElement(NCGammeElement* element, int numero);
    // The first placed object of the kind, or none.
    NCAttribut* ObjetType(int type) const;

    NCTab<NCAttribut*>* m_pAttributs;
    NCEtatObjet* m_pObjets;
    NCGamme* m_pGamme;
    NCListeS<NCCouleur> m_couleurs;
    unsigned int m_nSectionAttribut = 0;
};

// The plan's display file: the plan file's name without its extension, then ".scn".
CString NomFichierAffichage(const NCGamme& gamme);
// Writes the display file when the plan has its simulation state; 0 written, 1 not (no
// state, no name, or the file cannot be written).
int SauveAffichageGamme(NCGamme& gamme);
// Reads it; the load's status (0 loaded, 1 cannot open ...), 1 without a simulation state.
int ChargeAffichageGamme(NCGamme& gamme);

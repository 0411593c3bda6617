#pragma once
// The placed objects of a simulation state: the toolpath display, machine zeros and frames,
// cut planes, lights, measures, collision markers, floors. Each is an object attribute that
// refers to its display object and may be carried by a machine element, so that it follows
// the machine when the state is placed again. Elements never move while the table grows.
#include "core/containers/NCListeTabFixe.h"
#include "machine/state/NCAttributObjet.h"

class NCEtat;
class NCMachine;
class NCMiseEnPosition;

class NCEtatObjet : public NCListeTabFixe<NCAttributObjet> {
public:
    // Without an owner nothing can be added.
    explicit NCEtatObjet(NCEtat* etat) : NCListeTabFixe<NCAttributObjet>(100), m_pEtat(etat) {}

    // A placed object of the kind showing the object (which it does not own), carried by
    // element `entite` of the machine's element list when there is one (never for kinds 8
    // and 9), at the placement followed by the carrier's frame; null when nothing was added
    // (no object for a kind other than 11, or no owner).
    NCAttributObjet* AjouteObjet(int type, NCObjetGraphique* objet, void* donnee, const NCMiseEnPosition* placement,
                                 int entite, NCMachine* machine);
    // The first object whose display object is the given one.
    NCAttributObjet* ChercheObjetGraphique(const void* objet);
    // Removes the n-th (from 0) object of the kind, the later ones moving down; false when
    // there is none.
    bool RetireObjet(int type, int n);
    // The first active object of that pick number.
    NCAttributObjet* ChercheObjetNumero(int numero);
    // The other table's objects copied (without carrier and owner state, on the same display
    // objects) in place of this one's, also through the list interface; the owner state stays.
    void Copie(const NCListe<NCAttributObjet>& autre) override;
    // As Copie, the owner state taken too.
    NCEtatObjet& operator=(const NCEtatObjet& autre);
    NCEtat* GetEtat() const { return m_pEtat; }

private:
    NCEtat* m_pEtat;
};

// The n-th (from 0) object of the kind, active or not; null when none (or no table).
NCAttributObjet* ChercheObjetType(NCEtatObjet* table, int n, int type);
// Every object of the kind made active or not.
void ActiveObjetsType(NCEtatObjet* table, int type, bool actif);
// The cut-plane object of the table (added for the display object when there is none),
// carried and placed as given and active; null when none can be added.
NCAttributObjet* SetObjetPlansCoupe(NCEtatObjet* table, NCObjetGraphique* objet, NCAttribut* support,
                                    const NCRepere3D& relatif, const NCRepere3D& global);
void RetirePlansCoupe(NCEtatObjet* table);
// The view's reference point (the first object of kind 11) carried from its placement in the
// state de to the state vers by what the view follows: a head of a machine (modes 3, 5 to 8)
// or a stock (mode 4); unchanged without both states or without the object, and for the other
// modes; a machine index past the states' machines is not read.
void GetPointReferenceVue(NCEtatObjet* table, NCEtat* de, NCEtat* vers, int modeAttache, int machine, int tete,
                          int brut, NCVecteur3D& point);
// The collision markers hidden and the collision partners of the state's attributes cleared.
void CacheMarqueursCollision(NCEtat* etat);
// The state's measures shown: their placed object (kind 8) activated, or added.
void AfficheMesures(NCEtat* etat, NCMachine* machine);
// The state's measures emptied and hidden; affichees tells whether they were shown. The
// measure displays of the application are cleared through its hook.
void EffaceMesures(NCEtat* etat, bool& affichees);
// What EffaceMesures asks of the application: the main window's measure display cleared and
// the measure points of the Z-buffer view reset.
struct NCFonctionsMesures {
    void (*effaceAffichage)() = nullptr;
    void (*effacePointsZBuffer)() = nullptr;
};
void SetFonctionsMesures(const NCFonctionsMesures& fonctions);

#pragma once
// Per-view display properties of a displayable object. A holder either uses its own list or
// follows the list of another holder (sharing): the shared pointer designates the root
// holder's own-list pointer, so a whole chain follows one list. View 999999 means every view.
#include "core/containers/NCListeD.h"
#include "core/containers/NCListeTabFixe.h"
#include "scene/objects/TYPE_prop.h"

class NCFile;

class NCVueProprieteObjet {
public:
    static constexpr int TOUTES_VUES = 999999;

    NCVueProprieteObjet();
    NCVueProprieteObjet(const NCVueProprieteObjet& autre);
    // Copies the source's effective properties into this object's effective list.
    NCVueProprieteObjet& operator=(const NCVueProprieteObjet& autre);
    virtual ~NCVueProprieteObjet();

    virtual void PartageProprietes(NCVueProprieteObjet* source);
    virtual void LibereProprietes();
    virtual void SetTypesAff(NCListeTabFixe<TYPE_prop>* liste);
    virtual void SetTypeAff(int vue, int type);
    virtual void SetAffiche(int vue, bool affiche);
    virtual void SetSurligneGris(int vue, bool recursif);
    virtual void SetSurligneSelection(int vue, bool recursif);
    virtual void EnleveSurlignage(int vue, bool recursif);
    // A new list of the sub-objects that follow this object's properties, or null; the caller
    // deletes the list, not its members.
    virtual NCListeD<NCVueProprieteObjet*>* GetSousObjets();
    // Removes one view; returns the new count (unchanged when the view is beyond the last).
    virtual int SupprimeVue(int vue);

    // The properties it follows, as they are now, become its own, and it follows no holder
    // any more (the holder may go).
    void GardeProprietes();

    NCListeTabFixe<TYPE_prop>* GetProprietes();
    NCListeTabFixe<TYPE_prop>* GetProprietesPropres() { return m_pProprietes; }
    bool IsPartage() const { return m_ppPartage != nullptr && *m_ppPartage != nullptr; }

    int GetOldTypeAff(int vue);
    bool IsSurligne(int vue);
    void SetSurlignage(int vue, int etat, bool recursif);

    // The own list under the key "TYPE_prop".
    int EchangeProprietes(NCFile& fichier);

protected:
    // The property record of one view, growing the list; null for a negative view.
    static TYPE_prop* Propriete(NCListeTabFixe<TYPE_prop>* liste, int vue);
    // A field of one view's record (the default for a negative view), or for every view the
    // smallest of the field and the ceiling.
    static int Champ(NCListeTabFixe<TYPE_prop>* liste, int vue, int TYPE_prop::*champ, int plafond, int defaut);
    // Replaces cible by a copy of source (its block size included).
    static void CopieListe(NCListeTabFixe<TYPE_prop>*& cible, NCListeTabFixe<TYPE_prop>* source);
    NCListeTabFixe<TYPE_prop>*& ProprietesEffectives();

    NCListeTabFixe<TYPE_prop>* m_pProprietes;
    NCListeTabFixe<TYPE_prop>** m_ppPartage = nullptr;
};

// Exchanges a property list: "<cle> taille", then one nested object "<cle> <i>" an element.
// 0 when the count key is missing on reading.
int EchangeListeTypeProp(NCFile& fichier, const char* cle, NCListeTabFixe<TYPE_prop>& liste);

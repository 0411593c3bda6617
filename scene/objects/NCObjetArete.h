#pragma once
// An edge marker: a yellow segment between two red point markers, pickable by its identifier.
// The machine builder builds edges from picked points and hands them to its dialogs.
#include <vector>

#include "scene/objects/NCObjetPoint.h"

class NCObjetArete : public NCObjetSelection {
public:
    NCObjetArete(const NCVecteur3D& debut, const NCVecteur3D& fin, int cache);

    bool IsArete() const override { return true; }
    // Both markers, then the segment (width 2 unless the edge is drawn as an image, type 2).
    void Dessiner(NCGL* scene) override;
    // The union of the two markers' boxes.
    bool GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place) override;

    NCVecteur3D GetDebut() const { return m_debut.GetPoint(); }
    NCVecteur3D GetFin() const { return m_fin.GetPoint(); }
    NCObjetPoint& GetMarqueurDebut() { return m_debut; }
    NCObjetPoint& GetMarqueurFin() { return m_fin; }

private:
    NCObjetPoint m_debut;
    NCObjetPoint m_fin;
};

// The selection markers of a view, owned: deleting the list deletes them.
class NCListeObjetSelection {
public:
    NCListeObjetSelection() = default;
    NCListeObjetSelection(const NCListeObjetSelection&) = delete;
    NCListeObjetSelection& operator=(const NCListeObjetSelection&) = delete;
    ~NCListeObjetSelection() { Vide(); }

    UINT GetNombre() const { return UINT(m_objets.size()); }
    NCObjetSelection* GetObjet(UINT i) const { return i < m_objets.size() ? m_objets[i] : nullptr; }
    void Ajoute(NCObjetSelection* objet) { m_objets.push_back(objet); }
    // Deletes object i; false when there is none.
    bool Supprime(UINT i);
    int Indice(const NCObjetSelection* objet) const;
    void Vide();
    // The next pick names of the counter, object after object.
    void AttribueNomsPick(int& compteur);
    // The object of that pick name; null when none.
    NCObjetSelection* ChercheNom(int nom) const;

private:
    std::vector<NCObjetSelection*> m_objets;
};

#pragma once
// The dimensions of the 2-D view: the horizontal and vertical lengths of straight pieces, the
// angle and radius of arcs, and the diameters of vertical pieces and of arcs that reach
// furthest to either side. The document rebuilds them from the profile; they are never saved.
// Typing a new value into a dimension changes the profile.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur2D.h"
#include "geometry/profiles/NCVecteur2DEvolue.h"
#include "platform/win32/WinTypes.h"
#include "scene/objects/NCObjetGraphique.h"

namespace kalvex {

class CScene;
class Kalvex8Doc;

class NCProfilCote : public NCObjetGraphique {
public:
    enum {
        VERTICALE = 1,
        HORIZONTALE = 2,
        ANGLE = 3,
        RAYON = 4,
        DIAMETRE_SEGMENT = 5,
        DIAMETRE_GAUCHE = 7,
        DIAMETRE_DROITE = 8
    };

    NCProfilCote() = default;
    NCProfilCote(NCVecteur2DEvolue* element, int sorte) : m_sorte(sorte), m_pElement(element) {}
    NCProfilCote(const NCProfilCote& autre) = default;
    // Copies all but the text box.
    NCProfilCote& operator=(const NCProfilCote& autre);

    void Attache(NCVecteur2DEvolue* element, int sorte)
    {
        m_pElement = element;
        m_sorte = sorte;
    }
    // Draws by kind; nothing when not shown.
    void Dessiner(CScene& scene, bool surligne);
    float GetValeur() const { return m_valeur; }
    const RECT& GetRectangle() const { return m_rectangle; }
    int GetSorte() const { return m_sorte; }
    NCVecteur2DEvolue* GetElement() const { return m_pElement; }
    // The value editor at the screen point; on OK an undo step and the new value.
    void Edite(Kalvex8Doc& document, int x, int y);
    // The profile changed so that the dimension shows the value (on the document's active
    // element).
    void AppliqueValeur(Kalvex8Doc& document, float valeur);
    // The text of a value: prefix, the value with 2 decimals, unit.
    CString Texte(float valeur) const;

    int m_affiche = 1;
    DWORD m_couleur = 0;
    DWORD m_couleurSurligne = 0xFF0000;
    DWORD m_couleurTrait = 0xB4B4B4;
    int m_largeur = 1;

protected:
    // The base overload stays within reach of the classes built on this one.
    using NCObjetGraphique::Dessiner;

private:
    void DessineLongueur(CScene& scene, bool horizontale, DWORD couleur, DWORD couleurTexte);
    void DessineAngle(CScene& scene, DWORD couleur, DWORD couleurTexte);
    void DessineRayon(CScene& scene, DWORD couleur, DWORD couleurTexte);
    void DessineDiametre(CScene& scene, DWORD couleur, DWORD couleurTexte);
    // The dimension line P-Q with its arrowheads (at P too unless one end only) and its text.
    void DessineLineaire(CScene& scene, const NCVecteur2D& p, const NCVecteur2D& q, bool deuxFleches,
                         DWORD couleurTexte);
    void DessineTexte(CScene& scene, const NCVecteur2D& position, DWORD couleurTexte);

    int m_sorte = 0;
    float m_valeur = 0.0f;
    NCVecteur2DEvolue* m_pElement = nullptr;
    RECT m_rectangle{0, 0, 0, 0};
    float m_decalage = 0.0f;
    bool m_sensHoraire = false;
};

class NCListeCote : public NCListeTabFixe<NCProfilCote> {
public:
    NCListeCote() : NCListeTabFixe<NCProfilCote>(100) {}

    // Every dimension with its picking name, when one of the document's switches is on.
    void Dessiner(CScene& scene);
    // The first dimension whose text box holds the window point; kept as the current one.
    NCProfilCote* ChercheCote(float x, float y);
    NCProfilCote* GetCouranteCote() const { return m_pCourante; }
    int IndexCote(const NCProfilCote* cote) const;
    // The dimension at the index; none above the count (the list does not grow).
    NCProfilCote* GetCote(int i) const;
    // The mark of the point the definition panel holds in place.
    void DessineAncre(CScene& scene);
    void Vide() override
    {
        NCListeTabFixe<NCProfilCote>::Vide();
        m_pCourante = nullptr;
    }

private:
    NCProfilCote* m_pCourante = nullptr;
};

} // namespace kalvex

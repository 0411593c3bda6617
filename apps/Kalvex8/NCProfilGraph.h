#pragma once
// The profile the profile editor edits: a profile of points and arcs, which is also the ".ncp"
// profile file, joined to a displayable object so that the editor's scene draws and picks it.
// A point element ends the straight piece that starts at the end of the element before it (the
// first element only marks where the outline starts); an arc draws its own arc. The document
// owns one; its undo history and the drag copy are whole copies of it.
#include "core/geometry/NCAngle.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/objects/NCObjetGraphique.h"

class NCGL;

namespace kalvex {

class Kalvex8Doc;

class NCProfilGraph : public NCObjetGraphique, public NCProfilEvolue {
public:
    // Drawing states of an element.
    enum { ETAT_AUCUN = 0, ETAT_NON_COUPANT = 1, ETAT_COUPANT = 2, ETAT_ACTIF = 3, ETAT_SELECTIONNE = 4 };
    // Results of VerifieProfil.
    enum { PROFIL_BON = 0, PROFIL_OUVERT = 1, PROFIL_SE_COUPE = 2, PROFIL_INVERSE = 3 };

    explicit NCProfilGraph(Kalvex8Doc* document = nullptr);
    NCProfilGraph(const NCProfilGraph& autre);
    NCProfilGraph& operator=(const NCProfilGraph& autre) { return Copie(autre); }
    ~NCProfilGraph() override;

    // Elements (index from 0). The base list grows on any index; this does not.
    NCVecteur2DEvolue* GetElement(int i) const;
    NCVecteur2DEvolue* Premier() const { return GetElement(0); }
    NCVecteur2DEvolue* DernierElement() const { return GetElement(int(GetNombre()) - 1); }
    int IndexElement(const NCVecteur2DEvolue* e) const;
    NCVecteur2DEvolue* Precedent(const NCVecteur2DEvolue* e, bool cyclique) const;
    NCVecteur2DEvolue* Suivant(const NCVecteur2DEvolue* e, bool cyclique) const;
    // The piece drawn before and after an element's piece, across the closure.
    NCVecteur2DEvolue* PrecedentTrace(const NCVecteur2DEvolue* e) const;
    NCVecteur2DEvolue* SuivantTrace(const NCVecteur2DEvolue* e) const;
    bool SontVoisins(const NCVecteur2DEvolue* a, const NCVecteur2DEvolue* b) const;
    // The start and end of the outline (the profile must not be empty).
    NCVecteur2D PremierPoint() const;
    NCVecteur2D DernierPoint() const;
    // The start and end of the piece an element draws; false for a null element or a point
    // with nothing before it.
    bool Extremites(const NCVecteur2DEvolue* e, NCVecteur2D& debut, NCVecteur2D& fin) const;
    NCVecteur2D PointDebut(const NCVecteur2DEvolue* e) const;
    NCVecteur2D PointFin(const NCVecteur2DEvolue* e) const;
    NCAngle DirectionElement(const NCVecteur2DEvolue* e) const;
    bool IsFerme() const { return m_ferme; }

    // State.
    void RAZ() override;
    // Closed when there is more than one element and the first point equals the last exactly;
    // the document's mode follows (closed: selection, open: drawing).
    bool TesteFermeture();
    void VerifieSens(float tolerance);
    bool IsSensDirect(bool reverifie);
    void AjouteElementGraph(const NCVecteur2DEvolue& e);
    void InsereElementGraph(int index, const NCVecteur2DEvolue& e);
    void SupprimeElementGraph(int index);
    NCProfilGraph& Copie(const NCProfilGraph& autre);
    void RestaureEtat(const NCProfilGraph& autre);
    // The outline run the other way: the pieces in reverse order, each arc reversed.
    void InverseContour();

    Kalvex8Doc* GetDocument() const { return m_pDocument; }
    void SetDocument(Kalvex8Doc* document) { m_pDocument = document; }
    const NCVecteur2D& GetPointConstruction() const { return m_pointConstruction; }
    void SetPointConstruction(const NCVecteur2D& p) { m_pointConstruction = p; }
    int GetStyleTrait() const { return m_styleTrait; }
    void SetStyle(int style) { m_styleTrait = style; }
    bool IsSensHoraireCalcule() const { return m_sensHoraire; }

    // The mouse helpers of the 2-D view.
    bool ChercheAccrochePoint(const NCVecteur2D& curseur, NCVecteur2D& point) const;
    float DistanceEcran(const NCVecteur2D& a, float seuil, const NCVecteur2D& b) const;
    NCVecteur3D AideAngulaire(const NCVecteur3D& curseur) const;

    // Files. VerifieProfil: 0 closed and counter-clockwise, 1 open, 2 crossing itself, 3
    // closed and clockwise (now reversed). SauveSous refuses (5) an open or crossing profile
    // after its message, and writes through a temporary file renamed into place.
    int VerifieProfil();
    int SauveSous(const CString& nom) override;
    // True when the file read as a profile chapter file; a ".ncp" that does not is read as an
    // older profile archive (false in any case).
    bool ChargeProfil(const CString& nom);

    // Drawing (NCProfilGraphDessin.cpp).
    void Dessiner(NCGL* scene) override;
    int EtatElement(const NCVecteur2DEvolue* e) const;
    void SetCouleurEtat(NCGL* scene, int etat) const;
    void SetCouleur(NCGL* scene, int indice) const;
    void SetStyleTrait(NCGL* scene, int style) const;
    float TailleSymbole(NCGL* scene) const;
    void DessineSegment(NCGL* scene, const NCVecteur2D& a, const NCVecteur2D& b, int etat) const;
    void DessineCroixCentre(NCGL* scene, const NCVecteur2D& centre, float taille, int etat) const;
    NCVecteur2D DessineArcElement(NCGL* scene, const NCVecteur2DEvolue::Arc& arc, int etat) const;
    void DessinePoints(NCGL* scene, const NCVecteur2D& a, const NCVecteur2D& b) const;
    void DessinePoint(NCGL* scene, const NCVecteur2D& a) const;
    void DessineFleche(NCGL* scene, const NCVecteur2DEvolue* e) const;
    void DessineAngleArc(NCGL* scene, const NCVecteur2DEvolue::Arc& arc) const;
    void DessineConstruction(NCGL* scene) const;
    static NCVecteur2D PointSurCercle(const NCVecteur2D& centre, const NCVecteur2D& passage,
                                      const NCVecteur2D& direction);

    // Element edits and reconnection (NCProfilGraphEdition.cpp).
    void SetFin(NCVecteur2DEvolue* e, const NCVecteur2D& p);
    void SetDebut(NCVecteur2DEvolue* e, const NCVecteur2D& p);
    void SetFinSelection(const NCVecteur2D& p, int n);
    void SetDebutSelection(const NCVecteur2D& p, int n);
    void SetCentre(NCVecteur2DEvolue* a, const NCVecteur2D& q);
    void SetRayon(NCVecteur2DEvolue* a, float r);
    void SetRayonSelection(float r);
    void SetBalayage(NCVecteur2DEvolue* a, float balayage);
    void SetBalayageSelection(float degres);
    void TourneArcDebut(NCVecteur2DEvolue* a, float angle);
    void TourneArcCentre(NCVecteur2DEvolue* a, float angle);
    void TourneArcFin(NCVecteur2DEvolue* a, float angle);
    void TranslateSelection(const NCVecteur2D& v);
    void AppliqueValeurSegment(float v, int sorte);
    bool DeplacePoint(const NCVecteur2D& ancien, const NCVecteur2D& nouveau, NCProfilGraph& cible) const;
    bool RaccordePrecedent(NCVecteur2DEvolue* e);
    bool RaccordeSuivant(NCVecteur2DEvolue* e);
    void DeplaceArcDebut(NCVecteur2DEvolue* a, const NCVecteur2D& q);
    void DeplaceArcFin(NCVecteur2DEvolue* a, const NCVecteur2D& q);
    float YSurSegment(float x, float y) const;
    float XSurSegment(float x, float y) const;
    int SigneDx() const;
    int SigneDy() const;
    bool EstVertical(const NCVecteur2DEvolue* e) const;
    bool EstHorizontal(const NCVecteur2DEvolue* e) const;
    static void ExtremesX(const NCVecteur2DEvolue& arc, NCVecteur2D& gauche, NCVecteur2D& droite);

    // Selection commands (NCProfilGraphCommandes.cpp).
    bool RendColineaire(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2);
    bool RendPerpendiculaire(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2);
    bool RendTangent(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2);
    void SupprimeSelection();
    void TransformeSelection();
    int Conge(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2, float rayon);
    int Chanfrein(NCVecteur2DEvolue* e1, NCVecteur2DEvolue* e2, float d1, float d2);

private:
    // The document's refresh after an edit that ends with one.
    void RafraichitVues() const;
    // The selected element n of the document, or none.
    NCVecteur2DEvolue* Selection(int n) const;
    int ModeBlocage() const;
    int ModeArc() const;
    // The straight piece of the selected element: its ends (false for none or an arc).
    bool SegmentSelection(NCVecteur2D& a, NCVecteur2D& b) const;
    // The tangent point on the arc's circle seen from p; false when p is inside the circle.
    bool PointTangence(const NCVecteur2DEvolue& arc, const NCVecteur2D& p, int t, NCVecteur2D& point) const;

    int m_largeurTrait = 2;
    Kalvex8Doc* m_pDocument = nullptr;
    NCVecteur2D m_pointConstruction;
    int m_styleTrait = 0;
    bool m_ferme = false;
    bool m_sensHoraire = false;
};

} // namespace kalvex

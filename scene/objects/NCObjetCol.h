#pragma once
// A collision object: a scene object with geometry. Its mesh data (pieces that the display
// draws and the tests and queries search, construction records, contour points, markers,
// box, facet file) is the NCMaillageCol half below the scene; this half adds the colours
// and placement of a scene object, the queries in world coordinates, the builders from
// profiles and the drawing, cached in five display lists.
#include <cstdio>

#include "core/containers/NCListeS.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/profiles/NCProfil.h"
#include "geometry/profiles/NCVecteur2DCouleur.h"
#include "scene/objects/NCObjet.h"

class NCPlansCoupe;
class NCProfilEvolue;

class NCObjetCol : public NCObjet, public NCMaillageCol {
public:
    static constexpr int NB_LISTES = 5;

    NCObjetCol();
    explicit NCObjetCol(int nbCouleurs);
    NCObjetCol(const NCObjetCol& autre);
    NCObjetCol& operator=(const NCObjetCol& autre);
    ~NCObjetCol() override;

    NCObjetGraphique* Dupliquer() override;

    // Drawing.
    void DessineSurligne(NCGL* scene, int etat) override;
    void DessineType0(NCGL* scene) override;
    void DessineType1(NCGL* scene) override;
    void DessineType2(NCGL* scene) override;
    void DessineMode23(NCGL* scene) override;
    void DessineMode24(NCGL* scene) override;
    void DessineMode25(NCGL* scene) override;
    void DessineType11(NCGL* scene) override;
    // Cut-away drawing: the wedge between the half-planes at the sector's start angle and
    // start + 180 - opening (degrees, about the object's Z axis) removed and its two faces
    // capped by stencil counting. Plain shaded drawing in display mode 22, in selection mode
    // or for an opening outside 1 to 181 degrees.
    void DessineType9(NCGL* scene) override;
    // Drawing cut by the scene's active cut planes (CGL::SetListePlansCoupe), each cut capped in its
    // plane's colour; the plain drawing when no plane is active.
    void DessineCoupe(NCGL* scene) override;
    // One flag a display list (spheres, contour lines, piece edges, plain facets, textured
    // facets); does nothing while the display lists switch is off.
    void InvaliderListes(bool l0 = true, bool l1 = true, bool l2 = true, bool l3 = true, bool l4 = true) override;
    NCTab<NCCouleur>& GetTableCouleurs() override { return m_couleurs; }
    const NCRepere3D& GetPosition() const override { return m_position; }
    using NCObjet::GetCouleur;
    // A contour point owning this object moves it with itself.
    void TransformeFil(const NCRepere3D& repere) override { Transformer(repere); }

    // The marker point lists as small spheres (white, red, green, blue).
    void DessinePoints(NCGL* scene);
    // True when some colour of the table is textured.
    bool EstTexture();
    // Depth-fade opacity of a point d in front of the reference, for the view extent g,
    // bounded by limite.
    static float OpaciteFondu(float d, float g, float limite);
    // Box.
    void GetBoite(NCBoite3D& boite, bool place) override;
    bool GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place) override;
    bool CalculeBoite(NCBoite3D& boite, NCRepere3D repere) override;
    using NCMaillageCol::GetBoite;
    // Queries, in world coordinates.
    bool PointLePlusProche(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon) override;
    bool Intersecte(NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D* point, NCVecteur3D* normale,
                    unsigned int* identifiant, unsigned char avantSeulement, int* nombre) override;
    void SetCouleur(NCCouleur couleur) override;
    void SetCouleurIndex(int i, NCCouleur couleur) override;
    void SetFichierTexture(const char* nom) override;
    void SetModeTexture(int mode) override;
    void SetEchelleTexture(float echelle) override;

    // Copy: the scene object's colours and properties, then the mesh data (merged into
    // one piece with fusion).
    void Copier(NCObjetCol& autre, bool fusion);

    // Builders from profiles and sections.

    void TournerSegmentBande(const NCRepere3D& repere, const NCRepere3D& pas, const NCVecteur3D& a,
                             const NCVecteur3D& b, const NCVecteur3D& normale, int n, float rangA, float rangB,
                             float rayonMax, int couleur);
    // Plain profile of revolution (x radius, y height): one record a segment.
    void TournerProfil(const NCVecteur3D& origine, const NCVecteur3D& axe, NCProfil<NCVecteur2D>& profil,
                       float tolerance);
    // The same as sixteen sector pieces a segment, written directly.
    void TournerProfilSecteurs(const NCVecteur3D& origine, const NCVecteur3D& axe, NCProfil<NCVecteur2D>& profil,
                               float tolerance);
    // Coloured profile of revolution: one record a segment, coloured by the segment's end
    // point, normals averaged at smoothed points, circles where the points ask for them.
    void TournerProfilCouleur(const NCVecteur3D& origine, const NCVecteur3D& axe,
                              const NCProfil<NCVecteur2DCouleur>& profil, float tolerance);
    // The same with band texture coordinates on every segment and no smoothing.
    void TournerProfilBande(const NCVecteur3D& origine, const NCVecteur3D& axe,
                            const NCProfil<NCVecteur2DCouleur>& profil, float tolerance);
    // Prism of a closed contour (last point equal to the first) from height 0 down to
    // -profondeur, then turned so that its Z axis lies along the direction. Three pieces:
    // the side (outward normals), the cap at 0 facing +Z and the cap at -profondeur facing -Z.
    // A contour of fewer than two points after cleaning leaves the object empty and unbuilt.
    void ConstruireExtrusion(const NCVecteur3D& direction, float profondeur,
                             const NCProfil<NCVecteur2DCouleur>& contour);
    // The body between a first contour at height 0 and a second one at -profondeur (it needs
    // at least as many points as the first once both are cleaned), turned as the extrusion.
    void ConstruireEntreContours(const NCVecteur3D& direction, float profondeur,
                                 const NCProfil<NCVecteur2DCouleur>& premier,
                                 const NCProfil<NCVecteur2DCouleur>& second);
    // Body of revolution of a profile whose elements have x (radius) and y (height): one
    // piece, or sixteen sector pieces a segment; meridians as contour lines.
    template <class Profil>
    void ConstruireRevolution(const NCVecteur3D& origine, const NCVecteur3D& axe, Profil& profil, bool unePiece,
                              float tolerance)
    {
        const UINT n = profil.GetNombre();
        NCVecteur2D* points = new NCVecteur2D[n ? n : 1];
        for (UINT i = 0; i < n; ++i) points[i] = NCVecteur2D(profil.Element(i)->x, profil.Element(i)->y);
        ConstruireRevolutionPoints(origine, axe, points, int(n), unePiece, tolerance);
        delete[] points;
    }
    void ConstruireRevolutionPoints(const NCVecteur3D& origine, const NCVecteur3D& axe, const NCVecteur2D* profil,
                                    int nombre, bool unePiece, float tolerance);
    // One record sweeping the edge a–b through p positions: form 0 a band, 1 a fan at a,
    // 2 a fan at b; closed joins the last position to the first.
    void BalayerSegment(const NCRepere3D& repere, const NCRepere3D& pas, const NCVecteur3D& a, const NCVecteur3D& na,
                        const NCVecteur3D& b, const NCVecteur3D& nb, int positions, int forme, int couleur, bool ferme);
    // A section (type 2 band, 3 triangle, other rectangle) swept by an angle in degrees
    // about the axis, in the arc's own frame.
    void ConstruireArc(const NCVecteur3D& centre, const NCVecteur3D& axe, float hauteur1, float hauteur2,
                       float rayonInterieur, float rayonExterieur, const NCVecteur3D& depart, float angle,
                       float tolerance, int type);

    // The lamp of a light: a body of revolution in two colours about -Z.
    void ConstruitLampe();

    // One flat facet a closed loop of the contour (loops start with kind-3 points), coloured
    // by the contour's colour marks.
    void ConstruireFaces(NCListeFilPoint& contour);
    void ConstruireFacesContour();
    void AjouteContour(NCListeFilPoint& contour);

    // Outline of revolution about the Z axis of the frame (x radius, y height), from the
    // facets or, with the contour flag and contour points, from the contour lines; the
    // methode flag picks the second envelope method. The profile is left as built.
    void CalculerProfilRevolution(NCProfilEvolue& profil, const NCRepere3D& repere, bool methode, bool contour);

    // Nearest facet point of the first piece within the radius through the tree (built when
    // absent). The point is written in world coordinates even when nothing is found (then the
    // image of the local origin); the normal stays in the object's axes. A singular position
    // frame finds nothing and writes nothing.
    bool PointLePlusProcheArbre(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon);

    // Queries.
    // Contour element nearest to a ray (the first one ahead with the depth flag).
    bool ProjetteContour(NCVecteur3D origine, NCVecteur3D direction, unsigned char profondeur, NCVecteur3D& point,
                         NCVecteur3D& vecteur, NCVecteur3D& normalePlan, int& contacts, float& distance,
                         unsigned char accroche, NCVecteur3D* extremite1, NCVecteur3D* extremite2);
    // Measuring probe: contour lines, then mesh edges, each offered to the measure rule of
    // the view; true when either search found a result.
    bool Projette(int vue, NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D& point, NCVecteur3D& normale,
                  NCObjet** objet, NCVecteur3D* extremite1, NCVecteur3D* extremite2, float* distance) override;
    // The contour point and the facet of the last retained results of this object.
    int GetDernierPointContour() const { return m_nDernierPointContour; }
    int GetDerniereFacette() const { return m_nDerniereFacette; }
    bool AreteLaPlusProche(NCVecteur3D origine, NCVecteur3D direction, unsigned char avantSeulement, NCVecteur3D& point,
                           NCVecteur3D& normale, int* nombre, float* distance, bool accroche, NCVecteur3D* extremite1,
                           NCVecteur3D* extremite2);

    // Display lists.
    bool IsListesActives() const { return m_bListes; }
    void SetListesActives(bool actives) { m_bListes = actives; }
    unsigned int GetNomListe(int i) const { return i >= 0 && i < NB_LISTES ? m_nListes[i] : 0; }
    bool IsListeValide(int i) const { return i >= 0 && i < NB_LISTES && m_bListeValide[i]; }

protected:
    // Inverse of the position frame; false when it is singular.
    bool InversePosition(NCRepere3D& inverse) const;
    void DessineFacettes(NCGL* scene);
    // The object through the cut-away clip planes: three sectors drawn once each, or the two
    // half-spaces (their overlap drawn twice).
    void DessineEcorcheSecteurs(NCGL* scene);
    void DessineEcorcheDemiPlans(NCGL* scene);
    // Counts the faces drawn by dessin into the stencil (cleared to reference): with the
    // two-sided stencil when the scene offers it, else in two culled passes.
    template <class F>
    void CompteFacesStencil(NCGL* scene, int reference, F dessin);
    // The shaded faces clipped by the active cut planes, with a cap a plane.
    void DessineCoupeBouchee(NCGL* scene, bool transparent);
    // The wire walk of the contour (colour changes when asked, fade opacities when given).
    void MarcheContour(NCGL* scene, bool couleurs, bool fondu);
    // Compiles or calls display list i around the drawing.
    template <class F>
    void AvecListe(NCGL* scene, int i, F dessin);

    unsigned int m_nListes[NB_LISTES] = {0, 0, 0, 0, 0};
    bool m_bListeValide[NB_LISTES] = {false, false, false, false, false};
    bool m_bPolice = false;
    bool m_bListes = false;
    bool m_bDerniereCouleurForcee = false;
    // Last retained hits, kept by object rather than process-wide so that threads do not
    // overwrite each other's.
    int m_nDernierPointContour = -1;
    int m_nDerniereFacette = -1;
};

// The machine-zero marker: a flat green ring with four filled sectors, keeping its size on
// screen.
void ConstruitObjetZeroMachine(NCObjetCol& objet);

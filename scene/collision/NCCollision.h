#pragma once
// The collision marker and tester. As a collision object it is a small wire cube that the
// scene shows where a collision happened; it carries the state of the last test (two contact
// points, a flag, the two objects met, their kinds and a label). Its tests compare the objects
// of two simulation states, pair by pair, going down through object sets, collision objects,
// pieces and facets, each level filtering by boxes; with motion testing the second object's
// motion relative to the first is swept.
//
// Everything a test computes (mapped points, facet marks, triangles) lives in the marker, so
// tests through different markers never share state; a marker serves one caller at a time.
#include <cstdint>
#include <vector>

#include "scene/objects/NCObjetCol.h"

class NCAttribut;
class NCEtat;
class NCMachineEntite;
class NCPasDeplacement;
class NCMiseEnPosition;
class NCReserveParam;
class NCFacetteCollision;
template <class T>
class NCListeD;

class NCCollision : public NCObjetCol {
public:
    NCCollision();
    ~NCCollision() override;

    // The marker is shown through the display types of the collision object only.
    void Dessiner(NCGL*) override {}

    void Efface() { m_bCollision = false; }
    // Records a collision; the marker moves to the middle of the two contact points.
    void SetCollision(NCObjet* premier, NCObjet* second, int type1, int type2, CString libelle);
    bool IsCollision() const { return m_bCollision; }
    const CString& GetLibelle() const { return m_sLibelle; }
    NCObjet* GetPremierObjet() const { return m_pObjet1; }
    NCObjet* GetSecondObjet() const { return m_pObjet2; }
    int GetPremierType() const { return m_nType1; }
    int GetSecondType() const { return m_nType2; }
    const NCVecteur3D& GetPoint1() const { return m_point1; }
    const NCVecteur3D& GetPoint2() const { return m_point2; }
    // The clearance of the pair under test, and the parameters it comes from.
    float GetReserve() const { return m_fReserve; }
    void SetReserve(float reserve) { m_fReserve = reserve; }
    NCReserveParam* GetParametres() const { return m_pParametres; }
    void SetParametres(NCReserveParam* parametres) { m_pParametres = parametres; }
    // The clearance of two object kinds (1 machine, 2 stock, 3 fixture, 4 part; others 0).
    void CalculeReserveTypes(int type1, int type2);
    void CalculeReserve(NCAttribut* premier, NCAttribut* second);
    // Pairs that could not be tested (a singular frame) since the marker was made.
    int GetNombreNonTestables() const { return m_nNonTestables; }

    // Two states (before and after a step) tested pair by pair; true when a collision was
    // found and recorded.
    bool TestEtats(NCEtat& avant, NCEtat& apres, NCReserveParam* parametres, bool mouvement);
    bool TestEntites(NCMachineEntite* e1, const NCRepere3D f1[2], NCMachineEntite* e2, const NCRepere3D f2[2],
                     bool mouvement);
    bool TestEntiteObjet(NCMachineEntite* e, const NCRepere3D f1[2], NCObjet* objet, const NCRepere3D f2[2],
                         bool mouvement);
    CString TexteNumeros(NCEtat& etat, NCAttribut* premier, NCAttribut* second);

    // Geometric tests; frames are pairs (start, end). True at the first collision.
    bool TestObjets(NCObjet* x, const NCRepere3D fx[2], NCObjet* y, const NCRepere3D fy[2], bool mouvement);
    bool TestObjetsCol(NCObjetCol* a, const NCRepere3D fa[2], NCObjetCol* b, const NCRepere3D fb[2], bool mouvement);
    bool TestPieces(NCCollisionFixe& p, const NCRepere3D rp[2], NCCollisionFixe& q, const NCRepere3D rq[2],
                    bool mouvement);
    bool TestFacettes(NCFacetteCollision& f1, NCFacetteCollision& f2);
    bool TestFacetteBalayee(NCFacetteCollision& t, NCFacetteCollision& g, NCFacetteCollision& m);

    // Placement contact search of the positioning dialog. The obstacles stand on the frame
    // given, or each on its own global frame when asked (the entities of a machine's chain).
    void SetReperesPropres(bool propres) { m_bReperesPropres = propres; }
    bool ChercheContact(NCListeD<NCAttribut*>& mobiles, NCListeD<NCAttribut*>& fixes, const NCRepere3D& repereFixes,
                        NCPasDeplacement& pas, NCMiseEnPosition& mep);
    bool TestDeplacement(NCListeD<NCAttribut*>& mobiles, const NCRepere3D& pas, NCMiseEnPosition& mep,
                         NCListeD<NCAttribut*>& fixes, const NCRepere3D& repereFixes, bool mouvement);
    bool TestAttributs(NCAttribut* a, const NCRepere3D& ra, NCAttribut* b, const NCRepere3D& rb);

    // A triangle of the tests: its points, its bounding sphere and whether it has a normal.
    struct Triangle {
        NCVecteur3D p[3];
        NCVecteur3D centre;
        float rayon = 0.0f;
        bool valide = false;
        // Plane: unnormalised normal (p1 - p0) x (p2 - p0) and offset.
        NCVecteur3D n;
        float d = 0.0f;
        void Calcule();
        // The same after a translation of the points.
        void Translate(const NCVecteur3D& v);
    };

private:
    // The piece test with Q's frames already taken into P's coordinates (debut, fin); repereP
    // takes the contact points from P's coordinates to the world.
    bool TestPiecesRelatives(NCCollisionFixe& P, NCCollisionFixe& Q, const NCRepere3D& debut, const NCRepere3D& fin,
                             const NCRepere3D& repereP, bool mouvement);
    bool TestTriangles(const Triangle& a, const Triangle& b);
    bool TestTriangleBalaye(const Triangle& t, const Triangle& g, const Triangle& m);
    // The same with the six side triangles of the swept prism already made.
    bool TestTriangleBalaye(const Triangle& t, const Triangle& g, const Triangle& m, const Triangle cotes[6]);
    // The two triangles of each side of the prism that m sweeps from g.
    static void CotesBalayes(const Triangle& g, const Triangle& m, Triangle cotes[6]);
    // One pair of states, a singular frame caught and counted.
    bool TestPaire(NCEtat& apres, NCAttribut* a, NCAttribut* b, NCAttribut* c, NCAttribut* d, bool mouvement);
    void NoteNonTestable();

    NCVecteur3D m_point1;
    NCVecteur3D m_point2;
    bool m_bCollision = false;
    CString m_sLibelle;
    NCObjet* m_pObjet1 = nullptr;
    NCObjet* m_pObjet2 = nullptr;
    NCReserveParam* m_pParametres = nullptr;
    float m_fReserve = 0.0f;
    int m_nType1 = 0;
    int m_nType2 = 0;
    int m_nNonTestables = 0;
    bool m_bReperesPropres = false;

    // Work space of the tests.
    // A triangle of the second piece near the first: at the end and the start of the step,
    // the box of both, and the sides of the prism it sweeps.
    struct TriangleQ {
        Triangle fin;
        Triangle debut;
        NCBoite3D boite;
        Triangle cotes[6];
        bool cotesFaits = false;
        // The points it covers during the step (its two positions), and their extent along
        // its own normal: a facet that lies beyond that extent meets none of them.
        NCVecteur3D points[6];
        int nbPoints = 3;
        float bas = 0.0f, haut = 0.0f, etendue = 0.0f;
    };
    std::vector<NCVecteur3D> m_pointsFin;
    std::vector<NCVecteur3D> m_pointsDebut;
    std::vector<TriangleQ> m_trianglesQ;
    std::vector<uint8_t> m_codesP;
    Triangle m_copies[3]; // a facet of P and its two copies shifted by the clearance
    std::vector<NCCollisionFixe*> m_piecesB;
};

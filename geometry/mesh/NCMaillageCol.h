#pragma once
// The data half of a collision object: mesh pieces (NCCollisionFixe), construction records
// while it is being built, contour points for wire lines and markers, marker point lists,
// the box in its own axes, its facet file and its search tree. Readers, builders, repairs
// and writers below the scene fill and read this half; the scene's collision object
// (NCObjetCol) adds colours, placement and drawing. What the code below the scene needs of
// those comes through three virtual operations: the colour table, the placement frame and
// the notice that drawings made from the geometry are stale. A bare mesh keeps a colour
// table of its own, sits at the identity and has nothing to redraw.
#include <string>

#include "core/colours/NCCouleur.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/containers/NCTab.h"
#include "core/geometry/NCBoite3D.h"
#include "geometry/mesh/NCCollisionConstruct.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "platform/mfc/CString.h"

class NCListeArbreElement;
struct NCParametresArbre;

class NCMaillageCol {
public:
    NCMaillageCol();
    NCMaillageCol(const NCMaillageCol& autre);
    NCMaillageCol& operator=(const NCMaillageCol& autre);
    virtual ~NCMaillageCol();

    // One flag a display list (spheres, contour lines, piece edges, plain facets, textured
    // facets); a bare mesh has none.
    virtual void InvaliderListes(bool l0 = true, bool l1 = true, bool l2 = true, bool l3 = true, bool l4 = true);
    virtual NCListeTabFixe<NCCollisionFixe>* GetListeCollisionFixe() { return m_pPieces; }
    virtual NCCollisionConstruct* AjouterCollisionConstruct();
    virtual NCCollisionFixe* AjouterCollisionFixe();
    virtual void Transformer(const NCRepere3D& repere);
    // The colour table that piece colour numbers and contour colour changes refer to.
    virtual NCTab<NCCouleur>& GetTableCouleurs() { return m_couleursPropres; }
    // The placement frame the object is exported and queried in.
    virtual const NCRepere3D& GetPosition() const;

    // Colour i of the table (see GetCouleurTable).
    NCCouleur GetCouleur(int i) { return GetCouleurTable(GetTableCouleurs(), i); }

    // Life cycle.
    bool EstVide() const;
    void CreerListeConstruct();
    void Vider();
    NCListeTabFixe<NCCollisionConstruct>* GetListeConstruct() { return m_pConstruction; }
    NCListeFilPoint* GetContour() { return m_pContour; }
    NCListeTabFixe<NCVecteur3D>* GetMarqueurs(int i) { return i >= 0 && i < 5 ? m_pMarqueurs[i] : nullptr; }
    void Translater(const NCVecteur3D& v);

    // Box, merge and copy.
    void CalculerBoite();
    // The box from the pieces' own boxes, as whoever changed a piece left it: for an object
    // whose pieces are rewritten a few at a time, each recomputing its own box.
    void CalculerBoiteDesPieces();
    void SetBoite(const NCBoite3D& boite);
    // The box in the object's axes, or through the placement frame.
    NCBoite3D GetBoite(bool place);
    void InverserNormales();
    int GetNombreFaces();
    // Appends the other's first marker list, contour (its colours appended to this table)
    // and pieces (each piece's colour found in this table or appended to it).
    void Ajouter(NCMaillageCol& autre);
    bool AGeometrie();

    // Construction.
    void FinirConstruction();
    void ConstruirePieces();
    void SupprimeListe(int type);
    void SetConstruit(unsigned char construit) { m_bConstruit = construit != 0; }
    bool IsConstruit() const { return m_bConstruit; }
    bool IsDecoupageInterdit() const { return m_bDecoupageInterdit; }
    void SetDecoupageInterdit(bool interdit) { m_bDecoupageInterdit = interdit; }
    void CalculeVoisinages();
    void SupprimeCouleursFacettes();

    // Builders that need no profile.
    void ConstruireBoite(const NCVecteur3D& min, const NCVecteur3D& max);
    void AjouterBoite(const NCVecteur3D& min, const NCVecteur3D& max);
    void ConstruireCylindre(const NCVecteur3D& base, const NCVecteur3D& axe, float lmin, float lmax, float rmin,
                            float rmax, float tolerance);
    void TournerSegment(const NCRepere3D& repere, const NCRepere3D& pas, const NCVecteur2D& A, const NCVecteur2D& B,
                        const NCVecteur3D& a, const NCVecteur3D& na, const NCVecteur3D& b, const NCVecteur3D& nb, int n,
                        int couleur);
    void AjouterMeridiens(const NCRepere3D& repere, const NCRepere3D& pas, const NCRepere3D& meridien,
                          const NCVecteur3D& a, const NCVecteur3D& b, int n, int m, int cercle, int couleur);
    int GetNbMeridiens() const { return m_nNbMeridiens; }
    void SetNbMeridiens(int n) { m_nNbMeridiens = n; }
    bool IsCercles() const { return m_bCercles; }
    void SetCercles(bool cercles) { m_bCercles = cercles; }

    // Search tree over the first piece; the previous tree is dropped first, and the new one
    // too when its build fails or is cancelled. The tree belongs to this object.
    bool ConstruitArbre(const NCParametresArbre* parametres = nullptr);
    NCListeArbreElement* GetArbre() const { return m_pArbre; }

    // Subdivision: the pieces split into axis-aligned boxes (nothing when inhibited).
    void Decouper();
    // Splits facets whose edges are longer than a tenth of the object's size (at least 40).
    void Raffiner();

    // Collision facet file; see the source for the layout.
    static CString NomFichierCol(const char* base, const char* suffixe, int index);
    int EcrireFichierCol(const char* base, const char* suffixe, const int mots[5], int valeur,
                         const unsigned char octets[256], int index);
    bool LireFichierCol(const char* base, const char* suffixe, int index);
    int ReecrireFichierCol(const char* base, const char* suffixe, int index);
    // Body writer and reader on memory (pieces and contour points).
    void EcrirePieces(std::string& octets);
    // False (and nothing appended) when the bytes are short or inconsistent.
    bool LirePieces(const unsigned char* octets, size_t taille, size_t& position, bool texture, bool ancienContour);

protected:
    // The mesh data of the other appended to this (empty) one; with fusion every piece
    // merged into one. Pieces take colour number 0.
    void CopierMaillage(const NCMaillageCol& autre, bool fusion);
    void OublieArbre();

    bool m_bConstruit = false;
    bool m_bDecoupageInterdit = false;
    NCBoite3D m_boite;
    NCListeTabFixe<NCCollisionConstruct>* m_pConstruction = nullptr;
    NCListeTabFixe<NCCollisionFixe>* m_pPieces = nullptr;
    NCListeTabFixe<NCVecteur3D>* m_pMarqueurs[5];
    NCListeFilPoint* m_pContour;
    NCTab<NCCollisionFixe*>* m_pTablePieces;
    bool m_bCercles = true;
    int m_nNbMeridiens = 0;
    // Search tree over the first piece, owned; never copied with the object.
    NCListeArbreElement* m_pArbre = nullptr;

private:
    NCTab<NCCouleur> m_couleursPropres;
};

// Deletes "<nom>_col"; a missing file is not an error.
void SupprimeFichierCol(const char* nom);

// Nearest integer, halves away from zero.
int Arrondi(float x);

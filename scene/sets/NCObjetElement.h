#pragma once
// One solid of an object set: a box, a cylinder or tube, a CAD part, a saved simulation result
// or a profile of revolution. It keeps the parameters of its kind, its part model and up to
// three collision objects built from them: the base object and two variants (refaceted and
// approximated) that validation may choose for drawing and collision tests. Its keys are one
// chapter of its set's file; the same keys make a "piece" file that it can read by itself.
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCFile.h"
#include "scene/objects/NCObjetCol.h"

namespace NCPolyTool {
class NCFenetreProgression;
}
class NCObjetSet;
class NCPiece;
class NCProfilEvolue;

class NCObjetElement : public NCObjet, public NCFile {
public:
    enum {
        TYPE_INDEFINI = 0,
        TYPE_BOITE = 1,
        TYPE_CYLINDRE = 2,
        TYPE_PIECE = 3,
        TYPE_RESULTAT = 4,
        TYPE_AUCUN = 5,
        TYPE_PROFIL = 6,
    };

    NCObjetElement();
    NCObjetElement(const NCObjetElement& autre);
    // Parameters, part, validation flags, set name and scene attributes; not the collision
    // objects, the modified flag, the index, the owner or the profile of revolution.
    NCObjetElement& operator=(const NCObjetElement& autre);
    ~NCObjetElement() override;

    NCListeD<NCVueProprieteObjet*>* GetSousObjets() override;
    NCObjetGraphique* Dupliquer() override;
    void Dessiner(NCGL* scene) override;
    void DessineCoupe(NCGL* scene) override;
    bool GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place) override;
    bool CalculeBoite(NCBoite3D& boite, NCRepere3D repere) override;
    void SetCouleur(NCCouleur couleur) override;
    void SetCouleurIndex(int i, NCCouleur couleur) override;
    void SetFichierTexture(const char* nom) override;
    void SetModeTexture(int mode) override;
    void SetEchelleTexture(float echelle) override;
    bool PointLePlusProche(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon) override;
    bool Intersecte(NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D* point, NCVecteur3D* normale,
                    unsigned int* identifiant, unsigned char avantSeulement, int* nombre) override;
    bool Projette(int vue, NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D& point, NCVecteur3D& normale,
                  NCObjet** objet, NCVecteur3D* extremite1, NCVecteur3D* extremite2, float* distance) override;
    // The element's keys in the file's current chapter (both bases' exchange); 4.
    int Echange(NCFile& fichier) override;
    // A "piece" file read by the element itself: the keys of its chapter "piece".
    int EchangeFichier() override;
    bool IsModifie() const override { return m_bModifie; }
    void SetModifie(bool modifie) override { m_bModifie = modifie; }

    // Collision objects.
    NCObjetCol* GetObjetCol() { return m_pObjetCol; }
    NCObjetCol* GetObjetColRefacetise();
    NCObjetCol* GetObjetColApprox();
    // The object the collision tests use, chosen by the validation flags.
    NCObjetCol* GetObjetCollision();
    void CopieGeometrie(NCObjetElement& autre);
    void ViderGeometrie();
    // Moves the geometry by a frame given in the set's coordinates.
    void TransformeGeometrie(const NCRepere3D& repere);
    void InverserNormales();
    void CalculerBoites();
    void SetBoites(const NCBoite3D& boite);

    // Parameters.
    void SetBoite(NCVecteur3D min, NCVecteur3D max);
    void SetCylindre(NCVecteur3D base, NCVecteur3D axe, float lmin, float lmax, float rmin, float rmax);
    void SetCylindreAxe(int axe, float lmin, float lmax, float rmin, float rmax);
    void SetType(unsigned int type);
    unsigned int GetType() const { return m_nType; }
    void SetOffset(unsigned int mode, float valeur, float zmini, unsigned int direction);
    unsigned int GetOffset() const { return m_nOffset; }
    float GetOffsetValeur() const { return m_fOffsetValeur; }
    float GetOffsetZMini() const { return m_fOffsetZMini; }
    unsigned int GetOffsetDirection() const { return m_nOffsetDirection; }
    void SetRevolutionAxes(unsigned int axeModele, unsigned int axeRotation);
    unsigned int GetRevolutionAxeModele() const { return m_nRevolutionAxeModele; }
    unsigned int GetRevolutionAxeRotation() const { return m_nRevolutionAxeRotation; }
    void SetNomFichier(const CString& nom);
    void SetNomFichierResultat(const CString& nom);
    CString GetNomFichier() const;
    void SetNomProfil(const CString& nom);
    CString GetNomProfil() const { return m_sProfilNom; }
    // The files the element's geometry is built from, in the user's folders: its part's file
    // (a part or a result element) and its profile file (a profile element); empty for none.
    CString GetCheminPiece() const;
    CString GetCheminProfil() const;
    void SetAxeProfil(unsigned int axe);
    unsigned int GetAxeProfil() const { return m_nProfilAxe; }
    // The box element's corners; the displayed extent keeps its own GetBoite.
    using NCObjet::GetBoite;
    void GetBoite(NCVecteur3D& min, NCVecteur3D& max) const;
    // Axis code (0 X, 1 Y, else 2) and the four lengths of a cylinder.
    void GetCylindre(int& axe, float& lmin, float& lmax, float& rmin, float& rmax) const;
    void GetParametres(NCVecteur3D& bmin, NCVecteur3D& bmax, float& lmin, float& lmax, float& rmin, float& rmax) const;
    // The global extent; both corners (0,0,0) when there is none.
    void GetExtremitesGlobales(NCVecteur3D& min, NCVecteur3D& max);
    CString GetNomType();
    CString GetNomFormat() const;
    CString GetCleType() const;
    // The part, loaded first when it holds nothing.
    NCPiece* GetPiece();
    NCPiece* GetPieceSansCharger() { return m_pPiece; }
    NCProfilEvolue* GetProfilRevolution() { return m_pProfilRevolution; }
    NCListeTabFixe<int>& GetEntiers() { return m_entiers; }

    void SetNomEnsemble(const CString& nom) { m_sNomEnsemble = nom; }
    const CString& GetNomEnsemble() const { return m_sNomEnsemble; }
    void SetIndice(int indice) { m_nIndice = indice; }
    int GetIndice() const { return m_nIndice; }
    void SetEnsemble(NCObjetSet* ensemble) { m_pEnsemble = ensemble; }
    NCObjetSet* GetEnsemble() const { return m_pEnsemble; }

    // Validation flags.
    bool IsOrigineCorrect() const { return m_bOrigineCorrect; }
    bool IsRefacetiseCorrect() const { return m_bRefacetiseCorrect; }
    bool IsApproxCorrect() const { return m_bApproxCorrect; }
    bool IsValidationComplete() const { return m_bValidationComplete; }
    void SetValidation(bool origine, bool refacetise, bool approx, bool complete);
    void VerifieValidation();
    void RAZValidation() { SetValidation(false, false, false, false); }
    // Solid-engine validation (the engine answers through the kit layer); a repair on the way
    // reports to the progress window given, if any.
    bool Valide(float tolerance, bool testSeul, NCPolyTool::NCFenetreProgression* fenetre = nullptr);
    bool ValideRefacetise(float tolerance);
    bool ConstruitApprox();

    // When the owner is a placed object set, places its elements again.
    void ReplaceEnsemble();

    // Geometry construction and collision files.
    void ConstruireGeometrie(int mode, const CString& nomFichier, bool replace);
    // The name of a collision file of this element ("_col", "_col2", "_col3").
    CString GetNomFichierCol(const char* suffixe) const;
    int SauveFichierCol();
    int ChargeFichierCol();
    int SauveFichiersVariantes();
    int ChargeFichiersVariantes();

    // A ray against the contour lines and against the mesh edges of the displayed object.
    bool ProjetteContour(NCVecteur3D origine, NCVecteur3D direction, unsigned char profondeur, NCVecteur3D& point,
                         NCVecteur3D& vecteur, NCVecteur3D& normalePlan, int& contacts, float& distance,
                         unsigned char accroche, NCVecteur3D* extremite1, NCVecteur3D* extremite2);
    bool AreteLaPlusProche(NCVecteur3D origine, NCVecteur3D direction, unsigned char avantSeulement, NCVecteur3D& point,
                           NCVecteur3D& normale, int* nombre, float* distance, bool accroche, NCVecteur3D* extremite1,
                           NCVecteur3D* extremite2);

private:
    // The user's folder of the part's file: saved states for a result, else the set's parts.
    int DossierPiece() const;
    // The object drawn and measured: refaceted, approximated or base by the flags.
    NCObjetCol* ObjetAffiche();
    // The object the queries ask: the refaceted variant when it is valid, else the base.
    NCObjetCol* ObjetRequete();
    // A new variant sharing the element's display properties.
    NCObjetCol* NouvelleVariante();
    // The element's colours, textures and display part, keeping the object's identity frame.
    void CopieAttributs(NCObjetCol& objet);
    // The inverse of the element's frame; false when it is singular.
    bool InverseRepere(NCRepere3D& inverse) const;
    void CopieFichier(const NCObjetElement& autre);
    // The outline of revolution and its body (offset mode 3).
    void ConstruitRevolution(NCObjetCol& source);
    // The height-map offsets (modes 1 and 2) from source into the base object.
    void ConstruitDecalage(NCObjetCol& source);
    // The profile file of kind 6 loaded into the profile; false when neither format reads.
    bool ChargeProfil(const CString& nomFichier, NCProfilEvolue& profil);

    NCObjetCol* m_pObjetCol;
    NCObjetCol* m_pObjetColRefacetise = nullptr;
    NCObjetCol* m_pObjetColApprox = nullptr;
    NCListeTabFixe<int> m_entiers{100};
    bool m_bOrigineCorrect = false;
    bool m_bRefacetiseCorrect = false;
    bool m_bApproxCorrect = false;
    bool m_bValidationComplete = false;
    unsigned int m_nType = TYPE_INDEFINI;
    float m_fLMin = 0.0f;
    float m_fLMax = 0.0f;
    NCVecteur3D m_bmin;
    NCVecteur3D m_bmax;
    float m_fRMin = 0.0f;
    float m_fRMax = 0.0f;
    NCPiece* m_pPiece;
    unsigned int m_nOffset = 0;
    float m_fOffsetValeur = 10.0f;
    float m_fOffsetZMini = 0.0f;
    unsigned int m_nOffsetDirection = 4;
    unsigned int m_nRevolutionAxeModele = 2;
    unsigned int m_nRevolutionAxeRotation = 2;
    CString m_sProfilNom;
    unsigned int m_nProfilAxe = 4;
    CString m_sNomEnsemble;
    int m_nIndice = -1;
    NCObjetSet* m_pEnsemble = nullptr;
    NCProfilEvolue* m_pProfilRevolution = nullptr;
};

// The unit vector of a direction code: 0 +X, 1 -X, 2 +Y, 3 -Y, 4 +Z, 5 -Z (+Z for any other).
NCVecteur3D DirectionCode(unsigned int code);

// The viewing axis (0 X, 1 Y, 2 Z) of the smallest of the height-map volumes of the axes that
// have one; a tie goes to the earlier axis; -1 when no axis has a map.
int DirectionPlusPetitVolume(const float volumes[3], bool x = true, bool y = true, bool z = true);

// The reader of the older text profile documents (".ncp" files before profiles became chapter
// files), which the tool layer provides and installs at start-up (InstalleLecteurProfilAncien);
// without it a profile element reads chapter files only. False when the file does not read.
using NCLecteurProfilAncien = bool (*)(const CString& chemin, NCProfilEvolue& profil);
void SetLecteurProfilAncien(NCLecteurProfilAncien lecteur);

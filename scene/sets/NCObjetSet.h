#pragma once
// A named set of object elements that is both a scene object and a chapter file: the set
// positions, colours, draws, queries and saves all its elements as one object. Stock,
// fixtures and the placed sets of machine entities are object sets.
#include "core/containers/NCListeDEvolue.h"
#include "core/files/NCFileListe.h"
#include "scene/objects/NCObjet.h"
#include "scene/sets/NCObjetElement.h"
#include "services/users/RepertoiresUtilisateur.h"

class NCObjetSet : public NCObjet, public NCFileListe {
public:
    explicit NCObjetSet(int repertoirePieces = 8);
    // The chapter-file state, the scene attributes, copies of the elements (not their
    // geometry), number, name, directory and tolerances.
    NCObjetSet(const NCObjetSet& autre);
    NCObjetSet& operator=(const NCObjetSet& autre);
    ~NCObjetSet() override;

    NCListeD<NCVueProprieteObjet*>* GetSousObjets() override;
    NCObjetGraphique* Dupliquer() override;
    void Dessiner(NCGL* scene) override;
    void DessineCoupe(NCGL* scene) override;
    bool GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place) override;
    bool CalculeBoite(NCBoite3D& boite, NCRepere3D repere) override;
    void SetCouleur(NCCouleur couleur) override;
    void SetCouleurIndex(int i, NCCouleur couleur) override;
    bool PointLePlusProche(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon) override;
    bool Intersecte(NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D* point, NCVecteur3D* normale,
                    unsigned int* identifiant, unsigned char avantSeulement, int* nombre) override;
    bool Projette(int vue, NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D& point, NCVecteur3D& normale,
                  NCObjet** objet, NCVecteur3D* extremite1, NCVecteur3D* extremite2, float* distance) override;
    // The set's chapters (both bases' exchange); 4.
    int Echange(NCFile& fichier) override;
    bool IsModifie() const override;
    void SetModifie(bool modifie) override;
    int Charge(const CString& nom) override;
    int EchangeFichier() override;
    // Version "0.3" files; any other old version loads nothing and fails.
    int EchangeAncienneVersion(const CString& versionLue) override;
    // Chapters the exchange did not visit are ignored.
    int EchangeChapitre(NCFileChapitre*) override { return 4; }

    virtual void CopieGeometrie(NCObjetSet& autre);
    virtual void ReconstruitElements();
    virtual NCObjetElement* AjouteElement();
    virtual NCObjetElement* AjouteBoite(NCVecteur3D min, NCVecteur3D max);
    virtual NCObjetElement* AjouteCylindre(NCVecteur3D base, NCVecteur3D axe, float lmin, float lmax, float rmin,
                                           float rmax);
    // Moves the geometry by a frame given in the set's parent coordinates; the set's frame stays.
    virtual void Transforme(const NCRepere3D& repere);
    virtual CString GetNomComplet();
    // The new element count; i minus the count when i is out of range (nothing removed).
    virtual int SupprimeElement(int i);
    virtual void SetToleranceDefaut(int n);
    virtual void SetTolerance(float tolerance);
    virtual float GetTolerance() { return m_fTolerance; }
    virtual void SetToleranceRevolDefaut(int n);
    virtual void SetToleranceRevol(float tolerance);
    virtual float GetToleranceRevol() { return m_fToleranceRevol; }
    virtual int GetRepertoire() { return REPERTOIRE_AUCUN; }

    CString GetNom() const { return m_sNom; }
    void SetNom(const CString& nom) { m_sNom = nom; }
    unsigned int GetNumero() const { return m_nNumero; }
    void SetNumero(unsigned int numero) { m_nNumero = numero; }
    int GetRepertoirePieces() const { return m_nRepertoirePieces; }
    UINT GetNbElements() const { return m_pElements ? m_pElements->GetNombre() : 0; }
    NCObjetElement* GetElement(UINT i) { return m_pElements ? m_pElements->Element(i) : nullptr; }
    NCListeDEvolue<NCObjetElement>* GetElements() { return m_pElements; }
    void ViderElements();
    // Names, indices and geometry of every element; mode for CAD parts when a file is given.
    void ConstruitElements(int mode, const CString& nomFichier);
    // Every element's geometry moved by its frame and the set's, the frames reset to identity.
    void AppliquePositions();
    bool ContientCorpsSimulation();
    // The elements of type 4 whose part loads and passes the format check of Z-buffer files.
    int GetNbPieces();
    CString GetFichierCorpsSimulation();

protected:
    // Owner, shared display properties and colour 0 of the set, for a new or loaded element.
    void Adopte(NCObjetElement& element, bool couleur);
    bool InverseRepere(NCRepere3D& inverse) const;
    // The count under "element taille" and one nested chapter "element <i>" an element.
    void EchangeElements(NCFile& fichier);

    NCListeDEvolue<NCObjetElement>* m_pElements;
    unsigned int m_nNumero = 0;
    CString m_sNom;
    int m_nRepertoirePieces;
    float m_fTolerance = 0.0f;
    float m_fToleranceRevol = 0.0f;

private:
    void CopieDe(const NCObjetSet& autre);
};

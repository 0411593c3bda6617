#pragma once
// A displayable object with a table of indexed colours, and the three geometric queries
// every scene object answers (the base finds nothing).
#include "core/colours/NCCouleur.h"
#include "core/containers/NCTab.h"
#include "scene/objects/NCObjetGraphique.h"

class NCObjet : public NCObjetGraphique {
public:
    NCObjet();
    explicit NCObjet(int n);
    NCObjet(const NCObjet& autre);
    NCObjet& operator=(const NCObjet& autre);
    ~NCObjet() override;

    NCObjetGraphique* Dupliquer() override;
    virtual void SetCouleur(NCCouleur couleur);
    virtual void SetCouleurIndex(int i, NCCouleur couleur);
    virtual void SetFichierTexture(const char* nom);
    virtual void GetFichierTexture(CString& nom);
    virtual void SetModeTexture(int mode);
    virtual int GetModeTexture();
    virtual void SetEchelleTexture(float echelle);
    virtual float GetEchelleTexture();
    virtual bool PointLePlusProche(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon);
    virtual bool Intersecte(NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D* point, NCVecteur3D* normale,
                            unsigned int* identifiant, unsigned char avantSeulement, int* nombre);
    // Measuring probe against the object's lines and edges for the measure of a view.
    virtual bool Projette(int vue, NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D& point, NCVecteur3D& normale,
                          NCObjet** objet, NCVecteur3D* extremite1, NCVecteur3D* extremite2, float* distance);

    void SetTableCouleurs(int n);
    int GetNombreCouleurs() const { return int(m_couleurs.GetNombre()); }
    NCCouleur GetCouleur(int i);
    NCTab<NCCouleur>& GetTableCouleurs() { return m_couleurs; }

    int Echange(NCFile& fichier) override;

protected:
    // Makes entry 0 exist before it is read.
    NCCouleur* PremiereCouleur();

    NCTab<NCCouleur> m_couleurs;
};

// The colour table under "<cle> taille" and "<cle> <i>", at most maximum entries read.
int EchangeTabCouleur(NCFile& fichier, const char* cle, NCTab<NCCouleur>& table, unsigned int maximum);

// Keeps the better of a measure's best answer and a candidate (see the source for the rule).
bool AccepteCandidatMesure(NCObjet* objet, int vue, const NCVecteur3D& origine, NCVecteur3D& point,
                           NCVecteur3D& normale, NCObjet** meilleurObjet, NCVecteur3D* fin1, NCVecteur3D* fin2,
                           const NCVecteur3D& pointCandidat, const NCVecteur3D& normaleCandidat,
                           NCObjet** objetCandidat, const NCVecteur3D* fin1Candidat, const NCVecteur3D* fin2Candidat,
                           float* distance, const float* distanceCandidat);

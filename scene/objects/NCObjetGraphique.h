#pragma once
// A displayable object: per-view properties, a placement (current and previous frame) with
// an optional constant on-screen size, and the dispatch of its drawing by scene display
// mode, highlight state and display type.
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCRepere3D.h"
#include "geometry/mesh/NCObjetFil.h"
#include "scene/objects/NCVueProprieteObjet.h"

class NCGL;
class NCFile;

class NCObjetGraphique : public NCVueProprieteObjet, public NCObjetFil {
public:
    NCObjetGraphique();
    NCObjetGraphique(const NCObjetGraphique& autre);
    NCObjetGraphique& operator=(const NCObjetGraphique& autre);
    ~NCObjetGraphique() override;

    virtual NCObjetGraphique* Dupliquer();
    virtual void OperationVide(void* pointeur);
    virtual void Dessiner(NCGL* scene);
    virtual void DessineSurligne(NCGL* scene, int etat);
    virtual void DessineMode23(NCGL* scene);
    virtual void DessineMode24(NCGL* scene);
    virtual void DessineMode25(NCGL* scene);
    virtual void DessineType0(NCGL* scene);
    virtual void DessineType1(NCGL* scene);
    virtual void DessineType2(NCGL* scene);
    virtual void DessineMode1(NCGL* scene);
    virtual void DessineModes2a4(NCGL* scene);
    virtual void DessineType11(NCGL* scene);
    virtual void DessineType2Force(NCGL* scene);
    virtual void DessineType9(NCGL* scene);
    virtual void DessineCoupe(NCGL* scene);
    virtual void GetBoite(NCBoite3D& boite, bool place);
    virtual bool GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place);
    virtual bool CalculeBoite(NCBoite3D& boite, NCRepere3D repere);

    int GetTypeAff(int vue);
    int GetSurlignage(int vue, bool propreSeulement);
    bool IsAffiche(int vue);
    void Cache(int vue) { SetAffiche(vue, false); }
    void Montre(int vue) { SetAffiche(vue, true); }

    const NCRepere3D& GetPosition() const { return m_position; }
    const NCRepere3D& GetAnciennePosition() const { return m_anciennePosition; }
    void SetPosition(const NCRepere3D& repere);
    void ChangePosition(const NCRepere3D& repere);
    void SetOrigine(float x, float y, float z);
    bool EstOrienteVersObservateur(NCGL* scene);

    bool IsConserveEchelle() const { return m_bConserveEchelle; }
    void SetConserveEchelle(bool conserve) { m_bConserveEchelle = conserve; }
    float GetRapEchelle() const { return m_fRapEchelle; }
    void SetRapEchelle(float rapport) { m_fRapEchelle = rapport; }
    float GetEchelleCourante() const { return m_fEchelleCourante; }

    virtual int Echange(NCFile& fichier);

    // Owned by a contour point: copied through Dupliquer.
    NCObjetFil* CopieFil() override { return Dupliquer(); }

protected:
    // Normal drawing (state 2) of one display type in one display mode.
    void DessineParType(NCGL* scene, int type, int mode);

    NCRepere3D m_position;
    NCRepere3D m_anciennePosition;
    bool m_bConserveEchelle = false;
    float m_fRapEchelle = 1.0f;
    float m_fEchelleCourante = 1.0f;
};

// The extent of a box whose frame turns it, as a cube: centre placed by the frame, half side
// the half diagonal of the box on each axis. min and max are the box's corners in, the
// cube's out.
void PlaceExtremitesCube(const NCRepere3D& repere, NCVecteur3D& min, NCVecteur3D& max);

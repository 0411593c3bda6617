#pragma once
// Profile of revolution: the outline of points and arcs from which tools, holders and turning
// stock are built. x is the distance from the axis, y the position along it.
#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfil.h"
#include "geometry/profiles/NCSegment2D.h"
#include "geometry/profiles/NCVecteur2DEvolue.h"

// Point of a discretised profile with the cutting flag of the element it came from.
struct NCVecteur2DCoupant {
    float x = 0.0f;
    float y = 0.0f;
    int coupant = 0;
};

// Also a chapter file ("Profil Outil", version "0.1"): the ".ncp" profile file. A load appends
// the elements read to those already present.
class NCProfilEvolue : public NCProfil<NCVecteur2DEvolue>, public NCFileListe {
public:
    NCProfilEvolue();
    NCProfilEvolue(const NCProfilEvolue& autre);
    NCProfilEvolue& operator=(const NCProfilEvolue& autre) { return Copie(autre); }
    ~NCProfilEvolue() override;
    // The list's own copy (elements only) and new empty element stay beside the profile's.
    using NCProfil<NCVecteur2DEvolue>::AjouteElement;
    using NCProfil<NCVecteur2DEvolue>::Copie;

    float m_point_accroche0 = 0.0f;
    float m_point_accroche1 = 0.0f;
    float m_point_elastique_y = 0.0f;

    // Construction and editing.
    NCProfilEvolue& Copie(const NCProfilEvolue& autre);
    void CopieElements(const NCProfilEvolue* autre);
    void AjouteElement(const NCVecteur2DEvolue& element);
    void AjoutePoint(float x, float y, int flagCoupant);
    void AjouteArc(const NCVecteur2D& centre, const NCVecteur2D& debut, const NCVecteur2D& fin, int direction,
                   int flagCoupant);
    void InsereElement(UINT index, const NCVecteur2DEvolue& element);
    void SupprimeElement(UINT index);
    void SetCoupant(int flag);
    void CopieAccroches(const NCProfilEvolue& autre);

    // Measures.
    NCVecteur2D GetPremierPoint() const;
    NCVecteur2D GetDernierPoint() const;
    bool IsFerme(float tolerance) const;
    float GetXMax() const;
    float GetXMin() const;
    float GetYMax() const;
    float GetYMin() const;
    void GetBoiteNonCoupant(NCVecteur2D& min, NCVecteur2D& max) const;
    float GetDistanceMax() const;
    float GetLongueurAccroche() const;
    void GetBoite(NCVecteur2D& min, NCVecteur2D& max) const;

    // Rigid transformations.
    void TranslateY(float d);
    void Translate(const NCVecteur2D& v);
    void Tourne(const NCAngle& angle);
    void Miroir();
    void Inverse();

    // Discretisation; the polylines are created here and owned by the caller.
    NCProfil<NCVecteur2D>* Discretise(float tolerance) const;
    NCProfil<NCVecteur2DCoupant>* DiscretiseCoupant(float tolerance) const;

    // Clean-up and orientation.
    void FusionnePoints(float tolerance, bool parCoupant);
    void NettoieAxe(float tolerance);
    void CoupeAxe();
    bool IsSensTrigo(float tolerance) const;
    bool CherchePointAvant(UINT a, NCVecteur2D& point, UINT& index, float d, bool boucle) const;
    bool CherchePointApres(UINT a, NCVecteur2D& point, UINT& index, float d, bool boucle) const;
    void SupprimeRetours();

    // Envelopes.
    void Segmente(NCListeTabFixe<NCSegment2D>& segments) const;
    void CalculeEnveloppePleine(const NCListeTabFixe<NCSegment2D>& segments);
    void CalculeEnveloppe(const NCListeTabFixe<NCSegment2D>& segments);
    void CalculeEnveloppeCreuse(const NCListeTabFixe<NCSegment2D>& segments);
    void EnveloppeProfils(const NCProfilEvolue* a, const NCProfilEvolue* b);

    // Reshaping.
    void Simplifie(NCProfilEvolue& sortie, float tolerance) const;
    bool ChaineSegments(const NCListeTabFixe<NCSegment2D>& segments);
    void DecaleRayon(const NCProfilEvolue& source, float dx, float tolerance);
    bool RemplitAxe(int flag);
    void SupprimeContreDepouilles();
    bool AjoutePointsFinArc();
    bool Soustrait(const NCProfilEvolue* a, const NCProfilEvolue* b);
    bool ChercheZone(UINT k, int v, UINT& premier, UINT& dernier) const;

    // Profile file: the attach keys of the "Version" chapter, and one chapter an element.
    // EchangeEnTete hides the chapter file's header exchange on purpose: it is the profile's
    // part of the file exchange.
    int EchangeFichier() override { return EchangeEnTete(); }
    int EchangeChapitre(NCFileChapitre* chapitre) override { return EchangeElements(chapitre); }
    int EchangeEnTete();
    int EchangeElements(NCFileChapitre* chapitre);
    // The chapter-file load; a file read with values that cannot be right (not numbers, not
    // finite, an element of unknown geometry) gives STATUT_Valeurs, its read errors name the
    // file and the lines, and the profile is left as it was.
    int Charge(const CString& nom) override;

    const NCVecteur2DEvolue& At(UINT i) const { return ElementDe<NCVecteur2DEvolue>(*this, i); }
    NCVecteur2DEvolue& At(UINT i) { return *Element(i); }

private:
    void Renverse();
};

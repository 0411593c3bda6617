#pragma once
// Base of every object mounted on a spindle or a turret: cutting tool, extension, holder and
// accessory. A tool knows its type code, its family, its faceting tolerance kind and its own
// profile of revolution, from which the placed profile inside its assembly is derived.
#include "core/geometry/NCVecteur3D.h"
#include "geometry/profiles/NCProfil.h"
#include "geometry/profiles/NCVecteur2DCouleur.h"
#include "platform/mfc/CString.h"

class NCFileListe;
class NCProfilEvolue;
class NCOutilLibElement;

class NCOutil {
public:
    enum {
        ROLE_Outil = 0,
        ROLE_Rallonge = 1,
        ROLE_Attachement = 2,
        ROLE_Accessoire = 3,
    };
    enum {
        FAMILLE_Fraisage = 1,
        FAMILLE_Tournage = 2,
        FAMILLE_Static = 3,
        FAMILLE_Palpeur = 4,
        FAMILLE_Accessoire = 6,
    };

    NCOutil();
    NCOutil(const NCOutil&) = delete;
    NCOutil& operator=(const NCOutil&) = delete;

    virtual void SetRole(int role) { m_nRole = role; }
    virtual ~NCOutil();
    // The placed profile when it already rises steadily, else the outline of revolution of
    // its rising segments; none when the kind builds no profile.
    virtual NCProfilEvolue* GetProfilMonotone();
    // The outline of the placed profile whose radius never shrinks upward (axis points aside).
    virtual NCProfilEvolue* GetProfilEvase();
    virtual void SetTypeTolerance(int type) { m_nTypeTolerance = type; }
    virtual NCVecteur3D GetDecalage() const { return NCVecteur3D(0.0f, 0.0f, 0.0f); }
    // The common keys of the tool's chapter; 4.
    virtual int Echange(NCFileListe* fichier);
    virtual bool IsValide() const = 0;
    virtual bool ConstruitProfil() = 0;
    virtual void InitDefaut() {}
    virtual bool IsEgal(const NCOutil* autre) const;
    virtual void Copie(const NCOutil* autre);
    virtual bool IsFichierExterne() const { return false; }
    virtual CString GetNomFichierExterne() const { return CString(); }
    virtual void SetNomFichierExterne(const CString&) {}
    virtual bool IsProfilPerime() const { return false; }
    virtual bool IsFormeExterne() const { return false; }

    float GetTolerance() const;
    CString GetCleNomType() const;
    CString GetNomType() const;
    void NormaliseType();
    bool IsTypeProfil() const;

    // Validated setters: false when nothing changed or the change was refused, so that a
    // valid tool never becomes invalid through one value.
    bool SetReel(float& membre, float valeur);
    bool SetEntier(int& membre, int valeur);
    bool SetBooleen(char& membre, char valeur);
    bool SetChaine(CString& membre, const CString& valeur);
    // SetReel, then the profile rebuilt when the value was stored.
    bool ModifieReel(float& membre, float valeur);
    bool ModifieBooleen(char& membre, char valeur);

    void SetReference(const CString& reference);
    const CString& GetReference() const { return m_sReference; }
    int GetAvance() const { return m_nAvance; }
    void SetAvance(int avance);
    void CopieParametres(const NCOutil& autre);
    void CopieGeometrie(const NCOutil& autre);

    int GetRole() const { return m_nRole; }
    unsigned int GetPot() const { return m_nPot; }
    void SetPot(unsigned int pot) { m_nPot = pot; }
    unsigned int GetNum() const { return m_nNum; }
    void SetNum(unsigned int num) { m_nNum = num; }
    int GetTypeTolerance() const { return m_nTypeTolerance; }
    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    int GetFamille() const { return m_nFamille; }
    void SetFamille(int famille) { m_nFamille = famille; }
    bool IsModifie() const { return m_bModifie; }
    void SetModifie(bool modifie) { m_bModifie = modifie; }
    NCOutilLibElement* GetElement() const { return m_pElement; }
    void SetElement(NCOutilLibElement* element) { m_pElement = element; }
    const NCVecteur3D& GetPosition() const { return m_vPosition; }
    // The offset of a turning tool's nose centre (family 2): its nose radius times the signs
    // of its tip-orientation code; zero for any other tool.
    NCVecteur3D GetCentreBec() const;
    void SetPosition(const NCVecteur3D& position) { m_vPosition = position; }
    // The radius correction the plan collected from the programs' compensations (0 when
    // none): the simulation uses the radius plus this correction.
    float GetCorrectionRayonCollectee() const { return m_fCorrectionRayonCollectee; }
    void SetCorrectionRayonCollectee(float correction) { m_fCorrectionRayonCollectee = correction; }

    // Profiles: the own profile (built when missing; none when the kind cannot build one)
    // and the profile placed with heights from the tip of the assembly's cutting tool.
    NCProfilEvolue* GetProfilOutil();
    NCProfilEvolue* NouveauProfil();
    NCProfilEvolue* GetProfilPlace();
    void AjoutePoint(float x, float y, int coupant);
    float GetLongueurJauge();
    // Kind 2 the monotone, 3 the flared, any other the placed profile.
    NCProfilEvolue* GetProfil(int type);
    // The cutting part of GetProfil(type), simplified and closed at the tool's tolerance;
    // false when the profile has no cutting stretch.
    bool GetProfilCoupant(int type, NCProfilEvolue& cible);
    // The non-cutting part, closed at the given tolerance; `distance` narrows the shank of
    // the standard cutter.
    bool GetProfilNonCoupant(int type, float distance, float tolerance, NCProfilEvolue& cible);

    // The own profile as coloured vertices, arcs cut at the tolerance: colour `coupant` on
    // cutting elements, `nonCoupant` on the others; vertices closer than 0.001 are merged and
    // those where the outline turns by less than 20 degrees are marked smooth.
    void GetContourCouleur(NCProfil<NCVecteur2DCouleur>& cible, float tolerance, int coupant, int nonCoupant);

    static bool IsProfilMonotone(const NCProfilEvolue& profil);
    static bool IsProfilSensUnique(const NCProfilEvolue& profil);

    // Kinds whose non-cutting part is not taken from their profile fill it here (unclosed)
    // and answer true; the base answers false.
    virtual bool GetQueueNonCoupante(float, NCProfilEvolue&) { return false; }

protected:
    // Simplifies, orients and closes a cutting or non-cutting part; false when it is empty.
    static bool FermePartie(NCProfilEvolue& cible, float tolerance, int type);

    // Drops the cached profiles so that they are rebuilt on the next request.
    void OublieProfils();

    int m_nRole = ROLE_Outil;
    unsigned int m_nPot = 0;
    unsigned int m_nNum = 0;
    int m_nTypeTolerance = 0;
    CString m_sReference;
    float m_fCorrectionRayonCollectee = 0.0f;
    int m_nType = 0;
    int m_nFamille = 0;
    NCProfilEvolue* m_pProfil = nullptr;
    NCProfilEvolue* m_pProfilMonotone = nullptr;
    NCProfilEvolue* m_pProfilEvase = nullptr;
    NCProfilEvolue* m_pProfilPlace = nullptr;
    bool m_bModifie = true;
    NCOutilLibElement* m_pElement = nullptr;
    NCVecteur3D m_vPosition = NCVecteur3D(0.0f, 0.0f, 0.0f);
    int m_nAvance = 20000;
};

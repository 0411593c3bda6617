#pragma once
// One entry of a tool library: the stack of cutting tool, extension, holder and accessory
// mounted on one spindle or turret position, with the gaps between the parts, the length
// under the spindle, the machining colour and the length and radius corrections.
#include "core/colours/NCCouleur.h"
#include "core/geometry/NCVecteur3D.h"
#include "scene/objects/NCObjet.h"
#include "scene/objects/NCObjetGraphique.h"
#include "tools/library/NCOutilIndice.h"

class NCFileListe;
class NCOutil;
class NCOutilLib;
class NCObjetCol;
class NCProfilEvolue;

// A displayable object too: each part has a display and collision object built from it on
// first request and rebuilt when its faceting tolerance changed.
class NCOutilLibElement : public NCObjetGraphique {
public:
    using NCObjetGraphique::Echange;
    using NCObjetGraphique::GetBoite;

    explicit NCOutilLibElement(NCOutilLib* lib = nullptr);
    NCOutilLibElement(const NCOutilLibElement&) = delete;
    virtual ~NCOutilLibElement();
    // Copies the parts (new objects of the same codes), the corrections, lengths, gaps,
    // breaking volume and machining colour.
    NCOutilLibElement& operator=(const NCOutilLibElement& autre);

    // Shares the parent's per-view properties, as do the tool, holder and extension displays.
    void AttacheParent(NCObjetGraphique* parent);
    void DetacheParent();

    // The keys of the element's "general" chapter; 4.
    virtual int Echange(NCFileListe* fichier);

    void SetLib(NCOutilLib* lib, int numero);
    NCOutilLib* GetLib() const { return m_pLib; }
    int GetNumero() const { return m_nNumero; }
    // Where the plan loaded the assembly from: its index in its library, the loaded flag and
    // the plan position of the tool-library element (set at each plan execution).
    void SetChargement(int indice, unsigned char charge, int position)
    {
        m_chargement = NCOutilIndice(indice, charge, position);
    }
    const NCOutilIndice& GetChargement() const { return m_chargement; }
    // The head (turret station) the plan mounts the assembly on when its library is loaded:
    // its cutting tool's pot; 0 (none) without a tool.
    int GetNumeroTete() const;
    // The reference value and flag of a reference tool (set by the programs' "reftl").
    void SetReferenceMontage(int valeur)
    {
        m_nReferenceMontage = valeur;
        m_bReferenceMontage = true;
    }
    int GetReferenceMontage() const { return m_nReferenceMontage; }
    bool IsReferenceMontage() const { return m_bReferenceMontage; }
    // As assignment, but the new parts only take the common values of the old ones; the new
    // cutting tool keeps the old one's pot, number, tolerance kind and reference.
    void RemplaceOutils(const NCOutilLibElement& autre);
    bool IsEgal(const NCOutilLibElement& autre) const;

    // Parts: each setter deletes the part it replaces and owns the new one.
    void SetOutil(NCOutil* outil);
    void SetRallonge(NCOutil* rallonge);
    void SetAttachement(NCOutil* attachement);
    void SetAccessoire(NCOutil* accessoire);
    void SetOutilEtAttachement(NCOutil* outil, NCOutil* attachement);
    void SetOutils(NCOutil* outil, NCOutil* rallonge, NCOutil* attachement);
    void DetruitAttachement() { SetAttachement(nullptr); }
    void DetruitRallonge() { SetRallonge(nullptr); }
    void DetruitAccessoire() { SetAccessoire(nullptr); }
    NCOutil* GetOutil() const { return m_pOutil; }
    NCOutil* GetRallonge() const { return m_pRallonge; }
    NCOutil* GetAttachement() const { return m_pAttachement; }
    NCOutil* GetAccessoire() const { return m_pAccessoire; }
    // References to the library's four part colours (not owned).
    void SetCouleursParties(NCCouleur* attachement, NCCouleur* rallonge, NCCouleur* coupant, NCCouleur* nonCoupant);

    // Display objects: with `reconstruit` a present part's object is built when missing or
    // when its tolerance (or the library's CAD revolution tolerance) changed since the last
    // build. The tool is drawn in the cutting and non-cutting colours, the holder in the
    // holder colour, the extension and the accessory in the extension colour.
    NCObjetCol* GetObjetGraphiqueOutil(bool reconstruit);
    NCObjetCol* GetObjetGraphiqueAttachement(bool reconstruit);
    NCObjetCol* GetObjetGraphiqueRallonge(bool reconstruit);
    NCObjetCol* GetObjetGraphiqueAccessoire(bool reconstruit);
    // The same rule for every part, the accessory in the holder colour.
    void MetAJourObjetsGraphiques(const NCCouleur& attachement, const NCCouleur& rallonge, const NCCouleur& coupant,
                                  const NCCouleur& nonCoupant);
    // SetCouleurs with the element's own four colour references.
    void ReappliqueCouleurs();
    // Rebuilds every present part's display in these colours.
    void SetCouleurs(const NCCouleur& attachement, const NCCouleur& rallonge, const NCCouleur& coupant,
                     const NCCouleur& nonCoupant);
    // The box of the existing display objects in the element's axes; false when none has one.
    bool GetBoite(NCVecteur3D& min, NCVecteur3D& max);
    NCObjet& GetMarqueur(int i) { return m_marqueurs[i == 0 ? 0 : 1]; }

    // Stack lengths and corrections.
    void CalculeLongueurSousBroche();
    void MiseAJourOutil();
    // Places the parts of the stack: the tool vector and the parts' position vectors.
    void PlaceObjetsGraphiques();
    float GetLongueurSortie();
    // The extension's profile of that kind joined with the holder's; true when the result
    // has more than one element. The outline queries leave the tool vector as it was.
    bool GetProfilPorteOutil(int type, NCProfilEvolue& cible);
    // The non-cutting outline of the stack (the tool's shank, the extension and holder
    // raised to their places), owned by the caller; none unless the tool mills and a flag
    // is set, or when nothing was gathered.
    NCProfilEvolue* GetProfilNonCoupant(float distance, bool avecOutil, bool avecAttachements);
    NCVecteur3D GetCorrectionLongueur() const;
    float GetCorrectionLongueurX() const { return GetCorrectionLongueur().x; }
    float GetCorrectionLongueurY() const { return GetCorrectionLongueur().y; }
    float GetCorrectionLongueurZ() const { return GetCorrectionLongueur().z; }
    float GetCorrectionRayon() const;

    const NCVecteur3D& GetLongueurSousBroche() const { return m_vLongueurSousBroche; }
    // Sets the length under spindle and marks the element changed.
    void SetLongueurSousBroche(const NCVecteur3D& longueur);
    const NCVecteur3D& GetVecteurOutil() const { return m_vOutil; }
    float GetDiffAccroche0() const { return m_fDiffAccroche0; }
    float GetDiffAccroche1() const { return m_fDiffAccroche1; }
    void SetDiffAccroche0(float d) { m_fDiffAccroche0 = d; }
    void SetDiffAccroche1(float d) { m_fDiffAccroche1 = d; }
    double GetVolumeRupture() const { return m_dVolumeRupture; }
    void SetVolumeRupture(double v) { m_dVolumeRupture = v; }
    int GetModeCorrectionRayon() const { return m_nCorrRayon; }
    void SetModeCorrectionRayon(int mode) { m_nCorrRayon = mode; }
    int GetModeCorrectionLongueur() const { return m_nCorrLongueur; }
    void SetModeCorrectionLongueur(int mode) { m_nCorrLongueur = mode; }
    void SetCorrectionRayonManuel(float r) { m_fCorrRayonManuel = r; }
    void SetCorrectionLongueurManuel(const NCVecteur3D& v);
    // The manual values as stored, whatever the modes.
    float GetCorrectionRayonManuel() const { return m_fCorrRayonManuel; }
    NCVecteur3D GetCorrectionLongueurManuel() const
    {
        return NCVecteur3D(m_fCorrLongueurManuel[0], m_fCorrLongueurManuel[1], m_fCorrLongueurManuel[2]);
    }
    float GetCorrectionToreManuel() const { return m_fCorrToreManuel; }
    void SetCorrectionToreManuel(float r) { m_fCorrToreManuel = r; }
    NCCouleur& GetCouleurUsinage() { return m_couleurUsinage; }

    // The element's own flag or any of its tool, holder and extension marked modified.
    bool IsModifie() const;
    void SetModifie(bool modifie) { m_bModifie = modifie; }

private:
    void VideParties();
    void DetruitObjets();
    // Builds one part's display object in two colours at the part's tolerance.
    void ConstruitObjet(NCOutil* partie, NCObjetCol*& objet, const NCCouleur& premiere, const NCCouleur& seconde);
    // The rebuild rule for holder, extension and accessory.
    NCObjetCol* ObjetPartie(NCOutil* partie, NCObjetCol*& objet, float& tolerance, float& toleranceLib,
                            bool reconstruit, const NCCouleur& couleur);
    float GetToleranceRevolLib() const;
    const NCCouleur& Couleur(const NCCouleur* couleur) const { return couleur ? *couleur : m_couleurDefaut; }
    void PlaceObjetsParties();
    void PlaceObjetsTournage();
    void PlaceObjetsStatiques(bool palpeur);
    void CopieReglages(const NCOutilLibElement& autre);
    void Installe(NCOutil*& place, NCOutil* partie);
    // Installs a one-colour part (extension, holder): without it its display goes; a display
    // already built is rebuilt from the new part's profile.
    void InstallePartie(NCOutil*& place, NCOutil* partie, NCObjetCol*& objet, const NCCouleur* couleur);

    NCVecteur3D m_vOutil = NCVecteur3D(0.0f, 0.0f, 0.0f);
    NCVecteur3D m_vLongueurSousBroche = NCVecteur3D(0.0f, 0.0f, 0.0f);
    float m_fDiffAccroche0 = 0.0f;
    float m_fDiffAccroche1 = 0.0f;
    NCOutil* m_pOutil = nullptr;
    NCOutil* m_pAttachement = nullptr;
    NCOutil* m_pRallonge = nullptr;
    NCOutil* m_pAccessoire = nullptr;
    NCCouleur m_couleurUsinage;
    NCCouleur* m_pCouleurAttachement = nullptr;
    NCCouleur* m_pCouleurRallonge = nullptr;
    NCCouleur* m_pCouleurCoupant = nullptr;
    NCCouleur* m_pCouleurNonCoupant = nullptr;
    bool m_bModifie = false;
    double m_dVolumeRupture = 0.0;
    int m_nCorrRayon = 1;
    float m_fCorrRayonManuel = 0.0f;
    int m_nCorrLongueur = 0;
    float m_fCorrLongueurManuel[3] = {0.0f, 0.0f, 0.0f};
    float m_fCorrToreManuel = 0.0f;
    NCOutilLib* m_pLib = nullptr;
    int m_nNumero = 0;
    NCOutilIndice m_chargement{0, 0, 0};
    int m_nReferenceMontage = 0;
    bool m_bReferenceMontage = false;
    int m_nLibDonnee = 0;
    NCObjetCol* m_pObjetOutil = nullptr;
    NCObjetCol* m_pObjetAttachement = nullptr;
    NCObjetCol* m_pObjetRallonge = nullptr;
    NCObjetCol* m_pObjetAccessoire = nullptr;
    NCObjet m_marqueurs[2];
    NCObjetGraphique* m_pParent = nullptr;
    // Tolerances at the last builds: tool; extension and library revolution tolerance;
    // holder and library value; accessory and library value.
    float m_fTolerances[7];
    NCCouleur m_couleurDefaut;
};

#pragma once
// The tool library: an ordered list of tool assemblies with the colours of their parts, the
// faceting tolerances of CAD tools and accessories, the correction modes given to new
// assemblies and the column widths of the library dialog. Its file is the ".lib" chapter
// file "Librairie Outil", version "1.3"; older versions are converted on loading.
#include <vector>

#include "core/colours/NCCouleur.h"
#include "core/files/NCFileListe.h"
#include "core/system/NCObjetCritical.h"
#include "scene/objects/NCObjetGraphique.h"
#include "tools/library/NCOutilIndice.h"

class CStringList;
class NCGL;
class NCOutil;
class NCOutilLibElement;

// Its assemblies share the library's per-view display properties.
class NCOutilLib : public NCFileListe, public NCObjetGraphique, public NCObjetCritical {
public:
    // The chapter file's exchange, not the displayable object's.
    using NCFileListe::Echange;
    using NCFileListe::IsModifie;
    using NCFileListe::SetModifie;

    enum { NOMBRE_COLONNES = 6 };

    NCOutilLib();
    ~NCOutilLib() override;

    bool IsModifie() const override;
    int Sauve() override;
    // 0 written; 1 the file cannot be created, in which case every modified flag stays set.
    int SauveSous(const CString& nom) override;
    // Appends the file's assemblies to those present; 0, 2, 4 or 5 as the chapter file says.
    int Charge(const CString& nom) override;
    int EchangeFichier() override;
    int EchangeAncienneVersion(const CString& versionLue) override;
    void ConvertitVersion(const CString& versionLue) override;
    int EchangeChapitre(NCFileChapitre* chapitre) override;

    // Element list.
    void AjouteElement(NCOutilLibElement* element, bool lie);
    NCOutilLibElement* AjouteOutil(NCOutil* outil);
    NCOutilLibElement* AjouteAssemblage(NCOutil* outil, NCOutil* rallonge, NCOutil* attachement);
    void SupprimeElement(NCOutilIndice indice);
    void Vide();
    void DetruitElements();
    // Puts the assemblies in the given order (the same assemblies, each once) and numbers them
    // again; false, the order unchanged, for anything else. The library is not marked
    // modified.
    bool Reordonne(const std::vector<NCOutilLibElement*>& ordre);
    bool IsVide() const { return m_elements.empty(); }
    int GetNombre() const { return int(m_elements.size()); }
    NCOutilLibElement* GetElement(NCOutilIndice indice) const;
    const CString& GetNom() const { return m_sNom; }
    void SetNom(const CString& nom) { m_sNom = nom; }

    // Parts by number; none out of range.
    NCOutil* GetOutil(NCOutilIndice indice) const;
    NCOutil* GetAttachement(NCOutilIndice indice) const;
    NCOutil* GetRallonge(NCOutilIndice indice) const;
    NCOutil* GetAccessoire(NCOutilIndice indice) const;

    // Changing the kind of a part, keeping its common values; none when the code makes none.
    NCOutil* ChangeOutil(NCOutilIndice indice, int type, bool reconstruit);
    NCOutil* ChangeRallonge(NCOutilIndice indice, int type);
    NCOutil* ChangeAttachement(NCOutilIndice indice, int type);
    NCOutil* ChangeAccessoire(NCOutilIndice indice, int type);

    // The four part colours; assemblies keep references to these very objects.
    NCCouleur& GetCouleurAttachement() { return m_couleurAttachement; }
    NCCouleur& GetCouleurRallonge() { return m_couleurRallonge; }
    NCCouleur& GetCouleurCoupant() { return m_couleurCoupant; }
    NCCouleur& GetCouleurNonCoupant() { return m_couleurNonCoupant; }
    // Each colour setter also recolours the existing display objects that use the colour.
    void SetCouleurCoupant(const NCCouleur& couleur);
    void SetCouleurNonCoupant(const NCCouleur& couleur);
    void SetCouleurAttachement(const NCCouleur& couleur);
    void SetCouleurRallonge(const NCCouleur& couleur);
    // Assembly n rebuilds its display objects in the library's colours.
    void AppliqueCouleurs(NCOutilIndice indice);

    // Display: the box of assembly n's display objects (built or refreshed first), the
    // drawing of one assembly under the library's lock, and the display type of one view
    // (999999 every view) for the library and its tools, holders and extensions.
    bool GetBoiteElement(NCOutilIndice indice, NCVecteur3D& min, NCVecteur3D& max);
    void DessineElement(NCGL* scene, NCOutilIndice indice);
    void SetTypeAff(int vue, int type) override;
    void AttacheParent(NCObjetGraphique* parent);
    void DetacheParent();
    // The box of every existing display object; empty (maximum below minimum) when none.
    // The displayable object's box in a frame keeps its own CalculeBoite.
    using NCObjetGraphique::CalculeBoite;
    void CalculeBoite();
    const NCVecteur3D& GetBoiteMin() const { return m_vBoiteMin; }
    const NCVecteur3D& GetBoiteMax() const { return m_vBoiteMax; }

    // Tolerances and settings.
    float GetToleranceMax() const;
    float GetToleranceOutilCAO() const { return m_fTolOutilCAO; }
    float GetToleranceOutilCAORevol() const { return m_fTolOutilCAORevol; }
    float GetToleranceAccessoire() const { return m_fTolAccessoire; }
    float GetToleranceAccessoireRevol() const { return m_fTolAccessoireRevol; }
    void SetToleranceOutilCAO(float t) { m_fTolOutilCAO = t; }
    void SetToleranceOutilCAORevol(float t) { m_fTolOutilCAORevol = t; }
    void SetToleranceAccessoire(float t) { m_fTolAccessoire = t; }
    void SetToleranceAccessoireRevol(float t) { m_fTolAccessoireRevol = t; }
    int GetModeCorrectionRayon() const { return m_nCorrecteurRayon; }
    int GetModeCorrectionLongueur() const { return m_nCorrecteurLongueur; }
    void SetModeCorrectionRayon(int mode) { m_nCorrecteurRayon = mode; }
    void SetModeCorrectionLongueur(int mode) { m_nCorrecteurLongueur = mode; }
    int GetLargeurColonne(int i) const;
    void SetLargeurColonne(int i, int largeur);

    const std::vector<NCOutilLibElement*>& GetElements() const { return m_elements; }

    // ---- imports and conversions ----
    // Empties the library and fills it from a fixed-column tool-line file, one assembly a
    // line: the CAD files of tools are looked up in dossierModeles and copied to the user's
    // tool folder, those of holders and extensions in dossierAttachements and copied to the
    // user's holder folder; the tools a file lists on several lines are merged. False (the
    // library unchanged) when the file cannot be opened. Names taken from the file that are
    // no plain names, and short or damaged lines, are reported into messages when given.
    bool ImporteFichierOutils(const CString& chemin, const CString& dossierModeles, const CString& dossierAttachements,
                              CStringList* messages = nullptr);
    // Merges the assemblies that share a tool number into their first one, whose cutting tool
    // becomes a profile cutter reading the joined outline from "<base><number>.tas" in the
    // user's tool folder; decalages holds one offset along the axis per assembly.
    void AssembleOutils(const CString& base, const std::vector<float>& decalages);
    // Conversions of a library of an older major version, in this order: lathe drills,
    // turning and probe assemblies turned into the current axes; obsolete boring cutters
    // replaced by an insert, an extension and a holder whose body is written as
    // "<library>_holder_<n>.stl" in the user's holder folder.
    void ConvertitOutilsAnciens();
    void ConvertitAlesoirsObsolettes();

private:
    NCOutilLibElement* NouvelElement();
    void LitPartie(const CString& nom);
    void NormaliseOutilLu(NCOutil* partie, int role);
    void EcritElement(NCOutilLibElement& element);

    int m_nLargeurColonnes[NOMBRE_COLONNES] = {0, 0, 0, 0, 0, 0};
    NCVecteur3D m_vBoiteMax = NCVecteur3D(0.0f, 0.0f, 0.0f);
    NCVecteur3D m_vBoiteMin = NCVecteur3D(0.0f, 0.0f, 0.0f);
    std::vector<NCOutilLibElement*> m_elements;
    NCCouleur m_couleurAttachement;
    NCCouleur m_couleurRallonge;
    NCCouleur m_couleurCoupant;
    NCCouleur m_couleurNonCoupant;
    int m_nCorrecteurRayon = 1;
    int m_nCorrecteurLongueur = 0;
    float m_fTolOutilCAO = 0.0f;
    float m_fTolOutilCAORevol = 0.0f;
    float m_fTolAccessoire = 0.0f;
    float m_fTolAccessoireRevol = 0.0f;
    CString m_sNom;
    // The assembly that the chapters of a load are read into.
    NCOutilLibElement* m_pElementCourant = nullptr;
};

#pragma once
// A part as the scene uses it: a CAD model with the user's choices (CAD layers taken, the
// coordinate plane or particular frame that places it, a scale, a mirror symmetry), stored as
// the chapter "piece" of a ".prt" file. It builds its collision object by the format's route
// and keeps a cache facet file of it that stays valid while the sources do not change.
//
// The model's file name and the part file's name share a spelling in the two bases: the
// unqualified GetNomFichier / SetNomFichier are the model's; the part file's name is
// NCFile::GetNomFichier.
#include <cstdio>

#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCFile.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/models/parts/NCModel.h"
#include "platform/mfc/CString.h"

class NCMaillageCol;
class NCTessellationPiece;

// The kit layer's services for parts whose model is a kit body file, installed at start-up.
struct NCFonctionsCorpsPiece {
    // The kit layer's current body-file header (null or empty: none).
    const char* (*enTete)() = nullptr;
    // Appends the body of the file to the object (its colour 0 given to the body, the
    // object's face colours dropped); false, the object unchanged, when the file cannot be
    // opened, its header is not accepted or it holds no body.
    bool (*charge)(const char* chemin, NCMaillageCol& cible) = nullptr;
};
void SetFonctionsCorpsPiece(const NCFonctionsCorpsPiece& fonctions);
// True when the open file starts with the kit layer's current body header or with
// "ORVANIX-ARBEL"; read from the start of the file.
bool IsEnTeteCorps(FILE* f);

class NCPiece : public NCModel, public NCFile {
public:
    static constexpr int NOMBRE_COUCHES = 256;
    // Symmetry code of an unmirrored part.
    static constexpr int SANS_SYMETRIE = 3;
    // Version word of the cache facet file's header.
    static constexpr int VERSION_CACHE = 8;

    explicit NCPiece(int dossier = 0);
    NCPiece(const NCPiece&) = delete;
    // The model's description and the part's choices; not the triangulation driver.
    NCPiece& operator=(const NCPiece& autre);
    ~NCPiece() override;

    using NCModel::GetNomFichier;
    using NCModel::SetNomFichier;

    // Layer selection (n < 256; the changes mark the part modified).
    void DeselectionneCouches();
    void SelectionneCouche(int n);
    void DeselectionneCouche(int n);
    bool IsCoucheSelectionnee(int n) const { return n >= 0 && n < NOMBRE_COUCHES && m_nCouchesSelectionnees[n]; }
    // The 256 flags, 1 for a layer taken.
    const int* GetSelectionCouches() const { return m_nCouchesSelectionnees; }
    // A new list of the selected layer numbers, in increasing order; the caller owns it.
    NCListeTabFixe<int>* GetCouchesSelectionnees() const;
    // True when an entity is taken by the selection: every entity of a layer-less model,
    // otherwise those on a selected layer 0..255.
    bool IsEntiteSelectionnee(const NCModelEntite& entite) const;

    // Reference: a coordinate plane of the model, or the particular frame (index = plane count).
    void SetPlanReference(int indice);
    // The first plane of that name, without regard to case; nothing when none.
    void SetPlanReferenceParNom(const char* nom);
    // An index above the plane count is reset to 0 first.
    int GetIndicePlanReference();
    bool IsRepereParticulier();
    const CString& GetNomPlanReference() const { return m_s_repere; }
    // The frame that places the model (the particular frame rebuilt and mirrored as asked).
    NCRepere3D GetRepereReference();
    // The reference frame scaled by the scale code.
    NCRepere3D GetReperePlacement();

    // Particular frame: each setter also selects it.
    void SetRotation(float a, float b, float c);
    void SetTranslation(const NCVecteur3D& v);
    void SetRepereParticulier(const NCVecteur3D& origine, float a, float b, float c);
    float GetRotation(int i) const { return i >= 0 && i < 3 ? m_fRotation[i] : 0.0f; }
    const float* GetRotations() const { return m_fRotation; }
    const NCVecteur3D& GetTranslation() const { return m_Translation; }
    const NCRepere3D& GetRepereParticulier() const { return m_RepereParticulier; }
    void SetSymetrie(int code);
    int GetSymetrie() const { return m_nSymetrie; }
    // 0 none, 1 x 25.4, 2 x 1000, 3 x 0.001.
    void SetEchelle(int code);
    int GetEchelle() const { return m_nEchelle; }
    static float GetFacteurEchelle(int code);

    // Collision objects.
    // 0 built, 1 failed (the object then empty).
    int ConstruitObjet(NCMaillageCol& objet, bool triangule);
    bool ConstruitParFaceteur(NCMaillageCol& objet);
    void ConstruitFilaireSelection(NCMaillageCol& objet);
    void FacettiseSelection(NCMaillageCol& objet);
    void ConstruitFilaireModele(NCMaillageCol& objet);
    void AjouteFacettesModele(NCMaillageCol& objet);
    // The revolution profile file as a polyline of the object's contour points; false when the
    // file does not open, does not start with its count or holds no point.
    bool LitProfilRevolution(NCMaillageCol& objet);
    // Transforms the object by the placement frame; a mirrored part's normals are negated.
    void PlaceObjet(NCMaillageCol& objet);
    // A new surface-trimming driver on this part (the previous one deleted).
    NCTessellationPiece* PrepareTriangulation();
    NCTessellationPiece* GetTriangulation() const { return m_pTriangulation; }

    // Kit body files (format 13): true when the model's file opens and starts with an
    // accepted header; its body appended to the object, false with the object unchanged when
    // the file is refused or the kit layer is not installed.
    bool VerifieFichierCorps() const;
    bool ChargeFichierCorps(NCMaillageCol& objet) const;
    // Z-buffer files (format 16) have nothing to check.
    bool VerifieFichierCorvin() const { return true; }

    // Cache facet file: base + "_" + n + suffix for n >= 0, else base + suffix.
    static CString GetNomCache(const char* base, const char* suffixe, int n);
    // 0 written, 1 not.
    int SauveObjetCol(const char* base, const char* suffixe, NCMaillageCol& objet, int n);
    bool IsObjetColValide(const char* base, const char* suffixe, int n);

    int Echange(NCFile& fichier) override;
    // A ".prt" file: the keys in the chapter "piece".
    int EchangeFichier() override;

protected:
    // The triangulation driver points into the entities: it goes with them.
    void LibereDependances() override;

private:
    // The route of the model's format into the emptied object; false when it failed.
    bool ConstruitSelonFormat(NCMaillageCol& objet, bool triangule);
    // CAD surfaces through the surface-trimming driver, then wires and facet entities.
    bool ConstruitParSurfaces(NCMaillageCol& objet, bool triangule);
    // The plane of the reference index, or none for the particular frame.
    const NCCplane* PlanReference(int indice);
    int GetNombrePlans();
    // The modification time of the decoder program of a format (0 for formats without one).
    static int GetDateDecodeur(int format);
    void RemplitEnTeteCache(int entete[5], float& tolerance, unsigned char couches[256], const char* base,
                            NCMaillageCol& objet);

    int m_nCouchesSelectionnees[NOMBRE_COUCHES];
    int m_nRepere = 0;
    CString m_s_repere;
    int m_nEchelle = 0;
    NCRepere3D m_RepereParticulier;
    float m_fRotation[3] = {0.0f, 0.0f, 0.0f};
    NCVecteur3D m_Translation;
    int m_nSymetrie = SANS_SYMETRIE;
    NCTessellationPiece* m_pTriangulation = nullptr;
};

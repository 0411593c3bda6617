#pragma once
// A CAD model loaded from one file: its format, the CAD layers that carry geometry, its
// named coordinate planes and the entities read from its model-entity file.
#include <cstdio>

#include "core/containers/NCListeD.h"
#include "core/containers/NCListeTabFixe.h"
#include "geometry/models/entities/NCCplane.h"
#include "geometry/mesh/NCMaillagePlace.h"
#include "geometry/models/entities/NCModelEntite.h"
#include "platform/mfc/CString.h"

class NCMaillageCol;
class NCObjetGraphique;
template <class T>
class NCListe;

class NCModel {
public:
    // Format codes of a model, kept by part files; GetNomFormat gives their display names.
    enum {
        FORMAT_Indefini = 0,
        FORMAT_Iges = 1,
        FORMAT_ProEngineer = 2,
        FORMAT_Ideas = 3,
        FORMAT_Cadds = 4,
        FORMAT_Euclid = 5,
        FORMAT_Catia = 6,
        FORMAT_Bin = 7,
        FORMAT_Stl = 8,
        FORMAT_StlTexte = 9,
        FORMAT_StlBinaire = 10,
        FORMAT_Dxf = 11,
        FORMAT_Mld = 12,
        FORMAT_Arbel = 13,
        FORMAT_OutilsOvn = 14,
        FORMAT_ColOvn = 15,
        FORMAT_Corvin = 16,
        FORMAT_ProfilOvn = 17,
        FORMAT_Vrml = 18,
        FORMAT_Step = 19,
        FORMAT_Parasolid = 20,
        FORMAT_ProfilSansEnTete = 21,
        FORMAT_ProfilOutil = 22,
    };

    explicit NCModel(int dossier = 0);
    NCModel(const NCModel&) = delete;
    // Empties this model, then copies the description (folder slot, file name, format,
    // tolerances, flags, layers, planes, header words); not the entities, so the copy must
    // be decoded again to hold geometry.
    NCModel& operator=(const NCModel& autre);
    virtual ~NCModel();

    // Deletes every entity and clears the plane list.
    void Vide();
    void Reinitialise();

    const CString& GetNomFichier() const { return m_NomFichier; }
    void SetNomFichier(const char* nom) { m_NomFichier = nom; }
    int GetFormat() const { return m_nFormat; }
    void SetFormat(int format) { m_nFormat = format; }
    int GetDossier() const { return m_nDossier; }
    // The user folder slot in which the file name is resolved.
    void SetDossier(int dossier) { m_nDossier = dossier; }
    // Display name of a format code; "undefined" for a code without one.
    static CString GetNomFormat(int format);
    // The format code of the file name's suffix (0 when none matches); false, the code
    // untouched, for a name shorter than 5 characters.
    bool GetFormatDepuisExtension(int& format) const;
    float GetTolerance() const { return m_fTolerance; }
    void SetTolerance(float tolerance) { m_fTolerance = tolerance; }
    float GetToleranceRevolution() const { return m_fToleranceRevolution; }
    void SetToleranceRevolution(float tolerance) { m_fToleranceRevolution = tolerance; }
    // The facet file a decoder produced instead of a model-entity file (STEP), else empty.
    const CString& GetFichierFacettes() const { return m_sFichierFacettes; }
    // True when the facet file is still the one this model's decoding left: another
    // decoding replaces it in the work folder. Asked under the decoding lock.
    bool IsFichierFacettesDuModele() const;
    // The file name resolved in the model's folder slot.
    CString GetCheminComplet() const;

    // The format found from the name and confirmed by the content; 0 when the name is too
    // short, the file does not open or nothing fits.
    int DetecteFormat();
    // The content sniffer: confirms (or, for 0, finds) the code; false with the code 0 when
    // the content does not fit (most codes then show the warning [3,12,1,4] with the format).
    bool VerifieContenu(int& format);
    bool IsStlAscii();
    bool IsStlBinaire();
    bool IsFichierOutil();
    bool IsFichierRevolution();

    // Loads the model by its format: 0 loaded or nothing to load, 1 failed (the model empty).
    int Decode();
    // Decodes another file; on failure the old name and the requested format come back.
    int ChangeFichier(const char* nom, int format);
    bool IsCharge() const;
    // Formats whose file is itself a model-entity file.
    bool IsFichierInterfaceDirect() const;
    // Gives every surface without contours its trimming loops or its parameter rectangle.
    void PrepareContours();
    // A new list of the layers used (the model decoded first when it holds nothing); empty
    // for formats without layers. The caller owns it.
    NCListeTabFixe<int>* GetCouchesUtilisees();
    NCListeD<NCCplane>& GetListePlans() { return m_Plans; }
    // A copy of plane i (a default plane when i is out of range).
    NCCplane GetPlan(UINT i);
    // The decoder program of a format (no suffix), or null for formats without one.
    static const char* NomDecodeur(int format);

    // Runs the faceter on "interfac.prt" of the work folder, its result "interfac.col"
    // there; true when it ran and ended with 0. A faceter that cannot be started shows the
    // warning [3,12,1,1] with its command line.
    bool LanceFaceteur();
    CString GetLigneCommandeFaceteur() const;

    // Runs the decoder program of that name from the decoder folder on the model's file,
    // its result "interfac.bin" in the work folder (deleted first). True when the decoder
    // ran and ended with 0; a decoder that cannot be started shows the warning [3,12,1,1]
    // with its command line.
    bool LanceDecodeur(const char* programme);
    // The command line shown in that warning, and the tolerance argument of the decoders.
    CString GetLigneCommandeDecodeur(const char* programme) const;
    CString GetArgumentTolerance() const;

    // Reads a model-entity file: 0 read (also after a stop on a bad record, which shows the
    // warning [3,12,1,6] and keeps the entities read so far), 1 the file did not open.
    int LitFichierInterface(const char* chemin);
    // Reads one non-header record whose code has been read; false stops the reading.
    bool LitEntite(NCLectureEntites& lecture, int code);
    // True when the model's own file reads as a model-entity file: its records up to the
    // fifth that carries a layer word, or to the end, are all known and sound. The model
    // is emptied again in every case.
    bool VerifieFichierInterface();
    // In a EUCLID model trimmed planes are completely trimmed planes.
    int ConvertitCodeEuclid(int code) const { return m_nFormat == 5 && code == 0x4300 ? 0x4350 : code; }

    // STL of the model's file into the object, which is emptied first: 0 read, 1 the file
    // did not open (the binary reader also fails on an empty name, with the warning
    // [3,12,1,4]; the ASCII reader gives an empty object for an empty name).
    int LitStlAscii(NCMaillageCol& objet);
    int LitStlBinaire(NCMaillageCol& objet);
    // Writes the collision objects of the list (each at its position; other objects are
    // skipped), or one object, as STL under the model's name with ".stl" added unless it
    // ends so, a name then kept by the model. False when the file cannot be created or a
    // write fails (the file is then removed). The lists of scene objects are turned into
    // placed meshes by the scene (scene/objects/MaillagesPlaces.cpp defines the two list
    // exports), the placed meshes written here.
    bool ExporteStl(NCListe<NCObjetGraphique*>& objets, bool ascii);
    bool ExporteStlObjet(NCMaillageCol& objet, bool ascii);
    bool ExporteStlMaillages(const NCMaillagesPlaces& maillages, bool ascii);
    // The same as VRML 2.0 under the name with ".wrl": the list's export is true when at
    // least one object was written.
    bool ExporteVrml(NCListe<NCObjetGraphique*>& objets);
    bool ExporteVrmlObjet(NCMaillageCol& objet);
    bool ExporteVrmlMaillages(const NCMaillagesPlaces& maillages);
    // The model's VRML file: its shapes on the selected layers (256 switches) as one record
    // of the emptied object, or only the layer flags of the shapes it holds; 0 read, 1 the
    // file did not open or is not a sound VRML file.
    int LitVrml(NCMaillageCol& objet, const int couches[256]);
    int LitVrmlCouches();

    void AjouteEntite(NCModelEntite* entite) { *m_Entites.AjouteElement() = entite; }
    UINT GetNombreEntites() const { return m_Entites.GetNombre(); }
    NCModelEntite* GetEntite(UINT i);
    // The entities in file order (null entries are skipped by every walk).
    NCListeTabFixe<NCModelEntite*>& GetEntites() { return m_Entites; }
    NCListeD<NCCplane>& GetPlans() { return m_Plans; }

    bool IsCoucheUtilisee(int n) const { return n >= 0 && n < 256 && m_nCouches[n]; }
    int GetNombreCouchesUtilisees() const;
    bool IsSansCouche() const { return m_bSansCouche != 0; }
    int GetEntete(int i) const { return i >= 0 && i < 5 ? m_nEntete[i] : 0; }
    bool IsPermute() const { return m_bPermute != 0; }

protected:
    // Called before the entities are freed: whatever points into them goes first.
    virtual void LibereDependances() {}

private:
    // Decoding through a decoder whose result "interfac.bin" is read (checked first when asked).
    int DecodeParDecodeur(int format, bool verifie);
    // The code word after the byte-order rule; false at the end of the file.
    bool LitCode(NCLectureEntites& lecture, int& code);
    // Steps of LitEntite shared with the check: layer word, lookup, creation, payload.
    // Null when the record is not sound.
    NCModelEntite* LitEnregistrement(NCLectureEntites& lecture, int code, bool& avecCouche);

    int m_nDossier = 0;
    CString m_NomFichier;
    CString m_sFichierFacettes;
    // The facet file as this model's decoding left it: its size and a hash of its bytes (a
    // file of the same bytes gives the same facets, whoever wrote it).
    struct EmpreinteFichier {
        unsigned long long taille = 0, hachage = 0;
        bool operator==(const EmpreinteFichier&) const = default;
    };
    static bool Empreinte(const CString& chemin, EmpreinteFichier& empreinte);
    EmpreinteFichier m_EmpreinteFacettes;
    int m_nFormat = 0;
    float m_fTolerance = 0.2f;
    float m_fToleranceRevolution = 0.5f;
    int m_nCouches[256] = {};
    unsigned char m_bSansCouche = 1;
    NCListeD<NCCplane> m_Plans;
    NCListeTabFixe<NCModelEntite*> m_Entites{50};
    unsigned char m_bPermute = 0;
    int m_nEntete[5] = {};
};

// The model file for a base name in a folder: the name itself when it names a readable
// file, else the first of the known suffixes appended that does; false when none does.
bool CompleteNomModele(const char* dossier, const char* base, CString& nom);
// The first line of the file begins with "[[Profil Outil]]".
bool IsFichierProfil(const char* chemin);

#pragma once
// A chapter file being read or written. A load reads the whole file into chapters, then runs
// the object's exchange routine, whose section and key calls select and read; a save opens
// the file and runs the same routine, whose calls write. Keys and chapter names match without
// regard to case; values read back exactly as written. A save is written whole or not at all:
// to a temporary file beside the target, renamed over it only once written and synced, so a
// failed write, a full disk or a kill part-way leaves the old file as it was.
#include <cstdio>
#include <vector>

#include "core/containers/NCListe.h"
#include "core/containers/NCListeS.h"
#include "core/files/NCFileChapitre.h"
#include "core/files/NCFileString.h"
#include "core/files/NCObjetFile.h"
#include "platform/mfc/CString.h"
#include "platform/win32/FichierSortie.h"

class NCVecteur3D;
class NCVecteur2D;
class NCRepere3D;
class NCUIntV;
class NCCouleur;

class NCFile : public NCObjetFile {
public:
    enum {
        MODE_Repos = 0,
        MODE_Lecture = 1,
        MODE_Ecriture = 2,
    };
    // Status codes of the loads, saves and checks; callers and files compare the numbers.
    enum {
        STATUT_Charge = 0,            // loaded, written, read to the end or the check passed
        STATUT_NonOuvert = 1,         // cannot be opened (for a save also an empty name)
        STATUT_VersionFormat = 2,     // format version missing or different, or an old version not handled
        STATUT_LigneHorsChapitre = 3, // a line other than a header line before any chapter
        STATUT_SansVersion = 4,       // no "Version" chapter, or chapters that no exchange handled
        STATUT_EnTete = 5,            // empty name, no chapter, or a first chapter without the expected header
        STATUT_Valeurs = 6,           // read, with values that cannot be right (GetErreursLecture says which)
    };
    // Results of the exchangers of sections and keys.
    enum {
        ECHANGE_Absent = 0,  // not found, or no load or save runs
        ECHANGE_EnTete = 1,  // the header matched (reading) or was written
        ECHANGE_Section = 2, // the section was selected (reading) or written (writing)
        ECHANGE_Fait = 4,    // the key was found or written
        ECHANGE_Version = 5, // the version matched
    };

    NCFile();
    NCFile(const CString& nomEnTete, const CString& versionObjet);
    NCFile(const NCFile&) = delete;
    NCFile& operator=(const NCFile&) = delete;
    ~NCFile() override;

    int Echange(NCFile& fichier) override;
    virtual bool IsModifie() const;
    virtual void SetModifie(bool modifie);
    // Saves under the stored file name.
    virtual int Sauve();
    // 0 written; 1 empty name, the file cannot be opened or the write failed (the file as it
    // was before, GetErreurEcriture says why).
    virtual int SauveSous(const CString& nom);
    // 0 loaded; 2 format version; 4 no "Version" chapter; 5 empty name, no chapter or wrong header.
    virtual int Charge(const CString& nom);
    // Runs the object's exchange routine on this file.
    virtual int EchangeFichier();
    // Reads a file of another major version (when conversion is enabled); 4 when handled.
    virtual int EchangeAncienneVersion(const CString& versionLue);
    virtual void Reserve();
    // Brings data read from another minor version up to date.
    virtual void ConvertitVersion(const CString& versionLue);

    // 1 while a load runs, 2 while a save runs, 0 otherwise.
    int GetMode() const { return m_nMode; }
    bool IsLecture() const { return m_nMode == MODE_Lecture; }
    bool IsEcriture() const { return m_nMode == MODE_Ecriture; }

    // Why the last save that opened its file could not write it (the system's text, e.g. "No
    // space left on device"); empty when it succeeded.
    const CString& GetErreurEcriture() const { return m_sortie.GetErreur(); }

    CString GetNomFichier() const { return m_sNomFichier; }
    void SetNomFichier(const CString& nom) { m_sNomFichier = nom; }
    CString GetVersionFichier() const { return m_sVersionLue; }
    const CString& GetNomEnTete() const { return m_sNomEnTete; }
    void SetNomEnTete(const CString& nom) { m_sNomEnTete = nom; }
    const CString& GetVersionObjet() const { return m_sVersionObjet; }
    void SetVersionObjet(const CString& version) { m_sVersionObjet = version; }
    const CString& GetVersionFormat() const { return m_sVersionFormat; }
    // Enables the old-version paths of a load (on by default).
    bool IsConversion() const { return m_bConvertit; }
    void SetConversion(bool convertit) { m_bConvertit = convertit; }
    const CString& GetPrefixeSection() const { return m_sPrefixe; }

    NCListeS<NCFileChapitre>& GetChapitres() { return m_chapitres; }
    NCFileChapitre* GetChapitreCourant() const { return m_pChapitreCourant; }
    void SetChapitreCourant(NCFileChapitre* chapitre) { m_pChapitreCourant = chapitre; }

    // Reads the next non-blank line, whole, and analyses it; false at the end of the file.
    bool LitLigne(NCFileString& ligne);
    // What the last load found wrong in the file, each naming the file and the line: values
    // the keyed exchangers could not read, and what the object's own checks reported.
    const std::vector<CString>& GetErreursLecture() const { return m_erreursLecture; }
    // A problem with the value of the key in the current chapter (or with the chapter when
    // the key is absent), kept with the file's name and the line.
    void SignaleErreurLecture(const char* cle, const char* texte);
    // A problem at that line of the file (0: of the file as a whole).
    void SignaleErreurLecture(int ligne, const char* texte);
    // While loading: the line of the key in the current chapter; 0 when there is none.
    int GetNumeroLigneCle(const char* cle) const
    {
        const NCFileString* ligne = LigneLue(cle);
        return ligne ? ligne->GetNumeroLigne() : 0;
    }
    // Reads the file into chapters (n: line limit, 0 none): 0 read, 1 cannot open, 3 a line
    // other than the header before any chapter.
    int LitChapitres(const CString& nom, int n);
    // The first chapter of that name (without regard to case), or none.
    NCFileChapitre* ChercheChapitre(const CString& nom);
    // Writes n line ends while saving.
    void SautLignes(int n);

    int EchangeEnTete();
    // ECHANGE_Section when the section was selected or written, ECHANGE_Absent otherwise.
    int EchangeSection(const CString& nom);
    // Nested objects: calls must be balanced.
    void EntreSousSection(const CString& nom);
    void SortSousSection();
    int EchangeVersionFormat();
    int EchangeVersion(CString versionAttendue);
    bool IsVersionMajeureDifferente() const;
    bool IsVersionDifferente() const;
    // Quick check of a file's header and versions (20 lines read).
    int VerifieType(const CString& nom);
    bool IsVersionCourante(const CString& nom);

    // Keyed exchangers: ECHANGE_Fait found or written; ECHANGE_Absent when the key is missing
    // (the value is then left unchanged) or no load or save runs.
    int EchangeChaine(const char* cle, CString& valeur);
    int EchangeEntier(const char* cle, int& valeur);
    int EchangeNonSigne(const char* cle, unsigned int& valeur);
    int EchangeReel(const char* cle, float& valeur);
    int EchangeDouble(const char* cle, double& valeur);
    int EchangeBooleen(const char* cle, bool& valeur);
    int EchangeAngle(const char* cle, float& radians);
    int EchangeVecteur3D(const char* cle, NCVecteur3D& v);
    int EchangeVecteur2D(const char* cle, NCVecteur2D& v);
    int EchangeTabReels(const char* cle, int n, float* valeurs);
    int EchangeTabAngles(const char* cle, int n, float* radians);
    int EchangeTabEntiers(const char* cle, int n, int* valeurs);
    int EchangePlages(const char* cle, int n, int* plages);
    int EchangeUIntV(const char* cle, NCUIntV& v);
    // A colour as its line form "%d %s".
    int EchangeCouleur(const char* cle, NCCouleur& couleur);
    // An object stored as one value text (NCObjetFile::EcritValeur / LitValeur).
    int EchangeObjet(const char* cle, NCObjetFile& objet);
    // Keys "<cle> center", "<cle> start", "<cle> end", "<cle> direction"; always 4.
    int EchangeArc2D(const char* cle, NCVecteur2D& centre, NCVecteur2D& debut, NCVecteur2D& fin,
                     unsigned int& direction);
    // Keys "<cle> 0" to "<cle> 3": the X, Y, Z axes and the origin; always 4.
    int EchangeRepere(const char* cle, NCRepere3D& repere);

    // Counted list of value objects: "<cle> taille", then "<cle> <i>" per element. Reading
    // does not empty the list; growing kinds create the elements up to the count.
    template <class T>
    int EchangeListe(const char* cle, NCListe<T>& liste);
    // Counted list of objects that exchange themselves, each as a nested section "<cle> <i>".
    // Reading empties the list first and appends one element per count.
    template <class T>
    int EchangeListeObjets(const char* cle, NCListe<T>& liste);

protected:
    // The line of the key in the current chapter while loading; none otherwise.
    const NCFileString* LigneLue(const char* cle) const;
    // Writes "cle = valeur" with every line break of the value escaped; 4.
    int EcritCle(const char* cle, const CString& valeur);
    // Opens the stream for a save, on a temporary file beside the target: 0, or 1 when the
    // name is empty or no file can be made there.
    int OuvreEcriture(const CString& nom);
    // Closes the save's stream and puts the file in the target's place; 0, or 1 when writing
    // failed (the target is then as it was).
    int FermeEcriture();
    // Empties the chapters and the chapter cursor.
    void VideChapitres();
    // Puts the cursor on the first chapter and returns it (none when there is none).
    NCFileChapitre* PremierChapitre();
    // Header, "Version" chapter and format version of the chapters read: 0, 2, 4 or 5.
    int VerifieEnTeteEtVersion();
    // The start of a load: the name kept, the file's chapters read and checked; 0, or the
    // code of Charge (5 for an empty name) with the stream at rest.
    int DebutCharge(const CString& nom);
    // The end of a load: chapters emptied, the object unmodified unless a minor version
    // different from the object's was converted; the stream at rest.
    void FinCharge(bool differente, bool majeure);

    FILE* m_pFlux = nullptr;
    CString m_sNomEnTete;
    CString m_sVersionObjet;
    CString m_sVersionLue;
    CString m_sVersionFormat;
    int m_nMode = MODE_Repos;
    bool m_bConvertit = true;
    static unsigned int BorneNombreLu(unsigned int nombre, unsigned int maximum)
    {
        return nombre < maximum ? nombre : maximum;
    }
    unsigned int NombreLignesCourantes() const
    {
        // Through the reading view: taking the lines to change would stop the key index.
        const NCFileChapitre* chapitre = m_pChapitreCourant;
        return chapitre ? chapitre->GetLignes().GetNombre() : 0;
    }

    NCListeS<NCFileChapitre> m_chapitres;
    NCFileChapitre* m_pChapitreCourant = nullptr;
    CString m_sPrefixe;
    // Chapter cursor: the node of the chapter last found and its index.
    NCNoeudListeS<NCFileChapitre>* m_pNoeudCurseur = nullptr;
    UINT m_nIndiceCurseur = 0;
    CString m_sNomFichier;
    bool m_bModifie = false;
    int m_nLignesLues = 0;
    std::vector<CString> m_erreursLecture;
    // The file a save writes, whose stream m_pFlux is while the save runs.
    FichierSortie m_sortie;
};

template <class T>
int NCFile::EchangeListe(const char* cle, NCListe<T>& liste)
{
    unsigned int nombre = m_nMode == MODE_Ecriture ? liste.GetNombre() : 0;
    if (EchangeNonSigne(CString(cle) + " taille", nombre) != 4) return 0;
    // Each element is one line of the chapter: a damaged count cannot claim more.
    if (m_nMode == MODE_Lecture) nombre = BorneNombreLu(nombre, NombreLignesCourantes());
    int resultat = 4;
    bool manque = false;
    CString cleElement;
    for (unsigned int i = 0; i < nombre; ++i) {
        T* element = liste.Element(i);
        if (!element) continue;
        cleElement.Format("%s %d", cle, int(i));
        resultat = EchangeObjet(cleElement, static_cast<NCObjetFile&>(*element));
        if (m_nMode == MODE_Lecture && resultat == ECHANGE_Absent && !manque) {
            manque = true; // said once a list
            CString texte;
            texte.Format("the list counts %u elements and has no line \"%s\"", nombre, cleElement.c_str());
            SignaleErreurLecture(CString(cle) + " taille", texte);
        }
    }
    return resultat;
}

template <class T>
int NCFile::EchangeListeObjets(const char* cle, NCListe<T>& liste)
{
    if (m_nMode == MODE_Lecture) liste.RAZ();
    unsigned int nombre = liste.GetNombre();
    if (EchangeNonSigne(CString(cle) + " taille", nombre) != 4) return 0;
    // Each element has a chapter of its own: a damaged count cannot claim more.
    if (m_nMode == MODE_Lecture) nombre = BorneNombreLu(nombre, m_chapitres.GetNombre());
    int resultat = 4;
    CString nom;
    for (unsigned int i = 0; i < nombre; ++i) {
        T* element = m_nMode == MODE_Ecriture ? liste.Element(i) : liste.AjouteElement();
        if (!element) continue;
        nom.Format("%s %d", cle, int(i));
        EntreSousSection(nom);
        resultat = static_cast<NCObjetFile&>(*element).Echange(*this);
        SortSousSection();
    }
    return resultat;
}

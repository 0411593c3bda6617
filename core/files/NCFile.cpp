/*
 * Loads and saves objects as chapters of "key = value" lines, one exchange routine serving both
 * directions according to m_nMode. A load splits the file into chapters in memory, checks the
 * header and versions, then lets EchangeSection choose the chapter where the keyed calls look up
 * their lines. A save opens a stream through m_sortie, and the same calls print to it in the order
 * they are made. m_pChapitreCourant and m_sPrefixe carry the position between calls, so a section
 * has to be selected before its keys are read.
 */
#include "core/files/NCFile.h"

#include "core/colours/NCCouleur.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/files/LignesTexte.h"
#include "core/files/NCUIntV.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/win32/OuvreFichier.h"

namespace {

const char* const MarqueSaut = "<saut>";

bool IsBlanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value with every line break (CR LF, or a lone LF or CR) written as "<saut>", so that a
// value never breaks the file.
void EchappeSauts(const CString& valeur, std::string& sortie)
{
    const std::string& texte = valeur.str();
    sortie.clear();
    sortie.reserve(texte.size());
    for (size_t i = 0; i < texte.size(); ++i) {
        char c = texte[i];
        if (c != '\r' && c != '\n') {
            sortie += c;
            continue;
        }
        // CR LF counts as one break: "a\r\nb\nc" becomes "a<saut>b<saut>c".
        if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        sortie += MarqueSaut;
    }
}

bool ASauts(const CString& valeur) { return valeur.str().find_first_of("\r\n") != std::string::npos; }

// The value read with every "<saut>" turned back into CR LF.
CString RestaureSauts(const CString& valeur)
{
    CString texte(valeur);
    // The search for '<' spares the replacement for values that cannot hold a mark.
    if (texte.Find('<') >= 0) texte.Replace(MarqueSaut, "\r\n");
    return texte;
}

// Prefix "A" and name "B" give "A:B", the form EchangeSection writes between brackets and looks up
// again on reading.
CString NomComplet(const CString& prefixe, const CString& nom) { return prefixe.IsEmpty() ? nom : prefixe + ":" + nom; }

// "2.1" and "2.7" both give "2"; a version without a point gives an empty string.
CString VersionMajeure(const CString& version)
{
    int point = version.Find('.');
    return point < 0 ? CString() : version.Left(point);
}

} // namespace

NCFile::NCFile() : m_sVersionFormat("0.2") {}

NCFile::NCFile(const CString& nomEnTete, const CString& versionObjet)
    : m_sNomEnTete(nomEnTete), m_sVersionObjet(versionObjet), m_sVersionFormat("0.2")
{
}

NCFile::~NCFile()
{
    // Only an exchange routine interrupted by a thrown integer leaves a stream open. A save's
    // stream belongs to its file, which drops the unfinished save and keeps the target.
    if (m_pFlux && m_pFlux != m_sortie.GetFlux()) std::fclose(m_pFlux);
}

int NCFile::Echange(NCFile&) { return 0; }

bool NCFile::IsModifie() const { return m_bModifie; }

void NCFile::SetModifie(bool modifie) { m_bModifie = modifie; }

// The copy keeps the argument apart from m_sNomFichier, which OuvreEcriture assigns while it still
// uses the name.
int NCFile::Sauve() { return SauveSous(CString(m_sNomFichier)); }

// The object is its own file: a derived class overrides Echange and receives itself as the stream
// to exchange with.
int NCFile::EchangeFichier() { return Echange(*this); }

// Charge calls this instead of EchangeFichier for another major version; this base form reads
// nothing, so a class with older layouts has to override it.
int NCFile::EchangeAncienneVersion(const CString&) { return 0; }

void NCFile::Reserve() {}

void NCFile::ConvertitVersion(const CString&) {}

// ---- reading ----

bool NCFile::LitLigne(NCFileString& ligne)
{
    // Clearing first lets LitChapitres reuse a line it has moved from, and a line still empty
    // after the loop is the sign of the end of the file.
    ligne.Efface();
    if (!m_pFlux) return false;
    std::string_view lue;
    while (LitLigneVue(m_pFlux, lue)) {
        // Blank lines count too, so the number reported matches the line's place in the file.
        ++m_nLignesLues;
        size_t debut = 0;
        size_t fin = lue.size();
        while (debut < fin && IsBlanc(lue[debut])) ++debut;
        while (fin > debut && IsBlanc(lue[fin - 1])) --fin;
        if (fin == debut) continue;
        ligne.SetBrut(CString(lue.substr(debut, fin - debut)));
        break;
    }
    ligne.Analyse();
    ligne.SetNumeroLigne(m_nLignesLues);
    return !ligne.IsEmpty();
}

// A literal 0 as first argument selects this overload, since an exact int match beats the
// conversion to a null key.
void NCFile::SignaleErreurLecture(int ligne, const char* texte)
{
    CString message;
    if (ligne > 0)
        message.Format("%s line %d: %s", m_sNomFichier.c_str(), ligne, texte);
    else
        message.Format("%s: %s", m_sNomFichier.c_str(), texte);
    m_erreursLecture.push_back(message);
}

void NCFile::SignaleErreurLecture(const char* cle, const char* texte)
{
    // The place is named as closely as possible: the line when the key exists, else the current
    // chapter, else the file alone. The text of the value is quoted from the line, since the
    // caller's variable may not have taken it.
    const NCFileString* ligne = cle ? LigneLue(cle) : nullptr;
    CString message;
    if (ligne)
        message.Format("%s line %d: %s = %s: %s", m_sNomFichier.c_str(), ligne->GetNumeroLigne(), ligne->Cle().c_str(),
                       ligne->Valeur().c_str(), texte);
    else if (m_pChapitreCourant)
        message.Format("%s, chapter [%s]: %s", m_sNomFichier.c_str(), m_pChapitreCourant->GetNom().c_str(), texte);
    else
        message.Format("%s: %s", m_sNomFichier.c_str(), texte);
    m_erreursLecture.push_back(message);
}

int NCFile::LitChapitres(const CString& nom, int n)
{
    // The mode stays at rest until the file is open, so a failed opening leaves no chapters, no
    // earlier errors and no reading mode behind.
    m_nMode = MODE_Repos;
    VideChapitres();
    m_erreursLecture.clear();
    m_nLignesLues = 0;
    m_pFlux = OuvreFichier(nom, "rt");
    if (!m_pFlux) return STATUT_NonOuvert;
    m_nMode = MODE_Lecture;
    m_pChapitreCourant = nullptr;

    int resultat = STATUT_Charge;
    int nombre = 0;
    NCFileString ligne;
    while (LitLigne(ligne)) {
        if (ligne.GetType() == NCFileString::TYPE_Chapitre) {
            NCFileChapitre* chapitre = m_chapitres.AjouteElement();
            chapitre->SetNom(ligne.Cle());
            m_pChapitreCourant = chapitre;
        } else {
            // Before the first chapter a header line alone is accepted. It opens a chapter named
            // "EnTete", which becomes the first one, where VerifieEnTeteEtVersion has
            // EchangeEnTete look. Further lines join it until the next chapter line.
            if (!m_pChapitreCourant) {
                if (ligne.GetType() != NCFileString::TYPE_EnTete) {
                    resultat = STATUT_LigneHorsChapitre;
                    break;
                }
                m_pChapitreCourant = m_chapitres.AjouteElement();
                m_pChapitreCourant->SetNom("EnTete");
            }
            m_pChapitreCourant->AjouteLigne(std::move(ligne));
        }
        if (n != 0 && ++nombre > n) break;
    }
    // The lines are now in memory, so the exchange calls that follow need no stream; m_nMode stays
    // MODE_Lecture for them.
    std::fclose(m_pFlux);
    m_pFlux = nullptr;
    return resultat;
}

NCFileChapitre* NCFile::ChercheChapitre(const CString& nom)
{
    CString cherche(nom);
    cherche.MakeLower();
    // The first of several chapters with the same name wins. On a miss the cursor ends null and
    // the index equals the number of chapters.
    m_nIndiceCurseur = 0;
    for (m_pNoeudCurseur = m_chapitres.GetPremier(); m_pNoeudCurseur;
         m_pNoeudCurseur = m_pNoeudCurseur->Suivant(), ++m_nIndiceCurseur)
        if (m_pNoeudCurseur->valeur.GetNomMinuscule() == cherche) return &m_pNoeudCurseur->valeur;
    return nullptr;
}

NCFileChapitre* NCFile::PremierChapitre()
{
    m_nIndiceCurseur = 0;
    m_pNoeudCurseur = m_chapitres.GetPremier();
    return m_pNoeudCurseur ? &m_pNoeudCurseur->valeur : nullptr;
}

void NCFile::VideChapitres()
{
    m_chapitres.Vide();
    // Both pointers refer to elements of the list just emptied and would dangle if kept.
    m_pChapitreCourant = nullptr;
    m_pNoeudCurseur = nullptr;
    m_nIndiceCurseur = 0;
}

const NCFileString* NCFile::LigneLue(const char* cle) const
{
    // Outside a load, or after a section that was not found, there is no line to give; the keyed
    // exchangers turn this into ECHANGE_Absent and leave the value alone.
    if (m_nMode != MODE_Lecture || !m_pChapitreCourant) return nullptr;
    return m_pChapitreCourant->ChercheCle(cle);
}

// ---- writing ----

void NCFile::SautLignes(int n)
{
    // The test lets code shared by both directions, such as EntreSousSection, ask for line ends
    // during a load without effect.
    if (m_nMode != MODE_Ecriture || !m_pFlux) return;
    for (int i = 0; i < n; ++i) std::fputc('\n', m_pFlux);
}

// Writes straight to m_pFlux without testing it, so it may be called in MODE_Ecriture alone, which
// OuvreEcriture sets once the stream is open.
int NCFile::EcritCle(const char* cle, const CString& valeur)
{
    if (!ASauts(valeur)) {
        std::fprintf(m_pFlux, "%s = %s\n", cle, valeur.c_str());
        return ECHANGE_Fait;
    }
    std::string echappe;
    EchappeSauts(valeur, echappe);
    std::fprintf(m_pFlux, "%s = %s\n", cle, echappe.c_str());
    return ECHANGE_Fait;
}

int NCFile::OuvreEcriture(const CString& nom)
{
    m_nMode = MODE_Repos;
    // The name is kept before the opening is tried, so GetNomFichier gives the new one even when
    // the save fails.
    m_sNomFichier = nom;
    // A previous save that was cut short is dropped before m_sortie takes a new target.
    m_sortie.Abandonne();
    if (nom.IsEmpty()) return STATUT_NonOuvert;
    if (!m_sortie.OuvreCible(nom)) return STATUT_NonOuvert;
    m_pFlux = m_sortie.GetFlux();
    m_nMode = MODE_Ecriture;
    return STATUT_Charge;
}

int NCFile::FermeEcriture()
{
    // m_sortie owns the stream and Termine finishes it, so this pointer is dropped first and the
    // destructor finds nothing to close.
    m_pFlux = nullptr;
    m_nMode = MODE_Repos;
    return m_sortie.Termine() ? STATUT_Charge : STATUT_NonOuvert;
}

// ---- sections ----

int NCFile::EchangeSection(const CString& nom)
{
    if (m_nMode == MODE_Ecriture) {
        SautLignes(2);
        if (m_sPrefixe.IsEmpty())
            std::fprintf(m_pFlux, "[%s]\n", nom.c_str());
        else
            std::fprintf(m_pFlux, "[%s:%s]\n", m_sPrefixe.c_str(), nom.c_str());
        SautLignes(1);
        return ECHANGE_Section;
    }
    if (m_nMode != MODE_Lecture) return ECHANGE_Absent;
    // A miss makes the current chapter null, so the keys asked for next are absent instead of
    // being taken from the previous section.
    m_pChapitreCourant = ChercheChapitre(NomComplet(m_sPrefixe, nom));
    if (!m_pChapitreCourant) return ECHANGE_Absent;
    m_pChapitreCourant->SetVisite(true);
    return ECHANGE_Section;
}

// Prefixes nest: inside "Corps 0", entering "Roue 1" gives the prefix "Corps 0:Roue 1" and selects
// the chapter "Corps 0:Roue 1:nouvelle_section". The prefix grows even when that chapter is
// missing, so SortSousSection is due in either case.
void NCFile::EntreSousSection(const CString& nom)
{
    SautLignes(2);
    m_sPrefixe = NomComplet(m_sPrefixe, nom);
    EchangeSection("nouvelle_section");
}

// Drops what follows the last ':', so "Corps 0:Roue 1" goes back to "Corps 0"; a name given to
// EntreSousSection must therefore hold no ':' itself. The current chapter is not restored: the
// parent has to select a section again before it reads further keys.
void NCFile::SortSousSection()
{
    int separateur = m_sPrefixe.ReverseFind(':');
    if (separateur < 0)
        m_sPrefixe.Empty();
    else
        m_sPrefixe = m_sPrefixe.Left(separateur);
}

// ---- header and versions ----

int NCFile::EchangeEnTete()
{
    if (m_nMode == MODE_Ecriture) {
        std::fprintf(m_pFlux, "[[%s]]\n", m_sNomEnTete.c_str());
        return ECHANGE_EnTete;
    }
    if (m_nMode != MODE_Lecture) return ECHANGE_Absent;
    // EchangeChaine overwrites its argument on reading, so a copy is compared and the expected
    // name survives. The first chapter must be the current one.
    CString nom(m_sNomEnTete);
    return EchangeChaine("EnTete", nom) == ECHANGE_Fait && nom == m_sNomEnTete ? ECHANGE_EnTete : ECHANGE_Absent;
}

int NCFile::EchangeVersionFormat()
{
    CString version(m_sVersionFormat);
    return EchangeChaine("Version ft", version) == ECHANGE_Fait && version == m_sVersionFormat ? ECHANGE_Version
                                                                                               : ECHANGE_Absent;
}

// The parameter is a copy because a reference to m_sVersionLue would be overwritten by the reading
// and then compared with itself. Without a "Version" key, m_sVersionLue keeps the expected version
// while the result is ECHANGE_Absent, which Charge handles like a minor difference.
int NCFile::EchangeVersion(CString versionAttendue)
{
    m_sVersionLue = versionAttendue;
    return EchangeChaine("Version", m_sVersionLue) == ECHANGE_Fait && m_sVersionLue == versionAttendue ? ECHANGE_Version
                                                                                                       : ECHANGE_Absent;
}

bool NCFile::IsVersionMajeureDifferente() const
{
    return VersionMajeure(m_sVersionLue) != VersionMajeure(m_sVersionObjet);
}

bool NCFile::IsVersionDifferente() const { return m_sVersionLue != m_sVersionObjet; }

// ---- whole files ----

int NCFile::SauveSous(const CString& nom)
{
    if (OuvreEcriture(nom) != STATUT_Charge) return STATUT_NonOuvert;
    // The order is the one VerifieEnTeteEtVersion expects: header, then the "Version" chapter with
    // the format version, then the data. Results are not tested here, as a write failure is
    // reported by FermeEcriture.
    EchangeEnTete();
    SautLignes(2);
    EchangeSection("Version");
    SautLignes(1);
    EchangeVersionFormat();
    EchangeVersion(m_sVersionObjet);
    SautLignes(2);
    EchangeFichier();
    if (FermeEcriture() != STATUT_Charge) return STATUT_NonOuvert;
    // Reached once the target has been replaced, so a failed save leaves the modified flag as it
    // was.
    SetModifie(false);
    return STATUT_Charge;
}

// On success "Version" is left as the current chapter, which the call to EchangeVersion in Charge
// and IsVersionCourante relies on. Each refusal records its reason before returning.
int NCFile::VerifieEnTeteEtVersion()
{
    m_pChapitreCourant = PremierChapitre();
    if (!m_pChapitreCourant) {
        SignaleErreurLecture(0, "the file holds no chapter");
        return STATUT_EnTete;
    }
    if (EchangeEnTete() != ECHANGE_EnTete) {
        CString texte;
        texte.Format("it does not begin with the header [[%s]]", m_sNomEnTete.c_str());
        SignaleErreurLecture(0, texte);
        return STATUT_EnTete;
    }
    if (EchangeSection("Version") != ECHANGE_Section) {
        SignaleErreurLecture(0, "it has no [Version] chapter");
        return STATUT_SansVersion;
    }
    if (EchangeVersionFormat() != ECHANGE_Version) {
        CString texte;
        texte.Format("its format version is not %s", m_sVersionFormat.c_str());
        SignaleErreurLecture("Version ft", texte);
        return STATUT_VersionFormat;
    }
    return STATUT_Charge;
}

int NCFile::DebutCharge(const CString& nom)
{
    m_nMode = MODE_Repos;
    if (nom.IsEmpty()) return STATUT_EnTete;
    m_sNomFichier = nom;
    const int lu = LitChapitres(nom, 0);
    if (lu == STATUT_NonOuvert) {
        SignaleErreurLecture(0, CString("it cannot be opened: ") + std::strerror(errno));
        return STATUT_EnTete;
    }
    // No chapter exists when this happens, so the check below also reports that the file holds no
    // chapter, and the load ends with STATUT_EnTete rather than STATUT_LigneHorsChapitre.
    if (lu == STATUT_LigneHorsChapitre) SignaleErreurLecture(m_nLignesLues, "a line stands before the first chapter");
    int statut = VerifieEnTeteEtVersion();
    if (statut != STATUT_Charge) m_nMode = MODE_Repos;
    return statut;
}

void NCFile::FinCharge(bool differente, bool majeure)
{
    // The chapters go before any conversion, so ConvertitVersion works on the object's data and
    // can no longer look up keys.
    VideChapitres();
    SetModifie(false);
    if (m_bConvertit && differente && !majeure) {
        ConvertitVersion(m_sVersionLue);
        // The converted data no longer matches the file on disk, so the object counts as modified.
        SetModifie(true);
    }
    m_nMode = MODE_Repos;
}

// For an object at "2.3", a file at "2.3" goes through EchangeFichier; one at "2.1" does too, then
// through ConvertitVersion, and ends modified; one at "1.9" goes to EchangeAncienneVersion
// instead. With conversion off, all three take EchangeFichier. Unreadable values do not change the
// result: it is STATUT_Charge, and GetErreursLecture holds the reports.
int NCFile::Charge(const CString& nom)
{
    if (int statut = DebutCharge(nom)) return statut;
    bool differente = EchangeVersion(m_sVersionObjet) != ECHANGE_Version;
    bool majeure = IsVersionMajeureDifferente();
    if (m_bConvertit && differente && majeure)
        EchangeAncienneVersion(m_sVersionLue);
    else
        EchangeFichier();
    FinCharge(differente, majeure);
    return STATUT_Charge;
}

int NCFile::VerifieType(const CString& nom)
{
    m_nMode = MODE_Repos;
    if (nom.IsEmpty()) return STATUT_EnTete;
    // The result is not needed: a file that cannot be opened leaves no chapter, and the check then
    // answers STATUT_EnTete. The object's chapters and read errors are replaced by those of this
    // file.
    LitChapitres(nom, 20);
    int statut = VerifieEnTeteEtVersion();
    m_nMode = MODE_Repos;
    return statut;
}

bool NCFile::IsVersionCourante(const CString& nom)
{
    m_nMode = MODE_Repos;
    if (nom.IsEmpty()) return false;
    LitChapitres(nom, 20);
    // The version read stays that of the last load.
    CString versionLue(m_sVersionLue);
    // The version is compared once the check has passed, since the check is what selects its
    // chapter.
    bool courante = VerifieEnTeteEtVersion() == STATUT_Charge && EchangeVersion(m_sVersionObjet) == ECHANGE_Version;
    m_sVersionLue = versionLue;
    m_nMode = MODE_Repos;
    return courante;
}

// ---- keyed exchange ----

int NCFile::EchangeChaine(const char* cle, CString& valeur)
{
    if (m_nMode == MODE_Ecriture) return EcritCle(cle, valeur);
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    valeur = RestaureSauts(ligne->Valeur());
    return ECHANGE_Fait;
}

int NCFile::EchangeEntier(const char* cle, int& valeur)
{
    if (m_nMode == MODE_Ecriture) {
        std::fprintf(m_pFlux, "%s = %d\n", cle, valeur);
        return ECHANGE_Fait;
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    // The key was found, so the result is ECHANGE_Fait even when its text is no number; the
    // failure shows in GetErreursLecture. The other exchangers that report a bad value do the
    // same.
    if (!ligne->LitEntier(valeur)) SignaleErreurLecture(cle, "not a number");
    return ECHANGE_Fait;
}

int NCFile::EchangeNonSigne(const char* cle, unsigned int& valeur)
{
    if (m_nMode == MODE_Ecriture) {
        std::fprintf(m_pFlux, "%s = %d\n", cle, int(valeur));
        return ECHANGE_Fait;
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    if (!ligne->LitNonSigne(valeur)) SignaleErreurLecture(cle, "not a number of at least 0");
    return ECHANGE_Fait;
}

int NCFile::EchangeReel(const char* cle, float& valeur)
{
    if (m_nMode == MODE_Ecriture) {
        // Fixed notation with six decimals: 0.5 is written "0.500000".
        std::fprintf(m_pFlux, "%s = %f\n", cle, double(valeur));
        return ECHANGE_Fait;
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    if (!ligne->LitReel(valeur)) SignaleErreurLecture(cle, "not a number");
    return ECHANGE_Fait;
}

int NCFile::EchangeDouble(const char* cle, double& valeur)
{
    if (m_nMode == MODE_Ecriture) {
        // Scientific notation keeps seven significant digits whatever the size: 1234.5 is written
        // "1.234500e+03".
        std::fprintf(m_pFlux, "%s = %e\n", cle, valeur);
        return ECHANGE_Fait;
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    if (!ligne->LitDouble(valeur)) SignaleErreurLecture(cle, "not a number");
    return ECHANGE_Fait;
}

int NCFile::EchangeBooleen(const char* cle, bool& valeur)
{
    if (m_nMode == MODE_Ecriture) {
        std::fprintf(m_pFlux, "%s = %d\n", cle, valeur ? 1 : 0);
        return ECHANGE_Fait;
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    if (!ligne->LitBooleen(valeur)) SignaleErreurLecture(cle, "not 0 or 1");
    return ECHANGE_Fait;
}

int NCFile::EchangeAngle(const char* cle, float& radians)
{
    if (m_nMode == MODE_Ecriture) {
        // A scratch NCFileString builds the text, so the form of a value belongs to that class: a
        // change in SetAngle needs its match in LitAngle. The vector and array exchangers work the
        // same way.
        NCFileString texte;
        texte.SetAngle(radians);
        return EcritCle(cle, texte.Valeur());
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    if (!ligne->LitAngle(radians)) SignaleErreurLecture(cle, "not an angle");
    return ECHANGE_Fait;
}

int NCFile::EchangeVecteur3D(const char* cle, NCVecteur3D& v)
{
    if (m_nMode == MODE_Ecriture) {
        NCFileString texte;
        texte.SetVecteur3D(v);
        return EcritCle(cle, texte.Valeur());
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    if (!ligne->LitVecteur3D(v)) SignaleErreurLecture(cle, "not three numbers");
    return ECHANGE_Fait;
}

int NCFile::EchangeVecteur2D(const char* cle, NCVecteur2D& v)
{
    if (m_nMode == MODE_Ecriture) {
        NCFileString texte;
        texte.SetVecteur2D(v);
        return EcritCle(cle, texte.Valeur());
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    if (!ligne->LitVecteur2D(v)) SignaleErreurLecture(cle, "not two numbers");
    return ECHANGE_Fait;
}

// The caller owns valeurs, which must hold n floats in both directions; EchangeRepere passes 3.
int NCFile::EchangeTabReels(const char* cle, int n, float* valeurs)
{
    if (m_nMode == MODE_Ecriture) {
        NCFileString texte;
        texte.SetTabReels(valeurs, n);
        return EcritCle(cle, texte.Valeur());
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    ligne->LitTabReels(valeurs, n);
    return ECHANGE_Fait;
}

int NCFile::EchangeTabEntiers(const char* cle, int n, int* valeurs)
{
    if (m_nMode == MODE_Ecriture) {
        NCFileString texte;
        texte.SetTabEntiers(valeurs, n);
        return EcritCle(cle, texte.Valeur());
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    ligne->LitTabEntiers(valeurs, n);
    return ECHANGE_Fait;
}

int NCFile::EchangeTabAngles(const char* cle, int n, float* radians)
{
    if (m_nMode == MODE_Ecriture) {
        NCFileString texte;
        texte.SetTabAngles(radians, n);
        return EcritCle(cle, texte.Valeur());
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    ligne->LitTabAngles(radians, n);
    return ECHANGE_Fait;
}

int NCFile::EchangePlages(const char* cle, int n, int* plages)
{
    if (m_nMode == MODE_Ecriture) {
        NCFileString texte;
        texte.SetPlages(n, plages);
        return EcritCle(cle, texte.Valeur());
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    ligne->LitPlages(n, plages);
    return ECHANGE_Fait;
}

// The leading :: picks the free function; without it the name would find this member, which does
// not take three arguments.
int NCFile::EchangeCouleur(const char* cle, NCCouleur& couleur) { return ::EchangeCouleur(*this, cle, couleur); }

int NCFile::EchangeUIntV(const char* cle, NCUIntV& v)
{
    if (m_nMode == MODE_Ecriture) {
        NCFileString texte;
        texte.SetUIntV(v);
        return EcritCle(cle, texte.Valeur());
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    ligne->LitUIntV(v);
    return ECHANGE_Fait;
}

// The object's text may contain line breaks: EcritCle escapes them, and they are restored before
// LitValeur sees the text.
int NCFile::EchangeObjet(const char* cle, NCObjetFile& objet)
{
    if (m_nMode == MODE_Ecriture) {
        CString texte;
        objet.EcritValeur(texte);
        return EcritCle(cle, texte);
    }
    const NCFileString* ligne = LigneLue(cle);
    if (!ligne) return ECHANGE_Absent;
    objet.LitValeur(RestaureSauts(ligne->Valeur()));
    return ECHANGE_Fait;
}

// With cle "arc" the keys are "arc center", "arc start", "arc end" and "arc direction". The four
// results are dropped, so a missing key shows only in its value being unchanged.
int NCFile::EchangeArc2D(const char* cle, NCVecteur2D& centre, NCVecteur2D& debut, NCVecteur2D& fin,
                         unsigned int& direction)
{
    const CString base(cle);
    EchangeVecteur2D(base + " center", centre);
    EchangeVecteur2D(base + " start", debut);
    EchangeVecteur2D(base + " end", fin);
    EchangeNonSigne(base + " direction", direction);
    return ECHANGE_Fait;
}

int NCFile::EchangeRepere(const char* cle, NCRepere3D& repere)
{
    CString cleLigne;
    for (int j = 1; j <= 4; ++j) {
        // Column j, counted from 1, goes with key j - 1, so the origin in column 4 is "<cle> 3".
        // Filling the array from the frame supplies the values to write.
        float ligne[3] = {repere(1, j), repere(2, j), repere(3, j)};
        cleLigne.Format("%s %d", cle, j - 1);
        // EchangeTabReels gives ECHANGE_Fait when writing too, so the mode is tested before the
        // frame is changed. An absent line leaves its column as it was, which EchangeRepereStrict
        // relies on for its copy.
        if (EchangeTabReels(cleLigne, 3, ligne) == ECHANGE_Fait && m_nMode == MODE_Lecture)
            for (int i = 1; i <= 3; ++i) repere(i, j) = ligne[i - 1];
    }
    return ECHANGE_Fait;
}

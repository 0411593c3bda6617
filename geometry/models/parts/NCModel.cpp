/*
 * Runs an outside decoder on the model file and reads the binary file of records it exchanges into
 * a list of entities that the model owns. LitFichierInterface loops over LitCode, handles the two
 * header records itself and passes other codes to LitEntite, which relies on LitEnregistrement to
 * create and fill the entity. VerifieFichierInterface uses the same record reader to judge a file,
 * then empties the model. The byte order found by LitCode is kept in m_bPermute, which both loops
 * reset before reading.
 */
#include "geometry/models/parts/NCModel.h"

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "geometry/models/entities/CreeEntite.h"
#include "core/preferences/NCTolDefautLib.h"
#include "geometry/models/lecture/LectureInterface.h"
#include "geometry/models/parts/LanceProgramme.h"
#include "geometry/models/parts/VerrouDecodage.h"
#include "platform/win32/WinFile.h"
#include "services/paths/CheminsUtilisateur.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/Avertissements.h"
#include "services/messages/NumerosSimulateur.h"

namespace {
constexpr int kDossierTravail = 14;
constexpr int kTolerancePiece = 11;
constexpr int kTolerancePieceRevolution = 12;

// The suite's programs are installed without the ".exe" that their names may carry.
CString SansSuffixeExe(const char* programme)
{
    CString nom(programme ? programme : "");
    const int n = nom.GetLength();
    // The length test leaves a name that is just ".exe" unchanged, where cutting it would give an
    // empty name.
    if (n > 4 && nom.Right(4).CompareNoCase(".exe") == 0) nom = nom.Left(n - 4);
    return nom;
}
} // namespace

NCModel::NCModel(int dossier)
    : m_nDossier(dossier), m_fTolerance(GetToleranceDefaut(kTolerancePiece)),
      m_fToleranceRevolution(GetToleranceDefaut(kTolerancePieceRevolution))
{
}

NCModel::~NCModel() { Vide(); }

CString NCModel::GetNomFormat(int format)
{
    // The position in the table is the format number used by GetFormatDepuisExtension and
    // LitFichierInterface, so entries must not be reordered. A number outside the table gives
    // "undefined".
    static const char* const kNoms[] = {"undefined", "IGES",  "Pro/ENGINEER", "IDEAS",    "CADDS",   "EUCLID",
                                        "CATIA",     "Bin",   "STL",          "STL Text", "STL Bin", "DXF",
                                        "MLD",       "ARBEL", "OVN TOOLS",    "OVN COL",  "CORVIN",  "OVN Profil",
                                        "VRML",      "STEP",  "Parasolid"};
    return CString(format >= 0 && format < int(std::size(kNoms)) ? kNoms[format] : "undefined");
}

// Matches the end of the name with ASCII capitals lowered, so "Piece.STP" gives 19. The result
// says whether the name was long enough to be examined, not whether its format is known: an
// unknown suffix returns true with format 0, while a name under five characters returns false and
// leaves format untouched.
bool NCModel::GetFormatDepuisExtension(int& format) const
{
    struct Suffixe {
        const char* texte;
        int format;
    };
    static const Suffixe kSuffixes[] = {
        {".pro", 2},   {".ide", 3},  {"_pd", 4},     {".c4x", 4},  {".c5", 4},   {".cad", 4},  {".stl", 8},
        {".dxf", 11},  {".bin", 7},  {".euc", 5},    {".dlv3", 6}, {".iges", 1}, {".igs", 1},  {".ige", 1},
        {".step", 19}, {".stp", 19}, {".arbel", 13}, {".too", 14}, {".rev", 17}, {".rgh", 17}, {"_col", 15},
        {".zb", 16},   {".mat", 16}, {".wrl", 18},   {".x_t", 20}, {".ncp", 21},
    };
    std::string nom = m_NomFichier.c_str();
    if (nom.size() < 5) return false;
    for (char& c : nom)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    format = 0;
    for (const Suffixe& s : kSuffixes) {
        const size_t n = std::strlen(s.texte);
        if (n <= nom.size() && nom.compare(nom.size() - n, n, s.texte) == 0) {
            format = s.format;
            break;
        }
    }
    return true;
}

CString NCModel::GetArgumentTolerance() const
{
    // The single-precision fifth of the tolerance, taken as a double and written with 30
    // significant digits in printf's %g style: a decoder may compare the text itself.
    char texte[64];
    // A tolerance of 0.5 gives "0.100000001490116119384765625": the product must stay in float, as
    // a double product would print other digits.
    std::snprintf(texte, sizeof texte, "%.30g", double(m_fTolerance * 0.2f));
    return CString(texte);
}

// Text for the warning shown when the start fails. LanceDecodeur passes the same values as
// separate arguments, so a change to one must be made in the other.
CString NCModel::GetLigneCommandeDecodeur(const char* programme) const
{
    const CString chemin = GetRepertoireInterfaces() + SansSuffixeExe(programme);
    const CString resultat = GetRepertoireUtilisateur(kDossierTravail) + CString("interfac.bin");
    const CString modele = ResoudCheminRaccourci(GetCheminComplet().c_str());
    return CString("\"") + chemin + CString("\" \"") + modele + CString("\" ") + GetArgumentTolerance() +
           CString(" -out \"") + resultat + CString("\"");
}

bool NCModel::LanceDecodeur(const char* programme)
{
    const CString chemin = GetRepertoireInterfaces() + SansSuffixeExe(programme);
    const CString resultat = GetRepertoireUtilisateur(kDossierTravail) + CString("interfac.bin");
    const CString modele = ResoudCheminRaccourci(GetCheminComplet().c_str());
    const std::string resultatHote = CheminHote(resultat.c_str()).c_str();
    // Held until the function returns, so it spans both the removal of the old result and the run
    // that writes the new one.
    VerrouDecodage verrou;
    // Without this, a decoder that wrote nothing would leave the result of an earlier run to be
    // taken for its own.
    std::remove(resultatHote.c_str());
    const std::vector<std::string> arguments = {CheminHote(modele.c_str()).c_str(), GetArgumentTolerance().c_str(),
                                                "-out", resultatHote};
    int code = -1;
    if (!LanceProgramme(CheminHote(chemin.c_str()).c_str(), arguments, code)) {
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::IMPOSSIBLE_LANCER_PROGRAMME,
                                  GetLigneCommandeDecodeur(programme).c_str());
        return false;
    }
    // A program that started but ended with another code gives false without a warning; the
    // message above concerns the start alone.
    return code == 0;
}

// The model owns its entities through the pointers in m_Entites, so each is deleted before the
// list is emptied. LibereDependances runs while they still exist. The planes in m_Plans are
// separate objects, copied by LitEntite.
void NCModel::Vide()
{
    LibereDependances();
    m_Plans.Vide();
    for (UINT i = 0; i < m_Entites.GetNombre(); ++i) delete *m_Entites.Element(i);
    m_Entites.Vide();
}

void NCModel::Reinitialise()
{
    // Must come before the lists are replaced, or the pointers to the entities would be lost
    // undeleted.
    Vide();
    m_Plans = NCListeD<NCCplane>();
    m_Entites = NCListeTabFixe<NCModelEntite*>(50);
}

NCModelEntite* NCModel::GetEntite(UINT i)
{
    NCModelEntite** e = i < m_Entites.GetNombre() ? m_Entites.Element(i) : nullptr;
    return e ? *e : nullptr;
}

int NCModel::GetNombreCouchesUtilisees() const
{
    int n = 0;
    for (int c : m_nCouches) n += c ? 1 : 0;
    return n;
}

// Reads one 32-bit code and finds the byte order of the file from it. Codes fit in 16 bits, so a
// value that is negative or above 0xFFFF means reversed bytes: 0x5600 then reads as 0x00560000.
// Once set, the swap applies to the rest of the file and is passed on through lecture.permute.
// False means that no whole word was left.
bool NCModel::LitCode(NCLectureEntites& lecture, int& code)
{
    int32_t mot = 0;
    if (fread(&mot, 4, 1, lecture.fichier) != 1) return false;
    if (!m_bPermute && (mot > 0xFFFF || mot < 0)) m_bPermute = 1;
    lecture.permute = m_bPermute;
    if (m_bPermute) InverseOctets(&mot, 1);
    code = mot;
    return true;
}

// Returns 1 only when the file cannot be opened. An unreadable record stops the loop, but the
// entities read before it are kept and the result is still 0.
int NCModel::LitFichierInterface(const char* chemin)
{
    FILE* fichier = OuvreFichier(chemin, "rb");
    if (!fichier) return 1;
    m_bPermute = 0;
    NCLectureEntites lecture;
    lecture.fichier = fichier;
    int code = 0;
    while (LitCode(lecture, code)) {
        if (code == 0x5600) {
            m_nEntete[0] = 0x5600;
            m_nEntete[1] = LitMot(lecture);
            // The second header word replaces the format for the values listed; with another
            // value, m_nFormat stays as it was.
            switch (m_nEntete[1]) {
            case 0x1620: m_nFormat = 5; break;
            case 0x6810: m_nFormat = 6; break;
            case 0x9230: m_nFormat = 2; break;
            case 0x9231: m_nFormat = 3; break;
            default: break;
            }
        } else if (code == 0x5800) {
            m_nEntete[2] = LitMot(lecture);
            m_nEntete[3] = LitMot(lecture);
            m_nEntete[4] = LitOctet(lecture);
        } else if (!LitEntite(lecture, code)) {
            break;
        }
    }
    fclose(fichier);
    // Worked out after the loop, because LitEnregistrement marks the layers as it reads the
    // records.
    m_bSansCouche = 1;
    for (int c : m_nCouches)
        if (c) m_bSansCouche = 0;
    return 0;
}

CString NCModel::GetCheminComplet() const { return GetCheminUtilisateur(m_nDossier, m_NomFichier.c_str()); }

// Reads in file order: the layer word, for all but three codes, then the entity's own data. Null
// means either an unknown code or a record that broke off; in the second case the entity is
// already in the model.
NCModelEntite* NCModel::LitEnregistrement(NCLectureEntites& lecture, int code, bool& avecCouche)
{
    int couche = -1;
    // Tested on the code as it stands in the file, before the conversion below can change it.
    avecCouche = code != 0x0000 && code != 0x0040 && code != 0x0080;
    if (avecCouche) couche = LitMot(lecture);
    code = ConvertitCodeEuclid(code);
    int codeInterne = 0, classe = 0;
    TypeEntiteDepuisCode(code, codeInterne, classe);
    NCModelEntite* entite = classe ? CreeEntite(classe) : nullptr;
    if (!entite) return nullptr;
    // Added before its data is read, so the model owns the entity and frees it even if the reading
    // fails.
    AjouteEntite(entite);
    // The range is that of the m_nCouches table. A layer of 300 marks nothing there and is stored
    // as -1, like a record without a layer.
    if (couche >= 0 && couche <= 255) {
        m_nCouches[couche] = 1;
        entite->m_nCouche = static_cast<short>(couche);
    } else {
        entite->m_nCouche = -1;
    }
    if (classe == 22 || classe == 27) lecture.format = m_nFormat;
    lecture.invalide = false;
    entite->Lit(lecture, codeInterne);
    if (lecture.invalide) {
        // The record is kept as far as it was read; what follows cannot be trusted.
        lecture.invalide = false;
        return nullptr;
    }
    return entite;
}

bool NCModel::LitEntite(NCLectureEntites& lecture, int code)
{
    bool avecCouche = false;
    NCModelEntite* entite = LitEnregistrement(lecture, code, avecCouche);
    if (!entite) {
        AfficheAvertissement(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                             MsgSimulationImpossible::ENTITE_ILLISIBLE);
        return false;
    }
    // The plane is copied by value, so m_Plans does not depend on the entity's lifetime.
    if (entite->GetClasse() == NCCplane::CLASSE) *m_Plans.AjouteElement() = *static_cast<NCCplane*>(entite);
    return true;
}

// Reads until five records with a layer have been accepted, a record fails or the file ends; a
// shorter file whose records are all readable passes. It calls LitEnregistrement directly, so a
// bad file is refused without the warning of LitEntite. The model's earlier entities and planes do
// not survive the call.
bool NCModel::VerifieFichierInterface()
{
    if (m_NomFichier.IsEmpty()) return false;
    FILE* fichier = OuvreFichier(GetCheminComplet().c_str(), "rb");
    if (!fichier) return false;
    m_Plans.Vide();
    m_bPermute = 0;
    NCLectureEntites lecture;
    lecture.fichier = fichier;
    // The check reads records only to judge them: the layers they name are not the model's.
    int couches[256];
    std::memcpy(couches, m_nCouches, sizeof couches);
    bool valide = true;
    int avecCouches = 0;
    int code = 0;
    while (valide && avecCouches < 5 && LitCode(lecture, code)) {
        if (code == 0) {
            valide = false;
        } else if (code == 0x5600) {
            m_nEntete[0] = 0x5600;
            m_nEntete[1] = LitMot(lecture);
        } else if (code == 0x5800) {
            m_nEntete[2] = 0x5800;
            m_nEntete[3] = LitMot(lecture);
            m_nEntete[4] = LitMot(lecture);
            // The record ends with its byte, as in LitFichierInterface.
            LitOctet(lecture);
        } else {
            bool avecCouche = false;
            if (!LitEnregistrement(lecture, code, avecCouche))
                valide = false;
            else if (avecCouche)
                ++avecCouches;
        }
    }
    fclose(fichier);
    // Deletes the entities that the check itself added, and must precede the return whatever the
    // verdict.
    Reinitialise();
    std::memcpy(m_nCouches, couches, sizeof couches);
    return valide;
}

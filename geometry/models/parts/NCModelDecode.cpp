// Loading a model by its format: decoder programs, model-entity files read directly, the
// VRML path; the contours of the surfaces read; the faceter launch.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/models/curves/NCLine.h"
#include "geometry/models/parts/LanceProgramme.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/models/parts/VerrouDecodage.h"
#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/models/surfaces/NCSurfaceTrimmee.h"
#include "platform/win32/WinFile.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/FonctionsChemin.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/Avertissements.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// The decoders and the faceter exchange files under fixed names in this one folder, which is why
// each launch here runs under a VerrouDecodage.
constexpr int kDossierTravail = 14;

CString CheminTravail(const char* nom) { return GetRepertoireUtilisateur(kDossierTravail) + CString(nom); }

// The segment runs from (a, b) to (c, d) in the surface's (u, v) parameters, not in space, hence
// the zero third coordinate.
void AjouteSegment(NCContour& contour, float a, float b, float c, float d)
{
    NCLine* ligne = new NCLine();
    ligne->m_P1 = NCVecteur3D(a, b, 0.0f);
    ligne->m_P2 = NCVecteur3D(c, d, 0.0f);
    *contour.m_Courbes.AjouteElement() = ligne;
}

} // namespace

NCModel& NCModel::operator=(const NCModel& autre)
{
    // Vide would destroy the source before the copy if the model were assigned to itself.
    if (&autre == this) return *this;
    Vide();
    m_nDossier = autre.m_nDossier;
    m_NomFichier = autre.m_NomFichier;
    m_nFormat = autre.m_nFormat;
    m_fTolerance = autre.m_fTolerance;
    m_fToleranceRevolution = autre.m_fToleranceRevolution;
    m_bSansCouche = autre.m_bSansCouche;
    m_bPermute = autre.m_bPermute;
    std::memcpy(m_nCouches, autre.m_nCouches, sizeof m_nCouches);
    m_Plans = autre.m_Plans;
    std::memcpy(m_nEntete, autre.m_nEntete, sizeof m_nEntete);
    return *this;
}

const char* NCModel::NomDecodeur(int format)
{
    switch (format) {
    case FORMAT_Iges: return "Pellick2000";
    case FORMAT_Cadds: return "Quennet2000";
    case FORMAT_Dxf: return "Dexmar";
    case FORMAT_Step: return "Stelvo8";
    case FORMAT_Parasolid: return "Brask";
    default: return nullptr;
    }
}

bool NCModel::IsFichierInterfaceDirect() const
{
    return m_nFormat == FORMAT_ProEngineer || m_nFormat == FORMAT_Ideas || m_nFormat == FORMAT_Catia ||
           m_nFormat == FORMAT_Bin;
}

// The listed formats count as loaded by their code alone, even before Decode runs, since Decode
// creates no entities for them. The others need at least one entry in the list, be it null as for
// VRML.
bool NCModel::IsCharge() const
{
    switch (m_nFormat) {
    case FORMAT_Stl:
    case FORMAT_StlTexte:
    case FORMAT_StlBinaire:
    case FORMAT_OutilsOvn:
    case FORMAT_Step: return true;
    default: return m_Entites.GetNombre() > 0;
    }
}

NCCplane NCModel::GetPlan(UINT i)
{
    NCCplane* plan = i < m_Plans.GetNombre() ? m_Plans.Element(i) : nullptr;
    return plan ? *plan : NCCplane();
}

int NCModel::DecodeParDecodeur(int format, bool verifie)
{
    // From the decoder's start to the read of its result: another simulator's decoding
    // would replace the result in between.
    VerrouDecodage verrou;
    if (!LanceDecodeur(NomDecodeur(format))) return 1;
    const CString resultat = CheminTravail("interfac.bin");
    // A decoder that ends with 0 but leaves no result has failed all the same.
    if (!FichierLisible(resultat.c_str())) return 1;
    // VerifieFichierInterface reads the file the model names, so the name points to the decoder's
    // result for the check. The swap comes after the launch, which needs the real name, and is
    // undone on both ways out.
    const CString nom = m_NomFichier;
    m_NomFichier = resultat;
    // LitFichierInterface also returns 0 after stopping at a bad record, so without this check a
    // damaged result could load in part and count as a success.
    if (verifie && !VerifieFichierInterface()) {
        m_NomFichier = nom;
        return 1;
    }
    const int lu = LitFichierInterface(resultat.c_str());
    m_NomFichier = nom;
    if (lu != 0) return 1;
    PrepareContours();
    return 0;
}

// When the file does not open, the fingerprint is left as it was; after a read error it holds a
// partial hash. It therefore counts only when the result is true.
bool NCModel::Empreinte(const CString& chemin, EmpreinteFichier& empreinte)
{
    FILE* f = OuvreFichier(chemin.c_str(), "rb");
    if (!f) return false;
    // FNV-1a over the bytes.
    unsigned long long hachage = 14695981039346656037ull, taille = 0;
    unsigned char tampon[65536];
    size_t n = 0;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) {
        taille += n;
        for (size_t i = 0; i < n; ++i) hachage = (hachage ^ tampon[i]) * 1099511628211ull;
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
    const bool lu = !std::ferror(f);
    std::fclose(f);
    empreinte.taille = taille;
    empreinte.hachage = hachage;
    return lu;
}

bool NCModel::IsFichierFacettesDuModele() const
{
    EmpreinteFichier actuelle;
    // An empty name opens nothing; otherwise the whole file is read and hashed again at each call.
    return !m_sFichierFacettes.IsEmpty() && Empreinte(m_sFichierFacettes, actuelle) && actuelle == m_EmpreinteFacettes;
}

int NCModel::Decode()
{
    Vide();
    std::memset(m_nCouches, 0, sizeof m_nCouches);
    m_sFichierFacettes.Empty();
    if (m_NomFichier.IsEmpty()) return 1;
    if (m_nFormat == FORMAT_Indefini) {
        m_nFormat = DetecteFormat();
        // Detection can walk through the file's records by way of VerifieFichierInterface;
        // whatever it leaves in the layer flags is wiped so that only the load itself sets them.
        std::memset(m_nCouches, 0, sizeof m_nCouches);
        if (m_nFormat == FORMAT_Indefini) return 1;
    }
    switch (m_nFormat) {
    case FORMAT_Iges:
    case FORMAT_Parasolid: return DecodeParDecodeur(m_nFormat, true);
    case FORMAT_Cadds:
    case FORMAT_Dxf: return DecodeParDecodeur(m_nFormat, false);
    case FORMAT_Step: {
        const CString facettes = CheminTravail("interfac.bin_col");
        // The facet result of an earlier decoding must never pass for this one's.
        const CString hote = CheminHote(facettes.c_str());
        // Held from the removal to the fingerprint, so that the bytes hashed are those this
        // decoder wrote.
        VerrouDecodage verrou;
        if (!hote.IsEmpty()) std::remove(hote.c_str());
        if (!LanceDecodeur(NomDecodeur(FORMAT_Step)) || !FichierLisible(facettes.c_str()) ||
            !Empreinte(facettes, m_EmpreinteFacettes))
            return 1;
        m_sFichierFacettes = facettes;
        return 0;
    }
    case FORMAT_Vrml:
        // The null entry makes the model count as loaded; every walk skips it.
        *m_Entites.AjouteElement() = nullptr;
        return LitVrmlCouches();
    case FORMAT_ProEngineer:
    case FORMAT_Ideas:
    case FORMAT_Euclid:
    case FORMAT_Catia:
    case FORMAT_Bin:
        if (LitFichierInterface(GetCheminComplet().c_str()) != 0) return 1;
        PrepareContours();
        return 0;
    case FORMAT_StlTexte:
    case FORMAT_StlBinaire:
    case FORMAT_OutilsOvn:
    case FORMAT_ColOvn:
    case FORMAT_Corvin:
    case FORMAT_ProfilOvn:
    case FORMAT_ProfilSansEnTete:
    case FORMAT_ProfilOutil: return 0;
    // Besides unknown codes this takes FORMAT_Stl, FORMAT_Mld and FORMAT_Arbel. A plain STL code
    // fails here because DetecteFormat has to settle it first as text (9) or binary (10).
    default: return 1;
    }
}

int NCModel::ChangeFichier(const char* nom, int format)
{
    const CString ancien = m_NomFichier;
    m_NomFichier = nom ? nom : "";
    m_nFormat = format;
    // DetecteFormat gives up its fallback tests when the first header word is not zero, so a word
    // left by the previous file would spoil the detection of the new one.
    m_nEntete[0] = m_nEntete[1] = 0;
    const int resultat = Decode();
    if (resultat == 1) {
        m_NomFichier = ancien;
        // Decode may have replaced a requested 0 by the code it detected: asked with 0, an IGES
        // file whose decoder fails leaves 1 here, and 0 is put back. The former entities are not
        // restored.
        m_nFormat = format;
    }
    PrepareContours();
    return resultat;
}

NCListeTabFixe<int>* NCModel::GetCouchesUtilisees()
{
    NCListeTabFixe<int>* liste = new NCListeTabFixe<int>(20);
    if (m_nFormat == FORMAT_Indefini) m_nFormat = DetecteFormat();
    switch (m_nFormat) {
    case FORMAT_Indefini:
    case FORMAT_ProEngineer:
    case FORMAT_Ideas:
    case FORMAT_Euclid:
    case FORMAT_Stl:
    case FORMAT_StlTexte:
    case FORMAT_Mld:
    case FORMAT_Arbel:
    case FORMAT_OutilsOvn:
    case FORMAT_ColOvn:
    case FORMAT_Corvin:
    case FORMAT_ProfilOvn:
    case FORMAT_Step:
    case FORMAT_ProfilSansEnTete:
    case FORMAT_ProfilOutil: return liste;
    default: break;
    }
    // For VRML the null entry that Decode adds also keeps later calls from decoding again.
    if (m_Entites.GetNombre() == 0) Decode();
    for (int n = 0; n < 256; ++n)
        if (m_nCouches[n]) *liste->AjouteElement() = n;
    return liste;
}

void NCModel::PrepareContours()
{
    for (UINT i = 0; i < m_Entites.GetNombre(); ++i) {
        NCModelEntite* entite = *m_Entites.Element(i);
        if (!entite || !entite->IsSurface()) continue;
        NCSurface* surface = static_cast<NCSurface*>(entite);
        if (surface->m_Contours.GetNombre() > 0) continue;
        if (surface->GetClasse() == NCSurfaceTrimmee::CLASSE) {
            NCSurfaceTrimmee* trimmee = static_cast<NCSurfaceTrimmee*>(surface);
            // For CATIA the borders are treated before the segments are built, since these copy
            // the points as they stand.
            if (m_nFormat == 6) trimmee->AllegeBords(0.1f);
            for (const NCBoucleUV& boucle : trimmee->m_Boucles) {
                NCContour* contour = surface->m_Contours.AjouteElement();
                for (const NCPolyligneUV& ligne : boucle.m_Polylignes) {
                    // A polyline of n points gives n - 1 segments, so 4 points give 3; starting at
                    // 1 lets an empty or one-point polyline give none.
                    for (size_t k = 1; k < ligne.m_Points.size(); ++k) {
                        const NCPointUV& p = ligne.m_Points[k - 1];
                        const NCPointUV& q = ligne.m_Points[k];
                        AjouteSegment(*contour, p.u, p.v, q.u, q.v);
                    }
                }
            }
        }
        // Reached by untrimmed surfaces and by trimmed ones without loops. The rectangle is closed
        // and walked in one direction: bounds u 0 to 1 and v 0 to 2 give (0,0), (1,0), (1,2),
        // (0,2) and back to (0,0).
        if (surface->m_Contours.GetNombre() == 0) {
            float u[2] = {0.0f, 0.0f}, v[2] = {0.0f, 0.0f};
            surface->GetBornes(u, v);
            NCContour* contour = surface->m_Contours.AjouteElement();
            AjouteSegment(*contour, u[0], v[0], u[1], v[0]);
            AjouteSegment(*contour, u[1], v[0], u[1], v[1]);
            AjouteSegment(*contour, u[1], v[1], u[0], v[1]);
            AjouteSegment(*contour, u[0], v[1], u[0], v[0]);
        }
        for (NCNoeudListeD<NCContour>* n = surface->m_Contours.GetPremier(); n; n = n->Suivant()) {
            n->valeur.SetSurface(surface);
            n->valeur.Finalise();
        }
    }
}

// LanceFaceteur shows this text in its warning but passes its arguments as a separate list, so a
// change to the options must be made in both places. The quotes keep paths with spaces in one
// piece.
CString NCModel::GetLigneCommandeFaceteur() const
{
    const CString programme = GetRepertoireLogiciels() + CString("Tessaly");
    const CString travail = GetRepertoireUtilisateur(kDossierTravail);
    return CString("\"") + programme + CString("\" -in \"") + travail + CString("interfac.prt\" -out \"") + travail +
           CString("interfac.col\" ");
}

bool NCModel::LanceFaceteur()
{
    VerrouDecodage verrou;
    const CString programme = GetRepertoireLogiciels() + CString("Tessaly");
    const std::vector<std::string> arguments = {"-in", CheminHote(CheminTravail("interfac.prt").c_str()).c_str(),
                                                "-out", CheminHote(CheminTravail("interfac.col").c_str()).c_str()};
    int code = -1;
    // False means the program could not be started, which is when the warning appears. A faceter
    // that ran and ended with a code other than 0 gives false without a message.
    if (!LanceProgramme(CheminHote(programme.c_str()).c_str(), arguments, code)) {
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::IMPOSSIBLE_LANCER_PROGRAMME,
                                  GetLigneCommandeFaceteur().c_str());
        return false;
    }
    return code == 0;
}

bool CompleteNomModele(const char* dossier, const char* base, CString& nom)
{
    if (!base || !*base) return false;
    const CString chemin = CString(dossier ? dossier : "") + CString("\\") + CString(base);
    // A folder can bear the base name, so it is ruled out here and the suffixes are still tried.
    if (FichierLisible(chemin.c_str()) && !IsRepertoire(chemin.c_str())) {
        nom = base;
        return true;
    }
    // The order decides between several matches: with both "part.igs" and "part.stl" present, the
    // first wins. The entry with the backslash looks for a file "_pd" inside a folder named as the
    // base.
    static const char* const kSuffixes[] = {".igs", ".bin", ".stl",  ".pro",  ".ide", "_pd", "\\_pd",
                                            ".dxf", ".euc", ".iges", ".step", ".too", "_col"};
    for (const char* suffixe : kSuffixes) {
        if (!FichierLisible((chemin + CString(suffixe)).c_str())) continue;
        nom = CString(base) + CString(suffixe);
        return true;
    }
    return false;
}

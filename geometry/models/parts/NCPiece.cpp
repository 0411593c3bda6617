/*
 * Turns a CAD model and the user's choices into a placed collision object, and tells whether a
 * facet file saved earlier still matches them. ConstruitObjet fills the object by the route of the
 * model's format, places it, repairs meshes and computes the box; ConstruitParFaceteur goes
 * through a launched faceter and files of the work folder instead. Both place the geometry with
 * PlaceObjet, whose frame comes from GetRepereReference, a getter that may also update the stored
 * index and symmetry. Echange reads and writes the choices with the same code. SauveObjetCol and
 * IsObjetColValide must agree on the header's layout.
 */
#include "geometry/models/parts/NCPiece.h"
#include "core/files/NombresTexte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "core/geometry/TestsGeometriques.h"
#include "geometry/models/entities/NCFacet.h"
#include "geometry/polyhedra/ReparationMaillage.h"
#include "geometry/models/parts/VerrouDecodage.h"
#include "geometry/tessellation/NCTessellationPiece.h"
#include "platform/win32/WinFile.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "services/paths/CheminsUtilisateur.h"
#include "core/files/LignesTexte.h"
#include "services/paths/OperationsFichier.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/Avertissements.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// The 24 stamp bytes and one byte for each of the 256 layers make 280; the check does not look at
// the last byte.
constexpr size_t kTailleEnTeteCache = 281;
// The version, the three times, the cut flag and the tolerance.
constexpr size_t kTailleStampsCache = 24;
// Exclusive limit: a mesh of 99999 faces is still repaired, one of 100000 is not.
constexpr int kFacettesMaxReparation = 100000;

// Reads a little-endian word whatever the host's byte order: bytes 08 00 00 00 give 8. The shifts
// are made on unsigned values because the top byte can reach the sign bit.
int LitEntier32(const unsigned char* o)
{
    return int(unsigned(o[0]) | (unsigned(o[1]) << 8) | (unsigned(o[2]) << 16) | (unsigned(o[3]) << 24));
}

// The modification time as the 32-bit word of the cache; 0 for a file that cannot be examined.
int DateFichier32(const char* chemin)
{
    time_t date = 0;
    if (!chemin || !*chemin || !DateFichier(chemin, date)) return 0;
    return int(static_cast<unsigned int>(date));
}

} // namespace

NCPiece::NCPiece(int dossier) : NCModel(dossier), NCFile("piece", "0.2")
{
    // All layers start selected, so a new part filters nothing on layers 0 to 255 until a choice
    // is made.
    for (int& c : m_nCouchesSelectionnees) c = 1;
}

// A virtual call from a destructor reaches this class's own version, and the NCModel base is
// destroyed only afterwards, so the driver goes while the entities it points into still exist.
NCPiece::~NCPiece() { LibereDependances(); }

void NCPiece::LibereDependances()
{
    delete m_pTriangulation;
    // Nulled so that a later call, the destructor's included, deletes nothing twice.
    m_pTriangulation = nullptr;
}

NCPiece& NCPiece::operator=(const NCPiece& autre)
{
    if (&autre == this) return *this;
    // Only the model base is assigned: the NCFile base keeps its own state. m_pTriangulation is
    // not copied either, since two parts would then delete the same driver.
    NCModel::operator=(autre);
    std::memcpy(m_nCouchesSelectionnees, autre.m_nCouchesSelectionnees, sizeof m_nCouchesSelectionnees);
    m_nRepere = autre.m_nRepere;
    m_s_repere = autre.m_s_repere;
    m_nEchelle = autre.m_nEchelle;
    m_RepereParticulier = autre.m_RepereParticulier;
    std::memcpy(m_fRotation, autre.m_fRotation, sizeof m_fRotation);
    m_Translation = autre.m_Translation;
    m_nSymetrie = autre.m_nSymetrie;
    return *this;
}

// ---- layers ----

void NCPiece::DeselectionneCouches()
{
    for (int& c : m_nCouchesSelectionnees) c = 0;
}

void NCPiece::SelectionneCouche(int n)
{
    if (n < 0 || n >= NOMBRE_COUCHES) return;
    m_nCouchesSelectionnees[n] = 1;
    SetModifie(true);
}

void NCPiece::DeselectionneCouche(int n)
{
    if (n < 0 || n >= NOMBRE_COUCHES) return;
    m_nCouchesSelectionnees[n] = 0;
    SetModifie(true);
}

NCListeTabFixe<int>* NCPiece::GetCouchesSelectionnees() const
{
    NCListeTabFixe<int>* liste = new NCListeTabFixe<int>(20);
    for (int n = 0; n < NOMBRE_COUCHES; ++n)
        if (m_nCouchesSelectionnees[n]) *liste->AjouteElement() = n;
    return liste;
}

bool NCPiece::IsEntiteSelectionnee(const NCModelEntite& entite) const
{
    return IsSansCouche() || IsCoucheSelectionnee(entite.GetCouche());
}

// ---- reference ----

int NCPiece::GetNombrePlans() { return int(GetPlans().GetNombre()); }

// A null result is a normal answer: the index equal to the plane count stands for the particular
// frame, and callers test for it.
const NCCplane* NCPiece::PlanReference(int indice)
{
    if (indice < 0 || indice >= GetNombrePlans()) return nullptr;
    return GetPlans().Element(UINT(indice));
}

void NCPiece::SetPlanReference(int indice)
{
    // The index is stored unchecked; GetIndicePlanReference brings it into range when it is used.
    m_nRepere = indice;
    const NCCplane* plan = PlanReference(indice);
    // Index and name are set together. An empty name marks the particular frame and keeps
    // GetRepereReference from searching for a plane.
    m_s_repere = plan ? plan->m_Nom : CString();
    SetModifie(true);
}

void NCPiece::SetPlanReferenceParNom(const char* nom)
{
    if (!nom) return;
    for (int i = 0; i < GetNombrePlans(); ++i) {
        if (PlanReference(i)->m_Nom.CompareNoCase(nom) != 0) continue;
        SetPlanReference(i);
        return;
    }
}

int NCPiece::GetIndicePlanReference()
{
    // The plane count itself is a legal index. With 3 planes, 0 to 2 are planes, 3 is the
    // particular frame and 4 falls back to 0; with no plane, 0 already means the particular frame.
    if (m_nRepere < 0 || m_nRepere > GetNombrePlans()) m_nRepere = 0;
    return m_nRepere;
}

bool NCPiece::IsRepereParticulier() { return GetIndicePlanReference() == GetNombrePlans(); }

NCRepere3D NCPiece::GetRepereReference()
{
    // The name takes precedence over the index, so the reference follows its plane when the planes
    // are numbered differently. If no plane bears the name, the index decides alone.
    if (!m_s_repere.IsEmpty()) {
        for (int i = 0; i < GetNombrePlans(); ++i) {
            // This comparison is exact, unlike the one in SetPlanReferenceParNom, which works
            // because SetPlanReference stores the plane's own spelling.
            if (PlanReference(i)->m_Nom != m_s_repere) continue;
            m_nRepere = i;
            break;
        }
    }
    const NCCplane* plan = PlanReference(GetIndicePlanReference());
    if (plan) {
        // A coordinate plane is never mirrored: using one clears the symmetry for good, and a
        // mirror wanted on the particular frame later has to be set again.
        m_nSymetrie = SANS_SYMETRIE;
        return plan->m_Repere;
    }
    // The frame is rebuilt from the translation and angles before each mirror. Negating the stored
    // frame again would cancel the mirror on every second call.
    m_RepereParticulier.SetAnglesXYZ(m_Translation, m_fRotation[0], m_fRotation[1], m_fRotation[2]);
    // The mirror negates one axis of the frame: the model is mirrored in its own axes.
    if (m_nSymetrie >= 0 && m_nSymetrie < 3) {
        // Code 0, 1 or 2 is the first index of the negated terms: code 1 changes the sign of
        // m[1][0], m[1][1] and m[1][2].
        for (int k = 0; k < 3; ++k) m_RepereParticulier.m[m_nSymetrie][k] = -m_RepereParticulier.m[m_nSymetrie][k];
    }
    return m_RepereParticulier;
}

float NCPiece::GetFacteurEchelle(int code)
{
    switch (code) {
    case 1: return 25.4f;
    case 2: return 1000.0f;
    case 3: return 0.001f;
    default: return 1.0f;
    }
}

NCRepere3D NCPiece::GetReperePlacement()
{
    const NCRepere3D repere = GetRepereReference();
    // Codes outside 1 to 3 leave the frame as it is, in line with the factor 1 of
    // GetFacteurEchelle.
    if (m_nEchelle < 1 || m_nEchelle > 3) return repere;
    return repere.Echelle(GetFacteurEchelle(m_nEchelle));
}

// ---- particular frame ----

void NCPiece::SetRotation(float a, float b, float c)
{
    m_fRotation[0] = a;
    m_fRotation[1] = b;
    m_fRotation[2] = c;
    // The plane count as index selects the particular frame; the call also empties the plane name
    // and marks the part modified.
    SetPlanReference(GetNombrePlans());
}

void NCPiece::SetTranslation(const NCVecteur3D& v)
{
    m_Translation = v;
    SetPlanReference(GetNombrePlans());
}

void NCPiece::SetRepereParticulier(const NCVecteur3D& origine, float a, float b, float c)
{
    m_Translation = origine;
    SetRotation(a, b, c);
    // SetRotation stores only the angles, so the frame is refreshed here for GetRepereParticulier
    // to return it at once. The mirror is not in it until GetRepereReference runs.
    m_RepereParticulier.SetAnglesXYZ(m_Translation, a, b, c);
}

void NCPiece::SetSymetrie(int code)
{
    // An unchanged code returns early so that the part is not marked modified for nothing.
    if (code == m_nSymetrie) return;
    m_nSymetrie = code;
    SetModifie(true);
}

void NCPiece::SetEchelle(int code)
{
    if (code == m_nEchelle) return;
    m_nEchelle = code;
    SetModifie(true);
}

// ---- chapter ----

int NCPiece::Echange(NCFile& fichier)
{
    const bool lecture = fichier.IsLecture();
    // A part set up by index alone gets its plane's name before writing, so that the file
    // identifies the plane by name as well.
    if (fichier.IsEcriture() && m_s_repere.IsEmpty()) {
        const NCCplane* plan = PlanReference(GetIndicePlanReference());
        if (plan) m_s_repere = plan->m_Nom;
    }
    CString nom = GetNomFichier();
    // Model properties pass through a local copy and are set back only when reading and when the
    // key was exchanged, which the value 4 reports. An absent key thus leaves the current value in
    // place.
    if (fichier.EchangeChaine("Nom", nom) == 4 && lecture) SetNomFichier(nom);
    unsigned int format = unsigned(GetFormat());
    if (fichier.EchangeNonSigne("Format", format) == 4 && lecture) SetFormat(int(format));
    float tolerance = GetTolerance();
    if (fichier.EchangeReel("TolPiece", tolerance) == 4 && lecture) SetTolerance(tolerance);
    float toleranceRevolution = GetToleranceRevolution();
    if (fichier.EchangeReel("TolPieceRevol", toleranceRevolution) == 4 && lecture)
        SetToleranceRevolution(toleranceRevolution);
    fichier.EchangePlages("Layer sel", NOMBRE_COUCHES, m_nCouchesSelectionnees);
    unsigned int repere = unsigned(m_nRepere);
    // The cast to unsigned and back keeps the index unchanged; its range is checked at use, since
    // the planes may not be known yet.
    if (fichier.EchangeNonSigne("Repere", repere) == 4 && lecture) m_nRepere = int(repere);
    fichier.EchangeChaine("m_s_repere", m_s_repere);
    fichier.EchangeRepere("Repere particulier", m_RepereParticulier);
    fichier.EchangeTabReels("Rotation", 3, m_fRotation);
    fichier.EchangeVecteur3D("Translation", m_Translation);
    unsigned int symetrie = unsigned(m_nSymetrie);
    if (fichier.EchangeNonSigne("Symetrie", symetrie) == 4 && lecture) m_nSymetrie = int(symetrie);
    unsigned int echelle = unsigned(m_nEchelle);
    const bool echelleLue = fichier.EchangeNonSigne("Echelle", echelle) == 4;
    if (echelleLue && lecture) m_nEchelle = int(echelle);
    // Older files carry the inch flag instead of the scale code.
    bool unite = false;
    // The old flag is looked up only when the scale code was not read. True becomes code 1, the
    // factor 25.4; false becomes 0, no scale.
    if (lecture && !echelleLue && fichier.EchangeBooleen("Unite", unite) == 4) m_nEchelle = unite ? 1 : 0;
    return 4;
}

int NCPiece::EchangeFichier()
{
    // A ".prt" file holds the keys in a chapter of their own; files without it keep them in
    // the chapter that precedes.
    if (IsEcriture() || ChercheChapitre("piece")) EchangeSection("piece");
    return Echange(*this);
}

// ---- collision objects ----

void NCPiece::PlaceObjet(NCMaillageCol& objet)
{
    // This call has to come before the symmetry test below, because it resets m_nSymetrie when a
    // coordinate plane is the reference.
    const NCRepere3D repere = GetReperePlacement();
    if (repere.IsIdentite()) return;
    objet.Transformer(repere);
    if (m_nSymetrie >= 0 && m_nSymetrie < 3) objet.InverserNormales();
}

void NCPiece::ConstruitFilaireModele(NCMaillageCol& objet)
{
    NCListeTabFixe<NCModelEntite*>& entites = GetEntites();
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCModelEntite* e = *entites.Element(i);
        if (e && IsEntiteSelectionnee(*e)) e->ConstruitFilaire(&objet, GetTolerance());
    }
}

void NCPiece::ConstruitFilaireSelection(NCMaillageCol& objet)
{
    // A revolution profile takes its lines from the file itself, not from the model's entities.
    if (GetFormat() == FORMAT_ProfilOvn) {
        LitProfilRevolution(objet);
        return;
    }
    ConstruitFilaireModele(objet);
}

void NCPiece::FacettiseSelection(NCMaillageCol& objet)
{
    NCListeTabFixe<NCModelEntite*>& entites = GetEntites();
    objet.CreerListeConstruct();
    if (GetFormat() == FORMAT_Dxf) {
        // DXF facets carry layers that have nothing to do with the selection.
        NCCollisionConstruct* record = objet.AjouterCollisionConstruct();
        for (UINT i = 0; i < entites.GetNombre(); ++i) {
            NCModelEntite* e = *entites.Element(i);
            if (e) e->AjouteFacettes(record, GetTolerance());
        }
    } else {
        for (UINT i = 0; i < entites.GetNombre(); ++i) {
            NCModelEntite* e = *entites.Element(i);
            if (e && IsEntiteSelectionnee(*e)) e->Facettise(&objet, GetTolerance(), 1);
        }
    }
    objet.FinirConstruction();
}

void NCPiece::AjouteFacettesModele(NCMaillageCol& objet)
{
    NCListeTabFixe<NCModelEntite*>& entites = GetEntites();
    // A first pass counts the triangles so that the arrays are allocated once. The filling pass
    // must accept exactly the same facets: a triangle and a quadrilateral give 3 triangles, hence
    // 9 vertices and 3 normals.
    int triangles = 0;
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        const NCModelEntite* e = *entites.Element(i);
        if (!e || e->GetClasse() != NCFacet::CLASSE) continue;
        const int n = static_cast<const NCFacet*>(e)->m_nSommets;
        triangles += n == 3 ? 1 : n == 4 ? 2 : 0;
    }
    if (triangles == 0) return;
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    NCCollisionFixe* piece = pieces && pieces->GetNombre() > 0 ? pieces->Element(0) : nullptr;
    // An existing first piece is used only while it has no faces; otherwise a new one is added, so
    // that the faces already there are not overwritten.
    if (!piece || piece->m_nNbFaces > 0) piece = objet.AjouterCollisionFixe();
    piece->AllouerFaces(triangles);
    piece->AllouerIndicesSommets(3 * triangles);
    piece->AllouerSommets(3 * triangles);
    piece->AllouerIndicesNormales(3 * triangles);
    piece->AllouerNormales(triangles);
    int t = 0;
    const auto ajoute = [&](const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c) {
        piece->m_pNbSommetsFaces[t] = 3;
        const NCVecteur3D* coins[3] = {&a, &b, &c};
        for (int k = 0; k < 3; ++k) {
            piece->m_pPoints[3 * t + k] = *coins[k];
            // Vertices are not shared between triangles: triangle 2 owns vertices 6, 7 and 8, and
            // its three corners all refer to normal 2.
            piece->m_pIndicesSommets[3 * t + k] = 3 * t + k;
            piece->m_pIndicesNormales[3 * t + k] = t;
        }
        CalculeNormale(a, b, c, piece->m_pNormales[t]);
        ++t;
    };
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        const NCModelEntite* e = *entites.Element(i);
        if (!e || e->GetClasse() != NCFacet::CLASSE) continue;
        const NCFacet& f = *static_cast<const NCFacet*>(e);
        if (f.m_nSommets != 3 && f.m_nSommets != 4) continue;
        ajoute(f.m_Sommets[0], f.m_Sommets[1], f.m_Sommets[2]);
        // The quadrilateral is cut along the diagonal from corner 0 to corner 2; both halves keep
        // its corner order, so their normals point to the same side.
        if (f.m_nSommets == 4) ajoute(f.m_Sommets[0], f.m_Sommets[2], f.m_Sommets[3]);
    }
}

bool NCPiece::LitProfilRevolution(NCMaillageCol& objet)
{
    NCListeFilPoint* contour = objet.GetContour();
    if (!contour) return false;
    // Emptied before the file is opened, so a failed read leaves no points of an earlier profile.
    contour->Vide();
    FILE* f = OuvreFichier(GetCheminComplet(), "rt");
    if (!f) return false;
    std::string ligne;
    int nombre = 0;
    // The first line must hold the count, but the count does not limit the reading: points are
    // taken up to the end of the file.
    if (!LitLigneFichier(f, ligne) || LitNombres(ligne.c_str(), ' ', nombre) != 1) {
        std::fclose(f);
        return false;
    }
    bool premier = true;
    while (LitLigneFichier(f, ligne)) {
        float a = 0.0f, b = 0.0f;
        // Each line holds one point; a line without two numbers holds none.
        if (LitNombres(ligne.c_str(), ' ', a, b) != 2) continue;
        // The first point kept gets code 3 and those after it 4, so skipped lines ahead of it do
        // not disturb the start of the polyline.
        contour->AjouteElement()->Set(NCVecteur3D(a, b, 0.0f), premier ? 3 : 4);
        premier = false;
    }
    std::fclose(f);
    // Still true when no line gave a point, which counts as failure.
    return !premier;
}

// ---- cache facet file ----

CString NCPiece::GetNomCache(const char* base, const char* suffixe, int n)
{
    return NCMaillageCol::NomFichierCol(base ? base : "", suffixe ? suffixe : "", n);
}

int NCPiece::GetDateDecodeur(int format)
{
    const char* programme = NomDecodeur(format);
    // The 0 returned here is written to the cache and found again by the check, so such formats
    // match on this stamp.
    if (!programme || format == FORMAT_Dxf) return 0;
    return DateFichier32(GetRepertoireInterfaces() + CString(programme));
}

void NCPiece::RemplitEnTeteCache(int entete[5], float& tolerance, unsigned char couches[256], const char* base,
                                 NCMaillageCol& objet)
{
    // The order fixes the file offsets the check reads: version at 0, decoder at 4, model file at
    // 8, base file at 12, cut flag at 16, then the tolerance at 20 and the layers from 24.
    entete[0] = VERSION_CACHE;
    // Written as the check reads it: an undecoded part's format is the detected one.
    entete[1] = GetDateDecodeur(GetFormat() != 0 ? GetFormat() : DetecteFormat());
    entete[2] = DateFichier32(GetCheminComplet());
    entete[3] = DateFichier32(base);
    entete[4] = objet.IsDecoupageInterdit() ? 1 : 0;
    tolerance = GetTolerance();
    // A layer-less model writes zeros whatever the flags say, so a change of selection that has no
    // effect does not invalidate its cache.
    for (int n = 0; n < NOMBRE_COUCHES; ++n)
        couches[n] = IsSansCouche() ? 0 : static_cast<unsigned char>(m_nCouchesSelectionnees[n] ? 1 : 0);
}

int NCPiece::SauveObjetCol(const char* base, const char* suffixe, NCMaillageCol& objet, int n)
{
    if (!base || !suffixe) return 1;
    int entete[5];
    float tolerance;
    unsigned char couches[256];
    RemplitEnTeteCache(entete, tolerance, couches, base, objet);
    // The tolerance travels as its bit pattern in an integer, not as a rounded number: 1.0 is
    // stored as 0x3F800000. The check can therefore compare for exact equality.
    int valeur;
    std::memcpy(&valeur, &tolerance, sizeof valeur);
    return objet.EcrireFichierCol(base, suffixe, entete, valeur, couches, n);
}

bool NCPiece::IsObjetColValide(const char* base, const char* suffixe, int n)
{
    if (!base || !suffixe) return false;
    FILE* f = OuvreFichier(GetNomCache(base, suffixe, n), "rb");
    if (!f) return false;
    // The stamps decide whether the file is this part's cache; the layer bytes are compared
    // where the file holds them, so a cache cut short is up to date but cannot be read.
    unsigned char o[kTailleEnTeteCache];
    const size_t lus = std::fread(o, 1, sizeof o, f);
    std::fclose(f);
    if (lus < kTailleStampsCache || LitEntier32(o) != VERSION_CACHE) return false;
    // Dates are compared for equality, not order, so a source replaced by an older file also
    // invalidates the cache.
    if (LitEntier32(o + 8) != DateFichier32(GetCheminComplet())) return false;
    if (LitEntier32(o + 12) != DateFichier32(base)) return false;
    int format = GetFormat();
    // Format 0 is a part not decoded yet; the detected format leads to the same decoder stamp as
    // at writing.
    if (format == 0) format = DetecteFormat();
    if (LitEntier32(o + 4) != GetDateDecodeur(format)) return false;
    const int bits = LitEntier32(o + 20);
    float tolerance;
    std::memcpy(&tolerance, &bits, sizeof tolerance);
    if (tolerance != GetTolerance()) return false;
    // The second condition stops at the bytes really read: with 30 bytes, only layers 0 to 5 are
    // compared.
    for (int k = 0; k < NOMBRE_COUCHES && kTailleStampsCache + size_t(k) < lus; ++k) {
        const unsigned char attendu = IsSansCouche() ? 0 : (m_nCouchesSelectionnees[k] ? 1 : 0);
        if (o[kTailleStampsCache + size_t(k)] != attendu) return false;
    }
    return true;
}

// ---- building ----

NCTessellationPiece* NCPiece::PrepareTriangulation()
{
    // The part keeps ownership of the driver, and a pointer obtained from an earlier call is
    // dangling from here on.
    delete m_pTriangulation;
    m_pTriangulation = new NCTessellationPiece(this);
    return m_pTriangulation;
}

bool NCPiece::ConstruitParSurfaces(NCMaillageCol& objet, bool triangule)
{
    PrepareTriangulation()->Convertit(&objet, GetTolerance(), triangule);
    ConstruitFilaireModele(objet);
    AjouteFacettesModele(objet);
    // The result is true even when the model yielded nothing, so an empty model is not reported as
    // a failed build.
    return true;
}

namespace {

NCFonctionsCorpsPiece& FonctionsCorps()
{
    // Created at first use, so the services can be installed during static initialisation whatever
    // the order of the source files. Both pointers stay null until then.
    static NCFonctionsCorpsPiece fonctions;
    return fonctions;
}

// The array's size includes the terminating null, hence the "- 1" in the comparisons: 13
// characters.
constexpr char kEnTeteOrvanix[] = "ORVANIX-ARBEL";

} // namespace

void SetFonctionsCorpsPiece(const NCFonctionsCorpsPiece& fonctions) { FonctionsCorps() = fonctions; }

bool IsEnTeteCorps(FILE* f)
{
    if (!f) return false;
    const char* kit = FonctionsCorps().enTete ? FonctionsCorps().enTete() : nullptr;
    const size_t n = kit ? std::strlen(kit) : 0;
    // One read serves both headers, so the buffer has the length of the longer one. The count read
    // is checked against each, since a short file may hold one header and not the other.
    std::string debut(std::max(n, sizeof kEnTeteOrvanix - 1), '\0');
    std::rewind(f);
    const size_t lus = std::fread(debut.data(), 1, debut.size(), f);
    // Without the test on n, an empty kit header would match every file.
    if (n > 0 && lus >= n && debut.compare(0, n, kit) == 0) return true;
    return lus >= sizeof kEnTeteOrvanix - 1 && debut.compare(0, sizeof kEnTeteOrvanix - 1, kEnTeteOrvanix) == 0;
}

bool NCPiece::VerifieFichierCorps() const
{
    FILE* f = OuvreFichier(GetCheminComplet().c_str(), "rb");
    if (!f) return false;
    const bool accepte = IsEnTeteCorps(f);
    std::fclose(f);
    return accepte;
}

bool NCPiece::ChargeFichierCorps(NCMaillageCol& objet) const
{
    const NCFonctionsCorpsPiece& f = FonctionsCorps();
    return f.charge && f.charge(GetCheminComplet().c_str(), objet);
}

bool NCPiece::ConstruitSelonFormat(NCMaillageCol& objet, bool triangule)
{
    // The readers report success differently: the STL and VRML ones return 0, LireFichierCol
    // returns false. Each case converts its result to true for success.
    switch (GetFormat()) {
    case FORMAT_StlTexte: return LitStlAscii(objet) == 0;
    case FORMAT_StlBinaire: return LitStlBinaire(objet) == 0;
    case FORMAT_Dxf: FacettiseSelection(objet); return true;
    case FORMAT_Arbel:
        if (ChargeFichierCorps(objet)) return true;
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::IMPOSSIBLE_LIRE_FICHIER, GetCheminComplet().c_str());
        return false;
    case FORMAT_Corvin:
        // Z-buffer files need the Z-buffer engine's own reader, which this build does not hold.
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::IMPOSSIBLE_LIRE_FICHIER, GetCheminComplet().c_str());
        return false;
    case FORMAT_ColOvn: return !objet.LireFichierCol(GetCheminComplet(), "", -1);
    case FORMAT_ProfilOvn: return LitProfilRevolution(objet);
    case FORMAT_Vrml: return LitVrml(objet, m_nCouchesSelectionnees) == 0;
    case FORMAT_Step: {
        // The work folder's facet file is read under the decoding lock; when another decoding
        // has replaced it since this model's, the model is decoded again first.
        VerrouDecodage verrou;
        if (GetFichierFacettes().IsEmpty() || (!IsFichierFacettesDuModele() && Decode() != 0)) return false;
        return !objet.LireFichierCol(GetFichierFacettes(), "", -1);
    }
    default: return ConstruitParSurfaces(objet, triangule);
    }
}

int NCPiece::ConstruitObjet(NCMaillageCol& objet, bool triangule)
{
    // Emptied first because routes may append to the object, and again after a failure so that the
    // caller never receives a partial body.
    objet.Vider();
    if (!ConstruitSelonFormat(objet, triangule)) {
        objet.Vider();
        return 1;
    }
    // Placement comes before the repair, which thus works on lengths already scaled: an inch model
    // is repaired at 25.4 times its file size.
    PlaceObjet(objet);
    const int format = GetFormat();
    // Meshes of outside programs are cleaned (a failed repair leaves the object as it was);
    // larger bodies would take too long.
    const bool maille =
        format == FORMAT_StlTexte || format == FORMAT_StlBinaire || format == FORMAT_Dxf || format == FORMAT_Vrml;
    if (maille && objet.GetNombreFaces() < kFacettesMaxReparation) ReparePieceCol(objet, 0.02f, 0.2f, 20.0f, 1000);
    if (format != FORMAT_Corvin) objet.InvaliderListes();
    // Computed last, since placement and repair can both change the vertices.
    objet.CalculerBoite();
    return 0;
}

bool NCPiece::ConstruitParFaceteur(NCMaillageCol& objet)
{
    const CString travail = GetRepertoireUtilisateur(REPERTOIRE_TRAVAIL);
    const CString facettes = travail + CString("interfac.col");
    // The decoding, the part file, the faceter and the read of its facets, in one hold.
    VerrouDecodage verrou;
    const CString hote = CheminHote(facettes.c_str());
    // The previous result is deleted so that a faceter that writes nothing cannot pass off old
    // facets as this part's.
    if (!hote.IsEmpty()) std::remove(hote.c_str());
    // The temporary part carries only the file name, layers and tolerance. Plane, scale and mirror
    // keep their defaults because PlaceObjet applies this part's own after the read; passing them
    // on would place the body twice.
    NCPiece temporaire(8);
    if (IsFichierInterfaceDirect()) {
        temporaire.SetNomFichier(GetCheminComplet().c_str());
    } else {
        // Without a decoded model the faceter would read another model's "interfac.bin".
        if (Decode() != 0) return false;
        temporaire.SetNomFichier((travail + CString("interfac.bin")).c_str());
    }
    // The constructor selects all layers, so they are cleared before this part's selection is
    // copied.
    temporaire.DeselectionneCouches();
    for (int n = 0; n < NOMBRE_COUCHES; ++n)
        if (m_nCouchesSelectionnees[n]) temporaire.SelectionneCouche(n);
    temporaire.SetTolerance(GetTolerance());
    if (temporaire.SauveSous(travail + CString("interfac.prt")) != 0) return false;
    if (!LanceFaceteur()) return false;
    // The object is touched only once the faceter has succeeded; earlier failures leave its
    // content as it was.
    objet.Vider();
    if (objet.LireFichierCol(facettes.c_str(), "", -1)) return false;
    PlaceObjet(objet);
    // A facet file that reads well but holds nothing is a failure too.
    return !objet.EstVide();
}

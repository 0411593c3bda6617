/*
 * Builds a plan's tools as kit primitives, then selects, places and switches them between cutting
 * and contact during the simulation. Construit gives the elements of the plan's libraries one
 * record each in m_corps, with a slot at the same index in the three material tables, so the index
 * found by ChercheCorps serves both. The body builders leave their result in m_pOutil and
 * m_pCopie, and CreeOutilsLib moves it into the record. During the run PlaceOutil compares the
 * wanted frame with the last one kept in the selection lists and sends the kit just the
 * difference. m_nMoteur picks the kit calls: Vi for 1, Mu for 2, Rv for 3. SetContexte must supply
 * the stocks before a tool of engine 1 is selected.
 */
#include "engines/kit/MWTool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/colours/NCCouleur.h"
#include "core/geometry/NCLin.h"
#include "engines/kit/MWException.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/UtilitairesKit.h"
#include "engines/simulation/NCLiClsbTool.h"
#include "engines/simulation/NCMvtTool.h"
#include "engines/simulation/NCVolumeEnleveOutil.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "machine/state/NCAttributHead.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/messages/CMessage.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

// Degrees per radian, for the sweeps of profile arcs, which the kit takes in degrees. A quarter
// turn of 1.5707963 becomes 89.99999.
constexpr double DEGRES = 57.295776;

LiKit& Kit() { return GetMWFuncsLib().Kit(); }

// The numbers passed in are fixed literals that tell one failing kit call from another; they don't
// follow the position of the call in the source.
void Ligne(int numero) { std::fprintf(stderr, "Error at line %d\n", numero); }

LtPoint Point(const NCVecteur3D& v) { return LtPoint{v.x, v.y, v.z}; }

// The tolerance clamped to [0.001 s, 0.29 s] of a size s.
double Borne(double tolerance, double taille) { return std::clamp(tolerance, 0.001 * taille, 0.29 * taille); }

} // namespace

// The material carries two shaders: a plain colour made here and a reflectance made by the kit
// from the prototype called nom. The caller owns the result and must release it with
// DetruitMateriau, which also frees the colour shader. Null when the kit creates no material.
LtMaterial CreeMateriau(const char* nom, float r, float g, float b)
{
    LiKit& kit = Kit();
    LtMaterial m = kit.LiMaterialCreate();
    if (!m) return nullptr;
    LtShader s = kit.LiShaderCreate(LI_SHADER_CLASS_COLOUR, "plain");
    kit.LiShaderSetArg(s, "colour", LtDonnee::Couleur(r, g, b));
    kit.LiMaterialSetShader(m, s);
    kit.LiMaterialSetShaderByPrototype(m, LI_SHADER_CLASS_REFLECTANCE, nom);
    return m;
}

// The colour shader is reached through the material, so it is destroyed first, while the material
// still exists. Null is accepted because the slots of unused tools in the material tables stay
// empty.
void DetruitMateriau(LtMaterial materiau)
{
    if (!materiau) return;
    LiKit& kit = Kit();
    kit.LiShaderDestroy(kit.LiMaterialGetShader(materiau, LI_SHADER_CLASS_COLOUR));
    kit.LiMaterialDestroy(materiau);
}

LtMaterial CreeMateriauCouleur(const NCCouleur& couleur)
{
    const NCCouleurBase c = couleur.GetCouleurBase();
    return CreeMateriau("metal", c.GetRouge(), c.GetVert(), c.GetBleu());
}

// Records.

void MWCorpsOutil::Init()
{
    // The handles are forgotten, not destroyed, so a record that still owns bodies needs
    // DetruitCorps before Init. The tolerance and the type are left as they were; CreeOutilsLib
    // sets them after this call.
    Raz();
    rayon = 0.0;
    // A negative size marks a missing holder. Selectionne then uses the tool's tolerance as it
    // stands instead of clamping it to the size.
    taille1 = taille2 = -1.0;
    rapide = 0;
    actif = 0;
    genre = REVOLUTION;
    alterne.reset();
    reference = NCOutilIndice(0, 0, 0);
    monte = -1;
    element = nullptr;
}

// Forgets the four handles without telling the kit; the primitives must have been destroyed or
// have another owner.
void MWCorpsOutil::Raz() { outil = copie = porte1 = porte2 = nullptr; }

// Null handles are skipped and the handles are cleared at the end, so a second call finds nothing
// to destroy.
void MWCorpsOutil::DetruitCorps()
{
    LiKit& kit = Kit();
    for (LtPrimitive p : {outil, copie, porte1, porte2})
        if (p) kit.LiPrimitiveDestroy(p);
    Raz();
}

void MWCorpsOutil::Detruit()
{
    DetruitCorps();
    reference = NCOutilIndice(0, 0, 0);
    monte = -1;
    alterne.reset();
}

// Overwrites the old handles without destroying them, so the record should hold no bodies at this
// point.
void MWCorpsOutil::SetCorps(int genreCorps, LtPrimitive o, LtPrimitive c, LtPrimitive p1, LtPrimitive p2)
{
    genre = genreCorps;
    outil = o;
    copie = c;
    porte1 = p1;
    porte2 = p2;
}

void MWCorpsOutil::SetCorpsPolygone(int genreCorps, LtPrimitive o, LtPrimitive c)
{
    SetCorps(genreCorps, o, c, nullptr, nullptr);
}

void MWCorpsOutil::SetDimensions(double r, double t1, double t2)
{
    rayon = r;
    taille1 = t1;
    taille2 = t2;
}

// The three parts correspond to those CreeOutilsLib stores in the records: tool number, in-use
// flag and library number. A missing head gives the same zero reference as a blank record.
NCOutilIndice ReferenceOutilTete(const NCAttributHead* tete)
{
    if (!tete) return NCOutilIndice(0, 0, 0);
    return NCOutilIndice(tete->GetReferenceOutil(), tete->GetPresenceOutil(), tete->GetReferenceOutil2());
}

// Returns the first match, or -1 when there is none. The index also addresses the material tables
// and is what the selection lists store, so the records must keep their order between builds.
int ChercheCorps(const NCOutilIndice& reference, std::vector<MWCorpsOutil>& corps)
{
    for (size_t i = 0; i < corps.size(); ++i)
        if (MemeOutil(corps[i].reference, reference)) return int(i);
    return -1;
}

// The tool bodies.

MWTool::MWTool() = default;

MWTool::~MWTool() { Vide(); }

// The vectors are kept by address, not copied: they must outlive their use here, and later changes
// to them are seen by the next lookup.
void MWTool::SetContexte(const std::vector<LtPrimitive>* bruts, const std::vector<LtPrimitive>* brutsTete, int nombre)
{
    m_pBruts = bruts;
    m_pBrutsTete = brutsTete;
    m_nTetes = nombre;
}

// Null for a head without a stock, including the -1 of a record that isn't mounted.
LtPrimitive MWTool::Brut(int tete) const
{
    return m_pBruts && tete >= 0 && tete < int(m_pBruts->size()) ? (*m_pBruts)[size_t(tete)] : nullptr;
}

// Falls back to the head's ordinary stock when the second table is missing or too short. A null
// entry inside the table is returned as null, without the fallback.
LtPrimitive MWTool::BrutTete(int tete) const
{
    return m_pBrutsTete && tete >= 0 && tete < int(m_pBrutsTete->size()) ? (*m_pBrutsTete)[size_t(tete)] : Brut(tete);
}

// The selection lists hold indices into m_corps, so they must be emptied together with it; an
// index left over would point at another tool after the next build.
void MWTool::Vide()
{
    m_corps.clear();
    for (int t : {2, 1, 0}) {
        for (LtMaterial m : m_materiaux[t]) DetruitMateriau(m);
        m_materiaux[t].clear();
    }
    m_tournage.clear();
    m_revolution.clear();
    m_fil.clear();
    m_polygone.clear();
}

// Clearing drops the handles without destroying the materials, so this must follow Vide, which
// destroys them.
void MWTool::ReserveMateriaux(int n)
{
    for (auto& t : m_materiaux) {
        t.clear();
        t.reserve(size_t(std::max(1, n)));
    }
}

// Null both for an index outside the table and for the slot of a tool the plan doesn't use.
LtMaterial MWTool::GetMateriau(int table, int i) const
{
    if (table < 0 || table > 2 || i < 0 || i >= int(m_materiaux[table].size())) return nullptr;
    return m_materiaux[table][size_t(i)];
}

// Table 0 colours the body and table 1 the rapid copy. The tables are lengthened first, so an
// index past their end finds a null slot instead of reading outside the vector.
void MWTool::Materiaux(int i, LtPrimitive p, LtPrimitive q)
{
    for (auto& t : m_materiaux)
        if (int(t.size()) <= i) t.resize(size_t(i) + 1, nullptr);
    if (p) Kit().LiPrimitiveSetMaterial(p, m_materiaux[0][size_t(i)]);
    if (q) Kit().LiPrimitiveSetMaterial(q, m_materiaux[1][size_t(i)]);
}

void MWTool::CreeOutils(NCGamme* gamme, int moteur, LtReference& liste) { Construit(gamme, moteur, nullptr, liste); }

void MWTool::CreeOutilsClsb(NCGamme* gamme, int moteur, NCLiClsbTool* clsb, LtReference& liste)
{
    Construit(gamme, moteur, clsb, liste);
}

// Runs over the libraries twice, first to count the tools and then to build them. The alert
// settings, the guard distance and the clash search are stored before the second pass because
// CreeOutilsLib reads them from the members.
void MWTool::Construit(NCGamme* gamme, int moteur, NCLiClsbTool* clsb, LtReference& liste)
{
    if (!gamme) return;
    const int nombre = gamme->GetNbElements(NCGammeElement::TYPE_OUTIL_LIB);
    m_nMoteur = moteur;
    m_bAttachementClsb = clsb != nullptr;
    m_pClsb = clsb;
    m_pAlertes = gamme->GetAlerteParam();
    m_bMinimum = m_pAlertes && m_pAlertes->IsCalculeLongueurMin();
    m_fGarde = m_pAlertes ? float(m_pAlertes->GetDistanceGarde()) : 0.0f;
    if (clsb) clsb->SetMarge(m_fGarde);
    NCListeTabFixe<NCOutilIndice> utilises(100);
    // Bodies are built just for the tools listed here; the others get an empty record.
    gamme->ListerOutils(utilises);
    int somme = 0;
    for (int k = 0; k < nombre; ++k) {
        NCGammeElement* e = gamme->GetElement(k, NCGammeElement::TYPE_OUTIL_LIB);
        if (e && e->GetOutilLib()) somme += e->GetOutilLib()->GetNombre();
    }
    // The old bodies and materials must go before the tables are reserved again, since
    // ReserveMateriaux forgets handles without destroying them.
    Vide();
    ReserveMateriaux(somme);
    for (int k = 0; k < nombre; ++k) {
        NCGammeElement* e = gamme->GetElement(k, NCGammeElement::TYPE_OUTIL_LIB);
        // The count above passes over an element without a library, but here the null library
        // makes CreeOutilsLib throw, which ends the build.
        CreeOutilsLib(moteur, e ? e->GetNumero() : 0, e ? e->GetOutilLib() : nullptr, utilises, liste);
    }
}

// Appends the library's tools to m_corps, tool k going to index base + k. After a first library of
// 4 tools, tool 1 of the next one is at index 5. A tool that can't be built leaves a record
// without bodies and the loop goes on, whereas a null library sets the run error and throws.
void MWTool::CreeOutilsLib(int moteur, int numeroLib, NCOutilLib* lib, NCListeTabFixe<NCOutilIndice>& utilises,
                           LtReference& liste)
{
    m_nMoteur = moteur;
    if (!lib) {
        GetMWFuncsLib().ErreurRun().SetErreur(GetMessage(3, 15, 8, 0));
        throw MWException{};
    }
    LiKit& kit = Kit();
    const int base = int(m_corps.size());
    const int n = lib->GetNombre();
    // A tool counts as used when a defined entry has both its number and this library's number.
    // The entry's flag is handed back because it becomes part of the reference by which the record
    // is found later.
    auto utilise = [&](int k, unsigned char& drapeau) {
        for (UINT u = 0; u < utilises.GetNombre(); ++u) {
            const NCOutilIndice& o = *utilises.Element(u);
            if (o.m_bDefini && o.m_nNumero == k && o.m_nReserve == numeroLib) {
                drapeau = o.m_bDefini;
                return true;
            }
        }
        return false;
    };
    // Materials: the machining colour on the cut faces, red on clashes.
    for (auto& t : m_materiaux) t.resize(size_t(base + n), nullptr);
    // The materials must exist before the bodies, since the builders attach them through Materiaux
    // as soon as a primitive is created. Unused tools keep null slots so that the indices stay
    // aligned with m_corps.
    for (int k = 0; k < n; ++k) {
        unsigned char drapeau = 0;
        if (!utilise(k, drapeau)) continue;
        NCOutilLibElement* e = lib->GetElement(NCOutilIndice(k));
        const NCCouleurBase c = e ? e->GetCouleurUsinage().GetCouleurBase() : NCCouleurBase();
        m_materiaux[0][size_t(base + k)] = CreeMateriau("metal", c.GetRouge(), c.GetVert(), c.GetBleu());
        m_materiaux[1][size_t(base + k)] = CreeMateriau("metal", 1.0f, 0.0f, 0.0f);
        m_materiaux[2][size_t(base + k)] = CreeMateriau("metal", 1.0f, 0.0f, 0.0f);
    }
    // Growing the vector may move the records, so a pointer obtained earlier from GetCorps no
    // longer holds.
    m_corps.resize(size_t(base + n));
    const NCAlerteParam* a = m_pAlertes;
    for (int k = 0; k < n; ++k) {
        const int i = base + k;
        MWCorpsOutil& r = m_corps[size_t(i)];
        unsigned char drapeau = 0;
        const NCOutilIndice reference(k, 0, numeroLib);
        r.Init();
        // An unused tool keeps its place with a zero flag and no bodies; skipping the slot would
        // shift the index of the tools after it.
        if (!utilise(k, drapeau)) {
            r.reference = reference;
            continue;
        }
        NCOutilLibElement* element = lib->GetElement(NCOutilIndice(k));
        NCOutil* outil = element ? element->GetOutil() : nullptr;
        // A holder is wanted when clashes are searched, or when the alerts ask for the attachment
        // to be checked.
        const bool porteVoulu = m_bAttachementClsb || (a && a->IsAttachement());
        // The copy stands in for the body during rapid moves, so it is made just for engine 1,
        // when tool collisions are checked and either alert marks or rapids are on.
        const bool copie = m_nMoteur == 1 && a && a->IsCollisionsOutils() && (a->IsMarqueAlerte() || a->IsRapide());
        const float tol = outil ? outil->GetTolerance() : 0.01f;
        const bool queue = a && a->IsQueueTangente() && (m_pClsb || a->IsCollisionsOutils());
        // This distance goes to GetProfilNonCoupant for the outline of the non-cutting part. With
        // a tolerance of 0.01 it is -0.01 when the tangent shank is treated, and 0.02 otherwise.
        const float ecart = queue ? -tol : 2.0f * tol;
        m_bCopieAlterne = copie;
        LtPrimitive porte1 = nullptr, porte2 = nullptr;
        double t1 = -1.0, t2 = -1.0, rayon = 0.0;
        const NCOutilIndice referenceLue(k, drapeau, numeroLib);
        // Set just for milling tools in a clash-checking build. The lambda below reads it by
        // reference, so it must be filled in before attachements is called.
        NCClsbTool* recherche = nullptr;
        // The holders of a tool: its search holder in a clash-checking build, else its own.
        auto attachements = [&](LtPrimitive& p1, LtPrimitive& p2) {
            if (!recherche) {
                if (CreeAttachements(i, ecart, element, p1, porteVoulu ? &p2 : nullptr, t1, t2) != 0) p1 = p2 = nullptr;
                return;
            }
            // A holder that can't be made doesn't fail the tool: the body is still built and the
            // search entry is marked as not verified.
            if (CreeAttachementClsb(i, element, recherche->courantes, p1, p2) != 0) recherche->verifie = false;
        };
        int genre = MWCorpsOutil::REVOLUTION;
        // Starts as a failure, so that a tool without an outline ends in the error branch below.
        int statut = 2;
        // The builders hand over their result through these members; clearing them keeps the
        // handles of the previous tool out of this record.
        m_pOutil = m_pCopie = nullptr;
        if (outil && outil->GetFamille() == 1 && outil->GetType() == 1) {
            const auto* s = static_cast<const NCOutilStandard*>(outil);
            const double R = s->GetRayon(), rb = s->GetRayonBout();
            // When the non-cutting part is checked, the body stops at the cutting length and
            // CreeAttachements makes the rest as a separate holder. In the other cases, clash
            // search included, the body takes the full length.
            const double longueur = !m_pClsb && a && a->IsNonCoupant() ? s->GetLongueurCoupe() : s->GetLongueurTotale();
            if (m_pClsb && element) {
                // The holder stands at the stick-out less the guard distance, from the tip when
                // the shortest stick-out is searched.
                recherche = m_pClsb->Ajoute(referenceLue, true);
                NCLongueursOutil e;
                e.x = s->GetLongueurCoupe();
                // With a stick-out of 80, a cutting length of 30 and a guard of 2 this gives 48.
                // When the minimum is searched the stick-out counts as 0 and the result is -32.
                e.y = (m_bMinimum ? 0.0f : element->GetLongueurSortie()) - e.x - m_fGarde;
                e.z = NCLongueursOutil::CalculeAttachement(*element);
                recherche->SetLongueurs(s->GetLongueurTotale(), s->GetLongueurCoupe(), e);
            }
            attachements(porte1, porte2);
            // The corner radius chooses the shape: 0 gives a flat end, a value below the tool
            // radius a bull nose, and one equal to it or above a ball end. R 10 with rb 2 is a
            // bull nose, R 5 with rb 5 a ball.
            if (rb == 0.0)
                statut = CreeFraiseCylindrique(i, R, R, longueur, tol, copie);
            else if (R > rb)
                statut = CreeFraiseTorique(i, R, R, rb, longueur, tol, copie);
            else
                statut = CreeFraiseHemispherique(i, R, R, longueur, tol, copie);
            rayon = R;
        } else if (outil && outil->GetFamille() == 1) {
            NCProfilEvolue* propre = outil->GetProfil(m_nMoteur);
            if (propre) {
                // Worked on as a copy, because SetCoupant would otherwise change the outline held
                // by the tool.
                NCProfilEvolue profil(*propre);
                // Without the non-cutting check the whole outline cuts.
                if (m_pClsb || !(a && a->IsNonCoupant())) profil.SetCoupant(1);
                if (m_pClsb && element) {
                    recherche = m_pClsb->Ajoute(referenceLue, true);
                    NCLongueursOutil e;
                    e.Calcule(m_nMoteur, *element);
                    e.y -= m_fGarde;
                    recherche->SetLongueurs(propre->GetYMax(), propre->GetYMin(), e);
                }
                statut = CreeOutilProfil(i, profil, tol, true, copie);
                // When the outline with true arcs is refused, a second try starts again from the
                // tool's own outline, marks it wholly cutting and replaces the arcs by short
                // lines.
                if (statut != 0) {
                    NCProfilEvolue brut(*propre);
                    brut.SetCoupant(1);
                    statut = CreeOutilProfil(i, brut, tol, false, copie);
                }
                rayon = m_dRayonProfil;
            }
            attachements(porte1, porte2);
        } else if (outil && outil->GetFamille() == 2) {
            // The search entry returned isn't kept, so recherche stays null and the holders of a
            // turning tool come from CreeAttachements even in a clash-checking build.
            if (m_pClsb) m_pClsb->Ajoute(referenceLue, false);
            NCProfilEvolue* propre = outil->GetProfil(m_nMoteur);
            if (propre) {
                NCProfilEvolue profil(*propre);
                statut = CreeOutilTournage(i, profil, copie);
            }
            if (CreeAttachements(i, ecart, element, porte1, porteVoulu || m_pClsb ? &porte2 : nullptr, t1, t2) != 0)
                porte1 = porte2 = nullptr;
            genre = MWCorpsOutil::TOURNAGE;
        } else if (outil && outil->GetFamille() == 3 && outil->GetType() == 57) {
            if (m_pClsb) m_pClsb->Ajoute(referenceLue, false);
            statut = CreeOutilPolygonal(i, element, copie, 0.1f);
            genre = MWCorpsOutil::POLYGONE;
        } else {
            // A tool of no kit shape has no bodies.
            if (m_pClsb) m_pClsb->Ajoute(referenceLue, false);
            r.type = outil ? outil->GetType() : 0;
            r.reference = NCOutilIndice(k, drapeau, numeroLib);
            continue;
        }
        // The error names the tool and the build goes on. The holders were made separately from
        // the body and are destroyed here, while the record keeps its reference so that a lookup
        // still finds it.
        if (statut != 0) {
            CString texte = GetMessage(3, 15, 6, 0);
            CString numero;
            numero.Format(" %d", outil ? int(outil->GetNum()) : 1);
            GetMWFuncsLib().ErreurRun().SetErreur(texte + numero);
            for (LtPrimitive p : {porte1, porte2})
                if (p) kit.LiPrimitiveDestroy(p);
            r.Init();
            r.reference = NCOutilIndice(k, drapeau, numeroLib);
            continue;
        }
        // Init comes before the values are stored, as it would wipe the dimensions and the
        // reference.
        r.Init();
        r.tolerance = tol;
        if (genre == MWCorpsOutil::POLYGONE)
            r.SetCorpsPolygone(genre, m_pOutil, m_pCopie);
        else
            r.SetCorps(genre, m_pOutil, m_pCopie, porte1, porte2);
        r.SetDimensions(rayon, t1, t2);
        r.type = outil->GetType();
        r.reference = NCOutilIndice(k, drapeau, numeroLib);
        r.element = element;
        // The bodies are just gathered in the caller's list here; unlike CreeAlterne, this build
        // doesn't pass them to LiSolidsAdd itself.
        for (LtPrimitive p : {r.outil, r.copie, r.porte2, r.porte1})
            if (p) liste = kit.LiPrimitiveReferenceAppend(liste, kit.LiPrimitiveReferenceCreate(p));
    }
}

// The pointer goes into m_corps and holds until the next build. Null when the tool has no record.
MWCorpsOutil* MWTool::GetCorps(const NCOutilIndice& reference)
{
    const int i = ChercheCorps(reference, m_corps);
    return i < 0 ? nullptr : &m_corps[size_t(i)];
}

// Primitive bodies: the body, then its rapid copy when asked; a failed copy takes the body
// with it.
namespace {

// Runs the creation twice, because the body and its copy need separate primitives: they take
// different materials and different interactions with the stock. On failure both handles come back
// null, so the caller has nothing to free.
template <class F>
int CreeCorps(F creation, bool avecCopie, int ligneCorps, int ligneCopie, LtPrimitive& p, LtPrimitive& q)
{
    p = creation();
    q = nullptr;
    if (!p) {
        Ligne(ligneCorps);
        return 2;
    }
    if (avecCopie) {
        q = creation();
        if (!q) {
            Kit().LiPrimitiveDestroy(p);
            p = nullptr;
            Ligne(ligneCopie);
            return 2;
        }
    }
    return 0;
}

} // namespace

int MWTool::CreeFraiseHemispherique(int i, double r1, double r2, double longueur, float, bool copie)
{
    // A ball end needs a length greater than its radius: radius 5 with length 5 becomes 5.0001.
    if (longueur <= r1) longueur = r1 + 0.0001;
    const int s = CreeCorps([&] { return Kit().LiPrimitiveCreateBallEndTool(longueur, r2); }, copie, 589, 599, m_pOutil,
                            m_pCopie);
    if (s == 0) Materiaux(i, m_pOutil, m_pCopie);
    return s;
}

int MWTool::CreeFraiseCylindrique(int i, double r1, double r2, double longueur, float, bool copie)
{
    (void)r1;
    // Lengths closer to zero than 0.1 are raised to 0.1, so that the cylinder isn't flat.
    if (std::fabs(longueur) < 0.1) longueur = 0.1;
    const int s = CreeCorps([&] { return Kit().LiPrimitiveCreateFlatEndTool(longueur, r2); }, copie, 642, 652, m_pOutil,
                            m_pCopie);
    if (s == 0) Materiaux(i, m_pOutil, m_pCopie);
    return s;
}

int MWTool::CreeFraiseTorique(int i, double r1, double r2, double rb, double longueur, float, bool copie)
{
    (void)r1;
    // The length has to pass the corner radius, not the tool radius: a tool of radius 10 with
    // corner 2 may be 3 long.
    if (longueur <= rb) longueur = rb + 0.0001;
    const int s = CreeCorps([&] { return Kit().LiPrimitiveCreateBullNodeTool(longueur, r2, rb); }, copie, 818, 828,
                            m_pOutil, m_pCopie);
    if (s == 0) Materiaux(i, m_pOutil, m_pCopie);
    return s;
}

// Turns the outline into a kit profile and gives its largest x as the radius. Element 0 supplies
// the starting point and the following ones are lines or arcs. On success the caller owns the
// profile and must destroy it; false leaves the handle null.
bool MWTool::ConstruitProfil(NCProfilEvolue& profil, float tolerance, float toleranceArc, bool arcsExacts,
                             LtProfile& kit, double& rayon)
{
    LiKit& k = Kit();
    kit = nullptr;
    rayon = 0.0;
    NCProfilEvolue p(profil);
    // Points closer than the tolerance are merged on a copy, so the caller's outline stays
    // unchanged.
    p.FusionnePoints(tolerance, true);
    const UINT n = p.GetNombre();
    if (n == 0) return false;
    const NCVecteur2D premier = p.At(0).GetPointDebut();
    const NCVecteur2D dernier = p.At(n - 1).GetPointFin();
    const bool ferme = std::fabs(premier.x - dernier.x) < tolerance && std::fabs(premier.y - dernier.y) < tolerance;
    double x = premier.x;
    const bool surAxe = std::fabs(x) < tolerance;
    // A start within the tolerance of the axis is put exactly on it: with 0.0001, an x of 0.00005
    // becomes 0. The last point of a closed outline gets the same treatment below, otherwise the
    // two ends would differ.
    if (surAxe) x = 0.0;
    rayon = x;
    kit = k.LiProfileCreate(x, premier.y);
    if (!kit) return false;
    for (UINT i = 1; i < n; ++i) {
        const NCVecteur2DEvolue& e = p.At(i);
        if (e.m_type == 0) {
            double px = e.m_point.x;
            if (surAxe && ferme && i == n - 1) px = 0.0;
            rayon = std::max(rayon, px);
            k.LiProfileAddLine(kit, px, e.m_point.y);
        } else if (arcsExacts) {
            rayon = std::max(rayon, double(e.m_arc.end.x));
            // A line to the arc's start comes first, because the kit's arc starts from the current
            // point and is given just its end and its sweep.
            k.LiProfileAddLine(kit, e.m_arc.start.x, e.m_arc.start.y);
            k.LiProfileAddArc(kit, e.m_arc.end.x, e.m_arc.end.y, double(e.GetBalayage().GetRadians()) * DEGRES);
        } else {
            const double balayage = e.GetBalayage().GetRadians();
            const double r = e.GetRayon();
            // The step whose chord stays within toleranceArc of the arc. For radius 10 and
            // tolerance 0.01 it is 2 acos(0.999) = 0.0894, so a quarter turn of 1.5708 is cut into
            // 18 lines. The lower bound of -1 keeps acos defined when the tolerance exceeds twice
            // the radius.
            const double pas = r > 0 ? 2.0 * std::acos(std::max(-1.0, 1.0 - toleranceArc / r)) : 1.0;
            // At least one line is drawn, so the arc's end is reached even for a tiny sweep, and
            // at most 1000, which limits the facets of a very fine tolerance.
            const int m = std::clamp(int(std::ceil(std::fabs(balayage) / std::max(pas, 1e-6))), 1, 1000);
            const double a0 = e.GetAngleDebut().GetRadians();
            for (int u = 1; u <= m; ++u) {
                const double t = a0 + balayage * u / m;
                const double px = e.m_arc.center.x + r * std::cos(t), py = e.m_arc.center.y + r * std::sin(t);
                rayon = std::max(rayon, px);
                k.LiProfileAddLine(kit, px, py);
            }
        }
    }
    // An outline away from the axis is closed by a line back to its start; one that starts on the
    // axis is left as it ends.
    if (!surAxe && (dernier.x != premier.x || dernier.y != premier.y)) k.LiProfileAddLine(kit, premier.x, premier.y);
    return true;
}

int MWTool::CreeOutilProfil(int i, NCProfilEvolue& profil, float tolerance, bool arcsExacts, bool copie)
{
    LtProfile kit = nullptr;
    // Two tolerances are at work: 0.0001 merges the points, while the tool's own tolerance sets
    // how finely arcs are divided when they aren't kept exact.
    if (profil.GetNombre() == 0 || !ConstruitProfil(profil, 0.0001f, tolerance, arcsExacts, kit, m_dRayonProfil))
        return 2;
    const int s = CreeCorps([&] { return Kit().LiPrimitiveCreateTool(kit); }, copie, 898, 909, m_pOutil, m_pCopie);
    // The profile serves both the body and the copy, so it is destroyed after the two creations,
    // whether they succeeded or not.
    Kit().LiProfileDestroy(kit);
    if (s != 0) return s;
    Materiaux(i, m_pOutil, m_pCopie);
    // Clears an error left by the attempt with true arcs once a body has been obtained.
    GetMWFuncsLib().ErreurRun().Efface();
    return 0;
}

// The outline isn't merged first, as it is for milling tools; repeated points are dropped one by
// one while the profile is built. Element 0 gives just the starting point.
int MWTool::CreeOutilTournage(int i, NCProfilEvolue& profil, bool copie)
{
    LiKit& k = Kit();
    const UINT n = profil.GetNombre();
    if (n == 0) return 2;
    const NCVecteur2D premier = profil.At(0).GetPointDebut();
    LtProfile kit = k.LiProfileCreate(premier.x, premier.y);
    if (!kit) return 2;
    NCVecteur2D precedent = premier;
    for (UINT e = 1; e < n; ++e) {
        const NCVecteur2DEvolue& el = profil.At(e);
        const NCVecteur2D fin = el.GetPointFin();
        const bool egal = fin.x == precedent.x && fin.y == precedent.y;
        // An arc shorter than 0.02 along its length is replaced by a line to its end: radius 0.1
        // over 0.15 radian is 0.015 long and becomes a line.
        if (el.m_type == 0 || el.GetRayon() * std::fabs(el.GetBalayage().GetRadians()) < 0.02f) {
            if (!egal) k.LiProfileAddLine(kit, fin.x, fin.y);
            precedent = fin;
        } else {
            k.LiProfileAddArc(kit, fin.x, fin.y, double(el.GetBalayage().GetRadians()) * DEGRES);
            // A point far from the outline, so that the line following an arc doesn't compare
            // equal and is added to the profile.
            precedent = NCVecteur2D(-1e8f, 1e8f);
        }
    }
    const NCVecteur2D dernier = profil.At(n - 1).GetPointFin();
    // The closing line is added when the first and last elements are both lines and their ends
    // differ; an outline that begins or ends with an arc is left as it is.
    if (profil.At(0).m_type == 0 && profil.At(n - 1).m_type == 0 && (dernier.x != premier.x || dernier.y != premier.y))
        k.LiProfileAddLine(kit, premier.x, premier.y);
    const int s = CreeCorps([&] { return k.LiPrimitiveCreateTurningTool(kit, 0, 0.0, 1.0); }, copie, 1228, 1240,
                            m_pOutil, m_pCopie);
    k.LiProfileDestroy(kit);
    if (s == 0) Materiaux(i, m_pOutil, m_pCopie);
    return s;
}

int MWTool::CreeOutilPolygonal(int i, NCOutilLibElement* element, bool copie, float tolerance)
{
    NCObjetCol* objet = element ? element->GetObjetGraphiqueOutil(true) : nullptr;
    if (!objet) return 2;
    NCObjetLw corps;
    LtPrimitive solide = corps.ConstruitCorps(objet, tolerance, 1, LI_SOLIDE_OUTIL);
    if (!solide) return 2;
    // When the concavity check refuses the solid, it is destroyed and rebuilt from the same object
    // with a tolerance of 0.001 in place of the caller's. The second solid is used without another
    // check.
    if (!VerifieConcavites(solide)) {
        Kit().LiPrimitiveDestroy(solide);
        solide = corps.ConstruitCorps(objet, 0.001f, 1, LI_SOLIDE_OUTIL);
        if (!solide) return 2;
    }
    const int s =
        CreeCorps([&] { return Kit().LiPrimitiveCreatePolygonTool(solide); }, copie, 770, 780, m_pOutil, m_pCopie);
    if (s == 0) Materiaux(i, m_pOutil, m_pCopie);
    return s;
}

// The caller owns the holder. It takes its material from table 2, so contact made by a holder
// shows in that colour. The profile is needed just for the creation and is freed on both outcomes.
int MWTool::CreePorteOutil(int i, NCProfilEvolue& profil, LtPrimitive& corps)
{
    corps = nullptr;
    LtProfile kit = nullptr;
    if (CreeProfilKit(m_nMoteur, profil, kit) != 0) return 2;
    corps = Kit().LiPrimitiveCreateToolHolder(kit);
    if (corps && i < int(m_materiaux[2].size())) Kit().LiPrimitiveSetCutMaterial(corps, m_materiaux[2][size_t(i)]);
    Kit().LiProfileDestroy(kit);
    return corps ? 0 : 2;
}

// Makes up to two holders: the non-cutting part of the tool and the attachment above it. Engines 2
// and 3 take one holder per tool, so the two outlines are joined in porte1; engine 1 keeps them
// apart in porte1 and porte2. A null porte2 means the attachment isn't wanted. Without an element
// there is nothing to make and the result is 0.
int MWTool::CreeAttachements(int i, float ecart, NCOutilLibElement* element, LtPrimitive& porte1, LtPrimitive* porte2,
                             double& taille1, double& taille2)
{
    taille1 = taille2 = -1.0;
    porte1 = nullptr;
    if (porte2) *porte2 = nullptr;
    if (!element) return 0;
    const NCAlerteParam* a = m_pAlertes;
    NCProfilEvolue N, H;
    NCOutil* outil = element->GetOutil();
    // In a clash-checking build this outline stays empty, because the body then includes the
    // non-cutting part.
    if (!m_bAttachementClsb && a && a->IsNonCoupant() && outil)
        outil->GetProfilNonCoupant(m_nMoteur, ecart, 0.0001f, N);
    element->GetProfilPorteOutil(m_nMoteur, H);
    N.FusionnePoints(0.0001f, true);
    H.FusionnePoints(0.0001f, true);
    int statut = 0;
    if (m_nMoteur == 2 || m_nMoteur == 3) {
        NCProfilEvolue* p = nullptr;
        // Element 0 holds just the starting point, so an outline needs at least two elements to
        // have a shape.
        if (N.GetNombre() > 1) {
            if (a && a->IsAttachement() && H.GetNombre() > 1)
                for (UINT k = 0; k < H.GetNombre(); ++k) N.AjouteElement(H.At(k));
            p = &N;
        } else if (a && a->IsAttachement() && H.GetNombre() > 1) {
            p = &H;
        }
        if (p) {
            statut = CreePorteOutil(i, *p, porte1);
            // The largest x is kept as the holder's size; Selectionne clamps the facet tolerance
            // to it.
            taille1 = p->GetXMax();
        }
        return statut;
    }
    // A non-cutting part no higher than 0.01 is left out.
    if (N.GetYMax() - N.GetYMin() > 0.01f && N.GetNombre() > 1) {
        if (CreePorteOutil(i, N, porte1) != 0) return 2;
        taille1 = N.GetXMax();
    }
    if (porte2 && H.GetNombre() > 1) {
        statut = CreePorteOutil(i, H, *porte2);
        taille2 = H.GetXMax();
    }
    return statut;
}

// Builds the holder at the lengths currently tried by the clash search. It goes into porte2 and
// porte1 stays null, since the body already covers the shank. An outline of fewer than two
// elements gives 2.
int MWTool::CreeAttachementClsb(int i, NCOutilLibElement* element, const NCLongueursOutil& longueurs,
                                LtPrimitive& porte1, LtPrimitive& porte2)
{
    porte1 = porte2 = nullptr;
    NCProfilEvolue H;
    if (!element || !longueurs.ProfilAttachement(*element, m_nMoteur, H)) return 2;
    H.FusionnePoints(0.0001f, true);
    if (H.GetNombre() <= 1 || CreePorteOutil(i, H, porte2) != 0 || !porte2) return 2;
    return 0;
}

// Replaces the holder when the search changes its lengths. The old one is destroyed first, so a
// failure leaves the tool without a holder. The new one is added to the kit at once, and its list
// goes into listes so that the caller can release it. Attaching it to the tool is left to
// Selectionne.
int MWTool::RecreeAttachementClsb(const NCOutilIndice& reference, NCOutilLibElement* element,
                                  const NCLongueursOutil& longueurs, std::vector<LtReference>& listes)
{
    const int i = ChercheCorps(reference, m_corps);
    if (i < 0) return 2;
    LiKit& kit = Kit();
    MWCorpsOutil& r = m_corps[size_t(i)];
    if (r.porte2) kit.LiPrimitiveDestroy(r.porte2);
    r.porte2 = nullptr;
    LtPrimitive p1 = nullptr, p2 = nullptr;
    CreeAttachementClsb(i, element, longueurs, p1, p2);
    if (!p2) return 2;
    r.porte2 = p2;
    r.reference = reference;
    LtReference liste = kit.LiPrimitiveReferenceAppend(nullptr, kit.LiPrimitiveReferenceCreate(p2));
    listes.push_back(liste);
    kit.LiSolidsAdd(liste);
    return 0;
}

// Selection and placement.

std::vector<MWOutSel>* MWTool::Liste(int genre)
{
    // An unknown kind gives null, and PlaceOutil then has nothing to send.
    switch (genre) {
    case MWCorpsOutil::REVOLUTION: return &m_revolution;
    case MWCorpsOutil::TOURNAGE: return &m_tournage;
    case MWCorpsOutil::POLYGONE: return &m_polygone;
    case MWCorpsOutil::FIL: return &m_fil;
    default: return nullptr;
    }
}

// Brings the tool of the movement's head to the movement's end frame. Returns 2 when the movement,
// the record or the alternate body is missing. The pointer in sortie goes into a selection list
// and holds until that list changes.
int MWTool::PlaceOutil(NCMvtTool* mouvement, MWOutSel** sortie, NCTypeMvtTool* type, int rapide, int tete,
                       std::vector<LtReference>& listes)
{
    if (sortie) *sortie = nullptr;
    if (!mouvement) return 2;
    const NCOutilIndice reference = ReferenceOutilTete(mouvement->GetTete());
    const int i = ChercheCorps(reference, m_corps);
    if (i < 0) return 2;
    const NCRepere3D repere = mouvement->GetRepereFin();
    // A turning tool used for milling works with its alternate, a body turned about the spindle,
    // instead of its ordinary one.
    const int alterne = type && type->IsOutilTourEnFraisage() ? 1 : 0;
    MWCorpsOutil& r = m_corps[size_t(i)];
    double d = 0.0;
    if (IsAlterneARefaire(alterne, mouvement, type, r, d)) {
        if (r.alterne) {
            // The old alternate is deselected while its record still exists; otherwise the
            // selection list would keep an entry for a body that is gone.
            Deselectionne(reference);
            r.alterne.reset();
        }
        if (CreeAlterne(r, d, listes) != 0) return 2;
    }
    MWCorpsOutil* R = r.GetAlterne(alterne);
    if (!R) return 2;
    std::vector<MWOutSel>* liste = Liste(R->genre);
    if (!liste) return 0;
    // The comparison decides what is sent: 0 selects the tool, 1 moves it, 2 turns it, 3 does
    // both. Other results send nothing.
    const int comparaison = CompareSelection(m_nMoteur, i, alterne, repere, rapide, *liste);
    if (comparaison == 0) {
        Selectionne(tete, alterne, reference, repere, rapide);
        // Looked up after the selection, because adding an entry may move the list in memory.
        if (sortie) *sortie = ChercheSelection(i, alterne, *liste);
        return 0;
    }
    MWOutSel* s = ChercheSelection(i, alterne, *liste);
    if (sortie) *sortie = s;
    if (!s) return 0;
    if (comparaison == 1) Deplace(*R, *s, repere.GetOrigine(), rapide);
    if (comparaison == 2) Oriente(*R, *s, repere, rapide);
    if (comparaison == 3) Positionne(*R, *s, repere, rapide);
    return 0;
}

// Selects the body in the kit, attaches its holders, places it and sets how it meets the stock.
// The flags and the list entry are written after the kit has accepted the body, so a refused
// selection leaves the record inactive and its status is returned.
int MWTool::Selectionne(int tete, int alterne, const NCOutilIndice& reference, const NCRepere3D& repere, int rapide)
{
    LiKit& kit = Kit();
    const int i = ChercheCorps(reference, m_corps);
    if (i < 0) return 2;
    MWCorpsOutil* R = m_corps[size_t(i)].GetAlterne(alterne);
    if (!R) return 2;
    const LtMaterial A = GetMateriau(0, i), B = GetMateriau(1, i), C = GetMateriau(2, i);
    const LtPrimitive brut = Brut(tete);
    if (m_nMoteur == 2 || m_nMoteur == 3) {
        // Engines 2 and 3 handle just bodies of revolution here; another kind, or a tool already
        // selected, is left alone with result 0.
        if (R->genre != MWCorpsOutil::REVOLUTION || !R->outil || R->IsActif()) return 0;
        kit.LiPrimitiveSetCutMaterial(R->outil, A);
        kit.LiPrimitiveSetClashMaterial(R->outil, B);
        // These engines work with one tool at a time, so the former one is marked inactive and its
        // entry dropped before the new one is selected.
        DeselectionneTous();
        const bool mu = m_nMoteur == 2;
        const LtStatus s = mu ? kit.LiMuToolSelect(R->outil) : kit.LiRvToolSelect(R->outil);
        if (s != LI_OK) {
            Ligne(mu ? 3994 : 4239);
            return int(s);
        }
        // One holder is attached: porte1, into which CreeAttachements joins the outlines for these
        // engines, or porte2 when the clash search made it. A refused attachment is logged and the
        // tool still goes on.
        const LtPrimitive porte = R->porte1 ? R->porte1 : R->porte2;
        if (porte) {
            const LtStatus p =
                mu ? kit.LiMuToolAttachHolder(R->outil, porte, 1) : kit.LiRvToolAttachHolder(R->outil, porte, 1);
            if (p != LI_OK) Ligne(mu ? (R->porte1 ? 4009 : 4032) : (R->porte1 ? 4254 : 4276));
            kit.LiPrimitiveSetInteractType(porte, 1,
                                           m_bAttachementClsb ? LI_INTERACTION_RECHERCHE : LI_INTERACTION_CONTACT);
        }
        R->actif = 1;
        MWOutSel e;
        e.indice = i;
        e.alterne = alterne;
        const NCVecteur3D o = repere.GetOrigine();
        // Engine 2 gets a position and an axis; engine 3 gets a position alone, so just the origin
        // is recorded for it.
        if (mu) {
            kit.LiMuToolSetPosition(Point(o));
            kit.LiMuToolSetAxis(ConvertitDirection(repere.GetAxeZ()));
            e.SetRepere(repere, 2);
        } else {
            kit.LiRvToolSetPosition(Point(o));
            e.SetOrigine(o, 2);
        }
        m_revolution.push_back(e);
        kit.LiPrimitiveSetInteractType(R->outil, 1, rapide ? LI_INTERACTION_CONTACT : LI_INTERACTION_COUPE);
        R->rapide = rapide;
        return 0;
    }
    if (m_nMoteur != 1) return 2;
    if (!R->outil) return 0;
    auto materiaux = [&] {
        kit.LiPrimitiveSetCutMaterial(R->outil, A);
        if (R->copie) kit.LiPrimitiveSetCutMaterial(R->copie, B);
    };
    switch (R->genre) {
    case MWCorpsOutil::TOURNAGE: {
        materiaux();
        // A turning tool is selected together with the stock it works on. Deselectionne must name
        // the same stock, which it finds again through monte.
        const LtStatus s = kit.LiViTurningToolSelect(R->outil, BrutTete(tete), nullptr, 1);
        if (s != LI_OK) {
            Ligne(3508);
            return int(s);
        }
        if (R->copie) kit.LiViTurningToolSelect(R->copie, BrutTete(tete), nullptr, 1);
        break;
    }
    case MWCorpsOutil::REVOLUTION: {
        // Keeps the facets in proportion to the tool. With a tolerance of 0.01, a radius of 5
        // allows 0.005 to 1.45 and keeps 0.01, while a radius of 20 starts at 0.02 and raises it
        // to that.
        const double t = Borne(R->tolerance, R->rayon);
        if (kit.LiViSolidSetFacetTolerance(R->outil, t) != LI_OK ||
            (R->copie && kit.LiViSolidSetFacetTolerance(R->copie, t) != LI_OK))
            GetMWFuncsLib().ErreurRun().Efface();
        // Set ahead of the selection of the faceted tools, and again below for their holders.
        kit.LiControlSet(LI_CONTROL_VI_FACETTES_OUTILS, LtDonnee::Entier(1));
        materiaux();
        const LtStatus s = kit.LiViToolSelect(R->outil, 1);
        if (s != LI_OK) {
            Ligne(3590);
            return int(s);
        }
        if (R->copie) kit.LiViToolSelect(R->copie, 1);
        break;
    }
    case MWCorpsOutil::FIL: {
        // A live wire record has its selection: nothing to send without a position.
        if (R->IsActif()) return 0;
        materiaux();
        const LtStatus s = kit.LiViWireToolSelect(R->outil, 1);
        if (s != LI_OK) {
            Ligne(3637);
            return int(s);
        }
        if (R->copie) kit.LiViWireToolSelect(R->copie, 1);
        break;
    }
    case MWCorpsOutil::POLYGONE: {
        if (R->IsActif()) return 0;
        kit.LiControlSet(LI_CONTROL_VI_FACETTES_OUTILS, LtDonnee::Entier(1));
        materiaux();
        const LtStatus s = kit.LiViToolSelect(R->outil, 1);
        if (s != LI_OK) {
            Ligne(3681);
            return int(s);
        }
        if (R->copie) kit.LiViToolSelect(R->copie, 1);
        break;
    }
    default: return 0;
    }
    R->actif = 1;
    // The head is kept because Rapide compares it to detect a change of head, and Deselectionne
    // needs it to find the stock.
    R->monte = tete;
    std::vector<MWOutSel>* liste = Liste(R->genre);
    MWOutSel e;
    e.indice = i;
    e.alterne = alterne;
    // The entry is put in the list before it is placed, so that Positionne records the frame in
    // the stored entry and not in the local copy.
    liste->push_back(e);
    Positionne(*R, liste->back(), repere, rapide);
    // The holders follow the tool and look for contact with the stock.
    const int contact = m_bAttachementClsb ? LI_INTERACTION_RECHERCHE : LI_INTERACTION_CONTACT;
    for (int h = 0; h < 2; ++h) {
        const LtPrimitive porte = h == 0 ? R->porte1 : R->porte2;
        if (!porte) continue;
        const double taille = h == 0 ? R->taille1 : R->taille2;
        kit.LiPrimitiveSetCutMaterial(porte, C);
        // The clamp needs a positive size; a holder whose size was never set takes the tool's
        // tolerance directly.
        kit.LiViSolidSetFacetTolerance(porte, taille > 0 ? Borne(R->tolerance, taille) : R->tolerance);
        kit.LiControlSet(LI_CONTROL_VI_FACETTES_OUTILS, LtDonnee::Entier(1));
        if (kit.LiViToolAttachHolder(R->outil, porte, 1) != LI_OK) Ligne(h == 0 ? 3729 : 3777);
        kit.LiViSolidPairSetInteractType(porte, brut, contact);
    }
    // In a rapid the copy watches for contact and the body ignores the stock; in a cut the roles
    // are reversed. Without this exchange a rapid through the stock would remove material.
    if (rapide) {
        if (R->copie) kit.LiViSolidPairSetInteractType(R->copie, brut, LI_INTERACTION_CONTACT);
        kit.LiViSolidPairSetInteractType(R->outil, brut, LI_INTERACTION_AUCUNE);
        R->rapide = 1;
    } else {
        kit.LiViSolidPairSetInteractType(R->outil, brut, LI_INTERACTION_COUPE);
        if (R->copie) kit.LiViSolidPairSetInteractType(R->copie, brut, LI_INTERACTION_AUCUNE);
    }
    return 0;
}

// Sends two perpendicular directions. A turning tool is first flattened into the XZ plane, a
// milling tool keeps its full axis, and a wire has no orientation to send.
void MWTool::EnvoieOrientation(MWCorpsOutil& r, LtPrimitive corps, const NCRepere3D& repere)
{
    if (!corps || r.genre == MWCorpsOutil::FIL) return;
    const NCVecteur3D x = repere.GetAxeX(), z = repere.GetAxeZ();
    LtPoint premier, second;
    if (r.genre == MWCorpsOutil::TOURNAGE) {
        // The second direction is the X axis flattened into the plane, and the sign puts the first
        // on the side of the Z axis. With X (1,0,0) and Z (0,0,1) the sign is -1 and the pair is
        // (0,0,1), (1,0,0). With Z reversed the sign is 1 and just the first direction turns over,
        // to (0,0,-1).
        const double s = z.x * x.z - x.x * z.z >= 0 ? 1.0 : -1.0;
        double f[3] = {x.z * s, 0.0, -x.x * s};
        double n = std::sqrt(f[0] * f[0] + f[2] * f[2]);
        if (n > 0) f[0] /= n, f[2] /= n;
        double g[3] = {-s * f[2], 0.0, s * f[0]};
        n = std::sqrt(g[0] * g[0] + g[2] * g[2]);
        if (n > 0) g[0] /= n, g[2] /= n;
        premier = LtPoint{f[0], f[1], f[2]};
        second = LtPoint{g[0], g[1], g[2]};
    } else {
        // The double product takes out of X its part along Z, so the two directions are
        // perpendicular. X (1,0,0.1) with Z (0,0,1) gives (1,0,0).
        NCVecteur3D xp = z.ProduitVectoriel(x).ProduitVectoriel(z);
        xp.NormaliseNonNul();
        premier = ConvertitDirection(xp);
        second = ConvertitDirection(z);
    }
    Kit().LiViSolidSetOrientation(corps, premier, second);
}

int MWTool::Deplace(MWCorpsOutil& r, MWOutSel& s, const NCVecteur3D& origine, int rapide)
{
    LiKit& kit = Kit();
    const LtPoint o = Point(origine);
    if (m_nMoteur == 2 || m_nMoteur == 3) {
        // The origin is recorded once the kit has accepted it; after a refusal the selection keeps
        // the old one and the next comparison still sees a difference.
        if ((m_nMoteur == 2 ? kit.LiMuToolSetPosition(o) : kit.LiRvToolSetPosition(o)) == LI_OK)
            s.SetOrigine(origine, 2);
        return 0;
    }
    auto envoie = [&](LtPrimitive p) {
        if (!p) return;
        if (r.genre == MWCorpsOutil::TOURNAGE)
            kit.LiViTurningToolSetPosition(p, o);
        else if (r.genre == MWCorpsOutil::FIL)
            kit.LiViWireToolSetPosition(p, o, o);
        else
            kit.LiViToolSetPosition(p, o);
    };
    int place;
    // In a rapid the copy moves, and the body follows just when there are holders, because these
    // are attached to it. The place tells which bodies the recorded position applies to: 0 the
    // copy, 1 the body, 2 both.
    if (rapide) {
        envoie(r.copie);
        const bool porte = r.porte1 || r.porte2;
        if (porte) envoie(r.outil);
        place = porte ? 2 : 0;
    } else {
        envoie(r.outil);
        place = 1;
    }
    s.rapide = rapide;
    s.SetOrigine(origine, place);
    return 0;
}

int MWTool::Oriente(MWCorpsOutil& r, MWOutSel& s, const NCRepere3D& repere, int rapide)
{
    LiKit& kit = Kit();
    if (m_nMoteur == 2) {
        if (kit.LiMuToolSetAxis(ConvertitDirection(repere.GetAxeZ())) == LI_OK) s.SetAxes(repere, 2);
        return 0;
    }
    // Engine 3 has no axis call here, so an orientation can't be applied and the result is 2.
    if (m_nMoteur == 3) return 2;
    int place;
    if (rapide) {
        EnvoieOrientation(r, r.copie, repere);
        const bool porte = r.porte1 || r.porte2;
        if (porte) EnvoieOrientation(r, r.outil, repere);
        place = porte ? 2 : 0;
    } else {
        EnvoieOrientation(r, r.outil, repere);
        place = 1;
    }
    s.rapide = rapide;
    s.SetAxes(repere, place);
    return 0;
}

int MWTool::Positionne(MWCorpsOutil& r, MWOutSel& s, const NCRepere3D& repere, int rapide)
{
    LiKit& kit = Kit();
    if (m_nMoteur == 2) {
        const LtStatus a = kit.LiMuToolSetPosition(Point(repere.GetOrigine()));
        const LtStatus b = kit.LiMuToolSetAxis(ConvertitDirection(repere.GetAxeZ()));
        // The frame is recorded when both calls succeed, so that a half-applied placement is sent
        // again.
        if (a == LI_OK && b == LI_OK) s.SetRepere(repere, 2);
        return 0;
    }
    if (m_nMoteur == 3) return Deplace(r, s, repere.GetOrigine(), rapide);
    Deplace(r, s, repere.GetOrigine(), rapide);
    Oriente(r, s, repere, rapide);
    // The whole frame is stored once both parts are sent, with the place they left in the
    // selection.
    s.SetRepere(repere, s.place);
    return 0;
}

int MWTool::PositionneOutil(const NCOutilIndice& reference, int alterne, const NCRepere3D& repere, MWOutSel* selection,
                            int rapide, int)
{
    const int i = ChercheCorps(reference, m_corps);
    if (i < 0) return 2;
    MWCorpsOutil* R = m_corps[size_t(i)].GetAlterne(alterne);
    if (!R || !selection) return 2;
    return Positionne(*R, *selection, repere, rapide);
}

// Positions the tool, then records the frame with the caller's etape in place of the value
// Positionne left. Without a selection nothing is moved or recorded, and the result is still 0 as
// long as the tool has a record.
int MWTool::EnregistreCoupe(const NCOutilIndice& reference, MWOutSel* placement, int alterne, const NCRepere3D& repere,
                            int etape, int rapide, int tete)
{
    if (!GetCorps(reference)) return 2;
    PositionneOutil(reference, alterne, repere, placement, rapide, tete);
    if (placement) placement->SetRepere(repere, etape);
    return 0;
}

// Ends the interaction of the body, the copy and the holders with the stocks of the heads, so that
// a tool changing head no longer acts on the stock it leaves.
void MWTool::DesactiveCorps(MWCorpsOutil& r)
{
    LiKit& kit = Kit();
    if (!m_pBruts) return;
    for (LtPrimitive b : *m_pBruts)
        for (LtPrimitive p : {r.outil, r.copie, r.porte1, r.porte2})
            if (p && b) kit.LiViSolidPairSetInteractType(p, b, LI_INTERACTION_AUCUNE);
}

// Switches a tool between rapid and cutting, and moves it to another head's stock when tete
// differs from monte. The contact argument is how the bodies that don't cut look at the stock; it
// is the one difference between SetRapide and SetRapideClsb.
int MWTool::Rapide(const NCOutilIndice& reference, int alterne, int rapide, int tete, int contact)
{
    LiKit& kit = Kit();
    const int i = ChercheCorps(reference, m_corps);
    if (i < 0) return 2;
    MWCorpsOutil* R = m_corps[size_t(i)].GetAlterne(alterne);
    if (!R) return 2;
    if (m_nMoteur == 2 || m_nMoteur == 3) {
        if (R->rapide != rapide && R->outil) {
            kit.LiPrimitiveSetInteractType(R->outil, 1, rapide ? LI_INTERACTION_CONTACT : LI_INTERACTION_COUPE);
            R->rapide = rapide;
        }
        return 0;
    }
    const LtPrimitive brut = Brut(tete);
    if (R->monte == tete) {
        // On the same head the kit is called just when the state changes and the tool is selected;
        // the flag is stored in either case.
        if (R->rapide != rapide && R->IsActif()) {
            if (rapide) {
                if (R->copie) kit.LiViSolidPairSetInteractType(R->copie, brut, contact);
                if (R->outil) kit.LiViSolidPairSetInteractType(R->outil, brut, LI_INTERACTION_AUCUNE);
            } else {
                if (R->outil) kit.LiViSolidPairSetInteractType(R->outil, brut, LI_INTERACTION_COUPE);
                if (R->copie) kit.LiViSolidPairSetInteractType(R->copie, brut, LI_INTERACTION_AUCUNE);
            }
        }
        R->rapide = rapide;
        return 0;
    }
    // After a change of head the former pairs are switched off first, then the holders and the
    // body in use are paired with the new stock.
    DesactiveCorps(*R);
    if (R->IsActif()) {
        for (LtPrimitive p : {R->porte1, R->porte2})
            if (p) kit.LiViSolidPairSetInteractType(p, brut, contact);
        if (rapide) {
            if (R->copie) kit.LiViSolidPairSetInteractType(R->copie, brut, contact);
        } else if (R->outil) {
            kit.LiViSolidPairSetInteractType(R->outil, brut, LI_INTERACTION_COUPE);
        }
    }
    R->rapide = rapide;
    R->monte = tete;
    return 0;
}

// Runs one step with the kit's clash trial control at 1 and puts it back to 0 afterwards. Returns
// 2 when the step reports a clash, 0 when it doesn't and 1 when the tool has no record.
int MWTool::TesteChoc(const NCOutilIndice& reference, const std::function<bool()>& pas)
{
    if (!GetCorps(reference)) return 1;
    LiKit& kit = Kit();
    kit.LiControlSet(LI_CONTROL_ESSAI_CHOC, LtDonnee::Reel(1.0));
    const bool choc = pas();
    kit.LiControlSet(LI_CONTROL_ESSAI_CHOC, LtDonnee::Reel(0.0));
    return choc ? 2 : 0;
}

int MWTool::SetRapide(const NCOutilIndice& reference, int alterne, int rapide, int tete)
{
    return Rapide(reference, alterne, rapide, tete, LI_INTERACTION_CONTACT);
}

int MWTool::SetRapideClsb(const NCOutilIndice& reference, int alterne, int rapide, int tete)
{
    return Rapide(reference, alterne, rapide, tete, LI_INTERACTION_RECHERCHE);
}

// Treats the ordinary body and the alternate alike, because either may be selected. Engines 2 and
// 3 get no kit call here; just the flag and the list entry go.
void MWTool::Deselectionne(const NCOutilIndice& reference)
{
    LiKit& kit = Kit();
    const int i = ChercheCorps(reference, m_corps);
    if (i < 0) return;
    for (int alterne = 0; alterne < 2; ++alterne) {
        MWCorpsOutil* R = m_corps[size_t(i)].GetAlterne(alterne);
        if (!R || !R->outil || !R->IsActif()) continue;
        R->actif = 0;
        if (m_nMoteur == 1) {
            switch (R->genre) {
            case MWCorpsOutil::TOURNAGE:
                for (LtPrimitive p : {R->outil, R->copie})
                    if (p) kit.LiViTurningToolSelect(p, BrutTete(R->monte), nullptr, 0);
                break;
            case MWCorpsOutil::FIL:
                for (LtPrimitive p : {R->outil, R->copie})
                    if (p) kit.LiViWireToolSelect(p, 0);
                break;
            default:
                for (LtPrimitive p : {R->outil, R->copie})
                    if (p) kit.LiViToolSelect(p, 0);
            }
            if (std::vector<MWOutSel>* l = Liste(R->genre)) RetireSelection(i, alterne, *l);
        } else if (R->genre == MWCorpsOutil::REVOLUTION) {
            RetireSelection(i, alterne, m_revolution);
        }
    }
}

void MWTool::DeselectionneTournage(int tete)
{
    if (m_nMoteur != 1) return;
    LiKit& kit = Kit();
    for (const MWOutSel& s : m_tournage) {
        MWCorpsOutil* r = GetCorpsIndex(s.indice);
        MWCorpsOutil* R = r ? r->GetAlterne(s.alterne) : nullptr;
        if (!R || R->monte != tete || !R->IsActif()) continue;
        for (LtPrimitive p : {R->outil, R->copie})
            if (p) kit.LiViTurningToolSelect(p, BrutTete(tete), nullptr, 0);
        R->actif = 0;
    }
    m_tournage.clear();
}

void MWTool::ChangeTournage(int i) { DeselectionneTournage(i); }

// Covers the bodies of revolution alone. For engines 2 and 3 it updates just the records, and
// Selectionne relies on this before it selects the next tool.
void MWTool::DeselectionneTous()
{
    LiKit& kit = Kit();
    for (const MWOutSel& s : m_revolution) {
        MWCorpsOutil* r = GetCorpsIndex(s.indice);
        MWCorpsOutil* R = r ? r->GetAlterne(s.alterne) : nullptr;
        if (!R || !R->IsActif()) continue;
        R->actif = 0;
        if (m_nMoteur == 1 && R->outil) kit.LiViToolSelect(R->outil, 0);
    }
    m_revolution.clear();
}

// A known tool that isn't selected gives 0 with a null sortie; 2 means that it has no record.
int MWTool::GetSelection(const NCOutilIndice& reference, MWOutSel** sortie, NCTypeMvtTool* type)
{
    if (sortie) *sortie = nullptr;
    const int i = ChercheCorps(reference, m_corps);
    if (i < 0) return 2;
    const int alterne = type && type->IsOutilTourEnFraisage() ? 1 : 0;
    MWCorpsOutil* R = m_corps[size_t(i)].GetAlterne(alterne);
    std::vector<MWOutSel>* l = R ? Liste(R->genre) : nullptr;
    if (l && sortie) *sortie = ChercheSelection(i, alterne, *l);
    return 0;
}

// Tells whether the alternate body must be built or rebuilt. The distance d is computed even when
// the answer is no, because GetDecalageAlterne ignores the answer and builds with d. The movement
// must not be null.
bool MWTool::IsAlterneARefaire(int alterne, NCMvtTool* mouvement, NCTypeMvtTool* type, MWCorpsOutil& r, double& d)
{
    d = 0.0;
    if (alterne != 1) return false;
    NCAttributHead* tete = mouvement->GetTete();
    NCOutilLibElement* element = tete ? tete->GetOutil() : nullptr;
    // The radial distance of the machined object's origin from the part spindle's axis,
    // less the tool vector's first component.
    const NCRepere3D& broche = mouvement->GetRepere(NCMvtTool::BROCHE);
    const NCRepere3D inverse = mouvement->GetRepere(NCMvtTool::OBJET).InverseOrthonorme();
    const NCVecteur3D o = inverse.GetOrigine();
    const NCVecteur3D a = broche.GetOrigine(), z = broche.GetAxeZ();
    // The foot of the perpendicular from the object's origin to the spindle axis, with z taken as
    // a unit vector. With the axis along Z through zero and the origin at (-50,0,20), the foot is
    // (0,0,20) and the distance 50; a tool vector of 10 leaves 40.
    const NCVecteur3D projection = a + z * (o - a).ProduitScalaire(z);
    d = double((projection - o).x) - (element ? double(element->GetVecteurOutil().x) : 0.0);
    if (!r.alterne) return true;
    // An existing alternate is rebuilt just for movement code 7, when the distance has changed by
    // more than 0.001; smaller differences would cost a new body without a visible change.
    return type && type->m_nCode == 7 && element && element->GetOutil() && element->GetOutil()->GetFamille() == 2 &&
           std::fabs(d - double(r.alterne->decalage.x)) > 0.001;
}

int MWTool::CreeAlterne(MWCorpsOutil& r, double d, std::vector<LtReference>& listes)
{
    LiKit& kit = Kit();
    // The index is found from the record's address, so r must be an element of m_corps and not a
    // copy. It is needed to give the alternate the same materials as the tool.
    const int i = int(&r - m_corps.data());
    if (i < 0 || i >= int(m_corps.size()) || !r.element) return 2;
    NCOutil* outil = r.element->GetOutil();
    if (!outil || outil->GetFamille() != 2) return 2;
    NCProfilEvolue* propre = outil->GetProfil(1);
    if (!propre || propre->GetNombre() == 0) return 2;
    // The turning tool's outline at its radial distance, mirrored when it lies on the other
    // side of the axis, turns about the spindle as a milling body.
    NCProfilEvolue p(*propre);
    p.Translate(NCVecteur2D(float(d), 0.0f));
    // An outline reaching from -3 to 0 and shifted by -20 lies between -23 and -20; mirrored, it
    // runs from 20 to 23 and can be turned about the axis.
    if (p.GetXMax() <= 0.0001f) p.Miroir();
    p.FusionnePoints(0.0001f, true);
    p.SetCoupant(1);
    if (CreeOutilProfil(i, p, r.tolerance > 0 ? r.tolerance : 0.01f, true, m_bCopieAlterne) != 0) return 2;
    auto alterne = std::make_unique<MWCorpsOutil>();
    alterne->Init();
    alterne->genre = MWCorpsOutil::REVOLUTION;
    alterne->SetCorps(MWCorpsOutil::REVOLUTION, m_pOutil, m_pCopie, nullptr, nullptr);
    alterne->SetDimensions(m_dRayonProfil, -1.0, -1.0);
    alterne->tolerance = r.tolerance;
    alterne->reference = r.reference;
    alterne->element = r.element;
    // The distance is kept so that IsAlterneARefaire can tell whether a later movement needs
    // another body.
    alterne->decalage = NCVecteur3D(float(d), 0.0f, 0.0f);
    r.alterne = std::move(alterne);
    // The alternate appears while the simulation runs, so it gets a list of its own and is added
    // to the kit at once; the caller receives the list through listes.
    LtReference liste = nullptr;
    for (LtPrimitive q : {r.alterne->outil, r.alterne->copie})
        if (q) liste = kit.LiPrimitiveReferenceAppend(liste, kit.LiPrimitiveReferenceCreate(q));
    listes.push_back(liste);
    kit.LiSolidsAdd(liste);
    return 0;
}

// Gives the shift of the alternate body for movement code 7, building the body first if there is
// none yet. An existing alternate gives its stored shift. False when there is no tool, when the
// build fails or when the shift is zero.
bool MWTool::GetDecalageAlterne(NCTypeMvtTool* type, NCMvtTool* mouvement, NCVecteur3D& decalage,
                                std::vector<LtReference>& listes)
{
    decalage = NCVecteur3D();
    if (!type || type->m_nCode != 7 || !mouvement) return false;
    const int i = ChercheCorps(ReferenceOutilTete(mouvement->GetTete()), m_corps);
    if (i < 0) return false;
    MWCorpsOutil& r = m_corps[size_t(i)];
    if (!r.alterne) {
        double d = 0.0;
        IsAlterneARefaire(1, mouvement, type, r, d);
        if (CreeAlterne(r, d, listes) != 0 || !r.alterne) return false;
    }
    decalage = r.alterne->decalage;
    return !decalage.IsNul();
}

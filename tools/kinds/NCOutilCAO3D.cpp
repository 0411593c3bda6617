/*
 * Supplies the body of a tool from a 3-D CAD file and the outline of revolution derived from it.
 * AjouteGeometrie takes the facets from the cache or has the part decoded and faceted, then sets
 * the heights from the box. ConstruitProfil calls it on a local object, turns wires or face edges
 * into (radius, height) segments and keeps their simplified envelope. The tool owns its part,
 * which carries the file name, format and tolerances and is replaced when the role needs another
 * folder.
 */
#include "tools/kinds/NCOutilCAO3D.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/objects/NCObjetCol.h"
#include "services/paths/CheminsUtilisateur.h"
#include "platform/win32/OuvreFichier.h"
#include "tools/kinds/OutilsCAO.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

// The validity test, the read and the write of the cache must all use this same suffix.
constexpr const char* SUFFIXE_CACHE = "_col";

int DossierDuRole(int role) { return role == 0 ? 9 : 3; }

// The axis is always Z here: (3, 4, 10) becomes (5, 10).
NCVecteur2D RayonHauteur(const NCVecteur3D& p) { return NCVecteur2D(std::hypot(p.x, p.y), p.z); }

void AjouteSegment(NCListeTabFixe<NCSegment2D>& segments, const NCVecteur3D& a, const NCVecteur3D& b)
{
    NCSegment2D s(RayonHauteur(a), RayonHauteur(b), 1);
    s.Oriente();
    *segments.AjouteElement() = s;
}

// The body's wires when it has some, else every edge of every face loop.
void SegmentsDuCorps(NCObjetCol& objet, NCListeTabFixe<NCSegment2D>& segments)
{
    // Set only when a segment is really delivered, so a contour made of isolated points still
    // falls back to the face edges.
    bool avecFils = false;
    const AreteCAO ajoute = [&](const NCVecteur3D& a, const NCVecteur3D& b) { AjouteSegment(segments, a, b); };
    if (NCListeFilPoint* contour = objet.GetContour()) {
        ParcourtPolylignes(*contour, nullptr, [&](const NCVecteur3D& a, const NCVecteur3D& b) {
            ajoute(a, b);
            avecFils = true;
        });
    }
    if (!avecFils) ParcourtAretesFaces(objet, ajoute);
}

} // namespace

// The part is created first because SetTypeTolerance reads its tolerance. It starts in folder 9,
// the one for role 0, until SetRole says otherwise.
NCOutilCAO3D::NCOutilCAO3D(int type) : m_pPiece(new NCPiece(9))
{
    m_nType = type;
    SetTypeTolerance(5);
}

NCOutilCAO3D::~NCOutilCAO3D() { delete m_pPiece; }

void NCOutilCAO3D::SetRole(int role)
{
    NCOutil::SetRole(role);
    // Roles 1 and 2 share folder 3, so passing from one to the other keeps the part and what it
    // has decoded.
    if (role < 0 || role > 2 || m_pPiece->GetDossier() == DossierDuRole(role)) return;
    // The folder slot is the part's own: a new part takes the description over.
    auto* piece = new NCPiece(DossierDuRole(role));
    // Only the description is carried over, not the entities; AjouteGeometrie decodes again when
    // the part holds none.
    piece->SetNomFichier(m_pPiece->GetNomFichier().c_str());
    piece->SetFormat(m_pPiece->GetFormat());
    piece->SetTolerance(m_pPiece->GetTolerance());
    piece->SetToleranceRevolution(m_pPiece->GetToleranceRevolution());
    delete m_pPiece;
    m_pPiece = piece;
}

void NCOutilCAO3D::SetTypeTolerance(int type)
{
    // The new tolerance is applied to the part in any case; without a profile there is nothing to
    // rebuild yet.
    if (!ChangeToleranceModele(*this, *m_pPiece, type, m_pPiece->GetTolerance()) || !m_pProfil) return;
    ConstruitProfil();
    m_pElement->ReappliqueCouleurs();
}

int NCOutilCAO3D::Echange(NCFileListe* fichier)
{
    NCOutilStatic::Echange(fichier);
    m_pPiece->Echange(*fichier);
    return 4;
}

CString NCOutilCAO3D::GetNomFichierExterne() const { return m_pPiece->GetNomFichier(); }

// Stores the name only; SetNomFichierCAO also resets the format and decodes.
void NCOutilCAO3D::SetNomFichierExterne(const CString& nom) { m_pPiece->SetNomFichier(nom.c_str()); }

bool NCOutilCAO3D::SetNomFichierCAO(const CString& nom)
{
    if (nom == m_pPiece->GetNomFichier()) return true;
    m_pPiece->SetNomFichier(nom.c_str());
    // The former file's format must not be applied to the new one when it is decoded.
    m_pPiece->SetFormat(0);
    m_bModifie = true;
    // Decode answers 0 on success. The tool is already marked as modified, so a failed decode
    // keeps the new name.
    return m_pPiece->Decode() == 0;
}

CString NCOutilCAO3D::GetChemin() const
{
    const CString& nom = m_pPiece->GetNomFichier();
    // AjouteGeometrie takes an empty path to mean that there is no body to load.
    if (nom.IsEmpty()) return CString();
    if (m_nRole < 0 || m_nRole > 2) return m_pPiece->GetCheminComplet();
    return GetCheminUtilisateur(DossierDuRole(m_nRole), nom);
}

void NCOutilCAO3D::PrepareTolerances() { AppliqueTolerancesModele(*this, *m_pPiece); }

void NCOutilCAO3D::AjouteGeometrie(NCObjetCol* objet)
{
    if (!objet) return;
    objet->Vider();
    // Tolerances go onto the part before anything is decoded or faceted with them.
    PrepareTolerances();
    const CString chemin = GetChemin();
    if (!chemin.IsEmpty()) {
        // LireFichierCol answers true when the read failed.
        const bool cache =
            m_pPiece->IsObjetColValide(chemin, SUFFIXE_CACHE, -1) && !objet->LireFichierCol(chemin, SUFFIXE_CACHE, -1);
        if (!cache) {
            // A cache read that failed may have left some facets behind.
            objet->Vider();
            // A part already decoded, for instance by SetNomFichierCAO, is not decoded twice.
            if (m_pPiece->GetNombreEntites() == 0) m_pPiece->Decode();
            m_pPiece->ConstruitObjet(*objet, true);
            // The cache goes beside an existing CAD file only (written whole, then renamed).
            if (FichierLisible(chemin) && !objet->EstVide()) m_pPiece->SauveObjetCol(chemin, SUFFIXE_CACHE, *objet, -1);
        }
    }
    objet->CalculerBoite();
    NCVecteur3D min, max;
    if (objet->EstVide() || !objet->GetExtremites(min, max, false)) {
        // Without a body both heights are 0, so GetDecalage gives no offset.
        m_fHauteurBas = m_fHauteurHaut = 0.0f;
        return;
    }
    m_fHauteurBas = min.z;
    m_fHauteurHaut = max.z;
}

bool NCOutilCAO3D::ConstruitProfil()
{
    NCListeTabFixe<NCSegment2D> segments(100);
    NCObjetCol objet;
    // AjouteGeometrie overwrites the heights with those of the body's box. They are put back so
    // that a failure below leaves them as they were.
    const float bas = m_fHauteurBas, haut = m_fHauteurHaut;
    AjouteGeometrie(&objet);
    m_fHauteurBas = bas;
    m_fHauteurHaut = haut;
    SegmentsDuCorps(objet, segments);
    NCProfilEvolue enveloppe;
    enveloppe.CalculeEnveloppePleine(segments);
    NCProfilEvolue* profil = NouveauProfil();
    // The envelope is computed apart, and the profile receives its version simplified to 0.01.
    enveloppe.Simplifie(*profil, 0.01f);
    NCVecteur2D min, max;
    profil->GetBoite(min, max);
    // The previous profile has already been replaced at this point, even when the answer is false.
    if (profil->GetNombre() == 0 || max.x < 0.0001f || min.y + 0.0001f > max.y) return false;
    m_fHauteurBas = min.y;
    m_fHauteurHaut = max.y;
    profil->m_point_accroche1 = m_nRole == ROLE_Attachement ? 0.0f : profil->GetYMax();
    profil->m_point_accroche0 = profil->GetYMin();
    return true;
}

bool NCOutilCAO3D::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilCAO3D*>(autre);
    // Two tools on the same file are equal here even if their tolerances or heights differ.
    return o && NCOutilStatic::IsEgal(autre) && m_pPiece->GetNomFichier() == o->m_pPiece->GetNomFichier();
}

void NCOutilCAO3D::Copie(const NCOutil* autre)
{
    NCOutilStatic::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilCAO3D*>(autre);
    // The part is then assigned by content and not by pointer, because each tool deletes its own
    // in the destructor.
    if (!o || o == this) return;
    m_fHauteurBas = o->m_fHauteurBas;
    m_fHauteurHaut = o->m_fHauteurHaut;
    *m_pPiece = *o->m_pPiece;
}

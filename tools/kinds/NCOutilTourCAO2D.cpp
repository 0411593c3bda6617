/*
 * Turns a user's file into the outline of a turning tool. SetNomFichier stores the name, decodes
 * the file into m_pPiece and calls ConstruitProfil, which picks a reader by extension. Drawings
 * take the longest path: their wires are built in a temporary object, projected onto the plane of
 * the drawing, then chained into one contour. The readers share m_pPiece as source and the profile
 * made by NouveauProfil as destination.
 */
#include "tools/kinds/NCOutilTourCAO2D.h"

#include <memory>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/objects/NCObjetCol.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/kinds/CNcprofilDoc.h"
#include "tools/kinds/OutilsCAO.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

constexpr int DOSSIER_OUTILS = 9;

// The axis along which the box is thinnest (the drawing's normal), 3 without a box.
int AxeNormal(NCObjetCol& objet, bool& plan)
{
    NCVecteur3D min, max;
    objet.CalculerBoite();
    if (!objet.GetExtremites(min, max, false)) return 3;
    const float etendues[3] = {max.x - min.x, max.y - min.y, max.z - min.z};
    int axe = 0;
    // The strict comparison keeps the lowest index on a tie: extents 5, 0, 0 give axis 1.
    for (int i = 1; i < 3; ++i)
        if (etendues[i] < etendues[axe]) axe = i;
    // The test is for exactly zero, so even a tiny thickness clears the flag.
    if (etendues[axe] != 0.0f) plan = false;
    return axe;
}

NCVecteur2D ProjettePlan(const NCVecteur3D& p, int normale)
{
    // The coordinates follow the cyclic order x, y, z, so each view keeps the same handedness. The
    // value 3 from AxeNormal sends every point to the origin.
    switch (normale) {
    case 0: return NCVecteur2D(p.y, p.z);
    case 1: return NCVecteur2D(p.z, p.x);
    case 2: return NCVecteur2D(p.x, p.y);
    default: return NCVecteur2D(0.0f, 0.0f);
    }
}

} // namespace

NCOutilTourCAO2D::NCOutilTourCAO2D()
{
    m_nType = 26;
    SetTypeTolerance(5);
}

bool NCOutilTourCAO2D::ConstruitProfil()
{
    // Deleted before anything can fail, so a failed preparation leaves a null profile and not the
    // outline of an earlier file.
    delete m_pProfil;
    m_pProfil = nullptr;
    if (!PrepareModeleCAO2D(*this, *m_pPiece, DOSSIER_OUTILS, m_sNomFichier)) return false;
    const CString chemin = m_pPiece->GetNomFichier();
    const int point = chemin.ReverseFind('.');
    // Only the text after the last dot counts. A name without a dot gives an empty extension and
    // is treated as a drawing.
    const CString extension = point >= 0 ? chemin.Mid(point + 1) : CString();
    if (extension == "ncp") return LitFichierProfil(chemin);
    if (extension == "too") {
        NCProfilEvolue* profil = NouveauProfil();
        if (!LitFichierPointsOutil(chemin, *profil, false)) return false;
        profil->Tourne(NCAngle(m_fOrientation));
        return true;
    }
    return ConstruitProfilCAO();
}

bool NCOutilTourCAO2D::LitFichierProfil(const CString& chemin)
{
    NCProfilEvolue* profil = NouveauProfil();
    // A profile that loads directly is used as it is; the shift and the turn below apply only to a
    // converted one.
    if (profil->Charge(chemin) == 0) return true;
    CNcprofilDoc document;
    document.LitFichier(chemin);
    document.CalculeProfil();
    document.Exporte(*profil, 1);
    NCVecteur2D min, max;
    profil->GetBoite(min, max);
    // A box with min above max is skipped. Otherwise a lowest y of -12 raises the outline by 12;
    // this comes before the turn, which would change the lowest point.
    if (min.y <= max.y) profil->TranslateY(-min.y);
    profil->Tourne(NCAngle(m_fOrientation));
    return false;
}

bool NCOutilTourCAO2D::ConstruitProfilCAO()
{
    const std::unique_ptr<NCListeTabFixe<int>> utilisees(m_pPiece->GetCouchesUtilisees());
    // The previous layers are kept when the piece reports none. The returned list is owned here
    // and freed on exit.
    if (utilisees && utilisees->GetNombre() > 0) {
        m_couches.RAZ();
        for (UINT i = 0; i < utilisees->GetNombre(); ++i) *m_couches.AjouteElement() = ElementDe(*utilisees, i);
    }
    NCObjetCol objet;
    m_pPiece->ConstruitFilaireSelection(objet);
    // Measures the wires just built, so it has to come after ConstruitFilaireSelection.
    const int normale = AxeNormal(objet, m_bPlan);
    NCListeTabFixe<NCSegment2D> segments(100);
    if (NCListeFilPoint* contour = objet.GetContour()) {
        ParcourtPolylignes(*contour, nullptr, [&](const NCVecteur3D& a, const NCVecteur3D& b) {
            NCSegment2D s(ProjettePlan(a, normale), ProjettePlan(b, normale), 1);
            s.Oriente();
            *segments.AjouteElement() = s;
        });
    }
    NCProfilEvolue* profil = NouveauProfil();
    if (!profil->ChaineSegments(segments)) return false;
    profil->Tourne(NCAngle(m_fOrientation));
    return true;
}

bool NCOutilTourCAO2D::SetNomFichier(const CString& nom)
{
    if (nom == m_sNomFichier) return true;
    m_sNomFichier = nom;
    m_pPiece->Vide();
    m_pPiece->SetNomFichier(GetCheminUtilisateur(DOSSIER_OUTILS, nom).c_str());
    m_pPiece->SetFormat(0);
    m_bModifie = true;
    // Any non-zero result is a failure, and the outline is then not rebuilt.
    if (m_pPiece->Decode() != 0) return false;
    return ConstruitProfil();
}

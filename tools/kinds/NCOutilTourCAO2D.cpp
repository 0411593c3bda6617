#include "tools/kinds/NCOutilTourCAO2D.h"

#include <memory>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/objects/NCObjetCol.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/kinds/CNcprofilDoc.h"
#include "tools/kinds/OutilsCAO2D.h"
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
    for (int i = 1; i < 3; ++i)
        if (etendues[i] < etendues[axe]) axe = i;
    if (etendues[axe] != 0.0f) plan = false;
    return axe;
}

NCVecteur2D ProjettePlan(const NCVecteur3D& p, int normale)
{
    switch (normale) {
    case 0: return NCVecteur2D(p.y, p.z);
    case 1: return NCVecteur2D(p.z, p.x);
    case 2: return NCVecteur2D(p.x, p.y);
    default: return NCVecteur2D(0.0f, 0.0f);
    }
}

} // namespace

NCOutilTourCAO2D::NCOutilTourCAO2D() : m_pPiece(new NCPiece(DOSSIER_OUTILS))
{
    m_nType = 26;
    SetTypeTolerance(5);
}

NCOutilTourCAO2D::~NCOutilTourCAO2D() { delete m_pPiece; }

void NCOutilTourCAO2D::SetTypeTolerance(int type)
{
    const float avant = GetTolerance();
    NCOutil::SetTypeTolerance(type);
    const float apres = GetTolerance();
    m_pPiece->SetTolerance(apres);
    if (avant == apres || !m_pElement) return;
    ConstruitProfil();
    m_pElement->ReappliqueCouleurs();
}

int NCOutilTourCAO2D::Echange(NCFileListe* fichier)
{
    NCOutilTournage::Echange(fichier);
    fichier->EchangeChaine("nom fichier", m_sNomFichier);
    m_bModifie = false;
    return 4;
}

bool NCOutilTourCAO2D::IsProfilPerime() const { return m_pPiece->GetTolerance() != GetTolerance(); }

bool NCOutilTourCAO2D::ConstruitProfil()
{
    delete m_pProfil;
    m_pProfil = nullptr;
    if (!PrepareModeleCAO2D(*this, *m_pPiece, DOSSIER_OUTILS, m_sNomFichier)) return false;
    const CString chemin = m_pPiece->GetNomFichier();
    const int point = chemin.ReverseFind('.');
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
    if (profil->Charge(chemin) == 0) return true;
    CNcprofilDoc document;
    document.LitFichier(chemin);
    document.CalculeProfil();
    document.Exporte(*profil, 1);
    NCVecteur2D min, max;
    profil->GetBoite(min, max);
    if (min.y <= max.y) profil->TranslateY(-min.y);
    profil->Tourne(NCAngle(m_fOrientation));
    return false;
}

bool NCOutilTourCAO2D::ConstruitProfilCAO()
{
    const std::unique_ptr<NCListeTabFixe<int>> utilisees(m_pPiece->GetCouchesUtilisees());
    if (utilisees && utilisees->GetNombre() > 0) {
        m_couches.RAZ();
        for (UINT i = 0; i < utilisees->GetNombre(); ++i) *m_couches.AjouteElement() = ElementDe(*utilisees, i);
    }
    NCObjetCol objet;
    m_pPiece->ConstruitFilaireSelection(objet);
    const int normale = AxeNormal(objet, m_bPlan);
    NCListeTabFixe<NCSegment2D> segments(100);
    if (NCListeFilPoint* contour = objet.GetContour()) {
        bool enCours = false;
        NCVecteur3D dernier;
        for (UINT i = 0; i < contour->GetNombre(); ++i) {
            const NCFilPoint& f = *contour->Element(i);
            const int type = f.GetType();
            if (type == 3) {
                dernier = f.GetPoint();
                enCours = true;
            } else if ((type == 4 || type == 5) && enCours) {
                NCSegment2D s(ProjettePlan(dernier, normale), ProjettePlan(f.GetPoint(), normale), 1);
                if (s.m_p0.y > s.m_p1.y) std::swap(s.m_p0, s.m_p1);
                *segments.AjouteElement() = s;
                dernier = f.GetPoint();
            }
        }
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
    if (m_pPiece->Decode() != 0) return false;
    return ConstruitProfil();
}

bool NCOutilTourCAO2D::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourCAO2D*>(autre);
    return o && NCOutilTournage::IsEgal(autre) && m_sNomFichier == o->m_sNomFichier;
}

void NCOutilTourCAO2D::Copie(const NCOutil* autre)
{
    NCOutilTournage::Copie(autre);
    if (const auto* o = dynamic_cast<const NCOutilTourCAO2D*>(autre)) m_sNomFichier = o->m_sNomFichier;
}

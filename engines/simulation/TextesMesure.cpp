#include "engines/simulation/TextesMesure.h"

#include <cmath>

#include "core/files/TexteValeurs.h"
#include "core/geometry/NCAngle.h"
#include "engines/simulation/NCOngletMesures.h"
#include "machine/state/NCAttributMesure.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

CString Reel(float v) { return TexteReel(v); }

CString Entier(int v) { return TexteEntier(v); }

// " N" for a name, nothing without one.
CString Nom(const CString& nom) { return nom.IsEmpty() ? CString() : CString(" ") + nom; }

CString P(const NCVecteur3D& v) { return CString("x = ") + Reel(v.x) + ", y = " + Reel(v.y) + ", z = " + Reel(v.z); }

CString NomMesure(const NCAttributMesure* m) { return m ? m->GetEtiquette().GetTexte() : CString(); }

// A global point as shown for a measure: in its label's reference frame when it has one.
NCVecteur3D Affiche(const NCAttributMesure& m, const NCVecteur3D& p)
{
    const NCEtiquetteMesure& e = m.GetEtiquette();
    return e.IsRepere() ? e.GetRepere().TransformePoint(p) : p;
}

NCVecteur3D AfficheDirection(const NCAttributMesure& m, const NCVecteur3D& d)
{
    const NCEtiquetteMesure& e = m.GetEtiquette();
    return e.IsRepere() ? e.GetRepere().TourneVecteur(d) : d;
}

NCVecteur3D Origine(const NCAttributMesure& m) { return m.GetRepereGlobal().GetOrigine(); }

// The measured object's current frame: the measure's global frame times the inverse of its
// frame relative to the object (the global frame alone when that cannot be inverted).
NCRepere3D RepereObjet(const NCAttributMesure& m)
{
    try {
        return m.GetRepereGlobal() * m.GetRepere().Inverse();
    } catch (int) {
        return m.GetRepereGlobal();
    }
}

// Signed distance of a point to a measure's plane (its origin and Z axis): positive on the
// side the normal points to.
float DistancePlan(const NCAttributMesure& plan, const NCVecteur3D& p)
{
    NCVecteur3D n = plan.GetRepereGlobal().GetAxeZ();
    n.Normalise();
    return (p - Origine(plan)).ProduitScalaire(n);
}

// The heading of a tool measure.
CString EnTete(const NCResultatMesure& r, const CString& nom)
{
    CString t =
        r.circulaire
            ? GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::COUPE_CIRCULAIRE)
            : GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::COUPE);
    return t + (nom.IsEmpty() ? CString(" : ") : CString(" ") + nom + " : ");
}

CString PositionOutil(const NCAttributMesure& m, const NCResultatMesure& r, const NCRepere3D& objet)
{
    const NCVecteur3D p = Affiche(m, objet.TransformePoint(r.pointOutil));
    const NCVecteur3D a = AfficheDirection(m, objet.TourneVecteur(r.axeOutil));
    return CString("  ") +
           GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::POSITION) + " ( " +
           P(p) + " )" + "    " +
           GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::AXE) + " [ " + " " +
           Reel(a.x) + ", " + Reel(a.y) + ", " + Reel(a.z) + " ]";
}

CString Rayon(const NCResultatMesure& r)
{
    return CString("  ") + GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::RAYON) +
           " : " + Reel(r.diametre / 2.0f);
}

} // namespace

void AfficheResultatMesure(NCOngletMesures& onglet, const NCAffichageMesure& demande, NCAttributMesure* mesure,
                           const NCAttributMesure* autre)
{
    if (demande.type == NCAffichageMesure::VALEUR) {
        const float v = demande.valeur;
        const CString cle =
            v == 0.0f  ? GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::SUR_LA_PIECE)
            : v > 0.0f ? GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::SUREPAISSEUR)
                       : GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::TALONNAGE);
        const CString ligne = cle + " = " + Reel(std::fabs(v)) + " mm\n";
        onglet.AjouteTexte(ligne);
        if (mesure) {
            CString resume = ligne;
            resume.Remove('\n');
            mesure->GetEtiquette().SetTexte2(resume);
        }
        return;
    }
    if (!mesure) return;
    const CString N = NomMesure(mesure);
    const CString N2 = NomMesure(autre);
    const NCVecteur3D O = Origine(*mesure);
    const NCResultatMesure* r = mesure->GetResultat();
    CString resume;
    auto ecrit = [&](const CString& texte) { onglet.AjouteTexte(texte); };
    switch (mesure->GetTypeMesure()) {
    case 1:
    case 2: {
        if (!autre) break;
        resume = GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DISTANCE) + Nom(N) + " = " +
                 Reel(O.Distance(Origine(*autre))) + "\n";
        ecrit(resume);
        break;
    }
    case 3: {
        const CString p = P(Affiche(*mesure, O));
        resume = N.IsEmpty()
                     ? GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::POINT) + "= ( " + p + " )\n"
                     : GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::POINT) + " " + N + " = ( " +
                           p + " )\n";
        ecrit(resume);
        break;
    }
    case 4:
    case 18: {
        const bool plan = mesure->GetTypeMesure() == 18;
        const CString l1 =
            (plan ? GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::PLAN_REFERENCE)
                  : GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::PLAN)) +
            Nom(N) + " : \n";
        ecrit(l1);
        ecrit(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::POINT) + " = ( " +
              P(Affiche(*mesure, O)) + " )\n");
        ecrit(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::NORMALE) + "= ( " +
              P(AfficheDirection(*mesure, mesure->GetRepereGlobal().GetAxeZ())) + " )\n");
        if (plan) resume = l1;
        break;
    }
    case 5: {
        if (!autre) break;
        resume = GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DISTANCE_ENTRE) + Nom(N) + " / " +
                 GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::PLAN) + Nom(N2) + " : " +
                 Reel(DistancePlan(*autre, O)) + "\n";
        ecrit(resume);
        break;
    }
    case 6:
        ecrit(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::POINT_1) + Nom(N) + " : " +
              P(Affiche(*mesure, O)) + "\n");
        resume = GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::POINT_1);
        break;
    case 7: {
        if (!autre) break;
        const NCVecteur3D D = AfficheDirection(*mesure, O - Origine(*autre));
        ecrit(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::POINT) + " : " +
              P(Affiche(*mesure, O)) + "\n");
        resume = GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DISTANCE_ENTRE) + Nom(N) + " / " +
                 GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::POINT_1) + Nom(N2) + " : " +
                 Reel(D.Norme()) + "\n";
        ecrit(resume);
        ecrit(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DX) + " = " + Reel(std::fabs(D.x)) +
              "\n");
        ecrit(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DY) + " = " + Reel(std::fabs(D.y)) +
              "\n");
        ecrit(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DZ) + " = " + Reel(std::fabs(D.z)) +
              "\n");
        break;
    }
    case 12: {
        if (!autre) break;
        NCAngle a;
        a.AngleEntre(mesure->GetRepereGlobal().GetAxeZ(), autre->GetRepereGlobal().GetAxeZ());
        resume = GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::ANGLE) + Nom(N) +
                 (N2.IsEmpty() ? CString() : CString(" / ") + N2) + " = " + Reel(float(a) * NCRadiansVersDegres) +
                 " deg\n";
        ecrit(resume);
        break;
    }
    case 14: {
        if (!autre || !r || !autre->GetResultat()) break;
        const NCVecteur3D p1 = RepereObjet(*mesure).TransformePoint(r->pointOutil);
        const NCVecteur3D p2 = RepereObjet(*autre).TransformePoint(autre->GetResultat()->pointOutil);
        const NCVecteur3D D = AfficheDirection(*mesure, p1 - p2);
        resume =
            GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::DISTANCE_POSITIONS) +
            " " + N + (N2.IsEmpty() ? CString(": ") : CString(" / ") + N2 + " : ") + Reel(D.Norme());
        ecrit(resume);
        ecrit(CString("  ") + GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::PREMIER_POINT) +
              " ( " + P(Affiche(*mesure, p1)) + " )\n");
        ecrit(CString("  ") + GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::SECOND_POINT) +
              " ( " + P(Affiche(*mesure, p2)) + " )\n");
        ecrit(CString("  ") + GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DX) + " = " +
              Reel(std::fabs(D.x)) + ", " + GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DY) +
              " = " + Reel(std::fabs(D.y)) + ", " +
              GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DZ) + " = " + Reel(std::fabs(D.z)) +
              "\n");
        break;
    }
    case 16: {
        const NCGeometrieMesure* g = mesure->GetGeometrie();
        const float rayon = g ? g->GetRayon() : mesure->GetArc().m_arc.GetRayon();
        resume = GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::RAYON) + Nom(N) + " = " +
                 Reel(rayon) + " mm\n";
        ecrit(resume);
        break;
    }
    case 17: {
        if (!r) break;
        if (!r->outilMasque) {
            ecrit(EnTete(*r, N));
            ecrit(PositionOutil(*mesure, *r, RepereObjet(*mesure)));
        }
        ecrit(CString("  ") +
              GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::OUTIL) + " : " +
              Entier(r->outil.m_nNumero));
        resume = Rayon(*r);
        ecrit(resume + "          " +
              GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::DIAMETRE) + " : " +
              Reel(r->diametre));
        break;
    }
    case 19: {
        if (!r || !autre) break;
        const NCRepere3D objet = RepereObjet(*mesure);
        ecrit(EnTete(*r, N));
        ecrit(PositionOutil(*mesure, *r, objet));
        ecrit(CString("  ") +
              GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::OUTIL) + " : " +
              Entier(r->outil.m_nNumero));
        const float d1 = std::fabs(DistancePlan(*autre, objet.TransformePoint(r->pointOutil)));
        const NCVecteur3D axe = objet.TourneVecteur(r->axeOutil);
        if (axe.IsColineaire(0.001f, autre->GetRepereGlobal().GetAxeZ())) {
            const float d2 = std::fabs(DistancePlan(*autre, objet.TransformePoint(r->pointOutil2)));
            ecrit(CString("  ") +
                  GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::BOUT_PLAN) +
                  " = " + Reel(d2));
            resume = CString("  ") +
                     GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::POINTE_PLAN) +
                     " = " + Reel(d1);
        } else {
            resume = CString("  ") +
                     GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::DISTANCE_ENTRE) + " = " +
                     Reel(d1);
        }
        ecrit(resume);
        ecrit(Rayon(*r) + "          " +
              GetMessage(14, MsgMesuresOutil::GROUPE, MsgMesuresOutil::RUBRIQUE, MsgMesuresOutil::DIAMETRE) + " : " +
              Reel(r->diametre));
        break;
    }
    default: break;
    }
    resume.Remove('\n');
    mesure->GetEtiquette().SetTexte2(resume);
}

void EffaceResultatsMesure(NCOngletMesures& onglet) { onglet.Efface(); }

void SignaleEchecMesure(NCOngletMesures& onglet, int code)
{
    if (code > 0) onglet.AjouteTexte(GetMessage(14, MsgCoupeTrouvee::GROUPE, MsgCoupeTrouvee::OUTIL_INTROUVABLE, 0));
}

#include "engines/simulation/MesuresOutil.h"

#include <cmath>

#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/kinds/NCOutilTourForet.h"
#include "tools/model/NCOutilFraisage.h"
#include "tools/model/NCOutilTournage.h"

namespace {

// Where the tool that cut stood: its tip at both ends of the move, its axis, the point of the
// move nearest the pick, and the contact on its profile when one was found. The tool is kept,
// not the head: the head belongs to a state of the search that is gone once it returns.
struct Coupe {
    const NCOutil* outil = nullptr;
    NCVecteur3D debut, fin, axe, pointe;
    NCRepere3D repere; // the tool's frame at the end of the move
    bool circulaire = false;
    bool contact = false;
    NCVecteur3D K, J, O;
};

// The frame of a head's tool tip, Z along the tool, relative to the object (its frame in that
// state), so that a tool on a moving head and a part on a moving table meet where they cut.
bool Pointe(NCAttributHead* h, const NCRepere3D& objet, NCRepere3D& repere)
{
    if (!h || !h->GetOutil()) return false;
    NCRepere3D pointe;
    pointe.SetOrigine(NCVecteur3D(0, 0, 0) - h->GetOutil()->GetVecteurOutil());
    repere = objet.InverseOrthonorme() * (h->GetRepereGlobal() * pointe);
    return true;
}

// The frame of the picked object in a state rebuilt from the one it was picked in: the
// attribute of the same rank, or the object's own frame when the state does not hold it.
NCRepere3D RepereObjet(const NCEtat& etat, NCEtat& reconstruit, const NCAttribut* objet)
{
    const NCTab<NCAttribut*>& tous = const_cast<NCEtat&>(etat).GetAttributs();
    NCTab<NCAttribut*>& autres = reconstruit.GetAttributs();
    for (UINT i = 0; i < tous.GetNombre() && i < autres.GetNombre(); ++i)
        if (tous.GetElements()[i] == objet) return autres.GetElements()[i]->GetRepereGlobal();
    return objet ? objet->GetRepereGlobal() : NCRepere3D();
}

// The radius of a milling cutter's profile at a height above its tip; false above its
// cutting length or for another tool.
bool RayonProfil(const NCOutil* outil, float hauteur, float& rayon)
{
    const auto* fraise = dynamic_cast<const NCOutilFraisage*>(outil);
    if (!fraise || fraise->GetRayon() <= 0.0f || hauteur < -0.001f) return false;
    const float R = fraise->GetRayon(), rb = std::min(fraise->GetRayonBout(), R);
    const float longueur = fraise->GetLongueurCoupe() > 0.0f ? fraise->GetLongueurCoupe() : 4.0f * R;
    if (hauteur > longueur + 0.001f) return false;
    if (rb <= 0.0f || hauteur >= rb) {
        rayon = R;
    } else {
        const float d = rb - std::max(hauteur, 0.0f);
        rayon = R - rb + std::sqrt(std::max(rb * rb - d * d, 0.0f));
    }
    return true;
}

// The contact of a turning insert with the pick: the point of its nose circle towards the
// pick, its nose centre placed in the tool's frame where the move passed nearest the pick,
// and the opposite point across the turned object's axis (its own Z axis); false for a tool
// that is no insert (a lathe drill turns about its own axis).
bool ContactTournage(const NCOutil* outil, const NCVecteur3D& P, Coupe& c)
{
    const auto* tournage = dynamic_cast<const NCOutilTournage*>(outil);
    if (!tournage || dynamic_cast<const NCOutilTourForet*>(outil)) return false;
    NCRepere3D repere = c.repere;
    repere.SetOrigine(c.pointe);
    const NCVecteur3D nez =
        tournage->GetVecteurNez() + NCVecteur3D(0.0f, 0.0f, DecalageOutilTournage(*tournage, false));
    // The turned face is one of revolution: the nose centre is turned about the axis into the
    // half plane of the pick.
    const NCVecteur3D brut = repere.TransformePoint(nez);
    const float rc = std::hypot(brut.x, brut.y), rp = std::hypot(P.x, P.y);
    const NCVecteur3D radial = rp > 1e-6f ? NCVecteur3D(P.x / rp, P.y / rp, 0.0f) : NCVecteur3D(1.0f, 0.0f, 0.0f);
    const NCVecteur3D centre = radial * rc + NCVecteur3D(0.0f, 0.0f, brut.z);
    NCVecteur3D u = P - centre;
    if (u.Norme() < 1e-6f) return false;
    u.Normalise();
    c.K = centre + u * tournage->GetRayonBout();
    c.O = NCVecteur3D(0.0f, 0.0f, c.K.z);
    c.J = c.O * 2.0f - c.K;
    c.contact = true;
    return true;
}

int Cherche(const NCEtat& etat, const NCPointMesure& point, NCConsult::ListeRecords* liste, Coupe& c)
{
    if (point.m_nRecord <= 0 || !liste || UINT(point.m_nRecord) >= liste->GetNombre()) return MESURE_OUTIL_AUCUNE;
    const UINT n = UINT(point.m_nRecord);
    NCConsult::Record* record = liste->GetRecord(n);
    if (!record->IsMouvement()) return MESURE_OUTIL_AUCUNE;
    // The states before and after the move.
    NCEtat avant, apres;
    for (NCEtat* e : {&avant, &apres}) {
        MetAJourEtatGammeCourante(*e);
        e->CreeFiltreRecords()->SetTous(true);
    }
    NCConsult::Indice(liste, n - 1, liste->GetRecord(n - 1)->GetNombrePas() - 1).CalculeEtat(avant);
    NCConsult::Indice(liste, n, record->GetNombrePas() - 1).CalculeEtat(apres);
    avant.PlaceObjets();
    apres.PlaceObjets();
    // Everything in the picked object's coordinates, brought back to global ones as it stands
    // where it was picked.
    const NCVecteur3D P = point.m_premierRelatif.GetOrigine();
    const NCRepere3D objet0 = RepereObjet(etat, avant, point.m_pObjet),
                     objet1 = RepereObjet(etat, apres, point.m_pObjet);
    float meilleure = 100000000.0f;
    NCAttributHead* tete = nullptr;
    NCTab<NCAttributHead*>& tetes = apres.GetTetes();
    for (UINT i = 0; i < tetes.GetNombre() && i < avant.GetTetes().GetNombre(); ++i) {
        NCRepere3D r0, r1;
        if (!Pointe(avant.GetTetes().GetElements()[i], objet0, r0) || !Pointe(tetes.GetElements()[i], objet1, r1))
            continue;
        // The point of the move nearest the pick.
        const NCVecteur3D d = r1.GetOrigine() - r0.GetOrigine();
        const float l2 = d.ProduitScalaire(d);
        float t = l2 > 1e-12f ? (P - r0.GetOrigine()).ProduitScalaire(d) / l2 : 1.0f;
        t = std::max(0.0f, std::min(1.0f, t));
        const NCVecteur3D q = r0.GetOrigine() + d * t;
        const float distance = (P - q).Norme();
        if (distance >= meilleure) continue;
        meilleure = distance;
        tete = tetes.GetElements()[i];
        c.debut = r0.GetOrigine();
        c.fin = r1.GetOrigine();
        c.axe = r1.GetAxeZ();
        c.pointe = q;
        c.repere = r1;
    }
    if (!tete) return MESURE_OUTIL_AUCUNE;
    c.circulaire = record->GetType() == NCConsult::CIRCULAIRE;
    // The contact on the profile at the height of the pick, and the opposite point.
    const NCOutil* outil = tete->GetOutil() ? tete->GetOutil()->GetOutil() : nullptr;
    c.outil = outil;
    if (ContactTournage(outil, P, c)) return MESURE_OUTIL_TROUVEE;
    const float hauteur = (P - c.pointe).ProduitScalaire(c.axe);
    float rayon = 0.0f;
    if (!RayonProfil(outil, hauteur, rayon)) return MESURE_OUTIL_TROUVEE;
    c.O = c.pointe + c.axe * hauteur;
    NCVecteur3D u = P - c.O;
    if (u.Norme() < 1e-4f) {
        // Under the axis: across the move.
        u = (c.fin - c.debut).ProduitVectoriel(c.axe);
        if (u.Norme() < 1e-6f) u = NCRepere3D(NCVecteur3D(), c.axe).GetAxeX();
    }
    u.Normalise();
    c.K = c.O + u * rayon;
    c.J = c.O - u * rayon;
    c.contact = true;
    return MESURE_OUTIL_TROUVEE;
}

// The points and axis of a search in global coordinates, the object where it was picked.
void VersGlobal(const NCPointMesure& point, Coupe& c)
{
    const NCRepere3D F = point.m_pObjet ? point.m_pObjet->GetRepereGlobal() : NCRepere3D();
    for (NCVecteur3D* p : {&c.debut, &c.fin, &c.pointe, &c.K, &c.J, &c.O}) *p = F.TransformePoint(*p);
    c.axe = F.TourneVecteur(c.axe);
}

// A result point with the pick's settings and record, and no point yet.
void Vide(const NCPointMesure& point, NCPointMesure& resultat)
{
    resultat =
        NCPointMesure(point.m_nRegle, point.m_nSelection, point.m_nAccrochage, point.m_bAccrochage, point.m_pCible);
    resultat.m_nRecord = point.m_nRecord;
}

// The result point's first frame at the tool: origin that point, Z along the tool.
void CadreOutil(const NCPointMesure& point, const NCVecteur3D& origine, const NCVecteur3D& axe, NCPointMesure& resultat)
{
    Vide(point, resultat);
    resultat.SetPremierPoint(point.m_pObjet, origine, axe, true);
}

// The result point's frames: the contact K and the opposite point J, Z axes outwards.
void Contacts(const NCPointMesure& point, const Coupe& c, NCPointMesure& resultat)
{
    Vide(point, resultat);
    NCVecteur3D u = c.K - c.O;
    u.Normalise();
    resultat.SetPremierPoint(point.m_pObjet, c.K, u, true);
    resultat.SetSecondPoint(c.J, NCVecteur3D(0, 0, 0) - u, true);
}

// The search in global coordinates, and the result's tool, axis and kind of cut.
int ChercheOutil(const NCEtat& etat, const NCPointMesure& point, NCConsult::ListeRecords* liste, Coupe& c,
                 NCResultatMesure& mesure)
{
    const int code = Cherche(etat, point, liste, c);
    if (code != MESURE_OUTIL_TROUVEE) return code;
    VersGlobal(point, c);
    mesure = NCResultatMesure();
    mesure.circulaire = c.circulaire;
    mesure.outil = {c.outil ? int(c.outil->GetNum()) : 0, 1, 0};
    mesure.axeOutil = c.axe;
    return MESURE_OUTIL_TROUVEE;
}

// The result's tool points and axis, found in global coordinates, taken into the picked
// object's own: a measure keeps them so and follows its object.
int VersObjet(const NCPointMesure& point, NCResultatMesure& mesure)
{
    if (!point.m_pObjet) return MESURE_OUTIL_TROUVEE;
    NCRepere3D inverse;
    try {
        inverse = point.m_pObjet->GetRepereGlobal().Inverse();
    } catch (int) {
        return MESURE_OUTIL_TROUVEE; // a singular frame: the points stay as found
    }
    mesure.pointOutil = inverse.TransformePoint(mesure.pointOutil);
    mesure.pointOutil2 = inverse.TransformePoint(mesure.pointOutil2);
    mesure.axeOutil = inverse.TourneVecteur(mesure.axeOutil);
    return MESURE_OUTIL_TROUVEE;
}

} // namespace

float DecalageOutilTournage(const NCOutilTournage& outil, bool inverse)
{
    const unsigned code = outil.GetItn();
    if (code != 10 && code != 11) return 0.0f;
    float decalage = code == 10 ? outil.GetRayonBout() : -outil.GetRayonBout();
    if (outil.IsVueInverse()) decalage = -decalage;
    return inverse ? -decalage : decalage;
}

int MesureDiametreOutil(const NCEtat& etat, const NCPointMesure& point, NCConsult::ListeRecords* liste,
                        NCPointMesure& resultat, NCResultatMesure& mesure)
{
    Coupe c;
    const int code = ChercheOutil(etat, point, liste, c, mesure);
    if (code != MESURE_OUTIL_TROUVEE) return code;
    if (!c.contact) {
        // Only where the tool stood is known: the text shows its tip and axis.
        mesure.pointOutil = c.pointe;
        CadreOutil(point, c.pointe, c.axe, resultat);
        return VersObjet(point, mesure);
    }
    mesure.outilMasque = true;
    mesure.pointOutil = c.O;
    mesure.diametre = (c.K - c.J).Norme();
    Contacts(point, c, resultat);
    return VersObjet(point, mesure);
}

bool MesureDiametreObjet(const NCPointMesure& point, NCPointMesure& resultat, NCResultatMesure& mesure)
{
    const NCRepere3D repere = point.m_pObjet ? point.m_pObjet->GetRepereGlobal() : NCRepere3D();
    const NCVecteur3D O = repere.GetOrigine(), Z = repere.GetAxeZ();
    const NCVecteur3D P = point.m_premierGlobal.GetOrigine(), n = point.m_premierGlobal.GetAxeZ();
    const NCVecteur3D C = O + Z * (P - O).ProduitScalaire(Z);
    NCVecteur3D u = P - C;
    const float r = u.Norme();
    if (r > 0.0f) u.Normalise();
    const NCVecteur3D Q = C - u * r;
    mesure = NCResultatMesure();
    mesure.pointOutil = C;
    mesure.outilMasque = true;
    mesure.diametre = 2.0f * r;
    VersObjet(point, mesure);
    Vide(point, resultat);
    const bool dehors = u.ProduitScalaire(n) > 0.0f;
    resultat.SetPremierPoint(point.m_pObjet, P, dehors ? u : NCVecteur3D(0, 0, 0) - u, true);
    resultat.SetSecondPoint(Q, dehors ? NCVecteur3D(0, 0, 0) - u : u, true);
    return true;
}

int MesurePositionOutil(const NCEtat& etat, const NCPointMesure& point, NCConsult::ListeRecords* liste,
                        NCPointMesure& resultat, NCResultatMesure& mesure)
{
    Coupe c;
    const int code = ChercheOutil(etat, point, liste, c, mesure);
    if (code != MESURE_OUTIL_TROUVEE) return code;
    mesure.pointOutil = c.contact ? c.K : c.pointe;
    if (c.contact) mesure.diametre = (c.K - c.J).Norme();
    CadreOutil(point, mesure.pointOutil, c.axe, resultat);
    return VersObjet(point, mesure);
}

int MesureOutilPlan(const NCEtat& etat, const NCPointMesure& point, NCConsult::ListeRecords* liste,
                    NCPointMesure& resultat, NCResultatMesure& mesure)
{
    Coupe c;
    const int code = ChercheOutil(etat, point, liste, c, mesure);
    if (code != MESURE_OUTIL_TROUVEE) return code;
    if (!c.contact) return MESURE_OUTIL_NON_CLASSEE;
    mesure.pointOutil = c.K;
    mesure.pointOutil2 = c.pointe;
    mesure.diametre = (c.K - c.J).Norme();
    Contacts(point, c, resultat);
    return VersObjet(point, mesure);
}

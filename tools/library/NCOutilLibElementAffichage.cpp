// The display and collision objects of an assembly's parts: building, lazy rebuilding,
// colours, placement in the stack and the box.
#include <cmath>

#include "core/geometry/NCAngle.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/NCVecteur2DCouleur.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/kinds/NCOutilAccessoire.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilFraisage.h"
#include "tools/model/NCOutilStatic.h"
#include "tools/model/NCOutilTournage.h"

namespace {

// Builds the coloured display and collision objects of the assembly's parts and sets them in the
// stack. A request compares the part's tolerance with the one stored at the last build, and
// ConstruitObjet refills the object when they differ, at a frame that knows nothing of the stack.
// PlaceObjetsGraphiques therefore has to run after a build: MetAJourObjetsGraphiques and
// SetCouleurs end with it, while the four getters leave it to their caller. Placement branches on
// the cutting tool's family and also rewrites the tool vector and the parts' own positions.
bool AProfil(NCOutil* partie)
{
    NCProfilEvolue* profil = partie ? partie->GetProfilOutil() : nullptr;
    return profil && profil->GetNombre() > 0;
}

// Reads the profile without a test, so callers check AProfil on the part first.
float Accroche1(NCOutil* partie) { return partie->GetProfilOutil()->m_point_accroche1; }

// Moves the object's frame to the origin v, keeping its rotation.
void Translate(NCObjetCol* objet, const NCVecteur3D& v)
{
    if (!objet) return;
    NCRepere3D repere = objet->GetPosition();
    repere.SetOrigine(v);
    objet->SetPosition(repere);
}

// The insert's outline scaled about the centre of its box so that its far face lies a
// clearance of d further in: one factor, at least 0.1.
void ContourDepouille(const NCProfil<NCVecteur2DCouleur>& contour, float d, NCProfil<NCVecteur2DCouleur>& loin)
{
    float xmin = 1e8f, ymin = 1e8f, xmax = -1e8f, ymax = -1e8f;
    const UINT n = contour.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DCouleur& v = ElementDe(contour, i);
        xmin = std::fmin(xmin, v.x);
        ymin = std::fmin(ymin, v.y);
        xmax = std::fmax(xmax, v.x);
        ymax = std::fmax(ymax, v.y);
    }
    const float cx = (xmin + xmax) / 2.0f, cy = (ymin + ymax) / 2.0f;
    // The largest ratio wins, which the point farthest from the centre gives. With d = 1, a point
    // at r = 10 gives 0.9 and one at r = 5 gives 0.8, so the outline is scaled by 0.9. The floor
    // of 0.1 keeps the far face from collapsing or turning over when d nears or exceeds the
    // radius.
    float facteur = 0.1f;
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DCouleur& v = ElementDe(contour, i);
        const float r = std::hypot(v.x - cx, v.y - cy);
        if (r > 0.0f) facteur = std::fmax(facteur, (r - d) / r);
    }
    loin.RAZ();
    for (UINT i = 0; i < n; ++i) {
        NCVecteur2DCouleur v = ElementDe(contour, i);
        v.x = cx + (v.x - cx) * facteur;
        v.y = cy + (v.y - cy) * facteur;
        *loin.AjouteElement() = v;
    }
}

// The insert body: the outline lies in the tool's (x, z) plane and is extruded along y by
// the thickness, towards -y with the inverted view; the far face follows the clearance.
void ConstruitPlaquette(NCOutilTournage& outil, NCObjetCol& objet, float tolerance)
{
    NCProfil<NCVecteur2DCouleur> contour;
    outil.GetContourCouleur(contour, tolerance, 0, 1);
    const float e = std::fabs(outil.GetEpaisseur());
    const float depouille = outil.GetDepouille();
    if (depouille > 0.0f) {
        NCProfil<NCVecteur2DCouleur> loin;
        // The inset grows with the thickness: a clearance of 0.12 rad on a thickness of 4 gives
        // tan(0.12) * 4, about 0.48.
        ContourDepouille(contour, std::tan(depouille) * e, loin);
        // Swapping the outlines goes with the shift by -e further down: the body fills y from 0 to
        // e, or from -e to 0 when inverted, and the full outline stays at y = 0 in both cases.
        if (outil.IsVueInverse())
            objet.ConstruireEntreContours(NCVecteur3D(0, 0, 1), e, loin, contour);
        else
            objet.ConstruireEntreContours(NCVecteur3D(0, 0, 1), e, contour, loin);
    } else {
        objet.ConstruireExtrusion(NCVecteur3D(0, 0, 1), e, contour);
    }
    // Outline x to x, outline y to z, depth (towards -z) to +y.
    NCRepere3D plan(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(0, -1, 0));
    objet.Transformer(plan);
    if (outil.IsVueInverse()) objet.Transformer(NCRepere3D(NCVecteur3D(0, -e, 0)));
    objet.CalculerBoite();
    NCRepere3D rx, rz;
    rx.SetRotationAxe(0, NCAngle(outil.GetCaptoX()));
    rz.SetRotationAxe(2, NCAngle(outil.GetCaptoZ()));
    // The two rotations go in the object's frame, not in its vertices; Translate later changes the
    // origin alone, so they survive placement.
    objet.SetPosition(rz * rx);
}

} // namespace

void NCOutilLibElement::DetruitObjets()
{
    delete m_pObjetOutil;
    delete m_pObjetAttachement;
    delete m_pObjetRallonge;
    delete m_pObjetAccessoire;
    m_pObjetOutil = m_pObjetAttachement = m_pObjetRallonge = m_pObjetAccessoire = nullptr;
}

float NCOutilLibElement::GetToleranceRevolLib() const { return m_pLib ? m_pLib->GetToleranceOutilCAORevol() : 0.0f; }

// Refills the part's object in place once it exists, so pointers handed out earlier stay valid
// across rebuilds. Storing the tolerance is left to the caller, and so is placement, because the
// frame goes back to the identity here.
void NCOutilLibElement::ConstruitObjet(NCOutil* partie, NCObjetCol*& objet, const NCCouleur& premiere,
                                       const NCCouleur& seconde)
{
    if (!objet) {
        objet = new NCObjetCol;
        // Sharing is set up here for a new object; AttacheParent covers those that already exist.
        // The accessory is left out in both places.
        if (m_pParent && partie != m_pAccessoire) objet->PartageProprietes(m_pParent);
    }
    objet->Vider();
    objet->SetPosition(NCRepere3D());
    objet->SetTableCouleurs(2);
    objet->SetCouleurIndex(0, premiere);
    objet->SetCouleurIndex(1, seconde);
    if (!partie) return;
    const float tolerance = partie->GetTolerance();
    switch (partie->GetFamille()) {
    case NCOutil::FAMILLE_Fraisage: {
        NCProfil<NCVecteur2DCouleur> contour;
        partie->GetContourCouleur(contour, tolerance, 0, 1);
        if (contour.GetNombre() > 1)
            objet->TournerProfilCouleur(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), contour, tolerance);
        return;
    }
    case NCOutil::FAMILLE_Tournage:
        if (auto* tournage = dynamic_cast<NCOutilTournage*>(partie)) ConstruitPlaquette(*tournage, *objet, tolerance);
        return;
    case NCOutil::FAMILLE_Static:
    case NCOutil::FAMILLE_Palpeur:
        if (auto* statique = dynamic_cast<NCOutilStatic*>(partie)) {
            statique->AjouteGeometrie(objet);
            objet->SetPosition(statique->GetMiseEnPosition().GetRepere());
            if (partie->GetType() == 12) objet->SetCouleurIndex(0, seconde);
        }
        return;
    case NCOutil::FAMILLE_Accessoire:
        if (auto* accessoire = dynamic_cast<NCOutilAccessoire*>(partie)) accessoire->AjouteGeometrie(objet);
        return;
    default: return;
    }
}

// Without reconstruit the object is returned as it stands, which may be null or older than the
// tool's present tolerance. The library's tolerance plays no part for the cutting tool.
NCObjetCol* NCOutilLibElement::GetObjetGraphiqueOutil(bool reconstruit)
{
    if (!reconstruit || !m_pOutil) return m_pObjetOutil;
    const float tolerance = m_pOutil->GetTolerance();
    if (m_pObjetOutil && tolerance == m_fTolerances[0]) return m_pObjetOutil;
    ConstruitObjet(m_pOutil, m_pObjetOutil, Couleur(m_pCouleurCoupant), Couleur(m_pCouleurNonCoupant));
    m_fTolerances[0] = tolerance;
    return m_pObjetOutil;
}

// The references are the caller's own slots, filled at a build and compared at the next request.
// If the library's value goes from 0.01 to 0.05, the part is rebuilt although its own tolerance is
// unchanged. With an absent part nothing is built or deleted.
NCObjetCol* NCOutilLibElement::ObjetPartie(NCOutil* partie, NCObjetCol*& objet, float& tolerance, float& toleranceLib,
                                           bool reconstruit, const NCCouleur& couleur)
{
    if (!reconstruit || !partie) return objet;
    const float t = partie->GetTolerance();
    const float tLib = GetToleranceRevolLib();
    if (objet && t == tolerance && tLib == toleranceLib) return objet;
    ConstruitObjet(partie, objet, couleur, couleur);
    tolerance = t;
    toleranceLib = tLib;
    return objet;
}

NCObjetCol* NCOutilLibElement::GetObjetGraphiqueAttachement(bool reconstruit)
{
    return ObjetPartie(m_pAttachement, m_pObjetAttachement, m_fTolerances[3], m_fTolerances[4], reconstruit,
                       Couleur(m_pCouleurAttachement));
}

NCObjetCol* NCOutilLibElement::GetObjetGraphiqueRallonge(bool reconstruit)
{
    return ObjetPartie(m_pRallonge, m_pObjetRallonge, m_fTolerances[1], m_fTolerances[2], reconstruit,
                       Couleur(m_pCouleurRallonge));
}

NCObjetCol* NCOutilLibElement::GetObjetGraphiqueAccessoire(bool reconstruit)
{
    return ObjetPartie(m_pAccessoire, m_pObjetAccessoire, m_fTolerances[5], m_fTolerances[6], reconstruit,
                       Couleur(m_pCouleurRallonge));
}

// The colours reach only the objects that this call rebuilds; one whose tolerances still match
// keeps the colours of its last build. A forced recolouring goes through SetCouleurs.
void NCOutilLibElement::MetAJourObjetsGraphiques(const NCCouleur& attachement, const NCCouleur& rallonge,
                                                 const NCCouleur& coupant, const NCCouleur& nonCoupant)
{
    ObjetPartie(m_pAccessoire, m_pObjetAccessoire, m_fTolerances[5], m_fTolerances[6], true, attachement);
    ObjetPartie(m_pAttachement, m_pObjetAttachement, m_fTolerances[3], m_fTolerances[4], true, attachement);
    ObjetPartie(m_pRallonge, m_pObjetRallonge, m_fTolerances[1], m_fTolerances[2], true, rallonge);
    if (m_pOutil && (!m_pObjetOutil || m_pOutil->GetTolerance() != m_fTolerances[0])) {
        ConstruitObjet(m_pOutil, m_pObjetOutil, coupant, nonCoupant);
        m_fTolerances[0] = m_pOutil->GetTolerance();
    }
    PlaceObjetsGraphiques();
}

// Rebuilds without comparing tolerances, because colours are written into an object when it is
// built. Storing the tolerances here keeps the next request from building the same object again.
void NCOutilLibElement::SetCouleurs(const NCCouleur& attachement, const NCCouleur& rallonge, const NCCouleur& coupant,
                                    const NCCouleur& nonCoupant)
{
    if (m_pOutil) {
        ConstruitObjet(m_pOutil, m_pObjetOutil, coupant, nonCoupant);
        m_fTolerances[0] = m_pOutil->GetTolerance();
    }
    const float tLib = GetToleranceRevolLib();
    if (m_pRallonge) {
        ConstruitObjet(m_pRallonge, m_pObjetRallonge, rallonge, rallonge);
        m_fTolerances[1] = m_pRallonge->GetTolerance();
        m_fTolerances[2] = tLib;
    }
    if (m_pAttachement) {
        ConstruitObjet(m_pAttachement, m_pObjetAttachement, attachement, attachement);
        m_fTolerances[3] = m_pAttachement->GetTolerance();
        m_fTolerances[4] = tLib;
    }
    if (m_pAccessoire) {
        ConstruitObjet(m_pAccessoire, m_pObjetAccessoire, attachement, attachement);
        m_fTolerances[5] = m_pAccessoire->GetTolerance();
        m_fTolerances[6] = tLib;
    }
    PlaceObjetsGraphiques();
}

void NCOutilLibElement::ReappliqueCouleurs()
{
    SetCouleurs(Couleur(m_pCouleurAttachement), Couleur(m_pCouleurRallonge), Couleur(m_pCouleurCoupant),
                Couleur(m_pCouleurNonCoupant));
}

// Builds nothing: a part without a display object is left out. Boxes of z from -50 to 0 and from
// -120 to -45 give -120 to 0. On false the corners are still the inverted infinite bounds, so the
// result has to be tested first.
bool NCOutilLibElement::GetBoite(NCVecteur3D& min, NCVecteur3D& max)
{
    min.SetInfini();
    max.SetMoinsInfini();
    bool trouve = false;
    for (NCObjetCol* objet : {m_pObjetOutil, m_pObjetAttachement, m_pObjetRallonge, m_pObjetAccessoire}) {
        NCVecteur3D a, b;
        if (!objet || !objet->GetExtremites(a, b, true)) continue;
        min = NCVecteur3D(std::fmin(min.x, a.x), std::fmin(min.y, a.y), std::fmin(min.z, a.z));
        max = NCVecteur3D(std::fmax(max.x, b.x), std::fmax(max.y, b.y), std::fmax(max.z, b.z));
        trouve = true;
    }
    return trouve;
}

void NCOutilLibElement::AttacheParent(NCObjetGraphique* parent)
{
    m_pParent = parent;
    PartageProprietes(parent);
    for (NCObjetCol* objet : {m_pObjetOutil, m_pObjetAttachement, m_pObjetRallonge})
        if (objet) objet->PartageProprietes(parent);
}

// Clears the pointer as well, otherwise the next part built would share with the former parent
// again.
void NCOutilLibElement::DetacheParent()
{
    m_pParent = nullptr;
    LibereProprietes();
    for (NCObjetCol* objet : {m_pObjetOutil, m_pObjetAttachement, m_pObjetRallonge})
        if (objet) objet->LibereProprietes();
}

void NCOutilLibElement::PlaceObjetsGraphiques()
{
    PlaceObjetsParties();
    const auto* accessoire = dynamic_cast<const NCOutilAccessoire*>(m_pAccessoire);
    if (!accessoire || !m_pObjetAccessoire) return;
    // The accessory is drawn in the inverse of its placement; the identity when singular.
    try {
        m_pObjetAccessoire->SetPosition(accessoire->GetMiseEnPosition().GetRepere().Inverse());
    } catch (int) {
        m_pObjetAccessoire->SetPosition(NCRepere3D());
    }
}

// Starts the tool vector again from the length under the spindle, so repeated calls do not pile up
// offsets.
void NCOutilLibElement::PlaceObjetsParties()
{
    m_vOutil = m_vLongueurSousBroche;
    const int famille = m_pOutil ? m_pOutil->GetFamille() : 0;
    if (famille == NCOutil::FAMILLE_Tournage) {
        m_vOutil += m_pOutil->GetDecalage();
        PlaceObjetsTournage();
    } else if (famille == NCOutil::FAMILLE_Static || famille == NCOutil::FAMILLE_Palpeur) {
        PlaceObjetsStatiques(famille == NCOutil::FAMILLE_Palpeur);
    } else if (famille == NCOutil::FAMILLE_Fraisage && AProfil(m_pOutil)) {
        // H is the length already stacked below the spindle, and the objects go down from z = 0.
        // With a holder gauge of 80, an extension gauge of 50, m_fDiffAccroche1 = 2 and
        // m_fDiffAccroche0 = 1, the accroche1 points of holder, extension and tool land at 0, -82
        // and -133.
        float H = 0.0f;
        if (AProfil(m_pAttachement)) {
            Translate(m_pObjetAttachement, NCVecteur3D(0, 0, -Accroche1(m_pAttachement)));
            H = m_pAttachement->GetLongueurJauge();
        }
        if (AProfil(m_pRallonge)) {
            Translate(m_pObjetRallonge, NCVecteur3D(0, 0, -(Accroche1(m_pRallonge) + m_fDiffAccroche1 + H)));
            H += m_pRallonge->GetLongueurJauge();
        }
        // Added after the extension, which has already counted this gap by itself; it also counts
        // when there is no extension.
        H += m_fDiffAccroche1;
        Translate(m_pObjetOutil, NCVecteur3D(0, 0, -(Accroche1(m_pOutil) + m_fDiffAccroche0 + H)));
        const float L = m_pOutil->GetLongueurJauge();
        const float a0 = m_pOutil->GetProfilOutil()->m_point_accroche0;
        const float E = AProfil(m_pRallonge) ? m_pRallonge->GetLongueurJauge() : 0.0f;
        // The parts' own positions run the other way, up from the tool. With L = 100, a0 = 5 and
        // the values above, the extension is at 100 + 1 - 5 = 96 and the holder at 100 + 50 + 1 +
        // 2 - 5 = 148.
        if (m_pRallonge) m_pRallonge->SetPosition(NCVecteur3D(0.0f, 0.0f, L + m_fDiffAccroche0 - a0));
        if (m_pAttachement)
            m_pAttachement->SetPosition(NCVecteur3D(0.0f, 0.0f, L + E + m_fDiffAccroche0 + m_fDiffAccroche1 - a0));
    }
}

// Objects are placed relative to the tool vector, so the tool's offset cancels out for the
// extension. With a length under spindle of (10, 20, 0) and an offset of (1, 2, 3), the tool goes
// to (-11, -22, -3) and the extension to (-10, -20, -0.1), or 0.1 in z with the inverted view.
void NCOutilLibElement::PlaceObjetsTournage()
{
    m_marqueurs[1].SetPosition(NCRepere3D());
    if (m_pObjetAttachement) m_pObjetAttachement->SetPosition(NCRepere3D());
    const auto* tournage = dynamic_cast<const NCOutilTournage*>(m_pOutil);
    if (m_pRallonge && tournage) {
        NCVecteur3D position = m_pOutil->GetDecalage();
        position.z += tournage->IsVueInverse() ? 0.1f : -0.1f;
        m_pRallonge->SetPosition(position);
        Translate(m_pObjetRallonge, position - m_vOutil);
    }
    Translate(m_pObjetOutil, -m_vOutil);
}

void NCOutilLibElement::PlaceObjetsStatiques(bool palpeur)
{
    // Nothing is stacked for a probe: a tool of type 12 and a holder of type 52 take the tool
    // vector as position and their objects its opposite.
    if (palpeur) {
        m_marqueurs[1].SetPosition(NCRepere3D(m_vOutil));
        if (m_pOutil->GetType() == 12) {
            m_pOutil->SetPosition(m_vOutil);
            Translate(m_pObjetOutil, -m_vOutil);
        }
        if (m_pAttachement && m_pAttachement->GetType() == 52) {
            m_pAttachement->SetPosition(m_vOutil);
            Translate(m_pObjetAttachement, -m_vOutil);
        }
        return;
    }
    float H = m_vOutil.z;
    m_marqueurs[1].SetPosition(NCRepere3D(NCVecteur3D(0, 0, H)));
    // H walks down the stack, so the holder must be placed before the extension. Type 52 is placed
    // first and H then drops by its offset, while a milling part drops H by its length before it
    // is placed. From 200, a type 52 holder with offset 60 sits at 200 and an extension of length
    // 50 at 200 - 60 - 50 = 90.
    auto place = [&](NCOutil* partie, NCObjetCol* objet) {
        if (!partie) return;
        if (partie->GetType() == 52) {
            partie->SetPosition(NCVecteur3D(0, 0, H));
            Translate(objet, NCVecteur3D(0, 0, H));
            H -= partie->GetDecalage().z;
            return;
        }
        const auto* fraise = dynamic_cast<const NCOutilFraisage*>(partie);
        H -= fraise ? fraise->GetLongueurTotale() : 0.0f;
        partie->SetPosition(NCVecteur3D(0, 0, H));
        Translate(objet, NCVecteur3D(0, 0, H));
    };
    place(m_pAttachement, m_pObjetAttachement);
    place(m_pRallonge, m_pObjetRallonge);
    Translate(m_pObjetOutil, -m_vOutil);
}

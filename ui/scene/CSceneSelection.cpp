// The scene's actions on what the user picks: the pick analysis, the measure tool, the
// rotation-centre marker, the stock edits (scrap removal, keep as stock, stock file) and the
// stock region under a rectangle.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/NCBoite3D.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "machine/state/NCPointMesure.h"
#include "engines/simulation/NCSimuComparaison.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/OutilMesure.h"
#include "engines/simulation/PiloteSimulation.h"
#include "engines/simulation/TextesMesure.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCAttributMesure.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMesure.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/PiquageEtat.h"
#include "machine/state/RequetesEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/NCBoitesMessage.h"
#include "scene/gl/NCGLImage.h"
#include "scene/objects/NCObjetCol.h"
#include "services/messages/CMessage.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "platform/ui/CWnd.h"
#include "ui/controls/NCPanneauMesure.h"
#include "ui/controls/NCPanneauPlansCoupe.h"
#include "ui/controls/ServicesScene.h"
#include "ui/scene/CScene.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The frame of a state's view: scene = repere × global.
NCRepere3D VersGlobal(NCEtat& etat, NCGL* scene) { return etat.GetRepereVue(scene).InverseOrthonorme(); }

// The view ray through a window point in the state's global coordinates.
bool RayonGlobal(NCGL& scene, NCEtat& etat, int x, int y, NCVecteur3D& origine, NCVecteur3D& direction)
{
    // The scene hands out the ray in its own frame. Both parts go back to the state's global
    // frame, the origin as a point and the direction as a vector, so that the frame's translation
    // moves only the origin.
    scene.RayonFenetre(x, y, origine, direction);
    const NCRepere3D versGlobal = VersGlobal(etat, &scene);
    origine = versGlobal.TransformePoint(origine);
    direction = versGlobal.TourneVecteur(direction);
    // Only a 0 from Normalise marks a usable direction. Both callers give up on false before
    // casting anything.
    return direction.Normalise() == 0;
}

// How far behind a Z-buffer stock's surface an object drawn by the view may lie and still be
// the one picked (model units): a toolpath lies on the floor it cut.
constexpr float DEVANT_BRUT = 0.5f;
// The wireframe display type.
constexpr int TYPE_FILAIRE = 0;

} // namespace

// Same pick as ObjetGrillesZb for callers that need only the place. The point comes back in the
// engine's grid frame, not in global coordinates, which is the form in which the stock edits hand
// it back to the engine.
bool CScene::PointGrillesZb(int x, int y, NCVecteur3D& point)
{
    NCAttribut* objet = nullptr;
    return ObjetGrillesZb(x, y, objet, point);
}

// Casts the view ray through the engine's grids. The ray goes window, scene, global, then grid
// frame, and the returned point stays in that last frame: a caller wanting global coordinates must
// apply RepereGlobalGrilles itself, as AnalyseSelection does.
bool CScene::ObjetGrillesZb(int x, int y, NCAttribut*& objet, NCVecteur3D& point)
{
    NCIterateurSimuZb* zb = GetMoteurZb();
    NCEtat* etat = GetEtat();
    NCVecteur3D origine, direction;
    if (!zb || !etat) return false;
    // The ray is read through the scene's current matrices, so the context and the framing on
    // display must be in place before RayonGlobal runs.
    ActiveContexte();
    AppliqueCadreAffiche();
    if (!RayonGlobal(*this, *etat, x, y, origine, direction)) return false;
    const NCRepere3D versGrilles = zb->RepereGlobalGrilles().InverseOrthonorme();
    NCVecteur3D n;
    int tag = 0;
    return zb->ChoisitRayon(versGrilles.TransformePoint(origine), versGrilles.TourneVecteur(direction), objet, point, n,
                            tag);
}

// Finds the plan attribute under the cursor through the grids alone and records its number as the
// selected name. A miss leaves the name at 0, because it is cleared before the first test.
NCAttribut* CScene::ChercheObjetZBuffer(int x, int y)
{
    SetNomSelectionne(0);
    NCIterateurSimuZb* zb = GetMoteurZb();
    NCEtat* etat = GetEtat();
    NCAttribut* touche = nullptr;
    NCVecteur3D point;
    if (!zb || !etat || !ObjetGrillesZb(x, y, touche, point) || !touche) return nullptr;
    // The engine's object stands for an attribute of the plan's state.
    NCAttribut* objet = nullptr;
    // Either side of a correspondence may match, since the hit can be the engine's object or the
    // plan's own. The loop runs to the end, so the last match is the one kept.
    for (const NCAttributCorrespondance& c : zb->GetCorrespondances())
        if (c.moteur == touche || c.gamme == touche) objet = c.gamme;
    // Numbers are given again for this pick, so the check below works on current ones. The
    // attribute is accepted only if looking its number up in the state leads back to it; one that
    // the state does not hold gives null.
    int compteur = 1;
    NumerotePourSelection(etat, compteur);
    if (!objet || ChercheAttributNumero(etat, objet->GetNumero()) != objet) return nullptr;
    SetNomSelectionne(unsigned(objet->GetNumero()));
    return objet;
}

// Null covers two cases: the scene has no simulation thread, or its iterator is of another kind.
// Callers use this test to tell whether a Z-buffer run is behind the view.
NCIterateurSimuZb* CScene::GetMoteurZb() const
{
    NCSimuThread* thread = GetSimulation();
    return thread ? dynamic_cast<NCIterateurSimuZb*>(thread->GetIterateur()) : nullptr;
}

// Picks by drawing: the state's attributes are numbered, Selectionne returns the number drawn
// under the cursor, and the number is turned back into an attribute. The point is in the scene's
// frame.
NCAttribut* CScene::ChoisitAttribut(int x, int y, NCVecteur3D& point)
{
    NCEtat* etat = GetEtat();
    if (!etat) return nullptr;
    // Numbering must come before Selectionne, and the state must not be renumbered until the final
    // lookup, or the name would lead to another attribute. It starts at 1 because 0 means that
    // nothing was hit.
    int compteur = 1;
    NumerotePourSelection(etat, compteur);
    const unsigned int nom = Selectionne(x, y, SELECTION_OBJET, &point);
    if (!nom) return nullptr;
    // The pick square gives the nearest depth around the cursor; the pixel itself gives the
    // surface under it.
    NCVecteur3D exact;
    // The second pick, with a size of 1, refines the point only when it meets the same attribute.
    // If it falls beside a thin line that the wider pick caught, the first point stays.
    if (Selectionne(x, y, SELECTION_SECOND, &exact, 1) == nom) point = exact;
    return ChercheAttributNumero(etat, int(nom));
}

bool CScene::IsImageCadree() const { return IsCadreImage(GetModeAffichage()) && GetImage() && GetImage()->IsCadree(); }

// Loads the matrices that match what is on display: the projection alone for a framed image, the
// full view otherwise. Picks made through the other set would read the cursor at the wrong place.
void CScene::AppliqueCadreAffiche()
{
    if (IsImageCadree())
        AppliqueProjection();
    else
        AppliqueVue(true);
}

// The common pick behind the measures, the section planes, the rotation centre and the stock
// edits. The caller sets the rules in the point (second point, filter, target) and gets the hit
// back in the same object. In a Z-buffer run the grids are tried first; whatever they do not
// settle goes to PiqueEtat.
bool CScene::AnalyseSelection(int x, int y, NCPointMesure& point)
{
    NCEtat* etat = GetEtat();
    if (!etat) return false;
    point.m_bTrouve = false;
    // The matrices the ray and the pick's depth are read through, as the view shows it now.
    ActiveContexte();
    AppliqueCadreAffiche();
    NCVecteur3D origine, direction;
    if (!RayonGlobal(*this, *etat, x, y, origine, direction)) return false;

    NCVecteur3D vu;
    NCAttribut* attribut = ChoisitAttribut(x, y, vu);
    // The drawn pick is in the scene's frame while the ray is global. Converting it lets the two
    // distances from the ray's origin be compared below; the value counts only when an attribute
    // was found.
    const NCVecteur3D touche = VersGlobal(*etat, this).TransformePoint(vu);
    // A Z-buffer run's stocks: the view ray is cast through the engine's grids, whatever
    // the direction the view looks from. Another object the view drew under the cursor wins
    // when it stands in front of the stock (a toolpath lies on the floor it cut), or when the
    // stock is drawn as a wireframe, which hides nothing. The engine's picture shows its grids
    // alone: there only an object drawn over the picture (a toolpath, a measure) does, never
    // a body of the plan the picture leaves out or holds as a grid.
    NCIterateurSimuZb* zb = GetMoteurZb();
    if (zb) {
        const auto corpsPlan = [](const NCAttribut* a) {
            const int t = a->GetType();
            return t == NCAttribut::ENTITE || t == NCAttribut::BRIDE || t == NCAttribut::PIECE || t == NCAttribut::HEAD;
        };
        const bool image = IsImageCadree();
        const NCRepere3D grilles = zb->RepereGlobalGrilles();
        const NCRepere3D versGrilles = grilles.InverseOrthonorme();
        NCAttribut* objet = nullptr;
        NCVecteur3D p, n;
        int tag = 0;
        const bool brut = zb->ChoisitRayon(versGrilles.TransformePoint(origine), versGrilles.TourneVecteur(direction),
                                           objet, p, n, tag) &&
                          objet;
        // Clearing the object hands the pick to PiqueEtat. With the stock hit 100 units from the
        // ray's origin, a toolpath at 100.3 wins because 100.3 is within 100 + 0.5, while one at
        // 100.6 loses to the stock. A wireframe stock loses at any distance, and a plan body over
        // a framed image does not win at all.
        if (brut && attribut && attribut->GetType() != NCAttribut::BRUT && !(image && corpsPlan(attribut)) &&
            (objet->GetTypeAff(GetNumeroVue()) == TYPE_FILAIRE ||
             (touche - origine).Norme() <= (grilles.TransformePoint(p) - origine).Norme() + DEVANT_BRUT))
            objet = nullptr;
        if (brut && objet) {
            const NCVecteur3D rayon = p;
            // The engine answers in its grid frame, so the hit and its normal are brought back to
            // global before they enter the point.
            point.SetPremierPoint(objet, grilles.TransformePoint(p), grilles.TourneVecteur(n), false);
            point.m_nRecord = tag;
            if (point.m_nRegle == NCPointMesure::SECOND_CONTRE_NORMALE ||
                point.m_nRegle == NCPointMesure::SECOND_NORMALE) {
                NCVecteur3D depart, loin;
                const bool interieur = point.m_nRegle == NCPointMesure::SECOND_CONTRE_NORMALE;
                // The thickness is measured from the hit in the grid frame, towards the inside or
                // the outside according to the rule. The far end is stored with the reverse of the
                // first normal, as it faces the other way.
                if (zb->MesureEpaisseur(rayon, interieur, depart, loin))
                    point.SetSecondPoint(grilles.TransformePoint(loin), -grilles.TourneVecteur(n), true);
            } else if (point.m_nRegle == NCPointMesure::SECOND_PROJECTION) {
                // The target's own nearest point to the hit.
                NCVecteur3D q, m;
                float d = 0;
                // The target works in global coordinates on both sides, so unlike the grid results
                // its nearest point and normal need no conversion.
                if (point.m_pCible && point.m_pCible->PointProche(point.m_premierGlobal.GetOrigine(), q, m, d))
                    point.SetSecondPoint(q, m, true);
            } else {
                // Without a rule for a second point, the hit on the stock is enough for the pick
                // to succeed.
                point.m_bTrouve = true;
            }
            return point.m_bTrouve;
        }
    }
    // Every other pick is the state's: attributes on their own geometry, the kit's and the
    // Z-buffer view's stocks through their engines.
    ZBFuncsLib moteurs;
    return PiqueEtat(x, y, this, nullptr, etat, &point, &moteurs);
}

// Routes a click to one handler, and the order decides: the comparison tool comes before the
// dynamic mode, which takes the click even when a section plane or measure tool is set. Mesure
// gets what is left.
void CScene::ActionSelection(int x, int y)
{
    if (!m_pGamme) return;
    if (m_nOutilMesure == MODE_CLIC_COMPARAISON) {
        MesureComparaison(x, y);
        return;
    }
    if (IsModeDynamique()) {
        MesureKit(x, y);
        return;
    }
    if (m_nOutilMesure == NCPanneauPlansCoupe::MODE_CLIC) {
        SelectionPlanCoupe(x, y);
        return;
    }
    Mesure(x, y);
}

// Measures how far the machined stock stands from the compared part at the cursor, records it as a
// measure on the stock and shows the signed value in the panel.
void CScene::MesureKit(int x, int y)
{
    NCEtat* etat = GetEtat();
    NCSimuThread* thread = m_pGamme ? GetThreadSimulation(dynamic_cast<NCGammeSelection*>(m_pGamme)) : nullptr;
    if (!etat || !thread) return;
    // The stock's point under the cursor and the compared part's nearest point to it.
    NCAttribut* piece = etat->GetAttribut(NCAttribut::PIECE, UINT(thread->GetComparaison().GetPiece()));
    if (!piece) return;
    // The part is given as the target of the projection rule, so that one analysis returns both
    // ends: the stock's point first, the part's nearest point second.
    NCPointMesure point(NCPointMesure::SECOND_PROJECTION, NCPointMesure::CHOIX_BRUT, 0, false, piece);
    if (!AnalyseSelection(x, y, point)) return;
    AfficheMesures(etat, m_pGamme->GetMachine(0) ? m_pGamme->GetMachine(0)->GetMachine() : nullptr);
    NCEtatMesure* mesures = etat->GetEtatMesure();
    NCAttributMesure* mesure = mesures ? mesures->AjouteMesure(3, point.m_pObjet, point.m_premierRelatif,
                                                               point.m_premierGlobal, nullptr, nullptr)
                                       : nullptr;
    // The distance between the two points, positive where the stock stands outside the part
    // (material left, along the part's outward normal), negative inside it (a gouge).
    const NCVecteur3D ecart = point.m_premierGlobal.GetOrigine() - point.m_secondGlobal.GetOrigine();
    // The length has no sign, so the side comes from the part's normal. For a part face at z = 10
    // facing up, stock at 10.2 gives a positive product and 0.2; stock at 9.8 gives a negative one
    // and -0.2.
    float valeur = ecart.Norme();
    if (ecart.ProduitScalaire(point.m_secondGlobal.GetAxeZ()) < 0.0f) valeur = -valeur;
    if (m_pOnglet) {
        NCAffichageMesure demande;
        demande.type = NCAffichageMesure::VALEUR;
        demande.valeur = valeur;
        AfficheResultatMesure(*m_pOnglet, demande, mesure, nullptr);
    }
    RafraichitMesure();
    GetServicesVues().RafraichitScenes();
}

void CScene::SelectionPlanCoupe(int x, int y)
{
    NCServicesScene* services = GetServicesScene();
    NCPanneauPlansCoupe* dialogue = services ? services->GetPanneauPlansCoupe() : nullptr;
    // The click needs a panel with a live window and a state to pick in, and is ignored while a
    // simulation runs.
    if (!dialogue || !dialogue->GetFenetre()->GetSafeHwnd() || !GetEtat() || IsSimulationEnCours()) return;
    NCPointMesure point(dialogue->GetEtatAlesage(), NCPointMesure::CHOIX_NOMME, 0, true, nullptr);
    if (AnalyseSelection(x, y, point)) dialogue->PointClique(point);
}

// Every output gets its default before the panel is looked for, so the values can be used even on
// false. Mesure relies on this: with no panel shown it goes on with no snap, the named choice and
// the world's frame.
bool CScene::LitDialogueMesure(int& accrochage, int& selection, CString& nom, NCVecteur3D& point, NCRepere3D& repere)
{
    accrochage = 0;
    selection = NCPointMesure::CHOIX_NOMME;
    nom.Empty();
    point = NCVecteur3D();
    repere = NCRepere3D();
    NCServicesScene* services = GetServicesScene();
    NCPanneauMesure* dialogue = services ? services->GetPanneauMesure() : nullptr;
    if (!dialogue || !dialogue->IsAffiche()) return false;
    accrochage = dialogue->GetAccrochage();
    selection = dialogue->GetSelection();
    nom = dialogue->GetNom();
    point = dialogue->GetPoint();
    repere = dialogue->GetRepere();
    return true;
}

void CScene::RafraichitMesure()
{
    NCServicesScene* services = GetServicesScene();
    NCPanneauMesure* dialogue = services ? services->GetPanneauMesure() : nullptr;
    if (dialogue && dialogue->IsAffiche()) dialogue->Rafraichit();
}

// Runs one click of the measure tools: read the panel, settle the point, let TraiteMesure create
// the measures, then mark and refresh. Tool numbers outside 1 to 9 and clicks during a simulation
// do nothing.
void CScene::Mesure(int x, int y)
{
    NCEtat* etat = GetEtat();
    if (!etat || IsSimulationEnCours() || m_nOutilMesure < 1 || m_nOutilMesure > 9) return;
    NCEtatMesure* mesures = etat->GetEtatMesure();
    int accrochage = 0, selection = 0;
    CString nom;
    NCVecteur3D tape;
    NCRepere3D repere;
    const bool dialogue = LitDialogueMesure(accrochage, selection, nom, tape, repere);
    // In display modes 5 and 9 the panel's own filter is replaced by 0.
    if (dialogue && (m_nModeAffichage == 5 || m_nModeAffichage == 9)) selection = 0;
    // The measures are expressed in the dialog's frame (the world's without it).
    mesures->SetRepereCurseur(repere);
    // The panel is reached without a null test here because a true dialogue already proves that
    // the services and the panel exist.
    const bool avant = !dialogue || GetServicesScene()->GetPanneauMesure()->IsAvantSeulement();
    NCPointMesure point(0, selection, accrochage, avant, nullptr);
    // A thickness needs a second point across the material. The variant of the measures picks the
    // side: along the normal when it is on, against it otherwise.
    if (m_nOutilMesure == MESURE_EPAISSEUR)
        point.m_nRegle = mesures->IsVariante() ? NCPointMesure::SECOND_NORMALE : NCPointMesure::SECOND_CONTRE_NORMALE;
    if (accrochage == NCPanneauMesure::ACCROCHAGE_COORDONNEES) {
        // The typed point is the measured entity, with the world's axes.
        NCRepere3D place;
        place.SetOrigine(tape);
        // Global and relative places are the same here because the typed point hangs on no object.
        // Setting the found flag by hand stands in for the pick, which is skipped.
        point.m_premierGlobal = place;
        point.m_premierRelatif = place;
        point.m_bTrouve = true;
    } else if (!AnalyseSelection(x, y, point)) {
        return;
    }
    AfficheMesures(etat, m_pGamme->GetMachine(0) ? m_pGamme->GetMachine(0)->GetMachine() : nullptr);

    NCContexteMesure contexte;
    contexte.etat = etat;
    contexte.onglet = m_pOnglet;
    contexte.vue = this;
    contexte.nom = nom;
    NCSimuThread* thread = GetSimulation();
    if (NCIterateurSimu* moteur = thread ? thread->GetIterateur() : nullptr) contexte.liste = moteur->GetListe();
    // Tools 8 and 9 need the run's records.
    if ((m_nOutilMesure == MESURE_POSITION_OUTIL || m_nOutilMesure == MESURE_OUTIL_PLAN) && !contexte.liste) return;
    // The count is taken before the tool runs, so it is the index of the first measure the tool
    // adds. With 4 measures present, the new ones start at index 4, which is where MarqueMesureZb
    // looks.
    const UINT premier = mesures->GetMesures().GetNombre();
    TraiteMesure(m_nOutilMesure, contexte, point);
    MarqueMesureZb(point, premier);
    RafraichitMesure();
    GetServicesVues().RafraichitScenes();
}

// Draws the marks of the measure just made in a Z-buffer view; in other scenes it does nothing.
// Here premier must be the count taken before the tool ran.
void CScene::MarqueMesureZb(const NCPointMesure& point, UINT premier)
{
    NCEtat* etat = GetEtat();
    if (!etat || !ZBFuncsLib::IsSceneZBuffer(this)) return;
    // The tool measures' points are the ones they found, which their new measures carry.
    NCListeTabFixe<NCAttributMesure>& mesures = etat->GetEtatMesure()->GetMesures();
    NCPointMesure trouves;
    // A tool may add no measure, one or several. Each index is tested, and a missing measure
    // leaves the default frame in place.
    if (premier < mesures.GetNombre()) trouves.m_premierGlobal = mesures.Element(premier)->GetRepereGlobal();
    if (premier + 1 < mesures.GetNombre()) trouves.m_secondGlobal = mesures.Element(premier + 1)->GetRepereGlobal();
    m_pMarquesZb->AfficheMesure(etat, this, m_nOutilMesure, &point, &trouves);
    if (m_nOutilMesure == MESURE_CERCLE) ZBFuncsLib::AfficheMarquesCercle(etat, premier);
    ZBFuncsLib::RedessineVue(ZBFuncsLib::TOUTES_VUES);
}

// A null state with tool 0 is the call that clears the marks.
void CScene::EffaceMarquesMesureZb() { m_pMarquesZb->AfficheMesure(nullptr, nullptr, 0, nullptr, nullptr); }

// Tells how far the current tool has got, judged from the measures present in the state rather
// than from a click counter. Without a table of measures the answer is 0.
int CScene::GetEtatMesure()
{
    NCEtat* etat = GetEtat();
    if (!etat || !ChercheObjetType(etat->GetEtatObjet(), 0, NCAttributObjet::MESURES)) return 0;
    NCEtatMesure* m = etat->GetEtatMesure();
    const auto present = [m](int type) { return m->CompteMesures(type, true) > 0; };
    switch (m_nOutilMesure) {
    case MESURE_DISTANCE: return present(6) ? 1 : 0;
    case MESURE_PLAN: return present(4) ? 1 : 0;
    case MESURE_CERCLE: {
        const int n = m->CompteMesures(15, true);
        // A full set of three points reads as 0, so the next click starts a new circle: 1 and 2
        // points return 1 and 2, 3 points return 0.
        return n == 3 ? 0 : n;
    }
    // The later stage hides the earlier one: type 8 alone gives 1, type 9 gives 2, and types 9 and
    // 11 together give 3.
    case MESURE_ANGLE: return present(9) ? 2 + (present(11) ? 1 : 0) : (present(8) ? 1 : 0);
    case MESURE_POSITION_OUTIL: return present(13) ? 1 : 0;
    case MESURE_OUTIL_PLAN: return present(18) ? 1 : 0;
    default: return 0;
    }
}

void CScene::FinSelection()
{
    m_nOutilMesure = 0;
    // Display modes 11 and 13 do not outlast the tool; the other modes are left as they are.
    if (m_nModeAffichage == 11 || m_nModeAffichage == 13) SetMode(0);
}

// ---- rotation centre ----

bool CScene::SelectionnePoint(int x, int y)
{
    NCEtat* etat = GetEtat();
    NCPointMesure point(0, 6, 0, false, nullptr);
    if (!etat || !AnalyseSelection(x, y, point)) return false;
    NCEtatObjet* table = etat->GetEtatObjet();
    // An existing marker is moved rather than doubled, so repeated picks through here keep a
    // single rotation centre.
    NCAttributObjet* marqueur = ChercheObjetType(table, 0, NCAttributObjet::POINT_REFERENCE);
    if (!marqueur)
        marqueur = table->AjouteObjet(NCAttributObjet::POINT_REFERENCE, nullptr, nullptr, nullptr, -1, nullptr);
    if (!marqueur) return false;
    // Placed with the picked object and the relative frame as well as the global one, so the
    // marker keeps its link to what was clicked.
    marqueur->Place(point.m_pObjet, nullptr, point.m_premierRelatif, point.m_premierGlobal, nullptr, true);
    return true;
}

// The base class holds the switch and the marker is a separate object of the state, so both are
// changed together.
void CScene::SetCentreRotationActif(bool actif)
{
    NCGL::SetCentreRotationActif(actif);
    if (NCEtat* etat = GetEtat()) ActiveObjetsType(etat->GetEtatObjet(), NCAttributObjet::POINT_REFERENCE, actif);
}

// The marker, when there is one, takes precedence over the base class's centre. Its origin is
// global and is brought into the scene's frame. The const_cast is there only because GetRepereVue
// takes a non-const scene.
NCVecteur3D CScene::GetCentreRotation() const
{
    NCEtat* etat = GetEtat();
    NCAttributObjet* marqueur =
        etat ? ChercheObjetType(etat->GetEtatObjet(), 0, NCAttributObjet::POINT_REFERENCE) : nullptr;
    if (!marqueur) return NCGL::GetCentreRotation();
    return etat->GetRepereVue(const_cast<CScene*>(this)).TransformePoint(marqueur->GetRepereGlobal().GetOrigine());
}

bool CScene::IsCentreRotation() const
{
    NCEtat* etat = GetEtat();
    return etat && ChercheObjetType(etat->GetEtatObjet(), 0, NCAttributObjet::POINT_REFERENCE) != nullptr;
}

// ---- stock edits ----

void CScene::ModifieBrutSelection(int x, int y, bool garder)
{
    if (!m_pGamme || !GetSimulation()) return;
    NCPointMesure point(0, 6, 0, false, nullptr);
    // The point is needed twice in different frames. This analysis names the object hit; after the
    // question, PointGrillesZb casts the ray again to get the place in the grid frame that
    // SupprimeChute works with.
    if (!AnalyseSelection(x, y, point)) return;
    // The same flag chooses the wording, 0 for keeping and 1 for removing, and is later passed to
    // the engine. Anything but OK leaves the stock untouched.
    if (AfxMessageBox(GetMessage(6, MsgGarderSeulementMorceau::GROUPE,
                                 MsgGarderSeulementMorceau::GARDER_SEULEMENT_MORCEAU_BRUT, garder ? 0 : 1),
                      MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // Only the Z-buffer engine edits its stock here; it refreshes its own images.
    NCIterateurSimuZb* zb = GetMoteurZb();
    NCVecteur3D grilles;
    if (!zb || !point.m_pObjet || point.m_pObjet->GetType() != NCAttribut::BRUT || !PointGrillesZb(x, y, grilles))
        return;
    zb->SupprimeChute(grilles, garder);
    GetServicesVues().RafraichitScenes();
}

void CScene::SupprimeChute(int x, int y) { ModifieBrutSelection(x, y, false); }

void CScene::GarderCommeBrut(int x, int y) { ModifieBrutSelection(x, y, true); }

// The file is written from the grid under the cursor. False means no Z-buffer engine, no path, no
// hit, or an export that the engine reports as failed.
bool CScene::SauveBrutSelection(int x, int y, const char* chemin)
{
    NCIterateurSimuZb* zb = GetMoteurZb();
    NCVecteur3D grilles;
    if (!zb || !chemin || !PointGrillesZb(x, y, grilles)) return false;
    return zb->ExporteGrille(grilles, chemin);
}

// ---- stock region under a rectangle ----

bool CScene::ChercheCentreZone(int gauche, int haut, int droite, int bas, NCPointMesure& point)
{
    // For a rectangle from 100 to 300 across and 100 to 200 down, the centre is (200, 150) and the
    // inner points lie at 150 and 250 across, 125 and 175 down.
    const int cx = (gauche + droite) / 2, cy = (haut + bas) / 2;
    const int x1 = gauche + (droite - gauche) / 4, x3 = gauche + 3 * (droite - gauche) / 4;
    const int y1 = haut + (bas - haut) / 4, y3 = haut + 3 * (bas - haut) / 4;
    // A hit at the centre is the answer as it stands. The pairs below serve when the centre falls
    // in a hole or beside the part.
    if (AnalyseSelection(cx, cy, point)) return true;
    // Each row holds two opposite window points: a diagonal, the right edge, the two middle lines,
    // then the two inner diagonals. The first row with a hit at both ends decides, so the order
    // matters.
    const int paires[6][4] = {{gauche, bas, droite, haut},
                              {droite, haut, droite, bas},
                              {droite, cy, gauche, cy},
                              {cx, bas, cx, haut},
                              {x1, y1, x3, y3},
                              {x1, y3, x3, y1}};
    std::vector<NCVecteur3D> points;
    NCPointMesure courant = point;
    bool trouve = false;
    for (const auto& p : paires) {
        // Each trial starts from a copy of the caller's point, so its rules are kept and a failed
        // pick leaves nothing behind for the next.
        NCPointMesure essai = point;
        if (AnalyseSelection(p[0], p[1], essai)) {
            courant = essai;
            trouve = true;
            const NCVecteur3D premier = essai.m_premierGlobal.GetOrigine();
            points.push_back(premier);
            NCPointMesure second = point;
            if (AnalyseSelection(p[2], p[3], second)) {
                // The middle of the two hits stands for the centre, with the first hit's object
                // and orientation. It may lie off the surface, over a hole for instance. The
                // relative frame has to follow, as it still describes the first hit.
                courant.m_premierGlobal.SetOrigine((premier + second.m_premierGlobal.GetOrigine()) * 0.5f);
                courant.m_premierRelatif = courant.Relatif(courant.m_premierGlobal);
                point = courant;
                return true;
            }
        } else {
            NCPointMesure second = point;
            if (AnalyseSelection(p[2], p[3], second)) {
                points.push_back(second.m_premierGlobal.GetOrigine());
                // A second end supplies the object only while nothing else has been hit; a later
                // hit on a first end replaces it.
                if (!trouve) courant = second;
                trouve = true;
            }
        }
    }
    if (points.empty()) return false;
    NCVecteur3D moyenne;
    for (const NCVecteur3D& p : points) moyenne = moyenne + p;
    // No pair hit at both ends, so the centre is the mean of the single hits. The empty case has
    // already returned, which keeps the division valid.
    courant.m_premierGlobal.SetOrigine(moyenne * (1.0f / float(points.size())));
    courant.m_premierRelatif = courant.Relatif(courant.m_premierGlobal);
    point = courant;
    return true;
}

// Gives the box of the stock around the part of it that the rectangle covers. The stock's box is
// projected to the window, cut by the rectangle, and the ratio of the two sizes scales a box
// around the picked centre. The outputs are written only on success.
bool CScene::GetBoiteZoneBrut(int gauche, int haut, int droite, int bas, NCVecteur3D& min, NCVecteur3D& max)
{
    NCEtat* etat = GetEtat();
    if (!etat || IsModeImage()) return false;
    NCPointMesure point(0, 6, 0, false, nullptr);
    if (!ChercheCentreZone(gauche, haut, droite, bas, point)) return false;
    NCAttribut* brut = point.m_pObjet;
    if (!brut || brut->GetType() != NCAttribut::BRUT) return false;
    NCVecteur3D bmin, bmax;
    if (!brut->GetBoiteVue(GetNumeroVue(), bmin, bmax, true)) return false;
    // The stock's window rectangle, through the scene's view of the state.
    NCBoite3D monde;
    monde.m_Min = bmin;
    monde.m_Max = bmax;
    NCRepere3D versFenetre;
    try {
        versFenetre = GetRepereFenetre().Inverse() * etat->GetRepereVue(this);
    } catch (int) {
        return false; // a window frame without inverse: no rectangle to compare with
    }
    const NCBoite3D fenetre = monde.Transforme(versFenetre);
    // Cut to whole pixels, so that they can be compared exactly with the integer rectangle.
    const int fg = int(fenetre.m_Min.x), fh = int(fenetre.m_Min.y), fd = int(fenetre.m_Max.x),
              fb = int(fenetre.m_Max.y);
    // A rectangle that fits the stock's own outline to the pixel asks for all of it, and the box
    // is returned unscaled.
    if (gauche == fg && haut == fh && droite == fd && bas == fb) {
        min = bmin;
        max = bmax;
        return true;
    }
    const int ig = std::max(gauche, fg), ih = std::max(haut, fh), id = std::min(droite, fd), ib = std::min(bas, fb);
    // Rectangles that miss each other or only touch share no pixel. Past this test both sizes are
    // at least 1, so the ratios can be formed.
    if (id <= ig || ib <= ih) return false;
    const float largeur = float(id - ig), hauteur = float(ib - ih);
    float sx = 1.0f, sy = 1.0f;
    if (largeur > 1e-4f) {
        // The smaller the overlap, the larger the ratio. A stock 400 pixels wide with 100 covered
        // gives 4; with a longest side of 200 the half width is 200 * 0.5 / 4 = 25, so the box
        // runs 25 either side of the centre in X.
        sx = float(fd - fg) / largeur;
        sy = hauteur > 1e-4f ? float(fb - fh) / hauteur : 1.0f;
    }
    const NCVecteur3D d = bmax - bmin;
    // The longest side serves for both X and Y.
    const float L = std::max(std::fabs(d.x), std::max(std::fabs(d.y), std::fabs(d.z)));
    const float hx = L * 0.5f / sx, hy = L * 0.5f / sy;
    const NCVecteur3D p = point.m_premierGlobal.GetOrigine();
    // Z is not reduced: the box keeps the stock's full height, stretched if the picked centre lies
    // beyond it.
    min = NCVecteur3D(p.x - hx, p.y - hy, std::min(bmin.z, p.z));
    max = NCVecteur3D(p.x + hx, p.y + hy, std::max(bmax.z, p.z));
    return true;
}

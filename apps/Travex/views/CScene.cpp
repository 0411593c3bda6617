/*
 * Draws the machine state, the floor and a list of selectable objects under two lights, and turns
 * clicks into picked points or edges. The state's box is the base of all framing: GetBoite widens
 * it for the cameras, while the centre and radius taken from it size the floor. A pick runs from
 * DebutSelection, which hides the dialog, through ActionSelection and ClicSelection, which fill
 * m_donnees, to NotifieSelection, which sends it to the dialog; FinSelection shows the dialog
 * again. The state, the machine and the object list may each be absent.
 */
#include "apps/Travex/views/CScene.h"

#include <GL/glew.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/NCPointMesure.h"
#include "machine/state/PiquageEtat.h"
#include "machine/state/RequetesEtat.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/ui/CWnd.h"
#include "scene/objects/NCObjetArete.h"
#include "scene/objects/NCObjetPoint.h"
#include "scene/objects/NCSol.h"
#include "scene/objects/NCVueProprieteObjet.h"

namespace travex {

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;
// The marker's cross, in pixels either side of its point.
constexpr unsigned int TAILLE_MARQUEUR = 15;

// Sends a message to a window and every window below it.
void EnvoieATous(CWnd* fenetre, UINT message, WPARAM w, LPARAM l)
{
    // Stops the recursion at a missing window. Children get the message before their parent, and a
    // handler must not destroy its own window, because its next sibling is read after it returns.
    if (!fenetre || !fenetre->GetSafeHwnd()) return;
    for (CWnd* enfant = fenetre->GetWindow(GW_CHILD); enfant; enfant = enfant->GetWindow(GW_HWNDNEXT))
        EnvoieATous(enfant, message, w, l);
    fenetre->SendMessage(message, w, l);
}

} // namespace

CScene::CScene() : m_pSol(new NCSol(10000.0f, 500.0f))
{
    m_pSol->SetTypeAff(VUES, 2);
    // The lights are not positional, so the positions below act as directions, mirrored in y.
    // Their own ambient is zero: the ambient light comes from the scene's level alone.
    for (NCLight* l : {&m_lumiere1, &m_lumiere2}) {
        l->SetPositionnelle(false);
        l->SetAmbiante(0.0f);
        l->SetDiffuse(0.8f);
        l->SetSpeculaire(0.8f);
    }
    m_lumiere1.SetPosition(0.9f, 0.7f, 1.25f);
    m_lumiere2.SetPosition(0.9f, -0.7f, 1.25f);
    *m_lumieres.AjouteElement() = &m_lumiere1;
    *m_lumieres.AjouteElement() = &m_lumiere2;
    SetLumieres(&m_lumieres);
    SetNiveauAmbiant(0.2f);
    SetOmbres(PreferencesCourantes && PreferencesCourantes->m_bOmbre);
}

// The list of lights is a member and dies before the base class does, so the base must let go of
// it first.
CScene::~CScene() { SetLumieres(nullptr); }

void CScene::SetMachine(NCMachineMove* machine)
{
    m_pMachine = machine;
    NCMachine* definition = machine ? machine->GetMachine() : nullptr;
    // Without a machine, a definition or a base entity the root frame goes back to the default
    // one, so no frame of the former machine remains.
    if (NCMachineEntite* base = definition ? definition->GetEntiteBase() : nullptr)
        m_repereRacine = base->GetLiaison().GetRepereFixe();
    else
        m_repereRacine = NCRepere3D();
    GetVue().m_repereReference = m_repereRacine;
}

// While m_bDessin is off, a redraw request does nothing and returns 0.
int CScene::Redessine() { return m_bDessin ? NCGL::Redessine() : 0; }

void CScene::InitEtatGL()
{
    // OpenGL calls need a current context; without one the state is left as it is.
    if (!IsContexteGLCourant()) return;
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    // Under lighting, plain colours would be ignored; this makes glColor set the ambient and
    // diffuse material of both faces.
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

bool CScene::IsRepereCoinAffiche() const { return PreferencesCourantes && PreferencesCourantes->m_bRepereRGB; }

void CScene::InitLumieres()
{
    if (!IsContexteGLCourant()) return;
    const float a = GetNiveauAmbiant();
    const GLfloat ambiant[4] = {a, a, a, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambiant);
    // Eight is the number of lights OpenGL guarantees, and it stands if the query writes nothing.
    GLint maximum = 8;
    glGetIntegerv(GL_MAX_LIGHTS, &maximum);
    // Every light goes off first, so that one taken out of the list does not stay lit.
    for (GLint i = 0; i < maximum; ++i) glDisable(GLenum(GL_LIGHT0 + i));
    int i = 0;
    for (NCNoeudListeS<NCLight*>* n = m_lumieres.GetPremier(); n; n = n->Suivant(), ++i) {
        // A skipped light still advances i, which must remain the rank in the list that
        // ActiveLumiere expects; the OpenGL light is chosen by the light's own number instead.
        if (!n->valeur || n->valeur->GetNumero() < 0 || n->valeur->GetNumero() >= maximum) continue;
        ActiveLumiere(i);
        glEnable(GLenum(GL_LIGHT0 + n->valeur->GetNumero()));
    }
    glEnable(GL_LIGHTING);
}

void CScene::ActiveLumiere(int i)
{
    NCLight** lumiere = i >= 0 ? m_lumieres.Element(UINT(i)) : nullptr;
    if (!lumiere || !*lumiere) return;
    // The light placed in its frame, the frame taken off again for the scene.
    (*lumiere)->EmpileRepere(*this);
    (*lumiere)->Applique(*this);
    (*lumiere)->DepileRepere(*this);
}

void CScene::UneLumiere()
{
    // The test leaves the last light in place when the command is repeated. The light taken out is
    // a member of the scene and stays available to DeuxLumieres.
    if (m_lumieres.GetNombre() > 1) m_lumieres.Supprime(1);
    SetNiveauAmbiant(0.4f);
    Redessine();
}

void CScene::DeuxLumieres()
{
    if (m_lumieres.GetNombre() != 2) {
        // Emptied before refilling, since the light still in the list would otherwise be there
        // twice.
        m_lumieres.Vide();
        *m_lumieres.AjouteElement() = &m_lumiere1;
        *m_lumieres.AjouteElement() = &m_lumiere2;
    }
    SetNiveauAmbiant(0.2f);
    Redessine();
}

void CScene::DessineScene()
{
    // The floor is drawn first in mode 0, last in the other modes, and not at all in mode 11.
    const bool solAvant = m_bSol && GetModeAffichage() == 0;
    if (solAvant) m_pSol->Dessiner(this);
    if (m_pEtat) m_pEtat->Dessiner(this);
    if (m_pObjets)
        for (UINT i = 0; i < m_pObjets->GetNombre(); ++i)
            if (NCObjetSelection* o = m_pObjets->GetObjet(i))
                if (o->IsAffiche(GetNumeroVue())) o->Dessiner(this);
    if (m_bSol && !solAvant && GetModeAffichage() != 11) m_pSol->Dessiner(this);
}

void CScene::BoiteEtat(NCVecteur3D& min, NCVecteur3D& max)
{
    // An empty state still needs a box to frame, so a cube of side 100 around the origin stands
    // in.
    if (!m_pEtat || !m_pEtat->GetBoite(this, min, max)) {
        min = NCVecteur3D(-50, -50, -50);
        max = NCVecteur3D(50, 50, 50);
    }
}

bool CScene::GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int)
{
    BoiteEtat(minimum, maximum);
    // With shadows the box becomes a cube centred on the origin, sized from the x and y bounds: x
    // from -100 to 300 and y from -20 to 50 give h = 1.2 * 300 = 360, hence -360 to 360 on each
    // axis.
    if (IsOmbres()) {
        const float h =
            1.2f * std::max({std::fabs(minimum.x), std::fabs(minimum.y), std::fabs(maximum.x), std::fabs(maximum.y)});
        minimum = NCVecteur3D(-h, -h, -h);
        maximum = NCVecteur3D(h, h, h);
    }
    // The floor widens the box unless VuePreetablie has set it aside for the time of a camera
    // change.
    if (m_bSol && !m_bBoiteSansSol) {
        NCVecteur3D a, b;
        if (m_pSol->GetExtremites(a, b, true)) {
            minimum = NCVecteur3D(std::min(minimum.x, a.x), std::min(minimum.y, a.y), std::min(minimum.z, a.z));
            maximum = NCVecteur3D(std::max(maximum.x, b.x), std::max(maximum.y, b.y), std::max(maximum.z, b.z));
        }
    }
    return true;
}

void CScene::GetCentreRayon(NCVecteur3D& centre, float& rayon)
{
    NCVecteur3D min, max;
    // The state's box alone is used: AjusteSol sizes the floor from this radius, and a box that
    // included the floor would make it grow at each call.
    BoiteEtat(min, max);
    centre = m_repereRacine.TransformePoint((min + max) * 0.5f);
    rayon = (centre - min).Norme();
}

void CScene::PlaceSol()
{
    NCMachine* machine = m_pMachine ? m_pMachine->GetMachine() : nullptr;
    if (!machine || !m_bSol) return;
    NCVecteur3D min, max;
    if (!GetBoiteMachine(*machine, min, max)) return;
    // The floor is centred under the machine, one unit below its lowest point so that the two do
    // not coincide. A box of x 0 to 400, y -100 to 100 and z from 50 puts it at (200, 0, 49).
    m_pSol->SetPosition(NCRepere3D(NCVecteur3D((min.x + max.x) / 2, (min.y + max.y) / 2, min.z - 1.0f)));
}

void CScene::AjusteSol()
{
    if (!m_pEtat) return;
    NCVecteur3D centre;
    float rayon = 0;
    GetCentreRayon(centre, rayon);
    // The smallest multiple of 100 not below 1.5 times the diameter, computed at once: counting
    // up in floats never reached a scene of huge figures (past 1e9, adding 100 changes nothing).
    const double besoin = 1.5 * 2.0 * double(rayon);
    double taille = 0.0;
    // A radius of 130 needs 390 and gives 400. An infinite need gives the largest float, and one
    // that is not a number fails the comparison and leaves 0.
    if (besoin > 0.0) taille = std::isfinite(besoin) ? 100.0 * std::ceil(besoin / 100.0) : double(FLT_MAX);
    // Limited before the conversion, because a double beyond the float range has no defined float
    // value.
    m_pSol->SetTaille(float(std::min(taille, double(FLT_MAX))), 100.0f);
    PlaceSol();
    // The base class's redraw is called directly, so m_bDessin does not hold this one back.
    NCGL::Redessine();
}

void CScene::AffichageType(int type)
{
    SetMode(0);
    NCEtatMachine* etatMachine = m_pEtat && m_pEtat->GetNombreMachines() ? m_pEtat->GetEtatMachine(0U) : nullptr;
    // The attribute and the count passed below go together: the first entity's attribute with 1,
    // or null with 0 when there is no machine state or it has no entities.
    NCAttribut* premier =
        etatMachine && etatMachine->GetEntites().GetNombre() ? etatMachine->GetEntites().GetElements() : nullptr;
    // In every view and twice, as the entity's own display command does: the type a highlight
    // gives back when the tree's selection clears it is the one chosen, not the one before.
    SetTypeAffPortee(m_pEtat, VUES, type, premier ? 1 : 0, premier);
    SetTypeAffPortee(m_pEtat, VUES, type, premier ? 1 : 0, premier);
    // The floor changes in the scene's own view only, unlike the state, which changes in every
    // view.
    if (m_bSol) m_pSol->SetTypeAff(GetNumeroVue(), type);
    Redessine();
}

void CScene::VuePreetablie(int vue)
{
    NCVecteur3D centre;
    float rayon = 0;
    GetCentreRayon(centre, rayon);
    // Raised only around the camera change, so that a GetBoite call made meanwhile leaves out the
    // floor, whose extent would make the machine look small.
    m_bBoiteSansSol = true;
    switch (vue) {
    case 1: VueDeDessus(); break;
    case 2: VueDeCote(); break;
    case 3: VueDeFace(); break;
    default: VueIsometrique(); break;
    }
    m_bBoiteSansSol = false;
    Redessine();
}

NCAttributObjet* CScene::GetMarqueur() const
{
    // The marker is the first reference point of the object table; AfficheMarqueurs goes through
    // the others.
    return m_pEtat ? ChercheObjetType(m_pEtat->GetEtatObjet(), 0, NCAttributObjet::POINT_REFERENCE) : nullptr;
}

bool CScene::PlaceMarqueur(int x, int y)
{
    if (!m_pEtat) return false;
    NCPointMesure requete(0, NCPointMesure::CHOIX_NOMME, 0, false, nullptr);
    // A click that finds nothing returns before any change, so an existing marker keeps its place.
    if (!PiqueEtat(x, y, this, nullptr, m_pEtat, &requete) || !requete.m_bTrouve) return false;
    NCAttributObjet* marqueur = GetMarqueur();
    // An existing marker is moved, not doubled. The object table and the marker are created only
    // at the first successful pick.
    if (!marqueur) {
        NCEtatObjet* table = m_pEtat->GetEtatObjet() ? m_pEtat->GetEtatObjet() : m_pEtat->CreeEtatObjet();
        marqueur = table->AjouteObjet(NCAttributObjet::POINT_REFERENCE, nullptr, nullptr, nullptr, -1, nullptr);
        if (!marqueur) return false;
        // The marker owns its cross, drawn at the marker's frame.
        marqueur->SetObjet(new NCObjetPoint(NCVecteur3D(), 0, TAILLE_MARQUEUR), true);
    }
    marqueur->Place(requete.m_pObjet, nullptr, requete.m_premierRelatif, requete.m_premierGlobal, nullptr, true);
    return true;
}

void CScene::SetMarqueurVisible(bool visible)
{
    if (NCAttributObjet* marqueur = GetMarqueur()) marqueur->SetAffiche(VUES, visible);
}

bool CScene::IsMarqueurVisible() const
{
    NCAttributObjet* marqueur = GetMarqueur();
    return marqueur && marqueur->IsAffiche(GetNumeroVue());
}

NCVecteur3D CScene::GetPositionMarqueur() const
{
    NCAttributObjet* marqueur = GetMarqueur();
    // Without a marker the result is a default vector, which the caller cannot tell from a real
    // position. Past this test the state exists, since the marker was found in it.
    if (!marqueur) return NCVecteur3D();
    return m_pEtat->GetRepereVue(const_cast<CScene*>(this)).TransformePoint(marqueur->GetRepereGlobal().GetOrigine());
}

void CScene::AfficheMarqueurs(bool affiche)
{
    NCEtatObjet* table = m_pEtat ? m_pEtat->GetEtatObjet() : nullptr;
    // The rank n rises until the search finds no further reference point; each one is set in every
    // view.
    for (int n = 0; table && ChercheObjetType(table, n, NCAttributObjet::POINT_REFERENCE); ++n)
        ChercheObjetType(table, n, NCAttributObjet::POINT_REFERENCE)->SetAffiche(VUES, affiche);
    // With extra passes, a redraw in mode 25 comes before the ordinary one; the mode ends at 0
    // either way.
    if (IsPassesSupplementaires()) {
        SetMode(25);
        Redessine();
    }
    SetMode(0);
    Redessine();
}

bool CScene::IsMarqueursAffiches() const
{
    NCEtatObjet* table = m_pEtat ? m_pEtat->GetEtatObjet() : nullptr;
    for (int n = 0; table; ++n) {
        NCAttributObjet* marqueur = ChercheObjetType(table, n, NCAttributObjet::POINT_REFERENCE);
        if (!marqueur) return false;
        // One marker shown in this view is enough; the search ends with false at the first rank
        // without a marker.
        if (marqueur->IsAffiche(GetNumeroVue())) return true;
    }
    return false;
}

void CScene::DebutSelection(int mode, CWnd* dialogue)
{
    // The former pick is wiped so that its points and object cannot pass for new ones. The dialog
    // is only borrowed and must live until FinSelection, which uses the pointer again.
    m_donnees = NCSelectionPiquee();
    m_pDialogue = dialogue;
    m_bMontreDialogue = true;
    m_nSelection = mode;
    if (dialogue && dialogue->GetSafeHwnd()) dialogue->ShowWindow(SW_HIDE);
}

void CScene::FinSelection()
{
    if (GetModeAffichage() == 11 || GetModeAffichage() == 13) SetMode(0);
    m_nSelection = SELECTION_AUCUNE;
    // The pointer is taken and cleared before the dialog is shown, because showing it runs its
    // handlers at once, and they must find the selection already ended.
    CWnd* dialogue = m_pDialogue;
    m_pDialogue = nullptr;
    if (m_bMontreDialogue && dialogue && dialogue->GetSafeHwnd()) dialogue->ShowWindow(SW_SHOW);
}

void CScene::ActionSelection(int x, int y)
{
    // A running selection takes the click even if it hits nothing, and stays active; the click
    // hook is called only outside a selection.
    if (IsSelectionActive()) {
        ClicSelection(x, y);
        return;
    }
    if (m_crochetClic) m_crochetClic(x, y);
}

bool CScene::ClicSelection(int x, int y)
{
    if (!m_pEtat) return false;
    const int mode = m_nSelection;
    if (m_pObjets && m_pObjets->GetNombre()) {
        // The state's items are numbered from 1 and the listed objects from the next free number,
        // so a picked name designates one thing only. If the state uses 1 to 40, the objects start
        // at 41; 0 means nothing was hit.
        int compteur = 1;
        NumerotePourSelection(m_pEtat, compteur);
        m_pObjets->AttribueNomsPick(compteur);
        const unsigned int nom = Selectionne(x, y, CGL::SELECTION_OBJET);
        NCObjetSelection* objet = nom ? m_pObjets->ChercheNom(int(nom)) : nullptr;
        // A listed object counts only if its kind suits the mode, which also makes the cast below
        // valid. A point clicked while an edge is wanted falls through to the search in the state.
        if (objet && mode == SELECTION_POINT && objet->IsPoint()) {
            m_donnees.type = mode;
            m_donnees.point = static_cast<NCObjetPoint*>(objet)->GetPoint();
            m_donnees.objet = objet;
            NotifieSelection();
            return true;
        }
        if (objet && mode == SELECTION_ARETE && objet->IsArete()) {
            auto* arete = static_cast<NCObjetArete*>(objet);
            m_donnees.type = mode;
            m_donnees.point = arete->GetDebut();
            m_donnees.point2 = arete->GetFin();
            m_donnees.objet = objet;
            NotifieSelection();
            return true;
        }
    }
    if (m_nSelection == SELECTION_AUCUNE) return false;
    // The search asks for 1 in point mode and 2 otherwise, matching the one origin or the two ends
    // read from the answer.
    NCPointMesure requete(0, NCPointMesure::CHOIX_NOMME, mode == SELECTION_POINT ? 1 : 2, true, nullptr);
    if (!PiqueEtat(x, y, this, nullptr, m_pEtat, &requete) || !requete.m_bTrouve) return false;
    m_donnees = NCSelectionPiquee();
    m_donnees.type = mode;
    if (mode == SELECTION_POINT) {
        m_donnees.point = requete.m_premierGlobal.GetOrigine();
    } else {
        m_donnees.point = requete.m_extremite1Global.GetOrigine();
        m_donnees.point2 = requete.m_extremite2Global.GetOrigine();
    }
    NotifieSelection();
    return true;
}

void CScene::NotifieSelection()
{
    // The information view is told whether a creation dialog is asking, and the object it finds or
    // creates replaces the picked one before the dialog hears of it.
    const bool creation = dynamic_cast<DialogueCreation*>(m_pDialogue) != nullptr;
    DocumentTravex* document = GetDocumentMachineCourant();
    if (TravexInfoView* info = document ? document->GetVueInfo() : nullptr)
        m_donnees.objet = info->TrouveOuCreeSelection(m_donnees, creation);
    // The receivers get the address of the scene's own data, which the next pick overwrites, so
    // one that needs it later must copy it. With no dialog nothing is sent.
    EnvoieATous(m_pDialogue, WM_SELECTION_PIQUEE, WPARAM(&m_donnees), LPARAM(&m_donnees));
}

} // namespace travex

/*
 * Gives a scene its display modes, its bounding boxes, its tool and stock tracking, its temporary
 * framing and its lights, on top of the NCGL base. Most methods read the state through GetEtat and
 * change the view returned by GetVue. A view change is bracketed by AvantChangementVue and
 * ApresChangementVue, which pause and resume a running simulation. When the stock leaves the
 * window, DessineScene starts an animation through SuitBrut and counts its frames, and AppliqueVue
 * moves the eye by that count.
 */
#include "ui/scene/CScene.h"

#include <GL/glew.h>

#include <cmath>

#include "core/geometry/NCBoite3D.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "plan/elements/NCGammeLight.h"
#include "plan/elements/NCGammeMachine.h"
#include "scene/gl/NCLight.h"
#include "plan/process/NCGamme.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/ui/CWnd.h"
#include "platform/win32/WinEvent.h"
#include "ui/controls/AccesseursSimulation.h"

CScene::CScene() : m_pMarquesZb(std::make_unique<ZBFuncsLib>())
{
    // Makes the first comparison of the kit frames fail.
    m_repereKitVue.SetOrigine(NCVecteur3D(1.1111f, 2.2222f, 3.3333f));
}

// Returns the mode that was in force, since the mapping cannot be undone exactly: 5 goes to 3 and
// QuitteModeComparaison brings it back to 5, but 16 goes to 18 and comes back as 15. A null scene
// gives 0, which is also a valid mode.
int CScene::PasseModeComparaison(CScene* scene)
{
    if (!scene) return 0;
    const int ancien = scene->GetModeAffichage();
    int mode = 19;
    if (ancien == 3 || ancien == 5)
        mode = 3;
    else if (ancien == 4 || ancien == 9)
        mode = 4;
    else if (ancien == 15 || ancien == 16 || ancien == 18)
        mode = 18;
    else if (ancien == 20)
        mode = 20;
    scene->SetModeAffichage(mode);
    return ancien;
}

int CScene::QuitteModeComparaison(CScene* scene)
{
    if (!scene) return 0;
    const int ancien = scene->GetModeAffichage();
    int mode = 0;
    if (ancien == 3 || ancien == 5 || ancien == 20)
        mode = 5;
    else if (ancien == 4 || ancien == 9 || ancien == 21)
        mode = 9;
    else if (ancien == 15 || ancien == 18)
        mode = 15;
    scene->SetModeAffichage(mode);
    return ancien;
}

CScene::~CScene()
{
    // The animation's event belongs to the simulation thread once it waits on it; a scene
    // that goes with its animation running wakes the thread.
    if (m_animation.actif) ArreteAnimation();
}

// Null without a gamme, so callers test the result before using it.
NCEtat* CScene::GetEtat() const { return m_pGamme ? m_pGamme->GetEtat(0) : nullptr; }

void CScene::SetGamme(NCGamme* gamme)
{
    m_pGamme = gamme;
    NCGammeMachine* element = gamme ? gamme->GetPremierElementMachine() : nullptr;
    NCMachine* machine = element ? element->GetMachine() : nullptr;
    if (!machine) return;
    // Entity 0 gives the base frame, and 9999 is tried when there is none. If neither exists, or
    // there is no machine, the view keeps its former base frame.
    NCMachineEntite* base = machine->GetEntite(0);
    if (!base) base = machine->GetEntite(9999);
    if (base) GetVue().m_repereBase = base->GetRepere();
}

void CScene::SetStyleAffichage(int style)
{
    // In these modes the request is dropped and not stored for later; otherwise the style is
    // recorded in the gamme under this view's number.
    switch (m_nModeAffichage) {
    case 5:
    case 7:
    case 8:
    case 10:
    case 15:
    case 17:
    case 19: return;
    default: break;
    }
    if (!m_pGamme) return;
    m_pGamme->SetTypeAff(GetNumeroVue(), style);
    Redessine();
}

int CScene::GetFiltreReference(int reference)
{
    switch (reference) {
    case NCGLVue::REFERENCE_MACHINE: return 2;
    case NCGLVue::REFERENCE_TABLE: return 4;
    case NCGLVue::REFERENCE_BRUT: return 6;
    case NCGLVue::REFERENCE_TABLES: return 5;
    default: return 0;
    }
}

namespace {

// Relies on the order of the attribute types: every value from BRUT to PIECE, both included,
// counts as an object.
bool EstObjet(int type) { return type >= NCAttribut::BRUT && type <= NCAttribut::PIECE; }

// Whether the attribute counts in the box of the filter, for the saved view's indices.
bool PrendAttribut(NCEtat& etat, NCAttribut& a, int filtre, const NCGLVue& vue)
{
    switch (filtre) {
    case 2: return a.GetNumeroMachine() == vue.m_nIndiceMachine;
    case 4: return EstObjet(a.GetType()) && a.GetNumeroTable() == vue.m_nIndiceTable;
    case 5: return EstObjet(a.GetType());
    case 6: {
        if (a.GetType() != NCAttribut::BRUT) return false;
        NCEtatBrut& bruts = etat.GetBruts();
        // A negative index turns into a very large UINT and fails the bounds test before Element
        // is reached. Comparing addresses then accepts that one stock only.
        return UINT(vue.m_nIndiceBrut) < bruts.GetNombre() && &a == bruts.Element(UINT(vue.m_nIndiceBrut));
    }
    case 7: return a.GetType() == NCAttribut::BRUT;
    default: return true;
    }
}

} // namespace

bool CScene::GetBoite(NCVecteur3D& min, NCVecteur3D& max, int filtre)
{
    // Starting from an inverted box lets the first attribute set both corners: x ranges 0 to 10
    // and 5 to 30 end as 0 to 30. When nothing is found the corners stay inverted, so they mean
    // something only if the result is true.
    min.SetInfini();
    max.SetMoinsInfini();
    NCEtat* etat = GetEtat();
    if (!etat) return false;
    bool trouve = false;
    // The boxes in the frame the scene draws in (its reference's), as the views fitted on them
    // need.
    const NCRepere3D vue = etat->GetRepereVue(this);
    NCTab<NCAttribut*>& attributs = etat->GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i) {
        NCAttribut* a = *attributs.Element(i);
        NCVecteur3D a0, a1;
        if (!a || !a->IsActif() || !PrendAttribut(*etat, *a, filtre, GetVue())) continue;
        if (!a->GetBoiteVue(GetNumeroVue(), a0, a1, true)) continue;
        NCBoite3D boite;
        boite.m_Min = a0;
        boite.m_Max = a1;
        boite = boite.Transforme(vue);
        min.Minimise(boite.m_Min);
        max.Maximise(boite.m_Max);
        trouve = true;
    }
    // A flat box, with equal bounds on an axis, is accepted here; SuitBrut asks for more and
    // refuses it.
    return trouve && min.x <= max.x && min.y <= max.y && min.z <= max.z;
}

void CScene::GetSphereEnglobante(NCVecteur3D& centre, float& rayon, int filtre)
{
    // For a kit view the filter is ignored and the corners given to SetBoiteVueKit are used. The
    // radius is half the diagonal: corners (0, 0, 0) and (6, 8, 0) give centre (3, 4, 0) and
    // radius 5.
    if (m_nIndiceVueKit >= 0) {
        centre = (m_coinMin + m_coinMax) * 0.5f;
        rayon = (m_coinMax - m_coinMin).Norme() * 0.5f;
        return;
    }
    NCGL::GetSphereEnglobante(centre, rayon, filtre == 0 ? GetFiltreReference(GetVue().m_nReference) : filtre);
    if (rayon > 0.0f) return;
    // Nothing in the reference: the whole state.
    NCGL::GetSphereEnglobante(centre, rayon, 1);
}

void CScene::VueAjustee()
{
    AvantChangementVue();
    AjusteVue();
    if (ApresChangementVue()) Redessine();
}

void CScene::VueXY() { VueDeDessus(); }
void CScene::VueXZ() { VueDeFace(); }
void CScene::VueYZ() { VueDeCote(); }

// Takes the first active current head that belongs to the view's machine. On false, repere is left
// as the caller passed it.
bool CScene::RepereBoutOutil(NCRepere3D& repere)
{
    NCEtat* etat = GetEtat();
    if (!etat) return false;
    NCTab<NCAttributHead*>& tetes = etat->GetTetes();
    for (UINT i = 0; i < tetes.GetNombre(); ++i) {
        NCAttributHead* tete = *tetes.Element(i);
        if (!tete || !tete->IsActif() || !tete->IsTeteCourante()) continue;
        if (tete->GetNumeroMachine() != GetVue().m_nIndiceMachine) continue;
        repere = tete->GetRepereGlobal();
        return true;
    }
    return false;
}

bool CScene::VueBoutOutil()
{
    NCRepere3D outil;
    if (!RepereBoutOutil(outil)) return false;
    NCRepere3D rotation = outil;
    // Only the tool's orientation is inverted; the position is left to SuitBoutOutil, which
    // centres the tip and also redraws.
    rotation.SetOrigine(NCVecteur3D());
    GetVue().m_repereObservateur = rotation.InverseOrthonorme();
    SuitBoutOutil();
    return true;
}

void CScene::SuitBoutOutil()
{
    NCRepere3D outil;
    if (!RepereBoutOutil(outil)) return;
    // The tool tip is brought to the eye's axis: the observer's origin is whatever makes
    // the tip's eye coordinates (0, 0, z).
    NCRepere3D& observateur = GetVue().m_repereObservateur;
    // With the tip at (12, -5, 40) in eye coordinates and an observer origin of (2, 0, 100), the
    // origin becomes (-10, 5, 100) and the tip lands on (0, 0, 40). Leaving z alone keeps its
    // depth.
    const NCVecteur3D oeil = observateur.TransformePoint(outil.GetOrigine());
    NCVecteur3D origine = observateur.GetOrigine();
    origine.x -= oeil.x;
    origine.y -= oeil.y;
    observateur.SetOrigine(origine);
    Redessine();
}

bool CScene::AvantChangementVue()
{
    const int mode = m_nModeAffichage;
    if ((mode == 5 || mode == 6 || mode == 7 || mode == 9) && IsSimulationEnCours()) {
        DemandePauseSimulation();
        // Records that the pause was asked for here, so that ApresChangementVue resumes the
        // simulation only in that case.
        m_bPause = true;
    }
    return true;
}

// The result tells the caller whether to redraw, as VueAjustee does. The mode may change on the
// way, for instance from 8 to 5 or from 19 to 0.
bool CScene::ApresChangementVue()
{
    if (m_bPause) {
        ReprendSimulation();
        m_bPause = false;
    }
    switch (m_nModeAffichage) {
    case 2:
    case 3:
    case 4: {
        // Without a recomputation after a change, a live comparison goes back to its plain
        // display.
        static const int sansExecution[5] = {0, 0, 0, 5, 9};
        // Mode 2 becomes 0, 3 becomes 5 and 4 becomes 9. The case labels keep the index between 2
        // and 4, within the table's five entries.
        m_nModeAffichage = sansExecution[m_nModeAffichage];
        return false;
    }
    case 19: m_nModeAffichage = 0; return true;
    case 20:
    case 21: m_nModeAffichage = 0; return false;
    case 5:
    case 8: m_nModeAffichage = 5; return true;
    default: return false;
    }
}

void CScene::SetBoiteVueKit(const NCVecteur3D& min, const NCVecteur3D& max)
{
    m_coinMin = min;
    m_coinMax = max;
}

HANDLE CScene::PrendEvenementAnimation()
{
    // The handle passes to the caller and the field is emptied, so a second call returns null.
    // SuitBrut can start another animation only once the field is empty.
    HANDLE e = m_animation.evenement;
    m_animation.evenement = nullptr;
    return e;
}

void CScene::ArreteAnimation()
{
    if (m_pFenetre && m_pFenetre->GetSafeHwnd()) m_pFenetre->KillTimer(TIMER_ANIMATION);
    // The event is signalled but stays in the field until PrendEvenementAnimation takes it. Being
    // auto-reset, it remains signalled until one wait consumes it, even if that wait begins later.
    if (m_animation.evenement) SetEvent(m_animation.evenement);
    m_animation.actif = false;
}

bool CScene::SuitBrut()
{
    const NCGLVue& vue = GetVue();
    if (!vue.m_bSuivreBrut || IsManipulation() || GetEtatManipulation() != 0 || !IsSimulationEnCours() ||
        m_animation.evenement)
        return false;
    NCVecteur3D min, max;
    if (!GetBoite(min, max, 6) || !(min.x < max.x) || !(min.y < max.y) || !(min.z < max.z)) return false;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the corner: i = 5, binary 101, gives max.x, min.y, max.z.
        // One corner strictly inside the window is enough to leave the view alone.
        const NCVecteur3D coin((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        const NCVecteur3D f = SceneVersFenetre(coin);
        if (f.x > 0 && f.x < float(m_nLargeur) && f.y > 0 && f.y < float(m_nHauteur)) return false;
    }
    const NCVecteur3D centre = SceneVersFenetre((min + max) * 0.5f);
    const float cx = float(m_nLargeur) * 0.5f, cy = float(m_nHauteur) * 0.5f;
    // A hundredth of the distance to the window's centre, in whole pixels. In a window 800 wide
    // with the stock's centre at x = 1400, the step is (400 - 1400) * 2 / 200 = -10. Truncation
    // drops the rest, so a distance below 100 pixels gives no movement on that axis.
    m_animation.pasPixels =
        NCVecteur2D(std::trunc((cx - centre.x) * 2.0f / 200.0f), std::trunc((cy - centre.y) * 2.0f / 200.0f));
    // The full window width stands for 2 * zoom * aspect in eye units: -10 pixels of 800 with zoom
    // 100 and aspect 1 make -2.5. The sign of y is reversed because window y grows downwards.
    m_animation.pasScene =
        NCVecteur3D(2.0f * (m_animation.pasPixels.x / float(m_nLargeur)) * vue.m_fZoom * m_fAspectX,
                    -2.0f * (m_animation.pasPixels.y / float(m_nHauteur)) * vue.m_fZoom * m_fAspectY, 0.0f);
    m_animation.compte = 0;
    m_animation.actif = true;
    m_animation.evenement = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    if (m_pFenetre && m_pFenetre->GetSafeHwnd()) m_pFenetre->SetTimer(TIMER_ANIMATION, m_animation.periode);
    return true;
}

void CScene::AppliqueVue(bool reset)
{
    // The eye moves on odd counts only, 1, 3, 5 and so on, so 200 counts make 100 moves. Each call
    // during an odd count adds a step, and DessineScene advances the count.
    if (m_animation.actif && m_animation.compte > 0 && m_animation.compte % 2 == 1) {
        // The eye moves by one step: a translation in eye coordinates.
        NCRepere3D& observateur = GetVue().m_repereObservateur;
        observateur.SetOrigine(observateur.GetOrigine() + m_animation.pasScene);
    }
    NCGL::AppliqueVue(reset);
}

namespace {

bool MemeVue(const NCGLVue& a, const NCGLVue& b)
{
    // Exact float comparison works because m_vueCadree is a plain copy of the view. Differences in
    // other fields, such as the stock to follow, do not count as a change.
    return a.m_nReference == b.m_nReference && a.m_fZoom == b.m_fZoom && a.m_repereObservateur == b.m_repereObservateur;
}

} // namespace

void CScene::CadreTemporairement(const NCVecteur3D& centre, float rayon)
{
    // Successive framings keep the view from before the first one: from A, framing B then C still
    // restores A. If the user has moved to D after B, the saved view no longer applies and D is
    // saved instead.
    if (!m_vueAvantCadrage || !m_vueCadree || !MemeVue(GetVue(), *m_vueCadree)) m_vueAvantCadrage = GetVue();
    AjusteVueSur(centre, rayon);
    AppliqueVue(true);
    m_vueCadree = GetVue();
}

bool CScene::RestaureVueAvantCadrage()
{
    const bool restaure = m_vueAvantCadrage && m_vueCadree && MemeVue(GetVue(), *m_vueCadree);
    if (restaure) {
        GetVue() = *m_vueAvantCadrage;
        AppliqueVue(true);
    }
    // Both copies are dropped even when nothing was restored, so a view the user has since changed
    // is kept and the next framing starts afresh.
    m_vueAvantCadrage.reset();
    m_vueCadree.reset();
    return restaure;
}

const NCGLVue& CScene::GetVueDurable() const
{
    // The reference points into m_vueAvantCadrage, so it must not be kept past
    // RestaureVueAvantCadrage, which empties it.
    if (m_vueAvantCadrage && m_vueCadree && MemeVue(GetVue(), *m_vueCadree)) return *m_vueAvantCadrage;
    return GetVue();
}

namespace {

NCGammeLight* ElementLumieres(NCGamme* gamme)
{
    return gamme ? dynamic_cast<NCGammeLight*>(gamme->GetPremierElement(NCGammeElement::TYPE_LIGHT)) : nullptr;
}

} // namespace

void CScene::InitLumieres()
{
    NCGammeLight* element = ElementLumieres(m_pGamme);
    if (!element) {
        SetLumieres(nullptr);
        NCGL::InitLumieres();
        return;
    }
    SetLumieres(&m_pGamme->GetListeLumieres());
    SetNiveauAmbiant(element->GetAmbiant());
    // The light list and ambient level are recorded even without a current context; the OpenGL
    // calls that follow need one.
    if (!IsContexteGLCourant()) return;
    const float a = element->GetAmbiant();
    const GLfloat ambiant[4] = {a, a, a, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambiant);
    GLint maximum = 8;
    glGetIntegerv(GL_MAX_LIGHTS, &maximum);
    for (GLint i = 0; i < maximum; ++i) glDisable(GLenum(GL_LIGHT0 + i));
    int i = 0;
    // Here i is the position in the list, which ActiveLumiere expects, while the light's own
    // number picks the OpenGL light: the third entry with number 5 is passed as 2 and enables
    // GL_LIGHT0 + 5. The loop header advances i so that skipped lights still count.
    for (NCNoeudListeS<NCLight*>* n = m_pGamme->GetListeLumieres().GetPremier(); n; n = n->Suivant(), ++i) {
        NCLight* lumiere = n->valeur;
        if (!lumiere || !lumiere->IsActive() || lumiere->GetNumero() < 0 || lumiere->GetNumero() >= maximum) continue;
        ActiveLumiere(i);
        glEnable(GLenum(GL_LIGHT0 + lumiere->GetNumero()));
    }
    glEnable(GL_LIGHTING);
}

void CScene::ActiveLumiere(int i)
{
    NCGamme* gamme = m_pGamme;
    // A null gamme also makes ElementLumieres return null, so this test protects the list access
    // that follows it.
    if (!ElementLumieres(gamme) || i < 0 || UINT(i) >= gamme->GetListeLumieres().GetNombre()) return;
    NCLight* lumiere = *gamme->GetListeLumieres().Element(UINT(i));
    if (!lumiere) return;
    // Applique has to run between the push and the pop, because OpenGL transforms a light's
    // position by the modelview matrix current when it is set.
    lumiere->EmpileRepere(*this);
    lumiere->Applique(*this);
    lumiere->DepileRepere(*this);
}

void CScene::DessineScene()
{
    const int mode = m_nModeAffichage;
    if (mode != 11 && mode != 12 && mode != 13) {
        if (m_animation.actif) {
            // A manipulation ends the animation at once, without counting the frame. The count
            // starts at 0, so the first frame counted is 1, the first on which AppliqueVue moves
            // the eye. The call that stops the animation returns without drawing the state.
            if (IsManipulation() || ++m_animation.compte > m_animation.dernier) {
                ArreteAnimation();
                return;
            }
        } else {
            SuitBrut();
        }
    }
    // Stocks are drawn cut by their planes only while a simulation thread shows them.
    SetCoupeAutorisee(m_pGamme && m_pGamme->IsPlansCoupeOpenGL() && IsThreadSimulation());
    if (NCEtat* etat = GetEtat()) etat->Dessiner(this);
    // The comparison's result goes in with the opaque objects of the first pass.
    if (m_bDessinComparaison && mode == 0 && GetPasseTransparence() <= 1) DessineResultatComparaison();
}

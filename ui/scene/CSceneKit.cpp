// The kit display of the scene: the drawing slots of the display modes in which the kit
// draws its image of the machined stock into the scene's own context, with the OpenGL model
// of the plan over it where the mode asks for it.
#include <GL/glew.h>

#include <chrono>
#include <mutex>

#include "engines/kit/MWFuncsLib.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/process/NCGamme.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/ui/CWinApp.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/scene/CScene.h"

namespace {

// The kit's renderers and controls.
constexpr int32_t KIT_VUE_MULTI = 6029313;
constexpr int32_t KIT_VUE_MULTI_RAPIDE = 6029314;
constexpr int32_t KIT_CONTROLE_COMPARAISON_MULTI = 6029319;
constexpr int32_t KIT_VUE_RV = 5832705;
constexpr int32_t KIT_CONTROLE_COMPARAISON_RV = 5832709;
constexpr int32_t KIT_CONTROLE_VUES_RV = 5832726;
constexpr int32_t KIT_COMPARAISON = 5767170;

// A step holds the display lock while it waits for the interface: the interface waits no
// longer than this for it, and leaves the image out of date.
constexpr auto ATTENTE_VERROU = std::chrono::milliseconds(200);

NCSimuThread* ThreadDe(NCGamme* gamme)
{
    return gamme ? GetThreadSimulation(dynamic_cast<NCGammeSelection*>(gamme)) : nullptr;
}

// The wait cursor, shown only while no simulation runs (a run leaves the cursor alone).
class AttenteKit {
public:
    explicit AttenteKit(bool toujours) : m_bActif(toujours || !IsSimulationEnCours())
    {
        if (m_bActif)
            if (CWinApp* app = AfxGetApp()) app->BeginWaitCursor();
    }
    ~AttenteKit()
    {
        if (m_bActif)
            if (CWinApp* app = AfxGetApp()) app->EndWaitCursor();
    }
    AttenteKit(const AttenteKit&) = delete;
    AttenteKit& operator=(const AttenteKit&) = delete;

private:
    bool m_bActif;
};

} // namespace

void CScene::PrepareKit(bool effaceCouleur)
{
    ActiveContexte();
    if (!IsContexteGLCourant()) return;
    glRenderMode(GL_RENDER);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    const DWORD fond = CouleurFond();
    glClearColor(float(fond & 0xFF) / 255.0f, float((fond >> 8) & 0xFF) / 255.0f, float((fond >> 16) & 0xFF) / 255.0f,
                 0.0f);
    glClear(effaceCouleur ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    if (effaceCouleur) EffaceFond(fond);
}

void CScene::CameraKit()
{
    if (IsContexteGLCourant()) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
    }
    AppliqueVue(true);
    TransmetCameraKit();
}

void CScene::TransmetCameraKit()
{
    MWFuncsLib& kit = GetMWFuncsLib();
    if (!kit.IsDemarre()) return;
    // The kit's bodies lie in the frame of the plan's first stock, as its display body does;
    // the scene shows the plan's state in the frame of its display reference.
    float modele[16];
    std::copy(GetMatriceModeleGL(), GetMatriceModeleGL() + 16, modele);
    NCEtat* etat = GetEtat();
    NCAttribut* brut = etat && etat->GetBruts().GetNombre() > 0 ? etat->GetBruts().Element(0) : nullptr;
    if (brut) {
        float repere[16];
        (etat->GetRepereVue(this) * brut->GetRepereGlobal()).GetMatriceGL(repere);
        float compose[16];
        for (int c = 0; c < 4; ++c)
            for (int l = 0; l < 4; ++l) {
                float v = 0.0f;
                for (int k = 0; k < 4; ++k) v += modele[4 * k + l] * repere[4 * c + k];
                compose[4 * c + l] = v;
            }
        std::copy(compose, compose + 16, modele);
    }
    if (IsContexteGLCourant()) {
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(GetMatriceProjectionGL());
        glMatrixMode(GL_MODELVIEW);
    }
    std::copy(modele, modele + 16, m_cameraKit);
}

bool CScene::IsImageKitAJour() const
{
    return !m_bKitPerime && m_repereKitVue == GetRepereVue() && m_repereKitProjection == GetRepereProjection();
}

void CScene::GardeReperesKit()
{
    m_repereKitVue = GetRepereVue();
    m_repereKitProjection = GetRepereProjection();
    m_bKitPerime = false;
}

bool CScene::RendKit(int identifiant, bool modele, void (MWFuncsLib::*couleurs)())
{
    NCSimuThread* thread = ThreadDe(m_pGamme);
    std::unique_lock<std::timed_mutex> verrou;
    if (thread) {
        verrou = std::unique_lock<std::timed_mutex>(thread->GetVerrouAffichage(), std::defer_lock);
        if (!verrou.try_lock_for(ATTENTE_VERROU)) return false;
    }
    MWFuncsLib& kit = GetMWFuncsLib();
    if (kit.IsDemarre()) {
        // The plan's comparison colours, as the thread's cuts leave the kit alone meanwhile.
        if (couleurs) (kit.*couleurs)();
        // The camera is the kit's current view for this render only.
        LiKit& k = kit.Kit();
        const LtView avant = k.LiViewGet();
        if (LtView camera = k.LiViewCreate()) {
            k.LiViewSetOpenGLMatrices(camera, 0, m_cameraKit);
            k.LiViewSetResolution(camera, m_nLargeur, m_nHauteur, 1.0);
            k.LiViewSet(camera);
            k.LiExecute(identifiant);
            k.LiViewSet(avant);
            k.LiViewDestroy(camera);
        }
    }
    if (modele) {
        // The model is drawn in the scene's own view, over the kit's picture.
        AppliqueVue(true);
        DessineScene();
    }
    return true;
}

void CScene::DessineVueMode5()
{
    if (!ThreadDe(m_pGamme)) return;
    AttenteKit attente(false);
    PrepareKit(true);
    InitLumieres();
    CameraKit();
    MWFuncsLib& kit = GetMWFuncsLib();
    if (kit.IsDemarre()) kit.Kit().LiControlSet(KIT_VUE_MULTI, LtDonnee::Entier(1));
    if (!RendKit(KIT_VUE_MULTI, true)) {
        m_bKitPerime = true;
        return;
    }
    m_bKitPerime = false;
    m_bImageKit = true;
    Echange();
}

void CScene::DessineVueManipulation()
{
    if (!ThreadDe(m_pGamme)) return;
    PrepareKit(true);
    CameraKit();
    MWFuncsLib& kit = GetMWFuncsLib();
    if (kit.IsDemarre()) kit.Kit().LiControlSet(KIT_VUE_MULTI, LtDonnee::Entier(1));
    InitLumieres();
    if (!RendKit(KIT_VUE_MULTI_RAPIDE, true)) {
        m_bKitPerime = true;
        return;
    }
    m_bKitPerime = false;
    m_bImageKit = true;
    Echange();
}

void CScene::DessineVueMode6()
{
    if (!ThreadDe(m_pGamme)) return;
    // Later images of mode 6 add over the previous one; the first after another kit image
    // starts on a clear window.
    const bool premiere = m_bImageKit;
    PrepareKit(premiere);
    if (premiere) m_bImageKit = false;
    CameraKit();
    MWFuncsLib& kit = GetMWFuncsLib();
    if (kit.IsDemarre()) kit.Kit().LiControlSet(KIT_VUE_MULTI, LtDonnee::Entier(1));
    if (!RendKit(KIT_VUE_MULTI, false)) {
        m_bKitPerime = true;
        return;
    }
    GardeReperesKit();
    Echange();
}

void CScene::DessineVueMode3()
{
    AttenteKit attente(false);
    // The kit's image stays in the window while the view and the image are unchanged.
    ActiveContexte();
    AppliqueVue(true);
    if (IsImageKitAJour()) return;
    PrepareKit(true);
    InitLumieres();
    CameraKit();
    MWFuncsLib& kit = GetMWFuncsLib();
    if (kit.IsDemarre()) {
        kit.Kit().LiControlSet(KIT_VUE_MULTI, LtDonnee::Entier(1));
        kit.Kit().LiControlSet(KIT_VUE_MULTI, LtDonnee::Entier(3));
        kit.Kit().LiControlSet(KIT_CONTROLE_COMPARAISON_MULTI, LtDonnee::Booleen(false));
    }
    if (ThreadDe(m_pGamme) && !RendKit(KIT_VUE_MULTI, false, &MWFuncsLib::AppliqueComparaisonMultiCut)) {
        m_bKitPerime = true;
        return;
    }
    GardeReperesKit();
    m_bImageKit = true;
    Echange();
}

void CScene::DessineVueMode9()
{
    if (!ThreadDe(m_pGamme)) return;
    AttenteKit attente(false);
    PrepareKit(true);
    CameraKit();
    InitLumieres();
    MWFuncsLib& kit = GetMWFuncsLib();
    if (kit.IsDemarre()) {
        kit.AttacheFenetre(reinterpret_cast<void*>(m_hWnd));
        if (!IsSimulationEnCours() && !IsSimulationEnPause() && kit.NbSessionsVues() > 0)
            kit.RafraichitVue(m_nIndiceVueKit);
        kit.Kit().LiControlSet(KIT_CONTROLE_COMPARAISON_RV, LtDonnee::Booleen(false));
        kit.Kit().LiControlSet(KIT_CONTROLE_VUES_RV, LtDonnee::Booleen(true));
    }
    if (!RendKit(KIT_VUE_RV, true)) {
        m_bKitPerime = true;
        return;
    }
    m_bKitPerime = false;
    Echange();
}

int CScene::DessineVuePasse3()
{
    MWFuncsLib& kit = GetMWFuncsLib();
    if (kit.IsDemarre()) kit.Kit().LiControlSet(KIT_VUE_MULTI, LtDonnee::Entier(3));
    if (IsImageKitAJour()) return 1;
    if (kit.IsDemarre()) kit.Kit().LiControlSet(KIT_CONTROLE_COMPARAISON_MULTI, LtDonnee::Booleen(false));
    TransmetCameraKit();
    if (!RendKit(KIT_VUE_MULTI, false, &MWFuncsLib::AppliqueComparaisonMultiCut)) return 1;
    GardeReperesKit();
    return 1;
}

int CScene::DessineVueMode4()
{
    MWFuncsLib& kit = GetMWFuncsLib();
    if (kit.IsDemarre()) kit.Kit().LiControlSet(KIT_CONTROLE_COMPARAISON_RV, LtDonnee::Booleen(true));
    // Nothing new: the window is not swapped.
    if (IsImageKitAJour()) return 0;
    TransmetCameraKit();
    if (!RendKit(KIT_VUE_RV, false, &MWFuncsLib::AppliqueComparaisonRealVision)) return 0;
    GardeReperesKit();
    return 1;
}

int CScene::DessineVueMode2()
{
    AttenteKit attente(true);
    return DessineComparaison();
}

int CScene::DessineComparaison()
{
    PrepareKit(true);
    CameraKit();
    InitLumieres();
    if (!m_hWndKit) return 1;
    if (!RendKit(KIT_COMPARAISON, false)) return 0;
    Echange();
    return 1;
}

int CScene::DessineComparaisonSimple()
{
    if (!m_hWndKit) return 1;
    TransmetCameraKit();
    return RendKit(KIT_COMPARAISON, false) ? 1 : 0;
}

int CScene::DessineVueMode1()
{
    // The kit has no photographic renderer here.
    return 0;
}

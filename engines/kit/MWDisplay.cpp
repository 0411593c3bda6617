/*
 * Keeps one record per scene window and steers the kit's window driver or its OpenGL side towards
 * the selected one. SelectionneFenetre copies the window's mode and renderer into the display and
 * passes on a changed size. Rend picks the path from the renderer's number and prepares the
 * target, and Rafraichit repeats the drawing in the mode that Rend left. m_pCourante points into
 * m_fenetres and may be null, in which case the display's own values serve.
 */
#include "engines/kit/MWDisplay.h"

#include "engines/kit/MWFuncsLib.h"
#include "platform/gl/NCContexteGLHorsEcran.h"

namespace {

constexpr int32_t CONTROLE_FENETRE = 0x1a0012;
constexpr int32_t CONTROLE_LARGEUR = 0x1a0009;
constexpr int32_t CONTROLE_HAUTEUR = 0x1a000a;

LiKit& Kit() { return GetMWFuncsLib().Kit(); }

// A driver interrupt check that never interrupts.
int JamaisInterrompre() { return 0; }

bool RenduPilote(int id) { return (id >= 0x560001 && id <= 0x560006) || id == 0x580001; }
// The renderers 0x580002 and 0x590001 that CreeSession asks for fall in this group, while
// 0x580001, just below the range, belongs to the driver's.
bool RenduOpenGL(int id)
{
    return (id >= 0x580002 && id <= 0x580006) || id == 0x590001 || id == LI_EXECUTE_REN_MU_RAYTRACE ||
           id == LI_EXECUTE_REN_MU_POLYGONS;
}

} // namespace

MWDisplay::MWDisplay()
{
    LiKit& kit = Kit();
    m_pilote = kit.LiDriverFindFromName("lidrvwin");
    kit.LiCallBackSet(LI_CALL_DRIVER_CHECK_INTERRUPT, reinterpret_cast<LtRappel>(&JamaisInterrompre));
    if (m_pilote)
        kit.LiDriverSetCallBack(m_pilote, LI_CALL_DRIVER_CHECK_INTERRUPT,
                                reinterpret_cast<LtRappel>(&JamaisInterrompre));
}

MWDisplay::~MWDisplay() = default;

MWDisplay::Fenetre* MWDisplay::Cherche(void* fenetre)
{
    for (Fenetre& f : m_fenetres)
        if (f.fenetre == fenetre) return &f;
    return nullptr;
}

int MWDisplay::AjouteFenetre(void* fenetre)
{
    if (!Cherche(fenetre)) {
        Fenetre f;
        f.fenetre = fenetre;
        // push_front on a deque leaves pointers to existing elements valid, so m_pCourante
        // survives the arrival of a window; a vector would not allow this.
        m_fenetres.push_front(f);
    }
    return SelectionneFenetre(fenetre) ? 0 : 2;
}

void MWDisplay::SelectionnePilote()
{
    LiKit& kit = Kit();
    // Without a current window the driver is given a null handle.
    kit.LiDriverSetControl(m_pilote, CONTROLE_FENETRE,
                           LtDonnee::Pointeur(m_pCourante ? m_pCourante->fenetre : nullptr));
    kit.LiDriverSet(m_pilote);
}

bool MWDisplay::SelectionneFenetre(void* fenetre)
{
    Fenetre* f = Cherche(fenetre);
    if (!f) return false;
    LiKit& kit = Kit();
    m_pCourante = f;
    m_nMode = f->mode;
    m_nRendu = f->rendu;
    SelectionnePilote();
    const int l = f->clientLargeur, h = f->clientHauteur;
    // Nothing is sent for a window whose client size was not given yet (0), nor for the size
    // already in force.
    if (l > 0 && h > 0 && (l != m_nLargeur || h != m_nHauteur)) {
        kit.LiDriverSetControl(m_pilote, CONTROLE_LARGEUR, LtDonnee::Naturel(uint32_t(l)));
        kit.LiDriverSetControl(m_pilote, CONTROLE_HAUTEUR, LtDonnee::Naturel(uint32_t(h)));
        if (kit.LiViewGet()) kit.LiViewSetResolution(nullptr, l, h, 1.0);
        m_nLargeur = f->largeur = l;
        m_nHauteur = f->hauteur = h;
    }
    return true;
}

void MWDisplay::SetTailleFenetre(void* fenetre, int largeur, int hauteur)
{
    // The size is just stored: the driver learns it when the window is next selected. Unknown
    // windows are ignored.
    if (Fenetre* f = Cherche(fenetre)) {
        f->clientLargeur = largeur;
        f->clientHauteur = hauteur;
    }
}

int MWDisplay::SetTaille(int largeur, int hauteur)
{
    LiKit& kit = Kit();
    kit.LiViewSetResolution(nullptr, largeur, hauteur, 1.0);
    m_nLargeur = largeur;
    m_nHauteur = hauteur;
    // The client size is set as well, so that selecting this window again does not bring an older
    // size back.
    if (m_pCourante) {
        m_pCourante->largeur = m_pCourante->clientLargeur = largeur;
        m_pCourante->hauteur = m_pCourante->clientHauteur = hauteur;
    }
    kit.LiDriverSetControl(m_pilote, CONTROLE_LARGEUR, LtDonnee::Naturel(uint32_t(largeur)));
    kit.LiDriverSetControl(m_pilote, CONTROLE_HAUTEUR, LtDonnee::Naturel(uint32_t(hauteur)));
    return 0;
}

void MWDisplay::SetModeRendu(int id)
{
    m_nRendu = id;
    if (m_pCourante) m_pCourante->rendu = id;
}

void MWDisplay::SetModeAffichage(int mode)
{
    m_nMode = mode;
    if (m_pCourante) m_pCourante->mode = mode;
}

void MWDisplay::GetTaille(int& largeur, int& hauteur)
{
    // The record of the current window answers first; the driver is asked when there is none.
    if (m_pCourante) {
        largeur = m_pCourante->largeur;
        hauteur = m_pCourante->hauteur;
        return;
    }
    LtDonnee l, h;
    Kit().LiDriverGetControl(m_pilote, CONTROLE_LARGEUR, l);
    Kit().LiDriverGetControl(m_pilote, CONTROLE_HAUTEUR, h);
    largeur = int(l.Nombre());
    hauteur = int(h.Nombre());
}

int MWDisplay::GetModeAffichage()
{
    // Asks the kit and does not read m_nMode. The two use different numbers: m_nMode is 1 after a
    // driver rendering and 2 after an OpenGL one.
    LtDonnee d;
    Kit().LiControlGet(LI_CONTROL_OGL_MODE, d);
    return int(d.Nombre());
}

int MWDisplay::PrepareFenetre()
{
    LiKit& kit = Kit();
    switch (GetModeAffichage()) {
    case 0: {
        SelectionnePilote();
        kit.LiDriverSetControl(m_pilote, CONTROLE_LARGEUR, LtDonnee::Naturel(uint32_t(m_nLargeur)));
        kit.LiDriverSetControl(m_pilote, CONTROLE_HAUTEUR, LtDonnee::Naturel(uint32_t(m_nHauteur)));
        LtDonnee f;
        kit.LiDriverGetControl(m_pilote, CONTROLE_FENETRE, f);
        // The handle is read back from the driver: a null one gives 2.
        return f.type == LI_TYPE_POINTER && f.pointeur ? 0 : 2;
    }
    case 1: {
        if (!m_pCourante) return 2;
        // A window is bound once and marked; after a failed bind the mark stays off and the next
        // call tries again.
        if (!m_pCourante->lie) {
            const LtStatus s = kit.LiOGLBindWindow(m_pCourante->fenetre);
            if (s != LI_OK) return int(s);
            m_pCourante->lie = true;
        }
        return int(kit.LiOGLSelectWindow(m_pCourante->fenetre));
    }
    case 2:
        // The program's own context must be current on this thread.
        return IsContexteGLCourant() ? 0 : 2;
    default: return 2;
    }
}

int MWDisplay::Rend()
{
    LiKit& kit = Kit();
    // The window's own renderer wins over the display's, and 0 means that none was set.
    const int id = m_pCourante && m_pCourante->rendu ? m_pCourante->rendu : m_nRendu;
    if (id == 0) return 2;
    if (RenduPilote(id)) {
        SelectionnePilote();
        SetModeAffichage(1);
    } else if (RenduOpenGL(id)) {
        const int p = PrepareFenetre();
        // Leaving before the mode is changed lets Rafraichit keep its former path after a failed
        // preparation.
        if (p != 0) return p;
        SetModeAffichage(2);
        if (GetModeAffichage() == 2) {
            kit.LiOGLSetMode(2);
            kit.LiOGLSetView(nullptr);
            kit.LiOGLSetPrimitiveList(nullptr);
        }
    } else {
        return int(LI_STATUS_ARGUMENT);
    }
    if (m_bRendRafraichit) kit.LiExecute(id);
    return 0;
}

int MWDisplay::Rafraichit()
{
    LiKit& kit = Kit();
    if (m_nMode == 1) {
        SelectionnePilote();
        return int(kit.LiDriverRefresh(nullptr));
    }
    if (m_nMode == 2) {
        if (m_pCourante) kit.LiOGLSelectWindow(m_pCourante->fenetre);
        return int(kit.LiExecute(m_nRendu));
    }
    return 2;
}

/*
 * Cuts a single stock in one kit session, for both the rapid-cut and the multi-cut engine; the
 * kind given to the constructor selects the branches. Initialise settles which stock and part are
 * used, registers their kit bodies, then the tools, and starts the session last, since the session
 * works on what was registered before it. Avance then takes one record at a time: it asks for each
 * head's move, cuts it, counts the volume and merges the step's alerts. The kit library object is
 * shared beyond this class, so the destructor and the clash variant take care over which lists
 * they clear. SetMachine has to come first, because it sets the position from which Avance reads.
 */
#include "engines/simulation/NCIterateurSimuRapidCut.h"

#include <algorithm>

#include "engines/kit/MWException.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/MWSectioning.h"
#include "engines/kit/MWTool.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/simulation/EtapesKit.h"
#include "engines/simulation/NCIterateurSimuLw.h"
#include "engines/simulation/NCIterateurSimuMultiCut.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/RoutinesMoteur.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "machine/records/ListeRecords.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtatCanal.h"
#include "plan/current/NCGammeSelection.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Registered by DemarreSession for the multi-cut session; it does nothing and answers 0.
int RappelVide() { return 0; }

// Counts the entries of one type and skips null ones. The result is one past the highest valid
// index of that type, which is why Initialise compares with >=.
UINT CompteAttributs(NCEtat& etat, int type)
{
    UINT n = 0;
    NCTab<NCAttribut*>& attributs = etat.GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i)
        if (NCAttribut* a = attributs.GetElements()[i]; a && a->GetType() == type) ++n;
    return n;
}

} // namespace

NCIterateurSimuRapidCut::NCIterateurSimuRapidCut(NCGammeSelection* gamme, CGL* scene)
    : NCIterateurSimuRapidCut(COUPE_RAPIDE, gamme, scene, false)
{
}

NCIterateurSimuRapidCut::NCIterateurSimuRapidCut(int type, NCGammeSelection* gamme, CGL* scene, bool clsb)
    : NCIterateurSimu(type, gamme, clsb), m_pScene(scene)
{
}

NCIterateurSimuMultiCut::NCIterateurSimuMultiCut(NCGammeSelection* gamme, CGL* scene)
    : NCIterateurSimuRapidCut(MULTI_COUPE, gamme, scene, false)
{
}

NCIterateurSimuRapidCut::~NCIterateurSimuRapidCut()
{
    // The library lives on after the engine, so pointers into this object must not stay in it. The
    // stock list and the run's error are cleared only when they are still this engine's, as
    // another engine may have registered its own since.
    MWFuncsLib& b = GetMWFuncsLib();
    if (b.GetListeAttributsBrut() == &m_attributsBruts) b.SetListeAttributsBrut(nullptr);
    b.OublieListeBruts();
    b.OublieListePieces();
    if (&b.ErreurRun() == &GetErreur()) b.SetErreurRun(nullptr);
}

void NCIterateurSimuRapidCut::SetMachine(NCMachineMove* machine, NCConsult::ListeRecords* liste, bool)
{
    // The selection flag of the caller is not used: the base class is given false, and the run
    // starts at step 0 of record 0.
    NCIterateurSimu::SetMachine(machine, liste, false);
    m_debut = NCConsult::Indice(liste, 0, 0);
    m_courant = m_debut;
}

bool NCIterateurSimuRapidCut::Initialise()
{
    MWFuncsLib& b = GetMWFuncsLib();
    NCMessageErreur& erreur = GetErreur();
    if (!OuvreKitMoteur(*this)) return false;
    LiKit& kit = b.Kit();
    const int type = GetType();
    // The clash variant keeps the stock and part lists the library already holds.
    if (!m_bClsb) {
        b.OublieListeBruts();
        b.OublieListePieces();
    }
    PrepareEtatsKit(*this);

    // The stock and the part the display settings name, back to the first when out of range.
    if (m_pAffichage) {
        // With no stock at all the count is 0 and the reference falls back to 0; the missing stock
        // is then reported below.
        if (m_pAffichage->GetBrutReference() >= CompteAttributs(m_etatAffichage, NCAttribut::BRUT))
            m_pAffichage->SetBrutReference(0);
        if (m_pAffichage->GetPieceReference() >= CompteAttributs(m_etatAffichage, NCAttribut::PIECE))
            m_pAffichage->SetPieceReference(0);
        m_nBrut = m_pAffichage->GetBrutReference();
        m_nPiece = m_pAffichage->GetPieceReference();
    }
    // The step state and the display state must name the same current stock.
    m_etatPas.GetBruts().m_nBrutCourant = int(m_nBrut);
    m_etatAffichage.GetBruts().m_nBrutCourant = int(m_nBrut);

    m_attributsBruts.Vide();
    NCVecteur3D min, max;
    bool boite = false;
    auto* brut = dynamic_cast<NCAttributBrut*>(m_etatAffichage.GetAttribut(NCAttribut::BRUT, m_nBrut));
    if (brut) {
        *m_attributsBruts.AjouteElement() = brut;
        // When this stays false, min and max hold nothing usable; the later uses of the box test
        // it first.
        boite = brut->GetObjet() && brut->GetObjet()->GetExtremites(min, max, false);
    }
    if (!brut) {
        erreur.SetErreur(GetMessage(3, MsgKit::GROUPE, MsgKit::SANS_BRUT, 0));
        return false;
    }
    b.InstalleCallBacksKit();

    // A local view's run machines its box only, at the box's resolution; the library takes
    // the stock box only while it holds no stock.
    const bool vueLocale = GetType() == COUPE_RAPIDE && b.IsVueLocale();
    // From here on each block runs only while no error is pending, so the first failure skips the
    // rest and the last line returns false.
    if (!erreur.IsErreur()) {
        if (!vueLocale && boite) b.SetBoite(min.x, min.y, min.z, max.x, max.y, max.z, 0);
        b.AlloueBruts(1);
        NCObjetLw corps;
        const LtPrimitive solide = NCIterateurSimuLw::ConstruitCorpsBrut(corps, *brut, erreur);
        if (solide && !erreur.IsErreur()) {
            b.SetBrut(0, solide);
        } else {
            // The number of the stock is appended to the message, counted from 0.
            CString texte = GetMessage(3, MsgKit::GROUPE, MsgKit::CORPS_BRUT, 0);
            texte.AppendFormat("%d", int(m_nBrut));
            erreur.SetErreur(texte);
        }
    }
    if (!erreur.IsErreur()) {
        // The result is ignored because the part is optional. The call comes before the session
        // list is built, so a part that loads is already registered by then.
        ChargePiece(m_nPiece);
        b.ConstruitListeSession();
        b.SetListeAttributsBrut(&m_attributsBruts);
        if (vueLocale) {
            NCVecteur3D c0, c1;
            b.GetCoinsVueLocale(c0, c1);
            b.SetBoiteInteret(c0, c1);
        }
        NCAlerteParam* a = m_pAlertes;
        kit.LiControlSet(LI_CONTROL_MARQUE_COLLISIONS,
                         LtDonnee::Booleen(a && a->IsCollisionsOutils() && a->IsMarqueAlerte()));
        // An exception of the kit becomes the session error, unless a more precise one is already
        // set.
        try {
            CreeOutils();
        } catch (const MWException&) {
            if (!erreur.IsErreur()) erreur.SetErreur(GetMessage(3, MsgKit::GROUPE, MsgKit::SESSION, 0));
        }
        // The volume table of an earlier run is dropped and its pointer cleared before Volumes()
        // is used again, so the limits are loaded into a table for this run and the counts start
        // from zero.
        delete m_pVolumes;
        m_pVolumes = nullptr;
        Volumes().ChargeLimites(m_pGamme);
        m_dVolumeKit = 0.0;
    }
    if (!erreur.IsErreur()) {
        // Any value but 0 counts as a failed start; a kit exception is turned into the same
        // result.
        int s = 2;
        try {
            s = DemarreSession();
        } catch (const MWException&) {
            s = 2;
        }
        if (s != 0) {
            erreur.SetErreur(GetMessage(3, MsgKit::GROUPE, MsgKit::SESSION, 0));
            return false;
        }
    }
    // These settings are made once the session exists. Display type 2 turns off both the animation
    // and the rendering hint.
    if (!erreur.IsErreur() && type == MULTI_COUPE) {
        const unsigned int affichage = m_pAffichage ? m_pAffichage->GetType() : 0;
        kit.LiMWViewportSetProperty(nullptr, LI_VPORT_PROP_MU_DISPLAY_MODE, LtDonnee::Enum(1));
        kit.LiControlSet(LI_CONTROL_MU_DO_ANIMATION, LtDonnee::Booleen(affichage != 2));
        bool volumes = false;
        if (m_pAffichage && m_pAffichage->IsCalculVolume()) {
            // The interval depends on the longest side of the stock's box: sides of 100, 60 and 40
            // give an extent of 100. Without a box the extent passed is 0.
            const double etendue = boite ? std::max({max.x - min.x, max.y - min.y, max.z - min.z}) : 0.0;
            const double intervalle = TolerancePasKit(2, int(m_pAffichage->GetPrecisionVolume()), etendue);
            kit.LiControlSet(LI_CONTROL_MU_VOLUME_INTERVAL, LtDonnee::Reel(intervalle));
            volumes = true;
        }
        kit.LiControlSet(LI_CONTROL_MU_CALCULATE_VOLUMES, LtDonnee::Booleen(volumes));
        kit.LiMuSessionHintSet(LI_MU_HINT_DOING_RENDERING, LtDonnee::Booleen(affichage != 2));
    }
    return !erreur.IsErreur();
}

// The callback, the window and the controls are set before CreeSession. Multi-cut opens session
// kind 3 and rapid-cut kind 2; the session's own result is returned. Exceptions pass through to
// Initialise.
int NCIterateurSimuRapidCut::DemarreSession()
{
    MWFuncsLib& b = GetMWFuncsLib();
    LiKit& kit = b.Kit();
    if (GetType() == MULTI_COUPE) {
        kit.LiCallBackSet(LI_CALL_MU_750001, reinterpret_cast<LtRappel>(&RappelVide));
        b.AttacheFenetre(m_pScene);
        kit.LiControlSet(LI_CONTROL_VOLUME_INTERVAL_4, LtDonnee::Reel(10000.0));
        return b.CreeSession(3);
    }
    const bool volumes = m_pAffichage && m_pAffichage->IsCalculVolume();
    kit.LiControlSet(LI_CONTROL_RV_VOLUMES, LtDonnee::Switch(volumes ? 1 : 0));
    kit.LiControlSet(LI_CONTROL_RV_590003, LtDonnee::Naturel(3));
    return b.CreeSession(2);
}

void NCIterateurSimuRapidCut::CreeOutils() { GetMWFuncsLib().CreeOutils(m_pGamme, GetType()); }

// The list is emptied first, so after a failure it holds no part from an earlier call. The part
// enters the list only once its body is registered.
bool NCIterateurSimuRapidCut::ChargePiece(unsigned int p)
{
    m_attributsPieces.Vide();
    auto* piece = dynamic_cast<NCAttributPiece*>(m_etatAffichage.GetAttribut(NCAttribut::PIECE, p));
    if (!piece) return false;
    MWFuncsLib& b = GetMWFuncsLib();
    b.AllouePieces(1);
    NCObjetLw corps;
    const LtPrimitive solide = NCIterateurSimuLw::ConstruitCorpsPiece(corps, *piece);
    // The run goes on without a part.
    if (!solide) return false;
    b.SetPiece(0, solide);
    *m_attributsPieces.AjouteElement() = piece;
    return true;
}

double NCIterateurSimuRapidCut::GetVolumeEnleve() const { return GetMWFuncsLib().GetVolumeEnleve(0); }

// The box is taken through the inverse of the stock's global frame, so its corners follow the
// stock's axes. Without a stock a default frame is used.
void NCIterateurSimuRapidCut::DonneVueLocale(const NCVecteur3D& min, const NCVecteur3D& max)
{
    NCRepere3D repere;
    if (m_attributsBruts.GetNombre() > 0)
        if (NCAttributBrut* brut = *m_attributsBruts.Element(0)) repere = brut->GetRepereGlobal();
    NCBoite3D monde;
    monde.m_Min = min;
    monde.m_Max = max;
    const NCBoite3D locale = monde.Transforme(repere.InverseOrthonorme());
    GetMWFuncsLib().SetVueLocale(locale.m_Min, locale.m_Max);
}

void NCIterateurSimuRapidCut::Avance()
{
    const NCConsult::Record* r = m_courant.GetRecord();
    if (!r) return;
    MWFuncsLib& b = GetMWFuncsLib();
    NCAlerteParam* a = m_pAlertes;
    // A tool change cuts nothing: it prepares the alert flags and, in multi-cut, deselects the
    // tools of the heads in the step state.
    if (r->GetType() == NCConsult::CHG_TOOL) {
        if (a) PrepareFlagsAlerte(*a);
        if (GetType() == MULTI_COUPE) DeselectionneOutilsTetes(m_etatPas);
        return;
    }
    if (!NCConsult::ListeRecords::IsMouvement(r) || m_attributsBruts.GetNombre() == 0) return;
    NCTabAlerteDetecte alertes;
    bool nouvelle = false;
    if (a) PrepareFlagsAlerte(*a);
    const UINT numero = m_courant.GetNumero();
    // The kit is never given cut number 0: record 0 is numbered 1, like record 1.
    b.Kit().LiCutNumberSet(numero == 0 ? 1 : numero);
    NCAttributBrut* brut = *m_attributsBruts.Element(0);
    NCParamTrajectoire* trajectoire = m_pGamme ? m_pGamme->GetParamTrajectoire() : nullptr;
    NCTab<NCAttributHead*>& tetes = m_etatAffichage.GetTetes();
    // The stock's active flag is tested again before each head.
    for (UINT i = 0; i < tetes.GetNombre() && brut->IsActif(); ++i) {
        NCAttributHead* h = tetes.GetElements()[i];
        NCMvtTool mvt;
        NCTypeMvtTool type;
        int machine = 0, canal = 0;
        // Cleared for each head, so that a diagnostic left by one head is not read as the next
        // one's.
        b.RazDiagnostic();
        if (!h || !h->GetOutil() || !MouvementTeteKit(*this, GetType(), int(i), brut, mvt, type, machine, canal))
            continue;
        // A head whose tool is switched off does not cut, but its alerts are still looked at
        // below.
        if (IsOutilActif(trajectoire, h)) {
            if (a) FlagsAlerteMouvement(r, type, *a);
            CoupeBrut(int(i), mvt, type, ReferenceOutilTete(h), machine, canal);
            // The kit's figure is a running total since the start, so it goes in with
            // m_dVolumeKit, the value kept between calls and zeroed by Initialise.
            AjouteVolumeKit(*this, GetVolumeEnleve(), m_dVolumeKit, h, machine, canal);
        }
        if (AlerteTeteKit(*this, alertes, machine, canal, int(m_nBrut), int(i))) nouvelle = true;
    }
    // The alerts of all heads are gathered first and merged once, so one step is treated as a
    // whole.
    if (nouvelle) FusionneAlertesEtape(*this, alertes);
}

// This version needs neither the head, the tool reference nor the channel; they are there for the
// override. It returns what the kit reports in fait, which starts false.
bool NCIterateurSimuRapidCut::CoupeBrut(int, NCMvtTool& mouvement, NCTypeMvtTool& type, const NCOutilIndice&, int, int)
{
    bool fait = false;
    GetMWFuncsLib().CoupeSessionUnique(&mouvement, &type, m_pAlertes, fait);
    return fait;
}

void NCIterateurSimuRapidCut::RestaureAffichage()
{
    // The clash variant does not activate the session here; the sectioning is restored in both
    // cases.
    if (!m_bClsb) GetMWFuncsLib().ActiveSession();
    GetMWSectioning().RestaureEtLibere();
}

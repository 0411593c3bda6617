/*
 * Cuts the stocks with the solid kit as the base class replays the records. Initialise builds one
 * body per stock, then the tools and the session, each stage running only while the error holder
 * is empty. At a step point Avance calls Coupe, which passes each tooled head's motion to the
 * stocks, then refreshes the display bodies if the collision test needs them. The kit library is
 * reached through GetMWFuncsLib and keeps pointers to this engine's lists, so the destructor
 * detaches them. A refresh can run beside the cut, and code that reads or frees the bodies waits
 * for it first.
 */
#include "engines/simulation/NCIterateurSimuLw.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCBoite3D.h"
#include "engines/kit/CorpsKit.h"
#include "engines/kit/MWException.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/MWSectioning.h"
#include "engines/kit/MWTool.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/simulation/EtapesKit.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/RoutinesMoteur.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "machine/records/ListeRecords.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtatCanal.h"
#include "plan/current/NCGammeSelection.h"
#include "scene/collision/NCCollision.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Stands for no tolerance found: it starts the searches for a minimum, and CelluleKit answers it
// with 0.1.
constexpr float SANS_TOLERANCE = 1e8f;
// Used when no stock gives both a radius and a revolution tolerance, and for engines built with
// clsb true.
constexpr int FACETTES_TOURNAGE = 64;

CString TexteNumero(const CString& texte, int n)
{
    CString t = texte;
    t.AppendFormat("%d", n);
    return t;
}

// Gives null for a missing stock and also for one whose object is not a set, so callers test a
// single result.
NCObjetSet* EnsembleDe(NCAttributBrut* brut) { return brut ? dynamic_cast<NCObjetSet*>(brut->GetObjet()) : nullptr; }

} // namespace

NCIterateurSimuLw::NCIterateurSimuLw(NCGammeSelection* gamme) : NCIterateurSimuLw(gamme, false) {}

// With clsb true there is neither marker nor collision table; TestCollision checks both pointers
// and Avance does not call it.
NCIterateurSimuLw::NCIterateurSimuLw(NCGammeSelection* gamme, bool clsb)
    : NCIterateurSimu(KIT, gamme, clsb), m_pMarqueur(clsb ? nullptr : new NCCollision),
      m_pCollisions(clsb ? nullptr : new NCTabCollisionDetecte), m_pAlertesEtape(new NCTabAlerteDetecte)
{
}

NCIterateurSimuLw::~NCIterateurSimuLw()
{
    MWFuncsLib& b = GetMWFuncsLib();
    // A refresh still running may be reading the bodies freed below.
    b.AttendsRafraichissement();
    m_bPiecesChargees = false;
    delete m_pMarqueur;
    delete m_pCollisions;
    // The stocks of both states show themselves again and drop their kit bodies before the
    // display bodies go.
    AbandonneCorps();
    if (m_bCorpsConstruits) {
        for (UINT k = 0; k < m_corpsBruts.GetNombre(); ++k) delete *m_corpsBruts.Element(k);
        // The library's lists are cleared only if they are still this engine's, so lists installed
        // by another engine are kept.
        if (b.GetListeObjetsLw() == &m_corpsBruts) b.SetListeObjetsLw(nullptr);
        if (b.GetListeAttributsBrut() == &m_attributsBruts) b.SetListeAttributsBrut(nullptr);
    }
    for (UINT j = 0; j < m_corpsPieces.GetNombre(); ++j) delete *m_corpsPieces.Element(j);
    m_bCorpsConstruits = false;
    b.OublieListeBruts();
    b.OublieListePieces();
    // The same rule holds for the error holder: it is withdrawn only if it is the one this engine
    // reports to.
    if (&b.ErreurRun() == &GetErreur()) b.SetErreurRun(nullptr);
    delete m_pAlertesEtape;
}

// The selection argument is ignored and the base is always told false, so the end comes from the
// toolpath settings or the store.
void NCIterateurSimuLw::SetMachine(NCMachineMove* machine, NCConsult::ListeRecords* liste, bool)
{
    for (NCEtat* e : {&m_etatPas, &m_etatAffichage}) {
        NCTab<NCAttributHead*>& tetes = e->GetTetes();
        for (UINT i = 0; i < tetes.GetNombre(); ++i)
            if (NCAttributHead* h = tetes.GetElements()[i]) h->SetActif(false);
    }
    NCIterateurSimu::SetMachine(machine, liste, false);
    // Replay starts at the first record even when the settings give a later start. The records
    // before that start are still applied to the states, but Coupe does not cut them because
    // IsOutilActif refuses them.
    m_debut = NCConsult::Indice(liste, 0, 0);
    m_courant = m_debut;
}

int NCIterateurSimuLw::FacettesTournage(float rayon, float tolerance)
{
    NCAngle pas;
    pas.PasDiscretisation(rayon, tolerance, 12, 120);
    // The step angle is turned into the number of steps in a full turn, rounded to the nearest.
    const int n = int(std::lround(2.0 * M_PI / double(float(pas))));
    // Gives the next multiple of 16 strictly above n: 40 becomes 48, and 48 becomes 64.
    return 16 * (n / 16 + 1);
}

double NCIterateurSimuLw::CelluleKit(float tolerance)
{
    // A fifth of the faceting tolerance, kept between 0.05 and 1 model unit; the kit widens
    // it further when the grids would pass their memory budget.
    if (!(tolerance > 0.0f) || tolerance >= SANS_TOLERANCE) return 0.1;
    // A tolerance of 0.1 gives 0.02, raised to 0.05; 1.5 gives 0.3; 10 gives 2, lowered to 1.
    return std::clamp(double(tolerance) / 5.0, 0.05, 1.0);
}

LtPrimitive NCIterateurSimuLw::ConstruitCorpsBrut(NCObjetLw& corps, NCAttributBrut& brut, NCMessageErreur& erreur)
{
    NCObjetSet* set = EnsembleDe(&brut);
    if (!set) return nullptr;
    // A set that carries a simulation body is loaded from its file and skips the compatibility
    // test below. A failed load returns null without a text, and Initialise then supplies one.
    if (set->ContientCorpsSimulation()) {
        if (!corps.ChargeCorps(set->GetFichierCorpsSimulation().c_str(), false)) return nullptr;
        corps.SetCouleur(set->GetCouleur(0));
        corps.PartageProprietes(set);
        return corps.GetCorps();
    }
    if (!IsListeCompatible(set)) {
        erreur.SetErreur(GetMessage(3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::BRUT_NON_USINABLE,
                                    MsgSimulationImpossible::PAR_LE_KIT));
        return nullptr;
    }
    return GetMWFuncsLib().CorpsEnsembleKit(set, corps);
}

bool NCIterateurSimuLw::AppliqueCouleur(NCAttribut* attribut, const NCCouleur& couleur)
{
    GetMWFuncsLib().AttendsRafraichissement();
    if (!attribut || attribut->GetType() != NCAttribut::BRUT) return false;
    NCObjetSet* set = EnsembleDe(static_cast<NCAttributBrut*>(attribut));
    for (UINT k = 0; k < m_attributsBruts.GetNombre() && k < m_corpsBruts.GetNombre(); ++k) {
        NCAttributBrut* brut = *m_attributsBruts.Element(k);
        // The attribute received may belong to another state than the engine's own, so a stock
        // showing the same object set is accepted as well.
        if (brut != attribut && (!set || EnsembleDe(brut) != set)) continue;
        NCObjetLw* corps = *m_corpsBruts.Element(k);
        // The first matching stock settles the answer, which is false if its body was never built.
        return corps && corps->GetCorps() && SetCouleurCorps(corps, couleur);
    }
    return false;
}

LtPrimitive NCIterateurSimuLw::ConstruitCorpsPiece(NCObjetLw& corps, NCAttributPiece& piece)
{
    NCObjetElement* e = piece.GetObjet();
    NCPiece* modele = e ? e->GetPiece() : nullptr;
    if (!modele) return nullptr;
    return corps.ConstruitCorps(e->GetObjetCollision(), modele->GetTolerance(), 2, LI_SOLIDE_COMPARAISON);
}

bool NCIterateurSimuLw::Initialise()
{
    MWFuncsLib& b = GetMWFuncsLib();
    NCMessageErreur& erreur = GetErreur();
    // Nothing has been attached to the stocks at this point, so this failure returns without
    // undoing anything.
    if (!OuvreKitMoteur(*this)) return false;
    LiKit& kit = b.Kit();
    PrepareEtatsKit(*this);
    NCEtat* etatGamme = m_pGamme ? m_pGamme->GetEtat(0) : nullptr;
    // Gives the plan's own stock of that rank only when it exists and is a different object from
    // the engine's, so one stock is never given the same body twice.
    auto brutGamme = [&](UINT k) -> NCAttributBrut* {
        NCAttributBrut* g = etatGamme ? etatGamme->GetBruts().ElementPresent(k) : nullptr;
        return g && g != m_etatAffichage.GetBruts().ElementPresent(k) ? g : nullptr;
    };

    // The kit body object of every stock, shared by the plan's initial state.
    NCEtatBrut& bruts = m_etatAffichage.GetBruts();
    m_corpsKit.Vide();
    for (UINT i = 0; i < bruts.GetNombre(); ++i) {
        auto* corps = new NCObjetLw;
        bruts.Element(i)->SetObjetKit(corps);
        *m_corpsKit.AjouteElement() = corps;
        if (NCAttributBrut* g = brutGamme(i)) g->SetObjetKitPartage(corps);
    }

    // The stocks in the state's order and the box of them all.
    m_attributsBruts.Vide();
    // The limits start inverted so that the first stock with extents replaces both of them.
    NCVecteur3D min(1e8f, 1e8f, 1e8f), max(-1e8f, -1e8f, -1e8f);
    float tolerance = SANS_TOLERANCE;
    NCTab<NCAttribut*>& attributs = m_etatAffichage.GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i) {
        NCAttribut* a = attributs.GetElements()[i];
        if (!a || a->GetType() != NCAttribut::BRUT) continue;
        auto* brut = static_cast<NCAttributBrut*>(a);
        *m_attributsBruts.AjouteElement() = brut;
        NCVecteur3D bmin, bmax;
        if (NCObjet* o = brut->GetObjet(); o && o->GetExtremites(bmin, bmax, false)) {
            min = NCVecteur3D(std::min(min.x, bmin.x), std::min(min.y, bmin.y), std::min(min.z, bmin.z));
            max = NCVecteur3D(std::max(max.x, bmax.x), std::max(max.y, bmax.y), std::max(max.z, bmax.z));
        }
        // The finest positive tolerance wins: 0.05 and 0.02 give 0.02, and a set with zero is
        // passed over.
        if (NCObjetSet* set = EnsembleDe(brut); set && set->GetTolerance() > 0.0f)
            tolerance = std::min(tolerance, set->GetTolerance());
    }
    // This error makes the following stages skip their work, and the method ends by returning
    // false.
    if (m_attributsBruts.GetNombre() == 0) erreur.SetErreur(GetMessage(3, MsgKit::GROUPE, MsgKit::SANS_BRUT, 0));
    b.InstalleCallBacksKit();

    if (!erreur.IsErreur()) {
        m_corpsBruts.Vide();
        for (UINT k = 0; k < m_attributsBruts.GetNombre(); ++k) {
            auto* corps = new NCObjetLw;
            *m_corpsBruts.AjouteElement() = corps;
            (*m_attributsBruts.Element(k))->SetObjetGraphique(corps);
            if (NCAttributBrut* g = brutGamme(k)) g->SetObjetGraphique(corps);
        }
        // From here on the destructor has stock bodies to delete and library lists to detach.
        m_bCorpsConstruits = true;
        // The library takes the stock box only while it holds no stock.
        b.SetBoite(min.x, min.y, min.z, max.x, max.y, max.z, 0);
        // One slot per stock is reserved before SetBrut fills them by rank; that rank is also the
        // k used for cutting and for volumes.
        b.AlloueBruts(int(m_attributsBruts.GetNombre()));
    }
    // The grid cells follow the finest stock tolerance.
    kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(CelluleKit(tolerance)));
    for (UINT k = 0; k < m_corpsBruts.GetNombre() && !erreur.IsErreur(); ++k) {
        NCObjetLw& corps = **m_corpsBruts.Element(k);
        NCAttributBrut& brut = **m_attributsBruts.Element(k);
        const LtPrimitive solide = ConstruitCorpsBrut(corps, brut, erreur);
        // When ConstruitCorpsBrut has already explained why a set cannot be machined, the loop
        // stops here so that the general text below does not replace it.
        if (erreur.IsErreur() && !solide && EnsembleDe(&brut) && !EnsembleDe(&brut)->ContientCorpsSimulation()) break;
        // Other failures get a text ending with the rank of the stock, counted from 0.
        if (!solide || erreur.IsErreur())
            erreur.SetErreur(TexteNumero(GetMessage(3, MsgKit::GROUPE, MsgKit::CORPS_BRUT, 0), int(k)));
        b.SetBrut(int(k), solide);
    }

    if (!erreur.IsErreur()) {
        // Parts are loaded only when the display settings ask for them. A false result from
        // ChargePieces is kept in the flag and does not stop the run.
        m_bPiecesChargees = !m_bClsb && m_pAffichage && m_pAffichage->IsPrisePieces() && ChargePieces();
        b.ConstruitListeSession();
        b.SetListeAttributsBrut(&m_attributsBruts);
        b.SetListeObjetsLw(&m_corpsBruts);
    }
    NCAlerteParam* a = m_pAlertes;
    kit.LiControlSet(LI_CONTROL_MARQUE_COLLISIONS,
                     LtDonnee::Booleen(a && a->IsCollisionsOutils() && a->IsMarqueAlerte()));

    // Turning facets from the largest stock radius about the turning axis.
    m_nFacettesTournage = FACETTES_TOURNAGE;
    if (!m_bClsb) {
        float rayon = 0.0f, toleranceRevolution = SANS_TOLERANCE;
        for (UINT k = 0; k < m_attributsBruts.GetNombre(); ++k) {
            NCAttributBrut* brut = *m_attributsBruts.Element(k);
            NCObjet* o = brut->GetObjet();
            NCVecteur3D bmin, bmax;
            if (!o || !o->GetExtremites(bmin, bmax, true)) continue;
            NCBoite3D boite;
            boite.m_Min = bmin;
            boite.m_Max = bmax;
            boite = boite.Transforme(brut->GetRepereGlobal());
            // The radius is the largest absolute x or y of the two corners, not their diagonal
            // distance: corners (-30, -20) and (50, 40) give 50.
            for (const NCVecteur3D& c : {boite.m_Min, boite.m_Max})
                rayon = std::max({rayon, std::fabs(c.x), std::fabs(c.y)});
            if (NCObjetSet* set = EnsembleDe(brut); set && set->GetToleranceRevol() > 0.0f)
                toleranceRevolution = std::min(toleranceRevolution, set->GetToleranceRevol());
        }
        // Both values must have been found; otherwise the default count stays.
        if (rayon > 0.0f && toleranceRevolution < SANS_TOLERANCE)
            m_nFacettesTournage = FacettesTournage(rayon, toleranceRevolution);
    }
    kit.LiControlSet(LI_CONTROL_TU_NUM_TURN_FACETS, LtDonnee::Naturel(uint32_t(m_nFacettesTournage)));
    kit.LiControlSet(LI_CONTROL_VI_POLYGONES, LtDonnee::Booleen(false));

    // A tool build that fails has already left its text.
    try {
        if (!erreur.IsErreur()) CreeOutils();
    } catch (const MWException&) {
        // An exception that comes without a text gets the general session one.
        if (!erreur.IsErreur()) erreur.SetErreur(GetMessage(3, MsgKit::GROUPE, MsgKit::SESSION, 0));
    }
    delete m_pVolumes;
    // The pointer must be cleared before Volumes is called, which would otherwise hand back the
    // deleted record.
    m_pVolumes = nullptr;
    Volumes().ChargeLimites(m_pGamme);
    // One figure per stock, restarted at zero with each initialisation and passed on with each
    // later volume reading.
    m_volumesKit.assign(m_attributsBruts.GetNombre(), 0.0);
    if (m_pCollisions) m_pCollisions->Vide();

    if (!erreur.IsErreur()) {
        // Any value but 0 means failure, so an exception and a refused session end in the same
        // error.
        int s = 2;
        try {
            s = b.CreeSession(1);
        } catch (const MWException&) {
            s = 2;
        }
        if (s != 0) erreur.SetErreur(GetMessage(3, MsgKit::GROUPE, MsgKit::SESSION, 0));
    }
    for (UINT k = 0; k < m_corpsBruts.GetNombre() && !erreur.IsErreur(); ++k) {
        NCObjetLw& corps = **m_corpsBruts.Element(k);
        corps.SetPosition(NCRepere3D());
        corps.Vider();
        corps.ActiveCorps(true);
    }
    if (!erreur.IsErreur()) return true;
    // The bodies are detached from the stocks here but deleted only by the destructor.
    AbandonneCorps();
    return false;
}

void NCIterateurSimuLw::CreeOutils() { GetMWFuncsLib().CreeOutils(m_pGamme, KIT); }

// Runs after a failed Initialise and again in the destructor. The stock list is not emptied in
// between, so the release calls can reach the same stock twice.
void NCIterateurSimuLw::AbandonneCorps()
{
    NCEtat* etatGamme = m_pGamme ? m_pGamme->GetEtat(0) : nullptr;
    for (UINT k = 0; k < m_attributsBruts.GetNombre(); ++k) {
        NCAttributBrut* a = *m_attributsBruts.Element(k);
        a->LibereObjetKit();
        a->RetireObjetGraphique();
        // The plan's stock is released separately, and only if it is another object than the
        // engine's.
        if (NCAttributBrut* g = etatGamme ? etatGamme->GetBruts().ElementPresent(k) : nullptr; g && g != a) {
            g->LibereObjetKit();
            g->RetireObjetGraphique();
        }
    }
}

bool NCIterateurSimuLw::ChargePieces()
{
    MWFuncsLib& b = GetMWFuncsLib();
    m_attributsPieces.Vide();
    NCTab<NCAttribut*>& attributs = m_etatAffichage.GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i)
        if (NCAttribut* a = attributs.GetElements()[i]; a && a->GetType() == NCAttribut::PIECE)
            *m_attributsPieces.AjouteElement() = static_cast<NCAttributPiece*>(a);
    // Bodies from an earlier initialisation are deleted before the list that holds their pointers
    // is emptied.
    for (UINT j = 0; j < m_corpsPieces.GetNombre(); ++j) delete *m_corpsPieces.Element(j);
    m_corpsPieces.Vide();
    for (UINT j = 0; j < m_attributsPieces.GetNombre(); ++j) *m_corpsPieces.AjouteElement() = new NCObjetLw;
    if (m_attributsPieces.GetNombre() == 0) return false;
    b.AllouePieces(int(m_attributsPieces.GetNombre()));
    for (UINT j = 0; j < m_attributsPieces.GetNombre(); ++j) {
        NCAttributPiece& piece = **m_attributsPieces.Element(j);
        // A part without a model keeps its rank but gets no solid, so the ranks of the attributes,
        // the bodies and the library's parts still agree.
        if (!piece.GetObjet() || !piece.GetObjet()->GetPiece()) continue;
        const LtPrimitive solide = ConstruitCorpsPiece(**m_corpsPieces.Element(j), piece);
        // The run goes on without parts; the text is for a log that does not exist yet.
        if (!solide) return false;
        b.SetPiece(int(j), solide);
    }
    return true;
}

double NCIterateurSimuLw::GetVolumeEnleve(int k) const { return GetMWFuncsLib().GetVolumeEnleve(k); }

void NCIterateurSimuLw::Avance()
{
    // The flag is only ever raised here, never lowered by a step that cuts nothing, so a pending
    // redraw survives until a refresh is made.
    if (Coupe()) m_bAffichageARefaire = true;
    // The display of the block before ran beside the cut: the collision test and whatever
    // follows the step read its pieces.
    GetMWFuncsLib().AttendsRafraichissement();
    // Without the collision test nothing here needs the new shape, and the redraw is left to
    // MetAJourAffichage or MetAJourAffichageBloc.
    if (!m_bCollision) return;
    if (m_bAffichageARefaire) {
        GetMWFuncsLib().RafraichitBruts();
        m_bAffichageARefaire = false;
    }
    if (!m_bClsb) TestCollision();
}

bool NCIterateurSimuLw::Coupe()
{
    const NCConsult::Record* r = m_courant.GetRecord();
    if (!r) return false;
    MWFuncsLib& b = GetMWFuncsLib();
    NCAlerteParam* a = m_pAlertes;
    // A tool change cuts nothing; it resets the alert flags and deselects the tools on the heads
    // of the previous step's state.
    if (r->GetType() == NCConsult::CHG_TOOL) {
        if (a) PrepareFlagsAlerte(*a);
        DeselectionneOutilsTetes(m_etatPas);
        return false;
    }
    if (!NCConsult::ListeRecords::IsMouvement(r)) return false;
    // The step's alerts are emptied only for a motion, after the other kinds of record have
    // returned.
    m_pAlertesEtape->Vide();
    m_bNouvelleAlerte = false;
    const UINT numero = m_courant.GetNumero();
    // The kit is never given cut number 0: record 0 is numbered 1.
    b.Kit().LiCutNumberSet(numero == 0 ? 1 : numero);
    if (a) PrepareFlagsAlerte(*a);
    NCParamTrajectoire* trajectoire = m_pGamme ? m_pGamme->GetParamTrajectoire() : nullptr;
    bool coupe = false;
    NCTab<NCAttributHead*>& tetes = m_etatAffichage.GetTetes();
    // Each head with a tool is tried against each stock, so two heads and three stocks make up to
    // six cuts for one motion.
    for (UINT i = 0; i < tetes.GetNombre(); ++i) {
        NCAttributHead* h = tetes.GetElements()[i];
        if (!h || !h->GetOutil()) continue;
        const NCOutilIndice reference = ReferenceOutilTete(h);
        for (UINT k = 0; k < m_attributsBruts.GetNombre(); ++k) {
            NCAttributBrut* brut = *m_attributsBruts.Element(k);
            NCMvtTool mvt;
            int machine = 0, canal = 0;
            b.RazDiagnostic();
            // An inactive stock, or one for which the head has no kit motion, is passed over
            // altogether, alerts included.
            if (!brut->IsActif() || !MouvementTeteKit(*this, KIT, int(i), brut, mvt, m_typeMvt, machine, canal))
                continue;
            // This filter covers the cut and its volume only; the alert test below also runs for a
            // tool or position that was refused.
            if (IsOutilActif(trajectoire, h)) {
                if (a) FlagsAlerteMouvement(r, m_typeMvt, *a);
                // One successful cut is enough for the whole step to need a redraw.
                if (CoupeBrut(int(i), int(k), mvt, reference, machine, canal)) coupe = true;
                AjouteVolumeKit(*this, GetVolumeEnleve(int(k)), m_volumesKit[k], h, machine, canal);
            }
            if (AlerteTeteKit(*this, *m_pAlertesEtape, machine, canal, int(k), int(i))) {
                m_bNouvelleAlerte = true;
                NoteAlerte(reference);
            }
        }
    }
    // Alerts are gathered over all the pairs and merged into the run's table once, after the last
    // of them.
    if (m_bNouvelleAlerte) FusionneAlertesEtape(*this, *m_pAlertesEtape);
    return coupe;
}

bool NCIterateurSimuLw::CoupeBrut(int, int k, NCMvtTool& mouvement, const NCOutilIndice&, int, int)
{
    // Stays false unless the library reports a cut, and so no redraw is asked for.
    bool fait = false;
    GetMWFuncsLib().CoupeMouvement(k, &mouvement, &m_typeMvt, m_pAlertes, fait);
    return fait;
}

void NCIterateurSimuLw::TestCollision()
{
    if (m_pMarqueur && m_pCollisions) TesteCollisionEtape(*this, *m_pMarqueur, m_pReserve, *m_pCollisions);
}

void NCIterateurSimuLw::MetAJourAffichage()
{
    if (!m_bAffichageARefaire) {
        // Even with nothing to redraw, a refresh started by MetAJourAffichageBloc may still be
        // running, and the caller expects a finished display.
        GetMWFuncsLib().AttendsRafraichissement();
        return;
    }
    GetMWFuncsLib().RafraichitBruts();
    m_bAffichageARefaire = false;
}

void NCIterateurSimuLw::MetAJourAffichageBloc()
{
    if (!m_bAffichageARefaire) return;
    GetMWFuncsLib().RafraichitBruts(true);
    // Cleared as soon as the background refresh is launched; Avance waits for that refresh instead
    // of making a second one.
    m_bAffichageARefaire = false;
}

void NCIterateurSimuLw::RestaureAffichage()
{
    // The wait comes first because the sectioning released below must not change under a running
    // refresh.
    GetMWFuncsLib().AttendsRafraichissement();
    if (!m_bClsb) GetMWFuncsLib().ActiveSession();
    GetMWSectioning().RestaureEtLibere();
}

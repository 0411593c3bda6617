/*
 * Cuts the stock with the kit's clash detection and, when the holder meets the stock, searches for
 * a longer stick-out. CreeOutils fills the tool records that CoupeBrut and NoteAlerte look up by
 * tool reference. CoupeBrut leaves the last lengths in m_dernieres for NoteAlerte, which therefore
 * has to follow the cut of the same tool.
 */
#include "engines/simulation/NCIterateurClsbLw.h"

#include "engines/kit/MWFuncsLib.h"
#include "engines/simulation/EtapesKit.h"
#include "machine/state/NCAttributHead.h"
#include "plan/current/NCGammeSelection.h"
#include "scene/settings/NCAlerteParam.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

constexpr float MARGE = 50.0f;

} // namespace

NCIterateurClsbLw::NCIterateurClsbLw(NCGammeSelection* gamme)
    : NCIterateurSimuLw(gamme, true), m_pClsb(new NCLiClsbTool(MARGE)), m_pIncidences(new NCLiClsbIncidence(50))
{
}

NCIterateurClsbLw::~NCIterateurClsbLw()
{
    delete m_pClsb;
    delete m_pIncidences;
}

void NCIterateurClsbLw::CreeOutils() { GetMWFuncsLib().CreeOutils(m_pGamme, KIT, m_pClsb); }

bool NCIterateurClsbLw::CoupeBrut(int tete, int k, NCMvtTool& mouvement, const NCOutilIndice& reference, int machine,
                                  int canal)
{
    int index = 0;
    NCClsbTool* r = m_pClsb->Cherche(reference, index);
    // Tools without a record, or not marked for checking, are cut by the base engine.
    if (!r || !r->verifie) return NCIterateurSimuLw::CoupeBrut(tete, k, mouvement, reference, machine, canal);
    MWFuncsLib& b = GetMWFuncsLib();
    bool fait = false;
    int code = 0;
    auto coupe = [&] {
        bool f = false;
        int c = 0;
        b.CoupeClash(k, &mouvement, &m_typeMvt, m_pAlertes, c, f);
        // The search may run this cut several times; one attempt that cut is enough for the result
        // to be true.
        fait = fait || f;
        return c;
    };
    code = coupe();
    // Set before the clash test, so that NoteAlerte has this tool's lengths when there was no
    // clash.
    m_dernieres = r->courantes;
    if (code != 2) return fait;
    NCAttributHead* h = m_etatAffichage.GetTetes().GetElements()[tete];
    NCOutilLibElement* assemblage = h ? h->GetOutil() : nullptr;
    const NCLongueursOutil e =
        RechercheClsb(*this, *r, index, *m_pIncidences, assemblage, reference, machine, canal, k, r->courantes, coupe);
    m_dernieres = e;
    NCAlerteParam* a = m_pAlertes;
    if (a && a->IsVerifieLongueur()) {
        // The stick-out needed beyond the assembly's, then the tool as it was built.
        const float longueur = assemblage ? assemblage->GetLongueurSortie() : 0.0f;
        // With e.y 120, margin 50, e.x 30 and an assembly stick-out of 160, the length reported is
        // 40.
        a->SignaleLongueur(k, intptr_t(assemblage), e.y + m_pClsb->GetMarge() + e.x - longueur);
        RefaitPorteOutil(reference, assemblage, r->initiales);
        // The record follows the rebuilt holder, so the next cut starts from the lengths the tool
        // really has.
        r->courantes = r->initiales;
    } else {
        r->courantes = e;
    }
    return fait;
}

void NCIterateurClsbLw::NoteAlerte(const NCOutilIndice& reference)
{
    NCAlerteParam* a = m_pAlertes;
    int index = 0;
    NCClsbTool* r = m_pClsb->Cherche(reference, index);
    if (!a || !r) return;
    // Written on each call, so a tool within its longest length clears the flag left by an earlier
    // one.
    a->SetLongueurDepassee(a->IsVerifieLongueur() && m_dernieres.GetLongueur() + m_pClsb->GetMarge() > r->plusLongue);
}

/*
 * Cuts in the rapid-cut session with clash detection and, on a clash, runs the shared stick-out
 * search before restoring the tool. CreeOutils must have filled the records, since a tool without
 * one is cut by the base engine unchecked.
 */
#include "engines/simulation/NCIterateurClsbRc.h"

#include "engines/kit/MWFuncsLib.h"
#include "engines/simulation/EtapesKit.h"
#include "machine/state/NCAttributHead.h"
#include "plan/current/NCGammeSelection.h"

namespace {

constexpr float MARGE = 50.0f;

} // namespace

NCIterateurClsbRc::NCIterateurClsbRc(NCGammeSelection* gamme, CGL* scene)
    : NCIterateurSimuRapidCut(COUPE_RAPIDE, gamme, scene, true), m_pClsb(new NCLiClsbTool(MARGE)),
      m_pIncidences(new NCLiClsbIncidence(50))
{
}

NCIterateurClsbRc::~NCIterateurClsbRc()
{
    delete m_pClsb;
    delete m_pIncidences;
}

void NCIterateurClsbRc::CreeOutils() { GetMWFuncsLib().CreeOutils(m_pGamme, COUPE_RAPIDE, m_pClsb); }

bool NCIterateurClsbRc::CoupeBrut(int tete, NCMvtTool& mouvement, NCTypeMvtTool& type, const NCOutilIndice& reference,
                                  int machine, int canal)
{
    int index = 0;
    NCClsbTool* r = m_pClsb->Cherche(reference, index);
    if (!r || !r->verifie) return NCIterateurSimuRapidCut::CoupeBrut(tete, mouvement, type, reference, machine, canal);
    MWFuncsLib& b = GetMWFuncsLib();
    bool fait = false;
    // Handed to the search to repeat the cut at each length; fait stays true once any attempt has
    // cut.
    auto coupe = [&] {
        bool f = false;
        int c = 0;
        b.CoupeClashRapide(&mouvement, &type, m_pAlertes, c, f);
        fait = fait || f;
        return c;
    };
    // Code 2 is the one that starts the search; with any other the tool is left as it is.
    if (coupe() != 2) return fait;
    NCAttributHead* h = m_etatAffichage.GetTetes().GetElements()[tete];
    NCOutilLibElement* assemblage = h ? h->GetOutil() : nullptr;
    // The search starts from the initial lengths because the holder is put back to them after each
    // clash.
    RechercheClsb(*this, *r, index, *m_pIncidences, assemblage, reference, machine, canal, 0, r->initiales, coupe);
    // Back to the stick-out the tool was built with.
    RefaitPorteOutil(reference, assemblage, r->initiales);
    return fait;
}

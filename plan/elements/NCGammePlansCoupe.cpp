/*
 * Keeps two lists of cut planes, a working one and a saved one, and hands the working one to the
 * scene and to the plan's stocks. A read fills the saved list and copies it over the working list;
 * SauveFichier copies the other way. The stocks receive pointers to the working planes, not
 * copies, so replacing that list must be followed by a new application. The scene is reached
 * through two function pointers installed by the application.
 */
#include "plan/elements/NCGammePlansCoupe.h"

#include "core/files/NCFile.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/process/NCGamme.h"
#include "scene/sets/NCBrut.h"

namespace {

NCFonctionsPlansCoupe& Fonctions()
{
    // A local static is built on the first call, so the functions can be installed at any moment
    // of start-up.
    static NCFonctionsPlansCoupe fonctions;
    return fonctions;
}

// The number of the stock's attribute in the plan's simulation state; -1 without one.
int NumeroAttributBrut(NCGamme& gamme, NCGammeElement* element)
{
    NCEtat* etat = gamme.GetEtat(0);
    if (!etat) return -1;
    NCEtatBrut& bruts = etat->GetBruts();
    for (UINT i = 0; i < bruts.GetNombre(); ++i)
        if (bruts[i].GetDonnee() == element) return bruts[i].GetNumero();
    return -1;
}

} // namespace

void SetFonctionsPlansCoupe(const NCFonctionsPlansCoupe& fonctions) { Fonctions() = fonctions; }

NCGammePlansCoupe::NCGammePlansCoupe() : NCGammeElement(TYPE_PLANS_COUPE, CATEGORIE_OBJET, false) {}

NCGammePlansCoupe::NCGammePlansCoupe(const NCGammePlansCoupe& autre) : NCGammeElement(autre)
{
    CopieListe(m_plans, const_cast<NCGammePlansCoupe&>(autre).m_plans);
    CopieListe(m_plansSauves, const_cast<NCGammePlansCoupe&>(autre).m_plansSauves);
}

NCGammePlansCoupe::~NCGammePlansCoupe() = default;

void NCGammePlansCoupe::CopieListe(NCListeTabFixe<NCPlansCoupe>& cible, NCListeTabFixe<NCPlansCoupe>& source)
{
    // Emptying the target would also empty the source if both were the same list.
    if (&cible == &source) return;
    cible.Vide();
    for (UINT i = 0; i < source.GetNombre(); ++i) *cible.AjouteElement() = *source.Element(i);
}

int NCGammePlansCoupe::Echange(NCFile& fichier)
{
    const int resultat = NCGammeElement::Echange(fichier);
    // Emptied before a read so that the exchange starts without the planes the element held
    // before.
    if (fichier.IsLecture()) m_plansSauves.Vide();
    fichier.EchangeListe("liste plans", m_plansSauves);
    Restaure();
    return resultat;
}

bool NCGammePlansCoupe::Charge()
{
    m_bCharge = true;
    return true;
}

bool NCGammePlansCoupe::SauveFichier()
{
    CopieListe(m_plansSauves, m_plans);
    return true;
}

void NCGammePlansCoupe::Restaure() { CopieListe(m_plans, m_plansSauves); }

void NCGammePlansCoupe::Selectionne(int i)
{
    // A negative i matches no plane either, so -1 clears the selection.
    for (UINT k = 0; k < m_plans.GetNombre(); ++k) m_plans.Element(k)->SetSelection(int(k) == i ? 1 : 0);
}

// Each stock's list is emptied before the flag is looked at, so a call with false leaves the
// stocks without planes. Needs the element to belong to a plan; otherwise nothing happens.
void NCGammePlansCoupe::DonneAuxBruts(bool avecPlans)
{
    if (!m_pGamme) return;
    int rang = 0;
    for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant()) {
        if (it.GetType() != TYPE_BRUT) continue;
        // The rank advances even for an element without a stock object, so later stocks keep their
        // index: if the second of three has none, the third is still 2.
        const int i = rang++;
        NCBrut* brut = static_cast<NCGammeBrut*>(it.GetElement())->GetBrut();
        if (!brut) continue;
        NCListeS<NCPlansCoupe*>& liste = brut->GetPlansCoupe();
        liste.Vide();
        if (!avecPlans) continue;
        const int numero = NumeroAttributBrut(*m_pGamme, it.GetElement());
        for (UINT k = 0; k < m_plans.GetNombre(); ++k) {
            NCPlansCoupe* plan = m_plans.Element(k);
            // The editor's plane without appearance cuts no stock.
            if (plan->GetAspect() == 3) continue;
            // A plane matches by the stock's rank, or by its attribute number when it is flagged
            // for all stocks. The test on numero keeps the -1 of a stock without attribute from
            // matching an identifier of -1.
            if (plan->GetIndiceBrut() == i ||
                (plan->IsTousBruts() && numero >= 0 && plan->GetIdentifiantBrut() == numero))
                *liste.AjouteElement() = plan;
        }
    }
}

void NCGammePlansCoupe::Applique()
{
    const NCFonctionsPlansCoupe& f = Fonctions();
    if ((f.simulationEnCours && f.simulationEnCours()) || !f.appliqueScene) return;
    f.appliqueScene(m_plans);
    DonneAuxBruts(true);
}

void NCGammePlansCoupe::Retire()
{
    const NCFonctionsPlansCoupe& f = Fonctions();
    if ((f.simulationEnCours && f.simulationEnCours()) || !f.appliqueScene) return;
    // The scene takes a list, so removal is the application of an empty one.
    NCListeTabFixe<NCPlansCoupe> vide(10);
    f.appliqueScene(vide);
    DonneAuxBruts(false);
}

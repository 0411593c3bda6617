/*
 * Copies a run's tool holder records and sums them up by channel. Remplit recognises the engine
 * and hands its lists to Set; CollisionsOutilsProgramme has RemplitCollisionsOutil merge the
 * records of a channel by tool, then writes one line for each. An incidence names its tool state
 * by index, so both vectors must come from the same run and keep the engine's order.
 */
#include "engines/simulation/NCCollisionsOutils.h"

#include "engines/simulation/NCIterateurClsbLw.h"
#include "engines/simulation/NCIterateurClsbRc.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

// The reserve is the plan element's position, as its use in GetElementPosition shows, so one
// number in two elements means two tools.
bool MemeOutil(const NCOutilIndice& a, const NCOutilIndice& b)
{
    return a.m_nNumero == b.m_nNumero && a.m_nReserve == b.m_nReserve;
}

// The number of the assembly in the library of that plan element; -1 when none.
int NumeroOutil(NCGammeElement* element, const NCOutilIndice& reference)
{
    NCOutilLib* lib = element ? element->GetOutilLib() : nullptr;
    // m_nNumero is a position in the library, hence the range check; the number returned is the
    // one the tool itself carries.
    if (!lib || reference.m_nNumero < 0 || reference.m_nNumero >= lib->GetNombre()) return -1;
    NCOutilLibElement* assemblage = lib->GetElement(NCOutilIndice(reference.m_nNumero));
    NCOutil* outil = assemblage ? assemblage->GetOutil() : nullptr;
    return outil ? int(outil->GetNum()) : -1;
}

} // namespace

void NCCollisionsOutils::Vide()
{
    m_bEtats = false;
    m_fMarge = 0.0f;
    m_etats.clear();
    m_incidences.clear();
}

void NCCollisionsOutils::Set(const NCLiClsbTool& etats, const NCLiClsbIncidence& incidences)
{
    Vide();
    // The lists' accessors are not const; the records are only read and copied here.
    auto& e = const_cast<NCLiClsbTool&>(etats);
    auto& c = const_cast<NCLiClsbIncidence&>(incidences);
    // Set even when both lists are empty, which keeps "checked, nothing found" apart from "not
    // checked".
    m_bEtats = true;
    m_fMarge = e.GetMarge();
    for (UINT n = 0; n < e.GetNombre(); ++n) m_etats.push_back(*e.Element(n));
    for (UINT n = 0; n < c.GetNombre(); ++n) m_incidences.push_back(*c.Element(n));
}

bool NCCollisionsOutils::Remplit(NCIterateurSimu* moteur)
{
    // Emptied first, so a null engine or one of another kind leaves no records of an earlier run
    // behind.
    Vide();
    if (auto* lw = dynamic_cast<NCIterateurClsbLw*>(moteur)) {
        Set(lw->GetOutilsClsb(), lw->GetIncidences());
    } else if (auto* rc = dynamic_cast<NCIterateurClsbRc*>(moteur)) {
        Set(rc->GetOutilsClsb(), rc->GetIncidences());
    }
    return m_bEtats;
}

bool NCCollisionsOutils::RemplitCollisionsOutil(int i, int j, NCLiClsbTool& liste) const
{
    liste.Vide();
    if (!m_bEtats || m_incidences.empty()) return false;
    for (const NCClsbIncidence& r : m_incidences) {
        // Records of other channels are passed over, and so is an index that points at no copied
        // state.
        if (r.machine != i || r.canal != j || r.outil < 0 || size_t(r.outil) >= m_etats.size()) continue;
        NCClsbTool copie = m_etats[size_t(r.outil)];
        // The length the holder needed there, over the same cutting length.
        const float x = copie.initiales.x;
        copie.maximum = NCLongueursOutil{x, r.longueur - x, copie.initiales.z};
        copie.maximumDefini = true;
        NCClsbTool* connu = nullptr;
        for (UINT n = 0; n < liste.GetNombre() && !connu; ++n)
            if (MemeOutil(liste.Element(n)->outil, copie.outil)) connu = liste.Element(n);
        // The first record of a tool adds it and later ones can only raise y. With x 30, records
        // of length 85, 80 and 92 give y 55, then 55, then 62.
        if (!connu) {
            *liste.Ajoute(copie.outil, copie.verifie) = copie;
        } else if (connu->maximum.y < r.longueur - x) {
            connu->maximum = copie.maximum;
        }
    }
    return liste.GetNombre() > 0;
}

bool NCCollisionsOutils::CollisionsOutilsProgramme(NCGamme* gamme, int i, int j, int,
                                                   NCListeTabFixe<ClsbInfo>& resultat) const
{
    resultat.Vide();
    NCLiClsbTool liste(5.0f);
    if (!RemplitCollisionsOutil(i, j, liste)) return false;
    for (UINT n = 0; n < liste.GetNombre(); ++n) {
        const NCClsbTool& e = *liste.Element(n);
        NCGammeElement* element = gamme ? gamme->GetElementPosition(e.outil.m_nReserve) : nullptr;
        ClsbInfo* info = resultat.AjouteElement();
        *info = ClsbInfo();
        // Without a plan element the text stays at its default and the number below becomes -1.
        if (element) info->element = element->GetLibelle();
        info->outil = NumeroOutil(element, e.outil);
        // The same margin goes on both lengths, so it does not alter the gap between them.
        info->debut = e.initiales.GetLongueur() + m_fMarge;
        info->fin = e.maximum.GetLongueur() + m_fMarge;
    }
    return true;
}

/*
 * Takes a snapshot of a stopped simulation engine and turns it into lists for one program. Remplit
 * copies volumes, alerts and collisions out of the engine; the list methods then work on these
 * copies, so Remplit must have succeeded first. They select by machine, channel and call number,
 * using NumerosAppelProgramme to find the calls that belong to a program. Alert and collision
 * lines share one form, the block text, a slash and the message.
 */
#include "ui/programs/NCResumeSimulation.h"

#include <cstdio>

#include "engines/simulation/NCCollisionDetecte.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCIterateurSimuDynamic.h"
#include "engines/simulation/NCIterateurSimuLw.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Only two kinds of engine provide a collision table; any other, or a null engine, gives null. The
// table stays inside the engine, so Remplit copies its entries.
NCTabCollisionDetecte* CollisionsMoteur(NCIterateurSimu* moteur)
{
    if (auto* lw = dynamic_cast<NCIterateurSimuLw*>(moteur)) return lw->GetCollisions();
    if (auto* dynamique = dynamic_cast<NCIterateurSimuDynamic*>(moteur)) return &dynamique->GetCollisions();
    return nullptr;
}

bool IsDuProgramme(const std::vector<int>& appels, int programme)
{
    for (int a : appels)
        if (a == programme) return true;
    return false;
}

// Several machines or channels: the block texts are not looked up, the lines start with "/".
bool IsPlusieursCanaux(NCGamme* gamme) { return gamme && (gamme->GetNbMachines() > 1 || gamme->GetNbCanaux(0) > 1); }

// The line is an index from 0. An unknown program, a negative line or one past the end gives an
// empty text, so the caller's line simply begins with the slash.
CString BlocLigne(NCTextesProgrammes& textes, int machine, int canal, int programme, int ligne)
{
    const std::vector<std::string>* lignes = textes.GetLignes(machine, canal, programme);
    if (!lignes || ligne < 0 || size_t(ligne) >= lignes->size()) return CString();
    return LibelleBloc(CString((*lignes)[size_t(ligne)]));
}

} // namespace

// Refuses a running thread, whose engine may still be changing these results. The three checks
// come before the first assignment, so on false the previous summary is left whole.
bool NCResumeSimulation::Remplit(NCSimuThread* thread)
{
    if (!thread || thread->IsEnCours()) return false;
    NCIterateurSimu* moteur = thread->GetIterateur();
    if (!moteur) return false;
    m_sNom = CatalogueMessages.GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::DYNAMIQUE, moteur->GetType());
    m_valeurs[0] = moteur->GetType();
    m_valeurs[1] = moteur->IsClsb() ? 1 : 0;
    m_volumes.Vide();
    NCLiiRemovedAndRuptureVolume* volumes = moteur->GetVolumes();
    // Remembers whether the engine tracks volumes at all, which an empty list alone could not
    // tell. ListeVolumes returns false in the first case and true with no entries when nothing was
    // removed.
    m_bVolumes = volumes != nullptr;
    if (volumes && volumes->GetEnleves()) m_volumes = *volumes->GetEnleves();
    m_curseur = moteur->GetCourant();
    m_bFin = moteur->IsFini();
    m_alertes = moteur->GetAlertes();
    m_collisionsOutils.Remplit(moteur);
    m_collisions.clear();
    if (NCTabCollisionDetecte* collisions = CollisionsMoteur(moteur)) {
        for (UINT n = 0; n < collisions->GetNombre(); ++n) {
            const NCCollisionDetecte& c = *collisions->Element(n);
            m_collisions.push_back({c.m_nMachine, c.m_nCanal, c.m_nProgramme, c.m_nLigne, c.GetTexte()});
        }
    }
    return true;
}

// The output list is emptied even when false is returned, so no entries of another program remain
// in it.
bool NCResumeSimulation::ListeVolumes(NCGamme* gamme, int i, int j, int k, NCListeTabFixe<VolumeInfo>& liste) const
{
    liste.Vide();
    if (!m_bVolumes) return false;
    const std::vector<int> appels = NumerosAppelProgramme(gamme, i, j, k);
    // The cast only gives access to the list's accessors from a const method; the volumes are
    // read, not changed.
    NCLiRemovedVolume& volumes = const_cast<NCLiRemovedVolume&>(m_volumes);
    for (UINT n = 0; n < volumes.GetNombre(); ++n) {
        const NCRemovedVolume& v = *volumes.Element(n);
        if (v.machine != i || v.canal != j || !IsDuProgramme(appels, v.programme)) continue;
        VolumeInfo* e = liste.AjouteElement();
        e->outil = v.numero;
        e->volume = float(v.volume);
    }
    return true;
}

bool NCResumeSimulation::ListeCollisions(NCGamme* gamme, int i, int j, int k, NCListeTabFixe<ClsbInfo>& liste) const
{
    return m_collisionsOutils.CollisionsOutilsProgramme(gamme, i, j, k, liste);
}

// Selects the program's alerts and collisions separately, then merges them by line number.
void NCResumeSimulation::ListeAlertes(NCGamme* gamme, int i, int j, int k, std::vector<CString>& textes) const
{
    textes.clear();
    const std::vector<int> appels = NumerosAppelProgramme(gamme, i, j, k);
    std::vector<const NCAlerteDetecte*> alertes;
    NCTabAlerteDetecte& toutes = const_cast<NCTabAlerteDetecte&>(m_alertes);
    for (UINT n = 0; n < toutes.GetNombre(); ++n) {
        const NCAlerteDetecte* a = toutes.Element(n);
        if (a->m_nMachine == i && a->m_nCanal == j && IsDuProgramme(appels, a->m_nProgramme)) alertes.push_back(a);
    }
    std::vector<const Collision*> collisions;
    for (const Collision& c : m_collisions)
        if (c.machine == i && c.canal == j && IsDuProgramme(appels, c.programme)) collisions.push_back(&c);
    // One reader serves all the lines of the list.
    NCTextesProgrammes lecteur(gamme);
    const bool plusieurs = IsPlusieursCanaux(gamme);
    const auto ligneCollision = [&](const Collision& c) {
        const CString bloc = plusieurs ? CString() : BlocLigne(lecteur, c.machine, c.canal, c.programme, c.ligne);
        return bloc + "/" + c.texte + ".";
    };
    // Both in program order; a collision goes first on the same line.
    size_t a = 0, c = 0;
    while (a < alertes.size() || c < collisions.size()) {
        const bool alerte =
            c >= collisions.size() || (a < alertes.size() && alertes[a]->m_nLigne < collisions[c]->ligne);
        textes.push_back(alerte ? LigneAlerte(lecteur, gamme, *alertes[a++]) : ligneCollision(*collisions[c++]));
    }
}

// A program called several times has one number per call, and its results are spread over all of
// them. The calls are found by comparing names without regard to case, within one machine and
// channel.
std::vector<int> NumerosAppelProgramme(NCGamme* gamme, int i, int j, int k)
{
    std::vector<int> appels;
    NCGammeElement* programme = gamme ? gamme->GetProgramme(k + 1, i, j) : nullptr;
    NCConsult::ListeRecords* liste = gamme ? gamme->GetListeRecordsCourante() : nullptr;
    if (programme && liste) {
        const CString nom = programme->GetNom();
        for (UINT n = 0; n < liste->GetNombre(); ++n) {
            const NCConsult::Record* r = liste->GetRecord(n);
            if (r->GetType() != NCConsult::PROG_CALL || r->GetMachine() != i || r->GetCanal() != j) continue;
            const auto* appel = static_cast<const NCConsult::RecordProgCall*>(r);
            if (NomProgrammeAppele(*appel).CompareNoCase(nom) == 0) appels.push_back(appel->m_nAppel);
        }
    }
    // Without a matching call record the program's own rank stands in, counted from 1: k = 2 gives
    // 3. The result is therefore never empty.
    if (appels.empty()) appels.push_back(k + 1);
    return appels;
}

CString LigneAlerte(NCGamme* gamme, const NCAlerteDetecte& alerte)
{
    NCTextesProgrammes lecteur(gamme);
    return LigneAlerte(lecteur, gamme, alerte);
}

// Types without a case of their own, such as 8, get the general alert text.
CString LigneAlerte(NCTextesProgrammes& lecteur, NCGamme* gamme, const NCAlerteDetecte& alerte)
{
    int cle = MsgAlertes::ALERTE;
    switch (alerte.m_nType) {
    case 1: cle = MsgAlertes::AVANCE_LIMITE; break;
    case 2: cle = MsgAlertes::RAPIDE_MATIERE; break;
    case 3: cle = MsgAlertes::BROCHE_ARRETEE; break;
    case 4: cle = MsgAlertes::NON_COUPANT; break;
    case 5: cle = MsgAlertes::ATTACHEMENT; break;
    case 6: cle = MsgAlertes::BRIDE; break;
    case 7: cle = MsgAlertes::VOLUME_RUPTURE; break;
    case 10: cle = MsgAlertes::SORTIE_OUTIL; break;
    default: cle = MsgAlertes::ALERTE; break;
    }
    CString bloc;
    NCConsult::ListeRecords* liste = gamme ? gamme->GetListeRecordsCourante() : nullptr;
    int numero = 0, pas = 0;
    // The position reads as record, then step: "120,3" is step 3 of record 120, and "120" alone
    // leaves the step at 0. A negative step becomes 0, while a negative record, unreadable text or
    // several channels leave the block empty.
    if (liste && !IsPlusieursCanaux(gamme) && std::sscanf(alerte.m_sPosition.c_str(), "%d,%d", &numero, &pas) >= 1 &&
        numero >= 0) {
        bloc = LibelleBloc(lecteur.GetTexteBloc(NCConsult::Indice(liste, UINT(numero), UINT(pas < 0 ? 0 : pas))));
    }
    return bloc + "/" + CatalogueMessages.GetMessage(3, MsgAlertes::GROUPE, cle, 0);
}

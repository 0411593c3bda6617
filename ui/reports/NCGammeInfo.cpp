/*
 * Gathers the figures a report prints about a plan: tool use, program sizes and times, axis
 * strokes and errors. Tool and stroke figures come from replaying the recorded simulation: records
 * are applied in order to a state that starts as the plan's, and motions are credited to the tool
 * then in the channel. GetOutilInfo replays for one machine and channel and caches the result,
 * while Analyse runs once for the whole plan and feeds the strokes, tool changes and per-program
 * tool lists. Both results last until Invalide, which has to follow a change of plan or records.
 */
#include "ui/reports/NCGammeInfo.h"

#include <algorithm>
#include <cstdio>

#include "plan/current/LignesJournal.h"
#include "scene/settings/NCAlerteParam.h"
#include "plan/elements/NCGammeSimulation.h"
#include "machine/records/RecordsEtat.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "controller/ulvo/CUlvo.h"
#include "core/files/TexteValeurs.h"
#include "machine/model/NCMachineEntite.h"
#include "core/containers/NCListeDEvolue.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeProgrammeIso.h"
#include "plan/process/NCGamme.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilFraisage.h"
#include "ui/programs/NCResumeSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

CString Reel(float v)
{
    CString t;
    FormateReel(t, v);
    return t;
}

// The number a program calls an assembly by (its cutting tool's), or the rank given without
// a cutting tool.
CString NumeroAppele(const NCOutilLibElement* element, int rang)
{
    const NCOutil* outil = element ? element->GetOutil() : nullptr;
    CString t;
    t.Format("%d", outil ? int(outil->GetNum()) : rang);
    return t;
}

// The report's texts of one library tool: identity and dimensions.
NCOutilRapport DecritOutil(const CString& bibliotheque, NCOutilLibElement* element)
{
    NCOutilRapport r;
    r.bibliotheque = bibliotheque;
    NCOutil* outil = element ? element->GetOutil() : nullptr;
    if (!outil) return r;
    r.identifiant.Format("%d", int(outil->GetNum()));
    r.type = CatalogueMessages.GetMessageTexte(outil->GetCleNomType());
    r.nom = outil->GetReference();
    const CString sansObjet = CatalogueMessages.GetMessage(
        2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_TEXTE_11, MsgInstallationMachine::TEXTE_2);
    // The total length starts as the catalogue text for a dimension that does not apply, and a
    // milling tool then replaces it. Other kinds of tool keep that text, and their diameter,
    // length and second dimension stay as NCOutilRapport set them.
    r.longueurTotale = sansObjet;
    if (auto* fraise = dynamic_cast<NCOutilFraisage*>(outil)) {
        r.diametre = Reel(2.0f * fraise->GetRayon());
        r.longueur = Reel(fraise->GetLongueurCoupe());
        r.longueurTotale = Reel(fraise->GetLongueurTotale());
        // Drills, taps and chamfer cutters have no corner radius.
        const int type = outil->GetType();
        r.secondeDimension = type == 2 || type == 3 || type == 6 ? sansObjet : Reel(fraise->GetRayonBout());
    }
    return r;
}

// dt is in seconds and the feed per minute, hence the factor 1/60: 30 s at 200 add 100 to the
// distance. Rapid moves count in the extremes and the distance here, whereas CompteMouvement keeps
// them out of its own.
void Cumule(NCOutilRapport& o, float dt, float avance, float vitesse, int compensation, bool rapide)
{
    o.utilise = true;
    o.tempsTotal += dt;
    if (rapide) o.tempsRapide += dt;
    o.avanceMax = std::max(o.avanceMax, avance);
    o.avanceMin = std::min(o.avanceMin, avance);
    o.vitesseMax = std::max(o.vitesseMax, vitesse);
    o.vitesseMin = std::min(o.vitesseMin, vitesse);
    o.distance += dt * avance * 0.016666668f;
    // 9 acts as no value yet: the first other compensation met replaces it and later ones leave it
    // alone.
    if (o.compensation == 9 && compensation != 9) o.compensation = compensation;
}

// The program a channel record runs: its own number, or the call it is in.
class AppelsCanal {
public:
    // Follows the calls and returns; false for the call and return records themselves.
    bool Programme(const NCConsult::Record* r, int& appel)
    {
        // Records have to come in order and from a single channel, since the top of the stack is
        // taken as the innermost open call.
        if (r->GetType() == NCConsult::PROG_CALL) {
            m_pile.push_back(static_cast<const NCConsult::RecordProgCall*>(r)->m_nAppel);
            return false;
        }
        if (r->GetType() == NCConsult::PROG_RET) {
            if (!m_pile.empty()) m_pile.pop_back();
            return false;
        }
        const int propre = static_cast<const NCConsult::RecordCanal*>(r)->GetProgramme();
        // The record's own number wins unless it is 0. Inside call 12 and then 15, a record with 0
        // belongs to 15, after one return to 12, and with no call open it stays 0.
        appel = propre != 0 || m_pile.empty() ? propre : m_pile.back();
        return true;
    }

private:
    std::vector<int> m_pile;
};

} // namespace

int NCOutilsCanal::GetNbOutilsUtilises() const
{
    int n = 0;
    for (const NCBibliothequeRapport& b : bibliotheques)
        n += int(std::count_if(b.outils.begin(), b.outils.end(), [](const NCOutilRapport& o) { return o.utilise; }));
    return n;
}

int NCGammeInfo::GetNbMachines() const { return m_pGamme ? m_pGamme->GetNbElements(NCGammeElement::TYPE_MACHINE) : 0; }

int NCGammeInfo::GetNbCanaux(int m) const
{
    auto* element =
        m_pGamme ? static_cast<NCGammeMachine*>(m_pGamme->GetElement(m, NCGammeElement::TYPE_MACHINE)) : nullptr;
    NCMachineMove* machine = element ? element->GetMachineMove() : nullptr;
    return machine ? machine->GetNbCanaux() : 0;
}

void NCGammeInfo::Invalide()
{
    // Destroys the cached tool reports, so pointers given out by GetOutilInfo are dead afterwards.
    // The flag and the two maps go together: with the flag left set, Analyse would return at once
    // and the maps would stay empty.
    m_outils.clear();
    m_bAnalyse = false;
    m_registres.clear();
    m_programmes.clear();
    m_pCourante = nullptr;
}

const NCOutilsCanal* NCGammeInfo::GetOutilInfo(int m, int c)
{
    // The lookup creates an empty entry that is filled at the very end. A request that fails
    // leaves it null and is tried again next time.
    std::unique_ptr<NCOutilsCanal>& cache = m_outils[{m, c}];
    if (cache) return cache.get();
    NCConsult::ListeRecords* liste = m_pGamme ? m_pGamme->GetListeRecordsCourante() : nullptr;
    if (!liste || m < 0 || c < 0 || c >= GetNbCanaux(m)) return nullptr;
    auto outils = std::make_unique<NCOutilsCanal>();
    // One entry per main-list element, the tools of each library in library order.
    std::map<const NCOutilLib*, UINT> rangs;
    for (auto* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant()) {
        // An element that is no library still gets an entry, left empty, so that an index here
        // equals the element's position in the main list.
        NCBibliothequeRapport& b = outils->bibliotheques.emplace_back();
        NCGammeElement* e = n->valeur;
        NCOutilLib* lib = e && e->GetType() == NCGammeElement::TYPE_OUTIL_LIB ? e->GetOutilLib() : nullptr;
        if (!lib) continue;
        b.nom = e->GetNom();
        rangs[lib] = UINT(outils->bibliotheques.size() - 1);
        for (NCOutilLibElement* t : lib->GetElements()) b.outils.push_back(DecritOutil(b.nom, t));
    }
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    const NCOutilLibElement* precedent = nullptr;
    float dernier = -1.0f;
    for (UINT n = 0; n < liste->GetNombre(); ++n) {
        NCConsult::Record* r = liste->GetRecord(n);
        const UINT pas = r->GetNombrePas();
        // Applied before the filter below, so the state goes through the whole recorded sequence
        // and not just this channel's part.
        for (UINT p = 0; p < pas; ++p) r->Applique(p, &etat);
        // The channel's own records, and the moves of every machine at once, which move it too.
        const bool mouvement = NCConsult::ListeRecords::IsMouvement(r);
        const bool global = mouvement && !r->IsCanal();
        if (!global && (!r->IsCanal() || r->GetMachine() != m || r->GetCanal() != c)) continue;
        // A neutral motion is the channel's share of the move of every machine that follows.
        if (r->GetType() == NCConsult::MOUVEMENT_NEUTRE) continue;
        const float t = r->GetTemps(pas - 1);
        const float dt = dernier >= 0.0f && t > dernier ? t - dernier : 0.0f;
        // Time moves on for records without motion too, so their duration is charged to no tool:
        // motions ending at 10 and 15 with another record ending at 12 between them give the
        // second motion 3. The first record adds 0, and so does a time lower than the one reached.
        dernier = std::max(dernier, t);
        if (!mouvement) continue;
        NCEtatMachine* machine = etat.GetEtatMachine(UINT(m));
        NCEtatCanal* canal = machine ? machine->GetEtatCanal(UINT(c)) : nullptr;
        NCOutilLibElement* outil = canal ? canal->m_pOutil : nullptr;
        if (!outil) continue;
        // The first tool counts as a change as well: tools A, A, B, A make 3. Motions without a
        // tool do not reset precedent.
        if (outil != precedent) ++outils->changements;
        precedent = outil;
        auto rang = rangs.find(outil->GetLib());
        if (rang == rangs.end()) continue;
        const std::vector<NCOutilLibElement*>& elements = outil->GetLib()->GetElements();
        // The report list was filled in this same library order, so the position found is the
        // tool's index there. A tool not found gives the end position, which the size test
        // rejects.
        const auto k = std::find(elements.begin(), elements.end(), outil) - elements.begin();
        std::vector<NCOutilRapport>& liste = outils->bibliotheques[rang->second].outils;
        if (size_t(k) >= liste.size()) continue;
        Cumule(liste[size_t(k)], dt, canal->m_avance.m_fAvanceMm, canal->m_broche.m_vitesse.GetFloat(),
               canal->m_compRayon.m_nType, canal->m_nMouvement == 0);
    }
    cache = std::move(outils);
    return cache.get();
}

std::vector<NCProgInfo> NCGammeInfo::GetProgInfo(int m, int c)
{
    std::vector<NCProgInfo> infos;
    if (!m_pGamme) return infos;
    // The call numbers under which each program of the channel ran, to its position.
    std::map<int, size_t> positions;
    int k = 0;
    // One entry per element of the main list, so positions match it; elements that are not
    // programs of this channel keep the defaults of NCProgInfo.
    for (auto* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant()) {
        NCProgInfo& info = infos.emplace_back();
        NCGammeElement* e = n->valeur;
        const bool programme = e && (e->GetType() == NCGammeElement::TYPE_PROGRAMME_ISO ||
                                     e->GetType() == NCGammeElement::TYPE_PROGRAMME_APT);
        if (!programme || e->GetNumeroMachine() != m || e->GetNumeroCanal() != c) continue;
        info.pas = 0;
        info.fin = 0.0f;
        const CString taille = TexteTailleFichier(static_cast<NCGammeProgrammeIso*>(e)->CheminVersionCourante());
        info.taille = taille.IsEmpty() ? CString("0 Ko") : taille;
        // k counts the programs of this channel alone. One program can have several call numbers,
        // all leading to its entry.
        for (int appel : NumerosAppelProgramme(m_pGamme, m, c, k)) positions[appel] = infos.size() - 1;
        ++k;
    }
    NCConsult::ListeRecords* liste = m_pGamme->GetListeRecordsCourante();
    AppelsCanal appels;
    for (UINT n = 0; liste && n < liste->GetNombre(); ++n) {
        const NCConsult::Record* r = liste->GetRecord(n);
        int appel = 0;
        // Programme comes last in the test, so the call stack sees the records of this channel
        // alone.
        if (!r->IsCanal() || r->GetMachine() != m || r->GetCanal() != c || !appels.Programme(r, appel)) continue;
        auto position = positions.find(appel);
        if (position == positions.end()) continue;
        NCProgInfo& info = infos[position->second];
        // Steps add up over the calls while the end is the latest time: calls of 40 and 25 steps
        // ending at 12 and 30 give 65 and 30.
        info.pas += int(r->GetNombrePas());
        info.fin = std::max(info.fin, r->GetTemps(r->GetNombrePas() - 1));
    }
    return infos;
}

void NCGammeInfo::GetNomAxe(int m, int c, int r, CString& nom, int& numero) const
{
    // The answer of every early return below: no machine or controller, a register out of range,
    // no axis behind it, or a name that is not text.
    nom.Empty();
    numero = -1;
    auto* element =
        m_pGamme ? static_cast<NCGammeMachine*>(m_pGamme->GetElement(m, NCGammeElement::TYPE_MACHINE)) : nullptr;
    NCMachineMove* machine = element ? element->GetMachineMove() : nullptr;
    CUlvo* ulvo = machine ? machine->GetUlvoCanal(c) : nullptr;
    if (!ulvo || r < 0 || r >= machine->GetNbRegistres()) return;
    const int axe = machine->GetRegistreAxe(c, r);
    if (axe < 0 || axe >= ulvo->GetDefinition().GetNombreAxes()) return;
    const CValeur& v = ulvo->GetDefinition().GetNomAxe(axe);
    if (!v.IsTexte()) return;
    nom = v.GetChaine();
    numero = axe + 1;
}

int NCGammeInfo::GetElementProgramme(int n) const
{
    if (n < 0 || !m_pGamme) return -1;
    int position = 0;
    for (auto* e = m_pGamme->GetListe().GetPremier(); e; e = e->Suivant(), ++position) {
        const int type = e->valeur ? e->valeur->GetType() : 0;
        // n goes down on programs alone, as the type test comes first. With machine, program,
        // library, program and n = 1, the first program brings n to 0 and the second returns
        // position 3.
        if ((type == NCGammeElement::TYPE_PROGRAMME_ISO || type == NCGammeElement::TYPE_PROGRAMME_APT) && n-- == 0)
            return position;
    }
    return -1;
}

// Counts the programs before cible, starting from 1, and begins again at each element of the two
// DEB_SYNCHRO types. For program, program, such an element, program and cible 4, the number goes
// 2, 3, 1, 2.
int NCGammeInfo::GetNumeroProgramme(int cible) const
{
    int numero = 1, position = 0;
    for (auto* e = m_pGamme ? m_pGamme->GetListe().GetPremier() : nullptr; e && position < cible;
         e = e->Suivant(), ++position) {
        const int type = e->valeur ? e->valeur->GetType() : 0;
        if (type == NCGammeElement::TYPE_PROGRAMME_ISO || type == NCGammeElement::TYPE_PROGRAMME_APT)
            ++numero;
        else if (type == NCGammeElement::TYPE_DEB_SYNCHRO_MACHINE || type == NCGammeElement::TYPE_DEB_SYNCHRO_CANAL)
            numero = 1;
    }
    return numero;
}

const std::vector<InfoErreur>& NCGammeInfo::GetErreurs(int p, int m, int c)
{
    // The answer lives in a member that the next call empties, so a caller that needs it longer
    // must copy it.
    m_erreurs.clear();
    if (!m_pGamme || m < 0 || m >= GetNbMachines()) return m_erreurs;
    // The program (from 0) of each call number of the channel.
    std::map<int, int> programmes;
    // An error reaches its program in three steps: call number to program here, error number to
    // program from the records, then the lines of the error file looked up by that number.
    for (int k = 0; k < m_pGamme->GetNbProgrammes(m, c); ++k)
        for (int appel : NumerosAppelProgramme(m_pGamme, m, c, k)) programmes[appel] = k;
    // The program of each error record of the channel.
    std::map<int, int> erreurs;
    NCConsult::ListeRecords* liste = m_pGamme->GetListeRecordsCourante();
    AppelsCanal appels;
    for (UINT n = 0; liste && n < liste->GetNombre(); ++n) {
        const NCConsult::Record* r = liste->GetRecord(n);
        int appel = 0;
        if (!r->IsCanal() || r->GetMachine() != m || r->GetCanal() != c || !appels.Programme(r, appel)) continue;
        if (r->GetType() != NCConsult::TAG_ERREUR) continue;
        // An error number met again takes the program of its latest record. Programs are stored
        // from 1 here, while p counts from 0.
        auto k = programmes.find(appel);
        if (k != programmes.end())
            erreurs[static_cast<const NCConsult::RecordTagErreur*>(r)->m_nErreur] = k->second + 1;
    }
    NCListeDEvolue<CString> lignes;
    if (!lignes.Lit(GetCheminErreursBande(m, c))) return m_erreurs;
    int lues = 0;
    for (auto* l = lignes.GetPremier(); l && lues++ <= 1000; l = l->Suivant()) {
        const CString& ligne = l->valeur;
        NCLigneErreur lue;
        if (!LitLigneErreur(ligne, lue)) continue;
        InfoErreur e;
        e.machine = lue.machine;
        e.canal = lue.canal;
        e.numero = lue.numero;
        e.message = ligne.Mid(lue.fin + 1);
        auto programme = erreurs.find(e.numero);
        if (programme != erreurs.end()) e.programme = programme->second;
        if (e.programme == p + 1) m_erreurs.push_back(e);
    }
    return m_erreurs;
}

CString NCGammeInfo::GetNomAxeTexte(int m, int c, int r) const
{
    auto* element =
        m_pGamme ? static_cast<NCGammeMachine*>(m_pGamme->GetElement(m, NCGammeElement::TYPE_MACHINE)) : nullptr;
    NCMachineMove* machine = element ? element->GetMachineMove() : nullptr;
    // The dash means no axis behind the register; an axis whose name is not text gives an empty
    // string instead.
    if (!machine || r < 0 || r >= machine->GetNbRegistres() || machine->GetRegistreAxe(c, r) < 0) return "-";
    CString nom;
    int numero = -1;
    GetNomAxe(m, c, r, nom, numero);
    return nom;
}

// The cast truncates towards zero, so the sign is kept: 725 becomes 5 and -370 becomes -10.
float NCGammeInfo::ModuloTour(bool rotatif, float valeur)
{
    return rotatif ? valeur - 360.0f * float(int(valeur * 0.0027777778f)) : valeur;
}

bool NCGammeInfo::SupprimeAxesSansNom(NCListeTabFixe<ValeurAxe>& liste)
{
    NCListeTabFixe<ValeurAxe> gardees(liste.GetTailleBloc());
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if (!liste.Element(i)->nom.IsEmpty()) *gardees.AjouteElement() = *liste.Element(i);
    const bool retire = gardees.GetNombre() != liste.GetNombre();
    if (retire) liste = gardees;
    return retire;
}

NCOutilInfo& NCGammeInfo::Outil(Programme& p, const void* cle)
{
    // The key is the assembly's address, null for motions without a tool, which therefore share
    // one entry. The count taken before the addition is the new element's index.
    auto trouve = p.rangs.find(cle);
    if (trouve != p.rangs.end()) return *p.outils.Element(trouve->second);
    p.rangs[cle] = p.outils.GetNombre();
    return *p.outils.AjouteElement();
}

void NCGammeInfo::Analyse()
{
    if (m_bAnalyse) return;
    // Set before the records are looked for, so a plan without them is not examined again until
    // Invalide.
    m_bAnalyse = true;
    NCConsult::ListeRecords* liste = m_pGamme ? m_pGamme->GetListeRecordsCourante() : nullptr;
    if (!liste) return;
    // The records replayed from the plan's initial state, as a run would apply them.
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    NCTextesProgrammes textes(m_pGamme);
    std::map<Canal, float> derniers; // the time each channel reached
    // The time a channel's record adds: from the time the channel reached to the record's.
    auto Avance = [&derniers](const Canal& canal, float t) {
        // A time that goes back adds nothing and does not lower the time reached: 4, 9, 7, 10 give
        // 0, 5, 0, 1.
        auto dernier = derniers.find(canal);
        const float dt = dernier != derniers.end() && t > dernier->second ? t - dernier->second : 0.0f;
        if (dernier == derniers.end() || t > dernier->second) derniers[canal] = t;
        return dt;
    };
    std::map<Canal, int> courants; // the call each channel's last record belonged to
    // The calls each channel is in: records of the main listing (tool changes among them)
    // belong to the program last called.
    std::map<Canal, std::vector<int>> appels;
    for (UINT n = 0; n < liste->GetNombre(); ++n) {
        NCConsult::Record* r = liste->GetRecord(n);
        const UINT pas = r->GetNombrePas();
        const bool mouvement = NCConsult::ListeRecords::IsMouvement(r);
        const int m = r->GetMachine();
        NCEtatMachine* machine = etat.GetEtatMachine(UINT(m));
        for (UINT p = 0; p < pas; ++p) {
            // The extremes are taken after each step, since a record of several steps may reach
            // its farthest point before the last one.
            r->Applique(p, &etat);
            if (!mouvement || !machine) continue;
            const NCMachinePosition& position = machine->GetPosition();
            std::vector<Registre>& registres = m_registres[m];
            if (registres.size() < position.GetNombre()) registres.resize(position.GetNombre());
            for (UINT k = 0; k < position.GetNombre(); ++k) {
                registres[k].min = std::min(registres[k].min, position.Get(k));
                registres[k].max = std::max(registres[k].max, position.Get(k));
            }
        }
        if (!r->IsCanal()) {
            // A move of every machine at once (channels moving together): each channel's
            // tool moved, within the program that channel is in.
            if (!mouvement) continue;
            for (const auto& [cle, appel] : courants) {
                NCEtatMachine* e = etat.GetEtatMachine(UINT(cle.first));
                NCEtatCanal* canal = e ? e->GetEtatCanal(UINT(cle.second)) : nullptr;
                auto programme = m_programmes.find({cle, appel});
                if (!canal || programme == m_programmes.end()) continue;
                CompteMouvement(*programme->second, *canal, Avance(cle, r->GetTemps(pas - 1)));
            }
            continue;
        }
        const int c = r->GetCanal();
        NCEtatCanal* canal = machine ? machine->GetEtatCanal(UINT(c)) : nullptr;
        if (!canal) continue;
        const auto* rc = static_cast<const NCConsult::RecordCanal*>(r);
        std::vector<int>& pile = appels[{m, c}];
        // Calls and returns leave the loop before Avance, so the time they carry goes to the
        // channel's next record.
        if (r->GetType() == NCConsult::PROG_CALL) {
            pile.push_back(static_cast<const NCConsult::RecordProgCall*>(r)->m_nAppel);
            continue;
        }
        if (r->GetType() == NCConsult::PROG_RET) {
            if (!pile.empty()) pile.pop_back();
            continue;
        }
        const int appel = rc->GetProgramme() != 0 || pile.empty() ? rc->GetProgramme() : pile.back();
        // Results are kept per call and not per program; InfoOutils and ListeChangementsOutil put
        // the calls of a program together.
        std::unique_ptr<Programme>& programme = m_programmes[{{m, c}, appel}];
        if (!programme) programme = std::make_unique<Programme>();
        courants[{m, c}] = appel;
        // A neutral motion is the channel's share of the move of every machine that follows:
        // the time it carries is that move's.
        const float dt = r->GetType() == NCConsult::MOUVEMENT_NEUTRE ? 0.0f : Avance({m, c}, r->GetTemps(pas - 1));
        if (r->GetType() == NCConsult::CHG_TOOL) {
            const auto* chg = static_cast<const NCConsult::RecordChgTool*>(r);
            ++programme->outils.m_nChangementsOutil;
            CString message;
            message = "T" + NumeroAppele(chg->m_pOutil, chg->m_nOutil);
            if (chg->m_pOutil && chg->m_pOutil->GetOutil()) message += " " + chg->m_pOutil->GetOutil()->GetReference();
            // The text is looked up under the record's own program number and not under the call
            // worked out above. When the line is not found, the entry starts with the slash.
            const std::vector<std::string>* lignes = textes.GetLignes(m, c, rc->GetProgramme());
            const int l = rc->GetLigne();
            const CString bloc =
                lignes && l >= 0 && size_t(l) < lignes->size() ? LibelleBloc(CString((*lignes)[size_t(l)])) : CString();
            programme->changements.push_back(bloc + "/" + message);
        }
        // For a record without motion, such as a tool change, the channel's time has moved on but
        // dt goes to no tool.
        if (mouvement) CompteMouvement(*programme, *canal, dt);
    }
}

void NCGammeInfo::CompteMouvement(Programme& programme, const NCEtatCanal& canal, float dt)
{
    NCOutilLibElement* assemblage = canal.m_pOutil;
    NCOutilInfo& info = Outil(programme, assemblage);
    // The identity is set at the tool's first motion in the program. texte1 matters beyond
    // display: InfoOutils merges the calls by it.
    if (!info.utilise) {
        info.utilise = true;
        info.type = assemblage ? 0 : NCOutilInfo::TYPE_AUCUN;
        if (assemblage) {
            info.texte1.Format("%d", assemblage->GetNumero());
            info.texte2 = "T" + NumeroAppele(assemblage, assemblage->GetNumero());
            if (NCOutil* outil = assemblage->GetOutil())
                if (!outil->GetReference().IsEmpty()) info.texte2 += " " + outil->GetReference();
        }
    }
    info.tempsUtilisation += dt;
    // Motion type 0 is the rapid one: its time goes to tempsCumule3 and the method ends, so the
    // feed and speed extremes below describe the other motions alone.
    if (canal.m_nMouvement == 0) {
        info.tempsCumule3 += dt;
        return;
    }
    info.tempsCumule2 += dt;
    const float avance = canal.m_avance.m_fAvanceMm;
    const float broche = canal.m_broche.m_vitesse.GetFloat();
    // The first non-rapid motion sets both extremes; without this the starting values of the entry
    // would take part in the comparison.
    if (!info.coupe) {
        info.coupe = true;
        info.cadenceMin = info.cadenceMax = avance;
        info.programmeMin = info.programmeMax = broche;
    }
    info.cadenceMin = std::min(info.cadenceMin, avance);
    info.cadenceMax = std::max(info.cadenceMax, avance);
    info.programmeMin = std::min(info.programmeMin, broche);
    info.programmeMax = std::max(info.programmeMax, broche);
    // Feed per minute times seconds over 60 gives a length: 90 s at 200 add 300.
    info.integraleCadence += dt * avance / 60.0f;
}

void NCGammeInfo::CalculeCourses(int i, int j, NCListeTabFixe<ValeurAxe>& liste)
{
    liste.Vide();
    Analyse();
    NCGammeMachine* element = m_pGamme ? m_pGamme->GetMachine(i) : nullptr;
    NCMachineMove* machine = element ? element->GetMachineMove() : nullptr;
    if (!machine) return;
    const std::vector<Registre>& registres = m_registres[i];
    for (int r = 0; r < machine->GetNbRegistres(); ++r) {
        NCMachineEntite* entite = machine->GetEntiteRegistre(r);
        if (!entite || entite->GetCanal() != j || entite->GetNom().IsEmpty()) continue;
        ValeurAxe* v = liste.AjouteElement();
        v->nom = entite->GetNom();
        // A register beyond those the replay recorded is given the extremes of a default Registre.
        const Registre valeurs = size_t(r) < registres.size() ? registres[size_t(r)] : Registre();
        v->plusPetite = valeurs.min;
        v->plusGrande = valeurs.max;
    }
}

std::vector<CString> NCGammeInfo::ListeChangementsOutil(int k, int i, int j)
{
    Analyse();
    std::vector<CString> changements;
    for (int appel : NumerosAppelProgramme(m_pGamme, i, j, k)) {
        auto trouve = m_programmes.find({{i, j}, appel});
        if (trouve != m_programmes.end())
            changements.insert(changements.end(), trouve->second->changements.begin(),
                               trouve->second->changements.end());
    }
    return changements;
}

NCListeOutilInfoToutesLib* NCGammeInfo::InfoOutils(int i, int j, int k)
{
    Analyse();
    // The result is built in m_vide and m_pCourante points to it, so the next call overwrites a
    // list the caller still holds. The pointer stays null when no call of the program was
    // recorded.
    m_pCourante = nullptr;
    m_vide.Vide();
    m_vide.m_nChangementsOutil = 0;
    // The calls of the program put together, a tool's figures summed over them.
    std::map<CString, UINT> rangs;
    for (int appel : NumerosAppelProgramme(m_pGamme, i, j, k)) {
        auto trouve = m_programmes.find({{i, j}, appel});
        if (trouve == m_programmes.end()) continue;
        m_pCourante = &m_vide;
        NCListeOutilInfoToutesLib& outils = trouve->second->outils;
        m_vide.m_nChangementsOutil += outils.m_nChangementsOutil;
        for (UINT n = 0; n < outils.GetNombre(); ++n) {
            const NCOutilInfo& o = *outils.Element(n);
            // Tools are matched by assembly number as text; motions without a tool have an empty
            // one and merge together.
            auto rang = rangs.find(o.texte1);
            if (rang == rangs.end()) {
                rangs[o.texte1] = m_vide.GetNombre();
                *m_vide.AjouteElement() = o;
                continue;
            }
            NCOutilInfo& s = *m_vide.Element(rang->second);
            s.tempsUtilisation += o.tempsUtilisation;
            s.tempsCumule2 += o.tempsCumule2;
            s.tempsCumule3 += o.tempsCumule3;
            s.integraleCadence += o.integraleCadence;
            if (o.coupe) {
                // As long as s has no cutting motion its extremes mean nothing, so those of o are
                // taken; coupe is therefore set after the four lines that test it. Minimum feeds
                // of 120 and 80 merge to 80, while 120 stands if the second call made rapid moves
                // alone.
                s.cadenceMin = s.coupe ? std::min(s.cadenceMin, o.cadenceMin) : o.cadenceMin;
                s.cadenceMax = s.coupe ? std::max(s.cadenceMax, o.cadenceMax) : o.cadenceMax;
                s.programmeMin = s.coupe ? std::min(s.programmeMin, o.programmeMin) : o.programmeMin;
                s.programmeMax = s.coupe ? std::max(s.programmeMax, o.programmeMax) : o.programmeMax;
                s.coupe = true;
            }
        }
    }
    return m_pCourante;
}

void NCGammeInfo::SommesTemps(float& a, float& b)
{
    a = b = 0.0f;
    // Relies on an earlier InfoOutils and sums the list built last, a being the non-rapid time and
    // b the rapid one. Without a list both stay 0.
    if (!m_pCourante) return;
    for (UINT n = 0; n < m_pCourante->GetNombre(); ++n) {
        a += m_pCourante->Element(n)->tempsCumule2;
        b += m_pCourante->Element(n)->tempsCumule3;
    }
}

CString NCGammeInfo::FormateDuree(float secondes)
{
    // Each unit is truncated, not rounded: 3725.8 gives 1 hour and leaves 125.8, then 2 minutes
    // and 5 seconds.
    const int h = int(secondes * 0.00027777778f);
    const float reste = secondes - float(h) * 3600.0f;
    const int m = int(reste * 0.016666668f);
    const int r = int(reste - float(m) * 60.0f);
    CString texte;
    if (h != 0)
        texte.Format("%d h %d' %d\"", h, m, r);
    else
        texte.Format("%d' %d\"", m, r);
    return texte;
}

void NCGammeInfo::LignesOptions(CString& moteur, CString& controles) const
{
    CMessage& m = CatalogueMessages;
    NCGammeSimulation* simulation = m_pGamme ? m_pGamme->GetGammeSimulation() : nullptr;
    const int type = simulation ? int(simulation->GetTypeSimulation()) : 0;
    moteur =
        m.GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::OPTIONS_SIMULATION, MsgTableauOutils::MOTEUR) +
        " : " + m.GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::DYNAMIQUE, type) + ".";
    CString liste;
    NCAlerteParam* alertes = simulation ? simulation->GetAlerteParam() : nullptr;
    // d serves both as the detection number and as the offset of its message, so the two
    // numberings have to stay aligned.
    for (int d = NCAlerteParam::DETECTION_CADENCE; alertes && d <= NCAlerteParam::DETECTION_LONGUEUR; ++d) {
        if (!alertes->IsDetection(d)) continue;
        if (!liste.IsEmpty()) liste += ", ";
        liste += m.GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::AUCUN, d);
    }
    controles =
        m.GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::OPTIONS_SIMULATION, MsgTableauOutils::CONTROLES) +
        " : " + (liste.IsEmpty() ? m.GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::AUCUN, 0) : liste) + ".";
}

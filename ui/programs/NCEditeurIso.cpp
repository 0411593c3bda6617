/*
 * Builds the tree of program listings for one machine channel from the records of its run, then
 * searches and reads it. Charge puts the main listing at slot 0 of m_appels and hangs each called
 * program under its caller's link at the calling line, storing the new link at the slot of its
 * call number. Later calls find their caller through those slots, so the order of attachment
 * matters. GetLienAppel turns a call number into a link number, and the search compares matches by
 * display row across the links.
 */
#include "ui/programs/NCEditeurIso.h"

#include "engines/simulation/NCTextesProgrammes.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "services/paths/CheminsUtilisateur.h"

namespace {

// Null when there is no plan, or when the plan has no such machine.
NCMachineMove* MachineMove(NCGamme* gamme, int machine)
{
    NCGammeMachine* element = gamme ? gamme->GetMachine(machine) : nullptr;
    return element ? element->GetMachineMove() : nullptr;
}

// The executed records come first and the decoded ones stand in when there are none; the result is
// null when neither exists. The caller must pass a non-null move.
NCConsult::ListeRecords* StoreCanal(NCMachineMove* move, int canal)
{
    NCConsult::ListeRecords* liste = move->GetListeRecordsExecutee(canal);
    return liste ? liste : move->GetListeRecordsDecodee(canal);
}

} // namespace

void NCEditeurIso::Charge(NCGamme* gamme, int machine, int canal, bool attache)
{
    // The old tree goes before any test, so an early return leaves it empty and not showing the
    // previous channel.
    Vide();
    m_appels.clear();
    m_pGamme = gamme;
    NCMachineMove* move = MachineMove(gamme, machine);
    if (!move || canal < 0 || !move->GetUlvo(canal)) return;
    NCConsult::ListeRecords* liste = StoreCanal(move, canal);
    if (!liste) return;
    m_nCanal = canal;
    m_appels.push_back(SetFichierPrincipal(AjouteFichier(GetCheminAptPrincipal(machine, canal))));

    if (attache) {
        const int m = liste->GetNumeroAppelMax();
        std::vector<NCEditeurIndice> appels;
        for (int i = 1; i <= m; ++i) {
            NCEditeurIndice e;
            e.appel = i;
            liste->ChercheAppel(i, e.appelant, e.ligne);
            appels.push_back(e);
        }
        // By caller, then line: a caller's own link exists before its calls are attached.
        for (size_t i = 1; i < appels.size();) {
            const NCEditeurIndice& a = appels[i - 1];
            const NCEditeurIndice& b = appels[i];
            if (b.appelant < a.appelant || (b.appelant == a.appelant && b.ligne < a.ligne)) {
                std::swap(appels[i - 1], appels[i]);
                if (i > 1) --i;
            } else {
                ++i;
            }
        }
        for (const NCEditeurIndice& e : appels) {
            const NCConsult::RecordProgCall* r = liste->GetRecordAppel(e.appel);
            if (!r) continue;
            // A call whose caller got no link is skipped. It gets no slot either, so the calls
            // below it are dropped too.
            if (e.appelant < 0 || size_t(e.appelant) >= m_appels.size() || !m_appels[size_t(e.appelant)]) continue;
            const int fichier = AjouteFichier(CheminProgrammeAppele(gamme, NomProgrammeAppele(*r)));
            NCTextProgLien* lien = AjouteLien(fichier, m_appels[size_t(e.appelant)], e.ligne);
            if (!lien) continue;
            lien->numero = e.appel;
            // Calls arrive by caller and not by number, so the table may grow past slots still
            // unfilled; these stay null and GetLienAppel passes over them.
            if (m_appels.size() <= size_t(e.appel)) m_appels.resize(size_t(e.appel) + 1, nullptr);
            m_appels[size_t(e.appel)] = lien;
        }
    }
    // The layout is computed once, after all links are attached, and then the position is set and
    // centred.
    CalculeAffichage();
    SetPosition(0, 0);
    CentreLigneCourante();
}

int NCEditeurIso::GetLienAppel(int appel) const
{
    for (const NCTextProgLien* l : m_appels)
        if (l && l->numero == appel) return l->numeroLien;
    // 0 is also the answer for a call that has no link.
    return 0;
}

bool NCEditeurIso::ChercheTexteSuivant(int ligne, int lien, const char* texte, bool motEntier, int& ligneTrouvee,
                                       int& lienTrouve)
{
    // A start of -1, for a position not given or not displayed, lets a match at any row count.
    int depart = -1;
    if (ligne >= 0 && lien >= 0 && !GetLigneAffichage(lien, ligne, depart)) depart = -1;
    bool trouve = false;
    int meilleur = -1;
    for (int i = 0; i < GetNbLiens(); ++i) {
        // The starting link is searched from the line after the position, the others from their
        // first line.
        int l = i == lien ? ligne + 1 : 0;
        int k = i;
        for (;;) {
            int lt = 0, kt = 0;
            if (!RechercheAvant(l, k, texte, motEntier, lt, kt)) break;
            int rang = 0;
            GetLigneAffichage(kt, lt, rang);
            if (rang <= depart) {
                // Passed over: the search goes on from the line after it, in its own link.
                if (!PositionSuivante(kt, lt, true, k, l)) break;
                continue;
            }
            // The first accepted match of each link competes and the topmost row wins: from row
            // 12, matches at rows 40 and 25 give 25.
            if (!trouve || rang < meilleur) {
                trouve = true;
                meilleur = rang;
                ligneTrouvee = lt;
                lienTrouve = kt;
            }
            break;
        }
    }
    return trouve;
}

CString NCEditeurIso::LitLigne(int lien, int ligne)
{
    const NCTextProgLien* l = GetLien(lien);
    // An unknown link, a link without a file and a line that cannot be read all give an empty
    // string, the same as an empty line.
    if (!l || !l->fichier) return CString();
    NCListeProgString une(1);
    l->fichier->LitLignesOrigine(ligne, 1, 0, lien, une);
    return une.GetNombre() ? une.Element(0)->texte : CString();
}

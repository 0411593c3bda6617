/*
 * Writes an RTF report on the current plan: its programs with their tool changes and tools, its
 * channels with totals and axis travels, and the simulation results. Construit picks a simulation
 * summary, then writes the header, the sections whose display fields are on, and the ending.
 * SectionProgrammes has to come before SectionCanaux, because its blocks feed the counters and
 * times that the channel section prints. The sections share one NCGammeInfo. Machine i, channel j
 * and program k count from 0 in the code and from 1 in the text.
 */
#include "ui/panels/NCDocumentInfo.h"

#include <ctime>

#include "core/files/TexteValeurs.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "machine/running/NCMachineMove.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeProgrammeIso.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CWinApp.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/programs/ElementsInfo.h"
#include "ui/programs/NCInfoProgramme.h"
#include "ui/programs/NCResumeSimulation.h"
#include "ui/reports/NCGammeInfo.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

CString Reel(float v) { return TexteReel(v); }

CString Entier(int v) { return TexteEntier(v); }

// One decimal, for the times and rates of the tool table.
CString Dixieme(float v)
{
    CString t;
    t.Format("%.1f", double(v));
    return t;
}

CString LigneCompte(const CString& libelle, int n)
{
    CString t;
    // The cast matters: Format takes variable arguments, so the string has to be passed as a plain
    // character pointer. A label "Outils" with 3 gives "Outils : 3".
    t.Format("%s : %d", LPCTSTR(libelle), n);
    return t;
}

CString LigneTexte(const CString& libelle, const CString& valeur) { return libelle + " : " + valeur; }

// Frames the number with two messages: the one chosen by cle before it, the common ending after
// it. Callers pass a number that already counts from 1.
CString NonSimule(int cle, int n)
{
    CString t;
    t.Format("%s %d %s", LPCTSTR(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_NON_SIMULE, cle)),
             n,
             LPCTSTR(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_NON_SIMULE,
                                MsgTableauOutils::NON_SIMULE)));
    return t;
}

bool Affiche(UINT champ) { return IsInfoProgrammeAffichee(champ); }

} // namespace

void NCDocumentInfo::Ligne(const CString& texte)
{
    // Each body line opens its own paragraph, so it does not depend on the style that a title or a
    // table set before it.
    DebutParagraphe(POLICE_ARIAL, 10, COULEUR_NOIR, GAUCHE, 1500, false, false);
    EcritLigne(texte, COULEUR_NOIR, false, false, false);
}

void NCDocumentInfo::TitreSection(const CString& texte)
{
    DebutParagraphe(POLICE_ARIAL, 14, COULEUR_BLEU, GAUCHE, 1500, false, false);
    EcritLigne(texte, COULEUR_BLEU, false, false, true);
    LignesVides(1);
}

// Gives 0 when the plan, the machine or its running part is missing. Loops bounded by this count
// therefore run their bodies only with a plan and a running machine, which is why those bodies use
// m_pGamme without testing it.
int NCDocumentInfo::GetNbCanaux(int i) const
{
    NCGammeMachine* machine = m_pGamme ? m_pGamme->GetMachine(i) : nullptr;
    NCMachineMove* marche = machine ? machine->GetMachineMove() : nullptr;
    return marche ? marche->GetNbCanaux() : 0;
}

void NCDocumentInfo::Construit()
{
    NCResumeSimulation resume;
    // The live simulation comes first. The kept summary is used only when there is no simulation
    // object at all; a simulation that yields no summary leaves source null, and the results
    // section is then skipped. The local summary outlives the call that receives its address.
    const NCResumeSimulation* source = resume.Remplit(GetSimulation()) ? &resume : nullptr;
    if (!source && !GetSimulation()) source = GetServicesSimulation().GetResumeSimulationGarde();
    Construit(source);
}

void NCDocumentInfo::Construit(const NCResumeSimulation* resume)
{
    // The plan and its machine count are read again on each build, since every section relies on
    // these two members.
    m_pGamme = GetGammeCourante();
    m_nMachines = m_pGamme ? m_pGamme->GetNbMachines() : 0;
    // Shows the wait cursor until this method returns.
    CWaitCursor attente;
    SetStyle(POLICE_ARIAL, 10, COULEUR_NOIR, GAUCHE, 1500, false, false);
    EcritEntete();
    DebutParagraphe(POLICE_ARIAL, 12, COULEUR_BLEU, GAUCHE, 1500, true, true);
    NCGammeInfo donnees(m_pGamme);
    if (Affiche(NCInfoProgramme::CHAMP_SECTION_PROGRAMMES)) {
        SectionProgrammes(donnees);
        LignesVides(1);
    }
    // The plan test is needed here, although without a plan the machine count is 0 and the loops
    // would not run: the section would still write its title.
    if (Affiche(NCInfoProgramme::CHAMP_SECTION_CANAUX) && m_pGamme) {
        SectionCanaux(donnees);
        LignesVides(1);
    }
    // The results come last, and a null summary is handled inside the section.
    if (Affiche(NCInfoProgramme::CHAMP_SECTION_RESULTATS)) SectionResultats(donnees, resume);
    EcritFin();
}

void NCDocumentInfo::EnteteCanal(int i, int j)
{
    NCGammeMachine* machine = m_pGamme ? m_pGamme->GetMachine(i) : nullptr;
    if (!machine) return;
    CString nom = machine->GetNom();
    // Cuts the machine name at its first dot, so "tour.v2.mch" is shown as "tour". A name without
    // a dot stays whole.
    if (nom.Find('.') >= 0) nom = nom.Left(nom.Find('.'));
    CString texte;
    texte.Format("%s%d : %s , %s%d",
                 LPCTSTR(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN,
                                    MsgTableauOutils::MACHINE)),
                 i + 1, LPCTSTR(nom),
                 LPCTSTR(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN,
                                    MsgTableauOutils::CANAL)),
                 j + 1);
    DebutParagraphe(POLICE_ARIAL, 12, COULEUR_BLEU, GAUCHE, 1500, false, false);
    EcritLigne(texte, COULEUR_BLEU, false, false, false);
    LignesVides(1);
}

void NCDocumentInfo::LigneProgramme(int k, int i, int j)
{
    // GetProgramme counts programs from 1, hence k + 1. The cast gives null for a missing program
    // as well as for one that is not an ISO program, and no heading is written in either case.
    auto* programme = dynamic_cast<NCGammeProgrammeIso*>(m_pGamme ? m_pGamme->GetProgramme(k + 1, i, j) : nullptr);
    if (!programme) return;
    // RTF escapes: the tab shows the path as it is.
    CString chemin = programme->CheminVersionCourante();
    // Backslashes must be doubled before the braces are escaped; in the other order the
    // backslashes added for the braces would be doubled too. The path C:\a{1}.nc becomes
    // C:\\a\{1\}.nc in the RTF source.
    chemin.Replace("\\", "\\\\");
    chemin.Replace("{", "\\{");
    chemin.Replace("}", "\\}");
    CString texte;
    texte.Format("%s%d : %s",
                 LPCTSTR(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN,
                                    MsgTableauOutils::PROGRAMME)),
                 k + 1, LPCTSTR(chemin));
    DebutParagraphe(POLICE_ARIAL, 12, COULEUR_BLEU, GAUCHE, 1500, false, false);
    EcritLigne(texte, COULEUR_BLEU, false, false, false);
    LignesVides(1);
}

bool NCDocumentInfo::MachineSimulee(int i, int j) const
{
    NCGammeMachine* machine = m_pGamme ? m_pGamme->GetMachine(i) : nullptr;
    NCMachineMove* marche = machine ? machine->GetMachineMove() : nullptr;
    // The plan ran when its records exist.
    return marche && machine->IsCharge() && m_pGamme->GetListeRecordsCourante() && j < marche->GetNbCanaux() &&
           marche->GetUlvoCanal(j);
}

bool NCDocumentInfo::ProgrammeSimule(int i, int j, int k) const
{
    // A program counts as simulated when it is loaded itself and its channel passes
    // MachineSimulee.
    NCGammeElement* programme = m_pGamme ? m_pGamme->GetProgramme(k + 1, i, j) : nullptr;
    return programme && programme->IsCharge() && MachineSimulee(i, j);
}

void NCDocumentInfo::SectionProgrammes(NCGammeInfo& donnees)
{
    TitreSection(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN,
                            MsgTableauOutils::PROGRAMMES_PLAN));
    for (int i = 0; i < m_nMachines; ++i) {
        const int n = GetNbCanaux(i);
        for (int j = 0; j < n; ++j) {
            EnteteCanal(i, j);
            const int p = m_pGamme->GetNbProgrammes(i, j);
            for (int k = 0; k < p; ++k) {
                // A program that was not simulated gets a one-line notice in place of its block,
                // so the numbering in the report has no gaps.
                if (ProgrammeSimule(i, j, k))
                    BlocProgramme(donnees, k, i, j);
                else
                    Ligne(NonSimule(MsgTableauOutils::NON_SIMULE_PROGRAMME, k + 1));
                // Separates neighbouring programs without trailing space: three programs get two
                // gaps.
                if (k < p - 1) LignesVides(2);
            }
        }
    }
}

// Writes the heading of one program, then the tool changes and the tools used, each under its own
// display field. With a field off, its part is neither written nor counted, so the totals in the
// channel section cover just what was reported here.
void NCDocumentInfo::BlocProgramme(NCGammeInfo& donnees, int k, int i, int j)
{
    LigneProgramme(k, i, j);
    if (Affiche(NCInfoProgramme::CHAMP_CHANGEMENTS_OUTIL)) {
        const std::vector<CString> changements = donnees.ListeChangementsOutil(k, i, j);
        const int c = int(changements.size());
        Ligne(LigneCompte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_CHANGEMENTS_OUTIL,
                                     MsgTableauOutils::CHANGEMENTS_OUTIL),
                          c));
        Ajoute(m_nChangements, c);
        if (c > 0) LignesVides(1);
        EcritLignesBloc(changements);
    }
    if (Affiche(NCInfoProgramme::CHAMP_OUTILS_UTILISES)) {
        // InfoOutils can return null; the count then shows 0 and the line for the tool changes
        // stays empty.
        NCListeOutilInfoToutesLib* outils = donnees.InfoOutils(i, j, k);
        const int u = outils ? outils->GetNbOutilsUtilises() : 0;
        LignesVides(1);
        Ligne(LigneCompte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_OUTILS_UTILISES,
                                     MsgTableauOutils::OUTILS_UTILISES),
                          u));
        Ajoute(m_nOutils, u);
        Ligne(outils ? LigneCompte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_OUTILS_UTILISES,
                                              MsgTableauOutils::CHANGEMENTS_OUTIL_COMPTES),
                                   outils->m_nChangementsOutil)
                     : CString());
        LignesVides(1);
        Ligne(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::TABLEAU_OUTILS, 0));
        LignesVides(1);
        // TableauOutils takes no indices and reads the current tool information held by donnees,
        // so it has to follow the InfoOutils call made for this program.
        TableauOutils(donnees);
    }
}

// Splits each text at its first slash into a block label and a message, set apart by a tab.
// "N120/T5" gives "N120", a tab and "T5". A text with no slash, or with nothing before it, gets
// dashes as its label; later slashes stay in the message.
void NCDocumentInfo::EcritLignesBloc(const std::vector<CString>& textes)
{
    for (const CString& texte : textes) {
        const int barre = texte.Find('/');
        const CString bloc = barre >= 0 ? texte.Left(barre) : CString();
        const CString message = barre >= 0 ? texte.Mid(barre + 1) : texte;
        Ligne(bloc.IsEmpty() ? " -------\t" + message : bloc + "\t" + message);
    }
}

// Prints a summary for each simulated channel. The tool change count, the tool count and the times
// come from members filled while the program section was written, not from a new calculation.
void NCDocumentInfo::SectionCanaux(NCGammeInfo& donnees)
{
    TitreSection(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN,
                            MsgTableauOutils::CANAUX_PLAN));
    PourCanauxSimules([&](int i, int j) {
        Ligne(LigneCompte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES,
                                     MsgTableauOutils::PROGRAMMES),
                          m_pGamme->GetNbProgrammes(i, j)));
        Ligne(LigneCompte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES,
                                     MsgTableauOutils::CHANGEMENTS_OUTIL_TOTAL),
                          m_nChangements));
        Ligne(LigneCompte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES,
                                     MsgTableauOutils::OUTILS_UTILISES_TOTAL),
                          m_nOutils));
        LignesVides(1);
        // No null tests are needed on this chain: PourCanauxSimules calls the block only after
        // MachineSimulee has found the machine and its running part.
        NCMachineMove* marche = m_pGamme->GetMachine(i)->GetMachineMove();
        if (NCStatistiqueCanal* statistique = marche->GetStatistique(j)) {
            NCListeTabFixe<int>& numeros = statistique->m_outils;
            const int c = int(numeros.GetNombre());
            Ligne(LigneCompte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES,
                                         MsgTableauOutils::OUTILS_APPELES_CANAL),
                              c));
            CString liste = GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES,
                                       MsgTableauOutils::NUMEROS) +
                            " : ";
            for (int e = 0; e < c; ++e) {
                CString numero;
                numero.Format("%d", *numeros.Element(UINT(e)));
                // Commas between the numbers and a full stop after the last: 1, 4 and 7 give "1,
                // 4, 7. ". An empty list leaves the label alone.
                liste += numero + (e < c - 1 ? ", " : ". ");
            }
            Ligne(liste);
        }
        LignesVides(1);
        Ligne(LigneTexte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES,
                                    MsgTableauOutils::TEMPS_USINAGE),
                         NCGammeInfo::FormateDuree(float(m_nTempsA))));
        Ligne(LigneTexte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES,
                                    MsgTableauOutils::TEMPS_RAPIDE),
                         NCGammeInfo::FormateDuree(float(m_nTempsB))));
        LignesVides(1);
        Ligne(LigneTexte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES,
                                    MsgTableauOutils::TEMPS_TOTAL),
                         NCGammeInfo::FormateDuree(float(m_nTempsA + m_nTempsB))));
        LignesVides(1);
        Ligne(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COURSES_AXES, 0));
        LignesVides(1);
        TableauCourses(donnees, i, j);
    });
}

// Writes the options the simulation ran with, then one result block for each program of each
// simulated channel. Without a summary not even the title appears.
void NCDocumentInfo::SectionResultats(NCGammeInfo& donnees, const NCResumeSimulation* resume)
{
    if (!resume) return;
    TitreSection(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN,
                            MsgTableauOutils::RESULTATS_SIMULATION));
    DebutParagraphe(POLICE_ARIAL, 12, COULEUR_BLEU, GAUCHE, 1500, false, false);
    EcritLigne(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::OPTIONS_SIMULATION, 0), COULEUR_BLEU, false,
               false, false);
    LignesVides(1);
    CString moteur, controles;
    // Fills both texts in one call, so it must run before either line is written.
    donnees.LignesOptions(moteur, controles);
    Ligne(moteur);
    Ligne(controles);
    LignesVides(1);
    PourCanauxSimules([&](int i, int j) {
        const int p = m_pGamme->GetNbProgrammes(i, j);
        for (int k = 0; k < p; ++k) {
            // Unlike the program section, this loop does not ask whether the single program was
            // simulated; the channel test made by PourCanauxSimules is enough to get a block.
            BlocResultats(*resume, k, i, j);
            if (k < p - 1) LignesVides(2);
        }
    });
}

// Common walk of the channel and result sections: it writes the channel heading and then calls
// bloc(i, j). A channel that was not simulated gets a notice with the machine number instead, so a
// machine with two such channels gives that notice twice.
void NCDocumentInfo::PourCanauxSimules(const std::function<void(int, int)>& bloc)
{
    for (int i = 0; i < m_nMachines; ++i) {
        const int n = GetNbCanaux(i);
        for (int j = 0; j < n; ++j) {
            if (!MachineSimulee(i, j)) {
                Ligne(NonSimule(MsgTableauOutils::NON_SIMULE_MACHINE, i + 1));
                continue;
            }
            EnteteCanal(i, j);
            bloc(i, j);
        }
    }
}

void NCDocumentInfo::BlocResultats(const NCResumeSimulation& resume, int k, int i, int j)
{
    LigneProgramme(k, i, j);
    Ligne(
        GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_SIMULATION, MsgTableauOutils::SIMULATION) +
        resume.m_sNom);
    LignesVides(1);
    std::vector<CString> alertes;
    // The alerts are gathered before anything is written about them, because their count is
    // printed ahead of the list.
    resume.ListeAlertes(m_pGamme, i, j, k, alertes);
    Ligne(LigneCompte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_ALERTES_COLLISIONS,
                                 MsgTableauOutils::ALERTES_COLLISIONS),
                      int(alertes.size())));
    LignesVides(1);
    EcritLignesBloc(alertes);
    if (!alertes.empty()) LignesVides(1);
    // The position depends on the channel and not on k, so the programs of one channel share it.
    LignePosition(resume, i, j);
    TableauVolumes(resume, i, j, k);
    TableauCollisions(resume, i, j, k);
}

// Writes where the simulation stands: a finished one gets the end message and a time, any other
// the program and block at the cursor. The time is the local clock when this line is written, not
// a time stored in the summary.
void NCDocumentInfo::LignePosition(const NCResumeSimulation& resume, int i, int j)
{
    char heure[16] = "";
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    std::strftime(heure, sizeof heure, "%H:%M:%S", &local);
    if (resume.m_bFin) {
        Ligne(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_SIMULATION,
                         MsgTableauOutils::FIN_SIMULATION) +
              heure);
        return;
    }
    // Works on a copy, since the summary is constant and SetListe changes the cursor. The copy
    // must be bound to the plan's current record list before the program and block are looked up;
    // without a list both lookups are skipped.
    NCConsult::Indice curseur = resume.m_curseur;
    NCConsult::ListeRecords* liste = m_pGamme ? m_pGamme->GetListeRecordsCourante() : nullptr;
    curseur.SetListe(liste);
    NCTextesProgrammes textes(m_pGamme);
    CString bloc = liste ? LibelleBloc(textes.GetTexteBloc(curseur)) : CString();
    // An empty label and the label "N-1" are both shown as a dash.
    if (bloc.IsEmpty() || bloc == "N-1") bloc = CString("-");
    // The program at the cursor: the plan's program that its call names, counted among the
    // plan's programs; the call number itself when no program of the plan is named.
    const int appel = liste ? curseur.GetProgramme(i, j) : 0;
    int ordinal = appel;
    const NCConsult::RecordProgCall* record = liste ? liste->GetRecordAppel(appel) : nullptr;
    if (record && m_pGamme) {
        const CString nom = NomProgrammeAppele(*record);
        int rang = 0;
        for (UINT n = 0; n < m_pGamme->GetNombre(); ++n) {
            NCGammeElement* e = m_pGamme->GetElementPosition(int(n));
            if (!e || (e->GetType() != NCGammeElement::TYPE_PROGRAMME_ISO &&
                       e->GetType() != NCGammeElement::TYPE_PROGRAMME_APT))
                continue;
            // Only ISO and APT programs advance the rank, so it is a position among programs and
            // not among all plan elements. For a tool library, program A and program B, a call to
            // "b" gives 2, as case is ignored. The first matching name wins.
            ++rang;
            if (e->GetNom().CompareNoCase(nom) == 0) {
                ordinal = rang;
                break;
            }
        }
    }
    CString texte;
    texte.Format("%s %s %s%d %s%s",
                 LPCTSTR(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_SIMULATION,
                                    MsgTableauOutils::ARRET)),
                 heure,
                 LPCTSTR(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_SIMULATION,
                                    MsgTableauOutils::PROGRAMME_2)),
                 ordinal,
                 LPCTSTR(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_SIMULATION,
                                    MsgTableauOutils::BLOC)),
                 LPCTSTR(bloc));
    Ligne(texte);
}

// Writes the tool table of the program last loaded into donnees, then its time totals, and adds
// these to the report's running times. With no tools it returns early, and nothing is added.
void NCDocumentInfo::TableauOutils(NCGammeInfo& donnees)
{
    NCListeOutilInfoToutesLib* outils = donnees.GetInfoOutilsCourante();
    if (!outils || outils->GetNombre() == 0) return;
    float a = 0.0f, b = 0.0f;
    donnees.SommesTemps(a, b);
    // Two heading rows, titles above units or subtitles. The second row is blank in its first and
    // last cells, so both rows have the ten columns of the data rows.
    NCTableauTextes tableau(2);
    for (int c = 1; c <= 10; ++c)
        tableau[0].push_back(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::TABLEAU_OUTILS, c));
    tableau[1].push_back(CString());
    for (int c = 2; c <= 9; ++c)
        tableau[1].push_back(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_MIN, c));
    tableau[1].push_back(CString());
    // One sixtieth, to turn seconds into minutes: 90 is shown as 1.5.
    const float minute = 0.016666668f;
    for (UINT n = 0; n < outils->GetNombre(); ++n) {
        const NCOutilInfo& o = *outils->Element(n);
        const float utilisation = o.tempsUtilisation * minute;
        // The cells must follow the order of the ten titles. A third cumulated time of exactly
        // zero leaves its cell blank. The mean rate is the integral divided by the minutes of use,
        // so 3000 over 1.5 minutes gives 2000.0; the test on utilisation avoids a division by zero
        // for a tool that was never used.
        tableau.push_back(
            {o.texte2, Dixieme(utilisation), Dixieme(o.tempsCumule2 * minute),
             o.tempsCumule3 == 0.0f ? CString() : Dixieme(o.tempsCumule3 * minute), Dixieme(o.cadenceMin),
             Dixieme(o.cadenceMax), Dixieme(utilisation > 0.0f ? o.integraleCadence / utilisation : 0.0f),
             Dixieme(o.programmeMin), Dixieme(o.programmeMax),
             o.type == NCOutilInfo::TYPE_AUCUN
                 ? GetMessage(2, MsgLimitesAxes::GROUPE, MsgLimitesAxes::RUBRIQUE_SANS_OUTIL,
                              MsgLimitesAxes::SANS_OUTIL)
                 : GetMessage(2, MsgLimitesAxes::GROUPE, MsgLimitesAxes::RUBRIQUE_SANS_OUTIL, MsgLimitesAxes::OUTIL)});
    }
    SetStyleEntete(POLICE_ARIAL, 10, COULEUR_BLEU, CENTRE, 1500, false, false);
    SetStyle(POLICE_ARIAL, 10, COULEUR_AUTO, DROITE, 0, false, false);
    EcritTableau(tableau, COULEUR_NOIR);
    // Leaves the right-aligned cell style before the lines that follow the table.
    DebutParagraphe(POLICE_ARIAL, 10, COULEUR_NOIR, GAUCHE, 1500, false, false);
    LignesVides(1);
    Ligne(LigneTexte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_TEMPS_USINAGE,
                                MsgTableauOutils::TEMPS_USINAGE_2),
                     NCGammeInfo::FormateDuree(a)));
    Ligne(LigneTexte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_TEMPS_USINAGE,
                                MsgTableauOutils::TEMPS_RAPIDE_2),
                     NCGammeInfo::FormateDuree(b)));
    LignesVides(1);
    Ligne(LigneTexte(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_TEMPS_USINAGE,
                                MsgTableauOutils::TEMPS_TOTAL_2),
                     NCGammeInfo::FormateDuree(a + b)));
    // The times are cut to whole units before they are added, so 90.7 counts as 90 in the channel
    // totals, while the lines above are formatted from the uncut values.
    Ajoute(m_nTempsA, int(a));
    Ajoute(m_nTempsB, int(b));
}

// Writes one row for each axis with its smallest and largest value. There is no early return here:
// a channel without axes still gets the heading row.
void NCDocumentInfo::TableauCourses(NCGammeInfo& donnees, int i, int j)
{
    NCTableauTextes tableau(1);
    for (int c = 2; c <= 4; ++c)
        tableau[0].push_back(GetMessage(2, MsgLimitesAxes::GROUPE, MsgLimitesAxes::RUBRIQUE_AXE, c));
    NCListeTabFixe<ValeurAxe> courses(100);
    donnees.CalculeCourses(i, j, courses);
    for (UINT e = 0; e < courses.GetNombre(); ++e) {
        const ValeurAxe& v = *courses.Element(e);
        tableau.push_back({v.nom, Reel(v.plusPetite), Reel(v.plusGrande)});
    }
    SetStyleEntete(POLICE_ARIAL, 10, COULEUR_BLEU, CENTRE, 1500, false, false);
    SetStyle(POLICE_ARIAL, 10, COULEUR_AUTO, DROITE, 0, false, false);
    EcritTableau(tableau, COULEUR_NOIR);
    // Restores the left-aligned body style, which the right-aligned numbers of the table had
    // replaced.
    SetStyle(POLICE_ARIAL, 10, COULEUR_NOIR, GAUCHE, 1500, false, false);
}

void NCDocumentInfo::TableauVolumes(const NCResumeSimulation& resume, int i, int j, int k)
{
    NCListeTabFixe<VolumeInfo> volumes(100);
    // Nothing is written, not even the title, when the summary has no volumes for this program.
    if (!resume.ListeVolumes(m_pGamme, i, j, k, volumes) || volumes.GetNombre() == 0) return;
    LignesVides(1);
    Ligne(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::VOLUME_ENLEVE, 0));
    LignesVides(1);
    NCTableauTextes tableau(2);
    tableau[0] = {GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::VOLUME_ENLEVE, MsgTableauOutils::OUTIL),
                  GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::VOLUME_ENLEVE, MsgTableauOutils::VOLUME)};
    tableau[1] = {CString(),
                  GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::VOLUME_ENLEVE, MsgTableauOutils::CM3)};
    float somme = 0.0f;
    for (UINT e = 0; e < volumes.GetNombre(); ++e) {
        const VolumeInfo& v = *volumes.Element(e);
        // Cubic millimetres to cubic centimetres: 2500 becomes 2.5. The total adds these converted
        // values rather than the printed texts.
        const float cm3 = v.volume * 0.001f;
        somme += cm3;
        tableau.push_back({Entier(v.outil), Reel(cm3)});
    }
    SetStyleEntete(POLICE_ARIAL, 10, COULEUR_BLEU, GAUCHE, 1500, false, false);
    SetStyle(POLICE_ARIAL, 10, COULEUR_NOIR, GAUCHE, 0, false, false);
    EcritTableau(tableau, COULEUR_NOIR);
    LignesVides(1);
    CString total;
    total.Format(
        "%s : %s %s",
        LPCTSTR(
            GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::VOLUME_ENLEVE, MsgTableauOutils::VOLUME_TOTAL)),
        LPCTSTR(Reel(somme)),
        LPCTSTR(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::VOLUME_ENLEVE, MsgTableauOutils::CM3)));
    Ligne(total);
}

void NCDocumentInfo::TableauCollisions(const NCResumeSimulation& resume, int i, int j, int k)
{
    NCListeTabFixe<ClsbInfo> collisions(100);
    // As with the volumes, a program without collisions gets neither title nor table.
    if (!resume.ListeCollisions(m_pGamme, i, j, k, collisions) || collisions.GetNombre() == 0) return;
    LignesVides(1);
    Ligne(GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COLLISIONS_OUTIL, 0));
    LignesVides(1);
    NCTableauTextes tableau(1);
    tableau[0] = {
        GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COLLISIONS_OUTIL, MsgTableauOutils::OUTIL_2),
        GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COLLISIONS_OUTIL, MsgTableauOutils::ELEMENT),
        GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COLLISIONS_OUTIL, MsgTableauOutils::DEBUT),
        GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COLLISIONS_OUTIL, MsgTableauOutils::FIN)};
    for (UINT e = 0; e < collisions.GetNombre(); ++e) {
        const ClsbInfo& c = *collisions.Element(e);
        // One row for each collision: the tool, the element it met, and the start and end values,
        // in the order of the four titles.
        tableau.push_back({Entier(c.outil), c.element, Reel(c.debut), Reel(c.fin)});
    }
    SetStyleEntete(POLICE_ARIAL, 8, COULEUR_BLEU, GAUCHE, 1500, false, false);
    SetStyle(POLICE_ARIAL, 8, COULEUR_NOIR, GAUCHE, 0, false, false);
    EcritTableau(tableau, COULEUR_NOIR);
    LignesVides(1);
}

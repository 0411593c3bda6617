// The program information page of one channel at one state of the run: the information
// pane's status tab and its printout.
#include <algorithm>

#include "controller/ulvo/CUlvo.h"
#include "core/files/TexteValeurs.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "services/application/ObjetsProgramme.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/reports/NCDocumentStatut.h"
#include "ui/programs/NCInfoProgramme.h"
#include "ui/programs/NCResumeSimulation.h"
#include "ui/reports/NCGammeInfo.h"

namespace {

// The user's program-information items: which are shown. Their labels come from the
// catalogue as it reads now: the user's list is made before the catalogue is loaded.
class Items {
public:
    // The user's list is borrowed and decides what is shown; m_libelles belongs to this object and
    // supplies the texts. The same item number n indexes both.
    Items() : m_pListe(ListeInfoProgrammeCourante()) {}

    bool Affiche(UINT n) { return m_pListe->IsAffiche(n); }
    const CString& Libelle(UINT n) { return m_libelles.champs.Element(n)->libelle; }
    const CString& Partie(UINT n, int p) { return m_libelles.champs.Element(n)->parties[p]; }

private:
    NCInfoProgramme* m_pListe;
    NCInfoProgramme m_libelles;
};

// The format must hold exactly one int conversion, since nothing checks it against n.
CString Texte(const char* format, int n)
{
    CString t;
    t.Format(format, n);
    return t;
}

CString Trois(const char* format, const NCVecteur3D& v)
{
    CString t;
    t.Format(format, double(v.x), double(v.y), double(v.z));
    return t;
}

// Copies the vector into the plain array of three floats that AjouteRepere takes.
void Vecteur(const NCVecteur3D& v, float f[3])
{
    f[0] = v.x;
    f[1] = v.y;
    f[2] = v.z;
}

} // namespace

// The index m selects both the plan's machine element and the machine's state, so plan and state
// must come from the same run. Each section writes its title, then its lines, and each line is
// dropped when the user's item is off.
void NCGammeInfo::AfficheInfoProgramme(NCEtat& etat, int m, int c, NCDocumentStatut& document)
{
    // Each pointer in this chain is fetched only if the one before it exists, so the single test
    // on canal further down covers them all. The sign tests on m and c come before the casts
    // because a negative index would turn into a huge UINT.
    auto* element =
        m_pGamme ? static_cast<NCGammeMachine*>(m_pGamme->GetElement(m, NCGammeElement::TYPE_MACHINE)) : nullptr;
    NCMachineMove* move = element ? element->GetMachineMove() : nullptr;
    NCMachine* definition = move ? move->GetMachine() : nullptr;
    NCEtatMachine* machine = definition && m >= 0 ? etat.GetEtatMachine(UINT(m)) : nullptr;
    NCEtatCanal* canal = machine && c >= 0 ? machine->GetEtatCanal(UINT(c)) : nullptr;
    // Leaves before anything is written, so a refused call adds nothing to the document. The head
    // state tested here is dereferenced later for the head frame.
    if (!canal || !machine->GetAttributTete(canal->m_nTete)) return;
    Items items;
    // The item n that switches the line is separate from its label, which may be a part of that
    // item or come from another one. The arguments are evaluated even when the item is off, so
    // they must be valid whatever the user chose.
    const auto ligne = [&](UINT n, const CString& libelle, const CString& valeur) {
        if (items.Affiche(n)) document.AjouteItem(libelle, valeur, false);
    };
    // Titles do not look at the user's choice: a section keeps its heading even when all its lines
    // are hidden.
    const auto titre = [&](UINT n) { document.Titre(items.Libelle(n)); };
    // Turns the three registers of a triad into axis names; the format needs three %s. A register
    // the channel does not use gives "-", so a triad whose third register is unused reads "X , Y ,
    // -".
    const auto axes = [&](const char* format, const NCConsult::Triedre& t) {
        CString texte;
        texte.Format(format, LPCTSTR(GetNomAxeTexte(m, c, t.GetAxe(0))), LPCTSTR(GetNomAxeTexte(m, c, t.GetAxe(1))),
                     LPCTSTR(GetNomAxeTexte(m, c, t.GetAxe(2))));
        return texte;
    };
    const int mvt = canal->m_nMouvement;

    document.DebutParagraphe(NCDocumentRtf::POLICE_ARIAL, 10, NCDocumentRtf::COULEUR_NOIR, NCDocumentRtf::GAUCHE, 1500,
                             false, false);
    titre(1);
    ligne(1, "", canal->m_commentaire);

    titre(2);
    NCOutilLibElement* assemblage = canal->m_pOutil;
    NCOutil* outil = assemblage ? assemblage->GetOutil() : nullptr;
    // The number the program's T word selects: the tool's own, not the assembly's place in its library.
    if (assemblage)
        ligne(3, items.Partie(3, 0), Texte("%d", outil ? int(outil->GetNum()) : assemblage->GetNumero()));
    else
        ligne(3, items.Partie(3, 1), "");
    // An assembly may be mounted without a tool. The number then falls back on the assembly's own,
    // and the reference and type lines are left out.
    if (outil) {
        ligne(4, items.Libelle(4), outil->GetReference());
        ligne(5, items.Libelle(5), CatalogueMessages.GetMessageTexte(outil->GetCleNomType()));
    }

    titre(6);
    // Movement codes do not follow the order of the item's parts: 0 and 1 share part 0, 2 takes
    // part 2, 3 takes part 1 and 4 takes part 3. Any other code gives -1 and the line is omitted.
    const int interpolation = mvt == 0 || mvt == 1 ? 0 : mvt == 2 ? 2 : mvt == 3 ? 1 : mvt == 4 ? 3 : -1;
    if (interpolation >= 0) ligne(7, items.Libelle(7), items.Partie(8, interpolation));
    ligne(9, items.Libelle(9), items.Partie(10, mvt != 0 ? 0 : 1));
    ligne(11, items.Libelle(11), items.Partie(12, (canal->m_flag & 1) ? 1 : 0));

    titre(13);
    const NCVitesseBroche& broche = canal->m_broche;
    // Codes 7, 8 and 0 become parts 0, 1 and 2; another code omits the direction line. Speed and
    // mode follow for 7 and 8 alone, so code 0 shows its direction and nothing more.
    const int sens = broche.m_nSens == 7 ? 0 : broche.m_nSens == 8 ? 1 : broche.m_nSens == 0 ? 2 : -1;
    if (sens >= 0) ligne(14, items.Libelle(14), items.Partie(15, sens));
    if (sens == 0 || sens == 1) {
        CString vitesse = "undef";
        if (broche.m_vitesse.IsDefinie()) vitesse.Format("%5.0f", double(broche.m_fValeur));
        ligne(16, items.Libelle(16), vitesse);
        CString mode = items.Partie(18, 0);
        // A synchronised spindle puts the synchronised text and the speed before the normal mode
        // text; an undefined speed prints as 0 here, not as "undef".
        if (broche.IsSynchronisee())
            mode.Format("%s => %5.0f %s", LPCTSTR(items.Partie(18, 1)),
                        double(broche.m_vitesse.IsDefinie() ? broche.m_vitesse.GetFloat() : 0.0f),
                        LPCTSTR(items.Partie(18, 0)));
        ligne(17, items.Libelle(17), mode);
        document.LignesVides(1);
    }
    if (mvt > 0) {
        const int u = canal->m_avance.m_nUnite;
        // Units 14 and 27 share part 1. Unlike the movement and spindle codes, an unknown unit
        // keeps its line and shows "-".
        const int mot = u == 13 ? 0 : u == 14 || u == 27 ? 1 : u == 15 ? 2 : u == 19 ? 3 : u == 20 ? 4 : -1;
        ligne(19, items.Libelle(19), mot >= 0 ? items.Partie(20, mot) : CString("-"));
        CString avance;
        FormateReel(avance, canal->m_avance.m_fAvanceMode);
        ligne(21, items.Libelle(21), avance);
        document.LignesVides(1);
    }
    ligne(22, items.Libelle(22), items.Partie(23, machine->m_flag == 1 ? 0 : 1));

    titre(24);
    // The channel holds a call number, which is converted to the number the plan gives the
    // program.
    ligne(25, items.Libelle(25), Texte("%d", NumeroProgrammeCanal(m, c, canal->m_nProgramme)));
    // Sequence number 0 stands for a block without one and shows "-"; 120 shows "N120".
    ligne(26, items.Libelle(26), canal->m_nNumSequence != 0 ? Texte("N%d", canal->m_nNumSequence) : CString("-"));
    ligne(27, items.Libelle(27), element->GetNom());
    ligne(28, items.Libelle(28), Texte("%d", c));
    document.LignesVides(1);
    NCMachinePosition& position = machine->GetPosition();
    // The program coordinates are converted only when item 31 asks for them. A null pointer tells
    // AffichePositions to leave that column out, and with all three items off no table is made.
    if (items.Affiche(30) || items.Affiche(31) || items.Affiche(32)) {
        NCMachinePosition programme;
        if (items.Affiche(31)) move->MachineVersProgramme(position, programme, *canal);
        AffichePositions(document, m, c, items.Affiche(30) ? &canal->m_position : nullptr,
                         items.Affiche(31) ? &programme : nullptr, items.Affiche(32) ? &position : nullptr);
    }

    titre(34);
    if (items.Affiche(34)) {
        const NCRepere3D tete = NCEtatMachine::GetRepereTete(machine->GetAttributTete(canal->m_nTete), position);
        float z[3], x[3], y[3], o[3];
        Vecteur(tete.GetAxeZ(), z);
        Vecteur(tete.GetAxeX(), x);
        Vecteur(tete.GetAxeY(), y);
        Vecteur(tete.GetOrigine(), o);
        document.AjouteRepere("", z, x, y, o);
        document.LignesVides(1);
    }

    titre(35);
    ligne(36, items.Libelle(36), axes("%s , %s , %s", canal->m_triedreLCor));
    ligne(37, items.Libelle(37), Texte("%d", canal->m_compRayon.m_nNumero));
    // Without a length correction the default vector is used. The same value enters the frame
    // computed for item 44, so both lines rest on one correction.
    const NCVecteur3D longueur = canal->m_pCorrLongueur ? canal->m_pCorrLongueur->m_val : NCVecteur3D();
    ligne(38, items.Libelle(38), Trois("%5.3f, %5.3f, %5.3f", longueur));

    titre(39);
    const int type = canal->m_compRayon.m_nType;
    // Type 9 takes part 3, 10 part 0 and 11 part 1; any other type falls to part 2, so this line
    // always has a text.
    ligne(40, items.Libelle(40), items.Partie(41, type == 9 ? 3 : type == 10 ? 0 : type == 11 ? 1 : 2));
    document.LignesVides(1);
    ligne(42, items.Libelle(42), axes(" %s , %s , %s", canal->m_triedreRCor));
    ligne(43, items.Libelle(43), Texte("%d", canal->m_compRayon.m_nNumero));
    if (items.Affiche(44)) {
        const NCRepere3D pointe = machine->CalculeRepere(position, longueur, canal->m_nTete, canal->m_nTable);
        ligne(44, items.Libelle(44), Trois("%5.3f, %5.3f, %5.3f", pointe.GetOrigine()));
    }

    titre(45);
    ligne(46, items.Libelle(46), canal->m_origine.m_nom);
    document.LignesVides(1);
    ligne(47, items.Libelle(47), axes("%s, %s (,%s)", canal->m_triedreCir));
    document.LignesVides(1);
    // Builds the mode followed by the axis names in brackets: mode 1 with names "A", "-" and "C"
    // gives "1 (A, C)". Without a configuration the brackets stay empty. Both branches are
    // switched by item 48.
    if (canal->m_bRtcp) {
        CString rtcp = Texte("%d (", canal->m_nModeRtcp);
        CString noms;
        if (canal->m_pConfigRtcp) {
            NCListeTabFixe<CString>& liste = canal->m_pConfigRtcp->GetNomsAxes();
            for (UINT i = 0; i < liste.GetNombre(); ++i) {
                const CString& nom = *liste.Element(i);
                if (nom == "-") continue;
                // Testing the text built so far, not the index, avoids a leading comma when the
                // first entries are skipped.
                if (!noms.IsEmpty()) noms += ", ";
                noms += nom;
            }
        }
        ligne(48, items.Partie(49, 0), rtcp + noms + ")");
    } else {
        ligne(48, items.Libelle(48), "");
    }
    document.LignesVides(1);
    NCMachineEntite* tete = definition->GetTete(canal->m_nTete);
    // A head number with no entity in the machine definition leaves the value empty; the table
    // below is treated alike.
    ligne(51, items.Libelle(51), tete ? tete->GetNom() : CString());
    document.LignesVides(1);
    NCMachineEntite* table = definition->GetTable(canal->m_nTable);
    ligne(52, items.Libelle(52), table ? table->GetNom() : CString());
    document.LignesVides(1);
    if (items.Affiche(53)) {
        NCRepere3D repere;
        move->GetRepereAxes(repere, position, *canal);
        float x[3], y[3], z[3], o[3];
        Vecteur(repere.GetAxeX(), x);
        Vecteur(repere.GetAxeY(), y);
        Vecteur(repere.GetAxeZ(), z);
        Vecteur(repere.GetOrigine(), o);
        document.AjouteRepere(items.Libelle(53), x, y, z, o);
        document.LignesVides(1);
    }

    titre(54);
    ligne(55, items.Libelle(55), FormateDuree(etat.GetTemps()));
    CString bloc;
    bloc.Format("%.2f s", double(canal->m_fDureeBloc));
    ligne(56, items.Libelle(56), bloc);
    document.FinPage();
}

// Fills one list per given position, indexed by controller axis number, then prints them side by
// side. Rows therefore follow the controller's axis numbers, not the register order.
void NCGammeInfo::AffichePositions(NCDocumentStatut& document, int m, int c, NCMachinePosition* lues,
                                   NCMachinePosition* programme, NCMachinePosition* machine)
{
    // The order is tied to the column labels: index p takes the label of item 30 + p.
    NCMachinePosition* positions[3] = {lues, programme, machine};
    auto* element =
        m_pGamme ? static_cast<NCGammeMachine*>(m_pGamme->GetElement(m, NCGammeElement::TYPE_MACHINE)) : nullptr;
    NCMachineMove* move = element ? element->GetMachineMove() : nullptr;
    CUlvo* ulvo = move ? move->GetUlvoCanal(c) : nullptr;
    // At least one position exists past this test, which guarantees that premiere is set below.
    if (!ulvo || (!lues && !programme && !machine)) return;
    Items items;
    // Item 33 chooses whether rotary axes lose their whole turns: 725 degrees then shows as 5.
    const bool modulo = items.Affiche(33);
    const int nombre = ulvo->GetDefinition().GetNombreAxes();
    NCListeTabFixe<ValeurAxe> listes[3] = {NCListeTabFixe<ValeurAxe>(100), NCListeTabFixe<ValeurAxe>(100),
                                           NCListeTabFixe<ValeurAxe>(100)};
    for (int i = 0; i < nombre; ++i) {
        CString nom;
        int numero = -1;
        GetNomAxe(m, c, i, nom, numero);
        // Skips registers the channel does not use, and keeps numero - 1 from going negative
        // before its cast to UINT.
        if (numero < 1) continue;
        NCMachineEntite* entite = move->GetEntiteRegistre(i);
        const bool rotatif = modulo && entite && move->GetMachine() && move->GetMachine()->IsRotatif(i);
        for (int p = 0; p < 3; ++p) {
            if (!positions[p]) continue;
            // Numbers start at 1 and entries at 0: an axis numbered 3 goes to entry 2, whichever
            // register it comes from. Numbers no register uses leave entries without a name.
            ValeurAxe* v = listes[p].Element(UINT(numero - 1));
            v->nom = nom;
            v->valeur = ModuloTour(rotatif, positions[p]->Ref(UINT(i)));
        }
    }
    int premiere = -1;
    for (int p = 0; p < 3; ++p) {
        if (!positions[p]) continue;
        // Each list received the same names at the same entries, so removing the nameless ones
        // keeps row k on the same axis in all of them.
        SupprimeAxesSansNom(listes[p]);
        if (premiere < 0) premiere = p;
    }
    NCListeTabFixe<ValeurAxe>& lignes = listes[premiere];
    NCTableauTextes tableau(1);
    tableau[0].push_back(items.Libelle(29));
    for (int p = 0; p < 3; ++p)
        if (positions[p]) tableau[0].push_back(items.Libelle(UINT(30 + p)));
    for (UINT k = 0; k < lignes.GetNombre(); ++k) {
        std::vector<CString>& rang = tableau.emplace_back();
        rang.push_back(lignes.Element(k)->nom);
        for (int p = 0; p < 3; ++p) {
            if (!positions[p]) continue;
            CString valeur;
            // A missing entry still adds an empty cell, so later columns do not shift.
            if (k < listes[p].GetNombre()) valeur.Format("%5.3f", double(listes[p].Element(k)->valeur));
            rang.push_back(valeur);
        }
    }
    document.AjouteTableau(tableau);
}

// Searches the channel's programs for one whose call numbers include appel, since a program may
// have several, then converts its place in the main list. A call number that matches none, say
// 9001, is returned unchanged; 0 means outside any program.
int NCGammeInfo::NumeroProgrammeCanal(int m, int c, int appel) const
{
    if (!m_pGamme) return 1;
    for (int k = 0; k < m_pGamme->GetNbProgrammes(m, c); ++k) {
        const std::vector<int> appels = NumerosAppelProgramme(m_pGamme, m, c, k);
        if (std::find(appels.begin(), appels.end(), appel) == appels.end()) continue;
        // GetProgramme counts from 1 while k starts at 0.
        NCGammeElement* programme = m_pGamme->GetProgramme(k + 1, m, c);
        // The element is found by identity, counting positions from 0 as GetNumeroProgramme
        // expects. If it is not in the main list, the search goes on with the next program.
        int position = 0;
        for (auto* e = m_pGamme->GetListe().GetPremier(); e; e = e->Suivant(), ++position)
            if (e->valeur == programme) return GetNumeroProgramme(position);
    }
    // Outside any program, the plan's count at its first element.
    return appel == 0 ? GetNumeroProgramme(0) : appel;
}

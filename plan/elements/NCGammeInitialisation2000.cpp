/*
 * Reads a controller's starting state from the older key layout and turns it into a controller
 * environment. Reading fills plain lists and fixed-size tables and needs no machine, whereas the
 * conversion works through the running machine's registers, so SetGamme or SetMachine has to come
 * before Convertit. The conversion empties the environment, carries over the numbered data only if
 * the machine is usable, then copies the flags, texts and program lines in either case.
 */
#include "plan/elements/NCGammeInitialisation2000.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "core/files/NCFile.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/values/NCCorrector.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"

namespace {

// "<cle> taille" entries "<cle> %d", each parsed by lit; a missing or unreadable entry ends
// the list, so a count cannot claim more than the lines present.
template <class T, class F>
void LitListe(NCFile& fichier, const char* cle, std::vector<T>& liste, F lit)
{
    // Emptied before the count is read, so a missing count leaves an empty list and not the values
    // of an earlier read.
    liste.clear();
    unsigned int nombre = 0;
    if (fichier.EchangeNonSigne((CString(cle) + " taille").c_str(), nombre) != 4) return;
    CString nom, texte;
    for (unsigned int i = 0; i < nombre; ++i) {
        nom.Format("%s %d", cle, int(i));
        if (fichier.EchangeChaine(nom.c_str(), texte) != 4) break;
        T valeur;
        // The first bad entry ends the list: with a count of 5 and entry 2 unreadable, entries 0
        // and 1 are kept and 3 and 4 are not looked at.
        if (!lit(texte.c_str(), valeur)) break;
        liste.push_back(valeur);
    }
}

bool LitCorrecteur(const char* texte, NCCorrecteur2000& c)
{
    // Both numbers must convert: "12,0.5" gives number 12 and value 0.5, while "12" alone converts
    // one field and is refused.
    return std::sscanf(texte, "%d,%f", &c.numero, &c.valeur) == 2;
}

bool LitVariable(const char* texte, NCVariable2000& v)
{
    // The blank in the format matches any run of white space, even none, so "5, 1.5" and "5,1.5"
    // read alike.
    return std::sscanf(texte, "%d, %f", &v.numero, &v.valeur) == 2;
}

bool LitOpskip(const char* texte, NCOpskip2000& o)
{
    int a = 0, b = 0;
    // One number is enough: "1" gives true and false, because b keeps its initial 0 when the
    // second number is absent.
    if (std::sscanf(texte, "%d,%d", &a, &b) < 1) return false;
    o.premier = a != 0;
    o.second = b != 0;
    return true;
}

// The environment's corrector of that number, appended when absent.
NCCorrector& Correcteur(NCListeCorrectors& liste, int numero)
{
    // Entries whose number is not marked valid are passed over, whatever number they hold.
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        NCCorrector* c = liste.Element(i);
        if (c->m_correcteur.IsValide() && int(c->m_correcteur.GetValeur()) == numero) return *c;
    }
    NCCorrector* c = liste.AjouteElement();
    // The number must be set and marked valid here, or the search above would miss this entry and
    // a later list naming the same corrector would append a second one.
    c->m_correcteur.SetValeur(unsigned(numero));
    c->m_correcteur.SetValide();
    return *c;
}

void Valeur(NCCorrector& c, int champ, float valeur)
{
    c.m_valeurs[champ].SetValeur(valeur);
    c.m_valeurs[champ].SetValide();
}

// Axis entities that carry no origin value.
bool SansOrigine(const NCMachineEntite* e)
{
    // A register without an entity counts as carrying no origin, so it takes no value from the
    // row. The names are compared without regard to case.
    if (!e) return true;
    for (const char* nom : {"tx", "ty", "tz", "turret"})
        if (strcasecmp(e->GetNom().c_str(), nom) == 0) return true;
    return false;
}

} // namespace

void NCGammeInitialisation2000::SetGamme(NCGamme* gamme)
{
    // A null plan, or a plan without a machine element, clears the machine; Convertit then returns
    // false and carries over only the flags, texts and program lines.
    NCGammeMachine* machine = gamme ? gamme->GetMachine(0) : nullptr;
    SetMachine(machine ? machine->GetMachineMove() : nullptr);
}

int NCGammeInitialisation2000::Echange(NCFile& fichier)
{
    if (!fichier.IsLecture()) return 4;
    LitListe(fichier, "corr longueur", m_longueurs, LitCorrecteur);
    LitListe(fichier, "corr rayon", m_rayons, LitCorrecteur);
    LitListe(fichier, "corr tournage longueur X", m_tourX, LitCorrecteur);
    LitListe(fichier, "corr tournage longueur Z", m_tourZ, LitCorrecteur);
    LitListe(fichier, "corr tournage rayon", m_tourRayon, LitCorrecteur);
    LitListe(fichier, "corr tournage itn", m_tourItn, LitCorrecteur);
    fichier.EchangeBooleen("definition origine", m_bDefinitionOrigine);
    NCFileVariable2000& v = m_variables;
    fichier.EchangeNonSigne("origine nb", v.nombreOrigines);
    // The rows read are the count plus one, never more than the tables hold.
    const unsigned int lignes = std::min(v.nombreOrigines, unsigned(NCFileVariable2000::LIGNES) - 1) + 1;
    CString cle;
    for (unsigned int i = 0; i < lignes; ++i) {
        cle.Format("%s %d", "Origine", int(i));
        fichier.EchangeTabReels(cle.c_str(), NCFileVariable2000::VALEURS, v.origines[i]);
    }
    for (unsigned int i = 0; i < lignes; ++i) {
        cle.Format("%s %d", "Decalage", int(i));
        fichier.EchangeTabReels(cle.c_str(), NCFileVariable2000::VALEURS, v.decalages[i]);
    }
    // The count is brought back to the rows really read: 3 reads rows 0 to 3 and stays 3, while
    // 1000 reads 250 rows and becomes 249. Convertit relies on this bound when it indexes the
    // tables. Limiting before adding one also keeps the largest unsigned count from wrapping to
    // zero.
    v.nombreOrigines = lignes - 1;
    fichier.EchangeNonSigne("origine sel", v.selection);
    LitListe(fichier, "variable1", v.variables1, LitVariable);
    LitListe(fichier, "variable2", v.variables2, LitVariable);
    fichier.EchangeBooleen("definition outil", m_bDefinitionOutil);
    fichier.EchangeNonSigne("numero outil", m_nOutil);
    fichier.EchangeChaine("init prog", m_initProg);
    LitListe(fichier, "opskip", m_opskips, LitOpskip);
    fichier.EchangeBooleen("use prog principal", m_bProgPrincipal);
    fichier.EchangeChaine("prog principal", m_progPrincipal);
    return 4;
}

bool NCGammeInitialisation2000::Convertit(NCMachineEnviron& environnement) const
{
    environnement.Vide();
    NCMachineMove* machine = m_pMachine;
    // The order of the tests matters: the machine pointer is checked before it is used to ask for
    // the definition and for channel 0's controller.
    bool ok = machine && machine->GetMachine() && machine->GetUlvoCanal(0);
    if (ok) {
        // Origins: the table of the controller's origins by the machine's registers; each row
        // gives its values in order to the axes that carry an origin.
        environnement.InitialiseOrigines();
        NCOriginesInitiales& table = environnement.GetOrigines();
        const int rangs = table.GetNbOrigines(), colonnes = table.GetNbRegistres();
        for (int i = 0; i < rangs; ++i) {
            // Counts the values taken from the row, not the columns passed. With registers for tx,
            // X and Z and a row starting 10, 20, the columns receive 0, 10 and 20.
            int suivante = 0;
            for (int j = 1; j <= colonnes; ++j) {
                double valeur = 0.0;
                // The stored count is the last usable row, hence the inclusive test; table rows
                // beyond it are filled with zeros.
                if (i <= int(m_variables.nombreOrigines) && !SansOrigine(machine->GetEntiteRegistre(j - 1)) &&
                    suivante < NCFileVariable2000::VALEURS)
                    valeur = m_variables.origines[i][suivante++];
                // The table is addressed row by row: with 6 registers, row 2 and j = 1 give index
                // 12.
                table.SetValeur(i * colonnes + (j - 1), valeur);
            }
        }
        table.SetMachorg(int(m_variables.selection));
        // Variables "var%d".
        CString nom;
        for (const std::vector<NCVariable2000>* liste : {&m_variables.variables1, &m_variables.variables2})
            for (const NCVariable2000& v : *liste) {
                CValeur valeur;
                // Both lists share one set of names: number 101 becomes "var101" whichever list it
                // comes from.
                nom.Format("var%d", v.numero);
                valeur.SetNom(nom.c_str());
                valeur.SetValeur(double(v.valeur));
                environnement.SetVariable(valeur);
            }
        // Correctors: lengths (the milling length is the Z length), radii, turning values.
        NCListeCorrectors& correcteurs = environnement.GetCorrectors();
        // The order decides which value stays when lists name the same corrector, since lengths
        // and turning Z both write field 2 and the two radius lists both write field 3. A
        // corrector 5 with length 100 and turning Z 80 ends with 80.
        for (const NCCorrecteur2000& c : m_longueurs) Valeur(Correcteur(correcteurs, c.numero), 2, c.valeur);
        for (const NCCorrecteur2000& c : m_rayons) Valeur(Correcteur(correcteurs, c.numero), 3, c.valeur);
        for (const NCCorrecteur2000& c : m_tourX) Valeur(Correcteur(correcteurs, c.numero), 0, c.valeur);
        for (const NCCorrecteur2000& c : m_tourZ) Valeur(Correcteur(correcteurs, c.numero), 2, c.valeur);
        for (const NCCorrecteur2000& c : m_tourRayon) Valeur(Correcteur(correcteurs, c.numero), 3, c.valeur);
        for (const NCCorrecteur2000& c : m_tourItn) {
            NCCorrector& k = Correcteur(correcteurs, c.numero);
            // The value was read as a float and loses its fraction here: 3.9 becomes 3.
            k.m_entier.SetValeur(unsigned(int(c.valeur)));
            k.m_entier.SetValide();
        }
        for (const NCOpskip2000& o : m_opskips) environnement.AjouteOpskip(o.premier);
    }
    // Flags, texts and the initialisation program's lines, whatever happened above.
    environnement.SetUseOrigines(m_bDefinitionOrigine);
    environnement.m_bNewTool = m_bDefinitionOutil;
    environnement.m_nTool = int(m_nOutil);
    environnement.m_bNewProg = m_bProgPrincipal;
    environnement.m_prog = m_progPrincipal;
    const char* t = m_initProg.c_str();
    // Cuts the text into blocks at "\r", "\n" or "\r\n", dropping leading blanks and tabs but
    // keeping trailing ones. "G0 X1\r\n  M3" gives "G0 X1" and "M3". An empty text still adds one
    // empty block, and so does a line break at the very end.
    while (true) {
        while (*t == ' ' || *t == '\t') ++t;
        const char* fin = t;
        while (*fin && *fin != '\r' && *fin != '\n') ++fin;
        environnement.AjouteBloc(CString(t, int(fin - t)).c_str());
        if (!*fin) break;
        t = fin + 1;
        // The "\n" of a "\r\n" pair is stepped over, otherwise each such line end would add an
        // extra empty block.
        if (*fin == '\r' && *t == '\n') ++t;
    }
    return ok;
}

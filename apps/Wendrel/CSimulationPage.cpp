/*
 * Builds the simulation's property page from two constant tables and turns the host's events into
 * calls on the simulation. A host call enters the handler, which forwards it to the page while the
 * page lives; the page hands it to the simulation and fills its controls again from there, so the
 * simulation, not the controls, holds the state. The six check boxes share one string, a character
 * each: '0' greyed, '1' unticked, '2' ticked. Show has no effect until Create has obtained the
 * host's page, and the handler outlives the page, so the destructor must detach it.
 */
#include "apps/Wendrel/CSimulationPage.h"

#include "apps/Wendrel/CExportDefinitionDlg.h"
#include "apps/Wendrel/CTransfert.h"
#include "apps/Wendrel/DialoguesAddin.h"
#include "apps/Wendrel/CWendrelAddin.h"
#include "apps/Wendrel/SC_Simulation.h"
#include "platform/ui/CFileDialog.h"

#include <deque>
#include <map>

namespace {

enum { CaseACocher = 2, Bouton = 3, ZoneTexte = 5, ZoneSelection = 9 };

// The forwarding methods use a comma expression: the page's void method runs, then S_OK is the
// value. The host therefore sees success even when the page found nothing to do.
class CWendrelPageHandler : public HoteGestionnairePage {
public:
    explicit CWendrelPageHandler(CSimulationPage* page) : m_page(page) {}
    HRESULT OnClose(int raison) override { return m_page ? (m_page->OnClose(raison), S_OK) : E_FAIL; }
    HRESULT AfterClose() override { return m_page ? (m_page->AfterClose(), S_OK) : E_FAIL; }
    HRESULT OnHelp(short* traite) override
    {
        if (!m_page) return E_FAIL;
        if (traite) *traite = -1;
        return S_OK;
    }
    HRESULT OnPreviousPage(long, long) override { return Reponse(); }
    HRESULT OnNextPage(long, long) override { return Reponse(); }
    HRESULT OnCheckboxCheck(int id, short coche) override
    {
        // A nonzero value counts as ticked, so 1 and -1 mean the same here.
        return m_page ? (m_page->OnCheck(id, coche != 0), S_OK) : E_FAIL;
    }
    HRESULT OnPreview(long) override { return Reponse(); }
    HRESULT OnButtonPress(int id) override { return m_page ? (m_page->OnButton(id), S_OK) : E_FAIL; }
    HRESULT OnTextboxChanged(long, long) override { return Reponse(); }
    HRESULT OnNumberboxChanged(long, double) override { return Reponse(); }
    HRESULT OnComboboxEditChanged(long, long) override { return Reponse(); }
    HRESULT OnComboboxSelectionChanged(long, long) override { return Reponse(); }
    HRESULT OnListboxSelectionChanged(long) override { return Reponse(); }
    HRESULT OnSelectionboxListChanged(long, long) override
    {
        // Neither the box nor its count is passed on, because the page captures the selection as a
        // whole.
        return m_page ? (m_page->OnSelectionChanged(), S_OK) : E_FAIL;
    }
    void Oublie() { m_page = nullptr; }

private:
    HRESULT Reponse() const { return m_page ? S_OK : E_FAIL; }
    CSimulationPage* m_page;
};

// The handlers handed to the host stay while the library is loaded: the host may call one
// after its page object went, and it then answers E_FAIL.
CWendrelPageHandler* NouveauGestionnaire(CSimulationPage* page)
{
    // Nothing is taken out of this list, and each handler is its own heap object, so the raw
    // pointer returned stays valid however many are added later.
    static std::deque<std::unique_ptr<CWendrelPageHandler>> gestionnaires;
    gestionnaires.push_back(std::make_unique<CWendrelPageHandler>(page));
    return gestionnaires.back().get();
}

// The page's layout: groups and their controls in creation order.
struct Element {
    int groupe; // 0: on the page
    int id, type;
    const char* texte;
    int options;
    const char* bulle;
    long filtre; // selection boxes
    // 0 leaves the height as the host set it.
    int hauteur;
    // A different bit for each selection box (1, 2, 4, 8, 16), so that boxes can be told apart by
    // mark.
    long marque;
};
struct Groupe {
    int id;
    const char* texte;
    int options;
};

// Literals here and below are split after an escape when the next letter is a hexadecimal digit:
// "\xe9" followed directly by "f" would be read as one longer escape.
const Groupe Groupes[] = {{117,
                           "Pr\xe9"
                           "f\xe9rences",
                           4},
                          {101, "Param\xe9trage Machine", 12},
                          {105, "Mod\xe8les et Bruts", 12},
                          {108, "Brides", 12},
                          {110, "Rep\xe8re Machine", 12},
                          {115, "Rep\xe8re CamWorks", 12}};

// An id must lie from 100 to 129, because Create stores the control at id - 100 in an array of 30
// without a check (118 goes to slot 18). The group number must be 0 or an id listed in Groupes,
// otherwise the control is not made.
const Element Elements[] = {
    {117, 118, CaseACocher,
     "Exporter Pi\xe8"
     "ces",
     1,
     "Export Pi\xe8"
     "ces",
     0, 0, 0},
    {117, 119, CaseACocher, "....Localisations", 1,
     "Export Localisations des Pi\xe8"
     "ce",
     0, 0, 0},
    {117, 120, CaseACocher, "Code ISO", 1, "Export du code Iso Non impl\xe9ment\xe9 dans cette version", 0, 0, 0},
    {117, 121, CaseACocher, "....Correction", 1, "Export du code Iso Non impl\xe9ment\xe9 dans cette version", 0, 0, 0},
    {117, 122, CaseACocher, "Exporter Gamme", 1, "Exporter Gamme", 0, 0, 0},
    {117, 124, CaseACocher, "Lancer Orvanix", 1, "Lancer Orvanix", 0, 0, 0},
    {117, 123, Bouton,
     "Par D\xe9"
     "faut",
     3,
     "Par D\xe9"
     "faut",
     0, 0, 0},
    {101, 103, ZoneTexte, "", 1, "Code Iso", 0, 0, 0},
    {101, 104, Bouton, "Charger Iso", 3, "Chargement Code Iso", 0, 0, 0},
    {101, 112, Bouton, "Les Outils", 1, "Les Outils", 0, 0, 0},
    {105, 106, ZoneSelection,
     "Pi\xe8"
     "ces Usin\xe9"
     "es",
     3,
     "Pi\xe8"
     "ces Usin\xe9"
     "es",
     20, 50, 1},
    {105, 107, ZoneSelection,
     "Pi\xe8"
     "ces Brutes",
     3,
     "Pi\xe8"
     "ces Brutes",
     20, 50, 2},
    {108, 109, ZoneSelection, "Brides", 3, "Brides", 20, 50, 4},
    {110, 111, ZoneSelection, "Rep\xe8re Machine", 3, "Rep\xe8re Machine", 61, 0, 8},
    {115, 116, ZoneSelection, "Rep\xe8re CamWorks", 3, "Rep\xe8re CamWorks", 61, 0, 16},
    {0, 113, Bouton, "Lancer Simulation", 3, "Lancer Similation", 0, 0, 0},
};

// The character of a check box in the preferences string; -1 for another control.
int Rang(int id)
{
    // Ids 118 to 122 map to 0 to 4. Id 123 is a button among the boxes and gets -1, so 124
    // continues at 5.
    if (id >= 118 && id <= 122) return id - 118;
    return id == 124 ? 5 : -1;
}

} // namespace

CSimulationPage::CSimulationPage(CWendrelAddin& addin, SC_Simulation* simulation)
    : m_addin(addin), m_simulation(simulation)
{
}

// The handler stays in the library's list, so it is told to drop its pointer before this object
// goes. The cast holds because m_gestionnaire is only set from NouveauGestionnaire.
CSimulationPage::~CSimulationPage()
{
    if (auto* g = static_cast<CWendrelPageHandler*>(m_gestionnaire)) g->Oublie();
    if (m_progression) {
        m_progression->DestroyWindow();
        delete m_progression;
    }
}

// The new page is given to the add-in, which then owns it, before Create runs; a later call finds
// it there and only changes its simulation.
void CSimulationPage::ShowFor(CWendrelAddin& addin, SC_Simulation* simulation)
{
    if (CSimulationPage* page = addin.GetPropertyPage()) {
        page->SetSimulation(simulation);
        page->Show();
        return;
    }
    auto* page = new CSimulationPage(addin, simulation);
    addin.SetPropertyPage(page);
    page->Create(true);
}

HoteControlePage* CSimulationPage::Controle(int id) const
{
    return id >= 100 && id < 130 ? m_controles[id - 100] : nullptr;
}

// Runs once: an existing host page ends it at once. Groups come first because controls are added
// to them; a group or control the host does not give is skipped, and its slot stays null, which
// the callers of Controle test for.
void CSimulationPage::Create(bool affiche)
{
    if (m_page) return;
    HoteApplication* hote = m_addin.GetHote();
    if (!hote) return;
    // A handler left from an attempt in which the host gave no page is used again.
    if (!m_gestionnaire) m_gestionnaire = NouveauGestionnaire(this);
    m_page = hote->CreePage("WR D\xe9"
                            "finition",
                            1, m_gestionnaire);
    if (!m_page) return;
    std::map<int, HoteGroupePage*> groupes;
    for (const Groupe& g : Groupes)
        if (HoteGroupePage* groupe = m_page->AjouteGroupe(g.id, g.texte, g.options)) groupes[g.id] = groupe;
    for (const Element& e : Elements) {
        HoteGroupePage* ou = e.groupe ? (groupes.count(e.groupe) ? groupes[e.groupe] : nullptr) : m_page;
        if (!ou) continue;
        HoteControlePage* c = ou->AjouteControle(e.id, e.type, e.texte, 2, e.options, e.bulle);
        m_controles[e.id - 100] = c;
        if (!c || e.type != ZoneSelection) continue;
        c->SetFiltres({e.filtre});
        if (e.id == ID_BRIDES) c->SetReglage(0);
        if (e.hauteur) c->SetHauteur(e.hauteur);
        c->SetMarque(e.marque);
    }
    if (affiche) Show();
}

// SelectLinked comes before Refresh because Refresh ends by capturing the selection; in the other
// order the capture would not see what SelectLinked did.
void CSimulationPage::Show()
{
    if (!m_page || !m_simulation) return;
    m_simulation->SelectLinked();
    Refresh();
    m_page->Affiche();
}

void CSimulationPage::Refresh()
{
    if (!m_simulation) return;
    const CString fichier = m_simulation->GetProgramFileName();
    if (HoteControlePage* c = Controle(ID_ISO)) c->SetTexte(fichier);
    if (HoteControlePage* c = Controle(ID_OUTILS)) c->SetActif(!fichier.IsEmpty());
    const CString p = m_simulation->GetPreferences();
    for (int id : {118, 119, 120, 121, 122, 124}) {
        HoteControlePage* c = Controle(id);
        const int k = Rang(id);
        // A string that is too short reads as '0' for the missing places, so with "21" the boxes
        // from 120 on are greyed.
        const char car = k < p.GetLength() ? p[k] : '0';
        if (!c) continue;
        c->SetActif(car != '0');
        c->SetCoche(car == '2');
    }
    m_simulation->CaptureSelection();
}

// Only reasons 1 and 2 turn the selection into links; after another reason the links are not
// touched here.
void CSimulationPage::OnClose(int raison)
{
    if ((raison == 1 || raison == 2) && m_simulation) m_simulation->LinkSelection();
}

void CSimulationPage::AfterClose()
{
    if (m_simulation) m_simulation->DeleteOldLinks();
}

// Works on a copy, padded with '0' to six characters so that each index below exists. Example:
// "222222" with 118 unticked gives "102222"; unticking 120 as well gives "101002"; ticking 118
// again gives "211012".
CString CSimulationPage::ToggledPreferences(const CString& preferences, int id, bool coche)
{
    const int k = Rang(id);
    if (k < 0) return preferences;
    CString p = preferences;
    while (p.GetLength() < 6) p += "0";
    p.SetAt(k, coche ? '2' : '1');
    // Places 1 and 3 depend on 0 and 2: ticking the parent makes the dependent box available but
    // unticked, unticking it greys the box and loses its tick.
    if (id == 118) p.SetAt(1, coche ? '1' : '0');
    if (id == 120) p.SetAt(3, coche ? '1' : '0');
    // Place 4 (box 122) is greyed when both parents are unticked. Otherwise a greyed box becomes
    // available unticked, while an existing '1' or '2' is kept.
    if (id == 118 || id == 120) {
        if (p[0] == '1' && p[2] == '1')
            p.SetAt(4, '0');
        else if (p[4] == '0')
            p.SetAt(4, '1');
    }
    return p;
}

void CSimulationPage::OnCheck(int id, bool coche)
{
    if (!m_simulation || Rang(id) < 0) return;
    // One tick can change the characters of other boxes, so all six are drawn again from the new
    // string.
    m_simulation->SetPreferences(ToggledPreferences(m_simulation->GetPreferences(), id, coche));
    Refresh();
}

void CSimulationPage::OnButton(int id)
{
    if (!m_simulation) return;
    switch (id) {
    case ID_CHARGER_ISO: {
        CFileDialog choix(TRUE, "Fichier ISO", nullptr, OFN_HIDEREADONLY, "ISO (*.txt)|*.txt|");
        if (choix.DoModal() != IDOK) return;
        m_simulation->SetProgramPath(choix.GetPathName(), true);
        // Refreshing first enables the tools button for the new program; the same path as that
        // button then opens the definition dialog.
        Refresh();
        OnButton(ID_OUTILS);
        break;
    }
    case ID_OUTILS: {
        CExportDefinitionDlg definition(m_addin.GetSettings(), m_addin.GetAddinFolder());
        definition.Setup(m_simulation);
        LanceDialogueAddin(definition);
        Refresh();
        break;
    }
    case ID_LANCER: {
        // The selection is captured again here so that the export works from what is selected at
        // the moment of the start.
        m_simulation->CaptureSelection();
        const CString p = m_simulation->GetPreferences();
        // Place 5 is box 124. Without its tick nothing is exported either: "222221" returns here.
        if (p.GetLength() < 6 || p[5] != '2') return;
        CTransfert transfert(m_addin.GetHote(), m_addin.GetAddinFolder(), m_addin.GetSettings());
        // The progress window shows only when models or the tool library are exported.
        CProgressionTransfert* progression = nullptr;
        if (p[0] == '2' || p[2] == '2') progression = CTransferProgressDlg::Open(m_progression);
        transfert.ExportAndStart(*m_simulation, progression);
        break;
    }
    case ID_DEFAUT:
        m_addin.GetSettings().SetStateLine(2, m_simulation->GetPreferences());
        m_addin.GetSettings().WriteStateFile(m_addin.GetAddinFolder());
        break;
    default: break;
    }
}

void CSimulationPage::OnSelectionChanged()
{
    if (m_simulation) m_simulation->CaptureSelection();
}

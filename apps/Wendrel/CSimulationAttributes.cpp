/*
 * Keeps the document's simulation list, its simulations, their tools and links as named attributes
 * of a host document. The Write methods turn an object into a list of parameters for Ecrit, which
 * updates the attribute of that name or creates it; the Read methods give Lit an empty list and
 * copy the values back once it succeeds. The parameter tables are shared by both directions, and
 * their order is what ties a value to its field. DefineAttributes has to run before a write that
 * creates an attribute, while reading and updating do not use the definitions.
 */
#include "apps/Wendrel/CSimulationAttributes.h"

#include "apps/Wendrel/SC_Simulation.h"
#include "platform/ui/NCBoitesMessage.h"

namespace {

const char* const DefinitionDocument = "KVRDTX_DocumentSimulation";
const char* const DefinitionSimulation = "KVRDTX_Simulation";
const char* const DefinitionOutil = "KVRDTX_Tools";
const char* const DefinitionLien = "KVRDTX_LinkObject";

// Type 0 is a real, 1 a text and 2 an integer. Ecrit and Lit set only type 1 apart; the other two
// both travel as reals.
struct Declaration {
    const char* nom;
    int type;
};

const Declaration ParametresDocument[] = {{"KVRDTX_DocumentSimulation_UID", 2},
                                          {"KVRDTX_DocumentSimulation_CHAINE", 1}};
// Two integers come first, then eight texts in the order of the textes arrays in WriteSimulation
// and ReadSimulation. A row moved here without the same move there would put values in the wrong
// fields.
const Declaration ParametresSimulation[] = {{"KVRDTX_Simulation_UID", 2},      {"KVRDTX_Simulation_NumRelease", 2},
                                            {"KVRDTX_Simulation_Name", 1},     {"KVRDTX_Simulation_PathName", 1},
                                            {"KVRDTX_Simulation_Machine", 1},  {"KVRDTX_Simulation_Code", 1},
                                            {"KVRDTX_Simulation_RMachine", 1}, {"KVRDTX_Simulation_RCode", 1},
                                            {"KVRDTX_Simulation_Tools", 1},    {"KVRDTX_Simulation_Prefs", 1}};
// The four Valeur rows must stay together from index 4 on, because the tool methods reach them as
// 4 + i.
const Declaration ParametresOutil[] = {{"KVRDTX_Tools_Definition", 1}, {"KVRDTX_Tools_Index", 2},
                                       {"KVRDTX_Tools_ID", 2},         {"KVRDTX_Tools_Radius", 0},
                                       {"KVRDTX_Tools_Valeur1", 0},    {"KVRDTX_Tools_Valeur2", 0},
                                       {"KVRDTX_Tools_Valeur3", 0},    {"KVRDTX_Tools_Valeur4", 0}};
const Declaration ParametresLien[] = {{"KVRDTX_LinkObject_P1", 1}};

template <size_t N>
HoteDefinitionAttribut* Declare(HoteApplication* hote, const char* nom, const Declaration (&parametres)[N])
{
    // Null when the host gives no definition; a later write that needs to create an instance then
    // ends in its failure message. The parameters are all added before the definition is
    // registered.
    HoteDefinitionAttribut* d = hote->DefinitAttribut(nom);
    if (!d) return nullptr;
    for (const Declaration& p : parametres) d->AjouteParametre(p.nom, p.type, 0.0, 0);
    d->Enregistre();
    return d;
}

// Integers travel as reals and come back truncated toward zero.
int Entier(double v) { return int(v); }

} // namespace

void CSimulationAttributes::DefineAttributes()
{
    // Without a host nothing is defined and the members keep their values.
    if (!m_hote) return;
    m_document = Declare(m_hote, DefinitionDocument, ParametresDocument);
    m_simulation = Declare(m_hote, DefinitionSimulation, ParametresSimulation);
    m_outil = Declare(m_hote, DefinitionOutil, ParametresOutil);
    m_lien = Declare(m_hote, DefinitionLien, ParametresLien);
    m_options = 1;
}

HoteDocument* CSimulationAttributes::Document(HoteDocument* document) const
{
    // A document passed by the caller wins over the active one; the result is null when there is
    // neither.
    if (document) return document;
    return m_hote ? m_hote->GetDocumentActif() : nullptr;
}

HoteAttribut* CSimulationAttributes::FindInstance(const CString& nom, HoteDocument* document)
{
    HoteDocument* d = Document(document);
    if (!d) return nullptr;
    const int type = d->GetType();
    // The name is looked up only in documents of type 1, 2 or 3; for others the answer is null,
    // which Lit reports as false.
    if (type != 1 && type != 2 && type != 3) return nullptr;
    HoteFonction* f = d->ChercheFonction(nom);
    return f ? f->GetAttribut() : nullptr;
}

void CSimulationAttributes::Ecrit(HoteDefinitionAttribut* definition, const CString& nom,
                                  const std::vector<Parametre>& valeurs, HoteComposant* composant, HoteEntite* entite,
                                  HoteDocument* document, const char* echec)
{
    HoteDocument* d = Document(document);
    if (!d) return;
    HoteAttribut* a = nullptr;
    const int type = d->GetType();
    // In a document of another type the lookup is skipped, and the write goes straight to creating
    // an instance.
    HoteFonction* f = type == 1 || type == 2 || type == 3 ? d->ChercheFonction(nom) : nullptr;
    if (f) {
        a = f->GetAttribut();
        // A feature that has the name but gives no attribute ends the write silently: no second
        // one is created under the same name.
        if (!a) return;
    } else {
        // The component and the entity count only here, at creation; an update leaves them aside.
        // A missing definition leads to the same message as a failed creation.
        a = definition ? definition->CreeInstance(d, composant, entite, nom, m_options, 0) : nullptr;
        if (!a) {
            AfxMessageBox(echec, MB_OK);
            return;
        }
    }
    for (const Parametre& p : valeurs) {
        HoteParametre* h = a->GetParametre(p.nom);
        // A parameter the attribute does not have is passed over, and the remaining ones are still
        // written.
        if (!h) continue;
        if (p.type == 1)
            h->SetTexte(p.texte, 2, "");
        else
            h->SetReel(p.reel, 2, "");
    }
}

bool CSimulationAttributes::Lit(const CString& nom, std::vector<Parametre>& valeurs, HoteDocument* document)
{
    HoteAttribut* a = FindInstance(nom, document);
    // False means that no attribute was found, and the caller's list is then unchanged.
    if (!a) return false;
    for (Parametre& p : valeurs) {
        HoteParametre* h = a->GetParametre(p.nom);
        // A missing parameter keeps the value the caller put in the list, 0 or an empty text for
        // the Read methods, and the result is still true.
        if (!h) continue;
        if (p.type == 1)
            p.texte = h->GetTexte();
        else
            p.reel = h->GetReel();
    }
    return true;
}

void CSimulationAttributes::WriteDocumentSimulation(const CString& nom, const SC_DocumentSimulation& l,
                                                    HoteDocument* document)
{
    // The next identifier goes out as a double, which holds any 32-bit integer exactly, so the
    // truncation in Entier gives the same number back.
    Ecrit(m_document, nom,
          {{ParametresDocument[0].nom, 2, double(l.m_nNextId), ""}, {ParametresDocument[1].nom, 1, 0, l.m_sIds}},
          nullptr, nullptr, document, "ICreateInstance4 FAILED");
}

bool CSimulationAttributes::ReadDocumentSimulation(const CString& nom, SC_DocumentSimulation& l, HoteDocument* document)
{
    std::vector<Parametre> v = {{ParametresDocument[0].nom, 2, 0, ""}, {ParametresDocument[1].nom, 1, 0, ""}};
    // The object is filled only after this test, so a failed read leaves it as it was.
    if (!Lit(nom, v, document)) return false;
    l.m_nNextId = Entier(v[0].reel);
    l.m_sIds = v[1].texte;
    return true;
}

void CSimulationAttributes::WriteSimulation(const CString& nom, const SC_Simulation& s, HoteDocument* document)
{
    const CString* textes[] = {&s.m_sName,     &s.m_sPathName, &s.m_sMachine, &s.m_sCode,
                               &s.m_sRMachine, &s.m_sRCode,    &s.m_sTools,   &s.m_sPrefs};
    std::vector<Parametre> v = {{ParametresSimulation[0].nom, 2, double(s.m_nId), ""},
                                {ParametresSimulation[1].nom, 2, double(s.m_nRelease), ""}};
    // The table index is 2 + i because the two integers come first: i = 2 pairs m_sMachine with
    // "KVRDTX_Simulation_Machine" at index 4.
    for (int i = 0; i < 8; ++i) v.push_back({ParametresSimulation[2 + i].nom, 1, 0, *textes[i]});
    Ecrit(m_simulation, nom, v, nullptr, nullptr, document, "ICreateInstance4 FAILED");
}

bool CSimulationAttributes::ReadSimulation(const CString& nom, SC_Simulation& s, HoteDocument* document)
{
    std::vector<Parametre> v = {{ParametresSimulation[0].nom, 2, 0, ""}, {ParametresSimulation[1].nom, 2, 0, ""}};
    for (int i = 0; i < 8; ++i) v.push_back({ParametresSimulation[2 + i].nom, 1, 0, ""});
    if (!Lit(nom, v, document)) return false;
    s.m_nId = Entier(v[0].reel);
    s.m_nRelease = Entier(v[1].reel);
    // Same order as in WriteSimulation; the two lists have to change together.
    CString* textes[] = {&s.m_sName,     &s.m_sPathName, &s.m_sMachine, &s.m_sCode,
                         &s.m_sRMachine, &s.m_sRCode,    &s.m_sTools,   &s.m_sPrefs};
    // The last text, i = 7, comes from v[9] and goes to m_sPrefs.
    for (int i = 0; i < 8; ++i) *textes[i] = v[size_t(2 + i)].texte;
    return true;
}

void CSimulationAttributes::WriteTool(const CString& nom, const SC_SimulationTools& t, HoteDocument* document)
{
    std::vector<Parametre> v = {{ParametresOutil[0].nom, 1, 0, t.m_sDefinition},
                                {ParametresOutil[1].nom, 2, double(t.m_nIndex), ""},
                                {ParametresOutil[2].nom, 2, double(t.m_nId), ""},
                                {ParametresOutil[3].nom, 0, t.m_dRadius, ""}};
    // Index 3 is the radius, so the values take 4 to 7: i = 3 writes m_dValeurs[3] to
    // "KVRDTX_Tools_Valeur4".
    for (int i = 0; i < 4; ++i) v.push_back({ParametresOutil[4 + i].nom, 0, t.m_dValeurs[i], ""});
    Ecrit(m_outil, nom, v, nullptr, nullptr, document, "ICreateInstance4 FAILED");
}

bool CSimulationAttributes::ReadTool(const CString& nom, SC_SimulationTools& t, HoteDocument* document)
{
    std::vector<Parametre> v = {{ParametresOutil[0].nom, 1, 0, ""},
                                {ParametresOutil[1].nom, 2, 0, ""},
                                {ParametresOutil[2].nom, 2, 0, ""},
                                {ParametresOutil[3].nom, 0, 0, ""}};
    for (int i = 0; i < 4; ++i) v.push_back({ParametresOutil[4 + i].nom, 0, 0, ""});
    if (!Lit(nom, v, document)) return false;
    // These positions follow the list built above, with the index and the identifier brought back
    // to integers.
    t.m_sDefinition = v[0].texte;
    t.m_nIndex = Entier(v[1].reel);
    t.m_nId = Entier(v[2].reel);
    t.m_dRadius = v[3].reel;
    for (int i = 0; i < 4; ++i) t.m_dValeurs[i] = v[size_t(4 + i)].reel;
    return true;
}

void CSimulationAttributes::WriteLink(const CString& nom, const CString& p1, HoteComposant* composant,
                                      HoteEntite* entite, HoteDocument* document)
{
    // The one write that passes on a component and an entity. For a link that already exists under
    // this name only the text p1 changes; what it was attached to at creation is not touched.
    Ecrit(m_lien, nom, {{ParametresLien[0].nom, 1, 0, p1}}, composant, entite, document, "ICreateInstance3 FAILED");
}

bool CSimulationAttributes::DeleteAttribute(HoteDocument* document, const CString& nom)
{
    HoteDocument* d = Document(document);
    // An empty name is refused before the host is asked to select anything.
    if (!d || nom.IsEmpty()) return false;
    // The deletion works on the document's current selection, so it must not run when selecting
    // the attribute failed: it could remove whatever else was selected.
    if (!d->SelectionneParNom(nom, "ATTRIBUTE", 0, 0, 0)) return false;
    return d->SupprimeSelection(false);
}

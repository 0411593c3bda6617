/*
 * Keeps a document's simulations in memory and mirrors them to attribute instances. Each
 * simulation is written under a name made from its identifier, and the list instance carries those
 * identifiers as one text, which Load walks to find the simulations again. The list and its
 * simulations share one attribute store held by reference, so that store must outlive them. Load
 * appends and so expects an empty list; IsLoaded tells whether it has run.
 */
#include "apps/Wendrel/SC_Simulation.h"

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/CSimulationAttributes.h"

namespace {

const char* const InstanceListe = "KVRDTX_DocumentSimulation";

} // namespace

// ---- element ----

void SC_PartElement::SetPlacement(const double t[16], int unite)
{
    m_placement = CPlacement::FromTransform(t);
    // The assignment above replaces the whole placement, so the unit has to be set after it.
    m_placement.unit = unite;
}

void SC_PartElement::SetBox(const double b[6])
{
    for (int i = 0; i < 3; ++i) {
        m_dMin[i] = b[i];
        m_dMax[i] = b[3 + i];
    }
}

CString SC_PartElement::GetFileTitle() const
{
    CString titre = m_sPath;
    const int slash = titre.ReverseFind('\\');
    if (slash >= 0) titre = titre.Mid(slash + 1);
    // The folder is cut off first, so a point in a folder name cannot be taken for the extension:
    // "C:\a.b\part" gives "part".
    const int point = titre.ReverseFind('.');
    if (point >= 0) titre = titre.Left(point);
    return titre;
}

CString SC_PartElement::GetElementName() const
{
    CString nom = GetFileTitle();
    nom.Replace(' ', '_');
    return nom;
}

// ---- simulation ----

SC_Simulation::SC_Simulation(CSimulationAttributes& attributs, int identifiant, const CString& preferencesDefaut)
    : m_nId(identifiant), m_sPrefs(preferencesDefaut), m_attributs(attributs)
{
}

SC_Simulation::~SC_Simulation() = default;

CString SC_Simulation::InstanceName(int identifiant)
{
    CString nom;
    nom.Format("KVRDTX_Simulation[%i]", identifiant);
    return nom;
}

void SC_Simulation::Save() { m_attributs.WriteSimulation(InstanceName(m_nId), *this, nullptr); }

void SC_Simulation::DeleteInstance() { m_attributs.DeleteAttribute(nullptr, InstanceName(m_nId)); }

void SC_Simulation::SetProgramPath(const CString& chemin, bool lireFiche)
{
    m_sPathName = chemin;
    // The sheet's file name derives from m_sPathName, and reading it can change the machine and
    // controller; hence the path before it and the save after it.
    if (lireFiche) ReadSetupSheet();
    Save();
}

CString SC_Simulation::GetName()
{
    if (m_sName.IsEmpty()) m_sName.Format("Sans Nom %i", m_nId);
    return m_sName;
}

CString SC_Simulation::GetProgramFileName() const
{
    const int slash = m_sPathName.ReverseFind('\\');
    return slash >= 0 ? m_sPathName.Mid(slash + 1) : m_sPathName;
}

CString SC_Simulation::GetProgramPath(bool sansExtension) const
{
    if (!sansExtension) return m_sPathName;
    const int point = m_sPathName.ReverseFind('.');
    return point >= 0 ? m_sPathName.Left(point) : m_sPathName;
}

void SC_Simulation::SetPreferences(const CString& preferences)
{
    m_sPrefs = preferences;
    Save();
}

char SC_Simulation::Preference(int position) const
{
    // A position outside the text gives '\0', so a short preference text simply fails the
    // comparisons with '2'.
    return position >= 0 && position < m_sPrefs.GetLength() ? m_sPrefs[position] : '\0';
}

bool SC_Simulation::IsExportRequested(bool& avecModeles) const
{
    // On false avecModeles is left as the caller set it. With "200002", position 5 asks for the
    // export and position 0 makes avecModeles true.
    if (Preference(5) != '2') return false;
    avecModeles = Preference(0) == '2' || Preference(2) == '2';
    return true;
}

void SC_Simulation::DeleteElements()
{
    m_parts.clear();
    m_stock.clear();
    m_fixtures.clear();
}

// ---- list of a document ----

SC_DocumentSimulation::SC_DocumentSimulation(CSimulationAttributes& attributs, const CAddinSettings& reglages)
    : m_attributs(attributs), m_reglages(reglages)
{
}

SC_DocumentSimulation::~SC_DocumentSimulation() = default;

int SC_DocumentSimulation::Position(const SC_Simulation* simulation) const
{
    // Addresses are compared and nothing is read through the pointer, so null or a simulation of
    // another list gives -1.
    for (size_t i = 0; i < m_simulations.size(); ++i)
        if (m_simulations[i].get() == simulation) return int(i);
    return -1;
}

SC_Simulation* SC_DocumentSimulation::GetSimulation(int i) const
{
    // The initial m_nCurrent of -1 falls out here, so GetCurrent gives null until a simulation is
    // current.
    return i >= 0 && i < GetCount() ? m_simulations[size_t(i)].get() : nullptr;
}

void SC_DocumentSimulation::Save()
{
    // Rebuilt from the list at each save, in list order: simulations 1 and 3 give "1;3;".
    m_sIds.Empty();
    CString id;
    for (const auto& s : m_simulations) {
        id.Format("%i;", s->m_nId);
        m_sIds += id;
    }
    m_attributs.WriteDocumentSimulation(InstanceListe, *this, nullptr);
}

SC_Simulation* SC_DocumentSimulation::NewSimulation()
{
    // The first simulation becomes the current one; later ones leave the choice as it is.
    if (m_nCurrent == -1) m_nCurrent = 0;
    auto s = std::make_unique<SC_Simulation>(m_attributs, m_nNextId++, m_reglages.GetDefaultPreferences());
    s->Save();
    m_simulations.push_back(std::move(s));
    Save();
    // The list owns the simulation. The pointer survives growth of the vector, since only the
    // unique_ptr moves, and ends with DeleteSimulation.
    return m_simulations.back().get();
}

bool SC_DocumentSimulation::DeleteSimulation(SC_Simulation* simulation)
{
    const int p = Position(simulation);
    if (p < 0) return false;
    // Taken out of the list but kept alive, because the two deletions below build the attribute
    // names from its identifier and its tools.
    std::unique_ptr<SC_Simulation> s = std::move(m_simulations[size_t(p)]);
    m_simulations.erase(m_simulations.begin() + p);
    s->DeleteInstance();
    s->DeleteTools();
    s.reset();
    // If the last of three was current, index 2 meets a count of 2 and goes back to 0. In an
    // emptied list 0 still gives null through GetSimulation.
    if (m_nCurrent >= GetCount()) m_nCurrent = 0;
    Save();
    return true;
}

bool SC_DocumentSimulation::SelectSimulation(SC_Simulation* simulation)
{
    const int p = Position(simulation);
    if (p < 0) return false;
    m_nCurrent = short(p);
    return true;
}

void SC_DocumentSimulation::Load()
{
    if (m_attributs.ReadDocumentSimulation(InstanceListe, *this, nullptr)) {
        CString reste = m_sIds;
        // Each identifier ends with ";"; an empty one ends the list.
        for (int p = reste.Find(';'); p >= 1; p = reste.Find(';')) {
            const CString jeton = reste.Left(p);
            auto s = std::make_unique<SC_Simulation>(m_attributs, 0, m_reglages.GetDefaultPreferences());
            m_attributs.ReadSimulation("KVRDTX_Simulation[" + jeton + "]", *s, nullptr);
            SC_Simulation* lue = s.get();
            m_simulations.push_back(std::move(s));
            // LoadTools builds its instance names from m_nId, which is 0 until ReadSimulation has
            // run, so it must follow that call.
            lue->LoadTools();
            // Drops the identifier and its separator: "1;3;" becomes "3;", then an empty text,
            // which ends the loop.
            reste = reste.Mid(p + 1);
        }
    } else {
        m_attributs.WriteDocumentSimulation(InstanceListe, *this, nullptr);
    }
    m_bLoaded = 1;
}

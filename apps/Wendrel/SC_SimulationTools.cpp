/*
 * Turns the tool lines of a setup sheet into tools with a type and four shape values, and keeps
 * each tool as an attribute instance of its own. ReadSetupSheet cuts the columns, SetType finds
 * the type's row in a fixed table, and the row index it stores drives the getters, which give an
 * empty text or 0 without a row. A sheet's tools are numbered from 1 without gaps, because
 * LoadTools stops at the first number it cannot read.
 */
#include "apps/Wendrel/SC_SimulationTools.h"

#include <cerrno>
#include <cstdlib>

#include "apps/Wendrel/CSimulationAttributes.h"
#include "apps/Wendrel/FichiersTexte.h"
#include "apps/Wendrel/SC_Simulation.h"

namespace {

struct TypeOutil {
    const char* camName;
    const char* shownName;
    const char* modele;
    // famille picks the row of labels in Libelles; code picks the default values in SetType. The
    // two are separate numberings.
    int famille;
    int code;
};

// A tool's m_nIndex is a position in this table, and the bound 13 is repeated in Type and SetType,
// so adding or moving a row touches all of them.
const TypeOutil Types[13] = {
    {"ENDMILL", "Fraise Standard", "element outil standard.txt", 3, 7},
    {"DRILL", "For\xeat", "element outil foret.txt", 1, 4},
    {"BORE", "Fraise Standard", "element outil standard.txt", 3, 7},
    {"CENTER DRILL", "For\xeat", "element outil foret.txt", 1, 4},
    {"DRILL", "For\xeat", "element outil foret.txt", 1, 4},
    {"COUNTER SINK", "For\xeat", "element outil foret.txt", 1, 4},
    {"TAP", "Taraud", "Taraud", 4, 9},
    {"REAM", "Fraise Standard", "element outil standard.txt", 3, 7},
    {"HOGNOSE", "Fraise Standard", "element outil standard.txt", 3, 7},
    {"BALLNOSE", "Fraise Standard", "element outil standard.txt", 3, 7},
    {"TAPERED ENDMILL", "Fraise \xe0 chanfreiner", "Fraise \xe0 chanfreiner", 2, 2},
    {"TAPERED BALL ENDMILL", "Fraise conique", "Fraise conique", 6, 3},
    {"KEYWAY", "Fraise 3 Tailles", "Fraise 3 Tailles", 5, 10},
};

// The labels of the four values of each family (1 to 6).
const char* const Libelles[7][4] = {{"", "", "", ""},          {"LT", "LC", "Angle", ""}, {"LT", "LC", "Dia", "Angle"},
                                    {"LT", "LC", "R", ""},     {"LT", "LC", "Pas", ""},   {"LT", "Rb", "Rh", "Angle"},
                                    {"LT", "LC", "R", "Angle"}};

const TypeOutil* Type(int index) { return index >= 0 && index < 13 ? &Types[index] : nullptr; }

// The whole trimmed text must be a number: "12" reads, "12a" fails. On failure valeur is
// untouched.
bool LitEntier(CString texte, int& valeur)
{
    texte.Trim();
    if (texte.IsEmpty()) return false;
    char* fin = nullptr;
    // strtol reports an overflow through errno but does not clear it, so an old value would be
    // taken for a failure.
    errno = 0;
    const long v = std::strtol(texte.c_str(), &fin, 10);
    // long may be wider than int, so the bounds are tested before the cast.
    if (errno != 0 || *fin != '\0' || v < -2147483647L || v > 2147483647L) return false;
    valeur = int(v);
    return true;
}

bool LitReel(CString texte, double& valeur)
{
    texte.TrimRight();
    texte.TrimLeft();
    // strtod on an empty text also ends on '\0'; without this test a blank radius would read as 0.
    if (texte.IsEmpty()) return false;
    char* fin = nullptr;
    const double v = std::strtod(texte.c_str(), &fin);
    if (*fin != '\0') return false;
    valeur = v;
    return true;
}

// The value of a sheet line: after its first "=" up to the first ")" after it.
CString ValeurLigne(const std::vector<CString>& lignes, size_t numero)
{
    // numero counts from 1, so 0 and anything past the last line give an empty text.
    if (numero == 0 || numero > lignes.size()) return CString();
    const CString& l = lignes[numero - 1];
    const int egal = l.Find('=');
    if (egal < 0) return CString();
    // "(A=B)" gives "B"; without a closing parenthesis the rest of the line is taken. Blanks are
    // kept.
    const int parenthese = l.Find(')', egal + 1);
    return parenthese < 0 ? l.Mid(egal + 1) : l.Mid(egal + 1, parenthese - egal - 1);
}

} // namespace

CString SC_SimulationTools::GetShownName() const
{
    const TypeOutil* t = Type(m_nIndex);
    return t ? CString(t->shownName) : CString();
}

CString SC_SimulationTools::GetCamName() const
{
    const TypeOutil* t = Type(m_nIndex);
    return t ? CString(t->camName) : CString();
}

int SC_SimulationTools::GetTemplate(CString& modele) const
{
    const TypeOutil* t = Type(m_nIndex);
    modele = t ? CString(t->modele) : CString();
    return t ? t->famille : 0;
}

int SC_SimulationTools::GetKindCode() const
{
    const TypeOutil* t = Type(m_nIndex);
    return t ? t->code : 0;
}

CString SC_SimulationTools::GetColumnText(int colonne) const
{
    CString texte;
    if (colonne == 0) texte.Format("%i", m_nId);
    if (colonne == 1) texte = m_sDefinition;
    if (colonne == 2) texte.Format("%f", m_dRadius);
    return texte;
}

bool SC_SimulationTools::GetValue(int i, CString& libelle, CString& texte) const
{
    const TypeOutil* t = Type(m_nIndex);
    // An empty label marks a value the family does not have. DRILL, of family 1, gives LT, LC and
    // Angle, then false for i = 3 with both texts untouched.
    if (i < 0 || i >= 4 || !t || !*Libelles[t->famille][i]) return false;
    libelle = Libelles[t->famille][i];
    texte.Format("%f", m_dValeurs[i]);
    return true;
}

void SC_SimulationTools::SetValue(int i, double valeur)
{
    if (i >= 0 && i < 4) m_dValeurs[i] = valeur;
}

void SC_SimulationTools::SetType()
{
    for (int i = 0; i < 13; ++i) {
        // When no row matches, the index and the values stay as they were; a new tool keeps -1.
        if (m_sDefinition != Types[i].camName) continue;
        m_nIndex = i;
        double defauts[4];
        // For DRILL, code 4 gives 100, 100, 118 and 0, which GetValue labels LT, LC and Angle,
        // hiding the fourth.
        switch (Types[i].code) {
        case 2: defauts[0] = 100, defauts[1] = 100, defauts[2] = 0, defauts[3] = 45; break;
        case 4: defauts[0] = 100, defauts[1] = 100, defauts[2] = 118, defauts[3] = 0; break;
        case 7: defauts[0] = 100, defauts[1] = 100, defauts[2] = 0, defauts[3] = 0; break;
        case 9: defauts[0] = 100, defauts[1] = 100, defauts[2] = 5, defauts[3] = 0; break;
        case 10: defauts[0] = 100, defauts[1] = 0, defauts[2] = 0, defauts[3] = 0; break;
        default: return; // kind 3 keeps its values
        }
        for (int k = 0; k < 4; ++k) m_dValeurs[k] = defauts[k];
        return;
    }
}

// ---- the tools of a simulation ----

CString SC_Simulation::ToolName(int sequence) const
{
    CString nom;
    nom.Format("KVRDTX_Tools[%i][%i]", m_nId, sequence);
    return nom;
}

void SC_Simulation::ReadSetupSheet()
{
    // The old instances must go first: if five tools became three, numbers 4 and 5 would remain
    // and LoadTools would pick them up.
    DeleteTools();
    std::vector<CString> lignes;
    // When the sheet cannot be read, the tools are already gone but the machine and controller
    // keep their values.
    if (!LitLignes(GetProgramPath(true) + ".set", lignes)) return;
    m_sMachine = ValeurLigne(lignes, 3);
    m_sCode = ValeurLigne(lignes, 4);
    int sequence = 1;
    // Read from the bottom up, since the tool lines end the sheet; the first line of another form
    // stops the loop.
    for (size_t i = lignes.size(); i-- > 0;) {
        const CString& l = lignes[i];
        if (l.Left(3) != "( -") break;
        // Columns 2 to 11 hold the sheet's list dash and the number, 12 to 24 the CAM type,
        // 25 to 30 the radius; a line whose number or radius does not read is skipped.
        CString numero = l.Mid(1, 10);
        numero.Trim();
        // " - 3" trims to "- 3" and leaves " 3", which LitEntier reads as 3. A dash left in would
        // fail the read or make the number negative.
        if (numero.Left(1) == "-") numero = numero.Mid(1);
        CString type = l.Mid(11, 13);
        type.TrimRight();
        CString rayon = l.Mid(24, 6);
        auto outil = std::make_unique<SC_SimulationTools>(sequence);
        // Skipping before ++sequence keeps the numbering without gaps.
        if (!LitEntier(numero, outil->m_nId) || !LitReel(rayon, outil->m_dRadius)) continue;
        outil->m_sDefinition = type;
        outil->SetType();
        m_attributs.WriteTool(ToolName(sequence), *outil, nullptr);
        // Inserting in front undoes the upward reading: the last line gets sequence 1, yet the
        // list is in sheet order.
        m_tools.insert(m_tools.begin(), std::move(outil));
        ++sequence;
    }
}

void SC_Simulation::LoadTools()
{
    for (int n = 1;; ++n) {
        auto outil = std::make_unique<SC_SimulationTools>(n);
        if (!m_attributs.ReadTool(ToolName(n), *outil, nullptr)) return;
        // Rising numbers inserted in front give the same order as ReadSetupSheet.
        m_tools.insert(m_tools.begin(), std::move(outil));
    }
}

void SC_Simulation::SaveTools()
{
    for (const auto& t : m_tools) m_attributs.WriteTool(ToolName(t->m_nSequence), *t, nullptr);
}

void SC_Simulation::DeleteTools()
{
    // The names need each tool's sequence, so the instances are deleted before the list is
    // cleared.
    for (const auto& t : m_tools) m_attributs.DeleteAttribute(nullptr, ToolName(t->m_nSequence));
    m_tools.clear();
}

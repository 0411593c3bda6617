// The tool library and the job of a simulation: section templates joined in their fixed
// order, the files they name written beside, and the NC program copied with its work
// offsets moved into the job's initialisation section.
#include <cstdlib>

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/CTransfert.h"
#include "apps/Wendrel/SC_Simulation.h"

namespace {

// The number that follows the first letter of the text from position on, up to the end
// character (or the end); the position then after it.
double Nombre(const CString& ligne, int& position, char lettre, char fin)
{
    const int l = ligne.Find(lettre, position);
    if (l < 0) return 0.0;
    int f = ligne.Find(fin, l + 1);
    if (f < 0) f = ligne.GetLength();
    position = f;
    return std::atof(ligne.Mid(l + 1, f - l - 1).c_str());
}

// "key = x, y, z..." of the machine's neutral description: the table's position; the first
// field of the value is skipped.
CVector3 PositionTable(const CString& fichier)
{
    std::vector<CString> lignes;
    LitLignes(fichier, lignes);
    for (const CString& l : lignes) {
        const int egal = l.Find('=');
        if (egal < 0) continue;
        CString cle = l.Left(egal);
        cle.Trim();
        if (cle != "table") continue;
        double v[3] = {0, 0, 0};
        CString reste = l.Mid(egal + 1);
        for (int champ = 0; champ < 4; ++champ) {
            const int virgule = reste.Find(',');
            CString valeur = virgule >= 0 ? reste.Left(virgule) : reste;
            valeur.Trim();
            if (champ > 0) v[champ - 1] = std::atof(valeur.c_str());
            if (virgule < 0) break;
            reste = reste.Mid(virgule + 1);
        }
        return CVector3(v[0], v[1], v[2]);
    }
    return CVector3();
}

} // namespace

bool CTransfert::ExportToolLibrary(const SC_Simulation& simulation, const CString& dossier, const CString& job)
{
    CString modeles;
    modeles.Format("%sdata\\Wendrel\\foldersAccess\\fichier_ovn\\lib", m_dossierAddin.c_str());
    Statut(modeles);
    CString texte = LitModele(modeles + "\\1_Header.txt");
    for (const auto& outil : simulation.m_tools) {
        CString nom;
        const int famille = outil->GetTemplate(nom);
        // Only drills and mills have an element template; the other families (and an
        // unknown type) add nothing.
        if (famille != 1 && famille != 3) continue;
        // The simulator's drill holds half its point angle.
        const double troisieme = famille == 1 ? outil->m_dValeurs[2] / 2 : outil->m_dValeurs[2];
        CString element;
        FormateModele(LitModele(modeles + "\\" + nom),
                      {outil->m_nId, outil->m_dValeurs[0], outil->m_dRadius / 2, troisieme, outil->m_dValeurs[1]},
                      element);
        texte += element;
    }
    if (simulation.m_tools.empty()) return true;
    return EcritTexte(dossier + "\\Tools\\" + job + ".lib", texte, true);
}

std::vector<CString> CTransfert::CopyProgram(const CString& programme, double offsets[21])
{
    std::vector<CString> lignes;
    LitLignes(programme, lignes);
    static const char* const Codes[6] = {"G54", "G55", "G56", "G57", "G58", "G59"};
    for (CString& l : lignes)
        for (int k = 0; k < 6; ++k) {
            const int p = l.Find(Codes[k]);
            if (p < 0) continue;
            l = l.Left(p + 4) + "(" + l.Mid(p + 4) + ")";
            int position = l.Find('(');
            double* point = offsets + 3 * (k + 1);
            point[0] = Nombre(l, position, 'X', ' ');
            point[1] = Nombre(l, position, 'Y', ' ');
            point[2] = Nombre(l, position, 'Z', ')');
        }
    return lignes;
}

bool CTransfert::WriteJob(const SC_Simulation& simulation, const CString& dossier, const CString& job, int unite)
{
    m_pSimulation = &simulation;
    const CString modeles = DossierModeles();
    Statut(modeles);
    CString texte = LitModele(modeles + "\\1_Header.txt");
    texte += RemplaceMarque(LitModele(modeles + "\\2_MachineTools.txt"), "<<MACHINETOOLS>>", simulation.m_sRMachine);
    texte += RemplaceMarque(LitModele(modeles + "\\3_Library.txt"), "<<LIBRARY>>", job);
    // The files the job names that an earlier export may have left: one that cannot be written
    // (tool library, fixture, stock, part, stock box, model, program copy or the job itself)
    // makes the job fail, so that the simulator is never started on the earlier ones.
    bool ecrit = simulation.m_sPathName.IsEmpty() || ExportToolLibrary(simulation, dossier, job);

    const char p0 = simulation.Preference(0), p1 = simulation.Preference(1);
    const auto modele = [&](const SC_PartElement& e) { return dossier + "\\Models\\" + e.GetElementName() + ".stl"; };
    if (!simulation.m_fixtures.empty()) {
        const CString section = LitModele(modeles + "\\4_Bride.txt");
        for (size_t i = 0; i < simulation.m_fixtures.size(); ++i) {
            const SC_PartElement& e = *simulation.m_fixtures[i];
            const CString nom = e.GetElementName();
            CString cle, partie;
            cle.Format("%s_%i", nom.c_str(), int(i));
            FormateModele(section, {cle}, partie);
            texte += partie;
            if (p1 == '2') ecrit = ExportFixture(e, int(i), nom, dossier, unite) && ecrit;
            if (p0 == '2') ecrit = ExportModel(e.GetPath(), modele(e)) && ecrit;
        }
    }
    if (!simulation.m_stock.empty()) {
        const CString section = LitModele(modeles + "\\5_Brut.txt");
        for (size_t i = 0; i < simulation.m_stock.size(); ++i) {
            const SC_PartElement& e = *simulation.m_stock[i];
            const CString nom = e.GetElementName();
            CString cle, partie;
            cle.Format("Brut_%s_%i", nom.c_str(), int(i));
            FormateModele(section, {cle}, partie);
            texte += partie;
            if (p1 == '2') ecrit = ExportStock(e, int(i), nom, dossier, unite) && ecrit;
            if (p0 == '2') ecrit = ExportModel(e.GetPath(), modele(e)) && ecrit;
        }
    }
    CString pieces;
    if (!simulation.m_parts.empty()) {
        const CString section = LitModele(modeles + "\\7_Part.txt");
        for (size_t i = 0; i < simulation.m_parts.size(); ++i) {
            const SC_PartElement& e = *simulation.m_parts[i];
            const CString nom = e.GetElementName();
            CString cle, partie;
            cle.Format("%s_%i", nom.c_str(), int(i));
            FormateModele(section, {cle}, partie);
            pieces += partie;
            if (p1 == '2') ecrit = ExportPart(e, int(i), nom, dossier, unite) && ecrit;
            ecrit = AddStockForPart(simulation, e, int(i), dossier, modeles, texte) && ecrit;
            if (p0 == '2') ecrit = ExportModel(e.GetPath(), modele(e)) && ecrit;
        }
    }

    const CString programme = RemplaceMarque(LitModele(modeles + "\\6_Iso.txt"), "<<ISOFILE>>", job);
    double offsets[21] = {};
    if (simulation.Preference(2) == '2') {
        const CString copie = dossier + "\\Tapes\\" + job + ".txt";
        Statut(copie);
        CString t;
        for (const CString& l : CopyProgram(simulation.m_sPathName, offsets)) t += l + "\n";
        ecrit = EcritTexte(copie, t, false) && ecrit;
    }
    const CVector3 table =
        PositionTable(m_dossierAddin + "data\\Wendrel\\Machines\\" + simulation.m_sRMachine + "\\data");
    if (simulation.m_bCamFrame) {
        const CPlacement& machine = simulation.m_machineFrame;
        const CVector3 cam = ApplyMatrix(machine.frame.Matrix(), simulation.m_camFrame.OriginInMillimetres());
        const CVector3 origine = machine.OriginInMillimetres();
        for (int k = 1; k <= 6; ++k) {
            const CVector3 p = table + cam + CVector3(offsets + 3 * k) - origine;
            offsets[3 * k] = p.x;
            offsets[3 * k + 1] = p.y;
            offsets[3 * k + 2] = p.z;
        }
    }
    std::vector<ArgumentModele> valeurs(offsets, offsets + 21);
    CString initialisation;
    FormateModele(LitModele(modeles + "\\8-Initialisation.txt"), valeurs, initialisation);
    texte += initialisation + programme + pieces;
    if (simulation.Preference(4) == '2') {
        const CString chemin = dossier + "\\Jobs\\" + job + ".ovn";
        Statut(chemin);
        ecrit = EcritTexte(chemin, texte, true) && ecrit;
    }
    return ecrit;
}

// The hand-over of a simulation: the current user made known to the simulator, the job
// named, the machine and controller copied into the user's folders, the job written, the
// simulator started on it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/CFileFinder.h"
#include "apps/Wendrel/CTransfert.h"
#include "apps/Wendrel/SC_Simulation.h"
#include "platform/cadhost/InterfaceHoteCao.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinProcess.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/ListeUsers.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

const char* const Dossiers[15] = {"Apt",   "Controllers", "Holders", "Clamps",    "Rough",
                                  "Jobs",  "Machines",    "Models",  "Tools",     "Parts",
                                  "Tapes", "Simulations", "Tmp",     "Variables", "BATCH"};

// The users service reads the users file's keys from the system catalogue: loaded once from
// the suite's installation when no program of the process loaded it.
bool CatalogueSystemePret()
{
    if (!CatalogueSysteme.GetMessage(1, MsgSystemeDossiers::NOM, 0, 0).IsEmpty()) return true;
    const CString chemin = CAddinSettings::LitValeurRegistre("SOFTWARE\\Halvorn\\Orvanix8\\FILEMSGSYS");
    return !chemin.IsEmpty() && CatalogueSysteme.InitFichierUnique(chemin) &&
           !CatalogueSysteme.GetMessage(1, MsgSystemeDossiers::NOM, 0, 0).IsEmpty();
}

// The user of the entry template, read by the users service from a private copy of it.
bool LitEntree(const CString& entree, ListeUsers& liste)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string modele = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/orvanix_wendrel_XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) return false;
    const CString texte = "[[Liste utilisateurs]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 0.2\n\n" + entree;
    const bool ecrit = ::write(fd, texte.c_str(), size_t(texte.GetLength())) == texte.GetLength();
    ::close(fd);
    const bool lu = ecrit && liste.Charge(CheminWindows(modele.c_str())) == 0 && liste.GetListe().GetNombre() == 1;
    ::unlink(modele.c_str());
    return lu;
}

} // namespace

bool CTransfert::IsUserNameValid(const CString& nom)
{
    if (nom.IsEmpty() || nom.GetLength() > 64 || nom == "." || nom == ".." || nom.Find("..") >= 0) return false;
    if (nom[0] == ' ' || nom[nom.GetLength() - 1] == ' ' || nom[0] == '[' || nom[0] == '#') return false;
    for (int i = 0; i < nom.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(nom[i]);
        if (c < 32 || c == 127 || std::strchr("\\/:*?\"<>|=%", c)) return false;
    }
    return true;
}

void CTransfert::MakeUserFolders(const CString& dossier)
{
    for (const char* nom : Dossiers) MakePath(dossier + nom);
}

bool CTransfert::RegisterUser(const CString& repertoire, const CString& nom)
{
    if (!IsUserNameValid(nom) || repertoire.IsEmpty() || !CatalogueSystemePret()) return false;
    const CString fichier = repertoire + "users.lst";
    ListeUsers liste;
    if (WinAccess(fichier, 0) == 0 && liste.Charge(fichier) != 0) return false; // never rewrite what was not read
    for (auto* n = liste.GetListe().GetPremier(); n; n = n->Suivant())
        if (n->valeur.GetNom().CompareNoCase(nom) == 0) return true;

    CString dossier;
    dossier.Format("%s%s\\", repertoire.c_str(), nom.c_str());
    CString entree = LitModele(m_dossierAddin + "data\\Wendrel\\foldersAccess\\users_lst\\DefUSER.txt");
    entree.Replace("<<1>>", nom);
    entree.Replace("<<2>>", dossier);
    ListeUsers modele;
    CUser* nouveau = liste.AjouteUtilisateur();
    if (LitEntree(entree, modele)) *nouveau = modele.GetListe().GetPremier()->valeur;
    // The name is the one checked; a password never comes from the add-in's files.
    nouveau->SetNom(nom);
    nouveau->SetMotDePasse("");
    if (liste.SauveSous(fichier) != 0) return false;
    MakeUserFolders(dossier);
    return true;
}

std::vector<CString> CTransfert::UserNames(const CString& repertoire)
{
    std::vector<CString> noms;
    const CString fichier = repertoire + "users.lst";
    ListeUsers liste;
    if (repertoire.IsEmpty() || !CatalogueSystemePret() || WinAccess(fichier, 0) != 0 || liste.Charge(fichier) != 0)
        return noms;
    for (auto* n = liste.GetListe().GetPremier(); n; n = n->Suivant()) noms.push_back(n->valeur.GetNom());
    return noms;
}

CString CTransfert::MakeJobName(SC_Simulation& simulation, int& unite)
{
    HoteDocument* d = m_hote ? m_hote->GetDocumentActif() : nullptr;
    if (!d) {
        unite = -1;
        return CString();
    }
    const int u = d->GetUniteLongueur();
    unite = u == 0 ? 0 : u == 3 ? 1 : -1;
    CString titre = d->GetTitre();
    const int point = titre.ReverseFind('.');
    if (point >= 0) titre = titre.Left(point);
    CString nom = titre + "@" + simulation.GetName();
    nom.Replace(' ', '_');
    return nom;
}

bool CTransfert::StartSimulator(const CString& job, const CString& preferences)
{
    // The simulator of this suite, started by path with an argument vector; the values are
    // whole arguments, so no quoting is needed.
    const CString programme = m_reglages.GetProgramDirectory() + "Orvanix8";
    std::vector<std::string> arguments = {std::string("-u") + m_reglages.GetCurrentUser().c_str()};
    if (preferences.GetLength() > 4 && preferences[4] == '2') arguments.push_back(std::string("-j") + job.c_str());
    if (HPROCESSUS p = LanceProcessus(programme, arguments)) FermeProcessus(p);
    return true;
}

bool CTransfert::ExportAndStart(SC_Simulation& simulation, CProgressionTransfert*& progression)
{
    m_pProgression = progression;
    SetStlOptions();
    m_pSimulation = &simulation;
    const CString repertoire = m_reglages.GetUsersDirectory();
    const CString utilisateur = m_reglages.GetCurrentUser();
    Statut(repertoire + "users.lst");
    // The user's name makes the folders written: nothing is exported for a name that is no
    // plain folder name, or a user the users file could not take.
    if (!RegisterUser(repertoire, utilisateur)) {
        if (progression) progression->Close();
        progression = nullptr;
        m_pProgression = nullptr;
        AfxMessageBox("Utilisateur Orvanix incorrect : \"" + utilisateur + "\"", MB_OK);
        return false;
    }

    const CString dossier = repertoire + utilisateur;
    int unite = 0;
    const CString job = MakeJobName(simulation, unite);
    if (!simulation.m_sRMachine.IsEmpty()) {
        const CString& machine = simulation.m_sRMachine;
        Statut(dossier + "\\Machines\\" + machine);
        CopyOneFile(m_dossierAddin + "data\\Wendrel\\Machines", dossier + "\\Machines", "\\" + machine + ".mac");
        CopyFolderTree(m_dossierAddin + "data\\Wendrel\\Machines\\" + machine + "\\",
                       dossier + "\\Machines\\" + machine + "\\");
        Statut(dossier + "\\Controllers\\" + simulation.m_sRCode);
        CopyFolderTree(m_dossierAddin + "data\\Wendrel\\Controllers\\" + simulation.m_sRCode + "\\",
                       dossier + "\\Controllers\\" + simulation.m_sRCode + "\\");
    }
    const bool ecrit = WriteJob(simulation, dossier, job, unite);
    if (progression) progression->Close();
    progression = nullptr;
    m_pProgression = nullptr;
    if (!ecrit) {
        AfxMessageBox("Le job \"" + job +
                          "\" n'a pu \xeatre \xe9"
                          "crit dans " +
                          dossier +
                          " : la simulation n'est pas lanc\xe9"
                          "e.",
                      MB_OK | MB_ICONERROR);
        return false;
    }
    if (simulation.Preference(5) == '2') {
        CString chemin;
        chemin.Format("%s\\Jobs\\%s.ovn", dossier.c_str(), job.c_str());
        StartSimulator(chemin, simulation.GetPreferences());
    }
    return true;
}

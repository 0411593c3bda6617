#pragma once
// The services of the installer's steps: the module descriptor "Module\Module.txt" (KEY=value
// lines up to "ENDDESCRIPTIF"), the module archive "Module\Module.zip" (worked on as a private
// copy), the registry entries that make the module a COM server and an add-in of the CAD
// host, the extraction into the chosen folder and the removal of an installed copy.
//
// Each operation that can fail says why in its error text: the installer reports it and stops.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/VerrouExclusif.h"
#include "platform/zip/CZipArchive.h"

class CModuleInstallation {
public:
    // dossierProgramme: the installer's folder, ending with '\'.
    explicit CModuleInstallation(const CString& dossierProgramme);
    ~CModuleInstallation();
    CModuleInstallation(const CModuleInstallation&) = delete;
    CModuleInstallation& operator=(const CModuleInstallation&) = delete;

    // The lines of "Module\Module.txt" up to and with "ENDDESCRIPTIF"; false when the file
    // cannot be opened (no lines).
    bool ReadDescriptor();
    const std::vector<CString>& GetDescriptorLines() const { return m_lignes; }
    // The rest of the first line that holds key + "=" anywhere in it; empty when none.
    CString GetDescriptorValue(const char* cle) const;

    // Reserves the installation of the descriptor's module on this machine for this object's
    // life: a second installer of the same module, into any folder, is refused until the
    // first one ends (both would write the same files, take each other's files back on a
    // failure and register over each other). The lock file lies beside the machine registry
    // store. False, with the reason, when another installer holds it or the name is unsafe.
    bool ReserveModule(CString& erreur);

    // Copies "Module\Module.zip" into a fresh temporary file readable by its owner only (a new
    // one each time, locked while it is in use, removed by CloseArchive or by one of the
    // signals that InstallSignalCleanup catches) and opens it. Copies that installers killed
    // outright left behind are removed first (RemoveAbandonedCopies).
    bool PrepareArchive(CString& erreur);
    // Makes SIGTERM, SIGINT, SIGHUP and SIGQUIT remove the archive copy in use, and what an
    // unfinished installation extracted, before they end the program as they would have.
    static void InstallSignalCleanup();
    // Removes from the temporary folder the archive copies of installers that can no longer
    // remove them: this user's own regular files of the copies' name pattern, older than a
    // minute and locked by nobody (a live installer keeps its copy locked). Their number.
    static int RemoveAbandonedCopies();
    // The entry names in archive order with their common leading folders removed.
    void PurgePath();
    const std::vector<CString>& GetEntryNames() const { return m_noms; }
    // Closes the archive and deletes its copy.
    void CloseArchive();
    CString GetArchiveCopy() const { return m_copie; }

    // The host's own installation value under HKEY_LOCAL_MACHINE\SOFTWARE\SolidWorks.
    static bool IsSolidWorksInstalled();
    // A value read through a path of keys: "a\b\name" opens a, then b, and reads name; a path
    // ending with '\' names the key's default value. Empty when anything is missing.
    static CString ReadRegistryValue(HKEY cle, const CString& chemin);
    static CString ReadRootValue(HKEY racine, const CString& chemin);
    // The installed copy's server path: the descriptor's PATH under HKEY_CLASSES_ROOT.
    CString GetInstalledServer() const;

    // The module folder: installation folder (ending with '\') + module name.
    CString GetModuleFolder(const CString& installation) const;
    // Extracts every entry into the module folder under its purged name, after checking that
    // every name stays inside that folder (an absolute name, one holding "..", one that
    // resolves elsewhere, a link, two entries landing on one name without regard to case, or a
    // file where another entry needs a folder refuses the whole archive before anything is
    // written, so what was installed before stays), and that the
    // sizes the entries declare fit the room left (espaceLibre, 0 for the free space of the
    // folder's disk) and stay below a hundred times the archive's size (or 16 MB): a zip bomb
    // is refused before it fills the disk. afficheEntree is told each entry's name before it
    // is extracted, then an empty text. An entry that cannot be extracted stops the run and
    // removes the files and folders this run made, the module folder too when it made it, and
    // puts back the files it replaced (each is kept aside beside itself until the module is
    // registered or the archive closed); what was there before stays as it was. A signal that
    // InstallSignalCleanup catches takes them back the same way until the module is
    // registered, or the extraction is taken back or ended.
    bool ExtractModule(const CString& installation, CString& erreur,
                       const std::function<void(const CString&)>& afficheEntree = {}, uint64_t espaceLibre = 0);
    // Removes the files and folders the last ExtractModule made and puts back the files it
    // replaced; false when some of them could not be removed or put back.
    bool RemoveExtracted();
    // The four registry values of the module installed in that folder; false, nothing
    // written, when its server library (DLLNAME in the module folder) is not there or a value
    // cannot be written (those written before are taken back). The signals that
    // InstallSignalCleanup catches wait until the four are written.
    bool RegisterModule(const CString& installation, CString& erreur);
    // Deletes the four keys (missing ones are fine).
    void UnregisterModule();
    // Unregisters the module and deletes the installed copy's module folder: the folder that
    // the server path names as <folder>\<module name>\<DLLNAME>; any other server path is
    // refused and nothing is deleted. Links inside the folder are removed, never followed.
    // A folder of the module this user may not empty refuses the uninstall before anything
    // changes; otherwise the folder is first moved whole to a free name beside itself, so a
    // removal that still stops midway leaves nothing of the module in its place (the error
    // names where the rest lies).
    bool UninstallModule(const CString& serveur, CString& erreur);

private:
    // Moves a file the extraction is about to replace to a free name beside it, noted for the
    // journal; true when nothing stands there or it was moved.
    bool EcarteFichier(const std::filesystem::path& cible);
    // Deletes the files kept aside: the installation is done with them.
    void OublieEcartes();

    CString m_dossierProgramme;
    std::vector<CString> m_lignes;
    CZipArchive m_archive;
    CString m_copie;
    VerrouExclusif m_verrouCopie;
    std::vector<CString> m_noms;
    std::vector<std::string> m_crees;                           // host paths, in the order the extraction made them
    std::vector<std::pair<std::string, std::string>> m_ecartes; // replaced file, where it is kept
    std::vector<char> m_journalCrees; // the same for the signal handler, until installed or taken back
    VerrouExclusif m_reservation;
};

/*
 * Installs a plan found in an export folder or in a zip archive, with the files its elements
 * depend on, into a user's folders. ImporteFichierGamme has an archive extracted to the user's
 * work folder, then picks ImporteGammeV8 or ImporteGamme2000 by the plan's format. Both ask for a
 * name and a choice of records, then walk the records with an Import, which carries the source
 * folder, the archive, the queue of copies and the failure count. Some files are written during
 * the walk, others are queued and copied after it. The import is reported complete only if the
 * failure count is still zero at the end.
 */
#include "plan/exchange/ImportGamme.h"

#include <deque>
#include <unordered_set>
#include <utility>

#include "core/colours/NCCouleur.h"
#include "core/containers/NCListeS.h"
#include "machine/imports/MachineOVN6.h"
#include "machine/model/NCMachine.h"
#include "machine/running/NCMachineMove.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/exchange/ArchiveImport.h"
#include "plan/exchange/ConversionGamme2000.h"
#include "plan/exchange/EchangeGamme.h"
#include "plan/exchange/ExportGamme.h"
#include "plan/process/GammeCourante.h"
#include "plan/process/NCGamme.h"
#include "plan/process/TypesElementGamme.h"
#include "platform/mfc/CStringList.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/ArchivesZip.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosEchange.h"
#include "services/paths/FonctionsChemin.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

// Row of the type among the eight of the confirmation, or -1 when it has none. Both callers skip a
// negative rank, so such records keep the decision they were created with.
int RangDuType(int type)
{
    for (int i = 0; i < 8; ++i)
        if (kTypesConfirmation[i] == type) return i;
    return -1;
}

void MessageNomRefuse(const CString& nom)
{
    MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::NOM_REFUSE, 0) + " " + nom);
}

// One import: the user, the export folder it reads and the copies it makes. An import from an
// archive walks twice: first as an inventory that takes out of the archive every file the
// copies will read (and nothing else), then for the copies, once nothing failed.
struct Import {
    Import(CUser& u, const CString& x, ArchiveImport* a) : utilisateur(u), source(x), archive(a) {}
    CUser& utilisateur;
    CString source; // X, with its final backslash
    ArchiveImport* archive;
    // While set, a walk only asks the archive for files: no copy, no queue entry and no refusal
    // message, which would otherwise come twice, once for each walk.
    bool inventaire = false;
    int echecs = 0; // copies that failed
    NCFileSystem fs{true};
    // Files of the records first (newest first), then the files they depend on, in order.
    std::deque<std::pair<CString, CString>> copies;

    // Does nothing when archive is null, that is for a plan read from a plain folder or from a
    // work folder the user kept.
    void Prend(const CString& chemin)
    {
        if (archive) archive->Prend(chemin);
    }
    void PrendDossier(const CString& dossier)
    {
        if (archive) archive->PrendDossier(dossier);
    }
    // A copy now (none during the inventory); a failure is said and counted.
    void Copie(const CString& de, const CString& vers)
    {
        // The inventory returns here as if the copy had been made, so echecs counts real attempts
        // only.
        if (inventaire || fs.CopieFichierAvecSauvegarde(de, vers)) return;
        MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::COPIE_IMPOSSIBLE, 0) + " " + de);
        ++echecs;
    }
    // A name read from the plan or archive, taken in X and in the user's folder; false (said
    // in the copy walk) when it is refused.
    bool Chemins(int repertoire, const CString& nom, CString& de, CString& vers)
    {
        // Slashes are turned before the check, so the name checked is the very one joined to both
        // folders: "sub/a.x" is checked, read and written as "sub\a.x".
        CString n = nom;
        n.Replace('/', '\\');
        if (!IsNomEchangeSur(n)) {
            if (!inventaire) MessageNomRefuse(nom);
            return false;
        }
        de = source + n;
        vers = utilisateur.GetCheminComplet(repertoire, n);
        // The source is taken from the archive before the destination is checked, so de and vers
        // are filled even when the result is false. Callers must go by the result, not by the
        // strings.
        Prend(de);
        if (IsEcritureAutorisee(vers)) return true;
        if (!inventaire) MessageNomRefuse(vers);
        return false;
    }
    // Queues the file without looking whether it exists or differs from the user's;
    // AjouteSiDifferent makes both tests.
    void AjouteDependant(int repertoire, const CString& nom)
    {
        CString de, vers;
        if (Chemins(repertoire, nom, de, vers) && !inventaire) copies.emplace_back(de, vers);
    }
    // Copied now unless it is the same file already.
    void CopieMaintenant(int repertoire, const CString& nom)
    {
        CString de, vers;
        if (Chemins(repertoire, nom, de, vers)) Copie(de, vers);
    }
    // Queues the file only when the user has none of that name or has a different one. A source
    // that does not exist is passed over without a message and is not counted as a failure. The
    // existence of vers is tested first, so the comparison runs only with both files there.
    void AjouteSiDifferent(int repertoire, const CString& nom)
    {
        CString de, vers;
        if (!Chemins(repertoire, nom, de, vers) || inventaire || !fs.Existe(de)) return;
        if (!fs.Existe(vers) || !fs.CompareFichiers(de, vers, 10240)) copies.emplace_back(de, vers);
    }
    // The controller definition and its inclusions, from X to the user's controllers.
    void CopieControleur(const CString& base, const CString& controleurs, const CString& nom,
                         NCMachineMove::CopieInclusions& serie)
    {
        // Set at each call, because ImporteMachine passes the same serie twice: for the machine's
        // controller, then for the one named in its control.kin.
        serie.lectureSeule = inventaire;
        // The files a controller includes are not known here in advance, so the callback takes
        // them from the archive as the series comes to them. It captures this, so serie must not
        // outlive the Import.
        if (archive)
            serie.avantLecture = [this](const CString& chemin, bool dossier) {
                dossier ? PrendDossier(chemin) : Prend(chemin);
            };
        NCMachineMove::CopieAvecInclusions(base, controleurs, nom, serie);
    }
};

// The sources of the records handled already (letter case ignored).
class Traites {
public:
    // The insertion is also the test: the first call for a source records it and returns false,
    // later ones return true.
    bool Deja(const CString& source) { return !m_vus.insert(CleSansCasse(Cp1252VersUtf8(source.str()))).second; }

private:
    std::unordered_set<std::wstring> m_vus;
};

// Loads a fixture or stock set and handles the files its elements name. With maintenant (stock),
// part and profile files are copied at once; without it (fixture), part files are queued if they
// differ and profiles are left alone. The set stays loaded in ensemble, which Parcours2000 then
// saves in the current format.
void ImporteEnsemble(Import& i, NCObjetSet& ensemble, const STRUCT_OVERWRITE& r, bool maintenant)
{
    // The set must be out of the archive before Charge reads it, in the inventory too: the names
    // inside it tell which further files to take.
    i.Prend(r.source);
    if (ensemble.Charge(r.source) != 0) return;
    for (UINT k = 0; k < ensemble.GetNbElements(); ++k) {
        NCObjetElement* element = ensemble.GetElement(k);
        if (element->GetType() == NCObjetElement::TYPE_PIECE && element->GetPieceSansCharger() &&
            !element->GetNomFichier().IsEmpty()) {
            if (maintenant)
                i.CopieMaintenant(ensemble.GetRepertoirePieces(), element->GetNomFichier());
            else
                i.AjouteSiDifferent(ensemble.GetRepertoirePieces(), element->GetNomFichier());
        } else if (maintenant && element->GetType() == NCObjetElement::TYPE_PROFIL &&
                   !element->GetNomProfil().IsEmpty()) {
            i.CopieMaintenant(ensemble.GetRepertoire(), element->GetNomProfil());
        }
    }
}

// The shape files of the library's tools are queued.
void ImporteOutils(Import& i, NCOutilLib& librairie)
{
    for (NCOutilLibElement* assemblage : librairie.GetElements()) {
        // Pairs each component of the assembly with the folder number its shape file is installed
        // under: 9 for the tool, 3 for the two others. A component may be null, hence the test in
        // the loop.
        const std::pair<NCOutil*, int> outils[] = {
            {assemblage->GetOutil(), 9}, {assemblage->GetAttachement(), 3}, {assemblage->GetRallonge(), 3}};
        for (const auto& [outil, repertoire] : outils)
            if (outil && outil->IsFichierExterne() && !outil->GetNomFichierExterne().IsEmpty())
                i.AjouteDependant(repertoire, outil->GetNomFichierExterne());
    }
}

// False when the machine folder could not be installed: the import ends there.
bool ImporteMachine(Import& i, const STRUCT_OVERWRITE& r)
{
    NCMachineMove machine;
    i.Prend(r.source);
    // A machine file that does not load does not end the import: true lets the walk go on to the
    // next record. False is kept for a machine folder that is refused or could not be replaced.
    if (machine.Charge(r.source) != 0) return true;
    // Only the last element of the stored path is used, so the variable and tool files are looked
    // for directly in the export folder, wherever they were on the machine that exported them.
    if (!machine.GetFichierVariable().IsEmpty()) i.AjouteSiDifferent(13, DernierElement(machine.GetFichierVariable()));
    if (!machine.GetFichierOutil().IsEmpty()) i.AjouteSiDifferent(9, DernierElement(machine.GetFichierOutil()));

    CUser& u = i.utilisateur;
    const CString base = SansSeparateur(i.source);
    const CString controleurs = SansSeparateur(u.GetRepertoire(REPERTOIRE_CONTROLEURS));
    NCMachineMove::CopieInclusions serie;
    if (!machine.GetControleur().IsEmpty()) i.CopieControleur(base, controleurs, machine.GetControleur(), serie);

    // The machine folder replaces the user's of the same name (the old one is kept aside).
    const CString cinematique = machine.GetCinematique();
    CString de = i.source + cinematique;
    CString vers = u.GetRepertoire(REPERTOIRE_MACHINES) + cinematique;
    NormaliseRepertoire(de);
    NormaliseRepertoire(vers);
    // Tested before the folder is taken or replaced, because RemplaceRepertoire acts on a whole
    // folder: a name leading elsewhere would put some other folder of the user at stake.
    if (!IsNomEchangeSur(cinematique) || !IsEcritureAutorisee(vers)) {
        if (!i.inventaire) MessageNomRefuse(cinematique);
        return false;
    }
    i.PrendDossier(de);
    if (!i.inventaire && !i.fs.RemplaceRepertoire(de, vers)) {
        MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::DOSSIER_NON_COPIE, 0) + " " + de);
        return false;
    }
    NCMachine definition;
    // During the inventory nothing is installed yet, so the definition is read from the export
    // folder; in the copy walk it is read from the folder just installed. Both paths must end with
    // a separator, since the file name is simply appended.
    if (definition.Charge((i.inventaire ? de : vers) + "control.kin") == 0 && !definition.GetNomMGI().IsEmpty())
        i.CopieControleur(base, controleurs, definition.GetNomMGI(), serie);
    return true;
}

// The programs the plan's programs call, from the export's sub-folder, as program records
// bound for the user's programs folder under the same relative names.
void AjouteProgrammesAppeles(CUser& utilisateur, NCFileSystem& fs, const CString& dossier, BYTE defaut,
                             EnregistrementsImport& enregistrements)
{
    // The folder passed in must end with a backslash, as the one built by ConfirmeImport does.
    const CString racine = dossier + kDossierProgrammesAppeles + "\\";
    if (!fs.IsRepertoire(racine)) return;
    CStringList* fichiers = fs.ListeFichiers(racine + "*", 128, true);
    for (POSITION p = fichiers ? fichiers->GetHeadPosition() : nullptr; p;) {
        const CString chemin = fichiers->GetNext(p);
        // Keeps only paths strictly longer than the root and starting with it, so the name cut out
        // below is never empty. With root "C:\X\P\", the file "C:\X\P\a\b.iso" gives "a\b.iso",
        // and its sub-folder is kept in the user's folder.
        if (chemin.GetLength() <= racine.GetLength() || chemin.Left(racine.GetLength()).CompareNoCase(racine) != 0)
            continue;
        const CString nom = chemin.Mid(racine.GetLength());
        const CString vers = utilisateur.GetCheminComplet(REPERTOIRE_ISO, nom);
        if (!IsNomEchangeSur(nom) || !IsEcritureAutorisee(vers)) {
            MessageNomRefuse(nom);
            continue;
        }
        // The last value, absent, is 1 when the user has no such file yet and 0 when one would be
        // replaced.
        enregistrements.push_back({chemin, vers, NCGammeElement::TYPE_PROGRAMME_ISO, defaut, BYTE(!fs.Existe(vers))});
    }
    // The list belongs to the caller. It may be null here, which delete accepts.
    delete fichiers;
}

// The plan's name asked (the file's name proposed) and its destination in the plans folder;
// false when cancelled or refused.
bool NomImport(CUser& utilisateur, const CString& plan, ClientEchange& client, CString& destination)
{
    // Goes in as the proposed name and comes back as the user's answer.
    CString nom = NCFileSystem::GetNomFichier(plan);
    if (!client.NommeImport(GetMessage(2, MsgEchangeNomGamme::GROUPE, MsgEchangeNomGamme::TITRE, 0),
                            GetMessage(2, MsgEchangeNomGamme::GROUPE, MsgEchangeNomGamme::QUESTION, 0), nom))
        return false;
    // Any extension typed is dropped before ".ovn" is added, so "part" and "part.ovn" lead to the
    // same file. The check that follows wants a bare name, which keeps the plan directly in the
    // plans folder.
    nom = SansExtension(nom);
    if (!IsNomFeuille(nom)) {
        MessageNomRefuse(nom);
        return false;
    }
    destination = utilisateur.GetRepertoire(REPERTOIRE_GAMMES) + nom + ".ovn";
    return true;
}

// An object converted by its loading, saved as its destination (the older one kept aside with
// the backup option).
void SauveConverti(Import& i, NCFile& objet, const STRUCT_OVERWRITE& r)
{
    if (i.inventaire) return;
    i.fs.CreeArborescence(NCFileSystem::GetRepertoireFichier(r.destination, true));
    // Must come before SauveSous, which writes to this same path and would leave nothing to set
    // aside.
    if (i.fs.GetSauvegarde() && i.fs.Existe(r.destination)) i.fs.SauveAncienFichier(r.destination);
    if (objet.SauveSous(r.destination) == 0) return;
    MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::COPIE_IMPOSSIBLE, 0) + " " + r.source);
    ++i.echecs;
}

// The older machine is not copied: the plan keeps its name, which names the user's machine of
// this version under the same relative name. Its orientation says how the placements turn.
// True when that machine is there to bind to.
bool LieMachine(Import& i, const STRUCT_OVERWRITE& r, ConversionOrientation& conversion)
{
    // The machine file and its folder are taken even though they are not installed: the copy walk
    // reads them for the machine's type.
    i.Prend(r.source);
    CString cinematique;
    if (GetCinematiqueMachineOVN6(r.source, cinematique) && IsNomEchangeSur(cinematique))
        i.PrendDossier(i.source + cinematique);
    // Leaves before Prepare, so the inventory does not touch the conversion that the copy walk
    // will fill.
    if (i.inventaire) return false;
    // Done before the tests below, so the orientation is known even when there is no machine to
    // bind to.
    conversion.Prepare(GetTypeMachineOVN6(r.source, i.source));
    if (!i.fs.Existe(r.source) || !IsFichierMachineOVN6(r.source)) return false;
    // Every record's source starts with the export folder, so cutting that length leaves the
    // relative name: with "C:\X\" and "C:\X\Mill\m.x" it is "Mill\m.x", looked for under the
    // user's machines.
    const CString relatif = r.source.Mid(i.source.GetLength());
    const CString installee = i.utilisateur.GetCheminComplet(REPERTOIRE_MACHINES, relatif);
    if (IsNomEchangeSur(relatif) && i.fs.Existe(installee) && IsFichierMachineXP(installee)) return true;
    // The missing machine is named to the user, but it is not counted as a failure and the import
    // goes on without binding.
    MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::MACHINE_UTILISATEUR_ABSENTE, 0) + " " +
                   installee);
    return false;
}

} // namespace

// Reduces the records to one row for each type. When several records share a type, the last one
// sets the row. The machine row of an older plan is marked not present, so Applique always decides
// 0 for it.
void RangsConfirmation::Initialise(const EnregistrementsImport& enregistrements, bool ancienne)
{
    for (int k = 0; k < 8; ++k) present[k] = coche[k] = absent[k] = false;
    for (const STRUCT_OVERWRITE& r : enregistrements) {
        const int k = RangDuType(r.type);
        if (k < 0) continue;
        present[k] = r.type != NCGammeElement::TYPE_MACHINE || !ancienne;
        coche[k] = r.IsAgi();
        absent[k] = r.absent != 0;
    }
}

// Carries the rows back to the records: one row decides for all the records of its type.
void RangsConfirmation::Applique(EnregistrementsImport& enregistrements) const
{
    for (STRUCT_OVERWRITE& r : enregistrements) {
        const int k = RangDuType(r.type);
        if (k < 0) continue;
        const BYTE decision = coche[k] && present[k] ? 1 : 0;
        // Both flags take the decision, so from here on absent no longer tells whether the user
        // lacks the file. For a missing file whose row is unticked, it goes from 1 to 0.
        r.copie = r.absent = decision;
    }
}

// Builds the records in a fixed order: the plan, the files its elements name, then the called
// programs. Names that are refused are said and left out, and the client then settles the choice.
// The result is the client's answer, or IDCANCEL when there is nothing to propose.
int32_t ConfirmeImport(CUser& utilisateur, const CString& source, const CString& destination,
                       EnregistrementsImport& enregistrements, BYTE defaut, int& sauvegarde, ClientEchange& client)
{
    enregistrements.clear();
    sauvegarde = 1;
    NCFileSystem fs(false);
    const CString dossier = NCFileSystem::GetRepertoireFichier(source, true);
    bool ancienne = false;
    if (fs.Existe(source)) {
        enregistrements.push_back(
            {source, destination, NCGammeElement::TYPE_GAMME, defaut, BYTE(!fs.Existe(destination))});
        NCGammeSelection plan;
        plan.Charge(source);
        ancienne = EstFichierGamme2000(source);
        for (NCIterateurGamme it(plan, false); !it.EstFini(); it.Suivant()) {
            NCGammeElement* element = it.GetElement();
            if (!element || !IsTypeFichierEchange(element->GetType()) || element->GetNomPropre().IsEmpty()) continue;
            CString nom = element->GetNomPropre();
            nom.Replace('/', '\\');
            if (!IsNomEchangeSur(nom)) {
                MessageNomRefuse(nom);
                continue;
            }
            const CString vers = utilisateur.GetCheminComplet(GetRepertoireTypeElement(element->GetType()), nom);
            if (!IsEcritureAutorisee(vers)) {
                MessageNomRefuse(vers);
                continue;
            }
            STRUCT_OVERWRITE r{dossier + nom, vers, element->GetType(), defaut, BYTE(!fs.Existe(vers))};
            // Whatever the default, an older machine is proposed as not copied. Its record is kept
            // all the same, because Parcours2000 needs it to find the user's machine and the
            // orientation.
            if (ancienne && r.type == NCGammeElement::TYPE_MACHINE) r.copie = r.absent = 0;
            enregistrements.push_back(r);
        }
        AjouteProgrammesAppeles(utilisateur, fs, dossier, defaut, enregistrements);
    }
    // Empty only when the source does not exist, since the plan's own record is otherwise pushed
    // first.
    if (enregistrements.empty()) return IDCANCEL;
    return client.ConfirmeImport(enregistrements, ancienne, sauvegarde);
}

namespace {

// The records' walk of a current-format plan; false when the import ends (a machine folder
// could not be installed).
bool ParcoursV8(Import& i, const EnregistrementsImport& enregistrements)
{
    // Local to one walk on purpose: if it outlived the inventory, the copy walk would find every
    // source already handled and install nothing.
    Traites traites;
    for (const STRUCT_OVERWRITE& r : enregistrements) {
        // The choice is tested before the source is remembered, so a record left out does not hide
        // a later accepted one with the same source.
        if (!r.IsAgi() || traites.Deja(r.source)) continue;
        i.Prend(r.source);
        // Parts and stocks are copied in the switch, after the files they name. The others go to
        // the front of the queue: records A then B with a dependant d end up as B, A, d.
        if (r.type != NCGammeElement::TYPE_PIECE && r.type != NCGammeElement::TYPE_BRUT && !i.inventaire)
            i.copies.emplace_front(r.source, r.destination);
        switch (r.type) {
        case NCGammeElement::TYPE_PIECE: {
            NCObjetElement element;
            if (element.Charge(r.source) == 0 && element.GetPieceSansCharger() && !element.GetNomFichier().IsEmpty())
                i.CopieMaintenant(8, element.GetNomFichier());
            // Made whether or not the element loaded: loading serves only to find the model file.
            i.Copie(r.source, r.destination);
            break;
        }
        case NCGammeElement::TYPE_BRIDE: {
            NCBride bride;
            // No copy of the fixture here: it was queued above with the other records.
            ImporteEnsemble(i, bride, r, false);
            break;
        }
        case NCGammeElement::TYPE_BRUT: {
            NCBrut brut;
            ImporteEnsemble(i, brut, r, true);
            i.Copie(r.source, r.destination);
            break;
        }
        case NCGammeElement::TYPE_OUTIL_LIB: {
            NCOutilLib librairie;
            if (librairie.Charge(r.source) == 0) ImporteOutils(i, librairie);
            break;
        }
        case NCGammeElement::TYPE_MACHINE:
            if (!ImporteMachine(i, r)) return false;
            break;
        default: break;
        }
    }
    return true;
}

// With an archive, the inventory walk first: every file the copies read is taken out of it,
// so that an archive that cannot give them ends the import before anything is installed.
template <class Parcours>
bool Inventaire(Import& i, Parcours&& parcours)
{
    if (!i.archive) return true;
    i.inventaire = true;
    // The walk's own result is dropped. A refused machine folder ends the inventory early and in
    // silence; the copy walk meets the same refusal and says it. Ignoring the result also lets
    // Parcours2000, which returns nothing, be passed.
    parcours();
    // Must be cleared before the copy walk, which would otherwise install nothing.
    i.inventaire = false;
    if (!i.archive->IsEchec()) return true;
    MessageEchange(GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::IMPORT_IMPOSSIBLE, 0) + " " +
                   i.archive->GetRaison());
    return false;
}

// The end of an import: the plan is said imported only when every copy was made.
bool FinImport(const Import& i, const CString& texte)
{
    // Counts failed copies and saves only; refused names were said one by one and are not in it.
    if (i.echecs == 0) {
        MessageEchange(texte, MB_ICONINFORMATION);
        return true;
    }
    CString echecs;
    echecs.Format(" %d", i.echecs);
    MessageEchange(GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::COPIES_MANQUEES, 0) + echecs);
    return false;
}

// What the import asks before it copies: the plan's name, then which records it may copy
// (defaut: their proposed choice) and whether replaced files are kept; false when cancelled.
bool Demande(Import& i, const CString& plan, ClientEchange& client, BYTE defaut, CString& destination,
             EnregistrementsImport& enregistrements)
{
    if (!NomImport(i.utilisateur, plan, client, destination)) return false;
    int sauvegarde = 1;
    // Has to come before ConfirmeImport, which lists this folder on disk: programs still in the
    // archive would not be proposed.
    i.PrendDossier(i.source + kDossierProgrammesAppeles + "\\");
    if (ConfirmeImport(i.utilisateur, plan, destination, enregistrements, defaut, sauvegarde, client) != IDOK)
        return false;
    // Set before any copy, since Copie and SauveConverti both depend on this option.
    i.fs.SetSauvegarde(sauvegarde != 0);
    return true;
}

} // namespace

bool ImporteGammeV8(CUser& utilisateur, const CString& plan, ClientEchange& client, ArchiveImport* archive)
{
    UtilisateurCourantPour courant(utilisateur);
    Import i(utilisateur, NCFileSystem::GetRepertoireFichier(plan, true), archive);
    CString destination;
    EnregistrementsImport enregistrements;
    if (!Demande(i, plan, client, 1, destination, enregistrements)) return false;
    const CString nom = NCFileSystem::GetNomSansExtension(destination);

    // The scene is found by the plan's old name but installed under the new one: "a.ovn" imported
    // as "b" reads "a.scn" and writes "b.scn".
    const CString scene = i.source + NCFileSystem::GetNomSansExtension(plan) + ".scn";
    const auto parcours = [&] {
        // The scene and the textures are copied after the walk, but they are taken within it so
        // that the inventory covers them and a damaged archive is noticed in time.
        i.Prend(scene);
        i.PrendDossier(i.source + "Texture\\");
        return ParcoursV8(i, enregistrements);
    };
    // The queue is run only after a complete walk. If the machine folder cannot be installed, the
    // import stops here and the plan itself, which waits in the queue, is not written.
    if (!Inventaire(i, parcours) || !parcours()) return false;
    for (const auto& [de, vers] : i.copies) i.Copie(de, vers);

    const CString espace = utilisateur.GetRepertoire(REPERTOIRE_GAMMES) + nom + ".wsp";
    // A .wsp file already under this name dates from before the import, so it must not be left
    // beside the new plan.
    if (i.fs.Existe(espace)) i.fs.SupprimeFichier(espace);
    // Scene and textures are optional: an export without them is still complete.
    if (i.fs.Existe(scene))
        i.fs.CopieFichier(scene, utilisateur.GetRepertoire(REPERTOIRE_GAMMES) + nom + ".scn", false);
    if (i.fs.IsRepertoire(i.source + "Texture\\"))
        i.fs.CopieRepertoire(i.source + "Texture\\", utilisateur.GetRepertoire(REPERTOIRE_TEXTURES));
    return FinImport(i, GetMessage(6, MsgEchangeFaits::GROUPE, MsgEchangeFaits::GAMME_IMPORTEE, 0));
}

namespace {

// What the records' walk of an older plan leaves for its end.
struct Conversion2000 {
    // The same object goes through both walks, so the inventory must leave it as it is; otherwise
    // paths would be listed twice. LieMachine fills this field during the copy walk.
    ConversionOrientation orientation;
    // True once one machine record has found its counterpart among the user's machines.
    bool liee = false;
    // Destinations of the accepted records, handed to ConvertitOrientation once the files are
    // there.
    std::vector<CString> installes;
    std::vector<CString> librairies; // saved in an older version of their format
};

void Parcours2000(Import& i, const EnregistrementsImport& enregistrements, Conversion2000& c)
{
    for (const STRUCT_OVERWRITE& r : enregistrements) {
        // Machine records pass whatever the choice, since ConfirmeImport sets theirs to 0.
        if (r.type != NCGammeElement::TYPE_MACHINE && !r.IsAgi()) continue;
        i.Prend(r.source);
        // Relies on the numeric order of the element types: anything from TYPE_PIECE to
        // TYPE_MACHINE is never queued as it stands. The plan is not queued either, because
        // ImporteGamme2000 saves it after conversion.
        const bool propre = r.type >= NCGammeElement::TYPE_PIECE && r.type <= NCGammeElement::TYPE_MACHINE;
        if (!i.inventaire) {
            if (r.IsAgi()) c.installes.push_back(r.destination);
            if (!propre && r.type != NCGammeElement::TYPE_GAMME) i.copies.emplace_back(r.source, r.destination);
        }
        switch (r.type) {
        case NCGammeElement::TYPE_PIECE: {
            NCObjetElement element;
            if (element.Charge(r.source) != 0) break;
            // The part is not copied byte for byte as in ParcoursV8: it is loaded, given this
            // colour and saved, so the installed file is in the current format.
            element.SetCouleur(NCCouleur(8, 0));
            if (element.GetPieceSansCharger() && !element.GetNomFichier().IsEmpty())
                i.CopieMaintenant(8, element.GetNomFichier());
            if (i.inventaire) break;
            i.fs.CreeArborescence(NCFileSystem::GetRepertoireFichier(r.destination, true));
            if (element.SauveSous(r.destination) != 0) {
                MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::COPIE_IMPOSSIBLE, 0) +
                               " " + r.source);
                ++i.echecs;
            }
            break;
        }
        case NCGammeElement::TYPE_BRIDE: {
            NCBride bride;
            ImporteEnsemble(i, bride, r, false);
            SauveConverti(i, bride, r);
            break;
        }
        case NCGammeElement::TYPE_BRUT: {
            NCBrut brut;
            ImporteEnsemble(i, brut, r, true);
            SauveConverti(i, brut, r);
            break;
        }
        case NCGammeElement::TYPE_OUTIL_LIB: {
            NCOutilLib librairie;
            if (librairie.Charge(r.source) != 0) break;
            for (NCOutilLibElement* assemblage : librairie.GetElements()) {
                // The library's correction modes are written onto each assembly, over what it
                // held, and must be set before SauveConverti writes the library.
                assemblage->SetModeCorrectionRayon(librairie.GetModeCorrectionRayon());
                assemblage->SetModeCorrectionLongueur(librairie.GetModeCorrectionLongueur());
            }
            ImporteOutils(i, librairie);
            // Read before the save, so that it speaks of the file as it was loaded.
            const bool ancienne = librairie.GetVersionFichier() != librairie.GetVersionObjet();
            SauveConverti(i, librairie, r);
            if (ancienne && !i.inventaire) c.librairies.push_back(r.destination);
            break;
        }
        // LieMachine stands first so that it runs for each machine record; with c.liee first, the
        // short circuit would skip it, and its Prepare, after the first success.
        case NCGammeElement::TYPE_MACHINE: c.liee = LieMachine(i, r, c.orientation) || c.liee; break;
        default: break;
        }
    }
}

} // namespace

bool ImporteGamme2000(CUser& utilisateur, const CString& plan, ClientEchange& client, ArchiveImport* archive)
{
    UtilisateurCourantPour courant(utilisateur);
    Import i(utilisateur, NCFileSystem::GetRepertoireFichier(plan, true), archive);
    CString destination;
    EnregistrementsImport enregistrements;
    // The 0 makes the records start as not chosen, where ImporteGammeV8 passes 1.
    if (!Demande(i, plan, client, 0, destination, enregistrements)) return false;
    Conversion2000 c;
    if (!Inventaire(i, [&] { Parcours2000(i, enregistrements, c); })) return false;

    // The plan loader converts the older format.
    NCGammeSelection gamme;
    gamme.SetBatch(true);
    gamme.Charge(plan);
    CorrigeTypeSimulation(gamme, plan);
    // Done here because the plan is written by SauveSous, not by Copie with its backup.
    if (i.fs.GetSauvegarde() && i.fs.Existe(destination)) i.fs.SauveAncienFichier(destination);
    Parcours2000(i, enregistrements, c);
    for (const auto& [de, vers] : i.copies) i.Copie(de, vers);

    // Bound to the user's machine, the Initialisation element takes its older data into that
    // machine's environment, which the plan then saves.
    if (c.liee && gamme.GetPremierElement(NCGammeElement::TYPE_INITIALISATION)) {
        // Lives only as long as this block, which holds nothing but the loading of the elements.
        GammeCourante courante(&gamme);
        gamme.ChargeTout();
    }
    // Must follow the walk and the queued copies, which put the listed files in place and prepare
    // the orientation, and must precede SauveSous so that the changes made to the plan are saved
    // with it.
    ConvertitOrientation(gamme, utilisateur, c.installes, c.orientation);
    AjouteLumieresDefaut(gamme);
    if (gamme.SauveSous(destination) != 0) {
        MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::COPIE_IMPOSSIBLE, 0) + " " + plan);
        // A plan that could not be saved is counted like a failed copy: the steps below still run,
        // and FinImport then reports the failure.
        ++i.echecs;
    }
    // Each library listed by the walk is read back from its installed path and saved again over
    // itself.
    for (const CString& chemin : c.librairies) {
        NCOutilLib librairie;
        if (librairie.Charge(chemin) == 0) librairie.SauveSous(chemin);
    }
    const CString espace =
        utilisateur.GetRepertoire(REPERTOIRE_GAMMES) + NCFileSystem::GetNomSansExtension(destination) + ".wsp";
    if (i.fs.Existe(espace)) i.fs.SupprimeFichier(espace);
    return FinImport(i, GetMessage(6, MsgEchangeFaits::GROUPE, MsgEchangeFaits::GAMME_IMPORTEE, 0) + " " + plan);
}

namespace {

// The archive's refused entries, said once with their reasons.
void DitRefus(const ArchiveImport& archive)
{
    if (archive.GetRefus().empty()) return;
    CString texte = GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::ENTREES_REFUSEES, 0);
    for (const CString& refus : archive.GetRefus()) texte += "\n" + refus;
    MessageEchange(texte, MB_ICONWARNING);
}

} // namespace

// Returns the path of the plan to import, or an empty string when there is none. extraite tells
// the caller whether the work folder was made by this call and is therefore its to delete.
CString ExtraitArchiveGamme(CUser& utilisateur, const CString& chemin, ArchiveImport& archive, bool* extraite,
                            const BornesArchive& bornes)
{
    if (extraite) *extraite = false;
    NCFileSystem fs(false);
    // One folder for each archive name: "job.zip" goes to "job\" in the work folder.
    // ImporteFichierGamme builds the same path to delete it, so the two must change together.
    const CString dossier =
        utilisateur.GetRepertoire(REPERTOIRE_TRAVAIL) + NCFileSystem::GetNomSansExtension(chemin) + "\\";
    // Read and checked before anything is written or replaced.
    if (!archive.Ouvre(chemin, dossier, bornes)) {
        if (!archive.GetRaison().IsEmpty())
            MessageEchange(GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::IMPORT_IMPOSSIBLE, 0) + " " +
                           archive.GetRaison());
        return CString();
    }
    bool extraire = true;
    if (fs.IsRepertoire(dossier)) {
        const CString question = GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::DOSSIER, 0) + " " +
                                 dossier + " " +
                                 GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_DOSSIER_EXISTE,
                                            MsgEchangeFichiers::EXISTE_DEJA_REMPLACER) +
                                 " " +
                                 GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_FICHIER,
                                            MsgEchangeFichiers::REMPLACER);
        // After a "no", or when the old folder cannot be deleted, nothing is extracted and the
        // plan is looked for in the folder as it stands.
        extraire = QuestionEchange(question) == IDYES;
        if (extraire && !fs.SupprimeRepertoire(dossier, true)) {
            MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::DOSSIER_NON_SUPPRIME, 0) +
                           " " + dossier);
            extraire = false;
        }
    }
    if (extraire) {
        // The extraction is this import's own, removed at its end, whatever became of it.
        if (extraite) *extraite = true;
        DitRefus(archive);
        if (!archive.ExtraitPlan()) {
            if (!archive.GetRaison().IsEmpty())
                MessageEchange(GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::IMPORT_IMPOSSIBLE, 0) + " " +
                               archive.GetRaison());
            return CString();
        }
        return archive.GetPlan();
    }
    CStringList* plans = fs.ListeFichiers(dossier + "*.ovn", 128, true);
    // The first plan listed is taken. Its path is copied into plan before the list is deleted.
    CString plan = plans && !plans->IsEmpty() ? plans->GetHead() : CString();
    delete plans;
    return plan;
}

// Returns 1 only when the import ended with no failed copy. Cancelling, an unknown format and a
// partial import all give 0, so 0 does not mean that nothing was installed.
int32_t ImporteFichierGamme(CUser& utilisateur, const CString& chemin, ClientEchange& client,
                            const BornesArchive& bornes)
{
    CString plan = chemin;
    const bool zip = IsFichierZip(chemin);
    bool extraite = false;
    ArchiveImport archive;
    if (zip) plan = ExtraitArchiveGamme(utilisateur, chemin, archive, &extraite, bornes);
    // An archive is read from what this import extracted; a folder the user kept is read as
    // it stands.
    ArchiveImport* source = zip && extraite ? &archive : nullptr;
    NCFileSystem fs(false);
    int32_t resultat = 0;
    const CString dossier =
        utilisateur.GetRepertoire(REPERTOIRE_TRAVAIL) + NCFileSystem::GetNomSansExtension(chemin) + "\\";
    // The order of these tests matters: a failed extraction can also leave extraite set, and
    // testing it first avoids a second message. Next come an extraction that gave no plan and no
    // reason, then a kept folder without a plan.
    if (plan.IsEmpty() && archive.IsEchec()) {
        // said when the archive was read
    } else if (plan.IsEmpty() && extraite)
        MessageEchange(GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::IMPORT_IMPOSSIBLE, 0) + " " +
                       GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::ARCHIVE_NON_EXTRAITE, 0) + " " +
                       dossier);
    else if (plan.IsEmpty())
        MessageEchange(GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::IMPORT_IMPOSSIBLE, 0) + " " +
                       GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::ARCHIVE_SANS_GAMME, 0));
    else if (fs.Existe(plan)) {
        // The older format is tested first; a file that neither test accepts is refused with a
        // message.
        if (EstFichierGamme2000(plan))
            resultat = ImporteGamme2000(utilisateur, plan, client, source) ? 1 : 0;
        else if (EstFichierGammeV8(plan))
            resultat = ImporteGammeV8(utilisateur, plan, client, source) ? 1 : 0;
        else
            MessageEchange(GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::IMPORT_IMPOSSIBLE, 0) + chemin);
    }
    // Only an extraction this import made goes: a folder the user chose to keep stays.
    if (extraite && fs.IsRepertoire(dossier)) fs.SupprimeRepertoire(dossier, true);
    return resultat;
}

int32_t ImporteGamme(CUser& utilisateur, ClientEchange& client)
{
    CString chemin;
    // Closing the file choice returns 0, the same value as a failed import.
    if (!client.ChoisitFichierImport(GetMessage(6, MsgEchangeFiltres::GROUPE, MsgEchangeFiltres::GAMMES_ET_ARCHIVES, 0),
                                     chemin))
        return 0;
    return ImporteFichierGamme(utilisateur, chemin, client);
}

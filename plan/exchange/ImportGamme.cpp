#include "plan/exchange/ImportGamme.h"

#include <deque>
#include <utility>

#include "core/colours/NCCouleur.h"
#include "core/containers/NCListeS.h"
#include "machine/imports/MachineOVN6.h"
#include "machine/model/NCMachine.h"
#include "machine/running/NCMachineMove.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/exchange/ConversionGamme2000.h"
#include "plan/exchange/EchangeGamme.h"
#include "plan/exchange/ExportGamme.h"
#include "plan/process/NCGamme.h"
#include "plan/process/TypesElementGamme.h"
#include "platform/mfc/CStringList.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/CrochetsApplication.h"
#include "services/filesystem/ArchivesZip.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/FonctionsChemin.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

NCCrochetConfirmeImport CrochetConfirmeImport = nullptr;
NCCrochetNomImport CrochetNomImport = nullptr;
NCCrochetFichierImport CrochetFichierImport = nullptr;

namespace {

int RangDuType(int type)
{
    for (int i = 0; i < 8; ++i)
        if (kTypesConfirmation[i] == type) return i;
    return -1;
}

void MessageNomRefuse(const CString& nom) { MessageEchange(GetMessage(3, 11, 40, 0) + " " + nom); }

// One import: the user, the export folder it reads and the copies it makes.
struct Import {
    Import(CUser& u, const CString& x) : utilisateur(u), source(x) {}
    CUser& utilisateur;
    CString source; // X, with its final backslash
    NCFileSystem fs{true};
    // Files of the records first (newest first), then the files they depend on, in order.
    std::deque<std::pair<CString, CString>> copies;

    // A name read from the plan or archive, taken in X and in the user's folder; false (said)
    // when it is refused.
    bool Chemins(int repertoire, const CString& nom, CString& de, CString& vers)
    {
        CString n = nom;
        n.Replace('/', '\\');
        if (!IsNomEchangeSur(n)) {
            MessageNomRefuse(nom);
            return false;
        }
        de = source + n;
        vers = utilisateur.GetCheminComplet(repertoire, n);
        if (IsEcritureAutorisee(vers)) return true;
        MessageNomRefuse(vers);
        return false;
    }
    void AjouteDependant(int repertoire, const CString& nom)
    {
        CString de, vers;
        if (Chemins(repertoire, nom, de, vers)) copies.emplace_back(de, vers);
    }
    // Copied now unless it is the same file already.
    void CopieMaintenant(int repertoire, const CString& nom)
    {
        CString de, vers;
        if (!Chemins(repertoire, nom, de, vers)) return;
        if (!fs.CopieFichierAvecSauvegarde(de, vers)) MessageEchange(GetMessage(3, 11, 5, 0) + " " + de);
    }
    void AjouteSiDifferent(int repertoire, const CString& nom)
    {
        CString de, vers;
        if (!Chemins(repertoire, nom, de, vers) || !fs.Existe(de)) return;
        if (!fs.Existe(vers) || !fs.CompareFichiers(de, vers, 10240)) copies.emplace_back(de, vers);
    }
};

void ImporteEnsemble(Import& i, NCObjetSet& ensemble, const STRUCT_OVERWRITE& r, bool maintenant)
{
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
    if (machine.Charge(r.source) != 0) return true;
    if (!machine.GetFichierVariable().IsEmpty()) i.AjouteSiDifferent(13, DernierElement(machine.GetFichierVariable()));
    if (!machine.GetFichierOutil().IsEmpty()) i.AjouteSiDifferent(9, DernierElement(machine.GetFichierOutil()));

    CUser& u = i.utilisateur;
    const CString base = SansSeparateur(i.source);
    const CString controleurs = SansSeparateur(u.GetRepertoire(2));
    NCMachineMove::CopieInclusions serie;
    if (!machine.GetControleur().IsEmpty())
        NCMachineMove::CopieAvecInclusions(base, controleurs, machine.GetControleur(), serie);

    // The machine folder replaces the user's of the same name (the old one is kept aside).
    const CString cinematique = machine.GetCinematique();
    CString de = i.source + cinematique;
    CString vers = u.GetRepertoire(7) + cinematique;
    NormaliseRepertoire(de);
    NormaliseRepertoire(vers);
    if (!IsNomEchangeSur(cinematique) || !IsEcritureAutorisee(vers)) {
        MessageNomRefuse(cinematique);
        return false;
    }
    if (!i.fs.RemplaceRepertoire(de, vers)) {
        MessageEchange(GetMessage(3, 11, 6, 0) + " " + de);
        return false;
    }
    NCMachine definition;
    if (definition.Charge(vers + "control.kin") == 0 && !definition.GetNomMGI().IsEmpty())
        NCMachineMove::CopieAvecInclusions(base, controleurs, definition.GetNomMGI(), serie);
    return true;
}

// The programs the plan's programs call, from the export's sub-folder, as program records
// bound for the user's programs folder under the same relative names.
void AjouteProgrammesAppeles(CUser& utilisateur, NCFileSystem& fs, const CString& dossier, BYTE defaut,
                             EnregistrementsImport& enregistrements)
{
    const CString racine = dossier + kDossierProgrammesAppeles + "\\";
    if (!fs.IsRepertoire(racine)) return;
    CStringList* fichiers = fs.ListeFichiers(racine + "*", 128, true);
    for (POSITION p = fichiers ? fichiers->GetHeadPosition() : nullptr; p;) {
        const CString chemin = fichiers->GetNext(p);
        if (chemin.GetLength() <= racine.GetLength() || chemin.Left(racine.GetLength()).CompareNoCase(racine) != 0)
            continue;
        const CString nom = chemin.Mid(racine.GetLength());
        const CString vers = utilisateur.GetCheminComplet(11, nom);
        if (!IsNomEchangeSur(nom) || !IsEcritureAutorisee(vers)) {
            MessageNomRefuse(nom);
            continue;
        }
        enregistrements.push_back({chemin, vers, NCGammeElement::TYPE_PROGRAMME_ISO, defaut, BYTE(!fs.Existe(vers))});
    }
    delete fichiers;
}

// The plan's name asked (the file's name proposed) and its destination in the plans folder;
// false when cancelled or refused.
bool NomImport(CUser& utilisateur, const CString& plan, CString& destination)
{
    CString nom = NCFileSystem::GetNomFichier(plan);
    if (CrochetNomImport && !CrochetNomImport(GetMessage(2, 82, 0, 0), GetMessage(2, 82, 1, 0), nom)) return false;
    nom = SansExtension(nom);
    if (!IsNomFeuille(nom)) {
        MessageNomRefuse(nom);
        return false;
    }
    destination = utilisateur.GetRepertoire(6) + nom + ".ovn";
    return true;
}

// An object converted by its loading, saved as its destination (the older one kept aside with
// the backup option).
void SauveConverti(Import& i, NCFile& objet, const STRUCT_OVERWRITE& r)
{
    i.fs.CreeArborescence(NCFileSystem::GetRepertoireFichier(r.destination, true));
    if (i.fs.GetSauvegarde() && i.fs.Existe(r.destination)) i.fs.SauveAncienFichier(r.destination);
    if (objet.SauveSous(r.destination) != 0) MessageEchange(GetMessage(3, 11, 5, 0) + " " + r.source);
}

// The older machine is not copied: the plan keeps its name, which names the user's machine of
// this version under the same relative name. Its orientation says how the placements turn.
// True when that machine is there to bind to.
bool LieMachine(Import& i, const STRUCT_OVERWRITE& r, ConversionOrientation& conversion)
{
    conversion.Prepare(GetTypeMachineOVN6(r.source, i.source));
    if (!i.fs.Existe(r.source) || !IsFichierMachineOVN6(r.source)) return false;
    const CString relatif = r.source.Mid(i.source.GetLength());
    const CString installee = i.utilisateur.GetCheminComplet(7, relatif);
    if (IsNomEchangeSur(relatif) && i.fs.Existe(installee) && IsFichierMachineXP(installee)) return true;
    MessageEchange(GetMessage(3, 11, 43, 0) + " " + installee);
    return false;
}

bool DejaTraite(NCListeS<CString>& traites, const CString& source)
{
    for (UINT k = 0; k < traites.GetNombre(); ++k)
        if (traites.Element(k)->CompareNoCase(source) == 0) return true;
    *traites.AjouteElement() = source;
    return false;
}

} // namespace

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

void RangsConfirmation::Applique(EnregistrementsImport& enregistrements) const
{
    for (STRUCT_OVERWRITE& r : enregistrements) {
        const int k = RangDuType(r.type);
        if (k < 0) continue;
        const BYTE decision = coche[k] && present[k] ? 1 : 0;
        r.copie = r.absent = decision;
    }
}

int32_t ConfirmeImport(CUser& utilisateur, const CString& source, const CString& destination,
                       EnregistrementsImport& enregistrements, BYTE defaut, int& sauvegarde)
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
            if (ancienne && r.type == NCGammeElement::TYPE_MACHINE) r.copie = r.absent = 0;
            enregistrements.push_back(r);
        }
        AjouteProgrammesAppeles(utilisateur, fs, dossier, defaut, enregistrements);
    }
    if (enregistrements.empty()) return IDCANCEL;
    if (CrochetConfirmeImport) return CrochetConfirmeImport(enregistrements, ancienne, sauvegarde);
    RangsConfirmation rangs;
    rangs.Initialise(enregistrements, ancienne);
    rangs.Applique(enregistrements);
    return IDOK;
}

bool ImporteGammeV8(CUser& utilisateur, const CString& plan)
{
    UtilisateurEchange courant(utilisateur);
    Import i(utilisateur, NCFileSystem::GetRepertoireFichier(plan, true));
    CString destination;
    if (!NomImport(utilisateur, plan, destination)) return false;
    const CString nom = NCFileSystem::GetNomSansExtension(destination);
    EnregistrementsImport enregistrements;
    int sauvegarde = 1;
    if (ConfirmeImport(utilisateur, plan, destination, enregistrements, 1, sauvegarde) != IDOK) return false;
    i.fs.SetSauvegarde(sauvegarde != 0);

    NCListeS<CString> traites;
    for (const STRUCT_OVERWRITE& r : enregistrements) {
        if (!r.IsAgi() || DejaTraite(traites, r.source)) continue;
        if (r.type != NCGammeElement::TYPE_PIECE && r.type != NCGammeElement::TYPE_BRUT)
            i.copies.emplace_front(r.source, r.destination);
        switch (r.type) {
        case NCGammeElement::TYPE_PIECE: {
            NCObjetElement element;
            if (element.Charge(r.source) == 0 && element.GetPieceSansCharger() && !element.GetNomFichier().IsEmpty())
                i.CopieMaintenant(8, element.GetNomFichier());
            if (!i.fs.CopieFichierAvecSauvegarde(r.source, r.destination))
                MessageEchange(GetMessage(3, 11, 5, 0) + " " + r.source);
            break;
        }
        case NCGammeElement::TYPE_BRIDE: {
            NCBride bride;
            ImporteEnsemble(i, bride, r, false);
            break;
        }
        case NCGammeElement::TYPE_BRUT: {
            NCBrut brut;
            ImporteEnsemble(i, brut, r, true);
            if (!i.fs.CopieFichierAvecSauvegarde(r.source, r.destination))
                MessageEchange(GetMessage(3, 11, 5, 0) + " " + r.source);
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
    for (const auto& [de, vers] : i.copies)
        if (!i.fs.CopieFichierAvecSauvegarde(de, vers)) MessageEchange(GetMessage(3, 11, 5, 0) + " " + de);

    const CString espace = utilisateur.GetRepertoire(6) + nom + ".wsp";
    if (i.fs.Existe(espace)) i.fs.SupprimeFichier(espace);
    const CString scene = i.source + NCFileSystem::GetNomSansExtension(plan) + ".scn";
    if (i.fs.Existe(scene)) i.fs.CopieFichier(scene, utilisateur.GetRepertoire(6) + nom + ".scn", false);
    if (i.fs.IsRepertoire(i.source + "Texture\\"))
        i.fs.CopieRepertoire(i.source + "Texture\\", utilisateur.GetRepertoire(18));
    MessageEchange(GetMessage(6, 3, 1, 0), MB_ICONINFORMATION);
    return true;
}

bool ImporteGamme2000(CUser& utilisateur, const CString& plan)
{
    UtilisateurEchange courant(utilisateur);
    Import i(utilisateur, NCFileSystem::GetRepertoireFichier(plan, true));
    CString destination;
    if (!NomImport(utilisateur, plan, destination)) return false;
    EnregistrementsImport enregistrements;
    int sauvegarde = 1;
    if (ConfirmeImport(utilisateur, plan, destination, enregistrements, 0, sauvegarde) != IDOK) return false;
    i.fs.SetSauvegarde(sauvegarde != 0);

    // The plan loader converts the older format.
    NCGammeSelection gamme;
    gamme.SetBatch(true);
    gamme.Charge(plan);
    CorrigeTypeSimulation(gamme, plan);
    if (i.fs.GetSauvegarde() && i.fs.Existe(destination)) i.fs.SauveAncienFichier(destination);

    ConversionOrientation conversion;
    bool liee = false;
    std::vector<CString> installes;
    std::vector<CString> librairies; // saved in an older version of their format
    for (const STRUCT_OVERWRITE& r : enregistrements) {
        if (r.type != NCGammeElement::TYPE_MACHINE && !r.IsAgi()) continue;
        if (r.IsAgi()) installes.push_back(r.destination);
        const bool propre = r.type >= NCGammeElement::TYPE_PIECE && r.type <= NCGammeElement::TYPE_MACHINE;
        if (!propre && r.type != NCGammeElement::TYPE_GAMME) i.copies.emplace_back(r.source, r.destination);
        switch (r.type) {
        case NCGammeElement::TYPE_PIECE: {
            NCObjetElement element;
            if (element.Charge(r.source) != 0) break;
            element.SetCouleur(NCCouleur(8, 0));
            if (element.GetPieceSansCharger() && !element.GetNomFichier().IsEmpty())
                i.CopieMaintenant(8, element.GetNomFichier());
            i.fs.CreeArborescence(NCFileSystem::GetRepertoireFichier(r.destination, true));
            if (element.SauveSous(r.destination) != 0) MessageEchange(GetMessage(3, 11, 5, 0) + " " + r.source);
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
                assemblage->SetModeCorrectionRayon(librairie.GetModeCorrectionRayon());
                assemblage->SetModeCorrectionLongueur(librairie.GetModeCorrectionLongueur());
            }
            ImporteOutils(i, librairie);
            const bool ancienne = librairie.GetVersionFichier() != librairie.GetVersionObjet();
            SauveConverti(i, librairie, r);
            if (ancienne) librairies.push_back(r.destination);
            break;
        }
        case NCGammeElement::TYPE_MACHINE: liee = LieMachine(i, r, conversion) || liee; break;
        default: break;
        }
    }
    for (const auto& [de, vers] : i.copies)
        if (!i.fs.CopieFichierAvecSauvegarde(de, vers)) MessageEchange(GetMessage(3, 11, 5, 0) + " " + de);

    // Bound to the user's machine, the Initialisation element takes its older data into that
    // machine's environment, which the plan then saves.
    if (liee && gamme.GetPremierElement(NCGammeElement::TYPE_INITIALISATION)) {
        NCGamme* avant = GetGammeCourante();
        SetGammeCourante(&gamme);
        gamme.ChargeTout();
        SetGammeCourante(avant);
    }
    ConvertitOrientation(gamme, utilisateur, installes, conversion);
    AjouteLumieresDefaut(gamme);
    if (gamme.SauveSous(destination) != 0) MessageEchange(GetMessage(3, 11, 5, 0) + " " + plan);
    for (const CString& chemin : librairies) {
        NCOutilLib librairie;
        if (librairie.Charge(chemin) == 0) librairie.SauveSous(chemin);
    }
    const CString espace = utilisateur.GetRepertoire(6) + NCFileSystem::GetNomSansExtension(destination) + ".wsp";
    if (i.fs.Existe(espace)) i.fs.SupprimeFichier(espace);
    MessageEchange(GetMessage(6, 3, 1, 0) + " " + plan, MB_ICONINFORMATION);
    return true;
}

CString ExtraitArchiveGamme(CUser& utilisateur, const CString& archive, bool* extraite)
{
    if (extraite) *extraite = false;
    if (!ArchiveContientExtension(archive, "ovn")) return CString();
    NCFileSystem fs(false);
    const CString dossier = utilisateur.GetRepertoire(14) + NCFileSystem::GetNomSansExtension(archive) + "\\";
    bool extraire = true;
    if (fs.IsRepertoire(dossier)) {
        const CString question =
            GetMessage(3, 11, 42, 0) + " " + dossier + " " + GetMessage(3, 11, 8, 1) + " " + GetMessage(3, 11, 7, 2);
        extraire = QuestionEchange(question) == IDYES;
        if (extraire && !fs.SupprimeRepertoire(dossier, true)) {
            MessageEchange(GetMessage(3, 11, 4, 0) + " " + dossier);
            extraire = false;
        }
    }
    if (extraire) {
        // The extraction is this import's own, removed at its end, whatever became of it.
        if (extraite) *extraite = true;
        if (ExtraitArchiveZip(archive, dossier) != 1) return CString();
    }
    CStringList* plans = fs.ListeFichiers(dossier + "*.ovn", 128, true);
    CString plan = plans && !plans->IsEmpty() ? plans->GetHead() : CString();
    delete plans;
    return plan;
}

int32_t ImporteFichierGamme(CUser& utilisateur, const CString& chemin)
{
    CString plan = chemin;
    const bool archive = IsFichierZip(chemin);
    bool extraite = false;
    if (archive) plan = ExtraitArchiveGamme(utilisateur, chemin, &extraite);
    NCFileSystem fs(false);
    int32_t resultat = 0;
    const CString dossier = utilisateur.GetRepertoire(14) + NCFileSystem::GetNomSansExtension(chemin) + "\\";
    if (plan.IsEmpty() && extraite)
        MessageEchange(GetMessage(3, 1, 18, 0) + " " + GetMessage(3, 1, 22, 0) + " " + dossier);
    else if (plan.IsEmpty())
        MessageEchange(GetMessage(3, 1, 18, 0) + " " + GetMessage(3, 1, 21, 0));
    else if (fs.Existe(plan)) {
        if (EstFichierGamme2000(plan))
            resultat = ImporteGamme2000(utilisateur, plan) ? 1 : 0;
        else if (EstFichierGammeV8(plan))
            resultat = ImporteGammeV8(utilisateur, plan) ? 1 : 0;
        else
            MessageEchange(GetMessage(3, 1, 18, 0) + chemin);
    }
    // Only an extraction this import made goes: a folder the user chose to keep stays.
    if (extraite && fs.IsRepertoire(dossier)) fs.SupprimeRepertoire(dossier, true);
    return resultat;
}

int32_t ImporteGamme(CUser& utilisateur)
{
    CString chemin;
    if (!CrochetFichierImport || !CrochetFichierImport(GetMessage(6, 2, 17, 0), chemin)) return 0;
    return ImporteFichierGamme(utilisateur, chemin);
}

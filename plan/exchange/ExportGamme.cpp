/*
 * Walks a private copy of the saved plan, copies what its elements refer to into an export folder
 * and renames the references on the way. ExporteGamme asks where to put it and ExporteGammeVers
 * does the work: it clears the place, runs ExporteElement over the elements, then saves the
 * renamed copy, the textures and the optional zip. One Export value is shared by the walk and
 * carries the target folder, the sources already taken, the textures met and the success flag. The
 * plan is saved after the walk because the walk changes its names, and textures are copied after
 * it because the walk collects them.
 */
#include "plan/exchange/ExportGamme.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/colours/NCCouleur.h"
#include "core/colours/NCCouleurBase.h"
#include "core/containers/NCListeS.h"
#include "machine/model/NCMachine.h"
#include "machine/running/NCMachineMove.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/exchange/EchangeGamme.h"
#include "plan/process/NCGamme.h"
#include "plan/process/TypesElementGamme.h"
#include "platform/win32/WinFile.h"
#include "platform/zip/CUnzipper.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/ArchivesZip.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosEchange.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/FonctionsChemin.h"
#include "services/users/CUser.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

const char* const kDossierProgrammesAppeles = "SousProgrammes";

namespace {

// One export: the user, the folder it fills and what the element walk met.
struct Export {
    Export(CUser& u, const CString& d, ClientEchange& c) : utilisateur(u), dossier(d), client(c) {}
    CUser& utilisateur;
    CString dossier; // E, with its final backslash
    ClientEchange& client;
    NCFileSystem fs{false};
    // Full source paths already taken, compared without letter case. ExporteElement and
    // ExporteProgrammesAppeles both consult it, so a program that is an element of the plan is not
    // taken again as a called one.
    NCListeS<CString> copies;
    // Texture names as AjouteTextureCouleur makes them relative; the files themselves are copied
    // after the plan is saved.
    NCListeS<CString> textures;
    // Goes from true to false and is not raised again. A false value keeps the files gathered so
    // far but skips the called programs and makes the final result 0.
    bool succes = true;
    // Number of machine files loaded so far; the first one starts a new controller record.
    int machines = 0;
    // The record handed to each CopieAvecInclusions call, kept from one machine of the plan to the
    // next.
    NCMachineMove::CopieInclusions controleurs;
};

// Linear search; casse true asks for the exact text, false ignores letter case. An empty list
// gives false.
bool Contient(NCListeS<CString>& liste, const CString& texte, bool casse)
{
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if (casse ? *liste.Element(i) == texte : liste.Element(i)->CompareNoCase(texte) == 0) return true;
    return false;
}

void MessageCopie(const CString& chemin)
{
    MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::COPIE_IMPOSSIBLE, 0) + chemin);
}

// Copies a file an object refers to from the user's folder into the export; nouveau is its
// name there, relative to the export folder. False (said) when the copy failed.
bool CopieDependant(Export& e, int repertoire, const CString& nom, CString& nouveau)
{
    const CString source = e.utilisateur.GetCheminComplet(repertoire, nom);
    // Set before the copy is tried, so it has a value even on failure: callers test the result
    // before using it. It can differ from nom for a plain relative name too: "a/b.stp" becomes
    // "a\b.stp", and the caller then rewrites the reference.
    nouveau = NomDansExport(nom);
    if (!e.fs.CopieFichier(source, e.dossier + nouveau, false)) {
        MessageCopie(source);
        return false;
    }
    return true;
}

void AjouteTexturesObjet(Export& e, NCObjet& objet)
{
    // AjouteTextureCouleur takes a modifiable reference, so the colour goes through a named local.
    NCCouleur couleur = objet.GetCouleur(0);
    AjouteTextureCouleur(e.textures, couleur);
}

// Part element: its CAD model. False when the walk stops.
bool ExportePiece(Export& e, const CString& source, const CString& cible)
{
    NCObjetElement element;
    // ExporteElement has already copied the file as it is, so one that does not load has no
    // references to follow and does not stop the walk.
    if (element.Charge(source) != 0) return true;
    AjouteTexturesObjet(e, element);
    if (!element.GetPieceSansCharger()) return true;
    const CString modele = element.GetNomFichier();
    if (modele.IsEmpty()) return true;
    CString nouveau;
    if (!CopieDependant(e, 8, modele, nouveau)) return false;
    // The target already holds an exact copy of the source. It is written again only when the
    // model's name changed, for example from "D:\cad\a.stp" to "a.stp".
    if (nouveau != modele) {
        element.SetNomFichier(nouveau);
        if (element.SauveSous(cible) != 0) MessageCopie(cible);
    }
    return true;
}

// Fixture or stock: the CAD models and revolution profiles of its elements.
bool ExporteEnsemble(Export& e, NCObjetSet& ensemble, const CString& source, const CString& cible)
{
    // The caller passes an empty fixture or stock; its class supplies the folder numbers used
    // below for models and profiles.
    if (ensemble.Charge(source) != 0) return true;
    bool modifie = false;
    bool ok = true;
    // The first failed copy ends the loop through ok, so the elements behind it add neither files
    // nor textures.
    for (UINT i = 0; ok && i < ensemble.GetNbElements(); ++i) {
        NCObjetElement* element = ensemble.GetElement(i);
        AjouteTexturesObjet(e, *element);
        CString nouveau;
        // Only two kinds of element name a file, a CAD part and a revolution profile. Any other
        // kind contributes its texture alone.
        if (element->GetType() == NCObjetElement::TYPE_PIECE && element->GetPieceSansCharger() &&
            !element->GetNomFichier().IsEmpty()) {
            const CString modele = element->GetNomFichier();
            ok = CopieDependant(e, ensemble.GetRepertoirePieces(), modele, nouveau);
            if (ok && nouveau != modele) {
                element->SetNomFichier(nouveau);
                modifie = true;
            }
        } else if (element->GetType() == NCObjetElement::TYPE_PROFIL && !element->GetNomProfil().IsEmpty()) {
            const CString profil = element->GetNomProfil();
            ok = CopieDependant(e, ensemble.GetRepertoire(), profil, nouveau);
            if (ok && nouveau != profil) {
                element->SetNomProfil(nouveau);
                modifie = true;
            }
        }
    }
    // A failed dependant marks the export incomplete, yet the function returns true and the walk
    // continues with the next element. ExportePiece differs: its failure ends the walk.
    if (!ok) e.succes = false;
    // Names changed before a failed copy are still saved, since those files did reach the export.
    if (modifie && ensemble.SauveSous(cible) != 0) MessageCopie(cible);
    return true;
}

bool ExporteOutils(Export& e, const CString& source, const CString& cible)
{
    NCOutilLib librairie;
    if (librairie.Charge(source) != 0) return true;
    // The library's four colours may each carry a texture; they belong to the library and are read
    // once, not per assembly.
    AjouteTextureCouleur(e.textures, librairie.GetCouleurNonCoupant());
    AjouteTextureCouleur(e.textures, librairie.GetCouleurCoupant());
    AjouteTextureCouleur(e.textures, librairie.GetCouleurRallonge());
    AjouteTextureCouleur(e.textures, librairie.GetCouleurAttachement());
    bool modifie = false;
    for (NCOutilLibElement* assemblage : librairie.GetElements()) {
        bool ok = true;
        // Each tool is paired with the number of the folder its external shape is read from: 9 for
        // the cutting tool, 3 for the two holder parts. The pointers may be null, which the loop
        // tests first.
        const std::pair<NCOutil*, int> outils[] = {
            {assemblage->GetOutil(), 9}, {assemblage->GetAttachement(), 3}, {assemblage->GetRallonge(), 3}};
        for (const auto& [outil, repertoire] : outils) {
            if (!outil || !outil->IsFichierExterne() || outil->GetNomFichierExterne().IsEmpty()) continue;
            const CString forme = outil->GetNomFichierExterne();
            CString nouveau;
            // The condition assigns ok as well as testing it. The break leaves only the inner
            // loop; the test of ok after it then leaves the loop over the assemblies.
            if (!(ok = CopieDependant(e, repertoire, forme, nouveau))) break;
            if (nouveau != forme) {
                outil->SetNomFichierExterne(nouveau);
                modifie = true;
            }
        }
        if (!ok) {
            e.succes = false;
            break;
        }
    }
    // Renamed shapes are saved in the exported library only; the user's own file is read and left
    // as it was.
    if (modifie && librairie.SauveSous(cible) != 0) MessageCopie(cible);
    return true;
}

// The variable or tool file of a machine; false when the walk stops.
bool CopieFichierMachine(Export& e, int repertoire, const CString& nom, CString& nouveau)
{
    // The name goes back unchanged when it is empty or the file does not exist, so ExporteMachine
    // sees no difference and has nothing to rewrite for it.
    nouveau = nom;
    if (nom.IsEmpty()) return true;
    // Only the leaf counts, both for finding the file and for placing it: "sub\vars.txt" is sought
    // as "vars.txt" in the numbered folder and lands at the top of the export folder.
    const CString feuille = DernierElement(nom);
    const CString source = e.utilisateur.GetCheminComplet(repertoire, feuille);
    // A named file that does not exist is no failure; the machine keeps its reference.
    if (!e.fs.Existe(source)) return true;
    nouveau = feuille;
    if (e.fs.CopieFichier(source, e.dossier + feuille, false)) return true;
    MessageCopie(source);
    return false;
}

bool ExporteMachine(Export& e, const CString& source, const CString& cible)
{
    NCMachineMove machine;
    // As for the other types, a machine that does not load is left as the plain copy made by
    // ExporteElement.
    if (machine.Charge(source) != 0) return true;
    CUser& u = e.utilisateur;
    // CopieAvecInclusions is given both folders without a final backslash, whereas e.dossier keeps
    // one for joining names.
    const CString controleurs = SansSeparateur(u.GetRepertoire(REPERTOIRE_CONTROLEURS));
    const CString base = SansSeparateur(e.dossier);
    // The post-increment is 0 for the first machine only. Later machines keep the same record
    // instead of starting it again.
    if (e.machines++ == 0) e.controleurs = NCMachineMove::CopieInclusions();
    if (!machine.GetControleur().IsEmpty() &&
        e.fs.Existe(u.GetCheminComplet(REPERTOIRE_CONTROLEURS, machine.GetControleur())))
        NCMachineMove::CopieAvecInclusions(controleurs, base, machine.GetControleur(), e.controleurs);

    // The machine folder: its control.kin and the files of its entities beside it.
    const CString cinematique = machine.GetCinematique();
    // The name is joined to both the source and the target folder. An absolute one or one with a
    // ".." level would leave them, so its folder is not copied.
    if (IsNomEchangeSur(cinematique)) {
        CString dossier = u.GetRepertoire(REPERTOIRE_MACHINES) + cinematique;
        NormaliseRepertoire(dossier);
        NCMachine definition;
        // The machine's own definition can name a second controller, beside the one of the machine
        // file. It is copied with its inclusions through the same record, and only when it exists.
        if (definition.Charge(dossier + "control.kin") == 0 && !definition.GetNomMGI().IsEmpty() &&
            e.fs.Existe(u.GetCheminComplet(REPERTOIRE_CONTROLEURS, definition.GetNomMGI())))
            NCMachineMove::CopieAvecInclusions(controleurs, base, definition.GetNomMGI(), e.controleurs);
        CString vers = e.dossier + cinematique;
        NormaliseRepertoire(vers);
        if (!e.fs.CopieRepertoire(dossier, vers))
            MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::DOSSIER_NON_COPIE, 0) +
                           dossier);
    }
    const CString memoire = machine.GetRepertoireMemoire();
    // The memory folder follows the same rule as the kinematics folder: its name must stay inside
    // the machines folder and the export folder.
    if (!memoire.IsEmpty() && IsNomEchangeSur(memoire)) {
        CString dossier = u.GetRepertoire(REPERTOIRE_MACHINES) + memoire, vers = e.dossier + memoire;
        NormaliseRepertoire(dossier);
        NormaliseRepertoire(vers);
        e.fs.CreeArborescence(vers);
        if (!e.fs.CopieRepertoire(dossier, vers))
            MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::DOSSIER_NON_COPIE, 0) + " " +
                           dossier);
    }
    CString variable, outil;
    // The tool file is tried only when the variable file gave no failure. A failure of either ends
    // the walk, so the elements behind this machine are not exported.
    if (!CopieFichierMachine(e, 13, machine.GetFichierVariable(), variable) ||
        !CopieFichierMachine(e, 9, machine.GetFichierOutil(), outil)) {
        e.succes = false;
        return false;
    }
    // With both names unchanged the plain copy of the machine file is already right and is not
    // written again.
    if (variable == machine.GetFichierVariable() && outil == machine.GetFichierOutil()) return true;
    // The channels are written from the definition: it is read before the names change.
    machine.ChargeMachine();
    if (machine.Charge(source) != 0) return true;
    // A name CopieFichierMachine did not change is set back to the value it had, so one changed
    // name is enough to come here.
    machine.SetFichierVariable(variable);
    machine.SetFichierOutil(outil);
    if (machine.SauveSous(cible) != 0) MessageCopie(cible);
    return true;
}

// One element of the walk; false when the walk stops.
bool ExporteElement(Export& e, NCGammeElement& element)
{
    const int type = element.GetType();
    const CString nom = element.GetNomPropre();
    if (nom.IsEmpty()) return true;
    // The source path needs the plan's original name, so it is worked out before SetNom replaces
    // that name.
    const CString source = e.utilisateur.GetCheminComplet(GetRepertoireTypeElement(type), nom);
    const CString nouveau = NomDansExport(nom);
    // The renaming comes before the duplicate test: two elements naming the same file both get the
    // export name, although the file is copied once.
    element.SetNom(nouveau);
    const CString cible = e.dossier + nouveau;
    if (Contient(e.copies, source, false)) return true;
    *e.copies.AjouteElement() = source;
    // The file is first copied as it is. The function for its type then follows its references and
    // overwrites the copy only if one of them was renamed.
    if (!e.fs.CopieFichier(source, cible, false)) {
        MessageCopie(source);
        e.succes = false;
        // Ends the walk; ExporteGammeVers then skips the called programs but still saves the plan
        // with what was gathered.
        return false;
    }
    switch (type) {
    case NCGammeElement::TYPE_PIECE:
        // Assigns false to succes and returns that same false, which marks the failure and ends
        // the walk together.
        if (!ExportePiece(e, source, cible)) return e.succes = false;
        return true;
    case NCGammeElement::TYPE_BRIDE: {
        NCBride bride;
        return ExporteEnsemble(e, bride, source, cible);
    }
    case NCGammeElement::TYPE_BRUT: {
        NCBrut brut;
        return ExporteEnsemble(e, brut, source, cible);
    }
    case NCGammeElement::TYPE_OUTIL_LIB: return ExporteOutils(e, source, cible);
    case NCGammeElement::TYPE_MACHINE: return ExporteMachine(e, source, cible);
    // An ISO program needs no more than its copy here; the programs it calls are handled after the
    // walk.
    default: return true;
    }
}

// A private folder for the work files of the plan's recalculation, under the system's
// temporary folder, removed with what it holds at the end of its scope; empty when it could
// not be made.
class DossierBrouillon {
public:
    DossierBrouillon()
    {
        // TMPDIR counts only when it is set and not empty; otherwise /tmp is used.
        const char* tmp = std::getenv("TMPDIR");
        std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvanix-export-XXXXXX";
        // mkdtemp writes the unique name over the six X characters, so it needs a modifiable
        // buffer. It returns null on failure, and both members then stay empty.
        if (::mkdtemp(modele.data())) {
            m_hote = modele;
            m_chemin = CheminWindows(modele.c_str()) + "\\";
        }
    }
    ~DossierBrouillon()
    {
        // The error_code form of remove_all reports failure without throwing, which matters in a
        // destructor; a folder that cannot be removed is left behind.
        std::error_code ec;
        if (!m_hote.empty()) std::filesystem::remove_all(m_hote, ec);
    }
    // A copy would remove the same folder at its own end, while the first object may still be in
    // use.
    DossierBrouillon(const DossierBrouillon&) = delete;
    DossierBrouillon& operator=(const DossierBrouillon&) = delete;
    const CString& Chemin() const { return m_chemin; }

private:
    // The folder's path in the host system's form, for its removal; empty when there is nothing to
    // remove.
    std::string m_hote;
    // The same folder in the form the rest of the program uses, with its final backslash.
    CString m_chemin;
};

// The programs the plan's programs called go into their sub-folder, under their names in the
// user's programs folder (their leaves when they lie elsewhere). The plan's own files and the
// machines' folders, which travel already, are left out.
void ExporteProgrammesAppeles(Export& e, const CString& plan)
{
    CUser& u = e.utilisateur;
    const CString dossier = e.dossier + kDossierProgrammesAppeles + "\\";
    // Declared outside the block so that the list outlives the scratch folder, which is removed at
    // the closing brace.
    std::vector<CString> appeles;
    {
        // The recalculation's work files go to a folder of this export's own: never the
        // user's work folder, whose logs may be those of the plan open in the simulator.
        const DossierBrouillon brouillon;
        if (brouillon.Chemin().IsEmpty()) return;
        appeles = e.client.ProgrammesAppeles(u, plan, brouillon.Chemin());
    }
    for (CString chemin : appeles) {
        // Backslashes come first, because the search in the copies and the folder tests below work
        // on the path's text.
        chemin.Replace('/', '\\');
        if (chemin.IsEmpty() || Contient(e.copies, chemin, false) ||
            u.IsCheminDansRepertoire(REPERTOIRE_MACHINES, chemin))
            continue;
        *e.copies.AjouteElement() = chemin;
        // With the programs folder P, "P\sub\a.nc" is stored as "sub\a.nc" under the sub-folder,
        // and "D:\other\a.nc" as "a.nc".
        const CString nom = u.IsCheminDansRepertoire(REPERTOIRE_ISO, chemin)
                                ? u.GetCheminRelatif(REPERTOIRE_ISO, chemin)
                                : DernierElement(chemin);
        if (!IsNomEchangeSur(nom)) continue;
        const CString cible = dossier + nom;
        // A relative name can hold folders of its own, such as "sub\a.nc", so the parent folder is
        // made for each program.
        e.fs.CreeArborescence(NCFileSystem::GetRepertoireFichier(cible, true));
        // A failed copy marks the export incomplete, but the remaining programs are still tried.
        if (!e.fs.CopieFichier(chemin, cible, false)) {
            MessageCopie(chemin);
            e.succes = false;
        }
    }
}

// Clears the place of the export; false (said, or refused by the user) when it stays taken.
bool LibereExport(NCFileSystem& fs, const CString& dossier, const CString& nom, const CString& archive, bool zip)
{
    // The gathering folder is used in both modes: it is the result without a zip and the source of
    // the archive with one.
    const CString e = dossier + nom + "\\";
    if (zip) {
        // The archive or a leftover folder alone is enough to ask; with neither, the place is
        // free.
        if (!fs.Existe(archive) && !fs.IsRepertoire(e)) return true;
        const CString question = GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_FICHIER,
                                            MsgEchangeFichiers::FICHIER) +
                                 " " + dossier + nom + ".zip " +
                                 GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_FICHIER,
                                            MsgEchangeFichiers::EXISTE_DEJA) +
                                 GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_FICHIER,
                                            MsgEchangeFichiers::REMPLACER);
        if (QuestionEchange(question) != IDYES) return false;
        // Both go: the archive packs the whole folder, so files an older export left there
        // would travel with this one's.
        if (fs.Existe(archive) && !fs.SupprimeFichier(archive) && fs.Existe(archive)) {
            // Reached only when the archive is still there after the attempt: a removal that
            // reports failure although the file is gone counts as done.
            MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::ARCHIVE_NON_SUPPRIMEE, 0) +
                           " " + dossier + nom + ".zip");
            return false;
        }
        if (fs.IsRepertoire(e) && !fs.SupprimeRepertoire(e, true)) {
            MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::DOSSIER_NON_SUPPRIME, 0) +
                           " " + e);
            return false;
        }
        return true;
    }
    // Without a zip only the folder is replaced; an archive of the same name beside it is neither
    // asked about nor removed.
    if (!fs.IsRepertoire(e)) return true;
    const CString question = GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::DOSSIER, 0) + " " + e +
                             GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_DOSSIER_EXISTE,
                                        MsgEchangeFichiers::EXISTE_DEJA_REMPLACER) +
                             " " +
                             GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_DOSSIER_EXISTE,
                                        MsgEchangeFichiers::TOUT_SUPPRIME);
    // The folder is removed with what it holds, so any answer other than yes leaves it and ends
    // the export.
    if (QuestionEchange(question) != IDYES) return false;
    if (fs.SupprimeRepertoire(e, true)) return true;
    MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::DOSSIER_NON_SUPPRIME, 0) + " " + e);
    return false;
}

// The archive holds the plan under the export's name.
bool ArchiveVerifiee(const CString& archive, const CString& nom, const CString& feuille)
{
    // The archive is opened again from disk, which shows that it can be read and not merely that
    // the writing returned.
    CUnzipper zip(archive);
    // For a plan "part1.ovn" the entry sought is "part1\part1.ovn". This one entry stands for the
    // archive; the others are not looked up.
    return zip.IsOuvert() && zip.VaAuFichier(nom + "\\" + feuille);
}

} // namespace

void AjouteTextureCouleur(NCListeS<CString>& textures, NCCouleur& couleur)
{
    NCCouleurBase* base = couleur.GetCouleurBasePtr();
    if (!base) return;
    const CString texture = base->GetFichierTexture();
    if (texture.IsEmpty()) return;
    // The relative name serves twice in ExporteGammeVers: GetCheminTexture finds the source from
    // it, and it names the file under the export's texture folder.
    const CString relatif = GetCheminRelatifTexture(texture);
    // The comparison is exact here, unlike the one for source files: "Wood.bmp" and "wood.bmp" are
    // two entries.
    if (!Contient(textures, relatif, true)) *textures.AjouteElement() = relatif;
}

// The caller compares the code with kZipFait and treats any other value as a failure.
int32_t ZippeExport(const CString& dossier) { return ArchiveRepertoire(dossier, "zip"); }

int32_t ExporteGamme(CUser& utilisateur, NCGammeSelection* plan, ClientEchange& client)
{
    if (!plan) return 0;
    const CString chemin = plan->GetNomFichier();
    NCFileSystem fs(false);
    // Checked before the chooser opens, so the user is not asked for a folder in vain.
    // ExporteGammeVers checks again because it can be called directly.
    if (!fs.Existe(chemin)) {
        MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::FICHIER_GAMME_ABSENT, 0) + " : " +
                       chemin);
        return 0;
    }
    ChoixExport choix;
    // A chooser that returns false ends the export with 0 and no message, since the user made that
    // choice.
    if (!client.ChoisitDossierExport(GetMessage(2, MsgEchangeChoixDossier::GROUPE,
                                                MsgEchangeChoixDossier::RUBRIQUE_CHOIX,
                                                MsgEchangeChoixDossier::EXPORTER_VERS),
                                     utilisateur.GetRepertoire(REPERTOIRE_TRAVAIL), choix))
        return 0;
    // Only the path goes on, not the open plan: what is exported is read again from the saved
    // file.
    return ExporteGammeVers(utilisateur, chemin, choix, client);
}

int32_t ExporteGammeVers(CUser& utilisateur, const CString& plan, const ChoixExport& choix, ClientEchange& client)
{
    // A named local lasts until the function returns; an unnamed one would be destroyed at the end
    // of this statement.
    UtilisateurCourantPour courant(utilisateur);
    NCFileSystem fs(false);
    if (!fs.Existe(plan)) {
        MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::FICHIER_GAMME_ABSENT, 0) + " : " +
                       plan);
        return 0;
    }
    // One final backslash whatever was chosen: "D:\out" and "D:\out\" both give "D:\out\". For a
    // plan "part1.ovn" the files then go to "D:\out\part1\" and the archive is "D:\out\part1.zip".
    const CString dossier = SansSeparateur(choix.dossier) + "\\";
    const CString nom = NCFileSystem::GetNomSansExtension(plan);
    const CString feuille = NCFileSystem::GetNomFichier(plan);
    Export e(utilisateur, dossier + nom + "\\", client);
    const CString archive = dossier + nom + ".zip";
    // Must come before the folder is made and filled, because it removes the folder of an earlier
    // export.
    if (!LibereExport(fs, dossier, nom, archive, choix.archive)) return 0;
    // A false result is accepted when the folder is there anyway.
    if (!fs.CreeArborescence(e.dossier) && !fs.IsRepertoire(e.dossier)) {
        if (!choix.archive)
            MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::DOSSIER_NON_CREE, 0) + " " +
                           e.dossier);
        return 0;
    }

    // The saved file, not what an open document may hold unsaved.
    NCGammeSelection copie;
    // Charge returns 0 on success. The names are changed in this private copy, so neither the
    // saved plan nor an open document is touched.
    if (copie.Charge(plan) != 0) {
        MessageEchange(GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::EXPORT_AVEC_ERREURS, 0) + " " + plan);
        return 0;
    }
    // The exported plan gets a simulation element when it has none; the user's plan does not
    // receive it.
    if (!copie.GetPremierElement(NCGammeElement::TYPE_SIMULATION))
        copie.AjouteElementFin("Simulation", NCGammeElement::TYPE_SIMULATION);
    {
        // What the export gathers is read inside the user's folders and the shared ones only;
        // a file elsewhere is said and left out, and the export fails.
        GardeGamme garde(e.dossier);
        for (NCIterateurGamme it(copie, false); !it.EstFini(); it.Suivant()) {
            NCGammeElement* element = it.GetElement();
            if (!element || !IsTypeFichierEchange(element->GetType())) continue;
            // Leaves the walk but not the export: the names changed so far are kept and the plan
            // is still saved below.
            if (!ExporteElement(e, *element)) break;
        }
        // The called programs are gathered under the same guard as the elements, and only when the
        // walk met no failure.
        if (e.succes) ExporteProgrammesAppeles(e, plan);
        // The refusals are taken while the guard still exists; it ends at the closing brace.
        const CString refus = garde.PrendRefus();
        if (!refus.IsEmpty()) {
            MessageEchange(refus);
            e.succes = false;
        }
    }
    // Names left absolute by the walk, when they lie in the user's folders.
    for (NCIterateurGamme it(copie, false); !it.EstFini(); it.Suivant()) {
        NCGammeElement* element = it.GetElement();
        // Elements handled by the walk already have export names. This concerns the other types
        // and the elements behind the point where the walk stopped.
        if (!element || element->GetNomPropre().IsEmpty() || !IsCheminAbsolu(element->GetNomPropre())) continue;
        const int repertoire = GetRepertoireTypeElement(element->GetType());
        // An absolute name outside the folder of its type stays as it is.
        if (utilisateur.IsCheminDansRepertoire(repertoire, element->GetNomPropre()))
            element->SetNom(utilisateur.GetCheminRelatif(repertoire, element->GetNomPropre()));
    }
    // Saved once all the names are settled. Without the plan the export has no use, so neither the
    // textures nor the archive are attempted.
    if (copie.SauveSous(e.dossier + feuille) != 0) {
        MessageCopie(e.dossier + feuille);
        return 0;
    }

    // Textures, then the display settings beside the plan.
    fs.CreeArborescence(e.dossier + "Texture\\");
    for (UINT i = 0; i < e.textures.GetNombre(); ++i)
        fs.CopieFichier(GetCheminTexture(*e.textures.Element(i)), e.dossier + "Texture\\" + *e.textures.Element(i),
                        false);
    // The display settings share the plan's folder and base name: "C:\p\part1.ovn" goes with
    // "C:\p\part1.scn". A plan without them is normal, so their absence is not reported.
    const CString scene = NCFileSystem::GetRepertoireFichier(plan, true) + nom + ".scn";
    if (fs.Existe(scene)) fs.CopieFichier(scene, e.dossier + nom + ".scn", false);

    if (choix.archive) {
        // The gathered folder goes only once the archive was written and read back.
        const int32_t code = ZippeExport(dossier + nom);
        // Both tests must pass before the folder may be removed. On failure the function returns
        // with the gathered files still in place.
        if (code != kZipFait || !ArchiveVerifiee(archive, nom, feuille)) {
            MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_ARCHIVE,
                                      MsgEchangeFichiers::ARCHIVE_NON_ECRITE) +
                           " : " + dossier + nom);
            return 0;
        }
        fs.SupprimeRepertoire(e.dossier, true);
    }
    // The path shown to the user: the archive when the folder has been removed, else the plan in
    // the folder.
    const CString fait = choix.archive ? archive : e.dossier + feuille;
    if (!e.succes) {
        // Each failed copy was said; the export stands, incomplete.
        MessageEchange(GetMessage(3, MsgEchangeEchecs::GROUPE, MsgEchangeEchecs::EXPORT_AVEC_ERREURS, 0) + " " + fait);
        return 0;
    }
    MessageEchange(GetMessage(6, MsgEchangeFaits::GROUPE, MsgEchangeFaits::GAMME_EXPORTEE, 0) + " " + fait,
                   MB_ICONINFORMATION);
    return 1;
}

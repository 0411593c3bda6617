/*
 * Fills report variables with text: each variable is offered to a table of provider functions
 * until one recognises its name and appends the values. The providers read the plan, the machine,
 * the tool results, the run's alert and error files and the report's pictures through one shared
 * context, which also keeps the parsed alerts and errors for later variables. A provider that
 * returns true without adding a value means the name is known but has nothing to show; a name that
 * all of them refuse receives a fixed message. The result of a pass is the largest number of
 * further pages a variable needs.
 */
#include "ui/reports/NCVariablesRapport.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "plan/current/LignesJournal.h"
#include "core/containers/NCListeDEvolue.h"
#include "core/files/TexteValeurs.h"
#include "core/geometry/NCBoite3D.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "machine/exec/NCRapportExecution.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/Indice.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeChgPosition.h"
#include "plan/elements/NCGammeMachine.h"
#include "geometry/models/parts/NCPiece.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/OuvreFichier.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/NumerosInterpreteur.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "tools/library/NCOutilLib.h"
#include "ui/reports/NCGammeInfo.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/ressources/NumerosFenetres.h"

const char* const NomNumeroDePage = "NCNumeroDePage";

namespace {

CString Entier(int n)
{
    CString t;
    t.Format("%d", n);
    return t;
}

CString Reel(float v)
{
    CString t;
    FormateReel(t, v);
    return t;
}

typedef NCContexteRapport Contexte;

// The elements of the type that belong to the report machine and channel, in plan order.
std::vector<NCGammeElement*> Elements(const Contexte& x, int type)
{
    // Without a plan the result is empty, so the providers built on it claim their names and add
    // no value. The pointers belong to the plan; the vector only borrows them.
    std::vector<NCGammeElement*> r;
    for (auto* n = x.gamme ? x.gamme->GetListe().GetPremier() : nullptr; n; n = n->Suivant()) {
        NCGammeElement* e = n->valeur;
        if (e && e->GetType() == type && e->GetNumeroMachine() == x.machine && e->GetNumeroCanal() == x.canal)
            r.push_back(e);
    }
    return r;
}

CString Feuille(CString chemin)
{
    // The parameter is a copy, so the slashes can be unified in place: "C:/pieces/axe.stl" becomes
    // "C:\pieces\axe.stl" and yields "axe.stl". A name without a separator comes back whole.
    chemin.Replace('/', '\\');
    const int i = chemin.ReverseFind('\\');
    return i < 0 ? chemin : chemin.Mid(i + 1);
}

bool FournitUtilisateur(XslVariable& v, Contexte&)
{
    const CString nom = v.GetNom();
    if (nom != "NCUtilisateurNom" && nom != "NCUtilisateurEMail") return false;
    // With no current user the name is still claimed, with no value, so the unknown-variable
    // message does not appear for it.
    if (UtilisateurCourant)
        v.AjouteValeur(nom == "NCUtilisateurNom" ? UtilisateurCourant->GetNom() : UtilisateurCourant->GetWeb());
    return true;
}

bool FournitSociete(XslVariable& v, Contexte&)
{
    const CString nom = v.GetNom();
    // Unlike the user variables, a missing list gives one empty value here, so each company
    // variable has exactly one value.
    const ListeUsers* u = ListeUsersGlobal;
    if (nom == "NCSocieteNom")
        v.AjouteValeur(u ? u->m_sNomSociete : CString());
    else if (nom == "NCSocieteAdresse")
        v.AjouteValeur(u ? u->m_sAdresseSociete + " " + u->m_sCodePostalSociete + " " + u->m_sVilleSociete : CString());
    else if (nom == "NCSocieteTel")
        v.AjouteValeur(u ? u->m_sTelSociete : CString());
    else if (nom == "NCSocieteFax")
        v.AjouteValeur(u ? u->m_sFaxSociete : CString());
    else if (nom == "NCSocieteWeb")
        v.AjouteValeur(u ? u->m_sEMailSociete : CString());
    else
        return false;
    return true;
}

bool FournitDateCreation(XslVariable& v, Contexte&)
{
    if (v.GetNom() != "NCDateCreation") return false;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char texte[128];
    // The day and month names follow the C locale of the process; the time is local time.
    std::strftime(texte, sizeof texte, "%H : %M , %A, %d %B, %Y", &local);
    v.AjouteValeur(texte);
    return true;
}

// An element of the plan's list as NCGammeListe describes it; empty for other types.
CString DecritElementGamme(NCGammeElement* e)
{
    // An empty result tells FournitGamme to leave the element out. Machines and parts reach the
    // default branch, so a type must get a case here before it appears in the list.
    switch (e->GetType()) {
    case NCGammeElement::TYPE_PROGRAMME_ISO:
        return GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                          MsgInstallationMachine::PROGRAMME_ISO) +
               e->GetNom();
    case NCGammeElement::TYPE_PROGRAMME_APT:
        return GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                          MsgInstallationMachine::PROGRAMME_APT) +
               e->GetNom();
    case NCGammeElement::TYPE_BRIDE:
        return GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                          MsgInstallationMachine::BRIDE) +
               e->GetNom();
    case NCGammeElement::TYPE_BRUT:
        return GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                          MsgInstallationMachine::BRUT) +
               e->GetNom();
    case NCGammeElement::TYPE_OUTIL_LIB:
        return GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                          MsgInstallationMachine::BIBLIOTHEQUE_OUTILS) +
               e->GetNom();
    case NCGammeElement::TYPE_INITIALISATION:
        return GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                          MsgInstallationMachine::INITIALISATION) +
               ".";
    case NCGammeElement::TYPE_CHG_POSITION: {
        const NCMiseEnPosition& mep = static_cast<NCGammeChgPosition*>(e)->GetMiseEnPosition();
        CString t = GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                               MsgInstallationMachine::CHANGEMENT_POSITION) +
                    e->GetNom() + " " +
                    GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                               MsgInstallationMachine::TRANSLATION) +
                    "(";
        // The comma goes before each value but the first, which gives the form "(x,y,z)"; the
        // rotation below is built the same way, but its angles go through FormateAngle.
        for (int i = 0; i < 3; ++i) t += (i ? "," : "") + Reel(mep.GetTranslation(i));
        t += ") " +
             GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                        MsgInstallationMachine::ROTATION) +
             "(";
        for (int i = 0; i < 3; ++i) {
            float angle = 0.0f;
            mep.GetRotation(angle, i);
            CString a;
            FormateAngle(a, angle);
            t += (i ? "," : "") + a;
        }
        return t + ")";
    }
    case NCGammeElement::TYPE_MONTAGE:
        return GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                          MsgInstallationMachine::MONTAGE) +
               e->GetNom();
    case NCGammeElement::TYPE_DEMONTAGE:
        return GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                          MsgInstallationMachine::DEMONTAGE) +
               e->GetNom();
    case NCGammeElement::TYPE_SAUVEGARDE:
        return GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_PROGRAMME_ISO,
                          MsgInstallationMachine::SAUVEGARDE) +
               e->GetNom();
    default: return CString();
    }
}

bool FournitGamme(XslVariable& v, Contexte& x)
{
    const CString nom = v.GetNom();
    if (nom == "NCGammeNom") {
        if (x.gamme) v.AjouteValeur(NomFichierDuChemin(x.gamme->GetNomFichier()));
        return true;
    }
    if (nom != "NCGammeListe") return false;
    // The position grows only when a line is written, so the numbers have no gaps: a program, a
    // machine and a stock give "1 : " for the program and "2 : " for the stock. The whole plan is
    // walked here, not just the report machine and channel.
    int position = 0;
    for (auto* n = x.gamme ? x.gamme->GetListe().GetPremier() : nullptr; n; n = n->Suivant()) {
        const CString texte = n->valeur ? DecritElementGamme(n->valeur) : CString();
        if (!texte.IsEmpty()) v.AjouteValeur(Entier(++position) + " : " + texte);
    }
    return true;
}

NCMachineMove* MachineMove(NCGammeElement* e)
{
    // The cast is unchecked: the caller must pass an element of type TYPE_MACHINE or null.
    return e ? static_cast<NCGammeMachine*>(e)->GetMachineMove() : nullptr;
}

bool FournitMachine(XslVariable& v, Contexte& x)
{
    const CString nom = v.GetNom();
    // The ParPage names receive the same values as the plain ones.
    const bool parNom = nom == "NCMachineNom" || nom == "NCMachineNomParPage";
    const bool parControleur = nom == "NCMachineControlleur" || nom == "NCMachineControlleurParPage";
    const bool registre = nom == "NCMachineNomRegistre" || nom == "NCMachineNomAxe" || nom == "NCMachineCourseMin" ||
                          nom == "NCMachineCourseMax";
    if (!parNom && !parControleur && !registre) return false;
    for (NCGammeElement* e : Elements(x, NCGammeElement::TYPE_MACHINE)) {
        NCMachineMove* machine = MachineMove(e);
        if (parNom) v.AjouteValeur(Feuille(e->GetNom()));
        if (parControleur) v.AjouteValeur(machine ? machine->GetControleur() : CString());
        // Name and controller variables are finished for this machine at this point. A machine
        // without its model still gives an empty controller value above, but no register values.
        if (!registre || !machine) continue;
        // The register variables need a controller on the first channel.
        if (!machine->GetUlvoCanal(0)) return false;
        for (int r = 0; r < machine->GetNbRegistres(); ++r) {
            // The axis name comes from the report information and is written before the entity
            // test; the other three variables need the entity and skip a register that has none.
            NCMachineEntite* entite = machine->GetEntiteRegistre(r);
            CString t;
            if (nom == "NCMachineNomAxe") {
                CString axe;
                int numero = -1;
                x.info->GetNomAxe(x.machine, x.canal, r, axe, numero);
                t.Format("%s ( %d )", LPCTSTR(axe), numero);
                v.AjouteValeur(t);
                continue;
            }
            if (!entite) continue;
            if (nom == "NCMachineNomRegistre") {
                // The number in brackets is the register's index in this loop, counted from 0,
                // whereas the axis variable shows the number given by GetNomAxe.
                t.Format(" %s ( %d )", LPCTSTR(entite->GetNom()), r);
                v.AjouteValeur(t);
                continue;
            }
            const NCLiaison& l = entite->GetLiaison();
            const bool min = nom == "NCMachineCourseMin";
            // A link with no degree of freedom has no travel to ask for, so "0" is written and
            // index 0 is not read.
            v.AjouteValeur(l.GetNbDegresLiberte() == 0 ? CString("0")
                                                       : Reel(min ? l.GetCourseMin(0) : l.GetCourseMax(0)));
        }
    }
    return true;
}

// The object an element of type part, stock or fixture stands for: its file and its box.
bool DecritObjet(NCGammeElement* e, CString& fichier, CString& dimensions)
{
    // The pointer stays null for a part, and for a stock or fixture whose object is absent. That
    // second case ends in the last branch: false, with both texts left empty.
    NCObjetGraphique* objet = nullptr;
    if (e->GetType() == NCGammeElement::TYPE_BRUT) {
        NCBrut* b = static_cast<NCGammeBrut*>(e)->GetBrut();
        if (b) fichier = b->GetNomFichier();
        objet = b;
    } else if (e->GetType() == NCGammeElement::TYPE_BRIDE) {
        NCBride* b = static_cast<NCGammeBride*>(e)->GetBride();
        if (b) fichier = b->GetNomFichier();
        objet = b;
    }
    NCVecteur3D a, b;
    if (objet) {
        NCBoite3D boite;
        objet->GetBoite(boite, false);
        a = boite.GetMin();
        b = boite.GetMax();
    } else if (e->GetType() == NCGammeElement::TYPE_PIECE) {
        fichier = e->GetNom();
        // The file name is set before the box is asked for, so a part without a box still keeps
        // its file and only the dimensions stay empty.
        if (!static_cast<NCGammePiece*>(e)->GetBoite(a, b, false)) return false;
    } else {
        return false;
    }
    FormatePaireVecteurs(dimensions, a, b);
    return true;
}

// The kinds and the source files of the elements of a stock's or fixture's set, joined:
// "kind.  2: kind.  " and so on.
void DecritEnsemble(NCObjetSet* ensemble, CString& types, CString& sources)
{
    // The null test in the loop condition makes a missing set give two empty texts.
    for (UINT k = 0; ensemble && k < ensemble->GetNbElements(); ++k) {
        NCObjetElement* e = ensemble->GetElement(k);
        if (!e) continue;
        CString prefixe;
        // The number is the element's place in the set, not a count of lines written, so a null
        // element leaves a gap: with the second one null, the third is still "3: ". The first
        // element has no number.
        if (k > 0) prefixe.Format("%d: ", int(k) + 1);
        types += prefixe + e->GetNomType() + ".  ";
        // A source file is named only for an element of type part whose part is there without
        // loading it; asking this way keeps the report from loading models. Other elements, and
        // all of them when there is no current user, get the message for no source file.
        const bool cao = e->GetType() == NCObjetElement::TYPE_PIECE && e->GetPieceSansCharger();
        sources += prefixe +
                   (cao && UtilisateurCourant
                        ? UtilisateurCourant->GetRepertoire(REPERTOIRE_MODELES) + e->GetNomFichier()
                        : GetMessage(11, MsgPasFichierSource::GROUPE, MsgPasFichierSource::PAS_FICHIER_SOURCE, 0)) +
                   ".  ";
    }
}

// NCModele*, NCBrut* and NCBride* of the parts, stocks and fixtures.
bool FournitObjets(XslVariable& v, Contexte& x, const char* prefixe, int type)
{
    const CString nom = v.GetNom();
    const CString p(prefixe);
    if (nom.Left(p.GetLength()) != p) return false;
    const CString suite = nom.Mid(p.GetLength());
    // The suffix must match exactly. This is what lets "NCModeleImage", "NCBrutImage" and
    // "NCBrideImage" pass through to FournitImage.
    if (suite != "Nom" && suite != "Fichier" && suite != "Dim" && suite != "Type" && suite != "FichierOriginal")
        return false;
    for (NCGammeElement* e : Elements(x, type)) {
        CString fichier, dimensions;
        // The result is deliberately unused: on failure the texts are empty or partial, and the
        // element still adds its one value. All five suffixes therefore give lists of equal
        // length, and value i belongs to the same element in each.
        DecritObjet(e, fichier, dimensions);
        if (suite == "Nom")
            v.AjouteValeur(e->GetNom());
        else if (suite == "Fichier")
            v.AjouteValeur(Feuille(fichier));
        else if (suite == "Dim")
            v.AjouteValeur(dimensions);
        else if (type == NCGammeElement::TYPE_PIECE) {
            NCPiece* piece = static_cast<NCGammePiece*>(e)->GetPiece();
            if (suite == "Type")
                v.AjouteValeur(piece ? NCModel::GetNomFormat(piece->GetFormat()) : CString());
            else
                v.AjouteValeur(piece ? piece->GetNomFichier() : CString());
        } else {
            // Both branches are cast to the common base because the conditional operator needs one
            // result type. A null stock or fixture stays null through the cast and gives an empty
            // value.
            NCObjetSet* ensemble = type == NCGammeElement::TYPE_BRUT
                                       ? static_cast<NCObjetSet*>(static_cast<NCGammeBrut*>(e)->GetBrut())
                                       : static_cast<NCObjetSet*>(static_cast<NCGammeBride*>(e)->GetBride());
            CString types, sources;
            DecritEnsemble(ensemble, types, sources);
            v.AjouteValeur(suite == "Type" ? types : sources);
        }
    }
    return true;
}

bool FournitModele(XslVariable& v, Contexte& x) { return FournitObjets(v, x, "NCModele", NCGammeElement::TYPE_PIECE); }
bool FournitBrut(XslVariable& v, Contexte& x) { return FournitObjets(v, x, "NCBrut", NCGammeElement::TYPE_BRUT); }
bool FournitBride(XslVariable& v, Contexte& x) { return FournitObjets(v, x, "NCBride", NCGammeElement::TYPE_BRIDE); }

bool FournitProgramme(XslVariable& v, Contexte& x)
{
    const CString nom = v.GetNom();
    if (nom == "NCProgrammeNom") {
        for (NCGammeElement* e : Elements(x, NCGammeElement::TYPE_PROGRAMME_ISO)) v.AjouteValeur(e->GetNom());
        return true;
    }
    if (nom == "NCProgrammeTypeUsinage") {
        // The name stays recognised but has only this fixed text, whatever the programs are.
        v.AjouteValeur("_Obsolète");
        return true;
    }
    if (nom != "NCProgrammeBloc" && nom != "NCProgrammeTempsUsinage" && nom != "NCProgrammeTaille") return false;
    for (const NCProgInfo& p : x.programmes) {
        // All three variables skip the same entries, so their values match index by index.
        // NCProgrammeNom is read from the plan instead and does not apply this test.
        if (p.pas == -1) continue;
        v.AjouteValeur(nom == "NCProgrammeBloc"           ? Entier(p.pas)
                       : nom == "NCProgrammeTempsUsinage" ? NCGammeInfo::FormateDuree(p.fin)
                                                          : p.taille);
    }
    return true;
}

bool FournitLibOutil(XslVariable& v, Contexte& x)
{
    const CString nom = v.GetNom();
    if (nom != "NCLibOutilNom" && nom != "NCLibOutilNbrOutil" && nom != "NCLibOutilCompDef") return false;
    for (NCGammeElement* e : Elements(x, NCGammeElement::TYPE_OUTIL_LIB)) {
        NCOutilLib* lib = e->GetOutilLib();
        if (nom == "NCLibOutilNom")
            v.AjouteValeur(e->GetNom());
        else if (nom == "NCLibOutilNbrOutil")
            v.AjouteValeur(Entier(lib ? int(lib->GetElements().size()) : 0));
        else if (lib)
            v.AjouteValeur(GetMessage(2, MsgLibrairieOutils::GROUPE, 26 + lib->GetModeCorrectionRayon(), 0) + " ; " +
                           GetMessage(2, MsgLibrairieOutils::GROUPE, 30 + lib->GetModeCorrectionLongueur(), 0));
    }
    return true;
}

// The tool texts, for every tool or for the used ones ("NCOutilUtilise...").
bool FournitOutils(XslVariable& v, Contexte& x, bool utilises)
{
    const CString nom = v.GetNom();
    // "NCOutil" is also the start of every "NCOutilUtilise" name, but what then remains, such as
    // "UtiliseNumero", is not in the field list. The exact match below, not the order of the
    // providers, keeps the two families apart.
    const CString prefixe = utilises ? "NCOutilUtilise" : "NCOutil";
    if (nom.Left(prefixe.GetLength()) != prefixe) return false;
    const std::string champ = nom.Mid(prefixe.GetLength()).c_str();
    static const char* const champs[] = {
        "ParentLib",    "Numero", "Type",  "Reference", "Diametre", "RayonTore", "LgUtile",         "LgTotale",
        "Compensation", "AvMin",  "AvMax", "RotMin",    "RotMax",   "TpsUsin",   "NumeroDeMachine", "NumeroDeCanal"};
    // Refusing here also leaves "NCOutilImage" and "NCOutilUtiliseImage" to FournitImage, which
    // comes later in the table.
    if (std::find(std::begin(champs), std::end(champs), champ) == std::end(champs)) return false;
    // Every machine element of the report machine and channel, every channel of it.
    for (int m = 0; x.gamme && m < x.info->GetNbMachines(); ++m) {
        NCGammeElement* e = x.gamme->GetElement(m, NCGammeElement::TYPE_MACHINE);
        // The index m counts machine elements of the plan; the element's own machine and channel
        // numbers decide whether it belongs to the report.
        if (!e || e->GetNumeroMachine() != x.machine || e->GetNumeroCanal() != x.canal) continue;
        for (int c = 0; c < x.info->GetNbCanaux(m); ++c) {
            const NCOutilsCanal* outils = x.info->GetOutilInfo(m, c);
            for (size_t b = 0; outils && b < outils->bibliotheques.size(); ++b) {
                for (const NCOutilRapport& o : outils->bibliotheques[b].outils) {
                    // The filter works on whole tools and is the same for each field, so for one
                    // choice of prefix all the field lists have one value per tool in the same
                    // order.
                    if (utilises && !o.utilise) continue;
                    // In the list of all tools, a tool with no time shows "---" for its feed rates
                    // and spindle speeds instead of numbers. In the used-tools list the stored
                    // numbers are written even when the time is 0.
                    const bool jamais = !utilises && o.tempsTotal == 0.0f;
                    CString t;
                    // The last branch writes the channel for any field not tested before it. A
                    // name added to the table above therefore needs its own branch, or it would
                    // show the channel number. Machine and channel are the loop indices, counted
                    // from 0.
                    if (champ == "ParentLib")
                        t = o.bibliotheque;
                    else if (champ == "Numero")
                        t = o.identifiant;
                    else if (champ == "Type")
                        t = o.type;
                    else if (champ == "Reference")
                        t = o.nom;
                    else if (champ == "Diametre")
                        t = o.diametre;
                    else if (champ == "RayonTore")
                        t = o.secondeDimension;
                    else if (champ == "LgUtile")
                        t = o.longueur;
                    else if (champ == "LgTotale")
                        t = o.longueurTotale;
                    else if (champ == "Compensation")
                        t = GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_AUCUNE,
                                       o.compensation == 9 ? MsgInstallationMachine::AUCUNE
                                                           : MsgInstallationMachine::COMPENSATION_RAYON);
                    else if (champ == "AvMin")
                        t = jamais ? CString("---") : Reel(o.avanceMin);
                    else if (champ == "AvMax")
                        t = jamais ? CString("---") : Reel(o.avanceMax);
                    else if (champ == "RotMin")
                        t = jamais ? CString("---") : Reel(o.vitesseMin);
                    else if (champ == "RotMax")
                        t = jamais ? CString("---") : Reel(o.vitesseMax);
                    else if (champ == "TpsUsin")
                        t = NCGammeInfo::FormateDuree(o.tempsTotal);
                    else if (champ == "NumeroDeMachine")
                        t = Entier(m);
                    else
                        t = Entier(c);
                    v.AjouteValeur(t);
                }
            }
        }
    }
    return true;
}

bool FournitOutil(XslVariable& v, Contexte& x) { return FournitOutils(v, x, false); }
bool FournitOutilUsage(XslVariable& v, Contexte& x) { return FournitOutils(v, x, true); }

// One alert or error of the report: the block that raised it, its message, its block number.
typedef NCLigneSignalee LigneSignalee;

// Reads a text file line by line, each without its line end; false when it cannot be read.
bool LitLignes(const CString& chemin, std::vector<CString>& lignes)
{
    NCListeDEvolue<CString> texte;
    // On failure the output vector is left as it was; both callers then return an empty list, so a
    // run without a file is reported as having no alerts or errors.
    if (!texte.Lit(chemin)) return false;
    for (auto* l = texte.GetPremier(); l; l = l->Suivant()) lignes.push_back(l->valeur);
    return true;
}

// The block of the record at a position of the current store.
CString TexteBlocRecord(NCTextesProgrammes& textes, NCConsult::ListeRecords* liste, int numero, int pas)
{
    // The record number comes from a text file and may not fit the current store, so it is checked
    // at both ends before use; the negative test comes first because the conversion to UINT would
    // wrap it.
    if (!liste || numero < 0 || UINT(numero) >= liste->GetNombre()) return CString();
    NCConsult::Indice position;
    position.SetListe(liste);
    // A negative step is raised to 0 before the conversion, for the same reason.
    position.Set(UINT(numero), UINT(std::max(pas, 0)));
    return textes.GetTexteBloc(position);
}

CString TexteBlocAlerte(NCTextesProgrammes& textes, NCConsult::ListeRecords* liste, const CString& ligne)
{
    NCLigneAlerte alerte;
    // A line that cannot be read, or that holds no value in its brackets, gives an empty block
    // text; the alert itself is still listed by CollecteAlertes.
    if (!LitLigneAlerte(ligne, alerte) || alerte.valeurs < 1) return CString();
    return TexteBlocRecord(textes, liste, alerte.record, alerte.pas);
}

// The block of the error record the line names.
CString TexteBlocErreur(NCTextesProgrammes& textes, NCConsult::ListeRecords* liste, const NCLigneErreur& erreur)
{
    // A negative index means that no record matches the error. Errors have no step of their own,
    // so step 0 of the record is used.
    const int i = ChercheRecordErreur(liste, erreur);
    return i < 0 ? CString() : TexteBlocRecord(textes, liste, i, 0);
}

CString NettoieMessage(CString texte)
{
    // The characters that delimit tags become spaces, one for one, so the message keeps its
    // length.
    texte.Replace('<', ' ');
    texte.Replace('>', ' ');
    return texte;
}

// The alerts of the run's alert file: "[record,step] message".
std::vector<LigneSignalee> CollecteAlertes(const Contexte& x)
{
    std::vector<LigneSignalee> alertes;
    std::vector<CString> lignes;
    if (!x.gamme || !LitLignes(GetCheminAlerte(), lignes)) return alertes;
    // One text reader serves all the lines of the file, and it is built only once the file has
    // been read.
    NCTextesProgrammes textes(x.gamme);
    for (const CString& ligne : lignes) {
        const int crochet = ligne.Find(']');
        // Lines without both brackets are not alerts and are dropped.
        if (ligne.Find('[') < 0 || crochet < 0) continue;
        // The offset of 2 passes the bracket and the space after it: in "[12,3] Collision" the
        // bracket is at 5, so the message starts at 7. The third field stays empty, as alerts
        // carry no block number.
        alertes.push_back(
            {TexteBlocAlerte(textes, x.gamme->GetListeRecordsCourante(), ligne), ligne.Mid(crochet + 2), ""});
    }
    return alertes;
}

// Whether an error is left out: without a filter, one without message; with one, one whose
// message starts with it.
bool Ecarte(const CString& message, const CString& filtre)
{
    // The trim works on a copy and only helps the comparison with the filter, so leading spaces do
    // not hide a match; the message shown keeps them.
    CString m(message);
    m.TrimLeft();
    return filtre.IsEmpty() ? message.IsEmpty() : m.Left(filtre.GetLength()) == filtre;
}

// The fixed start of the travel-limit error's text.
CString DebutHorsCourse()
{
    const CString texte = NCRapportExecution::Texte(MsgMachine::COURSE_DEPASSEE);
    // Only the text before the first format mark is common to all such errors, since the rest
    // depends on the values filled in. Without a mark the whole text serves as the filter.
    const int format = texte.Find('%');
    return format < 0 ? texte : texte.Left(format);
}

// The errors of the channel's controller log, "{machine,channel,number}block/message", but
// those the filter leaves out.
std::vector<LigneSignalee> CollecteErreurs(const Contexte& x, const CString& filtre)
{
    std::vector<LigneSignalee> erreurs;
    std::vector<CString> lignes;
    if (!x.gamme || !LitLignes(GetCheminErreursBande(x.machine, x.canal), lignes)) return erreurs;
    NCTextesProgrammes textes(x.gamme);
    for (const CString& ligne : lignes) {
        NCLigneErreur lue;
        // The parsed fields are used only when this is true. A line with an opening brace that
        // fails to parse is still listed, with an empty block text.
        const bool erreur = LitLigneErreur(ligne, lue);
        if (ligne.Find('{') < 0) continue;
        const int barre = ligne.Find('/');
        const int accolade = ligne.Find('}');
        // With a slash the message is what follows it; without one it starts after the closing
        // brace, and the block number stays empty.
        CString message = NettoieMessage(barre >= 0 ? ligne.Mid(barre + 1) : ligne.Mid(accolade + 1));
        if (Ecarte(message, filtre)) continue;
        // The controller writes the block number between the brace and the slash.
        CString numero = barre > accolade && accolade >= 0 ? ligne.Mid(accolade + 1, barre - accolade - 1) : CString();
        // For "{0,1,25}N40/Limit" the brace is at 7 and the slash at 11, so 3 characters are taken
        // from 8 and the number is "N40".
        numero.Trim();
        erreurs.push_back(
            {erreur ? TexteBlocErreur(textes, x.gamme->GetListeRecordsCourante(), lue) : CString(), message, numero});
    }
    return erreurs;
}

// The run's alerts and errors, read once for the whole export.
const std::vector<LigneSignalee>& Alertes(Contexte& x)
{
    // An empty result is stored too, so a run without alerts does not read its file again for the
    // next variable.
    if (!x.alertes) x.alertes = CollecteAlertes(x);
    return *x.alertes;
}

const std::vector<LigneSignalee>& Erreurs(Contexte& x, const CString& filtre)
{
    // The lists are kept per filter text, because the same log gives different errors with and
    // without the travel-limit filter. If the filter comes out empty, both share one entry.
    auto e = x.erreurs.find(filtre.c_str());
    if (e == x.erreurs.end()) e = x.erreurs.emplace(filtre.c_str(), CollecteErreurs(x, filtre)).first;
    return e->second;
}

bool FournitAlerte(XslVariable& v, Contexte& x)
{
    const CString nom = v.GetNom();
    if (nom != "NCAlerteBloc" && nom != "NCAlerteTypeErreur") return false;
    // Both variables walk the same stored list, so block i and message i describe the same alert.
    for (const LigneSignalee& a : Alertes(x)) v.AjouteValeur(nom == "NCAlerteBloc" ? a.bloc : a.message);
    return true;
}

bool FournitErreur(XslVariable& v, Contexte& x)
{
    const CString nom = v.GetNom();
    const bool sansCourse = nom == "NCErreurBlocSansHorsCourse" || nom == "NCErreurTypeSansHorsCourse";
    if (nom != "NCErreurBloc" && nom != "NCErreurNumeroBloc" && !sansCourse) return false;
    // The two names without travel-limit errors share the filtered list and the two others the
    // unfiltered one. Values match by index inside each pair, not from one pair to the other.
    for (const LigneSignalee& e : Erreurs(x, sansCourse ? DebutHorsCourse() : CString())) {
        if (nom == "NCErreurBloc" || nom == "NCErreurBlocSansHorsCourse")
            v.AjouteValeur(e.bloc);
        else if (nom == "NCErreurTypeSansHorsCourse")
            v.AjouteValeur(e.message);
        else
            v.AjouteValeur(e.numero);
    }
    return true;
}

bool FournitImageJalon(XslVariable& v, Contexte&)
{
    if (v.GetNom() != "NCUsinageImageJalon") return false;
    v.AjouteValeur("N/A");
    return true;
}

void AjouteNoms(XslVariable& v, NCListeTabFixe<NCVariableGraphique>& liste, bool inclusSeuls)
{
    // Entries without an image add an empty name, which keeps each value at the index of its
    // element. With the inclusion test, entries not wanted are left out and the later ones move
    // up.
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if (!inclusSeuls || liste.Element(i)->inclus) v.AjouteValeur(liste.Element(i)->nom);
}

bool FournitImage(XslVariable& v, Contexte& x)
{
    const CString nom = v.GetNom();
    // The context holds a pointer to the caller's pictures, not a copy, so the names are those
    // present when the variable is computed.
    NCImagesRapport& images = *x.images;
    if (nom == "NCMachineImage")
        v.AjouteValeur(images.m_nomMachine);
    else if (nom.GetLength() == 15 && nom.Left(13) == "NCImportImage" && isdigit((unsigned char)nom[13]) &&
             isdigit((unsigned char)nom[14])) {
        // The name must carry exactly two digits, numbered from 1 while the slots start at 0:
        // "NCImportImage01" reads slot 0 and "NCImportImage10" slot 9. "00" and "11" are refused
        // and end as unknown variables.
        const int n = atoi(nom.Mid(13));
        if (n < 1 || n > NCImagesRapport::NombreImports) return false;
        v.AjouteValeur(images.GetNomImport(n - 1));
    } else if (nom == "NCModeleImage")
        AjouteNoms(v, images.m_modeles, false);
    else if (nom == "NCBrutImage")
        AjouteNoms(v, images.m_bruts, false);
    else if (nom == "NCBrideImage")
        AjouteNoms(v, images.m_brides, false);
    else if (nom == "NCOutilImage")
        AjouteNoms(v, images.m_outils, false);
    else if (nom == "NCOutilUtiliseImage")
        AjouteNoms(v, images.m_outils, true);
    else
        return false;
    return true;
}

} // namespace

int PagesSuivantes(XslVariable& v)
{
    // The second index n stands for n + 1 values on a page. With n at 0 or below, or when all the
    // values fit on the first page, there is no further page.
    const int n = v.GetSecondIndice();
    const int valeurs = int(v.GetNbValeurs());
    if (n <= 0 || valeurs <= n + 1) return 0;
    // The division rounds up, then the first page is taken off: with n = 9 and 25 values, 34 / 10
    // gives 3 pages, so 2 follow; with 20 values, 29 / 10 gives 2, so 1 follows.
    return (valeurs + n) / (n + 1) - 1;
}

// The program list is read through info, so info must be declared before programmes in the class:
// members are initialised in declaration order, not in the order written here. The plan and the
// pictures are borrowed and must outlive the context.
NCContexteRapport::NCContexteRapport(NCGamme* g, NCImagesRapport& i, int m, int c)
    : gamme(g), images(&i), machine(m), canal(c), info(std::make_unique<NCGammeInfo>(g)),
      programmes(info->GetProgInfo(m, c))
{
}

int CalculeValeursVariables(NCListeXslVariables& variables, NCImagesRapport& images, int machine, int canal)
{
    // This context lives for one call, so its stored alerts and errors are lost at the end. A
    // caller with several lists to fill can build one context and pass it to the other overload to
    // reuse them.
    NCContexteRapport contexte(GetGammeCourante(), images, machine, canal);
    return CalculeValeursVariables(variables, contexte);
}

int CalculeValeursVariables(NCListeXslVariables& variables, NCContexteRapport& x)
{
    typedef bool (*Fournisseur)(XslVariable&, Contexte&);
    // The first provider that returns true ends the search. A new one must return false for names
    // it does not know, or it would hide those placed after it.
    static const Fournisseur fournisseurs[] = {
        FournitUtilisateur, FournitAlerte,     FournitBride,        FournitBrut,  FournitErreur,   FournitGamme,
        FournitMachine,     FournitModele,     FournitOutilUsage,   FournitOutil, FournitLibOutil, FournitProgramme,
        FournitSociete,     FournitImageJalon, FournitDateCreation, FournitImage,
    };
    int suivantes = 0;
    // Values are appended and nothing is cleared here, so a variable that already holds values
    // keeps them, and they count in the page computation.
    for (UINT i = 0; i < variables.GetNombre(); ++i) {
        XslVariable& v = *variables.Element(i);
        bool connu = false;
        for (Fournisseur f : fournisseurs)
            if ((connu = f(v, x))) break;
        // An unknown name still gets one value, so it shows up in the report as a message instead
        // of an empty place.
        if (!connu)
            v.AjouteValeur(GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::RUBRIQUE_TEXTE_11,
                                      MsgInstallationMachine::TEXTE_2));
        // The pages are shared by all the variables, so the one with the most values left over
        // decides; with no variables the result is 0.
        suivantes = std::max(suivantes, PagesSuivantes(v));
    }
    return suivantes;
}

#include "legacy/decoder/RunDecodeur.h"

#include <cstdio>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/BlocDecodeur.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/ConfigurationControleur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/ActionsBloc.h"
#include "legacy/decoder/ExecutionBloc.h"
#include "legacy/decoder/LecteurCl.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/BilanRun.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/OuvreFichier.h"

int ChargeConfigurationDecodeur(NoyauAncien& k, const std::string& configuration)
{
    EtatDecodeur& d = Dec(k);
    DefautsCodesDecodeur(k);
    const size_t coupe = configuration.find_last_of("/\\");
    d.cfg.canalCourant = 0;
    d.cfg.dossierConfiguration = coupe == std::string::npos ? "" : configuration.substr(0, coupe + 1);
    d.cfg.canaux[0].configuration = coupe == std::string::npos ? configuration : configuration.substr(coupe + 1);
    if (!FichierBandeLisible(configuration.c_str())) {
        NotifieMessage(k, MNU_LECTURE_IMPOSSIBLE, configuration.c_str());
        return 1;
    }
    LitConfigurationControleur(k);
    k.decodeur.typeControleur = d.cfg.canaux[0].typeControleur;
    return 0;
}

ResultatDecodage DecodeBandeComplete(NoyauAncien& k, const std::string& bande, long limite, bool iso)
{
    EtatDecodeur& d = Dec(k);
    ResultatDecodage r;
    const size_t debutRapport = d.rapport.size();
    const int erreursAvant = d.nbErreurs, nonLuesAvant = d.nbLignesNonLues;
    d.decodage = 1;
    d.statutTrace = 0;
    d.limiteInstructions = limite;
    d.instructionsSansMouvement = 0;
    // The run starts from the start values (the tool at the origin, absolute input in the XY
    // plane, the configuration's units) on a copy of the variables read from files and forms.
    Interpreteur& in = d.in;
    for (float& a : in.axes) a = 0.0f;
    for (int j = 0; j < 3; ++j) in.positionOutil[j] = in.positionPrecedente[j] = 0.0f;
    in.modeMouvement = in.modeInitial;
    in.plan = 1;
    in.facteurUnite = 1.0f;
    d.tr.modeIncremental = 0;
    d.tr.appelGenere = 0;
    d.tr.machineUnBloc = 0;
    d.lec.boucles.clear(); // loops left open by an earlier run
    d.lec.finBoucle = 0;
    RecopieVariables(k);
    // The run: its journal and report, the start state of the modal functions; the ISO output
    // is no run of its own, and the path records it leaves are taken back.
    k.run.fichier = bande;
    const int demarre = iso ? 0 : DebutDecodage(k, 0, 0);
    if (demarre) PrepareTableEnregistrements(k, bande.c_str());
    SortieIso& s = k.decodeur.sortie;
    const size_t debutIso = s.lignes.size(), enregistrements = k.trajet.enregistrements.size();
    const int active = s.active;
    s.active = iso ? 1 : 0;
    s.file.clear();
    d.sortieIsoCl = iso ? 1 : 0;
    // The tape's blocks written back keep its arc centres' input mode (offsets from the start
    // on the controllers that read them so), so that the program reads into the same arcs.
    const int centreSortie = d.in.modeCentreSortie;
    if (iso) {
        InitSortieIso(k);
        d.in.modeCentreSortie = d.tr.modeCentre == 1 || d.tr.modeCentre == 3 ? 1 : 0;
    }
    // The numbered section files of the run are named after the tape ("%s_%d.%d"), in its folder
    // or, when that refuses them, in a folder of the run's own.
    const std::string base = k.cheminBase;
    const size_t point = bande.find_last_of('.'), dossier = bande.find_last_of("/\\");
    k.cheminBase = BaseSections(k, point != std::string::npos && (dossier == std::string::npos || point > dossier)
                                       ? bande.substr(0, point)
                                       : bande);
    if ((iso || demarre) && OuvreBande(k, bande.c_str(), 0) == 0) {
        r.ouvert = 1;
        std::string ligne;
        while (d.statutTrace >= 0 && d.lec.niveau >= 0) {
            NiveauBande& n = d.lec.niveaux[d.lec.niveau];
            n.positionBloc = std::ftell(n.fichier);
            if (!LitLigneBande(n.fichier, ligne)) {
                FermeBouclesNiveau(k, d.lec.niveau);
                if (d.lec.niveau == 0) break;
                DepileBande(k);
                continue;
            }
            ++n.compteurBlocs;
            ++r.blocs;
            ++k.run.compteur;
            DecodeBloc(k, ligne, 0);
            // The words the configuration says a block's head words need.
            if (d.cfg.nbDefinitions > 0) SignaleCompagnonsManquants(k);
            d.lec.curseur = 0;
            while (ExecuteMotsBloc(k) && d.statutTrace >= 0) {}
            // The block's action, its comment and its move, each a call.
            for (int n = 0; n < 64 && d.statutTrace >= 0 && ExecuteMouvementBloc(k); ++n) {}
            RazMotsProgrammes(k);
            FinBlocExecution(k);
            // The sub-program the generator wrote for the block's symbolic string, the section
            // or the macro the block copied, is read next.
            const bool genere = d.tr.appelGenere != 0 || d.lec.sectionAEntrer || d.lec.nbMacrosInserees > 0;
            d.tr.appelGenere = 0;
            d.lec.sectionAEntrer = 0;
            ResetBloc(k, 1);
            d.in.modeMouvement = d.lec.modeSuivant;
            if (genere) EntreSection(k);
            // A line of blanks is no statement: it never counts towards the limit, which stops
            // loops that do not move.
            const bool instruction = ligne.find_first_not_of(" \t\r") != std::string::npos;
            const bool sansMouvement = limite > 0 && instruction && ++d.instructionsSansMouvement > limite;
            if (sansMouvement || (d.limiteBlocs > 0 && r.blocs > d.limiteBlocs)) {
                SignaleMessageFormat(k, 3, "%s %ld",
                                     TexteMsgMenu(k, sansMouvement ? MNU_LIMITE_INSTRUCTIONS : MNU_LIMITE_BLOCS),
                                     sansMouvement ? limite : d.limiteBlocs);
                r.limiteAtteinte = sansMouvement ? 1 : 2;
                break;
            }
        }
        if (iso) FinBlocIso(k);
        FermeBandes(k);
    }
    r.erreurs = d.nbErreurs - erreursAvant;
    r.lignesNonLues = d.nbLignesNonLues - nonLuesAvant;
    if (demarre) FinDecodage(k);
    if (iso && k.trajet.enregistrements.size() > enregistrements) k.trajet.enregistrements.resize(enregistrements);
    d.sortieIsoCl = 0;
    d.in.modeCentreSortie = centreSortie;
    s.active = active;
    r.iso.assign(s.lignes.begin() + long(debutIso), s.lignes.end());
    // The section files are the run's own: none outlives it in the tape's folder.
    EffaceSections(k);
    k.cheminBase = base;
    d.decodage = 0;
    r.rapport.assign(d.rapport.begin() + long(debutRapport), d.rapport.end());
    return r;
}

ResultatCl ExecuteClComplet(NoyauAncien& k, const std::string& cl, int disposition, const std::string& listing,
                            bool iso)
{
    EtatDecodeur& d = Dec(k);
    ResultatCl r;
    const size_t debutRapport = d.rapport.size();
    const int erreursAvant = d.nbErreurs;
    InitEtatMouvement(k);
    InitInterpreteur(k);
    // A traced run is a run of its own (journal and report); the ISO output is none.
    k.run.fichier = cl;
    const int demarre = iso ? 0 : DebutDecodage(k, 0, 0);
    d.statutTrace = 0;
    d.in.facteurUnite = 1.0f;
    d.tr.modeIncremental = 0;
    SortieIso& s = k.decodeur.sortie;
    const size_t debutIso = s.lignes.size();
    // Only the ISO run queues words; a traced run leaves the output untouched.
    const int active = s.active;
    s.active = iso ? 1 : 0;
    s.file.clear();
    d.sortieIsoCl = iso ? 1 : 0;
    // The ISO output is no simulation: the path records it leaves are taken back.
    const size_t enregistrements = k.trajet.enregistrements.size();
    if ((iso || demarre) && OuvreFichierCl(k, cl, disposition, listing) == 0) {
        r.ouvert = 1;
        const bool listingOuvert = listing.empty() || d.cl.listing;
        r.commandes = ExecuteFichierCl(k);
        k.run.compteur = r.commandes;
        if (iso) FinBlocIso(k);
        r.listingEcrit = FermeFichierCl(k) && listingOuvert;
    }
    r.erreurs = d.nbErreurs - erreursAvant;
    if (demarre) FinDecodage(k);
    if (iso && k.trajet.enregistrements.size() > enregistrements) k.trajet.enregistrements.resize(enregistrements);
    d.sortieIsoCl = 0;
    s.active = active;
    r.temps = d.tempsUsinage;
    r.rapport.assign(d.rapport.begin() + long(debutRapport), d.rapport.end());
    r.iso.assign(s.lignes.begin() + long(debutIso), s.lignes.end());
    return r;
}

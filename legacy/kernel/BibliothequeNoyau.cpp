#include "legacy/kernel/BibliothequeNoyau.h"

#include <cstdio>
#include <cstring>

#include "engines/zbuffer/kernel/CRasView.h"
#include "legacy/decoder/ItemsAffichage.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/CommandesSlots.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/SimulationNoyau.h"
#include "legacy/kernel/VueRaster.h"

int OvnLibDemarre(NoyauAncien& k, void* fenetre)
{
    if (!VerifieFilNoyau(k, "OvnLibDemarre")) return 0;
    EtatBibliotheque& b = k.bibliotheque;
    b.fenetre = fenetre;
    b.erreursChargement = 0;
    if (!VueCourante(k)) OuvreVueRaster(k, k.largeurFenetre, k.hauteurFenetre);
    // The kernel's start with the library's name as its one argument answers 0.
    return 1;
}

int OvnLibConfigure(NoyauAncien&) { return 0; }

void CommandeSignale(NoyauAncien& k) { k.menus.attente.drapeau = 1; }

void CommandeEfface(NoyauAncien& k) { k.menus.attente.drapeau = 0; }

std::string FichierTrace(NoyauAncien& k)
{
    std::string c;
    CheminTemporaire(k, c, "ovn6");
    return c;
}

std::string FichierTrace7(NoyauAncien& k)
{
    std::string c;
    CheminTemporaire(k, c, "ovn7");
    return c;
}

std::string FichierConsultation(NoyauAncien& k)
{
    std::string c;
    CheminTemporaire(k, c, "ncnslt.inf");
    return c;
}

int SimulationZBDebut(NoyauAncien& k, int outil)
{
    EtatBibliotheque& b = k.bibliotheque;
    CommandeEfface(k);
    if (b.runOuvert) return 0;
    // The slots with a stock or an object take part (their screens set up).
    bool un = false;
    for (int i = 0; i < 8; ++i) {
        const int e = SlotEtat(k, i);
        ZBGrilleTuiles* g = Ecran(k, i);
        if (!g) continue;
        if (e == 2 || e == 3 || (e == 4 && k.ecrans[i].requete.genre == 1)) {
            if (!g->tuiles) CadreEcran(k, i, RequeteEcran{2, 1});
            un = un || g->tuiles != nullptr;
        }
    }
    if (!un) return 0;
    const int r = ZBDebutSimulationBibliotheque(k, outil, 0.0f, 0.0f, 300.0f);
    if (r) b.runOuvert = 1;
    return r;
}

int SimulationZBOutil(NoyauAncien& k, int outil) { return ZBOutilBibliotheque(k, outil); }

int SimulationZBMouvement(NoyauAncien& k, int mode, float x, float y, float z)
{
    return k.bibliotheque.runOuvert ? ZBMouvementBibliotheque(k, mode, x, y, z) : 0;
}

int SimulationZBFin(NoyauAncien& k)
{
    CommandeEfface(k);
    if (!k.bibliotheque.runOuvert) return 0;
    ZBFinSimulationBibliotheque(k);
    k.bibliotheque.runOuvert = 0;
    return 1;
}

int ObjetBoite(NoyauAncien& k, int slot, const float* coins)
{
    if (slot < 0 || slot >= NB_SLOTS_OBJETS) return 1;
    ObjetNoyau& o = k.slots.objets[slot];
    ObjetLibere(k, &o, 0);
    o.genre = 4;
    ConstruitBoite(o.maillage, coins, coins + 3, k.slots.couleurCourante);
    o.entiers[0] = o.entiers[1] = 1;
    return 1;
}

int VueRedimensionne(NoyauAncien& k, int, int largeur, int hauteur)
{
    if (!k.bibliotheque.fenetre) return 0;
    k.largeurFenetre = largeur, k.hauteurFenetre = hauteur;
    OuvreVueRaster(k, largeur, hauteur);
    return 1;
}

void VuePeint(NoyauAncien& k)
{
    if (k.bibliotheque.fenetre) DessineEcransVue(k);
}

void VuePeintDC(NoyauAncien& k, NCContexteGdi* dc)
{
    if (!k.bibliotheque.fenetre) return;
    Affiche(k, dc);
}

const EnregistrementTrajet* TablePas(NoyauAncien& k)
{
    return k.trajet.enregistrements.empty() ? nullptr : k.trajet.enregistrements.data();
}

void TexteStocke(NoyauAncien& k, const char* texte)
{
    k.bibliotheque.texteAlloue = true;
    k.bibliotheque.texteStocke = std::string(texte ? texte : "").substr(0, 255);
}

void TexteLibere(NoyauAncien& k)
{
    k.bibliotheque.texteAlloue = false;
    k.bibliotheque.texteStocke.clear();
}

namespace {

int Decode(NoyauAncien& k, const char* nom, int mode)
{
    CommandeEfface(k);
    k.bibliotheque.fichierNC = nom ? nom : "";
    k.bibliotheque.modeDecodage = mode;
    // The NC decoder (the legacy decoder's Parts) fills the path table.
    return k.trajet.Nombre() > 0 && k.bibliotheque.etatDecodage != -2 ? 1 : 0;
}

} // namespace

int DecodeFichierNC(NoyauAncien& k, const char* nom) { return Decode(k, nom, 2); }
int DecodeFichierNC2(NoyauAncien& k, const char* nom) { return Decode(k, nom, 1); }

void MessagesConsole(NoyauAncien& k)
{
    CommandeEfface(k);
    k.bibliotheque.messagesConsole = 1;
}

void OvnLibArrete(NoyauAncien& k) { FermeNoyau(k); }

int MotCleLit(NoyauAncien& k, const char* ligne, int cle, int* position)
{
    return MotCleCompare(k, ligne, cle, position);
}

const char* MessageLit(NoyauAncien& k, int cle) { return TexteMsgTexte(k, cle); }

int OVN_GetErreurChargement(NoyauAncien& k, char* tampon, size_t taille)
{
    if (tampon && taille) std::snprintf(tampon, taille, "%s", k.bibliotheque.derniereErreur.c_str());
    return k.bibliotheque.erreursChargement;
}

void OVN_ResetErreurChargement(NoyauAncien& k) { k.bibliotheque.erreursChargement = 0; }

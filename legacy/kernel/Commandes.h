#pragma once
// Command menus and command codes of the older kernel. A command is a 16-bit code: its high
// byte names the menu group, its low byte the entry. Menus are arrays of command items kept
// by the kernel: fourteen groups (0x0F, 0x11 the current sub-menu, 0x22 to 0x2C, 0x2E) and the
// general array of every other item. A chosen command waits as the pending command until the
// kernel's loop takes it.
#include <deque>
#include <map>
#include <string>
#include <vector>

struct NoyauAncien;

struct ItemCommande {
    int x = 0;      // horizontal position in the menu bar (pixels)
    int montre = 0; // 1 on the items shown as active
    int etat = 0;   // the value passed with the last choice
    int tete = 0;   // 1 on the item that heads the following items of a group
    int code = 0;   // low 16 bits significant
    std::string texte;
    ItemCommande* lienTete = nullptr; // the head this item belongs to
};

typedef int (*RappelMenu)(NoyauAncien& k, ItemCommande* item, int valeur, int inutilise);

struct DescripteurMenu {
    int nombre = 0;
    std::deque<ItemCommande>* items = nullptr;
    int un = 1;
    int valeur = 0;
    RappelMenu rappel = nullptr;
    int zeros[4] = {};
};

struct CommandeAttente {
    int drapeau = 0;
    int valeur = 0;
    ItemCommande* item = nullptr;
};

struct MenusNoyau {
    // Items stay where they are while others are declared (pending commands point at them).
    std::map<int, std::deque<ItemCommande>> groupes; // by high byte
    std::deque<ItemCommande> general;                // the main menu and every other item
    int nbFixes = 0;                                 // fixed entries at the head of group 0x11
    DescripteurMenu principal;
    DescripteurMenu courant; // the display window's current menu (nombre 0: none)
    bool menuCourant = false;
    CommandeAttente attente;
};

ItemCommande* CommandeCherche(NoyauAncien& k, int code);
ItemCommande* CommandeRetrouve(NoyauAncien& k, ItemCommande* item);
int CommandeEtat(NoyauAncien& k, int valeur, ItemCommande* item);
int CommandePermise(NoyauAncien& k, const ItemCommande* item);
int CommandeChoisie(NoyauAncien& k, ItemCommande* item, int valeur, int inutilise);
void CommandeEnAttente(NoyauAncien& k, int valeur, ItemCommande* item);
// Posts a command by its code (the item found, or none).
void CommandeEnAttenteCode(NoyauAncien& k, int valeur, int code);
int CommandeAnnule(NoyauAncien& k);
int CommandePrend(NoyauAncien& k);
void MenuPrincipal(NoyauAncien& k, const char* titre);
void MenuDescripteur(NoyauAncien& k, int silencieux, DescripteurMenu* descripteur, int valeur, int nombre,
                     std::deque<ItemCommande>* items, RappelMenu rappel);
int MenuNombre(NoyauAncien& k);
int MenuCopieGroupe(NoyauAncien& k, int nombre, const ItemCommande* items);
int MenuSousGroupe(NoyauAncien& k, int type);
// Declares a command item of a code in its group (or the general array); the kernel's menus
// are built from these declarations.
ItemCommande* DeclareCommande(NoyauAncien& k, int code, const char* texte, int tete = 0);

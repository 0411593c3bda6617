// Walks the sources of the suite for every message the code looks up and checks that the
// installation's catalogues hold it: a missing key would reach the user as "Unknown message"
// (or an empty key word). The controller's messages may instead come from the built-in text
// tables of its layers, which a catalogue text only replaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "services/messages/CMessage.h"

namespace fs = std::filesystem;

namespace {

using Cle = std::array<int, 4>;

// The value decides where the key of a call is looked for in
// EveryKeyTheCodeLooksUpIsInTheCatalogues. An Interpreteur key found among the built-in texts is
// not asked of the languages.
enum class Source {
    Principal,    // the language catalogues (every language must hold the key)
    Systeme,      // the system catalogue
    Interpreteur, // a controller message: a built-in text, or else the language catalogues
};

// How a function's arguments make a key: positions of the arguments (1-based) or, when
// negative, the fixed number -(n + 1).
struct Modele {
    // Compared as a whole identifier, so "GetMessage" does not match inside "GetMessage13". A name
    // may carry a scope, as "NCRapportExecution::Texte" does.
    const char* nom;
    int arguments; // number of arguments of the looking-up form; others are not lookups
    // The default for this name; AppelsDuFichier changes it to Systeme for a GetMessage-like call
    // made on CatalogueSysteme.
    Source source;
    // For example {F(3), F(12), 1, 2} turns AfficheAvertissement(4, 2) into the key [3,12,4,2]:
    // two fixed numbers, then the first and second arguments.
    std::array<int, 4> cle;
    const char* fichier = nullptr; // a file-local helper: only calls in that file
};

// The shift by one lets a fixed 0 be told from an argument position: F(0) is -1 and F(13) is -14,
// while positions start at 1. AppelsDuFichier undoes it with -n - 1.
constexpr int F(int n) { return -(n + 1); }

// Rows are searched independently, so one name may have several: one for each argument count, or
// one for each key that a single call asks for. The three "Complete" rows make three look-ups out
// of one call with five arguments. A helper whose name means different groups in different files
// needs a file in its row, as "Signale" has. A new helper that takes key numbers is not checked
// until it has a row here.
const Modele kModeles[] = {
    {"GetMessage", 4, Source::Principal, {1, 2, 3, 4}},
    {"GetTexte", 4, Source::Principal, {1, 2, 3, 4}},
    {"GetChaine", 4, Source::Principal, {1, 2, 3, 4}},
    {"GetMessage2", 2, Source::Principal, {1, 2, F(0), F(0)}},
    {"GetChaine2", 2, Source::Principal, {1, 2, F(0), F(0)}},
    {"GetMessage13", 3, Source::Principal, {F(13), 1, 2, 3}},
    {"GetMessageInterpreteur", 1, Source::Principal, {F(16), F(0), 1, F(0)}},
    {"GetMessageInterpreteur", 2, Source::Principal, {F(16), 1, 2, F(0)}},
    {"AfficheAvertissement", 2, Source::Principal, {F(3), F(12), 1, 2}},
    {"AfficheAvertissement", 3, Source::Principal, {F(3), F(12), 1, 2}},
    {"AfficheAvertissementTexte", 3, Source::Principal, {F(3), F(12), 1, 2}},
    {"DemandeConfirmation", 2, Source::Principal, {F(3), F(12), 1, 2}},
    {"SignaleGamme", 2, Source::Principal, {F(3), F(30), 1, F(0)}},
    {"GetMotCleSysteme", 1, Source::Systeme, {F(2), 1, F(0), F(0)}},
    // The controller's layers: a built-in text first.
    {"TexteMessage", 1, Source::Interpreteur, {F(16), F(0), 1, F(0)}},
    {"TexteMessage", 2, Source::Interpreteur, {F(16), 1, 2, F(0)}},
    {"TexteMessageMacro", 1, Source::Interpreteur, {F(16), F(0), 1, F(0)}},
    {"TexteMessageMacro", 2, Source::Interpreteur, {F(16), 1, 2, F(0)}},
    {"TexteMessageDecodage", 1, Source::Interpreteur, {F(16), F(0), 1, F(0)}},
    {"TexteMessageDecodage", 2, Source::Interpreteur, {F(16), 1, 2, F(0)}},
    {"TexteMessageMachine", 1, Source::Interpreteur, {F(16), F(0), 1, F(0)}},
    {"TexteMessageMachine", 2, Source::Interpreteur, {F(16), 1, 2, F(0)}},
    {"TexteMessageFonctions", 1, Source::Interpreteur, {F(16), F(0), 1, F(0)}},
    {"TexteMessageFonctions", 2, Source::Interpreteur, {F(16), 1, 2, F(0)}},
    {"ErreurMacro", 2, Source::Interpreteur, {F(16), F(0), 2, F(0)}},
    {"ErreurMacro", 3, Source::Interpreteur, {F(16), F(0), 2, F(0)}},
    {"NCRapportExecution::Texte", 1, Source::Interpreteur, {F(16), F(2), 1, F(0)}},
    // File-local helpers that take the numbers of a key.
    {"Systeme", 1, Source::Systeme, {F(1), 1, F(0), F(0)}, "services/users/CUser.cpp"},
    {"Systeme", 1, Source::Systeme, {F(1), 1, F(0), F(0)}, "ui/users/CUserDlgDossiers.cpp"},
    {"Texte", 2, Source::Principal, {F(13), F(1), 1, 2}, "engines/collision/NCCollisionEtats.cpp"},
    {"Message", 3, Source::Principal, {1, 2, 3, F(0)}, "ui/users/CUserDlgLogin.cpp"},
    {"ErreurLigne", 2, Source::Interpreteur, {F(16), F(0), 2, F(0)}},
    {"ErreurMessage", 2, Source::Interpreteur, {F(16), F(0), 2, F(0)}},
    {"ErreurReference", 2, Source::Interpreteur, {F(16), F(0), 2, F(0)}},
    {"MotRequis", 3, Source::Interpreteur, {F(16), F(0), 3, F(0)}},
    {"RepereNomme", 4, Source::Interpreteur, {F(16), F(0), 3, F(0)}},
    {"PiloteMoteur", 3, Source::Interpreteur, {F(16), F(2), 3, F(0)}},
    {"valide", 2, Source::Interpreteur, {F(16), F(2), 2, F(0)}, "controller/builtins/CUlvoRecordsEtat.cpp"},
    {"Signale", 3, Source::Interpreteur, {F(16), 2, 3, F(0)}, "controller/builtins/FonctionsNurbs.cpp"},
    {"Signale", 2, Source::Interpreteur, {F(16), F(2), 2, F(0)}, "controller/builtins/FonctionsMoteurs.cpp"},
    {"MoteurCourant", 3, Source::Interpreteur, {F(16), F(2), 3, F(0)}, "controller/builtins/FonctionsMoteurs.cpp"},
    {"Signale", 1, Source::Interpreteur, {F(16), F(2), 1, F(0)}, "machine/exec/NCExecTime.cpp"},
    {"Fatal", 2, Source::Interpreteur, {F(16), F(2), 2, F(0)}, "controller/builtins/FonctionsTriedres.cpp"},
    {"Complete", 5, Source::Interpreteur, {F(16), F(2), 2, F(0)}, "controller/builtins/FonctionsTriedres.cpp"},
    {"Complete", 5, Source::Interpreteur, {F(16), F(2), 3, F(0)}, "controller/builtins/FonctionsTriedres.cpp"},
    {"Complete", 5, Source::Interpreteur, {F(16), F(2), 5, F(0)}, "controller/builtins/FonctionsTriedres.cpp"},
    // The profile editor's file-local helpers (its own catalogue, see kCataloguesPropres).
    {"Texte", 2, Source::Principal, {F(2), F(6), 1, 2}, "apps/Kalvex8/COptionPreferencesDlgRepere.cpp"},
    {"texte", 2, Source::Principal, {F(2), F(2), 1, 2}, "apps/Kalvex8/CDefinitionViewCirculaire.cpp"},
    {"texte", 2, Source::Principal, {F(2), F(3), 1, 2}, "apps/Kalvex8/CDefinitionViewLineaire.cpp"},
    {"Message", 4, Source::Principal, {1, 2, 3, 4}, "apps/Kalvex8/NCProfilGraph.cpp"},
    {"Invite", 1, Source::Principal, {F(8), F(0), F(0), 1}, "apps/Kalvex8/Kalvex8Doc.cpp"},
    {"EcritMaximum", 3, Source::Principal, {F(2), F(4), 2, F(0)}, "apps/Kalvex8/CChanfreinDlg.cpp"},
};

// Lookups whose numbers are computed: each is listed with the keys it can ask for (none when
// it only passes on its caller's numbers, which the calls of its own name are checked for).
struct SiteCalcule {
    // Relative to the source root, with forward slashes. It must equal Appel::fichier exactly.
    const char* fichier;
    // Must equal Appel::texte character for character. Blanks are collapsed but not removed, so
    // "f(a,b)" and "f(a, b)" are two different calls; text inside quotes would appear as blanks.
    const char* appel; // the call as written, blanks collapsed
    // Complete keys of four numbers. An empty list means that nothing is looked up in the
    // catalogues for this call.
    std::vector<Cle> cles;
};

// Turns each number n into the key [1,n,0,0]. The catalogue is not decided here but by the call's
// Modele: the menu titles of CShortcutDlg use this helper too, and those are language keys.
std::vector<Cle> ClesSysteme1(std::initializer_list<int> numeros)
{
    std::vector<Cle> cles;
    for (int n : numeros) cles.push_back(Cle{1, n, 0, 0});
    return cles;
}

// The list is tied to the code in both directions: a computed call that is not listed fails the
// test, and so does a listed call that is no longer found. Renaming a variable inside such a call
// therefore means changing its row. The keys themselves are kept by hand, so a key added to a
// table in the code must be added here as well.
const std::vector<SiteCalcule>& SitesCalcules()
{
    // Built once, at the first call, and kept until the program ends. The key test stores pointers
    // to these rows, which stay valid for that reason.
    static const std::vector<SiteCalcule> sites = {
        {"services/messages/CMessage.cpp", "GetMessage(a, b, c, d)", {}},
        {"services/messages/CMessage.cpp", "GetChaine(a, b, c, d)", {}},
        {"services/messages/CMessage.cpp", "GetTexte(3, 12, a, b)", {}},
        {"services/messages/CMessage.cpp", "GetMessage(13, a, b, c)", {}},
        {"services/messages/CMessage.cpp", "GetMessage(2, n, 0, 0)", {}},
        {"services/messages/CMessage.h", "GetTexte(a, b, c, d)", {}},
        {"services/messages/CMessage.h", "GetMessage(a, b, 0, 0)", {}},
        {"services/messages/CMessage.h", "GetChaine(a, b, 0, 0)", {}},
        {"services/messages/MessagesInterpreteur.cpp", "GetMessage(16, MsgInterpreteur::GROUPE, numero, 0)", {}},
        {"services/messages/MessagesInterpreteur.cpp", "GetMessage(16, groupe, numero, 0)", {}},
        {"services/messages/MessagesInterpreteur.cpp", "GetMessageInterpreteur(groupe, numero)", {}},
        {"services/registry/Avertissements.cpp", "GetMessage(3, MsgSimulationImpossible::GROUPE, a, b)", {}},
        {"services/users/CUser.cpp", "GetMessage(1, n, 0, 0)", {}},
        {"services/users/CUser.cpp", "Systeme(Cles[n].cleType)",
         ClesSysteme1({39, 25, 4, 7, 10, 13, 16, 19, 22, 28, 44, 31, 34, 47, 37})},
        {"services/users/CUser.cpp", "Systeme(Cles[n].cleNom)",
         ClesSysteme1({40, 26, 5, 8, 11, 14, 17, 20, 23, 29, 45, 32, 35, 48, 38})},
        {"services/users/CUser.cpp", "Systeme(Cles[n].cleDefaut)",
         ClesSysteme1({24, 3, 6, 9, 12, 15, 18, 21, 27, 43, 30, 33, 46, 36})},
        {"ui/app/MenusCadre.cpp",
         "GetMessage(c.a, c.b, c.c, c.d)",
         {{1, 1, 1, 0},   {1, 1, 1, 1},   {1, 1, 2, 0},  {1, 1, 2, 1},  {1, 1, 3, 0},   {1, 1, 3, 1},   {1, 1, 4, 0},
          {1, 1, 4, 1},   {1, 1, 5, 0},   {1, 1, 5, 1},  {1, 1, 7, 0},  {1, 1, 8, 0},   {1, 1, 8, 1},   {1, 1, 9, 0},
          {1, 1, 9, 1},   {1, 1, 10, 0},  {1, 1, 10, 1}, {1, 1, 11, 0}, {1, 1, 11, 1},  {1, 1, 12, 0},  {1, 1, 12, 1},
          {1, 1, 13, 0},  {1, 1, 13, 1},  {1, 1, 14, 0}, {1, 1, 14, 1}, {1, 1, 15, 0},  {1, 1, 15, 1},  {1, 1, 18, 0},
          {1, 1, 18, 1},  {1, 1, 19, 1},  {1, 1, 20, 1}, {1, 1, 21, 1}, {1, 1, 22, 1},  {1, 1, 24, 0},  {1, 1, 24, 1},
          {1, 1, 25, 0},  {1, 1, 25, 1},  {1, 1, 26, 0}, {1, 1, 26, 1}, {1, 1, 30, 0},  {1, 1, 31, 0},  {1, 1, 32, 0},
          {1, 1, 32, 1},  {1, 1, 32, 2},  {1, 1, 32, 3}, {1, 1, 32, 4}, {1, 1, 32, 5},  {1, 1, 32, 7},  {1, 2, 1, 1},
          {1, 2, 2, 1},   {1, 2, 3, 1},   {1, 2, 4, 1},  {1, 2, 5, 1},  {1, 2, 6, 1},   {1, 2, 7, 1},   {1, 2, 8, 1},
          {1, 2, 9, 1},   {1, 2, 10, 1},  {1, 2, 11, 1}, {1, 3, 1, 0},  {1, 3, 2, 1},   {1, 3, 3, 0},   {1, 3, 3, 1},
          {1, 3, 4, 0},   {1, 3, 4, 1},   {1, 3, 5, 0},  {1, 3, 5, 1},  {1, 3, 6, 0},   {1, 3, 6, 1},   {1, 3, 7, 0},
          {1, 3, 7, 1},   {1, 3, 8, 0},   {1, 3, 9, 0},  {1, 3, 9, 1},  {1, 3, 10, 0},  {1, 3, 10, 1},  {1, 3, 11, 0},
          {1, 3, 11, 1},  {1, 3, 12, 0},  {1, 3, 17, 1}, {1, 3, 18, 0}, {1, 3, 18, 1},  {1, 3, 19, 0},  {1, 3, 19, 1},
          {1, 3, 22, 1},  {1, 3, 23, 1},  {1, 3, 24, 1}, {1, 3, 25, 1}, {1, 3, 26, 1},  {1, 3, 27, 0},  {1, 3, 27, 1},
          {1, 3, 29, 0},  {1, 3, 30, 0},  {1, 3, 31, 0}, {1, 3, 31, 1}, {1, 3, 32, 0},  {1, 3, 34, 0},  {1, 3, 35, 0},
          {1, 4, 1, 0},   {1, 4, 1, 1},   {1, 4, 2, 1},  {1, 4, 3, 1},  {1, 4, 5, 0},   {1, 4, 5, 1},   {1, 4, 6, 1},
          {1, 4, 7, 0},   {1, 4, 7, 1},   {1, 4, 8, 0},  {1, 4, 8, 1},  {1, 4, 9, 0},   {1, 4, 9, 1},   {1, 6, 1, 0},
          {1, 6, 1, 1},   {1, 7, 2, 0},   {1, 7, 2, 1},  {1, 7, 3, 0},  {1, 7, 3, 1},   {1, 7, 4, 0},   {1, 7, 4, 1},
          {1, 7, 5, 0},   {1, 7, 5, 1},   {1, 7, 6, 0},  {1, 7, 6, 1},  {1, 7, 7, 1},   {1, 7, 8, 0},   {1, 7, 8, 1},
          {1, 7, 9, 0},   {1, 7, 9, 1},   {1, 7, 11, 0}, {1, 7, 11, 1}, {1, 7, 12, 0},  {1, 7, 12, 1},  {1, 7, 13, 0},
          {1, 7, 13, 1},  {1, 8, 1, 1},   {1, 8, 4, 0},  {1, 8, 4, 1},  {1, 8, 5, 0},   {1, 8, 5, 1},   {1, 10, 1, 0},
          {1, 10, 2, 0},  {1, 10, 3, 0},  {1, 10, 4, 0}, {1, 10, 5, 0}, {1, 11, 25, 0}, {1, 11, 25, 1}, {1, 11, 25, 5},
          {1, 11, 29, 0}, {1, 11, 30, 0}, {1, 12, 1, 0}, {1, 12, 2, 0}, {1, 12, 3, 0},  {1, 12, 3, 1},  {1, 12, 3, 2},
          {1, 13, 1, 0},  {1, 13, 2, 0},  {1, 13, 3, 0}, {1, 14, 1, 0}, {1, 14, 2, 0},  {1, 14, 3, 0},  {1, 14, 4, 0},
          {8, 1, 0, 0},   {8, 1, 1, 0},   {8, 1, 2, 0},  {8, 1, 3, 0},  {8, 1, 5, 0},   {8, 1, 6, 0},   {8, 1, 7, 0},
          {8, 1, 8, 0},   {8, 1, 9, 0},   {8, 1, 10, 0}, {8, 1, 12, 0}, {8, 1, 13, 0},  {8, 2, 0, 0},   {8, 2, 1, 0},
          {8, 2, 2, 0},   {8, 2, 3, 0},   {8, 2, 4, 0},  {8, 2, 5, 0},  {8, 2, 6, 0},   {8, 2, 7, 0},   {8, 3, 0, 0},
          {8, 3, 1, 0},   {8, 3, 2, 0},   {8, 3, 3, 0},  {8, 3, 4, 0},  {8, 3, 5, 0},   {8, 3, 6, 0},   {8, 3, 7, 0},
          {8, 3, 8, 0},   {8, 3, 9, 0},   {8, 3, 10, 0}, {8, 3, 12, 0}, {8, 3, 14, 0},  {8, 3, 15, 0},  {8, 4, 0, 0},
          {8, 4, 1, 0},   {8, 4, 2, 0},   {8, 4, 3, 0},  {8, 4, 4, 0},  {8, 4, 5, 0},   {8, 4, 6, 0},   {8, 4, 7, 0},
          {8, 4, 8, 0},   {8, 4, 9, 0},   {8, 4, 10, 0}, {8, 4, 11, 0}, {8, 4, 12, 0},  {8, 4, 13, 0},  {8, 4, 13, 1},
          {8, 4, 13, 2},  {8, 4, 16, 0},  {8, 4, 17, 0}, {8, 4, 18, 0}, {8, 5, 0, 0},   {8, 5, 1, 0},   {8, 5, 2, 0},
          {8, 5, 3, 0},   {8, 5, 4, 0},   {8, 5, 5, 0},  {8, 5, 6, 0},  {8, 6, 0, 0},   {8, 6, 1, 0},   {8, 6, 2, 0},
          {8, 6, 3, 0},   {8, 6, 4, 0},   {8, 6, 5, 0},  {8, 6, 6, 0},  {8, 6, 7, 0},   {8, 6, 8, 0},   {8, 6, 9, 0},
          {8, 7, 0, 0},   {8, 7, 1, 0},   {8, 7, 2, 0},  {8, 7, 3, 0},  {8, 7, 4, 0},   {8, 7, 5, 0},   {8, 7, 6, 0},
          {8, 7, 8, 0},   {8, 7, 9, 0},   {8, 7, 10, 0}, {8, 7, 11, 0}, {8, 7, 12, 0},  {8, 7, 13, 0},  {8, 8, 1, 0},
          {8, 8, 2, 0},   {8, 8, 3, 0},   {8, 8, 4, 0},  {8, 9, 0, 0},  {8, 12, 0, 0},  {8, 16, 0, 0},  {8, 16, 1, 0},
          {8, 16, 2, 0},  {8, 16, 3, 0},  {8, 16, 4, 0}, {8, 16, 5, 0}, {8, 16, 6, 0}}},
        {"ui/app/MenusCadre.cpp",
         "GetMessage(1, popups[i], 0, 0)",
         {{1, 1, 0, 0},
          {1, 3, 0, 0},
          {1, 4, 0, 0},
          {1, 6, 0, 0},
          {1, 7, 0, 0},
          {1, 8, 0, 0},
          {1, 10, 0, 0},
          {1, 12, 0, 0},
          {1, 13, 0, 0},
          {1, 14, 0, 0}}},
        {"ui/app/MenusCadre.cpp",
         "GetMessage(1, k, 0, 0)",
         {{1, 1, 0, 0},
          {1, 3, 0, 0},
          {1, 4, 0, 0},
          {1, 6, 0, 0},
          {1, 7, 0, 0},
          {1, 8, 0, 0},
          {1, 10, 0, 0},
          {1, 12, 0, 0},
          {1, 13, 0, 0},
          {1, 14, 0, 0}}},
        {"ui/preferences/CPreferencesDlg.cpp",
         "GetMessage(p.cle[0], p.cle[1], p.cle[2], p.cle[3])",
         {{2, 2, 0, 0},
          {2, 57, 0, 0},
          {2, 83, 0, 0},
          {2, 100, 0, 0},
          {2, 74, 0, 0},
          {15, 2, 0, 1},
          {2, 129, 0, 0},
          {2, 161, 0, 0}}},
        {"ui/preferences/CPreferencesDlgConfigCtrl.cpp",
         "GetMessage(2, MsgSourisClavier::GROUPE, MsgSourisClavier::RUBRIQUE_TRANSLATION, kGroupes[action / 4])",
         {{2, 161, 2, 1},
          {2, 161, 2, 2},
          {2, 161, 2, 3},
          {2, 161, 2, 4},
          {2, 161, 2, 6},
          {2, 161, 2, 7},
          {2, 161, 2, 8},
          {2, 161, 2, 9},
          {2, 161, 2, 10},
          {2, 161, 2, 11},
          {2, 161, 2, 12},
          {2, 161, 2, 13},
          {2, 161, 2, 14},
          {2, 161, 2, 15},
          {2, 161, 2, 16},
          {2, 161, 2, 17}}},
        {"ui/preferences/CPreferencesDlgConfigCtrl.cpp",
         "GetMessage(2, MsgSourisClavier::GROUPE, MsgSourisClavier::RUBRIQUE_AUCUN, code + 1)",
         {{2, 161, 1, 1},
          {2, 161, 1, 2},
          {2, 161, 1, 3},
          {2, 161, 1, 4},
          {2, 161, 1, 5},
          {2, 161, 1, 6},
          {2, 161, 1, 7},
          {2, 161, 1, 8},
          {2, 161, 1, 9},
          {2, 161, 1, 10},
          {2, 161, 1, 11}}},
        {"ui/preferences/CPreferencesDlgConfigCtrl.cpp",
         "GetMessage(2, MsgSourisClavier::GROUPE, MsgSourisClavier::RUBRIQUE_PROFIL_UTILISATEUR, profil + 1)",
         {{2, 161, 3, 1}, {2, 161, 3, 2}, {2, 161, 3, 3}, {2, 161, 3, 4}, {2, 161, 3, 5}, {2, 161, 3, 6}}},
        {"ui/preferences/CPreferencesDlgConfigCtrl.cpp",
         "GetMessage(2, MsgSourisClavier::GROUPE, MsgSourisClavier::SOURIS_CLAVIER, 3 + c)",
         {{2, 161, 0, 3}, {2, 161, 0, 4}, {2, 161, 0, 5}, {2, 161, 0, 6}}},
        {"ui/controls/NCListCtrl.cpp",
         "GetMessage(17, MsgTouche::GROUPE, MsgTouche::TOUCHE, n)",
         {{17, 1, 0, 0},  {17, 1, 0, 1},  {17, 1, 0, 2},  {17, 1, 0, 3},  {17, 1, 0, 4},  {17, 1, 0, 5},
          {17, 1, 0, 6},  {17, 1, 0, 7},  {17, 1, 0, 8},  {17, 1, 0, 9},  {17, 1, 0, 10}, {17, 1, 0, 11},
          {17, 1, 0, 12}, {17, 1, 0, 13}, {17, 1, 0, 14}, {17, 1, 0, 15}, {17, 1, 0, 16}, {17, 1, 0, 17},
          {17, 1, 0, 18}, {17, 1, 0, 19}, {17, 1, 0, 20}, {17, 1, 0, 21}, {17, 1, 0, 22}, {17, 1, 0, 23},
          {17, 1, 0, 24}, {17, 1, 0, 25}, {17, 1, 0, 26}, {17, 1, 0, 27}, {17, 1, 0, 28}, {17, 1, 0, 29},
          {17, 1, 0, 30}, {17, 1, 0, 31}, {17, 1, 0, 32}, {17, 1, 0, 33}, {17, 1, 0, 34}, {17, 1, 0, 35},
          {17, 1, 0, 36}, {17, 1, 0, 37}, {17, 1, 0, 38}, {17, 1, 0, 39}, {17, 1, 0, 40}, {17, 1, 0, 41},
          {17, 1, 0, 42}, {17, 1, 0, 43}, {17, 1, 0, 44}, {17, 1, 0, 45}}},
        {"ui/preferences/CCouleursDlg.cpp",
         "GetMessage(e.cle[0], e.cle[1], e.cle[2], e.cle[3])",
         {{2, 84, 1, 0}, {2, 84, 2, 0}, {2, 84, 3, 0}, {2, 84, 4, 0}, {2, 84, 5, 0}, {2, 84, 6, 0}, {2, 84, 7, 0},
          {2, 84, 8, 0}, {2, 84, 9, 0}, {2, 87, 1, 0}, {2, 87, 2, 0}, {2, 87, 3, 0}, {2, 87, 4, 0}, {2, 87, 5, 0},
          {2, 87, 6, 0}, {2, 87, 7, 0}, {2, 87, 8, 0}, {2, 87, 9, 0}, {2, 85, 1, 0}, {2, 85, 2, 0}, {2, 85, 3, 0},
          {2, 85, 4, 0}, {2, 86, 1, 0}, {2, 86, 2, 0}, {2, 86, 3, 0}, {2, 86, 4, 0}, {2, 86, 5, 0}, {2, 86, 6, 0},
          {2, 86, 7, 0}, {2, 86, 8, 0}, {2, 86, 9, 0}, {2, 86, 10, 0}}},
        {"ui/preferences/CPreferencesDlgStatus.cpp",
         "GetMessage(15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, c.libelle)",
         {{15, 3, 2, 56}, {15, 3, 2, 2},  {15, 3, 2, 3},  {15, 3, 2, 4},  {15, 3, 2, 6},  {15, 3, 2, 8},
          {15, 3, 2, 10}, {15, 3, 2, 13}, {15, 3, 2, 17}, {15, 3, 2, 19}, {15, 3, 2, 22}, {15, 3, 2, 23},
          {15, 3, 2, 24}, {15, 3, 2, 25}, {15, 3, 2, 27}, {15, 3, 2, 28}, {15, 3, 2, 29}, {15, 3, 2, 30},
          {15, 3, 2, 31}, {15, 3, 2, 33}, {15, 3, 2, 34}, {15, 3, 2, 35}, {15, 3, 2, 37}, {15, 3, 2, 39},
          {15, 3, 2, 40}, {15, 3, 2, 41}, {15, 3, 2, 43}, {15, 3, 2, 44}, {15, 3, 2, 45}, {15, 3, 2, 48},
          {15, 3, 2, 49}, {15, 3, 2, 50}, {15, 3, 2, 52}, {15, 3, 2, 53}}},
        {"ui/preferences/CPreferencesDlgSimulations.cpp",
         "GetMessage(titres[i][0], titres[i][1], titres[i][2], titres[i][3])",
         {{2, 51, 3, 0}, {2, 51, 1, 0}, {2, 51, 2, 0}, {2, 51, 4, 0}, {2, 51, 5, 0}, {2, 103, 0, 0}, {2, 76, 0, 0}}},
        {"ui/preferences/CPreferencesDlgTol.cpp",
         "GetMessage(2, MsgTolerances::GROUPE, MsgTolerances::FICHIERS_CAO, 20 + l)",
         {{2, 129, 10, 20}, {2, 129, 10, 21}, {2, 129, 10, 22}, {2, 129, 10, 23}, {2, 129, 10, 24}, {2, 129, 10, 25}}},
        {"ui/plan/CTreeGammeEdition.cpp",
         "GetMessage(1, MsgMenusVue::GROUPE, entree.n, entree.m)",
         {{1, 11, 1, 0},  {1, 11, 2, 0},  {1, 11, 3, 0},  {1, 11, 4, 0},  {1, 11, 4, 1},  {1, 11, 5, 0},
          {1, 11, 6, 0},  {1, 11, 8, 0},  {1, 11, 10, 0}, {1, 11, 11, 0}, {1, 11, 12, 0}, {1, 11, 13, 0},
          {1, 11, 16, 0}, {1, 11, 17, 0}, {1, 11, 23, 0}, {1, 11, 26, 0}, {1, 11, 27, 0}, {1, 11, 28, 0},
          {1, 11, 31, 0}, {1, 11, 32, 0}, {1, 11, 33, 0}, {1, 11, 34, 0}}},
        {"ui/scene/CSceneView.cpp",
         "GetMessage(l.a, l.b, l.c, l.d)",
         {{1, 3, 5, 0},   {1, 3, 6, 0},   {1, 3, 7, 0},   {1, 3, 9, 0},   {1, 3, 10, 0},  {1, 3, 11, 0},
          {1, 3, 12, 0},  {8, 3, 1, 0},   {8, 3, 2, 0},   {1, 11, 25, 0}, {1, 11, 25, 1}, {1, 11, 2, 0},
          {1, 11, 3, 0},  {1, 11, 4, 0},  {1, 11, 5, 0},  {1, 11, 6, 0},  {1, 11, 8, 0},  {1, 11, 10, 0},
          {1, 11, 12, 0}, {1, 11, 23, 0}, {1, 11, 24, 0}, {1, 11, 33, 0}, {1, 11, 34, 0}}},
        {"ui/tools/CFraiseFormeDlg.cpp",
         "GetMessage(m_cle[0], m_cle[1], m_cle[2], m_cle[3])",
         {{2, 43, 1, 0}, {2, 44, 1, 0}, {2, 42, 1, 0}, {2, 38, 1, 0}, {2, 160, 1, 0}, {2, 39, 1, 0}, {2, 40, 1, 0}}},
        {"ui/tools/COutilLibDlgParametres.cpp",
         "GetMessage(2, MsgLibrairieOutils::GROUPE, c, 0)",
         {{2, 13, 26, 0},
          {2, 13, 27, 0},
          {2, 13, 28, 0},
          {2, 13, 29, 0},
          {2, 13, 30, 0},
          {2, 13, 31, 0},
          {2, 13, 32, 0}}},
        {"ui/tools/COutilsDlg.cpp",
         "GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::RUBRIQUE_NUMERO, c + 1)",
         {{2, 13, 11, 1}, {2, 13, 11, 2}, {2, 13, 11, 3}, {2, 13, 11, 4}, {2, 13, 11, 5}, {2, 13, 11, 6}}},
        {"ui/tools/COutilsDlg.cpp",
         "GetMessage(p.a, p.b, p.c, 0)",
         {{2, 14, 50, 0},
          {2, 159, 0, 0},
          {2, 117, 1, 0},
          {2, 16, 0, 0},
          {2, 16, 1, 0},
          {2, 15, 0, 0},
          {2, 15, 1, 0},
          {2, 14, 58, 0},
          {2, 14, 57, 0}}},
        {"ui/tools/COutilsDlg.cpp",
         "GetMessage(a, b, c, d)",
         {{2, 16, 2, 0}, {2, 16, 3, 0}, {2, 16, 4, 0}, {2, 15, 2, 0}, {2, 15, 3, 0}, {2, 15, 4, 0}}},
        {"ui/tools/COutilsDlgPageCylindre.cpp", "GetMessage(2, n, 0, 0)", {{2, 16, 0, 0}, {2, 15, 0, 0}}},
        {"ui/tools/COutilsDlgCorrection.cpp",
         "GetMessage(2, MsgLibrairieOutils::GROUPE, c, 0)",
         {{2, 13, 26, 0},
          {2, 13, 27, 0},
          {2, 13, 28, 0},
          {2, 13, 29, 0},
          {2, 13, 36, 0},
          {2, 13, 30, 0},
          {2, 13, 31, 0},
          {2, 13, 32, 0},
          {2, 13, 35, 0}}},
        {"ui/tools/COutilsDlgDefinition.cpp",
         "GetMessage(f.a, f.b, f.c, f.d)",
         {{2, 14, 11, 0},
          {2, 14, 12, 0},
          {2, 14, 13, 0},
          {2, 14, 16, 0},
          {2, 14, 17, 0},
          {2, 14, 18, 0},
          {2, 14, 19, 0},
          {2, 14, 20, 0},
          {2, 14, 22, 0},
          {2, 14, 23, 0}}},
        {"ui/tools/COutilsDlgDefinitionTournage.cpp",
         "GetMessage(f.a, f.b, f.c, 0)",
         {{2, 14, 37, 0},
          {2, 14, 32, 0},
          {2, 14, 31, 0},
          {2, 14, 46, 0},
          {2, 14, 44, 0},
          {2, 14, 45, 0},
          {2, 14, 33, 0},
          {2, 14, 40, 0},
          {2, 14, 51, 0}}},
        {"ui/tools/CRepereManuelDlg.cpp",
         "GetMessage(2, MsgRepereManuel::GROUPE, c, 0)",
         {{2, 66, 8, 0}, {2, 66, 9, 0}, {2, 66, 10, 0}, {2, 66, 11, 0}}},
        {"ui/tools/COutilsDlgLibrairie.cpp",
         "GetMessage(a, b, c, d)",
         {{6, 4, 1, 0}, {3, 1, 8, 0}, {3, 1, 9, 0}, {3, 1, 10, 0}, {3, 5, 1, 0}, {2, 13, 37, 0}}},
        {"ui/tools/COutilsDlgNouvelleLibrairie.cpp",
         "GetMessage(2, MsgNouvelleLibrairieOutils::GROUPE, c, 0)",
         {{2, 45, 5, 0}, {2, 45, 6, 0}, {2, 45, 7, 0}, {2, 45, 8, 0}, {2, 45, 9, 0}, {2, 45, 10, 0}, {2, 45, 11, 0}}},
        {"ui/tools/COutilsDlgNouvelleLibrairie.cpp",
         "GetMessage(a, b, c, d)",
         {{3, 11, 28, 0}, {3, 11, 12, 0}, {3, 5, 1, 0}}},
        {"ui/tools/COutilsDlgParametres.cpp",
         "GetMessage(2, MsgForme::GROUPE, 6 + k, 0)",
         {{2, 14, 6, 0}, {2, 14, 7, 0}, {2, 14, 8, 0}}},
        {"ui/tools/COutilsDlgParametres.cpp",
         "GetMessage(2, MsgForme::GROUPE, 6 + type, 0)",
         {{2, 14, 6, 0}, {2, 14, 7, 0}, {2, 14, 8, 0}}},
        {"ui/tools/COutilsDlgParametres.cpp",
         "GetMessage(2, MsgParametres::GROUPE, MsgParametres::PHASE, c)",
         {{2, 159, 1, 1}, {2, 159, 1, 2}, {2, 159, 1, 3}}},
        {"ui/setup/CMachineDlgNouvelle.cpp",
         "GetMessage(2, MsgNouvelleInstallationMachine::GROUPE, "
         "MsgNouvelleInstallationMachine::NOUVELLE_INSTALLATION_MACHINE, m_nMode)",
         {{2, 31, 0, 0}, {2, 31, 0, 1}}},
        {"ui/setup/CMachineDlgNouvelle.cpp",
         "GetMessage(2, MsgNouvelleInstallationMachine::GROUPE, MsgNouvelleInstallationMachine::NOM_INSTALLATION, "
         "m_nMode)",
         {{2, 31, 1, 0}, {2, 31, 1, 1}}},
        {"ui/setup/CMachineDlg.cpp",
         "GetMessage(p.a, p.b, 0, 0)",
         {{2, 4, 0, 0},
          {2, 4, 9, 0},
          {2, 4, 10, 0},
          {3, 1, 8, 0},
          {3, 1, 9, 0},
          {3, 9, 1, 0},
          {3, 9, 3, 0},
          {6, 1, 7, 0},
          {6, 1, 8, 0},
          {6, 4, 2, 0},
          {2, 10, 0, 0},
          {2, 21, 0, 0},
          {2, 156, 0, 0},
          {2, 133, 0, 0},
          {2, 152, 0, 0}}},
        {"ui/setup/CMachineDlgMULVO.cpp", "GetMessage(2, MsgAxes::GROUPE, c.a, 0)", {{2, 133, 1, 0}, {2, 133, 3, 0}}},
        {"ui/setup/CMachineDlgMULVO.cpp", "GetMessage(2, MsgAxes::GROUPE, c.b, 0)", {{2, 133, 2, 0}, {2, 133, 1, 0}}},
        {"ui/scene/ReferenceAffichageDlg.cpp",
         "GetMessage(a, b, c, d)",
         {{2, 154, 1, 0},
          {2, 154, 1, 1},
          {2, 154, 1, 2},
          {2, 154, 1, 3},
          {2, 154, 1, 4},
          {2, 154, 1, 5},
          {2, 154, 2, 0},
          {2, 154, 2, 1},
          {2, 154, 2, 2},
          {2, 154, 2, 3},
          {2, 154, 2, 4},
          {2, 154, 2, 5},
          {2, 154, 3, 0},
          {2, 154, 3, 1},
          {2, 154, 3, 2},
          {2, 154, 3, 3}}},
        {"ui/reports/CSceneDlgExportObj.cpp",
         "GetMessage(a, b, c, d)",
         {{3, 11, 17, 0}, {3, 11, 12, 0}, {3, 11, 17, 1}, {3, 11, 17, 2}}},
        {"ui/reports/CSceneDlgExportObj.cpp",
         "GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::STL_BINAIRE, entree)",
         {{2, 96, 3, 0}, {2, 96, 3, 1}, {2, 96, 3, 2}, {2, 96, 3, 3}, {2, 96, 3, 4}, {2, 96, 3, 5}, {2, 96, 3, 6}}},
        {"ui/reports/CSceneDlgExportObj.cpp",
         "GetMessage(2, MsgExporterObjetSous::GROUPE, MsgExporterObjetSous::RESOLUTION, i)",
         {{2, 96, 4, 1}, {2, 96, 4, 2}, {2, 96, 4, 3}}},
        {"ui/reports/CXmlWizardScreenshot.cpp",
         "GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, CATEGORIES[i].texte)",
         {{2, 131, 7, 8}, {2, 131, 7, 9}, {2, 131, 7, 10}, {2, 131, 7, 11}, {2, 131, 7, 12}}},
        {"ui/reports/CXmlWizardScreenshot.cpp",
         "GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, c.texte)",
         {{2, 131, 7, 8}, {2, 131, 7, 9}, {2, 131, 7, 10}, {2, 131, 7, 11}, {2, 131, 7, 12}}},
        {"ui/reports/CXmlWizardMasque.cpp",
         "GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_MODELES_PAGES, i + 2)",
         {{2, 131, 2, 2},
          {2, 131, 2, 3},
          {2, 131, 2, 4},
          {2, 131, 2, 5},
          {2, 131, 2, 6},
          {2, 131, 2, 7},
          {2, 131, 2, 8},
          {2, 131, 2, 9},
          {2, 131, 2, 10}}},
        {"ui/simulation/CComparaisonDialog.cpp",
         "GetMessage(2, MsgComparaisonBrutPiece::GROUPE, texte, 0)",
         {{2, 103, 11, 0}, {2, 103, 12, 0}, {2, 103, 13, 0}, {2, 103, 16, 0}}},
        {"ui/trees/COngletJournal.cpp",
         "GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN, k)",
         {{15, 4, 0, 1}, {15, 4, 0, 2}, {15, 4, 0, 3}}},
        {"ui/programs/NCResumeSimulation.cpp",
         "GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::DYNAMIQUE, moteur->GetType())",
         {{7, 4, 1, 0}, {7, 4, 1, 1}, {7, 4, 1, 2}, {7, 4, 1, 3}, {7, 4, 1, 4}}},
        {"ui/programs/NCResumeSimulation.cpp",
         "GetMessage(3, MsgAlertes::GROUPE, cle, 0)",
         {{3, 16, 0, 0},
          {3, 16, 1, 0},
          {3, 16, 2, 0},
          {3, 16, 3, 0},
          {3, 16, 4, 0},
          {3, 16, 5, 0},
          {3, 16, 6, 0},
          {3, 16, 8, 0},
          {3, 16, 12, 0}}},
        {"ui/programs/NCInfoProgramme.cpp",
         "GetMessage(15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::PROGRAMME_TEXTE, int(j))",
         {{15, 3, 1, 0},  {15, 3, 1, 1},  {15, 3, 1, 2},  {15, 3, 1, 3},  {15, 3, 1, 4},  {15, 3, 1, 5},
          {15, 3, 1, 6},  {15, 3, 1, 7},  {15, 3, 1, 8},  {15, 3, 1, 9},  {15, 3, 1, 10}, {15, 3, 1, 11},
          {15, 3, 1, 12}, {15, 3, 1, 13}, {15, 3, 1, 14}, {15, 3, 1, 15}, {15, 3, 1, 16}, {15, 3, 1, 17},
          {15, 3, 1, 18}, {15, 3, 1, 19}, {15, 3, 1, 20}, {15, 3, 1, 21}, {15, 3, 1, 22}, {15, 3, 1, 23},
          {15, 3, 1, 24}, {15, 3, 1, 25}, {15, 3, 1, 26}, {15, 3, 1, 27}, {15, 3, 1, 28}, {15, 3, 1, 29},
          {15, 3, 1, 30}, {15, 3, 1, 31}, {15, 3, 1, 32}, {15, 3, 1, 33}, {15, 3, 1, 34}, {15, 3, 1, 35},
          {15, 3, 1, 36}, {15, 3, 1, 37}, {15, 3, 1, 38}, {15, 3, 1, 39}, {15, 3, 1, 40}, {15, 3, 1, 41},
          {15, 3, 1, 42}, {15, 3, 1, 43}, {15, 3, 1, 44}, {15, 3, 1, 45}, {15, 3, 1, 46}, {15, 3, 1, 47},
          {15, 3, 1, 48}, {15, 3, 1, 49}, {15, 3, 1, 50}, {15, 3, 1, 51}, {15, 3, 1, 52}, {15, 3, 1, 53},
          {15, 3, 1, 54}, {15, 3, 1, 55}, {15, 3, 1, 56}}},
        // The stock's, fixture's and part's dialogs: the title group of each (CBrutDlg, CBrideDlg,
        // CPieceDlg); the part's has no list.
        {"ui/setup/CObjetDlg.cpp", "GetMessage(2, t, 0, 0)", {{2, 25, 0, 0}, {2, 58, 0, 0}, {2, 65, 0, 0}}},
        {"ui/setup/CObjetDlg.cpp",
         "GetMessage(2, t, MsgDialogueObjet::LISTE, 0)",
         {{2, 25, 2, 0}, {2, 58, 2, 0}, {2, 65, 2, 0}}},
        {"ui/setup/CObjetDlg.cpp",
         "GetMessage(2, t, MsgDialogueObjet::COLONNE_NUMERO, 0)",
         {{2, 25, 5, 0}, {2, 58, 5, 0}}},
        {"ui/setup/CObjetDlg.cpp",
         "GetMessage(2, t, MsgDialogueObjet::COLONNE_TYPE, 0)",
         {{2, 25, 6, 0}, {2, 58, 6, 0}}},
        {"ui/setup/CObjetDlg.cpp",
         "GetMessage(2, t, MsgDialogueObjet::COLONNE_DETAIL, 0)",
         {{2, 25, 7, 0}, {2, 58, 7, 0}}},
        {"ui/trees/CTreeUsers.cpp",
         "GetMessage(9, MsgProgrammeApt::GROUPE, n, 0)",
         {{9, 1, 1, 0},
          {9, 1, 4, 0},
          {9, 1, 5, 0},
          {9, 1, 6, 0},
          {9, 1, 7, 0},
          {9, 1, 9, 0},
          {9, 1, 10, 0},
          {9, 1, 11, 0},
          {9, 1, 12, 0},
          {9, 1, 17, 0}}},
        {"ui/users/CUserDlgLogin.cpp",
         "Message(t.a, t.b, t.c)",
         {{2, 29, 1, 0},
          {2, 29, 2, 0},
          {2, 29, 3, 0},
          {2, 29, 4, 0},
          {2, 29, 5, 0},
          {2, 29, 6, 0},
          {2, 29, 8, 0},
          {6, 1, 1, 0},
          {6, 1, 2, 0}}},
        {"ui/setup/CBrutDlgPositionXP.cpp",
         "GetMessage(2, MsgPlacementBrut::GROUPE, n, 0)",
         {{2, 27, 1, 0},
          {2, 27, 2, 0},
          {2, 27, 3, 0},
          {2, 27, 4, 0},
          {2, 27, 5, 0},
          {2, 27, 6, 0},
          {2, 27, 7, 0},
          {2, 27, 8, 0},
          {2, 27, 9, 0}}},
        {"ui/setup/CBrideDlgPositionXP.cpp",
         "GetMessage(2, MsgPlacementBride::GROUPE, n, 0)",
         {{2, 62, 1, 0},
          {2, 62, 2, 0},
          {2, 62, 3, 0},
          {2, 62, 4, 0},
          {2, 62, 5, 0},
          {2, 62, 6, 0},
          {2, 62, 7, 0},
          {2, 62, 8, 0},
          {2, 62, 9, 0}}},
        {"ui/setup/CPieceDlgPositionXP.cpp",
         "GetMessage(2, MsgPiece::GROUPE, MsgPiece::MISE_POSITION, n)",
         {{2, 65, 12, 1},
          {2, 65, 12, 2},
          {2, 65, 12, 3},
          {2, 65, 12, 4},
          {2, 65, 12, 5},
          {2, 65, 12, 6},
          {2, 65, 12, 7},
          {2, 65, 12, 8},
          {2, 65, 12, 9}}},
        {"ui/setup/CDefinitionObjetDlg.cpp",
         "GetMessage(b.cle[0], b.cle[1], b.cle[2], b.cle[3])",
         {{2, 26, 2, 0},
          {2, 26, 3, 0},
          {2, 26, 4, 0},
          {2, 26, 5, 0},
          {2, 26, 6, 0},
          {2, 26, 7, 0},
          {2, 59, 2, 0},
          {2, 59, 3, 0},
          {2, 59, 4, 0},
          {2, 59, 5, 0},
          {2, 59, 6, 0},
          {2, 65, 11, 1},
          {2, 65, 11, 2}}},
        {"ui/setup/CNomObjetDlg.cpp",
         "GetMessage(2, m_modele.cleTitre, 0, 0)",
         {{2, 49, 0, 0}, {2, 60, 0, 0}, {2, 64, 0, 0}}},
        {"ui/setup/CNomObjetDlg.cpp",
         "GetMessage(2, m_modele.cleTitre, MsgDialogueNomObjet::LIBELLE, 0)",
         {{2, 49, 1, 0}, {2, 60, 1, 0}, {2, 64, 1, 0}}},
        {"ui/setup/CNomObjetDlg.cpp",
         "GetMessage(3, m_modele.cleExiste, MsgDialogueNomObjet::EXISTE, 0)",
         {{3, 6, 1, 0}, {3, 10, 1, 0}, {3, 14, 1, 0}}},
        {"ui/panels/NCDocumentInfo.cpp",
         "GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_NON_SIMULE, cle)",
         {{15, 4, 12, 1}, {15, 4, 12, 2}}},
        {"ui/panels/NCDocumentInfo.cpp",
         "GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::TABLEAU_OUTILS, c)",
         {{15, 4, 3, 1},
          {15, 4, 3, 2},
          {15, 4, 3, 3},
          {15, 4, 3, 4},
          {15, 4, 3, 5},
          {15, 4, 3, 6},
          {15, 4, 3, 7},
          {15, 4, 3, 8},
          {15, 4, 3, 9},
          {15, 4, 3, 10}}},
        {"ui/panels/NCDocumentInfo.cpp",
         "GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_MIN, c)",
         {{15, 4, 4, 2},
          {15, 4, 4, 3},
          {15, 4, 4, 4},
          {15, 4, 4, 5},
          {15, 4, 4, 6},
          {15, 4, 4, 7},
          {15, 4, 4, 8},
          {15, 4, 4, 9}}},
        {"ui/panels/NCDocumentInfo.cpp",
         "GetMessage(2, MsgLimitesAxes::GROUPE, MsgLimitesAxes::RUBRIQUE_AXE, c)",
         {{2, 155, 3, 2}, {2, 155, 3, 3}, {2, 155, 3, 4}}},
        {"ui/reports/NCVariablesRapport.cpp",
         "GetMessage(2, MsgLibrairieOutils::GROUPE, 26 + lib->GetModeCorrectionRayon(), 0)",
         {{2, 13, 26, 0}, {2, 13, 27, 0}, {2, 13, 28, 0}, {2, 13, 29, 0}}},
        {"ui/reports/NCVariablesRapport.cpp",
         "GetMessage(2, MsgLibrairieOutils::GROUPE, 30 + lib->GetModeCorrectionLongueur(), 0)",
         {{2, 13, 30, 0}, {2, 13, 31, 0}, {2, 13, 32, 0}}},
        {"ui/reports/NCGammeInfo.cpp",
         "GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::DYNAMIQUE, type)",
         {{7, 4, 1, 0}, {7, 4, 1, 1}, {7, 4, 1, 2}, {7, 4, 1, 3}, {7, 4, 1, 4}}},
        {"ui/reports/NCGammeInfo.cpp",
         "GetMessage(7, MsgDynamique::GROUPE, MsgDynamique::AUCUN, d)",
         {{7, 4, 2, 1},
          {7, 4, 2, 2},
          {7, 4, 2, 3},
          {7, 4, 2, 4},
          {7, 4, 2, 5},
          {7, 4, 2, 6},
          {7, 4, 2, 7},
          {7, 4, 2, 8},
          {7, 4, 2, 9},
          {7, 4, 2, 10}}},
        {"ui/scene/CSceneDlgCouleur.cpp",
         "GetMessage(t.a, t.b, t.c, t.d)",
         {{2, 54, 1, 0},
          {2, 54, 2, 0},
          {2, 54, 5, 0},
          {2, 54, 4, 1},
          {2, 54, 4, 2},
          {2, 54, 3, 1},
          {2, 54, 3, 2},
          {2, 54, 15, 1},
          {2, 54, 15, 2},
          {2, 54, 16, 0},
          {2, 54, 6, 1},
          {2, 54, 6, 3},
          {2, 54, 6, 4}}},
        {"ui/scene/CSceneDlgParam.cpp",
         "GetMessage(2, MsgGeneral::GROUPE, libelles[i].c, libelles[i].d)",
         {{2, 54, 13, 1},
          {2, 54, 11, 1},
          {2, 54, 12, 1},
          {2, 54, 9, 1},
          {2, 54, 9, 2},
          {2, 54, 9, 3},
          {2, 54, 9, 4},
          {2, 54, 14, 1},
          {2, 54, 14, 2}}},
        {"ui/machine/CPositionAxeInitDlg.cpp",
         "GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::REGISTRE, colonnes[c].d)",
         {{2, 109, 2, 0}, {2, 109, 2, 1}, {2, 109, 2, 2}, {2, 109, 2, 3}, {2, 109, 2, 4}, {2, 109, 2, 5}}},
        {"ui/controls/ControlesSimulation.cpp",
         "GetMessage(t.a, t.b, t.c, t.d)",
         {{2, 51, 1, 1},  {2, 51, 1, 2},  {2, 51, 1, 3},  {2, 51, 1, 4},  {2, 51, 1, 5},  {2, 51, 1, 6},
          {2, 51, 1, 7},  {2, 51, 1, 8},  {2, 51, 1, 9},  {2, 51, 1, 10}, {2, 51, 1, 11}, {2, 51, 1, 12},
          {2, 51, 1, 13}, {2, 51, 1, 14}, {2, 51, 1, 15}, {2, 51, 2, 1},  {2, 51, 2, 2},  {2, 51, 2, 3},
          {2, 51, 2, 4},  {2, 51, 2, 5},  {2, 51, 2, 6},  {2, 51, 2, 8},  {2, 51, 2, 9},  {2, 51, 2, 10},
          {2, 51, 2, 11}, {2, 51, 2, 12}, {2, 51, 2, 13}, {2, 51, 2, 14}, {2, 51, 2, 15}, {2, 51, 3, 1},
          {2, 51, 3, 2},  {2, 51, 3, 3},  {2, 51, 3, 4},  {2, 51, 3, 5},  {2, 51, 4, 0},  {2, 51, 4, 1},
          {2, 51, 4, 2},  {2, 51, 4, 3},  {2, 51, 4, 4},  {2, 51, 4, 5},  {2, 51, 4, 6},  {2, 51, 4, 7},
          {2, 51, 4, 8},  {2, 51, 4, 9},  {2, 51, 4, 10}, {2, 51, 4, 11}, {2, 51, 4, 12}, {2, 51, 5, 1},
          {2, 51, 5, 2},  {2, 51, 5, 3},  {2, 51, 5, 4},  {2, 51, 5, 5},  {2, 51, 5, 6},  {2, 51, 5, 7},
          {2, 51, 5, 8},  {2, 51, 5, 9},  {2, 51, 5, 10}, {2, 51, 5, 11}, {2, 51, 5, 12}, {2, 51, 5, 13},
          {2, 51, 5, 14}, {2, 51, 5, 16}, {2, 51, 5, 17}, {2, 76, 4, 0},  {2, 76, 5, 0},  {2, 76, 6, 0},
          {2, 76, 7, 0},  {2, 76, 12, 0}, {2, 76, 13, 0}, {2, 163, 1, 0}, {2, 163, 2, 0}, {2, 163, 3, 0},
          {2, 163, 4, 0}, {2, 171, 1, 0}, {2, 171, 2, 0}, {2, 171, 3, 0}, {2, 171, 4, 0}, {2, 171, 5, 0},
          {6, 1, 2, 0}}},
        {"ui/simulation/CSimulationDlg.cpp",
         "GetMessage(titres[i][0], titres[i][1], titres[i][2], titres[i][3])",
         {{2, 51, 3, 0}, {2, 51, 1, 0}, {2, 51, 2, 0}, {2, 51, 4, 0}, {2, 51, 5, 0}, {2, 76, 0, 0}}},
        {"ui/simulation/CMesureDlg.cpp",
         "GetMessage(a, b, c + 1, 0)",
         {{2, 172, 1, 0},
          {2, 172, 2, 0},
          {2, 172, 3, 0},
          {2, 172, 4, 0},
          {2, 173, 1, 0},
          {2, 173, 2, 0},
          {2, 173, 3, 0},
          {2, 173, 4, 0},
          {2, 173, 5, 0},
          {2, 173, 6, 0},
          {2, 173, 7, 0}}},
        {"ui/simulation/CMesureDlg.cpp",
         "GetMessage(2, MsgMesure::GROUPE, 7 + k, 0)",
         {{2, 171, 7, 0}, {2, 171, 8, 0}, {2, 171, 9, 0}}},
        {"ui/simulation/CMesureDlg.cpp",
         "GetMessage(2, MsgConsigneMesure::GROUPE, MsgConsigneMesure::CONSIGNE, n)",
         {{2, 130, 5, 1},
          {2, 130, 5, 2},
          {2, 130, 5, 3},
          {2, 130, 5, 4},
          {2, 130, 5, 5},
          {2, 130, 5, 6},
          {2, 130, 5, 7},
          {2, 130, 5, 8},
          {2, 130, 5, 9},
          {2, 130, 5, 10},
          {2, 130, 5, 11},
          {2, 130, 5, 12},
          {2, 130, 5, 13},
          {2, 130, 5, 14},
          {2, 130, 5, 15},
          {2, 130, 5, 16}}},
        {"ui/simulation/CMesureDlg.cpp",
         "GetMessage(2, MsgConsigneMesure::GROUPE, MsgConsigneMesure::CONSIGNE, fin)",
         {{2, 130, 5, 17}, {2, 130, 5, 18}}},
        {"ui/simulation/CMesureDlg.cpp",
         "GetMessage(2, MsgObjetMesure::GROUPE, m_nSelection + 1, 0)",
         {{2, 173, 1, 0},
          {2, 173, 2, 0},
          {2, 173, 3, 0},
          {2, 173, 4, 0},
          {2, 173, 5, 0},
          {2, 173, 6, 0},
          {2, 173, 7, 0}}},
        {"ui/controls/NCEditVal.cpp", "GetMessage(a, b, c, 0)", {{3, 25, 0, 0}, {16, 1, 104, 0}}},
        {"ui/users/CUserDlgDossiers.cpp", "GetMessage(1, n, 0, 0)", {}},
        {"ui/users/CUserDlgDossiers.cpp", "Systeme(l.defautSysteme)",
         ClesSysteme1({24, 3, 6, 9, 12, 15, 18, 21, 27, 43, 30, 33, 36, 46})},
        {"ui/users/CUserDlgNew.cpp",
         "GetMessage(2, MsgNouvelUtilisateur::GROUPE, t.c, 0)",
         {{2, 28, 1, 0}, {2, 28, 2, 0}, {2, 28, 3, 0}, {2, 28, 4, 0}, {2, 28, 8, 0}}},
        {"ui/users/CUserDlgNew.cpp",
         "GetMessage(2, MsgNouvelUtilisateur::GROUPE, 9 + i, 0)",
         {{2, 28, 9, 0},
          {2, 28, 10, 0},
          {2, 28, 11, 0},
          {2, 28, 12, 0},
          {2, 28, 13, 0},
          {2, 28, 14, 0},
          {2, 28, 15, 0},
          {2, 28, 16, 0},
          {2, 28, 17, 0},
          {2, 28, 18, 0},
          {2, 28, 19, 0},
          {2, 28, 20, 0},
          {2, 28, 21, 0},
          {2, 28, 22, 0},
          {2, 28, 23, 0},
          {2, 28, 24, 0},
          {2, 28, 25, 0}}},
        {"ui/users/CUserDlgModif.cpp",
         "GetMessage(2, MsgUtilisateurModifier::GROUPE, t.c, 0)",
         {{2, 50, 1, 0}, {2, 50, 2, 0}, {2, 50, 3, 0}, {2, 50, 4, 0}, {2, 50, 5, 0}, {2, 50, 9, 0}}},
        {"ui/users/CUserDlgModif.cpp",
         "GetMessage(2, MsgUtilisateurModifier::GROUPE, 10 + i, 0)",
         {{2, 50, 10, 0},
          {2, 50, 11, 0},
          {2, 50, 12, 0},
          {2, 50, 13, 0},
          {2, 50, 14, 0},
          {2, 50, 15, 0},
          {2, 50, 16, 0},
          {2, 50, 17, 0},
          {2, 50, 18, 0},
          {2, 50, 19, 0},
          {2, 50, 20, 0},
          {2, 50, 21, 0},
          {2, 50, 22, 0},
          {2, 50, 23, 0},
          {2, 50, 24, 0},
          {2, 50, 25, 0},
          {2, 50, 26, 0}}},
        {"ui/users/CUserDlgInfo.cpp",
         "GetMessage(2, MsgInformations::GROUPE, t.b, t.c)",
         {{2, 122, 1, 0},
          {2, 122, 1, 1},
          {2, 122, 1, 2},
          {2, 122, 1, 3},
          {2, 122, 1, 4},
          {2, 122, 1, 5},
          {2, 122, 1, 6},
          {2, 122, 1, 7},
          {2, 122, 2, 0},
          {2, 122, 2, 1},
          {2, 122, 2, 2}}},
        {"ui/users/CUserDlgLogin.cpp",
         "GetMessage(a, b, c, 0)",
         {{2, 29, 1, 0},
          {2, 29, 2, 0},
          {2, 29, 3, 0},
          {2, 29, 4, 0},
          {2, 29, 5, 0},
          {2, 29, 6, 0},
          {2, 29, 8, 0},
          {6, 1, 1, 0},
          {6, 1, 2, 0},
          {3, 3, 1, 0},
          {3, 3, 2, 0},
          {3, 8, 2, 0}}},
        {"ui/app/CShortcutDlg.cpp",
         "GetMessage(2, MsgRaccourcisClavier::GROUPE, t.c, 0)",
         {{2, 5, 1, 0}, {2, 5, 2, 0}, {2, 5, 3, 0}, {2, 5, 4, 0}, {2, 5, 5, 0}, {2, 5, 6, 0}}},
        {"ui/app/CShortcutDlg.cpp", "GetMessage(1, MENUS[p], 0, 0)", ClesSysteme1({1, 3, 13, 4, 14, 7, 12, 6, 10, 8})},
        {"ui/app/CMainFrame.cpp",
         "GetMessage(8, d.titre, 0, 0)",
         {{8, 1, 0, 0},
          {8, 2, 0, 0},
          {8, 3, 0, 0},
          {8, 4, 0, 0},
          {8, 5, 0, 0},
          {8, 6, 0, 0},
          {8, 7, 0, 0},
          {8, 12, 0, 0}}},
        {"controller/programs/CProgram.cpp", "TexteMessageMacro(etape)", {{16, 0, 115, 0}, {16, 0, 116, 0}}},
        {"controller/builtins/FonctionsNurbs.cpp", "TexteMessageFonctions(groupe, numero)", {}},
        {"controller/builtins/FonctionsDefinitionOutil.cpp",
         "TexteMessageMachine(MsgMachine::GROUPE, liste.sansOutil)",
         {{16, 2, 62, 0}, {16, 2, 63, 0}}},
        {"controller/builtins/FonctionsMoteurs.cpp", "TexteMessageFonctions(MsgMachine::GROUPE, numero)", {}},
        {"controller/builtins/FonctionsMoteurs.cpp", "Signale(u, message)", {{16, 2, 70, 0}, {16, 2, 90, 0}}},
        {"controller/builtins/FonctionsTriedres.cpp", "Fatal(u, messageNombre)", {}},
        {"controller/builtins/FonctionsTriedres.cpp", "Fatal(u, messageComplete)", {}},
        {"controller/builtins/FonctionsTriedres.cpp", "TexteMessageFonctions(MsgMachine::GROUPE, numero)", {}},
        {"controller/builtins/FonctionsTriedres.cpp", "TexteMessageFonctions(MsgMachine::GROUPE, messageEntier)", {}},
        {"plan/process/JournalGamme.cpp", "GetMessage(3, MsgNonCharge::GROUPE, c, 0)", {}},
        {"plan/execution/CommentairesGamme.cpp", "GetMotCleSysteme(cle)", {}},
        {"engines/collision/NCCollisionEtats.cpp", "GetMessage(13, MsgCollisions::GROUPE, c, d)", {}},
        {"machine/exec/NCRapportExecution.cpp", "GetMessageInterpreteur(MsgMachine::GROUPE, numero)", {}},
        {"machine/exec/NCExecTime.cpp", "NCRapportExecution::Texte(numero)", {}},
        {"machine/exec/NCExecTime.cpp", "Signale(NCRapportExecution::Texte(numero))", {}},
        {"controller/ulvo/CUlvoErreurs.cpp", "GetMessageInterpreteur(groupe, numero)", {}},
        {"controller/ulvo/CUlvo.h", "TexteMessage(0, numero)", {}},
        {"controller/definition/CUlvoDefinition.cpp", "CUlvo::TexteMessage(message)", {}},
        {"controller/ulvo/MessagesMacro.cpp", "CUlvo::TexteMessage(groupe, numero)", {}},
        {"controller/ulvo/MessagesMacro.cpp", "TexteMessageMacro(0, numero)", {}},
        {"controller/ulvo/MessagesMacro.cpp", "TexteMessageMacro(numero)", {}},
        {"controller/macros/CMacroExecution.cpp", "ErreurMacro(m_ulvo, message)", {}},
        {"controller/macros/CMacroVarReference.cpp", "CUlvo::TexteMessage(n)", {}},
        {"controller/ulvo/MessagesDecodage.cpp", "TexteMessageMacro(groupe, numero)", {}},
        {"controller/ulvo/MessagesDecodage.cpp", "TexteMessageDecodage(0, numero)", {}},
        {"controller/ulvo/MessagesMachine.cpp", "TexteMessageMacro(groupe, numero)", {}},
        {"controller/ulvo/MessagesMachine.h", "TexteMessageMachine(0, numero)", {}},
        {"controller/ulvo/MessagesFonctions.cpp", "TexteMessageMachine(groupe, numero)", {}},
        {"controller/ulvo/MessagesFonctions.h", "TexteMessageFonctions(0, numero)", {}},
        {"controller/builtins/CUlvoRecordsEtat.cpp", "TexteMessageMachine(MsgMachine::GROUPE, message)", {}},
        {"controller/builtins/CUlvoVariablesSysteme.cpp",
         "TexteMessageMachine(MsgMachine::GROUPE, message)",
         {{16, 2, 62, 0}, {16, 2, 63, 0}, {16, 2, 64, 0}}},
        {"controller/functions/OutilsFonctions.cpp", "TexteMessageDecodage(numero)", {}},
        {"controller/functions/FonctionsNumeriques.cpp", "TexteMessageDecodage(message)", {}},
        {"scene/settings/TypesMesure.cpp",
         "GetMessage(8, MsgBarreMesure::GROUPE, MsgBarreMesure::RUBRIQUE_TYPES_MESURE, type >= 0 && type < 7 ? "
         "numeros[type] : MsgBarreMesure::TYPE_AUCUN)",
         {{8, 7, 14, 1}, {8, 7, 14, 2}, {8, 7, 14, 3}, {8, 7, 14, 4}, {8, 7, 14, 5}, {8, 7, 14, 6}, {8, 7, 14, 7}}},
        {"machine/model/NCLiaison.cpp",
         "GetMessage(17, MsgLiaisons::GROUPE, MsgLiaisons::RUBRIQUE, numeros[m_nType])",
         {{17, 0, 1, 1}, {17, 0, 1, 2}, {17, 0, 1, 4}, {17, 0, 1, 5}, {17, 0, 1, 6}, {17, 0, 1, 10}}},
        {"plan/current/ObjetsSceneGamme.cpp", "GetMessage(9, MsgArmoire::GROUPE, MsgArmoire::RUBRIQUE_TYPES, n)", {}},
        // The profile editor's helpers pass their numbers on.
        {"apps/Kalvex8/NCProfilGraph.cpp", "GetMessage(a, b, c, d)", {}},
        {"apps/Kalvex8/COptionPreferencesDlgRepere.cpp", "GetMessage(2, MsgKalvexRepere::GROUPE, b, c)", {}},
        {"apps/Kalvex8/CDefinitionViewCirculaire.cpp", "GetMessage(2, MsgKalvexDefinitionArc::GROUPE, b, c)", {}},
        {"apps/Kalvex8/CDefinitionViewLineaire.cpp", "GetMessage(2, MsgKalvexDefinitionLigne::GROUPE, b, c)", {}},
        {"apps/Kalvex8/Kalvex8Doc.cpp",
         "GetMessage(8, MsgKalvexInvites::GROUPE, MsgKalvexInvites::RUBRIQUE_INVITES, n)",
         {}},
        {"apps/Kalvex8/CChanfreinDlg.cpp", "GetMessage(2, MsgKalvexChanfrein::GROUPE, cle, 0)", {}},
        // The profile editor's tables of texts: menus, command prompts, tool bars, pages.
        {"apps/Kalvex8/CMainFrame.cpp",
         "GetMessage(c.a, c.b, c.c, c.d)",
         {{4, 1, 1, 0}, {4, 1, 2, 0}, {4, 1, 3, 0}, {4, 1, 4, 0}, {4, 1, 5, 0}, {4, 1, 7, 0}, {4, 2, 1, 0},
          {4, 2, 2, 0}, {4, 2, 3, 0}, {4, 2, 4, 0}, {4, 2, 5, 0}, {4, 2, 6, 0}, {4, 2, 7, 0}, {4, 2, 8, 0},
          {4, 2, 9, 1}, {4, 2, 9, 2}, {4, 2, 9, 3}, {4, 2, 9, 4}, {4, 2, 9, 5}, {4, 2, 9, 6}, {4, 3, 1, 0},
          {4, 3, 2, 0}, {4, 3, 3, 0}, {4, 3, 4, 0}, {4, 3, 5, 0}, {4, 3, 6, 0}, {4, 3, 7, 0}, {4, 4, 1, 0},
          {4, 4, 2, 0}, {4, 4, 3, 0}, {4, 4, 4, 0}, {4, 4, 5, 0}, {4, 4, 6, 0}, {4, 4, 7, 0}, {4, 4, 8, 0},
          {4, 5, 1, 0}, {4, 6, 1, 0}, {4, 7, 1, 0}, {4, 7, 2, 0}}},
        {"apps/Kalvex8/CMainFrame.cpp",
         "GetMessage(i.a, i.b, i.c, i.d)",
         {{4, 1, 1, 0}, {4, 1, 2, 0}, {4, 1, 3, 0}, {4, 1, 4, 0}, {4, 1, 5, 0}, {4, 1, 7, 0}, {4, 2, 2, 0},
          {4, 2, 3, 0}, {4, 2, 4, 0}, {4, 2, 5, 0}, {4, 2, 6, 0}, {4, 2, 7, 0}, {4, 2, 8, 0}, {4, 2, 9, 1},
          {4, 2, 9, 2}, {4, 2, 9, 3}, {4, 2, 9, 4}, {4, 2, 9, 5}, {4, 2, 9, 6}, {4, 3, 1, 0}, {4, 3, 2, 0},
          {4, 3, 3, 0}, {4, 3, 4, 0}, {4, 3, 5, 0}, {4, 3, 6, 0}, {4, 3, 7, 0}, {4, 4, 1, 0}, {4, 4, 2, 0},
          {4, 4, 3, 0}, {4, 4, 4, 0}, {4, 4, 5, 0}, {4, 4, 6, 0}, {4, 4, 7, 0}, {4, 4, 8, 0}, {4, 5, 1, 0},
          {4, 6, 1, 0}, {4, 7, 1, 0}, {4, 7, 2, 0}, {5, 1, 0, 0}, {5, 2, 0, 0}, {5, 3, 0, 0}, {5, 4, 0, 0},
          {5, 5, 0, 0}}},
        {"apps/Kalvex8/CMainFrame.cpp",
         "GetMessage(5, i + 1, 0, 0)",
         {{5, 1, 0, 0}, {5, 2, 0, 0}, {5, 3, 0, 0}, {5, 4, 0, 0}, {5, 5, 0, 0}}},
        {"apps/Kalvex8/CMainFrame.cpp",
         "GetMessage(4, t.b, 0, 0)",
         {{4, 1, 0, 0}, {4, 2, 0, 0}, {4, 3, 0, 0}, {4, 4, 0, 0}, {4, 5, 0, 0}, {4, 6, 0, 0}, {4, 7, 0, 0}}},
        {"apps/Kalvex8/COptionPreferencesDlgRepere.cpp",
         "Texte(t.b, t.c)",
         {{2, 6, 1, 0}, {2, 6, 1, 1}, {2, 6, 1, 2}, {2, 6, 2, 0}, {2, 6, 3, 0}, {2, 6, 4, 0},
          {2, 6, 4, 1}, {2, 6, 4, 2}, {2, 6, 4, 3}, {2, 6, 4, 4}, {2, 6, 5, 0}, {2, 6, 5, 1},
          {2, 6, 5, 2}, {2, 6, 5, 3}, {2, 6, 5, 4}, {2, 6, 5, 5}, {2, 6, 6, 0}, {2, 6, 6, 1},
          {2, 6, 6, 2}, {2, 6, 7, 0}, {2, 6, 7, 1}, {2, 6, 7, 2}, {2, 6, 8, 0}, {2, 6, 8, 1}}},
        {"apps/Kalvex8/COptionPreferencesDlg.cpp",
         "GetMessage(2, MsgKalvexDocument::GROUPE, t.b, t.c)",
         {{2, 7, 1, 0},
          {2, 7, 1, 1},
          {2, 7, 1, 2},
          {2, 7, 2, 0},
          {2, 7, 2, 1},
          {2, 7, 2, 2},
          {2, 7, 2, 3},
          {2, 7, 3, 0},
          {2, 7, 3, 1},
          {2, 7, 4, 0},
          {2, 7, 4, 1}}},

        // The labels both definition panes share, for the arc pane (2) and the line pane (3).
        {"apps/Kalvex8/CDefinitionView.cpp",
         "GetMessage(2, a, b, c)",
         {{2, 2, 1, 0},
          {2, 2, 3, 0},
          {2, 2, 3, 1},
          {2, 2, 3, 2},
          {2, 2, 4, 0},
          {2, 3, 1, 0},
          {2, 3, 3, 0},
          {2, 3, 3, 1},
          {2, 3, 3, 2},
          {2, 3, 4, 0}}},
        // The machine builder (its own catalogue).
        {"apps/Travex/frame/CMainFrame.cpp",
         "GetMessage(c.a, c.b, c.c, c.d)",
         {{1, 1, 0, 0},  {1, 1, 1, 0},   {1, 1, 1, 1},  {1, 1, 2, 0},  {1, 1, 2, 1},  {1, 1, 3, 0},  {1, 1, 3, 1},
          {1, 1, 4, 0},  {1, 1, 4, 1},   {1, 1, 5, 0},  {1, 1, 6, 0},  {1, 1, 7, 0},  {1, 1, 9, 0},  {1, 1, 10, 0},
          {1, 1, 10, 1}, {1, 3, 0, 0},   {1, 3, 1, 0},  {1, 3, 1, 1},  {1, 3, 2, 0},  {1, 3, 2, 1},  {1, 3, 2, 2},
          {1, 3, 2, 3},  {1, 3, 2, 4},   {1, 3, 4, 0},  {1, 3, 4, 1},  {1, 3, 5, 0},  {1, 3, 5, 1},  {1, 3, 6, 0},
          {1, 3, 6, 1},  {1, 3, 7, 0},   {1, 3, 7, 1},  {1, 3, 8, 0},  {1, 3, 8, 1},  {1, 3, 9, 0},  {1, 3, 9, 1},
          {1, 3, 10, 0}, {1, 3, 10, 1},  {1, 3, 11, 0}, {1, 3, 11, 1}, {1, 3, 12, 0}, {1, 3, 12, 1}, {1, 3, 13, 0},
          {1, 3, 13, 1}, {1, 3, 14, 0},  {1, 3, 14, 1}, {1, 3, 16, 0}, {1, 3, 16, 1}, {1, 3, 17, 0}, {1, 3, 18, 0},
          {1, 3, 19, 0}, {1, 3, 27, 0},  {1, 3, 27, 1}, {1, 4, 0, 0},  {1, 4, 1, 0},  {1, 4, 1, 1},  {1, 4, 2, 0},
          {1, 4, 2, 1},  {1, 4, 3, 0},   {1, 4, 3, 1},  {1, 4, 4, 0},  {1, 4, 4, 1},  {1, 4, 6, 0},  {1, 4, 6, 1},
          {1, 4, 8, 0},  {1, 4, 8, 1},   {1, 4, 9, 0},  {1, 4, 9, 1},  {1, 4, 10, 0}, {1, 4, 10, 1}, {1, 4, 16, 0},
          {1, 4, 16, 1}, {1, 4, 18, 1},  {1, 4, 20, 0}, {1, 4, 20, 1}, {1, 5, 0, 0},  {1, 5, 0, 1},  {1, 6, 0, 0},
          {1, 6, 0, 1},  {1, 7, 0, 0},   {1, 7, 1, 0},  {1, 7, 1, 1},  {1, 7, 1, 2},  {1, 7, 2, 0},  {1, 7, 2, 1},
          {1, 11, 8, 0}, {2, 149, 0, 0}, {6, 4, 2, 0},  {8, 1, 0, 0},  {8, 3, 3, 0},  {8, 4, 0, 0},  {8, 5, 0, 0},
          {17, 0, 4, 0}, {17, 0, 5, 0}}},
        {"apps/Travex/properties/CMachineDlgFrames.cpp",
         "GetMessage(2, m_groupeTitre, m_numeroTitre, 0)",
         {{2, 23, 0, 0}, {2, 149, 0, 0}}},
        {"apps/Travex/tree/NCMachineTree.cpp",
         "GetMessage(1, groupe, numero, 0)",
         {{1, 3, 9, 0},   {1, 3, 11, 0},  {1, 4, 1, 0},   {1, 4, 2, 0},   {1, 4, 3, 0},   {1, 4, 4, 0},
          {1, 4, 7, 0},   {1, 4, 8, 0},   {1, 9, 1, 0},   {1, 9, 2, 0},   {1, 9, 3, 0},   {1, 9, 6, 0},
          {1, 11, 2, 0},  {1, 11, 3, 0},  {1, 11, 4, 0},  {1, 11, 6, 0},  {1, 11, 8, 0},  {1, 11, 11, 0},
          {1, 11, 13, 0}, {1, 11, 15, 0}, {1, 11, 16, 0}, {1, 11, 17, 0}, {1, 11, 18, 0}, {1, 11, 19, 0}}},
        {"apps/Travex/document/TravexDoc.cpp",
         "GetMessage(3, MsgErreursDocument::GROUPE, numero, sousNumero)",
         {{3, 13, 0, 5}, {3, 13, 7, 0}}},
        {"apps/Travex/views/TravexInfoView.cpp",
         "GetMessage(1, MsgMenuSelection::GROUPE, MsgMenuSelection::RUBRIQUE_SELECTION, rubrique)",
         {{1, 50, 0, 1}, {1, 50, 0, 2}, {1, 50, 0, 3}, {1, 50, 0, 4}, {1, 50, 0, 5}, {1, 50, 0, 6}, {1, 50, 0, 7}}},
        {"apps/Travex/panels/CSelectionOutilDlg.cpp",
         "GetMessage(2, MsgSelectionOutil::GROUPE, rubrique, MsgSelectionOutil::PARTIE_AUCUNE)",
         {{2, 36, 8, 1}, {2, 36, 9, 1}}},
        {"apps/Travex/panels/CSelectionOutilDlg.cpp",
         "GetMessage(2, MsgSelectionOutil::GROUPE, rubrique, drapeau ? MsgSelectionOutil::PARTIE_CHANFREINEE : "
         "MsgSelectionOutil::PARTIE_CYLINDRIQUE)",
         {{2, 36, 8, 2}, {2, 36, 8, 3}, {2, 36, 9, 2}, {2, 36, 9, 3}}},
        {"apps/Travex/panels/CSelectionOutilDlg.cpp",
         "GetMessage(2, MsgSelectionOutil::GROUPE, MsgSelectionOutil::RUBRIQUE_COLONNES, MsgSelectionOutil::NUMERO + "
         "c)",
         {{2, 36, 7, 1}, {2, 36, 7, 2}, {2, 36, 7, 3}, {2, 36, 7, 4}, {2, 36, 7, 5}, {2, 36, 7, 6}}},
        {"apps/Travex/properties/CParametreHeadDlg.cpp",
         "GetMessage(2, MsgTetes::GROUPE, MsgTetes::NORMALE, mode <= 2 ? int(mode) : 0)",
         {{2, 116, 1, 0}, {2, 116, 1, 1}, {2, 116, 1, 2}}},
        {"apps/Travex/properties/CProprieteMachineDlg.cpp",
         "GetMessage(titres[i].a, titres[i].b, titres[i].c, 0)",
         {{2, 23, 0, 0},
          {2, 70, 0, 0},
          {2, 116, 0, 0},
          {2, 117, 0, 0},
          {2, 117, 3, 0},
          {2, 119, 0, 0},
          {2, 150, 0, 0}}},
        {"apps/Travex/properties/CProprieteMachineDlg.cpp",
         "GetMessage(2, MsgProprietesMachine::GROUPE, MsgProprietesMachine::PROPRIETES_MACHINE, b.texte)",
         {{2, 149, 0, 1}, {2, 149, 0, 2}}},
        {"apps/Travex/properties/CMachineDlgCollision.cpp",
         "GetMessage(2, MsgCollisions::GROUPE, MsgCollisions::BRUT, k)",
         {{2, 150, 1, 0}, {2, 150, 1, 1}, {2, 150, 1, 2}, {2, 150, 1, 3}}},
        {"apps/Travex/properties/OutilsProprietes.cpp",
         "GetMessage(2, MsgTetes::GROUPE, MsgTetes::TABLE, k)",
         {{2, 116, 2, 0}, {2, 116, 2, 1}, {2, 116, 2, 2}}},
        {"apps/Travex/properties/OutilsProprietes.cpp",
         "GetMessage(c.a, c.b, c.c, c.d)",
         {{2, 70, 1, 0},
          {2, 116, 0, 1},
          {2, 116, 0, 3},
          {2, 116, 0, 4},
          {2, 117, 1, 0},
          {2, 117, 1, 3},
          {2, 117, 1, 4},
          {2, 117, 3, 1},
          {2, 117, 3, 2},
          {2, 117, 3, 3},
          {2, 117, 3, 4},
          {2, 117, 3, 5},
          {2, 119, 0, 1},
          {2, 119, 0, 2}}},
        {"apps/Travex/entities/OutilsPages.cpp",
         "GetMessage(17, MsgArbreMachine::GROUPE, MsgArbreMachine::RUBRIQUE_LIAISONS, cles[type])",
         {{17, 0, 1, 1}, {17, 0, 1, 2}, {17, 0, 1, 4}, {17, 0, 1, 5}, {17, 0, 1, 6}, {17, 0, 1, 10}}},
    };
    return sites;
}

// The source without its comments; string and character literals are kept (blanked), so
// that a call inside a literal is never taken for one.
std::string SansCommentaires(const std::string& s)
{
    std::string r;
    // The result cannot be longer than the source, because each branch writes at most one
    // character for each one it reads.
    r.reserve(s.size());
    // The loop header has no step: the branches move i themselves, by differing amounts.
    for (size_t i = 0; i < s.size();) {
        // A line comment is skipped up to its line end, which is left for the next round to copy.
        // Line counts made later on the stripped text depend on that.
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t fin = s.find("*/", i + 2);
            // A block comment that is not closed runs to the end of the text.
            const size_t jusque = fin == std::string::npos ? s.size() : fin + 2;
            for (; i < jusque; ++i)
                if (s[i] == '\n') r += '\n';
        } else if (s[i] == '"' || (s[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1]))))) {
            // An apostrophe straight after a letter or a digit does not come here. It is a digit
            // separator, as in 1'000, and taking it for an opening quote would blank the code
            // after it.
            const char q = s[i];
            r += q;
            // The scan also stops at a line end, so a quote without its partner does not blank the
            // rest of the file.
            for (++i; i < s.size() && s[i] != q && s[i] != '\n'; ++i) {
                // A backslash and the character after it are passed together and give one blank.
                // An escaped quote thus does not end the literal: the four source characters a\"b
                // leave three blanks.
                if (s[i] == '\\' && i + 1 < s.size()) ++i;
                r += ' ';
            }
            // The quotes themselves stay, so that an empty literal still counts as an argument.
            // The number of arguments selects the Modele, and f("") has to show one.
            if (i < s.size() && s[i] == q) r += q, ++i;
        } else {
            r += s[i++];
        }
    }
    return r;
}

// Turns each run of blanks, tabs and line ends into one space and drops those at both ends. A call
// wrapped over two lines, "GetMessage(2," and "n)", then reads "GetMessage(2, n)", which is how
// SitesCalcules writes it.
std::string Compacte(const std::string& s)
{
    std::string r;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // The test for an empty result drops leading blanks; the test on the last character
            // keeps a run from giving more than one space.
            if (!r.empty() && r.back() != ' ') r += ' ';
        } else {
            r += c;
        }
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// The arguments of the call whose '(' is at i; false when the parentheses do not close.
bool Arguments(const std::string& s, size_t i, std::vector<std::string>& arguments, size_t& fin)
{
    // On failure the list may hold the arguments read so far, so a caller has to go by the result.
    arguments.clear();
    // Counts the brackets opened since position i, the three kinds together. The opening one at i
    // is not counted, so a closing bracket met at depth 0 ends the list.
    int profondeur = 0;
    std::string courant;
    // What stands at i is not looked at. ClesEcritesDuFichier relies on this to split a braced
    // table row with the same function as a call.
    for (size_t k = i + 1; k < s.size(); ++k) {
        const char c = s[k];
        if (c == '(' || c == '[' || c == '{') ++profondeur;
        if (c == ')' || c == ']' || c == '}') {
            if (profondeur == 0) {
                // An empty pair of brackets gives no argument instead of one empty argument. After
                // a comma an empty one does count: "(a, )" gives "a" and an empty text.
                if (!Compacte(courant).empty() || !arguments.empty()) arguments.push_back(Compacte(courant));
                // The position of the closing bracket, set on success alone; callers use it to cut
                // out the text of the call.
                fin = k;
                return true;
            }
            --profondeur;
        }
        // A comma inside inner brackets belongs to the argument: "(f(a, b), 2)" has two arguments,
        // not three. Commas inside literals were blanked earlier by SansCommentaires.
        if (c == ',' && profondeur == 0) {
            arguments.push_back(Compacte(courant));
            courant.clear();
        } else {
            courant += c;
        }
    }
    // The text ended before the closing bracket, so this is not a call that can be read.
    return false;
}

// Accepts plain decimal digits. An empty text, "-1", "0x10" and "3 + c" are refused, and the
// number then counts as computed unless it is a known name.
bool IsEntier(const std::string& t)
{
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A named message number: its catalogue group and number.
struct Nom {
    // Lets the tests find a name used under another group than its own, for instance a number of
    // one window looked up under the group of a second.
    int groupe;
    int numero;
};

// The names of the message numbers ("Namespace::NAME"), read from the headers that declare
// them: one namespace a group, whose GROUPE gives the group; in a namespace without GROUPE
// (the system catalogue's), each name is a group.
std::map<std::string, Nom> NomsMessages(const std::string& source)
{
    std::map<std::string, Nom> noms;
    std::istringstream lignes(source);
    // The namespace being read, which goes in front of each name: two namespaces may use the same
    // short name for different numbers.
    std::string espace;
    // -1 stands for "no GROUPE read yet in this namespace". GROUPE must therefore come before the
    // other names there; one declared ahead of it would be recorded as a group.
    int groupe = -1;
    for (std::string ligne; std::getline(lignes, ligne);) {
        // A long name's value may be wrapped onto the next line.
        for (std::string suite; !ligne.empty() && ligne.back() == '=' && std::getline(lignes, suite);)
            ligne += " " + Compacte(suite);
        // One byte more than the 127 characters the formats below accept, for the terminating
        // zero.
        char nom[128] = {};
        int valeur = 0;
        // The pattern has to match from the first character, so an indented declaration is not
        // read. That holds for the constants below too.
        if (std::sscanf(ligne.c_str(), "namespace %127[A-Za-z0-9_] {", nom) == 1) {
            espace = nom;
            // The group of the previous namespace must not carry over to this one. The headers are
            // joined into one text before they are read, so this also separates one header from
            // the next.
            groupe = -1;
        } else if (std::sscanf(ligne.c_str(), "inline constexpr int %127[A-Z0-9_] = %d;", nom, &valeur) == 2) {
            // With GROUPE = 2 and then TITRE = 5, TITRE is recorded as group 2, number 5. In a
            // namespace without GROUPE, the same TITRE is recorded as group 5, number 5, because
            // there the name stands in the second place of the key.
            if (std::string(nom) == "GROUPE") {
                groupe = valeur;
                // GROUPE gets its own value in both fields. It can then be resolved like any
                // number in the second place of a key, and its group check compares it with that
                // same place.
                noms[espace + "::GROUPE"] = Nom{groupe, groupe};
            } else if (!espace.empty())
                noms[espace + "::" + nom] = groupe >= 0 ? Nom{groupe, valeur} : Nom{valeur, valeur};
        }
    }
    return noms;
}

// The numbers an argument can take: a number or a named message number, or the two of
// "condition ? a : b"; false for anything computed otherwise. A name also gives its group.
bool Valeurs(const std::string& argument, const std::map<std::string, Nom>& noms, std::vector<int>& valeurs,
             std::vector<int>& groupes)
{
    // Resolves a single term and appends what it finds. A term that is neither digits nor a known
    // name adds nothing, so the attempt on the whole argument leaves the lists empty when it
    // fails.
    auto un = [&](const std::string& t) {
        if (IsEntier(t)) {
            valeurs.push_back(std::stoi(t));
            return true;
        }
        const auto it = noms.find(t);
        if (it == noms.end()) return false;
        valeurs.push_back(it->second.numero);
        // Bare digits add no group, which is how NommeSesCles can count the numbers that were
        // written as names.
        groupes.push_back(it->second.groupe);
        return true;
    };
    valeurs.clear();
    groupes.clear();
    if (un(argument)) return true;
    // What stands before the question mark is the condition; it does not affect which values are
    // possible and is not examined.
    const size_t question = argument.rfind('?');
    if (question == std::string::npos) return false;
    // Looks for the colon between the two alternatives. In "x ? MsgA::UN : MsgA::DEUX" the pair of
    // colons in the first name is stepped over and the search stops at the single one, which
    // leaves "MsgA::UN" and "MsgA::DEUX".
    size_t deux = question + 1;
    for (; deux < argument.size(); ++deux) {
        if (argument[deux] != ':') continue;
        if (deux + 1 < argument.size() && argument[deux + 1] == ':') {
            ++deux; // a scope, not the alternative
            continue;
        }
        break;
    }
    // A question mark without its colon: treated as computed.
    if (deux >= argument.size()) return false;
    // Both alternatives must resolve. When the second one does not, the lists still hold the first
    // although the result is false.
    return un(Compacte(argument.substr(question + 1, deux - question - 1))) && un(Compacte(argument.substr(deux + 1)));
}

// A parameter list of a declaration ("int a", "const char* texte") rather than a call.
bool IsDeclaration(const std::vector<std::string>& arguments)
{
    // Compared with the start of each argument, and one match is enough to call the list a
    // declaration. The blank after "int" keeps an argument such as "interieur" from matching. A
    // helper that takes a type not listed here would have its own declaration read as a call with
    // computed numbers.
    static const char* types[] = {"int ", "const ", "CUlvo* ", "CUlvo& ", "CMacro* ", "char", "CString", "unsigned "};
    for (const std::string& a : arguments)
        for (const char* t : types)
            if (a.rfind(t, 0) == 0) return true;
    return false;
}

// One look-up found in the sources. AppelsDuFichier fills it in while SetUp walks the folders; for
// a computed call the keys are added later, from SitesCalcules, by the test that checks them.
struct Appel {
    std::string fichier;
    // The line of the function's name, counted from 1; a wrapped call may end further down.
    int ligne;
    // The whole call with its blanks collapsed. Besides appearing in messages, it is half of the
    // pair that finds the call in SitesCalcules, and TheWindowsNameTheNumbersOfTheirKeys splits it
    // again into arguments.
    std::string texte;
    Source source;
    // All the keys the arguments can make, more than one when an argument is a choice. Left empty
    // by the scan when the call is computed.
    std::vector<Cle> cles;
    // True when at least one number of the key is neither digits, nor a known name, nor a choice
    // between two of those.
    bool calcule;
    // Bare numbers leave no trace here, so the size tells how many parts of the key are named.
    std::vector<int> groupesNommes; // the groups of the named numbers among the arguments
    // Points into kModeles, which lives as long as the program, so copying an Appel keeps it
    // valid.
    const Modele* modele = nullptr;
};

// Tested on both sides of a name found in the text, to tell a whole identifier from a part of a
// longer one. The cast is needed because isalnum must not be given a negative char, which accented
// bytes can be.
bool IsIdentifiant(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Searches the text for each name of kModeles, keeps the matches that look like calls with the
// right number of arguments, and works out their keys. The source must already have gone through
// SansCommentaires, or calls in comments would count. Results are appended, so one list gathers
// the whole tree; within a file they follow the order of the rows, not that of the lines.
void AppelsDuFichier(const std::string& relatif, const std::string& source, const std::map<std::string, Nom>& noms,
                     std::vector<Appel>& appels)
{
    for (const Modele& m : kModeles) {
        // A file-local helper is ignored elsewhere, where the same name may stand for something
        // else.
        if (m.fichier && relatif != m.fichier) continue;
        const std::string nom = m.nom;
        // The search resumes one character after each match, whether or not that match was kept,
        // so a call nested in the arguments of another is found as well.
        for (size_t p = source.find(nom); p != std::string::npos; p = source.find(nom, p + 1)) {
            // The match is the tail of a longer identifier. A dot or an arrow before the name is
            // accepted, which lets calls on an object through.
            if (p > 0 && IsIdentifiant(source[p - 1])) continue;
            // A plain name is not taken as a member of another scope (but CUlvo's own).
            if (nom.find("::") == std::string::npos && p > 1 && source.compare(p - 2, 2, "::") == 0 &&
                (p < 7 || source.compare(p - 7, 7, "CUlvo::") != 0))
                continue;
            size_t q = p + nom.size();
            // The match is the head of a longer identifier: "GetMessage" followed by "13" belongs
            // to the row of GetMessage13.
            if (q < source.size() && IsIdentifiant(source[q])) continue;
            while (q < source.size() && (source[q] == ' ' || source[q] == '\n')) ++q;
            // The name is mentioned without being called.
            if (q >= source.size() || source[q] != '(') continue;
            std::vector<std::string> arguments;
            size_t fin = 0;
            if (!Arguments(source, q, arguments, fin)) continue;
            // The argument count separates the forms of one name: TexteMessage with one argument
            // fixes the second number of the key at 0, with two it takes it from the first
            // argument. Definitions and declarations have the same shape as calls and are told
            // apart by the types in their lists.
            if (int(arguments.size()) != m.arguments || IsDeclaration(arguments)) continue;
            Appel a;
            a.fichier = relatif;
            // The line ends before the match, plus one. This is right for the real file because
            // SansCommentaires keeps the line ends of comments.
            a.ligne = int(std::count(source.begin(), source.begin() + long(p), '\n')) + 1;
            size_t debut = p;
            // The class name becomes part of the text, so such a call is listed in SitesCalcules
            // as "CUlvo::TexteMessage(n)" and is distinct from a plain TexteMessage(n) in the same
            // file.
            if (nom == "TexteMessage" && p >= 7 && source.compare(p - 7, 7, "CUlvo::") == 0) debut = p - 7;
            // The added 1 takes the closing bracket in.
            a.texte = Compacte(source.substr(debut, fin + 1 - debut));
            a.source = m.source;
            a.modele = &m;
            // The same functions serve both kinds of catalogue, so the object before the dot
            // decides. "CatalogueSysteme." is 17 characters long, and the test on p keeps the
            // comparison inside the text.
            if ((nom == "GetMessage" || nom == "GetMessage2" || nom == "GetTexte" || nom == "GetChaine" ||
                 nom == "GetChaine2") &&
                p >= 17 && source.compare(p - 17, 17, "CatalogueSysteme.") == 0)
                a.source = Source::Systeme;
            // Every key the arguments can make: a number or a name, or either of "c ? a : b".
            a.cles = {Cle{}};
            a.calcule = false;
            // Fills the key one place at a time, multiplying the keys so far by the values of that
            // place. GetMessage(3, 16, c ? 1 : 2, 0) goes from [0,0,0,0] to [3,0,0,0] and
            // [3,16,0,0], then splits into [3,16,1,0] and [3,16,2,0], and the last place leaves
            // both unchanged. The loop ends at the first place that is computed.
            for (int k = 0; k < 4 && !a.calcule; ++k) {
                // Negative for a number fixed by the model, otherwise the position of an argument
                // counted from 1. F(12) is -13, and -(-13) - 1 gives 12 again.
                const int n = m.cle[size_t(k)];
                std::vector<int> valeurs, groupes;
                if (n < 0)
                    valeurs = {-n - 1};
                else
                    a.calcule = !Valeurs(arguments[size_t(n - 1)], noms, valeurs, groupes);
                // Done for computed calls too: the names read before the computed place are still
                // compared with the group of the keys that SitesCalcules lists for the call.
                a.groupesNommes.insert(a.groupesNommes.end(), groupes.begin(), groupes.end());
                std::vector<Cle> cles;
                for (const Cle& c : a.cles)
                    for (int v : valeurs) {
                        Cle x = c;
                        x[size_t(k)] = v;
                        cles.push_back(x);
                    }
                a.cles = cles;
            }
            // The keys are only partly filled at this point and would be looked up as if they were
            // real ones.
            if (a.calcule) a.cles.clear();
            appels.push_back(a);
        }
    }
}

// Declared here because ClesNues uses it before its definition.
std::string TexteCle(const Cle& c);

// A key a table or a helper's call writes with a named group ("2, MsgCouleursOutil::GROUPE,
// MsgCouleursOutil::PARTIE_COUPANTE, 0"): the catalogue's number before the group, the number
// and the sub-number after it (a missing sub-number is 0). A computed number is left to the
// look-up that takes it.
struct CleEcrite {
    std::string fichier;
    int ligne;
    // The whole bracketed list around the group's name, from its opening bracket to its closing
    // one, for the failure messages.
    std::string texte;
    // More than one when the number or the sub-number is a choice between two values.
    std::vector<Cle> cles;
    // The group itself and those of the named number and sub-number. They must all be equal to the
    // second number of the keys.
    std::vector<int> groupesNommes;
    // 0 when there is none. Otherwise the keys above are stored with the sub-number 0, and
    // EveryKeyTheWindowsWriteIsInTheCatalogues decides whether this number was meant as a part of
    // the key.
    int sousNue = 0; // a bare sub-number after the number
};

// The position of the bracket that opens the list holding p; npos when there is none.
size_t Ouvrante(const std::string& s, size_t p)
{
    // The text is read backwards, so the roles are reversed: a closing bracket enters an inner
    // list and an opening one leaves it.
    int profondeur = 0;
    // The test comes before the decrement, so k runs from p - 1 down to 0 and the unsigned index
    // does not wrap inside the loop.
    for (size_t k = p; k-- > 0;) {
        const char c = s[k];
        if (c == ')' || c == ']' || c == '}') ++profondeur;
        if (c == '(' || c == '[' || c == '{') {
            // An opening bracket with no closing one passed on the way: it holds p. In "{f(1), X"
            // the walk back from X passes over "(1)" and stops at the brace.
            if (profondeur == 0) return k;
            --profondeur;
        }
        // The end of an earlier statement shows that the name stands in no list.
        if (c == ';' && profondeur == 0) return std::string::npos;
    }
    return std::string::npos;
}

// Starts from each group name and works outwards: back to the bracket that opens its list,
// forwards through the list with Arguments, then to the neighbours of the group. If the names in
// "{2, MsgX::GROUPE, MsgX::TITRE, 0}" stand for 84 and 1, the row gives the key [2,84,1,0].
// Look-ups written with a group name are caught too, which merely checks them twice.
void ClesEcritesDuFichier(const std::string& relatif, const std::string& source, const std::map<std::string, Nom>& noms,
                          std::vector<CleEcrite>& cles)
{
    for (size_t p = source.find("::GROUPE"); p != std::string::npos; p = source.find("::GROUPE", p + 1)) {
        // The 8 is the length of "::GROUPE"; a letter, digit or underscore after it means a longer
        // name.
        if (p + 8 < source.size() && IsIdentifiant(source[p + 8])) continue;
        // Moves back over the namespace, so that the name has the same form as the entries of the
        // map.
        size_t debut = p;
        while (debut > 0 && IsIdentifiant(source[debut - 1])) --debut;
        const std::string groupe = source.substr(debut, p + 8 - debut);
        // A group from a header that was not read has no value here and cannot be checked.
        if (!noms.count(groupe)) continue;
        const size_t ouvrante = Ouvrante(source, debut);
        if (ouvrante == std::string::npos) continue;
        std::vector<std::string> arguments;
        size_t fin = 0;
        if (!Arguments(source, ouvrante, arguments, fin)) continue;
        // Compares whole arguments, so a group used inside an expression is not found. The group
        // must also have plain digits just before it and something after it; without those the
        // list does not write a key.
        const auto it = std::find(arguments.begin(), arguments.end(), groupe);
        if (it == arguments.begin() || it == arguments.end() || it + 1 == arguments.end() || !IsEntier(*(it - 1)))
            continue;
        CleEcrite c;
        c.fichier = relatif;
        c.ligne = int(std::count(source.begin(), source.begin() + long(p), '\n')) + 1;
        c.texte = Compacte(source.substr(ouvrante, fin + 1 - ouvrante));
        // The sub-number starts as the single value 0, which covers a list that ends after the
        // number. Valeurs replaces it when there is one to read.
        std::vector<int> numeros, sous = {0}, g;
        // A computed number writes no fixed key.
        if (!Valeurs(*(it + 1), noms, numeros, g)) continue;
        // Copied at once, because the second call of Valeurs empties g before it fills it again.
        c.groupesNommes = g;
        // A bare number after the number is the sub-number only when it is 0; another one is
        // kept to refuse it where it makes a key (else it is the table's next field).
        if (it + 2 != arguments.end() && IsEntier(*(it + 2)) && *(it + 2) != "0") {
            // For "{2, MsgX::GROUPE, MsgX::TITRE, 7}" the key is kept with the sub-number 0 and
            // the 7 is put aside.
            c.sousNue = std::stoi(*(it + 2));
        } else if (it + 2 != arguments.end()) {
            // A fourth part that cannot be resolved drops the list altogether, even though its
            // number was readable.
            if (!Valeurs(*(it + 2), noms, sous, g)) continue;
            c.groupesNommes.insert(c.groupesNommes.end(), g.begin(), g.end());
        }
        // The entry exists, since the name was looked up in the map above.
        const int n = noms.at(groupe).groupe;
        // The group's own number joins the list, so NomsMessages and the second number of the key
        // are compared at least once.
        c.groupesNommes.push_back(n);
        for (int numero : numeros)
            for (int s : sous) c.cles.push_back(Cle{std::stoi(*(it - 1)), n, numero, s});
        cles.push_back(c);
    }
}

// Keys written as four bare numbers ("2, 84, 1, 0") that the catalogue holds: each gives the
// line where it stands.
void ClesNues(const std::string& relatif, const std::string& source, const std::set<Cle>& catalogue,
              std::vector<std::string>& nues)
{
    std::vector<std::pair<long, size_t>> nombres; // value, position
    // First pass: gathers the whole numbers of the text with their positions. Quadruples are
    // formed afterwards, when the text between neighbours can be compared.
    for (size_t i = 0; i < source.size();) {
        if (std::isdigit(static_cast<unsigned char>(source[i])) &&
            (i == 0 || (!IsIdentifiant(source[i - 1]) && source[i - 1] != '.'))) {
            size_t j = i;
            while (j < source.size() && std::isdigit(static_cast<unsigned char>(source[j]))) ++j;
            // A letter, an underscore or a dot after the digits means another kind of token, such
            // as 10u, 0x1F or 3.0, and it is skipped. The test above does the same for digits that
            // follow a name or a dot, so neither half of 1.5 is kept.
            if (j < source.size() && (IsIdentifiant(source[j]) || source[j] == '.')) {
                i = j;
                continue;
            }
            // At most nine digits are converted. The largest result, 999999999, fits the int it is
            // cast to below, so a very long number cannot overflow.
            nombres.emplace_back(std::stol(source.substr(i, std::min<size_t>(j - i, 9))), i);
            i = j;
        } else {
            ++i;
        }
    }
    // Four numbers in a row, separated by commas only.
    auto virgule = [&](size_t a, size_t b) {
        // Passes over the digits of the first number, so that what is left up to b is the text
        // between the two.
        size_t k = a;
        while (k < b && std::isdigit(static_cast<unsigned char>(source[k]))) ++k;
        // Blanks and line ends around the comma are allowed. A bracket, a sign or a name breaks
        // the row: the last number of "{1, 2}, {3, 4}" on the left is not joined to the first on
        // the right.
        const std::string entre = Compacte(source.substr(k, b - k));
        return entre == ",";
    };
    // The window moves by one number, because the start of a key is not known: 7, 2, 84, 1, 0 is
    // tried as [7,2,84,1] and then as [2,84,1,0]. The bound is written as a sum since a
    // subtraction would wrap for fewer than three numbers.
    for (size_t k = 0; k + 3 < nombres.size(); ++k) {
        if (!virgule(nombres[k].second, nombres[k + 1].second) ||
            !virgule(nombres[k + 1].second, nombres[k + 2].second) ||
            !virgule(nombres[k + 2].second, nombres[k + 3].second))
            continue;
        const Cle c{int(nombres[k].first), int(nombres[k + 1].first), int(nombres[k + 2].first),
                    int(nombres[k + 3].first)};
        // Four numbers in a row may just as well be a position or a size; those that make no key
        // of the catalogue are left alone.
        if (!catalogue.count(c)) continue;
        nues.push_back(relatif + ":" +
                       std::to_string(std::count(source.begin(), source.begin() + long(nombres[k].second), '\n') + 1) +
                       ": " + TexteCle(c));
    }
}

// Reads the bytes unchanged, so carriage returns remain and the catalogue readers remove them. A
// file that cannot be opened gives an empty text instead of an error; the keys or names it should
// hold then show up as missing.
std::string Lit(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The keys of a catalogue file.
std::set<Cle> ClesCatalogue(const fs::path& chemin)
{
    std::set<Cle> cles;
    std::istringstream lignes(Lit(chemin));
    for (std::string ligne; std::getline(lignes, ligne);) {
        // getline stops at the line feed and leaves the carriage return of a CR LF file on the
        // line.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        CMessage::TYPE_MsgIndexe m;
        // Lines go through CMessage's own reader, so the test does not need rules of its own for
        // the key forms. A key with an empty text is left out and therefore counts as missing.
        if (CMessage::LitLigneMessage(CString(ligne.c_str()), m) && !m.texte.IsEmpty())
            cles.insert(Cle{m.a, m.b, m.c, m.d});
    }
    return cles;
}

// The keys a catalogue file gives on more than one line. The catalogue keeps the last line of
// a key, so a second one silently replaces the first text.
std::vector<Cle> ClesEnDouble(const fs::path& chemin)
{
    // A count for each key, because the set that ClesCatalogue returns no longer shows
    // repetitions.
    std::map<Cle, int> vues;
    std::istringstream lignes(Lit(chemin));
    for (std::string ligne; std::getline(lignes, ligne);) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        CMessage::TYPE_MsgIndexe m;
        // Unlike ClesCatalogue, this counts lines with an empty text as well: such a line repeats
        // the key just the same.
        if (CMessage::LitLigneMessage(CString(ligne.c_str()), m)) ++vues[Cle{m.a, m.b, m.c, m.d}];
    }
    std::vector<Cle> doubles;
    // A key comes out once however many lines give it, in ascending order since the map is sorted.
    for (const auto& [cle, n] : vues)
        if (n > 1) doubles.push_back(cle);
    return doubles;
}

// The keys of the built-in text tables ("{groupe, numero, "text"}" rows of kTextes).
void ClesInternes(const std::string& source, std::set<Cle>& cles)
{
    // One file may hold several tables. The opening text must be written exactly like this, blanks
    // included, for a table to be found.
    for (size_t p = source.find("kTextes[] = {"); p != std::string::npos; p = source.find("kTextes[] = {", p + 1)) {
        // The table ends at its closing brace and semicolon; the rows end with a brace and a comma
        // and do not match.
        const size_t fin = source.find("};", p);
        // The 13 is the length of "kTextes[] = {", so the first line read is what follows the
        // opening brace.
        std::istringstream table(source.substr(p + 13, fin - p - 13));
        for (std::string ligne; std::getline(table, ligne);) {
            int groupe = 0, numero = 0;
            // Rows are read line by line, and the leading blank of the pattern skips the
            // indentation. The two numbers must be written as digits. Other lines, such as the
            // continuation of a long text, are passed over. The key starts with 16, the same first
            // number as the Interpreteur rows of kModeles.
            if (std::sscanf(ligne.c_str(), " {%d, %d, \"", &groupe, &numero) == 2)
                cles.insert(Cle{16, groupe, numero, 0});
        }
    }
}

// Programs with a catalogue of their own: their sources look their keys up there, not in the
// simulator's (the language list of the program, beside the simulator's).
const std::pair<const char*, const char*> kCataloguesPropres[] = {{"apps/Travex/", "travex8.txt"},
                                                                  {"apps/Kalvex8/", "kalvex8.txt"}};
// The programs that name the keys of their own catalogue in a header of their own: their
// sources take those names, not the simulator's (the same namespace names may stand for other
// groups there).
const std::pair<const char*, const char*> kNomsPropres[] = {{"apps/Travex/", "apps/Travex/common/NumerosTravex.h"},
                                                            {"apps/Kalvex8/", "apps/Kalvex8/NumerosKalvex8.h"}};

// Writes a key in one of the forms the catalogue files use, such as [2,84,1,0], so that a key in a
// failure message can be compared with the file.
std::string TexteCle(const Cle& c)
{
    return "[" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + "," +
           std::to_string(c[3]) + "]";
}

// Gathers the look-ups, the written keys, the names and the catalogues, and leaves the comparisons
// to the tests. googletest builds a new fixture for each test, so the tree is walked again each
// time and a test may change the lists without affecting another. The helpers LanguesDe and NomsDe
// choose the catalogues and the names by the folder of the file.
class MessagesUtilises : public testing::Test {
protected:
    // Every look-up of the folder's sources names the group and the number of its key.
    void NommeSesCles(const std::string& dossier) const
    {
        // Guards against a folder that was renamed or is no longer read: the loop would then check
        // nothing and the test would pass.
        bool vu = false;
        for (const Appel& a : m_appels) {
            // Searching backwards from position 0 can match nowhere but at the start, so this is a
            // prefix test. The folder is given with its final slash to keep out a longer folder
            // name.
            if (a.fichier.rfind(dossier, 0) != 0) continue;
            vu = true;
            // Two names are the group and the number. Computed calls are refused here even when
            // SitesCalcules lists them.
            EXPECT_TRUE(!a.calcule && a.groupesNommes.size() >= 2) << a.fichier << ":" << a.ligne << ": " << a.texte;
        }
        EXPECT_TRUE(vu) << dossier;
    }
    void SetUp() override
    {
        // The test reads the real source tree and its data, not copies, so the path is fixed when
        // the test is compiled.
        const fs::path racine = ORVANIX_SOURCE_DIR;
        // The names have to be known before the walk, because the keys of a call are worked out as
        // soon as its file is read.
        m_noms = NomsMessages(Lit(racine / "services" / "messages" / "NumerosInterpreteur.h") +
                              Lit(racine / "services" / "messages" / "NumerosSimulateur.h") +
                              Lit(racine / "services" / "messages" / "NumerosEchange.h") +
                              Lit(racine / "ui" / "ressources" / "NumerosFenetres.h"));
        // Kept under the folder prefix instead of being merged into m_noms, where equal names
        // would overwrite each other.
        for (const auto& [prefixe, entete] : kNomsPropres) m_nomsPropres[prefixe] = NomsMessages(Lit(racine / entete));
        // The top folders are listed by hand. Code in a new one is not checked until its folder is
        // added.
        for (const char* dossier : {"platform", "core", "services", "geometry", "tools", "machine", "scene", "plan",
                                    "controller", "engines", "legacy", "ui", "apps"}) {
            // Opening an iterator on a folder that does not exist would throw.
            if (!fs::exists(racine / dossier)) continue;
            // The iterator is written out because skipping a folder needs a call on the iterator
            // itself, which a range-based loop does not give access to.
            for (auto it = fs::recursive_directory_iterator(racine / dossier); it != fs::recursive_directory_iterator();
                 ++it) {
                if (it->is_directory() && it->path().filename() == "tests") {
                    // Tests look up keys of their own invention, such as the [40,0,0,0] of
                    // CMessageTest, which the installed catalogues need not hold. The call keeps
                    // the walk from entering the folder.
                    it.disable_recursion_pending();
                    continue;
                }
                const std::string ext = it->path().extension().string();
                if (ext != ".cpp" && ext != ".h") continue;
                // The generic form has forward slashes on all platforms, as do the paths in
                // kModeles and SitesCalcules.
                const std::string relatif = fs::relative(it->path(), racine).generic_string();
                // Calls in comments must not count as look-ups, nor must those inside text
                // literals.
                const std::string source = SansCommentaires(Lit(it->path()));
                AppelsDuFichier(relatif, source, NomsDe(relatif), m_appels);
                // Built-in texts may stand in a file read later than the calls that use them, so
                // the keys are collected now and compared once the walk is over.
                ClesInternes(Lit(it->path()), m_internes);
                // The written keys are checked for the windows and the simulation driver, neither
                // of which has names of its own; m_noms is therefore the right map below.
                if (relatif.rfind("ui/", 0) == 0 || relatif.rfind("engines/simulation/", 0) == 0) {
                    ClesEcritesDuFichier(relatif, source, m_noms, m_clesEcrites);
                    // The text is kept because the search for bare keys needs the catalogues,
                    // which are read after the walk.
                    m_fenetres.emplace_back(relatif, source);
                }
            }
        }
        const fs::path messages = racine / "data" / "messages";
        // The system catalogue is a single file, with no list of languages in front of it.
        m_systeme = ClesCatalogue(messages / "systeme.txt");
        m_langues = Langues(messages, "messages8.txt");
        // Each program with its own list is read the same way and kept under the same prefix as in
        // m_nomsPropres.
        for (const auto& [prefixe, liste] : kCataloguesPropres) m_propres[prefixe] = Langues(messages, liste);
    }

    using ListeLangues = std::vector<std::pair<std::string, std::set<Cle>>>;
    // Reads a list of "name=file" lines and returns each file with its keys, in the order of the
    // list. That order matters, since several tests take the first entry as the reference. The
    // language's own name is not kept: messages give the file, which is what has to be corrected.
    static ListeLangues Langues(const fs::path& messages, const char* liste)
    {
        ListeLangues langues;
        std::istringstream lignes(Lit(messages / liste));
        for (std::string ligne; std::getline(lignes, ligne);) {
            const size_t egal = ligne.find('=');
            // Empty lines and others without an equals sign name no language.
            if (egal == std::string::npos) continue;
            std::string fichier = ligne.substr(egal + 1);
            while (!fichier.empty() && (fichier.back() == '\r' || fichier.back() == ' ')) fichier.pop_back();
            // File names are relative to the folder of the list. A file that is missing enters
            // with an empty set, and its keys are then reported as missing.
            langues.emplace_back(fichier, ClesCatalogue(messages / fichier));
        }
        return langues;
    }
    // The language catalogues a source file's lookups go to.
    const ListeLangues& LanguesDe(const std::string& fichier) const
    {
        // The prefixes name separate folders, so at most one of them fits a file.
        for (const auto& [prefixe, langues] : m_propres)
            if (fichier.rfind(prefixe, 0) == 0) return langues;
        // Files outside the programs with their own list use the simulator's catalogues.
        return m_langues;
    }

    // The names a source file's lookups take.
    const std::map<std::string, Nom>& NomsDe(const std::string& fichier) const
    {
        // Must follow the same folders as LanguesDe. With the names of one program and the
        // catalogues of another, a call would be turned into a key that means something else.
        for (const auto& [prefixe, noms] : m_nomsPropres)
            if (fichier.rfind(prefixe, 0) == 0) return noms;
        return m_noms;
    }

    // The simulator's names, taken from its four headers together.
    std::map<std::string, Nom> m_noms;
    // First by folder prefix, then by name.
    std::map<std::string, std::map<std::string, Nom>> m_nomsPropres;
    // Not const for the tests: the key test writes the listed keys into the computed calls.
    std::vector<Appel> m_appels;
    std::vector<CleEcrite> m_clesEcrites;                        // of the windows and the driver
    std::vector<std::pair<std::string, std::string>> m_fenetres; // their sources, without comments
    // The keys [16,group,number,0] of the tables found in the whole tree, without a note of which
    // file gave them.
    std::set<Cle> m_internes;
    std::set<Cle> m_systeme;
    // One entry a language: the file name and its keys. The first is the reference in several
    // tests.
    ListeLangues m_langues;
    std::map<std::string, ListeLangues> m_propres;
};

TEST_F(MessagesUtilises, TheWalkFindsTheLookupsOfEveryKind)
{
    // A scanner that finds nothing would pass everything: it must see known lookups.
    auto trouve = [&](const char* fichier, const char* debut) {
        // The text is compared by its beginning, so a known call is still found when its later
        // arguments change.
        return std::any_of(m_appels.begin(), m_appels.end(),
                           [&](const Appel& a) { return a.fichier == fichier && a.texte.rfind(debut, 0) == 0; });
    };
    EXPECT_TRUE(trouve("machine/running/NCMachineMove.cpp", "GetMessage(16, MsgMachine::GROUPE,"));
    EXPECT_TRUE(trouve("plan/execution/ExecutionGamme.cpp",
                       "AfficheAvertissementTexte(MsgSimulationImpossible::MACHINE_PAS_PRETE, 0,"));
    EXPECT_TRUE(trouve("plan/execution/CommentairesGamme.cpp", "GetMotCleSysteme("));
    EXPECT_TRUE(trouve("controller/definition/CUlvoOptions.cpp", "TexteMessage(MsgInterpreteur::ARGUMENT_AU_MOINS)"));
    EXPECT_TRUE(trouve("controller/macros/CUlvoMacros.cpp", "TexteMessageMacro(MsgInterpreteur::MACRO_INCONNUE)"));
    // A name with its namespace shows that the headers were read and their layout understood.
    // Without the names, calls would be taken as computed.
    EXPECT_EQ(m_noms.count("MsgMachine::OUTIL_HORS_BIBLIOTHEQUES"), 1u);
    EXPECT_EQ(m_noms.count("MsgAlertes::RAPIDE_MATIERE"), 1u);
    // With one language, the comparison between languages would have nothing to compare.
    EXPECT_GE(m_langues.size(), 2u);
    EXPECT_TRUE(trouve("apps/Kalvex8/COptionPreferencesDlgRepere.cpp", "Texte("));
    // Empty sets would point to a changed table layout or a wrong path, not to missing texts.
    EXPECT_FALSE(m_internes.empty());
    EXPECT_FALSE(m_systeme.empty());
}

// Works in two passes: the first gives the computed calls their keys from SitesCalcules, the
// second checks the keys of all calls alike. A call that is not listed is reported in the first
// pass and has no keys to check in the second.
TEST_F(MessagesUtilises, EveryKeyTheCodeLooksUpIsInTheCatalogues)
{
    // Indexed by file and call text together, since a call such as "GetMessage(a, b, c, d)" occurs
    // in several files with different keys.
    std::map<std::pair<std::string, std::string>, const SiteCalcule*> sites;
    for (const SiteCalcule& s : SitesCalcules()) sites[{s.fichier, s.appel}] = &s;
    // Remembers which computed calls were met, to find the rows that have become useless.
    std::set<std::pair<std::string, std::string>> vus;
    // Taken by reference and not const: the keys must be stored in the list that the second pass
    // reads.
    for (Appel& a : m_appels) {
        if (!a.calcule) continue;
        const auto it = sites.find({a.fichier, a.texte});
        vus.insert({a.fichier, a.texte});
        if (it == sites.end()) {
            // Reports and goes on, so one run shows all the unlisted calls.
            ADD_FAILURE() << a.fichier << ":" << a.ligne << ": " << a.texte
                          << ": a message looked up with computed numbers; list the keys it can take in "
                             "SitesCalcules()";
            continue;
        }
        // The list may be empty, for a call that passes on its caller's numbers; the second pass
        // then has nothing to check for it.
        a.cles = it->second->cles;
    }
    // A row whose call was changed or removed would otherwise stay and give the impression that
    // its keys are still checked.
    for (const SiteCalcule& s : SitesCalcules())
        EXPECT_TRUE(vus.count({s.fichier, s.appel}))
            << s.fichier << ": " << s.appel << " is listed but no longer found";

    for (const Appel& a : m_appels) {
        for (const Cle& cle : a.cles) {
            const std::string ou =
                a.fichier + ":" + std::to_string(a.ligne) + ": " + a.texte + " asks for " + TexteCle(cle);
            // A name belongs to one catalogue group: a call that looks it up in another is wrong.
            for (int g : a.groupesNommes)
                EXPECT_EQ(g, cle[1]) << ou << " with a message number named for the group " << g;
            // Checked against the single system file, after which the languages are skipped.
            if (a.source == Source::Systeme) {
                EXPECT_TRUE(m_systeme.count(cle)) << ou << ", missing from systeme.txt";
                continue;
            }
            // A built-in text is enough for a controller message. When there is none, the
            // languages are checked below like those of an ordinary call.
            if (a.source == Source::Interpreteur && m_internes.count(cle)) continue;
            // The key has to be in all the languages of the program the file belongs to; one that
            // lacks it is named in the message.
            for (const auto& [fichier, cles] : LanguesDe(a.fichier))
                EXPECT_TRUE(cles.count(cle))
                    << ou << ", missing from " << fichier
                    << (a.source == Source::Interpreteur ? " and from the built-in texts" : "");
        }
    }
}

// Also fails when no look-up is found in the folder, as do the two tests after it.
TEST_F(MessagesUtilises, TheSimulationDriverNamesTheNumbersOfItsKeys)
{
    // As the controller's, the driver's look-ups name the group and the number of their keys
    // (NumerosSimulateur.h); a bare number there is refused.
    NommeSesCles("engines/simulation/");
}

TEST_F(MessagesUtilises, ThePlanExchangeNamesTheNumbersOfItsKeys)
{
    // The plan export and import, below the windows that call them, name theirs in
    // NumerosEchange.h.
    NommeSesCles("plan/exchange/");
}

TEST_F(MessagesUtilises, ThePrintNamesTheNumbersOfItsKeys)
{
    // The print, below the windows, names its keys in NumerosSimulateur.h with the windows'
    // own use of its group.
    NommeSesCles("services/printing/");
}

TEST_F(MessagesUtilises, TheWindowsNameTheNumbersOfTheirKeys)
{
    // The windows' look-ups, of every form, name the group, the number and the sub-number of
    // their keys (ui/ressources/NumerosFenetres.h, NumerosSimulateur.h, NumerosInterpreteur.h):
    // a bare number there is refused. A computed part stays computed (a group taken from a
    // table leaves its numbers to that table), and a sub-number may be a bare 0 (the number's
    // own text).
    bool vu = false, vuSysteme = false, vuAide = false;
    // The written form of the arguments is examined here, not the keys: the stored keys no longer
    // tell whether a number came from digits or from a name.
    for (const Appel& a : m_appels) {
        if (a.fichier.rfind("ui/", 0) != 0 || !a.modele) continue;
        std::vector<std::string> arguments;
        size_t fin = 0;
        // The text begins with the function's name, so its first bracket is the one that opens the
        // call.
        if (!Arguments(a.texte, a.texte.find('('), arguments, fin)) continue;
        const auto& cle = a.modele->cle;
        // Gives the text that fills place k of the key, or an empty text when the model fixes that
        // number. An empty text is not a number, so fixed parts pass the checks below. For
        // AfficheAvertissement(4, 2) it gives an empty group, "4" and "2", and the call is refused
        // for its bare 4.
        auto argument = [&](int k) {
            return cle[size_t(k)] > 0 ? arguments[size_t(cle[size_t(k)] - 1)] : std::string();
        };
        const std::string groupe = argument(1);
        // The group comes from a computed expression such as a table field, and its numbers come
        // from there as well; nothing in the call can be named. A group fixed by the model does
        // not end here, and its number is still checked.
        if (cle[1] > 0 && !IsEntier(groupe) && !m_noms.count(groupe)) continue;
        // The three flags show that the scan reached look-ups in general, those of the system
        // catalogue and those made through a helper. If one kind disappeared, the test would pass
        // without covering it.
        vu = true;
        vuSysteme = vuSysteme || a.source == Source::Systeme;
        vuAide = vuAide || std::string(a.modele->nom) != "GetMessage";
        const std::string numero = argument(2), sous = argument(3);
        // The system catalogue's keys have no number: [1,n].
        const bool systeme = a.source == Source::Systeme;
        // Refuses digits as the group, digits as the number except the 0 of a system key, and
        // digits other than 0 as the sub-number. With names for the group and the number, a last
        // argument of 0 passes and a last argument of 5 does not.
        EXPECT_FALSE(IsEntier(groupe) || (IsEntier(numero) && !(systeme && numero == "0")) ||
                     (IsEntier(sous) && sous != "0"))
            << a.fichier << ":" << a.ligne << ": " << a.texte << ": a bare catalogue number";
    }
    EXPECT_TRUE(vu && vuSysteme && vuAide);
}

TEST_F(MessagesUtilises, TheWindowsWriteNoKeyAsBareNumbers)
{
    // A key held in a table or passed to a helper is named as a look-up's is: four bare
    // numbers that make a key of the catalogues are refused.
    ASSERT_FALSE(m_fenetres.empty());
    // front() below needs at least one language.
    ASSERT_FALSE(m_langues.empty());
    std::vector<std::string> nues;
    // One language is enough to recognise a key, since EveryLanguageHoldsTheSameKeys holds the
    // others to the same set.
    for (const auto& [fichier, source] : m_fenetres) ClesNues(fichier, source, m_langues.front().second, nues);
    for (const std::string& n : nues) ADD_FAILURE() << n << ": a key written as bare numbers";
}

TEST_F(MessagesUtilises, EveryKeyTheWindowsWriteIsInTheCatalogues)
{
    // The keys the tables and the helpers' calls write with named numbers: each names its
    // own group's numbers, and every language holds it.
    ASSERT_GT(m_clesEcrites.size(), 100u);
    for (const CleEcrite& c : m_clesEcrites)
        for (const Cle& cle : c.cles) {
            const std::string ou =
                c.fichier + ":" + std::to_string(c.ligne) + ": " + c.texte + " gives " + TexteCle(cle);
            // Compares the group that each name was declared in with the one written in the list.
            // A number taken from another window's namespace may well make an existing key with
            // the wrong text, which the catalogue check cannot see.
            for (int g : c.groupesNommes) EXPECT_EQ(g, cle[1]) << ou << " with a number named for the group " << g;
            for (const auto& [fichier, cles] : m_langues)
                EXPECT_TRUE(cles.count(cle)) << ou << ", missing from " << fichier;
            Cle avecSous = cle;
            // Puts the bare number back in the place of the sub-number. With the key [2,84,1,0]
            // and a 7 after it, the row is refused if [2,84,1,7] exists in the catalogue, and
            // otherwise the 7 is taken for the next field of the table.
            avecSous[3] = c.sousNue;
            EXPECT_FALSE(c.sousNue && m_langues.front().second.count(avecSous))
                << ou << ": its sub-number " << c.sousNue << " is a bare number";
        }
}

TEST_F(MessagesUtilises, EveryCatalogueGivesEachKeyOnce)
{
    const fs::path messages = fs::path(ORVANIX_SOURCE_DIR) / "data" / "messages";
    // The system file is added by hand because no list names it; the other names come from the
    // lists already read.
    std::vector<std::string> fichiers = {"systeme.txt"};
    for (const auto& langue : m_langues) fichiers.push_back(langue.first);
    for (const auto& [prefixe, langues] : m_propres)
        for (const auto& langue : langues) fichiers.push_back(langue.first);
    // The files are read again, because the sets loaded by SetUp have merged the repeated keys.
    for (const std::string& fichier : fichiers)
        for (const Cle& c : ClesEnDouble(messages / fichier))
            ADD_FAILURE() << TexteCle(c) << " is given twice in " << fichier;
}

TEST_F(MessagesUtilises, EveryLanguageHoldsTheSameKeys)
{
    ASSERT_FALSE(m_langues.empty());
    // Pointers, so that the sets of keys are not copied. The simulator's list and those of the
    // other programs are treated alike but not compared with one another, since each program
    // numbers its own texts.
    std::vector<const ListeLangues*> listes = {&m_langues};
    for (const auto& [prefixe, langues] : m_propres) listes.push_back(&langues);
    for (const ListeLangues* liste : listes) {
        // An empty list would make front() invalid, and here it ends the whole test.
        ASSERT_FALSE(liste->empty());
        // The first language is the reference. It is also compared with itself, which adds no
        // failure.
        const auto& [premier, reference] = liste->front();
        for (const auto& [fichier, cles] : *liste) {
            for (const Cle& c : reference)
                EXPECT_TRUE(cles.count(c)) << TexteCle(c) << " of " << premier << " missing from " << fichier;
            // The opposite direction finds a key that the first language lacks. With both
            // directions checked against one reference, all the languages of the list hold the
            // same keys.
            for (const Cle& c : cles)
                EXPECT_TRUE(reference.count(c)) << TexteCle(c) << " of " << fichier << " missing from " << premier;
        }
    }
}

} // namespace

#pragma once
// The user-function context: the small text file through which the CATIA V4 user function
// hands the current CATIA file, model and filters to the decoder's CATIA window.
//
// "$HOME/.catiaovn_$USER", one field a line: the CATIA file's name, the model's name, the
// current filter's name ("ALL", "CURRENT", "NONE", or empty when the layers shown match no
// named filter), the number n of filters, the DD name, then the n filter names, "ALL"
// first. Every blank of a name is written as the byte 0xB1, so that no field holds a blank.
#include <string>
#include <vector>

constexpr char kBlancCode = static_cast<char>(0xB1);
// The widths of the fields in the decoder: names, DD name, filter names.
constexpr size_t kLargeurNom = 80;
constexpr size_t kLargeurDdn = 8;
constexpr size_t kLargeurFiltre = 71;
// The decoder's filter table.
constexpr int kFiltresContexteMax = 999;

void codeEspace(std::string& texte);
void decodeEspace(std::string& texte);
// Removes a final newline.
void sansFin(std::string& texte);

struct ContexteFonction {
    std::string fichier, modele, filtre, ddn;
    std::vector<std::string> filtres;
};

// "$HOME/.catiaovn_$USER"; empty when one of the variables is not set.
std::string CheminContexteFonction();
// The lines of the file, blank-coded.
std::string TexteContexteFonction(const ContexteFonction& contexte);
// Reads the file whole: false, with the reason, when it cannot be read, a field is longer
// than its width, the count is not a number from 1 to the table's size, or the file ends
// before its last filter.
bool LitContexteFonction(const std::string& chemin, ContexteFonction& contexte, std::string& raison);
// The same over the lines of the file.
bool AnalyseContexteFonction(const std::vector<std::string>& lignes, ContexteFonction& contexte, std::string& raison);

// The lines of a text (a final line without newline counts, a carriage return before a
// newline is dropped): false, with the reason, when it holds more than lignesMax lines or a
// line longer than largeur.
bool DecoupeLignes(const std::string& texte, size_t largeur, size_t lignesMax, std::vector<std::string>& lignes,
                   std::string& raison);
// A small text file read whole into its lines, with the same bounds.
bool LitLignesBornees(const std::string& chemin, size_t largeur, size_t lignesMax, std::vector<std::string>& lignes,
                      std::string& raison);
// The model's named filters, read through the CATIA interface into a table that starts with
// "ALL" (address 0) and holds at most `max` entries. Answers 0 once every filter is listed,
// CATIA's error code, or kFiltresTablePleine when the model has more filters than the table
// holds (the table then keeps the first ones).
constexpr int kFiltresTablePleine = -80;
int ListeFiltresModele(int modele, int max, std::vector<std::string>& noms, std::vector<int>& adresses);

// Writes the text into a new temporary file beside the target and renames it over the
// target once written whole; false, with the reason, and the target untouched otherwise.
bool EcritParTemporaire(const std::string& chemin, const std::string& texte, std::string& raison);

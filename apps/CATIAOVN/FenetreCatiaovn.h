#pragma once
// The CATIA V4 decoder's window, in two variants: the full window (no argument), where the
// user browses the CATIA files and models and saves and reopens contexts, and the CATIA
// window ("-inCATIA"), whose file, model and filters come from the user function's context.
// In both the user picks filters and an output file and starts the transfer.
//
// The forms and dialogs are built in code under the names of their descriptions
// ("CATIAOVN_Form", "catiaovnCAT", "warningOverwrite", "warningImpossibleCreer",
// "fileSelectionBoxDialog1", "contexteFileSelDialog", "About"); their widgets call the
// callbacks below.
#include <string>
#include <vector>

class QFileDialog;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

extern QWidget* TopLevel_g;
extern QPlainTextEdit* zoneMessage;
extern QLineEdit* textFieldOutFile;
extern QLineEdit* fileTextField;
extern QLineEdit* modelTextField;
extern QListWidget* ListFiles;
extern QListWidget* ListModels;
extern QListWidget* ListFiltres;
extern QLineEdit* modelFiltreTF;
extern QLineEdit* fileFiltreTF;
extern QPushButton* SaveContext;
extern QFileDialog* FileSelDialog_g;
extern QFileDialog* ContextFileSelDialog_g;
// The table indexes of the entries shown in the file and model lists.
extern std::vector<int> numFiles_ok, numModels_ok;
extern int nbr_file_ok, nbr_model_ok;
// The answer of the dialog waited for: 0 waiting, 1 OK, 2 cancel, 5 not modal.
extern int Reponse_g;

// Starts the full window and runs it; the exit status.
int lanceIhm(int argc, char** argv);
// Starts the CATIA window and runs it; the exit status.
int lanceIhmCAT(int argc, char** argv);
// The start of each window without its event loop (the tests drive it): 0 when the window is
// up, else the exit status of a failed start.
int DemarreIhm(int argc, char** argv);
int DemarreIhmCAT(int argc, char** argv);
// Closes the window and forgets its widgets.
void FermeIhm();

// Dialog helpers: a dialog created from its description under the shell, shown (the
// overwrite question waits for its answer), hidden; the watch cursor.
QWidget* create(const char* parent, const char* nom);
void manage(const char* nom);
void unmanage(const char* nom);
void setWindowCursor(bool attente);
// Empties the message zone.
void purgeMessage();

// Callbacks.
void quit();
void about();
void ok_About();
void browseOutfile();
void ok_fileSelectionDialog();
void cancel_fileSelectionDialog();
void ok_Overwrite();
void cancel_overwrite();
void listeFileIhm();
void listeModelIhm();
void listeFiltreIhm(QListWidget* filtres);
void filtreModel();
void filtreFile();
void listeModelFiltre(QLineEdit* recherche);
void execution();
// One filter's transfer into the output file.
void transfert();

// Saved contexts (".covn"): the file in use, the mode of the next open ("r" or "w"), set
// while the context file selection is shown.
extern std::string ContextFile_g;
extern std::string OpenFileMode_s;
extern int IsContext_g;
int browseContexteFile();
void ok_contexteFileSelDialog();
void cancel_contexteFileSelDialog();
void newContexte();
void sauveContexte();
void saveAsContexte();
void writeContexte();
void ouvrirContexte();

// A saved context: the fields of its lines, as many as the file holds (champs: 0 to 6, the
// filter names counting as one field).
struct ContexteSauve {
    std::string fichier, modele, recherche;
    std::vector<std::string> filtres;
    std::string sortie;
    int champs = 0;
};
ContexteSauve LitContexteSauve(const std::vector<std::string>& lignes);
std::string TexteContexteSauve(const ContexteSauve& contexte);

#pragma once
// The CATIA V4 decoder's window, in two variants: the full window (no argument), where the
// user browses the CATIA files and models and saves and reopens contexts, and the CATIA
// window ("-inCATIA"), whose file, model and filters come from the user function's context.
// In both the user picks filters and an output file and starts the transfer.
//
// The forms and dialogs are built in code under the names of their descriptions
// ("CATIAOVN_Form", "catiaovnCAT", "warningOverwrite", "warningImpossibleCreer",
// "fileSelectionBoxDialog1", "contexteFileSelDialog", "About"); their widgets call the
// callbacks below. The window is one record: its widgets and what it shows, over the run's
// record, to which it is the interface while it is up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/CATIAOVN/SessionDecodeur.h"

class FichierSortie;
class QApplication;
class QFileDialog;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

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

class FenetreCatia : public InterfaceDecodeur {
public:
    explicit FenetreCatia(SessionCatia& session);
    ~FenetreCatia() override;
    FenetreCatia(const FenetreCatia&) = delete;
    FenetreCatia& operator=(const FenetreCatia&) = delete;

    // Starts the full window and runs it; the exit status.
    int Lance(int argc, char** argv);
    // Starts the CATIA window and runs it; the exit status.
    int LanceCatia(int argc, char** argv);
    // The start of each window without its event loop (the tests drive it): 0 when the
    // window is up, else the exit status of a failed start.
    int Demarre(int argc, char** argv);
    int DemarreCatia(int argc, char** argv);
    // Closes the window and forgets its widgets.
    void Ferme();

    // The message zone while the window is up (else the standard output); the interface's
    // errors are written there.
    void Affiche(const char* texte) override;
    bool ErreursEnTexte() const override { return true; }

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

    // Saved contexts (".covn").
    int browseContexteFile();
    void ok_contexteFileSelDialog();
    void cancel_contexteFileSelDialog();
    void newContexte();
    void sauveContexte();
    void saveAsContexte();
    void writeContexte();
    void ouvrirContexte();

    SessionCatia& s;
    // The widgets, by the tags of the descriptions.
    QWidget* TopLevel_g = nullptr;
    QPlainTextEdit* zoneMessage = nullptr;
    QLineEdit* textFieldOutFile = nullptr;
    QLineEdit* fileTextField = nullptr;
    QLineEdit* modelTextField = nullptr;
    QListWidget* ListFiles = nullptr;
    QListWidget* ListModels = nullptr;
    QListWidget* ListFiltres = nullptr;
    QLineEdit* modelFiltreTF = nullptr;
    QLineEdit* fileFiltreTF = nullptr;
    QPushButton* SaveContext = nullptr;
    QFileDialog* FileSelDialog_g = nullptr;
    QFileDialog* ContextFileSelDialog_g = nullptr;
    // The table indexes of the entries shown in the file and model lists.
    std::vector<int> numFiles_ok, numModels_ok;
    int nbr_file_ok = 0, nbr_model_ok = 0;
    // The answer of the dialog waited for: 0 waiting, 1 OK, 2 cancel, 5 not modal.
    int Reponse_g = 5;
    // The saved context in use, the mode of the next open ("r" or "w"), set while the context
    // file selection is shown.
    std::string ContextFile_g;
    std::string OpenFileMode_s = "r";
    int IsContext_g = 0;

private:
    void Message(const char* format, int numero);
    void registerWidget(QWidget* w, const char* tag);
    QLineEdit* Champ(const char* tag, bool lecture);
    QListWidget* Liste(const char* tag, bool multiple);
    void PartiesCommunes(QVBoxLayout* v, QWidget* fichiers, QWidget* modeles);
    QWidget* FormeComplete(QWidget* parent);
    QWidget* FormeCatia(QWidget* parent);
    QWidget* Boite(QWidget* parent, const char* nom, const char* texte, bool question);
    QFileDialog* Selection(QWidget* parent, const char* nom, std::function<void()> ok, std::function<void()> annule);
    // The context dialog made ready to open a context or to save one, with its title.
    void ModeSelectionContexte(bool sauve);
    QWidget* Description(const std::string& nom, QWidget* parent);
    QWidget* Enfant(const char* nom);
    void OuvreShell(const char* forme);
    bool LitModeleChoisi(int rang);
    bool OuvreContexte(const std::string& nom);

    // The toolkit, when the window made it.
    int m_argc = 1;
    char m_nom[9] = "CATIAOVN";
    char* m_argv[2] = {m_nom, nullptr};
    std::unique_ptr<QApplication> m_application;
    // The interface the session had before the window came up.
    InterfaceDecodeur* m_precedente = nullptr;
    // The CATIA window: whether the model its context names is read in the session.
    bool m_modeleCatiaLu = false;
    // The answer of the context file selection; the lines of the context chosen for reading,
    // and the file chosen for writing.
    int m_reponseContexte = 0;
    std::vector<std::string> m_lignesLues;
    bool m_lu = false;
    std::unique_ptr<FichierSortie> m_ecriture;
};

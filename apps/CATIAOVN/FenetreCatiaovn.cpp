/*
 * Builds the transfer window in either variant and drives the run's session record from its
 * callbacks. Choosing a file lists its models, choosing a model reads it and lists its filters,
 * and execution() then sends the selected filters into one output file. Lists show rows of session
 * tables: numFiles_ok and numModels_ok turn a shown row back into a table index, so list and index
 * vector must change together. Dialogs are found by object name under TopLevel_g, which owns them.
 * Demarre() or DemarreCatia() has to succeed before the callbacks run, and Ferme() undoes either.
 */
#include "apps/CATIAOVN/FenetreCatiaovn.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "apps/CATIAOVN/AccesModele.h"
#include "apps/CATIAOVN/ContexteFonction.h"
#include "apps/CATIAOVN/EcrivainCatia.h"
#include "platform/cad/InterfaceCatiaV4.h"
#include "platform/ui/AffichageRequis.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"

namespace {

// Session strings are in code page 1252 while Qt works in Unicode, so text crosses through Q() on
// its way to a widget and through S() on its way back. Passing a session string straight to Qt
// would garble its accented letters.
QString Q(const std::string& texte) { return QString::fromStdString(Cp1252VersUtf8(texte)); }
std::string S(const QString& texte) { return Utf8VersCp1252(texte.toStdString()); }

// The window's titles, in the user's language.
struct Titres {
    // Both tables below fill these fields by position, so a title added or moved here must be
    // added or moved at the same place in each. aPropos is the menu entry and apropos the text of
    // the box; they differ only by a capital.
    const char *fenetre, *fichier, *modele, *filtres, *sortie, *parcourir, *transfert, *quitter, *menuFichier, *nouveau,
        *ouvrir, *enregistrer, *enregistrerSous, *aide, *aPropos, *recherche, *tous, *ecraser, *impossible, *apropos;
};

const Titres& TitresLangue()
{
    static const Titres fr{"CATIAOVN : modele CATIA V4 vers fichier d'entites",
                           "Fichier CATIA",
                           "Modele",
                           "Filtres",
                           "Fichier de sortie",
                           "Parcourir...",
                           "Transfert",
                           "Quitter",
                           "Fichier",
                           "Nouveau contexte",
                           "Ouvrir un contexte...",
                           "Enregistrer le contexte",
                           "Enregistrer le contexte sous...",
                           "Aide",
                           "A propos...",
                           "Recherche",
                           "Tous",
                           "Le fichier de sortie existe. L'ecraser ?",
                           "Le fichier de sortie ne peut pas etre cree.",
                           "CATIAOVN : transfert de modeles CATIA V4 vers le simulateur"};
    static const Titres en{"CATIAOVN: CATIA V4 model to entity file",
                           "CATIA file",
                           "Model",
                           "Filters",
                           "Output file",
                           "Browse...",
                           "Transfer",
                           "Quit",
                           "File",
                           "New context",
                           "Open context...",
                           "Save context",
                           "Save context as...",
                           "Help",
                           "About...",
                           "Search",
                           "All",
                           "The output file exists. Overwrite it?",
                           "The output file cannot be created.",
                           "CATIAOVN: CATIA V4 models to the simulator"};
    // Only the first two letters count: "fr_FR.UTF-8" gives the French titles, while "en_US", "C"
    // or an unset LANG gives the English ones.
    const char* langue = std::getenv("LANG");
    return langue && std::strncmp(langue, "fr", 2) == 0 ? fr : en;
}

// The connection names no receiver object, so it lasts as long as the button. The callbacks
// capture the window, which must therefore outlive its buttons; Ferme(), run by the destructor,
// deletes them in time.
QPushButton* Bouton(const char* texte, std::function<void()> rappel)
{
    auto* b = new QPushButton(QString::fromUtf8(texte));
    QObject::connect(b, &QPushButton::clicked, [rappel] { rappel(); });
    return b;
}

// Only the first widget gets a stretch of 1 and takes the spare width; b and c keep their natural
// size, and null ones are skipped.
void Ligne(QVBoxLayout* v, const char* titre, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr)
{
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QString::fromUtf8(titre)));
    for (QWidget* w : {a, b, c})
        if (w) h->addWidget(w, w == a ? 1 : 0);
    v->addLayout(h);
}

// Fills a list with the entries of a table that are shown.
void Remplit(QListWidget* liste, const std::vector<std::string>& table, const std::vector<int>& montres)
{
    // Clearing a list that has a selection would emit itemSelectionChanged and re-enter
    // listeModelIhm() or listeFiltreIhm() in the middle of a refill. The blocker holds the signals
    // back until the function returns.
    const QSignalBlocker bloque(liste);
    liste->clear();
    // Row k of the list shows table[montres[k]], so each index has to lie within the table.
    for (int i : montres) liste->addItem(Q(table[size_t(i)]));
}

// The identity index vector, for a list shown unfiltered: 3 gives {0, 1, 2}, and zero or a
// negative count gives an empty vector.
std::vector<int> Tous(int n)
{
    std::vector<int> v(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) v[size_t(i)] = i;
    return v;
}

// The entries of a table whose name holds the upper-cased search text (all for an empty
// text), each once, in table order.
std::vector<int> Trouves(const std::vector<std::string>& table, QLineEdit* recherche)
{
    const std::string texte = S(recherche->text().toUpper());
    std::vector<int> v;
    for (size_t i = 0; i < table.size(); ++i)
        if (texte.empty() || table[i].find(texte) != std::string::npos) v.push_back(int(i));
    return v;
}

void VideListe(QListWidget* liste)
{
    // The CATIA form has no file or model list, and the pointers of lists a form lacks stay null.
    if (!liste) return;
    const QSignalBlocker bloque(liste);
    liste->clear();
}

// The rows selected in a list, in list order.
std::vector<int> Selectionnes(QListWidget* liste)
{
    std::vector<int> rangs;
    for (QListWidgetItem* item : liste->selectedItems()) rangs.push_back(liste->row(item));
    // Qt does not promise selectedItems() in row order, and callers rely on the order: execution()
    // tests whether the first rank is row 0.
    std::sort(rangs.begin(), rangs.end());
    return rangs;
}

} // namespace

// The widgets, by the tags of the descriptions.
void FenetreCatia::registerWidget(QWidget* w, const char* tag)
{
    // The tag does two jobs: it becomes the object name that Enfant() searches for, and it picks
    // the member that keeps the pointer. The casts are unchecked, so a tag must go with a widget
    // of the type its member expects. An unlisted tag only names the widget.
    w->setObjectName(tag);
    const std::string t = tag;
    if (t == "W_zoneMessage") zoneMessage = static_cast<QPlainTextEdit*>(w);
    if (t == "W_textFieldOutFile") textFieldOutFile = static_cast<QLineEdit*>(w);
    if (t == "W_fileTextField") fileTextField = static_cast<QLineEdit*>(w);
    if (t == "W_modelTextField") modelTextField = static_cast<QLineEdit*>(w);
    if (t == "W_ListFiltres") ListFiltres = static_cast<QListWidget*>(w);
    if (t == "W_modelFiltreTF") modelFiltreTF = static_cast<QLineEdit*>(w);
    if (t == "W_fileFiltreTF") fileFiltreTF = static_cast<QLineEdit*>(w);
    if (t == "W_ListModels") ListModels = static_cast<QListWidget*>(w);
    if (t == "W_ListFiles") ListFiles = static_cast<QListWidget*>(w);
    if (t == "W_SaveContext") SaveContext = static_cast<QPushButton*>(w);
}

// The field has no parent yet; the layout that receives it gives it one, and with it an owner. The
// same holds for Liste().
QLineEdit* FenetreCatia::Champ(const char* tag, bool lecture)
{
    auto* c = new QLineEdit;
    c->setReadOnly(lecture);
    registerWidget(c, tag);
    return c;
}

QListWidget* FenetreCatia::Liste(const char* tag, bool multiple)
{
    auto* l = new QListWidget;
    l->setSelectionMode(multiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    registerWidget(l, tag);
    return l;
}

// The parts both main forms have: file and model fields, filter list, output field and its
// browse button, transfer and quit buttons, message zone.
void FenetreCatia::PartiesCommunes(QVBoxLayout* v, QWidget* fichiers, QWidget* modeles)
{
    const Titres& t = TitresLangue();
    Ligne(v, t.fichier, Champ("W_fileTextField", true));
    if (fichiers) v->addWidget(fichiers, 1);
    Ligne(v, t.modele, Champ("W_modelTextField", true));
    if (modeles) v->addWidget(modeles, 1);
    v->addWidget(new QLabel(QString::fromUtf8(t.filtres)));
    v->addWidget(Liste("W_ListFiltres", true), 1);
    Ligne(v, t.sortie, Champ("W_textFieldOutFile", false), Bouton(t.parcourir, [this] { browseOutfile(); }));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Bouton(t.transfert, [this] { execution(); }));
    boutons->addStretch(1);
    boutons->addWidget(Bouton(t.quitter, [this] { quit(); }));
    v->addLayout(boutons);
    auto* zone = new QPlainTextEdit;
    zone->setReadOnly(true);
    registerWidget(zone, "W_zoneMessage");
    v->addWidget(zone, 1);
}

// The file and model blocks are built first, as separate panels, then handed to PartiesCommunes(),
// which sets each one under its read-only field.
QWidget* FenetreCatia::FormeComplete(QWidget* parent)
{
    const Titres& t = TitresLangue();
    auto* forme = new QWidget(parent);
    auto* v = new QVBoxLayout(forme);
    auto* barre = new QMenuBar(forme);
    QMenu* fichier = barre->addMenu(QString::fromUtf8(t.menuFichier));
    fichier->addAction(QString::fromUtf8(t.nouveau), [this] { newContexte(); });
    fichier->addAction(QString::fromUtf8(t.ouvrir), [this] { ouvrirContexte(); });
    fichier->addAction(QString::fromUtf8(t.enregistrerSous), [this] { saveAsContexte(); });
    fichier->addSeparator();
    fichier->addAction(QString::fromUtf8(t.quitter), [this] { quit(); });
    barre->addMenu(QString::fromUtf8(t.aide))->addAction(QString::fromUtf8(t.aPropos), [this] { about(); });
    v->setMenuBar(barre);

    auto* fichiers = new QWidget;
    auto* vf = new QVBoxLayout(fichiers);
    vf->setContentsMargins(0, 0, 0, 0);
    Ligne(vf, t.recherche, Champ("W_fileFiltreTF", false));
    vf->addWidget(Liste("W_ListFiles", false), 1);
    auto* modeles = new QWidget;
    auto* vm = new QVBoxLayout(modeles);
    vm->setContentsMargins(0, 0, 0, 0);
    auto* tous = new QPushButton(QString::fromUtf8(t.tous));
    Ligne(vm, t.recherche, Champ("W_modelFiltreTF", false), tous);
    vm->addWidget(Liste("W_ListModels", false), 1);
    PartiesCommunes(v, fichiers, modeles);
    auto* sauve = new QPushButton(QString::fromUtf8(t.enregistrer));
    registerWidget(sauve, "W_SaveContext");
    // Puts the save button just above the message zone. With both panels present the layout holds
    // 9 items, the menu bar not being counted, so the button goes in at index 8 and the zone moves
    // to 9.
    v->insertWidget(v->count() - 1, sauve);

    // The connections come last because they use the member pointers that registerWidget() filled
    // while the parts were being built.
    QObject::connect(fileFiltreTF, &QLineEdit::returnPressed, [this] { filtreFile(); });
    QObject::connect(modelFiltreTF, &QLineEdit::returnPressed, [this] { filtreModel(); });
    QObject::connect(tous, &QPushButton::clicked, [this] { listeModelFiltre(modelFiltreTF); });
    QObject::connect(SaveContext, &QPushButton::clicked, [this] { sauveContexte(); });
    QObject::connect(ListFiles, &QListWidget::itemSelectionChanged, [this] {
        // The signal also fires when a selection is removed. Ignoring the empty case keeps the
        // current models listed instead of starting a read with no file.
        if (!ListFiles->selectedItems().isEmpty()) listeModelIhm();
    });
    QObject::connect(ListModels, &QListWidget::itemSelectionChanged, [this] {
        if (!ListModels->selectedItems().isEmpty()) listeFiltreIhm(ListFiltres);
    });
    forme->setObjectName("CATIAOVN_Form");
    return forme;
}

QWidget* FenetreCatia::FormeCatia(QWidget* parent)
{
    auto* forme = new QWidget(parent);
    // With no panels, the file and model lists, both search fields and the save button stay null
    // in this form, so code shared by the two windows must not use them unchecked.
    PartiesCommunes(new QVBoxLayout(forme), nullptr, nullptr);
    forme->setObjectName("catiaovnCAT");
    return forme;
}

QWidget* FenetreCatia::Boite(QWidget* parent, const char* nom, const char* texte, bool question)
{
    auto* b = new QMessageBox(parent);
    b->setObjectName(nom);
    b->setWindowTitle("CATIAOVN");
    b->setText(QString::fromUtf8(texte));
    // The box is non-modal and show() returns at once; when an answer is needed, the waiting is
    // done in manage().
    b->setModal(false);
    QPushButton* ok = b->addButton(QMessageBox::Ok);
    ok->setObjectName("OK");
    if (question) {
        b->addButton(QMessageBox::Cancel)->setObjectName("Cancel");
        QObject::connect(ok, &QPushButton::clicked, [this] { ok_Overwrite(); });
        // The refusal is taken from rejected rather than from a click on Cancel, so a box
        // dismissed in another way that rejects it also gives an answer. manage() loops until
        // Reponse_g leaves 0.
        QObject::connect(b, &QMessageBox::rejected, [this] { cancel_overwrite(); });
    } else {
        // The lambda runs long after this call, so it keeps its own copy of the name instead of
        // the caller's pointer.
        const std::string n = nom;
        QObject::connect(ok, &QPushButton::clicked, [this, n] {
            if (n == "About")
                ok_About();
            else
                unmanage(n.c_str());
        });
    }
    return b;
}

QFileDialog* FenetreCatia::Selection(QWidget* parent, const char* nom, std::function<void()> ok,
                                     std::function<void()> annule)
{
    auto* d = new QFileDialog(parent);
    d->setObjectName(nom);
    // Uses Qt's own dialog, so it looks and behaves as a child widget of the shell and not as one
    // of the desktop's.
    d->setOption(QFileDialog::DontUseNativeDialog);
    // AnyFile accepts a name that does not exist yet, which an output file or a newly saved
    // context needs.
    d->setFileMode(QFileDialog::AnyFile);
    d->setModal(false);
    QObject::connect(d, &QFileDialog::accepted, [ok] { ok(); });
    QObject::connect(d, &QFileDialog::rejected, [annule] { annule(); });
    return d;
}

// Call it before each showing of the dialog, since mode and title remain from the last use. It
// needs ContextFileSelDialog_g, which Demarre() creates and DemarreCatia() does not.
void FenetreCatia::ModeSelectionContexte(bool sauve)
{
    // One dialog does both: it says which, without its menu entry's dots.
    QString titre = QString::fromUtf8(sauve ? TitresLangue().enregistrerSous : TitresLangue().ouvrir);
    if (titre.endsWith("...")) titre.chop(3);
    ContextFileSelDialog_g->setAcceptMode(sauve ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    ContextFileSelDialog_g->setOption(QFileDialog::DontConfirmOverwrite);
    ContextFileSelDialog_g->setWindowTitle(titre);
}

// The description of a name, built under the parent.
QWidget* FenetreCatia::Description(const std::string& nom, QWidget* parent)
{
    const Titres& t = TitresLangue();
    // The names compared here are also the object names set on the widgets built, which lets
    // create() find an existing one later. An unknown name gives null, and create() reports it.
    if (nom == "CATIAOVN_Form") return FormeComplete(parent);
    if (nom == "catiaovnCAT") return FormeCatia(parent);
    if (nom == "warningOverwrite") return Boite(parent, "warningOverwrite", t.ecraser, true);
    if (nom == "warningImpossibleCreer") return Boite(parent, "warningImpossibleCreer", t.impossible, false);
    if (nom == "About") return Boite(parent, "About", t.apropos, false);
    if (nom == "fileSelectionBoxDialog1") {
        // The output is a file to write; the transfer asks before it overwrites one.
        QFileDialog* d = Selection(
            parent, "fileSelectionBoxDialog1", [this] { ok_fileSelectionDialog(); },
            [this] { cancel_fileSelectionDialog(); });
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setOption(QFileDialog::DontConfirmOverwrite);
        d->setWindowTitle(QString::fromUtf8(t.sortie));
        return d;
    }
    if (nom == "contexteFileSelDialog")
        return Selection(
            parent, "contexteFileSelDialog", [this] { ok_contexteFileSelDialog(); },
            [this] { cancel_contexteFileSelDialog(); });
    return nullptr;
}

// Searches the whole tree below the shell by object name; null when the window is closed or the
// name is absent. A leading '*' is skipped, as it is a mark for manage() and not part of the name.
QWidget* FenetreCatia::Enfant(const char* nom)
{
    if (!TopLevel_g) return nullptr;
    if (*nom == '*') ++nom;
    return TopLevel_g->findChild<QWidget*>(QString::fromUtf8(nom));
}

void FenetreCatia::OuvreShell(const char* forme)
{
    // An application object that already exists is reused. QApplication keeps references to argc
    // and argv for its whole life, so they are members, declared before m_application so that they
    // are destroyed after it.
    if (!QApplication::instance()) m_application = std::make_unique<QApplication>(m_argc, m_argv);
    QApplication::setApplicationName("XCatiaovn");
    // The shell has no parent, so nothing in Qt deletes it: Ferme() does, along with the forms and
    // dialogs below it.
    TopLevel_g = new QWidget;
    TopLevel_g->setObjectName("TopLevel_g");
    TopLevel_g->setWindowTitle(QString::fromUtf8(TitresLangue().fenetre));
    auto* v = new QVBoxLayout(TopLevel_g);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Description(forme, TopLevel_g));
    TopLevel_g->resize(640, 760);
    TopLevel_g->show();
}

// Reads the model of the table entry shown at a row of the model list, and lists its
// filters into the tables.
bool FenetreCatia::LitModeleChoisi(int rang)
{
    // Refuses a row the index vector does not cover. The row is a position in the shown list, not
    // in the table: if a search kept entries 4 and 9, numModels_ok is {4, 9} and row 1 reads
    // model_nom[9].
    if (rang < 0 || rang >= int(numModels_ok.size())) return false;
    s.model_cou = s.model_nom[size_t(numModels_ok[size_t(rang)])];
    int erreur = 0;
    lire_model(s, erreur);
    s.mnum = 1;
    // After a failed read the filters are not listed, and the false result tells listeFiltreIhm()
    // to leave its list empty.
    if (erreur) return false;
    list_filtre(s);
    return true;
}

QWidget* FenetreCatia::create(const char* parent, const char* nom)
{
    // The shell is tested apart because findChild() looks only below a widget and would not find
    // the shell itself.
    QWidget* p = std::strcmp(parent, "TopLevel_g") == 0 ? TopLevel_g : Enfant(parent);
    if (!p) {
        std::fprintf(stderr, "create : no such widget '%s'\n", parent);
        return nullptr;
    }
    // A widget already built is returned as it is, so callers may call create() before every
    // manage() without piling up copies of a dialog.
    if (QWidget* deja = Enfant(nom)) return deja;
    QWidget* w = Description(nom, p);
    if (!w) std::fprintf(stderr, "failed to create Hierarchy_g '%s'\n", nom);
    return w;
}

void FenetreCatia::manage(const char* nom)
{
    QWidget* w = Enfant(nom);
    // Only the starred name asks for an answer: 0 keeps the loop at the end running until
    // ok_Overwrite() or cancel_overwrite() sets 1 or 2. Any other name gets 5 and returns at once.
    // The value must be set before the box is shown, or a stale answer would end the wait.
    Reponse_g = std::strcmp(nom, "*warningOverwrite") == 0 ? 0 : 5;
    if (!w) {
        std::fprintf(stderr, "Error, cannot manage widget '%s'\n", nom);
        // Without this the caller would see 0. With 5, execution() takes neither the yes nor the
        // no branch and gives up the transfer.
        Reponse_g = 5;
        return;
    }
    w->show();
    w->raise();
    while (Reponse_g == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void FenetreCatia::unmanage(const char* nom)
{
    QWidget* w = Enfant(nom);
    if (!w) {
        Message("\n  %s \n", 23);
        return;
    }
    w->hide();
}

void FenetreCatia::setWindowCursor(bool attente)
{
    // A run that ended before its window (a missing variable) has no cursor to set.
    if (!QApplication::instance()) return;
    if (attente) {
        // Qt stacks override cursors. At most one is pushed here, and the other branch empties the
        // stack, so nested or repeated calls need not be balanced.
        if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    // Repaints at once, since the long work that usually follows keeps the event loop from doing
    // it.
    if (TopLevel_g) TopLevel_g->repaint();
}

void FenetreCatia::purgeMessage()
{
    if (zoneMessage) zoneMessage->clear();
}

void FenetreCatia::quit()
{
    std::printf("Good Bye\n");
    std::fflush(stdout);
    // Ends the event loop, so that exec() returns 0 in Lance() or LanceCatia(). The window itself
    // stays until Ferme().
    QCoreApplication::exit(0);
}

void FenetreCatia::about()
{
    create("TopLevel_g", "About");
    manage("About");
}

void FenetreCatia::ok_About() { unmanage("About"); }

void FenetreCatia::browseOutfile()
{
    // The dialog exists only between a successful start and Ferme().
    if (!FileSelDialog_g) return;
    FileSelDialog_g->setDirectory(Q(model_dir()));
    FileSelDialog_g->setNameFilter("*.bin");
    manage("fileSelectionBoxDialog1");
}

void FenetreCatia::ok_fileSelectionDialog()
{
    const QStringList choisis = FileSelDialog_g->selectedFiles();
    // The chosen path goes to code page 1252 for i_extension() and back to Unicode for the field.
    // With no file chosen the field keeps its text.
    if (!choisis.isEmpty()) textFieldOutFile->setText(Q(i_extension(S(choisis.front()), ".bin", 1)));
    Reponse_g = 5;
    unmanage("fileSelectionBoxDialog1");
}

void FenetreCatia::cancel_fileSelectionDialog()
{
    unmanage("fileSelectionBoxDialog1");
    Reponse_g = 5;
}

void FenetreCatia::ok_Overwrite()
{
    // The answer that ends the wait in manage(); execution() goes on to create the file only on 1.
    Reponse_g = 1;
    unmanage("warningOverwrite");
}

void FenetreCatia::cancel_overwrite()
{
    Reponse_g = 2;
    unmanage("warningOverwrite");
}

// Reloads the file table and shows all of it, dropping the effect of an earlier file search.
void FenetreCatia::listeFileIhm()
{
    list_file(s);
    numFiles_ok = Tous(s.file_nbr);
    nbr_file_ok = s.file_nbr;
    Remplit(ListFiles, s.file_nom, numFiles_ok);
}

void FenetreCatia::listeModelIhm()
{
    const std::vector<int> rangs = Selectionnes(ListFiles);
    if (rangs.empty() || rangs[0] >= int(numFiles_ok.size())) return;
    setWindowCursor(true);
    // Translates the shown row into a table index, which then serves both file_ddn and file_nom,
    // two tables that run in parallel.
    const size_t i = size_t(numFiles_ok[size_t(rangs[0])]);
    s.file_ddcou = s.file_ddn[i];
    s.file_dscou = s.file_nom[i];
    fileTextField->setText(Q(s.file_dscou));
    modelTextField->clear();
    list_model(s);
    numModels_ok = Tous(s.model_nbr);
    nbr_model_ok = s.model_nbr;
    Remplit(ListModels, s.model_nom, numModels_ok);
    // The old filters belonged to a model of the previous file. With the list empty, execution()
    // stops at its message 22 until a model has been chosen and a filter selected.
    VideListe(ListFiltres);
    setWindowCursor(false);
}

void FenetreCatia::listeFiltreIhm(QListWidget* filtres)
{
    const std::vector<int> rangs = Selectionnes(ListModels);
    if (rangs.empty()) return;
    setWindowCursor(true);
    // Emptied before the read, so a model that cannot be read leaves no filters of the previous
    // one on show.
    VideListe(filtres);
    if (LitModeleChoisi(rangs[0])) {
        modelTextField->setText(Q(s.model_cou));
        Remplit(filtres, s.filtre_nom, Tous(s.filtre_nbr));
    }
    setWindowCursor(false);
}

void FenetreCatia::filtreModel()
{
    numModels_ok = Trouves(s.model_nom, modelFiltreTF);
    nbr_model_ok = int(numModels_ok.size());
    Remplit(ListModels, s.model_nom, numModels_ok);
    // The refill drops the model selection with its signals blocked, so no callback clears the
    // filters; it has to be done here.
    VideListe(ListFiltres);
}

void FenetreCatia::filtreFile()
{
    numFiles_ok = Trouves(s.file_nom, fileFiltreTF);
    nbr_file_ok = int(numFiles_ok.size());
    Remplit(ListFiles, s.file_nom, numFiles_ok);
    // A new file search loses the chosen file, so what was listed from it goes too: its models,
    // then their filters.
    VideListe(ListModels);
    VideListe(ListFiltres);
}

void FenetreCatia::listeModelFiltre(QLineEdit* recherche)
{
    // clear() does not emit returnPressed, hence the direct call that follows. With an empty text,
    // Trouves() keeps every model.
    recherche->clear();
    filtreModel();
}

// Runs one filter. execution() must already have opened the output and set filtre_cou and
// filtre_adc. The axes go first, then the filter is applied, and only then are the entities read,
// with EcritEntete() called before, between and after the two readings.
void FenetreCatia::transfert()
{
    EcritEntete(s);
    lect_axis(s);
    EcritEntete(s);
    app_filtre(s);
    lect_entity(s);
    EcritEntete(s);
    Message("\n\n  %s \n******************************************\n", 24);
    // The filter changed the model in the session: it is read again.
    int erreur = 0;
    gimdel(&s.NUM_M, &erreur);
    if (erreur) interceptErreur(s, erreur);
    s.mnum = 0;
    if (s.depuisCatia) {
        lire_model(s, erreur);
        s.mnum = 1;
        // Records whether the model came back: if it did not, the next execution() refuses to
        // start in the CATIA window.
        m_modeleCatiaLu = erreur == 0;
    } else {
        const std::vector<int> rangs = Selectionnes(ListModels);
        // Selects the same model again by its row and lists its filters into the tables anew, from
        // which the next pass of execution() takes its name and address. The widgets are not
        // refilled, so the user's selection stays.
        if (!rangs.empty()) LitModeleChoisi(rangs[0]);
    }
}

void FenetreCatia::execution()
{
    purgeMessage();
    const std::string nom = S(textFieldOutFile->text());
    // An empty name, or one ending in '/', names no file.
    if (nom.empty() || nom.back() == '/') {
        Message("\n  %s ? \n", 2);
        return;
    }
    const std::vector<int> rangs = Selectionnes(ListFiltres);
    if (rangs.empty()) {
        Message("\n  %s\n\n", 22);
        return;
    }
    // The CATIA window lists its context's filters even when its model could not be read: such
    // a transfer would write a file of heads only.
    if (s.depuisCatia && !m_modeleCatiaLu) {
        Message("\n  %s\n\n", 26);
        return;
    }
    if (SortieExiste(nom)) {
        create("TopLevel_g", "warningOverwrite");
        manage("*warningOverwrite");
        // 2 is a refusal and ends quietly, leaving the existing file untouched, because
        // CreeSortie() has not been called yet.
        if (Reponse_g == 2) return;
        if (Reponse_g != 1) {
            std::printf("erreur de warning!\n");
            return;
        }
    }
    if (!CreeSortie(s, nom)) {
        create("TopLevel_g", "warningImpossibleCreer");
        manage("warningImpossibleCreer");
        return;
    }
    setWindowCursor(true);
    Message("\n  %s ...\n", 27);
    // Row 0 excludes the others: when it is selected it is the only one run. Rows {2, 5} give two
    // passes, {0, 3} gives one pass on row 0, and {4} gives one on row 4. The ranks are sorted, so
    // testing the first is enough.
    const std::vector<int> passes = rangs.size() > 1 && rangs[0] != 0 ? rangs : std::vector<int>{rangs.front()};
    for (int rang : passes) {
        // The list shown and the table can differ in length: the CATIA window fills its list from
        // the context and the table from the model, and the table may be listed again between
        // passes. A rank past its end is skipped.
        if (rang >= s.filtre_nbr) continue;
        s.filtre_cou = s.filtre_nom[size_t(rang)];
        s.filtre_adc = s.filtre_adr[size_t(rang)];
        transfert();
    }
    // The output is opened once before the loop and closed once after it, so all passes write into
    // the same file. The failure test that follows therefore covers the whole run and gives one
    // message.
    FermeSortie(s);
    if (EcritureEchouee(s)) AfficheFormat(s, "\n  %s %s\n", s.Texte(16), nom.c_str());
    setWindowCursor(false);
}

FenetreCatia::FenetreCatia(SessionCatia& session) : s(session) {}

// Closing here deletes the widgets while m_application still exists, since members are destroyed
// only after this body. Qt widgets must not outlive the application object.
FenetreCatia::~FenetreCatia() { Ferme(); }

void FenetreCatia::Affiche(const char* texte)
{
    if (!zoneMessage) {
        // Before the zone is built and after Ferme() there is nowhere to write in the window, so
        // the text goes to the terminal.
        InterfaceTerminal().Affiche(texte);
        return;
    }
    QTextCursor c = zoneMessage->textCursor();
    // Inserted at the cursor with no line break added; the formats carry their own "\n". Setting
    // the cursor back makes the next text follow on and scrolls it into view.
    c.insertText(Q(texte));
    zoneMessage->setTextCursor(c);
    // A transfer runs inside a callback, with the event loop held up, so progress messages would
    // otherwise appear only at its end.
    zoneMessage->repaint();
}

// numero selects a text of the session, which fills the single %s the format must contain.
void FenetreCatia::Message(const char* format, int numero) { AfficheFormat(s, format, s.Texte(numero)); }

int FenetreCatia::Demarre(int, char**)
{
    const int fichiers = nbre_file(s);
    numFiles_ok.assign(size_t(std::max(fichiers, 0)), 0);
    if (!std::getenv("CATIAOVNPATH")) {
        std::fprintf(stderr, "Variable CATIAOVNPATH non definie.\n");
        return 1;
    }
    if (!std::getenv("LANG")) {
        std::fprintf(stderr, "Variable LANG non definie.\n");
        return 1;
    }
    // Has to come before OuvreShell(): creating a QApplication without a usable display ends the
    // process instead of returning an error.
    if (!VerifieAffichage("CATIAOVN")) return 1;
    s.depuisCatia = false;
    m_precedente = s.interface;
    // Taken before the shell is opened; until the message zone exists, Affiche() passes the texts
    // on to the terminal.
    s.interface = this;
    OuvreShell("CATIAOVN_Form");
    // Both file dialogs are built at the start and only shown or hidden later. The casts hold
    // because Description() makes a QFileDialog for these two names.
    FileSelDialog_g = static_cast<QFileDialog*>(create("TopLevel_g", "fileSelectionBoxDialog1"));
    ContextFileSelDialog_g = static_cast<QFileDialog*>(create("TopLevel_g", "contexteFileSelDialog"));
    listeFileIhm();
    return 0;
}

int FenetreCatia::DemarreCatia(int, char**)
{
    OuvreSessionCatia(true);
    const std::string chemin = CheminContexteFonction();
    ContexteFonction contexte;
    // The reason for an empty path, in which case LitContexteFonction() is not called and cannot
    // supply one.
    std::string raison = "HOME or USER is not set";
    if (chemin.empty() || !LitContexteFonction(chemin, contexte, raison)) {
        std::printf("Impossible to read the file : %s\n", chemin.c_str());
        std::printf("  (%s)\n", raison.c_str());
        return 1;
    }
    if (!VerifieAffichage("CATIAOVN")) return 1;
    s.depuisCatia = true;
    OuvreShell("catiaovnCAT");
    fileTextField->setText(Q(contexte.fichier));
    modelTextField->setText(Q(contexte.modele));
    s.mnum = 1;
    for (const std::string& f : contexte.filtres) ListFiltres->addItem(Q(f));
    const auto trouves = ListFiltres->findItems(Q(contexte.filtre), Qt::MatchExactly);
    // Preselects the context's current filter when it is in the list, so the user needs only an
    // output file to start.
    if (!contexte.filtre.empty() && !trouves.isEmpty()) trouves.front()->setSelected(true);
    // lire_model() gets no names as arguments, only the session, so file and model have to be
    // stored there before the call.
    s.file_ddcou = contexte.ddn;
    s.file_dscou = contexte.fichier;
    s.model_cou = contexte.modele;
    int erreur = 0;
    lire_model(s, erreur);
    if (erreur == 0) list_filtre(s);
    FileSelDialog_g = static_cast<QFileDialog*>(create("TopLevel_g", "fileSelectionBoxDialog1"));
    // From here on the interface's errors are written in the message zone; a model of the
    // context that could not be read is said there too, not only on the terminal.
    m_precedente = s.interface;
    s.interface = this;
    m_modeleCatiaLu = erreur == 0;
    if (erreur) Message("\n  %s\n\n", 26);
    return 0;
}

void FenetreCatia::Ferme()
{
    // Gives the session back its earlier interface only if this window still holds the place.
    // After a failed start, or on a second call, it does not, which makes Ferme() harmless to
    // repeat.
    if (s.interface == this) s.interface = m_precedente;
    m_precedente = nullptr;
    // Deleting the shell takes every form, field and dialog with it. The members below are plain
    // pointers into that tree and are set to null so that later null tests work.
    delete TopLevel_g;
    TopLevel_g = nullptr;
    zoneMessage = nullptr;
    textFieldOutFile = fileTextField = modelTextField = modelFiltreTF = fileFiltreTF = nullptr;
    ListFiles = ListModels = ListFiltres = nullptr;
    SaveContext = nullptr;
    FileSelDialog_g = ContextFileSelDialog_g = nullptr;
    s.depuisCatia = false;
    setWindowCursor(false);
}

int FenetreCatia::Lance(int argc, char** argv)
{
    const int statut = Demarre(argc, argv);
    // A failed start returns its status without entering the event loop, which would have no
    // window to close it.
    if (statut) return statut;
    return QApplication::exec();
}

int FenetreCatia::LanceCatia(int argc, char** argv)
{
    const int statut = DemarreCatia(argc, argv);
    if (statut) return statut;
    return QApplication::exec();
}

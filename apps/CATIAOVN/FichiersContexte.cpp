// The saved contexts of the decoder's full window (".covn"): the current CATIA file, model,
// model search text, selected filters and output name, one field a line.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "apps/CATIAOVN/AccesModele.h"
#include "apps/CATIAOVN/ContexteFonction.h"
#include "apps/CATIAOVN/FenetreCatiaovn.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "platform/cad/InterfaceCatiaV4.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"

namespace {

// A saved context holds a line for the head fields, one per filter and one for the output.
constexpr size_t kLigneContexteMax = 255;
// The five lines beside the filters are the file, the model, the search text, the filter count and
// the output name.
constexpr size_t kLignesContexteMax = 5 + kFiltresMax;

// The session's texts are in code page 1252 and Qt's are Unicode: Q converts on the way to a
// widget and S on the way back.
QString Q(const std::string& texte) { return QString::fromStdString(Cp1252VersUtf8(texte)); }
std::string S(const QString& texte) { return Utf8VersCp1252(texte.toStdString()); }

// Selects the entry of a list that shows a name; with notification or not.
void Selectionne(QListWidget* liste, const std::string& nom, bool notification)
{
    // The whole name must match, case included. Of several equal entries the first is taken, and
    // an unknown name leaves the selection as it was.
    const auto items = liste->findItems(Q(nom), Qt::MatchExactly);
    if (items.isEmpty()) return;
    if (notification) {
        items.front()->setSelected(true);
        return;
    }
    // The blocker lasts until the function returns, so the slots connected to the list do not see
    // this selection.
    const QSignalBlocker bloque(liste);
    items.front()->setSelected(true);
}

void VideListe(QListWidget* liste)
{
    const QSignalBlocker bloque(liste);
    liste->clear();
}

} // namespace

// The chosen file opened in the mode: read whole, or a new file started beside it.
bool FenetreCatia::OuvreContexte(const std::string& nom)
{
    // What an earlier opening left is dropped first: after a failure there are neither lines nor a
    // writer, and callers can rely on m_lu and m_ecriture.
    m_lignesLues.clear();
    m_lu = false;
    m_ecriture.reset();
    if (OpenFileMode_s == "r") {
        std::string raison;
        m_lu = LitLignesBornees(std::string(CheminHote(nom.c_str())), kLigneContexteMax, kLignesContexteMax,
                                m_lignesLues, raison);
        return m_lu;
    }
    m_ecriture = std::make_unique<FichierSortie>();
    // The writer is kept only when its file is open, which is the condition writeContexte tests.
    if (!m_ecriture->Ouvre(nom.c_str())) m_ecriture.reset();
    return m_ecriture != nullptr;
}

ContexteSauve LitContexteSauve(const std::vector<std::string>& lignes)
{
    ContexteSauve c;
    const size_t n = lignes.size();
    if (n > 0) c.fichier = lignes[0], c.champs = 1;
    if (n > 1) c.modele = lignes[1], c.champs = 2;
    if (n > 2) c.recherche = lignes[2], c.champs = 3;
    if (n < 4) return c;
    int k = -1;
    // A count that is no number, is negative or exceeds kFiltresMax ends the reading with champs
    // at 3, so the three head fields can still be used.
    if (std::sscanf(lignes[3].c_str(), "%d", &k) != 1 || k < 0 || k > kFiltresMax) return c;
    c.champs = 4;
    for (size_t i = 0; i < size_t(k) && 4 + i < n; ++i) c.filtres.push_back(lignes[4 + i]);
    if (c.filtres.size() < size_t(k)) return c;
    c.champs = 5;
    if (n > 4 + size_t(k)) c.sortie = lignes[4 + size_t(k)], c.champs = 6;
    return c;
}

// The inverse of LitContexteSauve, which finds the fields by line position: the order must change
// in both or in neither. The count comes before the filters because it tells the reader where the
// output name stands.
std::string TexteContexteSauve(const ContexteSauve& c)
{
    char compte[16];
    // Three filters give " 3"; the reader's %d skips the leading blank.
    std::snprintf(compte, sizeof compte, "%2d\n", int(c.filtres.size()));
    std::string t = c.fichier + "\n" + c.modele + "\n" + c.recherche + "\n" + compte;
    for (const std::string& f : c.filtres) t += f + "\n";
    return t + c.sortie + "\n";
}

// Shows the dialogue and runs a nested event loop until one of its two slots sets
// m_reponseContexte: 1 for ok, 2 for cancel. The caller sets OpenFileMode_s first, since the ok
// slot opens the file in that mode. An answer of 1 does not mean that the file opened.
int FenetreCatia::browseContexteFile()
{
    if (!ContextFileSelDialog_g) return 2;
    IsContext_g = 1;
    const char* dossier = std::getenv("COVN_CONTEXTPATH");
    ContextFileSelDialog_g->setDirectory(Q(dossier ? dossier : "."));
    ContextFileSelDialog_g->setNameFilter("*.covn");
    ModeSelectionContexte(OpenFileMode_s == "w");
    // Reset before the dialogue appears, or the answer to the previous one would end the wait at
    // once.
    m_reponseContexte = 0;
    manage("contexteFileSelDialog");
    while (m_reponseContexte == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    IsContext_g = 0;
    return m_reponseContexte;
}

void FenetreCatia::ok_contexteFileSelDialog()
{
    const QStringList choisis = ContextFileSelDialog_g->selectedFiles();
    // "piece" becomes "piece.covn", while "piece.covn" stays as it is.
    const std::string nom = i_extension(choisis.isEmpty() ? std::string() : S(choisis.front()), ".covn", 1);
    if (OuvreContexte(nom)) {
        ContextFile_g = nom;
    } else {
        AfficheFormat(s, "\n  %s %s\n", s.Texte(16), nom.c_str());
        // Without a current name the next sauveContexte asks for one instead of trying the file
        // that failed again.
        ContextFile_g.clear();
    }
    unmanage("contexteFileSelDialog");
    // Set on failure too: it releases the loop in browseContexteFile, whose callers then look at
    // m_lu or m_ecriture.
    m_reponseContexte = 1;
}

void FenetreCatia::cancel_contexteFileSelDialog()
{
    unmanage("contexteFileSelDialog");
    m_reponseContexte = 2;
}

void FenetreCatia::newContexte()
{
    VideListe(ListFiltres);
    textFieldOutFile->clear();
    modelFiltreTF->clear();
    VideListe(ListModels);
    purgeMessage();
    s.mnum = 0;
}

// Writes over the current context without asking; with no current name it goes through the
// dialogue of saveAsContexte.
void FenetreCatia::sauveContexte()
{
    if (!ContextFile_g.empty()) {
        AfficheFormat(s, "\n  %s \n", s.Texte(25));
        // OuvreContexte chooses between reading and writing by this mode, which may still be "r"
        // from the last ouvrirContexte.
        OpenFileMode_s = "w";
        if (OuvreContexte(ContextFile_g))
            writeContexte();
        else
            AfficheFormat(s, "\n  %s %s\n", s.Texte(16), ContextFile_g.c_str());
        return;
    }
    saveAsContexte();
}

void FenetreCatia::saveAsContexte()
{
    OpenFileMode_s = "w";
    if (browseContexteFile() == 1 && m_ecriture) writeContexte();
}

// Uses up the writer that OuvreContexte left: it is released at the end whether the writing
// succeeded or not, so another save needs another opening.
void FenetreCatia::writeContexte()
{
    if (!m_ecriture) return;
    ContexteSauve c;
    char ddn[8], nom[80];
    ChampCatia(ddn, 8, s.file_ddcou);
    int erreur = 0;
    gifdsn("MODEL  ", ddn, nom, &erreur);
    if (erreur) interceptErreur(s, erreur);
    // The name fills 80 characters without a terminator, hence the explicit length. On an error a
    // blank line of the same length holds its place, so that the fields after it keep their line
    // numbers.
    c.fichier = erreur ? std::string(80, ' ') : std::string(nom, 80);
    c.modele = s.model_cou;
    c.recherche = S(modelFiltreTF->text());
    for (int i = 0; i < ListFiltres->count(); ++i)
        if (ListFiltres->item(i)->isSelected()) c.filtres.push_back(S(ListFiltres->item(i)->text()));
    c.sortie = S(textFieldOutFile->text());
    // The output is completed only if the whole text was written; a failure of either step gives
    // the same message.
    const bool ecrit = m_ecriture->Ecrit(TexteContexteSauve(c).c_str()) && m_ecriture->Termine();
    if (!ecrit) AfficheFormat(s, "\n  %s %s\n", s.Texte(16), ContextFile_g.c_str());
    m_ecriture.reset();
}

// Restores the fields in the order in which they depend on each other: the file gives the list of
// models, the model read gives the list of filters, and only then can the filters be selected.
// Each stage runs only if champs says that its field was read.
void FenetreCatia::ouvrirContexte()
{
    OpenFileMode_s = "r";
    if (browseContexteFile() != 1 || !m_lu) return;
    const ContexteSauve c = LitContexteSauve(m_lignesLues);
    setWindowCursor(true);
    {
        const QSignalBlocker bloque(ListFiles);
        ListFiles->clearSelection();
    }
    VideListe(ListModels);
    VideListe(ListFiltres);
    purgeMessage();
    if (c.champs >= 1) {
        char nom[44], ddn[8];
        ChampCatia(nom, 44, c.fichier);
        int erreur = 0;
        gifddn("MODEL  ", nom, ddn, &erreur);
        if (erreur) gilerr(&erreur);
        std::string fichier = TexteCatia(nom, 44);
        // Only the letters a to z are raised; accented letters stay as they are. The raised name
        // serves for the list, the session and the text field.
        for (char& x : fichier)
            if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
        Selectionne(ListFiles, fichier, false);
        s.file_ddcou = erreur ? std::string() : TexteCatia(ddn, 8);
        s.file_dscou = fichier;
        fileTextField->setText(Q(fichier));
        // Needs the current document's DD name and name, both set just above.
        list_model(s);
        numModels_ok.clear();
        // No search text is applied at this point, so every index is kept: three models give 0, 1,
        // 2.
        for (int i = 0; i < s.model_nbr; ++i) numModels_ok.push_back(i);
        nbr_model_ok = s.model_nbr;
        const QSignalBlocker bloque(ListModels);
        for (const std::string& m : s.model_nom) ListModels->addItem(Q(m));
    }
    if (c.champs >= 2) {
        int erreur = 0;
        // A model still held in the session is deleted before the next one is read into it.
        if (s.mnum == 1) gimdel(&s.NUM_M, &erreur);
        s.mnum = 0;
        s.model_cou = c.modele;
        lire_model(s, erreur);
        // Without its model the context has no filters to offer: the restoring stops here, with
        // the file and its models shown and the cursor put back.
        if (erreur) {
            AfficheFormat(s, "\n  %s\n\n", s.Texte(26));
            setWindowCursor(false);
            return;
        }
        modelTextField->setText(Q(s.model_cou));
    }
    if (c.champs >= 3) {
        modelFiltreTF->setText(Q(c.recherche));
        // Selected silently, because the model was already read above.
        Selectionne(ListModels, c.modele, false);
        list_filtre(s);
        const QSignalBlocker bloque(ListFiltres);
        for (const std::string& f : s.filtre_nom) ListFiltres->addItem(Q(f));
    }
    // Unlike the other selections these notify, so the slots connected to the filter list run for
    // each. The filters are empty unless their count was read, so champs needs no test.
    for (const std::string& f : c.filtres) Selectionne(ListFiltres, f, true);
    if (c.champs >= 6) textFieldOutFile->setText(Q(c.sortie));
    setWindowCursor(false);
}

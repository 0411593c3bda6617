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
#include "apps/CATIAOVN/CatalogueCatia.h"
#include "apps/CATIAOVN/ContexteFonction.h"
#include "apps/CATIAOVN/DialogueTerminal.h"
#include "apps/CATIAOVN/FenetreCatiaovn.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "platform/cad/InterfaceCatiaV4.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"

std::string ContextFile_g;
std::string OpenFileMode_s = "r";
int IsContext_g = 0;

namespace {

// A saved context holds a line for the head fields, one per filter and one for the output.
constexpr size_t kLigneContexteMax = 255;
constexpr size_t kLignesContexteMax = 5 + kFiltresMax;

int g_reponseContexte = 0;
// The lines of the context chosen for reading, and the file chosen for writing.
std::vector<std::string> g_lignesLues;
bool g_lu = false;
std::unique_ptr<FichierSortie> g_ecriture;

QString Q(const std::string& texte) { return QString::fromStdString(Cp1252VersUtf8(texte)); }
std::string S(const QString& texte) { return Utf8VersCp1252(texte.toStdString()); }

// Selects the entry of a list that shows a name; with notification or not.
void Selectionne(QListWidget* liste, const std::string& nom, bool notification)
{
    const auto items = liste->findItems(Q(nom), Qt::MatchExactly);
    if (items.isEmpty()) return;
    if (notification) {
        items.front()->setSelected(true);
        return;
    }
    const QSignalBlocker bloque(liste);
    items.front()->setSelected(true);
}

void VideListe(QListWidget* liste)
{
    const QSignalBlocker bloque(liste);
    liste->clear();
}

// The chosen file opened in the mode: read whole, or a new file started beside it.
bool OuvreContexte(const std::string& nom)
{
    g_lignesLues.clear();
    g_lu = false;
    g_ecriture.reset();
    if (OpenFileMode_s == "r") {
        std::string raison;
        g_lu = LitLignesBornees(std::string(CheminHote(nom.c_str())), kLigneContexteMax, kLignesContexteMax,
                                g_lignesLues, raison);
        return g_lu;
    }
    g_ecriture = std::make_unique<FichierSortie>();
    if (!g_ecriture->Ouvre(nom.c_str())) g_ecriture.reset();
    return g_ecriture != nullptr;
}

} // namespace

ContexteSauve LitContexteSauve(const std::vector<std::string>& lignes)
{
    ContexteSauve c;
    const size_t n = lignes.size();
    if (n > 0) c.fichier = lignes[0], c.champs = 1;
    if (n > 1) c.modele = lignes[1], c.champs = 2;
    if (n > 2) c.recherche = lignes[2], c.champs = 3;
    if (n < 4) return c;
    int k = -1;
    if (std::sscanf(lignes[3].c_str(), "%d", &k) != 1 || k < 0 || k > kFiltresMax) return c;
    c.champs = 4;
    for (size_t i = 0; i < size_t(k) && 4 + i < n; ++i) c.filtres.push_back(lignes[4 + i]);
    if (c.filtres.size() < size_t(k)) return c;
    c.champs = 5;
    if (n > 4 + size_t(k)) c.sortie = lignes[4 + size_t(k)], c.champs = 6;
    return c;
}

std::string TexteContexteSauve(const ContexteSauve& c)
{
    char compte[16];
    std::snprintf(compte, sizeof compte, "%2d\n", int(c.filtres.size()));
    std::string t = c.fichier + "\n" + c.modele + "\n" + c.recherche + "\n" + compte;
    for (const std::string& f : c.filtres) t += f + "\n";
    return t + c.sortie + "\n";
}

int browseContexteFile()
{
    if (!ContextFileSelDialog_g) return 2;
    IsContext_g = 1;
    const char* dossier = std::getenv("COVN_CONTEXTPATH");
    ContextFileSelDialog_g->setDirectory(Q(dossier ? dossier : "."));
    ContextFileSelDialog_g->setNameFilter("*.covn");
    g_reponseContexte = 0;
    manage("contexteFileSelDialog");
    while (g_reponseContexte == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    IsContext_g = 0;
    return g_reponseContexte;
}

void ok_contexteFileSelDialog()
{
    const QStringList choisis = ContextFileSelDialog_g->selectedFiles();
    const std::string nom = i_extension(choisis.isEmpty() ? std::string() : S(choisis.front()), ".covn", 1);
    if (OuvreContexte(nom)) {
        ContextFile_g = nom;
    } else {
        AfficheFormat("\n  %s %s\n", g_str(16), nom.c_str());
        ContextFile_g.clear();
    }
    unmanage("contexteFileSelDialog");
    g_reponseContexte = 1;
}

void cancel_contexteFileSelDialog()
{
    unmanage("contexteFileSelDialog");
    g_reponseContexte = 2;
}

void newContexte()
{
    VideListe(ListFiltres);
    textFieldOutFile->clear();
    modelFiltreTF->clear();
    VideListe(ListModels);
    purgeMessage();
    mnum = 0;
}

void sauveContexte()
{
    if (!ContextFile_g.empty()) {
        AfficheFormat("\n  %s \n", g_str(25));
        OpenFileMode_s = "w";
        if (OuvreContexte(ContextFile_g))
            writeContexte();
        else
            AfficheFormat("\n  %s %s\n", g_str(16), ContextFile_g.c_str());
        return;
    }
    saveAsContexte();
}

void saveAsContexte()
{
    OpenFileMode_s = "w";
    if (browseContexteFile() == 1 && g_ecriture) writeContexte();
}

void writeContexte()
{
    if (!g_ecriture) return;
    ContexteSauve c;
    char ddn[8], nom[80];
    ChampCatia(ddn, 8, file_ddcou);
    int erreur = 0;
    gifdsn("MODEL  ", ddn, nom, &erreur);
    if (erreur) interceptErreur(erreur);
    c.fichier = erreur ? std::string(80, ' ') : std::string(nom, 80);
    c.modele = model_cou;
    c.recherche = S(modelFiltreTF->text());
    for (int i = 0; i < ListFiltres->count(); ++i)
        if (ListFiltres->item(i)->isSelected()) c.filtres.push_back(S(ListFiltres->item(i)->text()));
    c.sortie = S(textFieldOutFile->text());
    const bool ecrit = g_ecriture->Ecrit(TexteContexteSauve(c).c_str()) && g_ecriture->Termine();
    if (!ecrit) AfficheFormat("\n  %s %s\n", g_str(16), ContextFile_g.c_str());
    g_ecriture.reset();
}

void ouvrirContexte()
{
    OpenFileMode_s = "r";
    if (browseContexteFile() != 1 || !g_lu) return;
    const ContexteSauve c = LitContexteSauve(g_lignesLues);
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
        for (char& x : fichier)
            if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
        Selectionne(ListFiles, fichier, false);
        file_ddcou = erreur ? std::string() : TexteCatia(ddn, 8);
        file_dscou = fichier;
        fileTextField->setText(Q(fichier));
        list_model();
        numModels_ok.clear();
        for (int i = 0; i < model_nbr; ++i) numModels_ok.push_back(i);
        nbr_model_ok = model_nbr;
        const QSignalBlocker bloque(ListModels);
        for (const std::string& m : model_nom) ListModels->addItem(Q(m));
    }
    if (c.champs >= 2) {
        int erreur = 0;
        if (mnum == 1) gimdel(&NUM_M, &erreur);
        mnum = 0;
        model_cou = c.modele;
        lire_model(erreur);
        if (erreur) {
            AfficheFormat("\n  %s\n\n", g_str(26));
            setWindowCursor(false);
            return;
        }
        modelTextField->setText(Q(model_cou));
    }
    if (c.champs >= 3) {
        modelFiltreTF->setText(Q(c.recherche));
        Selectionne(ListModels, c.modele, false);
        list_filtre();
        const QSignalBlocker bloque(ListFiltres);
        for (const std::string& f : filtre_nom) ListFiltres->addItem(Q(f));
    }
    for (const std::string& f : c.filtres) Selectionne(ListFiltres, f, true);
    if (c.champs >= 6) textFieldOutFile->setText(Q(c.sortie));
    setWindowCursor(false);
}

/*
 * Measures item texts to widen list and combo boxes, gathers file names through NCFileSystem, and
 * wraps a few calls on the message queue, the cursor and typed names. Both width functions share
 * one template, which takes the control and a small reader for its item texts. The functions keep
 * no state of their own here, though the cursor pair acts on Qt's application-wide stack of
 * override cursors.
 */
#include "ui/controls/UtilitairesControles.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>
#include <memory>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FileMessages.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The reader hides the one difference between the two controls, GetText against GetLBText; count,
// window handle and device context are asked of both in the same way.
template <class Controle, class Lecture>
int LargeurMax(Controle& controle, Lecture lit)
{
    // Without a window there is nothing to measure on, so the width is 0 and the callers that
    // widen leave the control alone.
    if (!controle.GetSafeHwnd()) return 0;
    CClientDC dc(&controle);
    int largeur = 0;
    for (int i = 0; i < controle.GetCount(); ++i) {
        CString texte;
        lit(i, texte);
        largeur = std::max(largeur, int(dc.GetTextExtent(texte).cx));
    }
    return largeur;
}

} // namespace

int LargeurMaxListBox(CListBox& liste)
{
    return LargeurMax(liste, [&](int i, CString& t) { liste.GetText(i, t); });
}

int LargeurMaxComboBox(CComboBox& combo)
{
    return LargeurMax(combo, [&](int i, CString& t) { combo.GetLBText(i, t); });
}

void AjusteLargeurListBox(CListBox& liste)
{
    const int largeur = LargeurMaxListBox(liste);
    if (largeur > liste.GetHorizontalExtent()) liste.SetHorizontalExtent(largeur);
}

void AjusteLargeurComboBox(CComboBox& combo)
{
    const int largeur = LargeurMaxComboBox(combo);
    if (largeur > combo.GetDroppedWidth()) combo.SetDroppedWidth(UINT(largeur));
}

// With "*.png;*.jpg" the first pass finds the separator at 5 and takes "*.png", the second starts
// at 6, finds none and takes the rest before leaving the loop.
CStringList* ListeFichiersFiltres(const CString& dossier, const CString& motifs, int masque, bool recursif)
{
    auto* resultat = new CStringList(10);
    NCFileSystem systeme(true);
    int debut = 0;
    for (;;) {
        const int fin = motifs.Find(';', debut);
        CString motif = fin < 0 ? motifs.Mid(debut) : motifs.Mid(debut, fin - debut);
        // "a;;b" therefore also lists "*.*" between its two patterns, as does a trailing ";" at
        // the end.
        if (motif.IsEmpty()) motif = "*.*";
        // Folder and pattern are joined as they stand, so the folder must bring its own final
        // separator. Each call adds to the same list.
        systeme.ListeFichiers(dossier + motif, masque, recursif, resultat);
        if (fin < 0) break;
        debut = fin + 1;
    }
    return resultat;
}

int ListeTextures(const CUser& utilisateur, CStringList& liste)
{
    liste.RemoveAll();
    liste.AddTail(GetMessage(2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_TEXTURE, MsgGeneral::AUCUNE_TEXTURE));
    NCFileSystem systeme(true);
    // The list returned by this form of the call is deleted here once its names are copied.
    std::unique_ptr<CStringList> fichiers(
        systeme.ListeFichiers(utilisateur.GetRepertoire(REPERTOIRE_TEXTURES) + "*.*", 128, true));
    int nombre = 0;
    for (POSITION p = fichiers->GetHeadPosition(); p; ++nombre)
        liste.AddTail(NCFileSystem::GetNomFichier(fichiers->GetNext(p)));
    // The one added is the catalogue text at the head: three files give 4, an empty folder 1.
    return nombre + 1;
}

int TraiteMessagesEnAttente()
{
    AfxPompeMessages();
    return 0;
}

// The high word of GetQueueStatus tells what is in the queue now, the low word only what arrived
// since the last call; hence the shift.
bool IsClicSouris() { return (GetQueueStatus(QS_MOUSEBUTTON) >> 16) & QS_MOUSEBUTTON; }

void CurseurAttente() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

// Override cursors stack, so a single restore would leave the wait cursor after nested calls to
// CurseurAttente; the loop empties the stack, whoever pushed onto it.
void RestaureCurseur()
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool IsNomFeuilleSur(const CString& nom)
{
    if (nom.IsEmpty() || nom == "." || nom == "..") return false;
    for (int i = 0; i < nom.GetLength(); ++i) {
        // Where char is signed, accented bytes would be negative and fall under the test for
        // control characters without this cast.
        const unsigned char c = static_cast<unsigned char>(nom[i]);
        if (c < 32 || c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
            c == '|')
            return false;
    }
    // Windows drops a final space or dot from a name, so "essai." would end up naming another file
    // than the one typed.
    return nom.Right(1) != " " && nom.Right(1) != ".";
}

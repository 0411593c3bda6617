/*
 * Asks for one or more files and keeps their paths in m_chemins, which the getters read. DoModal
 * tries a scripted answer first, gives up when there is no display, and only then opens Qt's
 * dialog with the filters from FiltresQt. The name getters look at the first path and give empty
 * strings before DoModal or after a cancel; GetStartPosition and GetNextPathName walk the whole
 * list.
 */
#include "platform/ui/CFileDialog.h"

#include <algorithm>

#include <QFileDialog>
#include <QStringList>

#include "platform/mfc/CStringList.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/PositionsListe.h"
#include "platform/ui/TexteQt.h"
#include "platform/win32/WinFile.h"

// The title and initial folder in m_ofn are bare pointers, so strings set there must live until
// DoModal returns. lpszDefExt comes without its dot.
CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOuvrir(bOpenFileDialog), m_strExtension(lpszDefExt ? lpszDefExt : ""),
      m_strFichier(lpszFileName ? lpszFileName : ""), m_strFiltre(lpszFilter ? lpszFilter : ""), m_pParent(pParentWnd)
{
    m_ofn.Flags = dwFlags;
}

int CFileDialog::DoModal()
{
    m_chemins.clear();
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    if (NCRepondeurBoites* repondeur = systeme.GetRepondeur()) {
        CString chemin = m_strFichier;
        const int r = repondeur->ChoisitFichier(m_bOuvrir != FALSE, m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "", chemin);
        // A negative answer leaves the question open and the normal path goes on. IDOK with an
        // empty path counts as a cancel.
        if (r >= 0) {
            if (r == IDOK && !chemin.IsEmpty()) m_chemins.push_back(chemin);
            return m_chemins.empty() ? IDCANCEL : IDOK;
        }
    }
    if (systeme.IsSansAffichage()) return IDCANCEL;
    QStringList filtres;
    for (const CString& f : FiltresQt(m_strFiltre, m_strExtension)) filtres << QtDeTexte(f);
    QWidget* parent = m_pParent ? m_pParent->GetWidgetExterieur() : nullptr;
    const QString titre = QtDeTexte(m_ofn.lpstrTitle);
    // Host paths are UTF-8.
    const QString depart = QtCheminHote(m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : m_strFichier.c_str());
    const QString filtre = filtres.join(";;");
    QStringList choisis;
    if (m_bOuvrir && (m_ofn.Flags & OFN_ALLOWMULTISELECT))
        choisis = QFileDialog::getOpenFileNames(parent, titre, depart, filtre);
    else if (m_bOuvrir)
        choisis << QFileDialog::getOpenFileName(parent, titre, depart, filtre);
    else
        choisis << QFileDialog::getSaveFileName(parent, titre, depart, filtre);
    systeme.RelanceException();
    for (const QString& c : choisis) {
        // Qt reports a cancelled single choice as an empty string.
        if (c.isEmpty()) continue;
        CString chemin = CheminChoisi(c);
        // Only the bare name is searched for a dot, so dotted folders do not count: with "txt",
        // C:\v1.2\notes becomes C:\v1.2\notes.txt, while notes.dat stays as it is.
        if (!m_bOuvrir && !m_strExtension.IsEmpty() && NomFichierSansDossier(chemin).Find('.') < 0)
            chemin += "." + m_strExtension;
        m_chemins.push_back(chemin);
    }
    return m_chemins.empty() ? IDCANCEL : IDOK;
}

CString CFileDialog::CheminChoisi(const QString& hote) { return CheminWindows(hote.toUtf8().constData()); }

std::vector<CString> CFileDialog::FiltresQt(const CString& filtre, const CString& extension)
{
    // "Name|patterns|..." becomes Qt's "Name (patterns)", ...
    std::vector<CString> filtres;
    CString reste = filtre;
    // Each turn takes a name and its patterns, both closed by a bar. "Text|*.txt;*.log|All|*.*||"
    // gives "Text (*.txt *.log)", then "All (*.*)"; the "|" left over has no second bar and ends
    // the loop.
    while (!reste.IsEmpty()) {
        const int a = reste.Find('|');
        if (a < 0) break;
        const int b = reste.Find('|', a + 1);
        if (b < 0) break;
        CString motifs = reste.Mid(a + 1, b - a - 1);
        motifs.Replace(';', ' ');
        const CString nom = reste.Left(a);
        if (a > 0) filtres.push_back(nom.Find("(" + motifs + ")") >= 0 ? nom : nom + " (" + motifs + ")");
        reste = reste.Mid(b + 1);
    }
    // A filter ".txt" with extension "txt" gives ".txt (*.txt)", then "All files (*)".
    if (filtres.empty() && !extension.IsEmpty()) {
        const CString motif = "*." + extension;
        filtres.push_back((filtre.IsEmpty() ? motif : filtre) + " (" + motif + ")");
        filtres.push_back("All files (*)");
    }
    return filtres;
}

CString CFileDialog::NomFichierSansDossier(const CString& chemin)
{
    // ReverseFind gives -1 for a missing separator, so the larger result is the last one of either
    // kind.
    const int barre = std::max(chemin.ReverseFind('\\'), chemin.ReverseFind('/'));
    return barre >= 0 ? chemin.Mid(barre + 1) : chemin;
}

CString CFileDialog::GetFileName() const { return NomFichierSansDossier(GetPathName()); }

// Only the last dot counts: a.tar.gz has extension gz and title a.tar.
CString CFileDialog::GetFileExt() const
{
    const CString nom = GetFileName();
    const int point = nom.ReverseFind('.');
    return point >= 0 ? nom.Mid(point + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    const CString nom = GetFileName();
    const int point = nom.ReverseFind('.');
    return point >= 0 ? nom.Left(point) : nom;
}

POSITION CFileDialog::GetStartPosition() const { return PremierePosition(m_chemins); }

CString CFileDialog::GetNextPathName(POSITION& pos) const { return ElementSuivant(m_chemins, pos); }

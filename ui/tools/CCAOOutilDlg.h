#pragma once
// The base of the milling CAD-file sub-dialogs (2-D drawings and 3-D bodies): the mode that
// says which page's part they edit and which user folder its file lives in, the part asked
// from the owning page on every event, the file chosen in an open-file dialog, and the
// layer lists.
#include <functional>
#include <set>

#include "ui/tools/CFormeDlg.h"

class CListBox;
class NCPiece;

class CCAOOutilDlg : public COutilsDlgPage {
public:
    int GetMode() const { return m_nMode; }

protected:
    explicit CCAOOutilDlg(int mode) : m_nMode(mode) {}

    // Mode 0 a tool of the library's folder (user folder 9); holders and extensions name
    // their files in the CAD folder of holders (3).
    int Dossier() const { return m_nMode == 0 ? 9 : 3; }
    // The owning page's part when it is of the class T; null otherwise.
    template <class T>
    T* Objet() const
    {
        CPorteFormes* porte = GetPorteFormes();
        return porte ? dynamic_cast<T*>(porte->GetObjetForme()) : nullptr;
    }
    // The owning page has the host rewrite its row.
    void Notifie();
    // The open-file dialog of CAD files, started in the part's folder; true with the full
    // path chosen, false when it was cancelled.
    bool ChoisitFichier(CString& chemin);
    // The layers of the selected entries of a list ("%d" texts).
    static std::set<int> CouchesChoisies(CListBox* liste);
    // Empties a list, then adds the layers the model uses (none without a model), selecting
    // those `choisie` answers true for.
    static void RemplitCouches(CListBox* liste, NCPiece* piece, const std::function<bool(int)>& choisie);

private:
    int m_nMode;
};

#pragma once
// The export of the object picked in a scene to a file of the user's export folder (dialog
// 501): STL (binary or text) or VRML of the picked object's facets, a kit body file of a
// machined stock, the profile of a turned stock, the contour of a stock as IGES, or the
// Z-buffer stock under the picked point; the formats offered follow the scene's display class
// and the object's kind. Every format is written to a temporary file of the folder renamed
// over the target once written, so a failed export leaves no file and says why.
#include <vector>

#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class NCAttribut;
class NCGammeBrut;
class NCObjetGraphique;

class CSceneDlgExportObj : public CDialog {
public:
    enum {
        IDD = 501,
        IDC_LIBELLE_NOM = 1975,
        IDC_NOM = 1976,
        IDC_LIBELLE_FORMAT = 1977,
        IDC_FORMAT = 1978,
        IDC_LIBELLE_RESOLUTION = 2511,
        IDC_RESOLUTION = 2512,
        IDC_POSITION = 2580
    };
    // Format codes of the list's entries.
    enum { STL_BINAIRE = 1, STL_TEXTE = 2, VRML = 3, CORPS_KIT = 4, PROFIL_TOURNAGE = 5, IGES = 6, ZBUFFER = 0 };

    // The picked point of a Z-buffer display (grids' space), the pick number, the display
    // object picked, the scene's display class and the picked attribute (or none).
    CSceneDlgExportObj(const NCVecteur3D& pointZBuffer, int selection, NCObjetGraphique* objet, int classe,
                       NCAttribut* attribut, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The codes of the format entries, in list order.
    const std::vector<int>& GetFormats() const { return m_formats; }
    // The file written by the last OK, empty when none.
    const CString& GetFichierEcrit() const { return m_sEcrit; }

private:
    // The extension of the chosen format; empty when none is chosen.
    CString Extension() const;
    // Writes the object through a temporary file; false (after its warning) when there was
    // nothing to write or the file could not be written.
    bool Ecrit(const CString& chemin, const CString& extension, int code);
    // Writes the object to that path; false, with the warning's key in avertissement, when
    // there was nothing to write.
    bool EcritFormat(const CString& chemin, const CString& extension, int code, int& avertissement);
    // The plan's turned stock the picked stock stands for; none when it does not turn.
    NCGammeBrut* GetBrutTourne() const;
    void AjouteFormat(int entree, int code);

    NCVecteur3D m_pointZBuffer;
    int m_nSelection;
    NCObjetGraphique* m_pObjet;
    int m_nClasse;
    NCAttribut* m_pAttribut;
    std::vector<int> m_formats;
    CComboBox m_format;
    CComboBox m_resolution;
    CString m_sEcrit;
};

#pragma once
// One cut plane: an oriented plane with the way the user chose it, how the objects it cuts
// are shown (appearance, colour, display type), the stock it belongs to and, at run time,
// the frames carrying it onto the other stocks. Saved as one text line.
#include "core/colours/NCCouleur.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCObjetFile.h"
#include "core/geometry/NCPln.h"

class NCPlansCoupe : public NCObjetFile {
public:
    // Defaults: normal mode 4, position mode 1, appearance 0 (cut), display type 2, the
    // colour an own copy of palette entry 48.
    NCPlansCoupe();
    // The editor's preview plane: appearance 3 (none), black own colour.
    NCPlansCoupe(const NCVecteur3D& point, const NCVecteur3D& normale);
    NCPlansCoupe(const NCPlansCoupe& autre);
    NCPlansCoupe& operator=(const NCPlansCoupe& autre);
    ~NCPlansCoupe() override;

    // "%f %f %f, %f %f %f, %d %d %d %d %d %d %d %d": point, normal, normal mode, position
    // mode, appearance, packed RGB, display type, stock index, number, all stocks.
    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;

    void SetNormale(int mode, const NCVecteur3D& normale);
    void SetPosition(int mode, const NCVecteur3D& point);
    void SetAspect(int aspect) { m_nAspect = aspect; }
    void SetNumero(int numero) { m_nNumero = numero; }
    void SetIndiceBrut(int indice) { m_nIndiceBrut = indice; }
    void SetCouleur(const NCCouleur& couleur) { m_couleur = couleur; }
    void SetTypeAff(int type) { m_nTypeAff = type; }
    void SetTousBruts(bool tous) { m_bTousBruts = tous; }
    void SetIdentifiantBrut(int identifiant) { m_nIdentifiantBrut = identifiant; }

    NCVecteur3D GetPoint() const { return m_plan.GetPoint(); }
    NCVecteur3D GetNormale() const { return m_plan.GetNormale(); }
    const NCPln& GetPlan() const { return m_plan; }
    int GetNumero() const { return m_nNumero; }
    int GetModeNormale() const { return m_nModeNormale; }
    int GetModePosition() const { return m_nModePosition; }
    int GetAspect() const { return m_nAspect; }
    const NCCouleur& GetCouleur() const { return m_couleur; }
    int GetTypeAff() const { return m_nTypeAff; }
    int GetIndiceBrut() const { return m_nIndiceBrut; }
    bool IsTousBruts() const { return m_bTousBruts; }
    int GetIdentifiantBrut() const { return m_nIdentifiantBrut; }
    // The plane the cut-plane editor has selected (1) or not (0); never saved.
    int GetSelection() const { return m_nSelection; }
    void SetSelection(int selection) { m_nSelection = selection; }
    // One frame a stock index, from the plane's own stock to that one.
    NCListeTabFixe<NCRepere3D>& GetReperes() { return m_reperes; }

private:
    int m_nNumero = 0;
    int m_nModeNormale = 4;
    int m_nModePosition = 1;
    int m_nAspect = 0;
    NCCouleur m_couleur;
    int m_nTypeAff = 2;
    NCPln m_plan;
    int m_nIndiceBrut = 0;
    bool m_bTousBruts = false;
    int m_nIdentifiantBrut = 0;
    NCListeTabFixe<NCRepere3D> m_reperes{100};
    int m_nSelection = 0;
};

// Number of planes of the list with the given appearance.
int CompteParAspect(int aspect, NCListeTabFixe<NCPlansCoupe>& plans);

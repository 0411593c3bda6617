#pragma once
// The main frame's toolbars as the user customises them: the button sets' bars with the
// buttons the user put into them and the user's own bars, each with its images cut from the
// button sets' strips at the frame's size, and which bars are shown. The state is stored per
// user in HKCU (<program key><user>\Toolbars, value "Barres") and put back at every login;
// none stored gives the button sets' default bars, shown or hidden as the frame makes them.
#include <map>
#include <memory>
#include <vector>

#include <QImage>

#include "platform/ui/SECToolBarSheet.h"

class CMainFrame;

class NCBarresCadre : public SECGestionBarres {
public:
    // The ids of the user's bars, from this one on.
    static constexpr UINT PREMIER_ID = 59500;
    static constexpr const char* VALEUR = "Barres";

    explicit NCBarresCadre(CMainFrame& cadre);
    ~NCBarresCadre() override;

    std::vector<CToolBar*> GetBarres() override;
    CToolBar* CreeBarre(const CString& nom) override;
    bool AjouteBouton(CToolBar& barre, UINT commande, int position) override;
    void ReinitialiseBarre(CToolBar& barre) override;
    void MontreBarre(CToolBar& barre, bool montre) override;
    void RenommeBarre(CToolBar& barre, const CString& nom) override;
    QIcon IconeCommande(UINT commande) override;
    CString DescriptionCommande(UINT commande) override;
    Options GetOptions() override;
    void SetOptions(const Options& options) override;

    // One bar's stored state.
    struct Etat {
        UINT id = 0;
        bool visible = true;
        std::vector<UINT> boutons;
        CString nom;
    };
    // The state as text, a line a bar: "<id> <0|1> <commands joined by ',' or -> <name>".
    static CString Ecrit(const std::vector<Etat>& etats);
    // False, the list untouched, for a text that is not such lines.
    static bool Lit(const CString& texte, std::vector<Etat>& etats);
    static CString GetCleRegistre();

    // The bars' state written under the user's key: the user's bars, the bars whose buttons
    // changed and those shown or hidden against the frame's default. Read back and applied
    // (the user's bars of a former user go first, the others take their defaults).
    void Sauve();
    void Charge();
    // The images of the bars whose buttons are not the default ones, again at the frame's
    // size (after a change of size).
    void RafraichitImages();
    const std::vector<std::unique_ptr<CToolBar>>& GetBarresUtilisateur() const { return m_utilisateur; }

private:
    bool IsPersonnalisee(CToolBar& barre);
    // What Sauve writes: a user's bar, changed buttons or a visibility not the default one.
    bool IsAStocker(CToolBar& barre);
    static bool IsMontree(const CToolBar& barre);
    std::vector<UINT> BoutonsDefaut(CToolBar& barre) const;
    // The buttons given to the bar, with their images from the button sets' strips.
    void AppliqueBoutons(CToolBar& barre, const std::vector<UINT>& boutons);
    static std::vector<UINT> Boutons(const CToolBar& barre);
    // A command's image at the frame's size; a null image when no button set has it.
    QImage Image(UINT commande);
    void Supprime(std::unique_ptr<CToolBar>& barre);

    CMainFrame& m_cadre;
    std::vector<std::unique_ptr<CToolBar>> m_utilisateur;
    // The images by command, for the small (false) and the large size.
    std::map<bool, std::map<UINT, QImage>> m_images;
    bool m_bRelief = true;
};

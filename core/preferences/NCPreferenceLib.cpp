/*
 * Loads or writes the whole preference file through a single Echange: NCFile decides the direction
 * of each call, and IsLecture guards the steps that belong to reading alone. The object owns four
 * helpers, made in the constructor and freed in the destructor, whose contents fill chapters of
 * their own. PreferencesCourantes points to the object used by the whole process, and SetCourantes
 * and the destructor together keep it from pointing to a deleted one.
 */
#include "core/preferences/NCPreferenceLib.h"

#include "core/colours/NCPaletteCouleur.h"
#include "core/colours/TexRead.h"
#include "core/preferences/NCPreferenceDebug.h"
#include "core/preferences/NCTolDefautLib.h"

// Built during static initialisation, so the constructor must not depend on globals of other
// source files that need run-time construction: their order is unspecified.
NCPreferenceLib* PreferencesCourantes = new NCPreferenceLib;

NCPreferenceLib::NCPreferenceLib()
    : NCFile("Preference utilisateur", "0.2"), m_pEvenements(new NCListeTabFixe<NCEvenement>),
      m_pPalette(new NCPaletteCouleur), m_pTolDefaut(new NCTolDefautLib), m_pDebug(new NCPreferenceDebug)
{
}

NCPreferenceLib::~NCPreferenceLib()
{
    // The getters hand out these raw pointers, so a pointer kept by a caller dies with this
    // object.
    delete m_pPalette;
    delete m_pTolDefaut;
    delete m_pEvenements;
    delete m_pDebug;
    // Covers a direct delete of the current object. When SetCourantes does the deleting, the
    // global already points to the new object and is left alone.
    if (PreferencesCourantes == this) PreferencesCourantes = nullptr;
}

void NCPreferenceLib::SetCourantes(NCPreferenceLib* preferences)
{
    // Without this test the object would be deleted while remaining current.
    if (PreferencesCourantes == preferences) return;
    NCPreferenceLib* ancien = PreferencesCourantes;
    // The pointer moves before the delete; in the other order the old object's destructor would
    // still find itself current and set the global to null.
    PreferencesCourantes = preferences;
    delete ancien;
}

int NCPreferenceLib::SauveSous(const CString&) { return 5; }

void NCPreferenceLib::EchangeCouchesCAO2D(NCFile& fichier)
{
    // These keys open no section of their own: they land in the one the caller has opened,
    // "programme".
    fichier.EchangeNonSigne("outil cao2D layer coupant", m_nCoucheCoupant);
    fichier.EchangeNonSigne("outil cao2D layer non coupant", m_nCoucheNonCoupant);
    fichier.EchangeNonSigne("outil cao2D layer ralonge", m_nCoucheRallonge);
    fichier.EchangeEntier("outil cao2D direction", m_nDirectionOutilCAO2D);
}

int NCPreferenceLib::Echange(NCFile& fichier)
{
    const bool lecture = fichier.IsLecture();

    fichier.EchangeSection("general");
    fichier.EchangeBooleen("Workspace", m_bWorkspace);
    fichier.EchangeBooleen("All Users", m_bAllUsers);
    fichier.EchangeBooleen("Toolbars Child", m_bToolbarsChild);
    fichier.SautLignes(1);

    fichier.EchangeSection("couleur defaut v8.0");
    // A reference to the palette's own table, so reading fills the palette directly.
    NCTab<NCCouleurBase>& palette = m_pPalette->GetTab();
    fichier.EchangeListe("couleur", palette);
    // Version 0.1 files get both coefficients forced to 1 over the whole palette, including
    // colours absent from the file: one stored with 0.2 and 0.3 ends at 1.0 and 1.0.
    if (lecture && fichier.GetVersionFichier() == "0.1") {
        for (int i = 0; i < NCPaletteCouleur::NOMBRE_COULEURS; ++i) {
            NCCouleurBase* c = m_pPalette->GetCouleurPtr(i);
            c->SetDiffus(1.0f);
            c->SetSpeculaire(1.0f);
        }
    }
    fichier.SautLignes(1);

    fichier.EchangeSection("tolerance defaut");
    m_pTolDefaut->Echange(fichier);
    // Values read from the file bypass the clamp of SetTolerance, so they are checked here before
    // use.
    if (lecture) m_pTolDefaut->Valide();
    fichier.SautLignes(1);

    fichier.EchangeSection("affichage");
    fichier.EchangeBooleen("fenetre opengl image", m_bFenetreOpenGLImage);
    fichier.EchangeBooleen("affichage simple", m_bAffichageSimple);
    fichier.EchangeBooleen("affichage repere RGB", m_bRepereRGB);
    fichier.EchangeBooleen("carte opengl", m_bCarteOpenGL);
    fichier.EchangeBooleen("use opengl extensions", m_bExtensionsOpenGL);
    fichier.SautLignes(1);

    fichier.EchangeSection("param rendu realiste");
    fichier.EchangeBooleen("ombre_v8", m_bOmbre);
    fichier.EchangeBooleen("display list", m_bDisplayList);
    fichier.EchangeNonSigne("index lumiere realliste", m_nIndexLumiereRealiste);
    fichier.SautLignes(1);

    fichier.EchangeSection("programme");
    fichier.EchangeBooleen("mode passant", m_bModePassant);
    fichier.EchangeBooleen("mode batch", m_bModeBatch);
    fichier.EchangeBooleen("couleur fond degrade", m_bCouleurFondDegrade);
    fichier.EchangeBooleen("affichage vues iso", m_bVuesIso);
    fichier.EchangeBooleen("affichage traj filaire", m_bTrajFilaire);
    fichier.SautLignes(1);
    EchangeCouchesCAO2D(fichier);
    fichier.EchangeBooleen("Parcours Texte en ARBEL", m_bParcoursTexteArbel);
    fichier.EchangeBooleen("Parcours Texte en FENNIC", m_bParcoursTexteFennic);
    fichier.EchangeBooleen("Parcours Texte en DELLOW", m_bParcoursTexteDellow);
    fichier.EchangeBooleen("Parcours Texte en CORVIN", m_bParcoursTexteCorvin);
    fichier.SautLignes(1);

    fichier.EchangeSection("Options de grandes icones");
    // Stored as integers: a 5 in the file stays 5, and the getters test for non-zero.
    fichier.EchangeEntier("Grandes Icones pour les toolbars", m_nGrandesIconesToolbars);
    fichier.EchangeEntier("Grandes Icones pour les arbres", m_nGrandesIconesArbres);
    fichier.SautLignes(1);

    fichier.EchangeSection("Filtres");
    fichier.EchangeChaine("Filtre programme", m_sFiltreProgramme);
    fichier.EchangeChaine("Filtre modele", m_sFiltreModele);
    // Colours activate their textures again when next drawn.
    if (lecture) ListeTexturesPartagees.Vide();
    fichier.SautLignes(1);

    fichier.EchangeSection("Controle Vue 3D");
    m_pEvenements->EchangeProfil(fichier);
    fichier.SautLignes(1);

    fichier.EchangeSection("preference debug");
    m_pDebug->Echange(fichier);
    return 4;
}

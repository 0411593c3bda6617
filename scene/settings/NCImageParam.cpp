/*
 * Decides during a run when a picture is taken, and saves the settings behind that decision.
 * IsImage receives the present position, tests four rules in a fixed order and stops at the first
 * that holds, noting the record in m_nDerniereCapture. Its counters live from call to call, so a
 * run that must start from zero needs Initialise(false) first. A replaceable function gives access
 * to the current settings.
 */
#include "scene/settings/NCImageParam.h"

#include "core/files/NCFile.h"
#include "services/paths/CheminsUtilisateur.h"

NCImageParam& NCImageParam::operator=(const NCImageParam& autre)
{
    if (&autre == this) return *this;
    m_bChangementOutil = autre.m_bChangementOutil;
    m_bImageCode = autre.m_bImageCode;
    m_sCode = autre.m_sCode;
    m_bMotEntier = autre.m_bMotEntier;
    m_bPasBloc = autre.m_bPasBloc;
    m_nPasBloc = autre.m_nPasBloc;
    m_bPasRafraichissement = autre.m_bPasRafraichissement;
    m_nPasRafraichissement = autre.m_nPasRafraichissement;
    m_bPasAlarme = autre.m_bPasAlarme;
    m_nPasAlarme = autre.m_nPasAlarme;
    m_sNomFichier = autre.m_sNomFichier;
    m_nDelai = autre.m_nDelai;
    m_bPasImage = autre.m_bPasImage;
    m_nPasImage = autre.m_nPasImage;
    m_nIndiceCompresseur = autre.m_nIndiceCompresseur;
    m_nQualite = autre.m_nQualite;
    m_sCompresseur = autre.m_sCompresseur;
    // The last capture is copied, but the line base, the last programme and the two counters are
    // not, so this object keeps its own progress.
    m_nDerniereCapture = autre.m_nDerniereCapture;
    return *this;
}

bool NCImageParam::IsCapture() const
{
    return m_bChangementOutil || m_bImageCode || m_bMotEntier || m_bPasBloc || m_bPasAlarme || m_bPasRafraichissement;
}

bool NCImageParam::IsEnregistrement() const
{
    // These are the four switches IsImage tests; IsCapture adds the code and whole-word ones.
    return m_bChangementOutil || m_bPasAlarme || m_bPasBloc || m_bPasRafraichissement;
}

void NCImageParam::Initialise(bool garde)
{
    if (garde) return;
    m_nLigneBase = 0;
    m_nDernierProgramme = 0;
    m_nCompteurAlarme = 0;
    m_nCompteurRafraichissement = 0;
}

bool NCImageParam::IsImage(const NCPositionImage& p)
{
    if (m_bChangementOutil && p.changementOutil) {
        // The top bit sets a tool-change capture apart from the others: record 5 is stored as
        // 0x80000005, a negative int.
        m_nDerniereCapture = int(uint32_t(p.record) | 0x80000000u);
        return true;
    }
    if (m_bPasAlarme && int(m_nPasAlarme) == m_nCompteurAlarme) {
        m_nCompteurAlarme = 0;
        m_nDerniereCapture = p.record;
        return true;
    }
    if (m_bPasBloc) {
        // A new programme restarts the base at 0 and takes no picture by this rule on that call;
        // the refresh rule below can still take one.
        if (p.programme != m_nDernierProgramme) {
            m_nDernierProgramme = p.programme;
            m_nLigneBase = 0;
        } else if (p.ligne - m_nLigneBase + 1 > int(m_nPasBloc)) {
            m_nLigneBase = p.ligne;
            m_nDernierProgramme = p.programme;
            m_nDerniereCapture = p.record;
            return true;
        }
    }
    // The counter moves only on calls where a display is due and no earlier rule has returned.
    if (m_bPasRafraichissement && p.affichageDu) {
        if (m_nCompteurRafraichissement == int(m_nPasRafraichissement)) {
            m_nCompteurRafraichissement = 0;
            m_nDerniereCapture = p.record;
            return true;
        }
        ++m_nCompteurRafraichissement;
    }
    return false;
}

namespace {

NCImageParam* (*s_imageParamCourant)() = nullptr;

} // namespace

// Gives null until a function is installed, and again once a null one is set, so callers have to
// test the result.
NCImageParam* GetImageParamCourant() { return s_imageParamCourant ? s_imageParamCourant() : nullptr; }

void SetFonctionImageParamCourant(NCImageParam* (*fonction)()) { s_imageParamCourant = fonction; }

CString NCImageParam::GetCheminFilm() const
{
    return GetCheminUtilisateur(REPERTOIRE_SAUVEGARDES, m_sNomFichier.c_str());
}

int NCImageParam::Echange(NCFile& fichier)
{
    // The counters and the last capture are run state and are not exchanged.
    if (fichier.IsEcriture()) fichier.SautLignes(1);
    fichier.EchangeBooleen("image chg_outil", m_bChangementOutil);
    fichier.EchangeBooleen("image image_code", m_bImageCode);
    fichier.EchangeChaine("image val_code", m_sCode);
    fichier.EchangeBooleen("image b_mot_entier", m_bMotEntier);
    fichier.EchangeBooleen("image b_step_bloc", m_bPasBloc);
    fichier.EchangeNonSigne("image val_step_bloc", m_nPasBloc);
    fichier.EchangeBooleen("image b_step_alarme", m_bPasAlarme);
    fichier.EchangeNonSigne("image val_step_alarme", m_nPasAlarme);
    fichier.EchangeChaine("image nom_fichier", m_sNomFichier);
    fichier.EchangeNonSigne("image time", m_nDelai);
    fichier.EchangeBooleen("image b_step_image", m_bPasImage);
    fichier.EchangeNonSigne("image val_step_image", m_nPasImage);
    fichier.EchangeNonSigne("Indice Compressor Utilise", m_nIndiceCompresseur);
    fichier.EchangeEntier("Qualite de Compression Utilise", m_nQualite);
    fichier.EchangeChaine("Nom du codec utilise", m_sCompresseur);
    fichier.EchangeBooleen("Image B Step Frame", m_bPasRafraichissement);
    fichier.EchangeNonSigne("Image Val Step Frame", m_nPasRafraichissement);
    return 4;
}

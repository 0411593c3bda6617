#include "legacy/decoder/RapportDecodeur.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ServicesNoyau.h"

namespace {

// The line of a level's file at a position (1 for the first). Lines end as the tape reader
// ends them: at LF, CR LF or a CR alone.
int Ligne(NiveauBande& n, long position)
{
    if (!n.fichier) return 0;
    const long courante = std::ftell(n.fichier);
    const bool suite = n.positionLigneConnue <= position;
    long p = suite ? n.positionLigneConnue : 0;
    int ligne = suite ? n.ligneConnue : 1;
    if (courante < 0 || std::fseek(n.fichier, p, SEEK_SET) != 0) return 0;
    for (; p < position; ++p) {
        const int c = std::fgetc(n.fichier);
        if (c == EOF) break;
        if (c == '\n') ++ligne;
        if (c != '\r') continue;
        // A CR alone ends its line; the LF of a CR LF ends it when it is read.
        const int suivant = std::fgetc(n.fichier);
        if (suivant != EOF) std::ungetc(suivant, n.fichier);
        if (suivant != '\n') ++ligne;
    }
    n.positionLigneConnue = p;
    n.ligneConnue = ligne;
    std::fseek(n.fichier, courante, SEEK_SET);
    return ligne;
}

} // namespace

int LigneDePosition(NoyauAncien& k, long position)
{
    EtatDecodeur& d = Dec(k);
    const int n = d.lec.niveau;
    return n >= 0 && n < NB_NIVEAUX_BANDE ? Ligne(d.lec.niveaux[n], position) : 0;
}

int SignaleMessage(NoyauAncien& k, int niveau, const char* texte)
{
    if (!texte || !*texte) return 0;
    EtatDecodeur& d = Dec(k);
    std::string ligne;
    const int n = d.lec.niveau;
    if (d.decodage && n >= 0 && n < NB_NIVEAUX_BANDE) {
        // The block's sequence number; a block without one is found by its line.
        NiveauBande& l = d.lec.niveaux[n];
        char entete[64];
        if (l.sequenceCourante >= 0)
            std::snprintf(entete, sizeof entete, "[%d] N%d ", d.cfg.canalCourant + 1, l.sequenceCourante);
        else
            std::snprintf(entete, sizeof entete, "[%d] %s %d ", d.cfg.canalCourant + 1, TexteMsgMenu(k, MNU_LIGNE),
                          Ligne(l, l.positionBloc));
        ligne = entete;
    }
    ligne += texte;
    d.rapport.push_back(ligne);
    if (niveau == 3) {
        ++d.nbErreurs;
        d.derniereErreur = texte;
    }
    return EcritTrace(k, niveau, ligne.c_str());
}

void SignaleMessageFormat(NoyauAncien& k, int niveau, const char* format, ...)
{
    char texte[1024];
    va_list a;
    va_start(a, format);
    std::vsnprintf(texte, sizeof texte, format, a);
    va_end(a);
    SignaleMessage(k, niveau, texte);
}

void SignaleMessageTxt(NoyauAncien& k, int niveau, int numero) { SignaleMessage(k, niveau, TexteMsgTexte(k, numero)); }

void AfficheMessage(NoyauAncien& k, const char* texte) { SignaleMessage(k, 2, texte); }

void NotifieMessage(NoyauAncien& k, int numeroMenu, const char* argument)
{
    SignaleMessageFormat(k, 2, "%s %s", TexteMsgMenu(k, numeroMenu), argument ? argument : "");
}

bool EntierSignale(NoyauAncien& k, double v, int& n)
{
    if (EntierTient(v, n)) return true;
    SignaleMessageFormat(k, 3, "%s %g", TexteMsgMenu(k, MNU_INDICE_HORS_LIMITES), v);
    return false;
}

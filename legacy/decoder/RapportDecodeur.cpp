#include "legacy/decoder/RapportDecodeur.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ServicesNoyau.h"

int SignaleMessage(NoyauAncien& k, int niveau, const char* texte)
{
    if (!texte || !*texte) return 0;
    EtatDecodeur& d = Dec(k);
    std::string ligne;
    const int n = d.lec.niveau;
    if (d.decodage && n >= 0 && n < NB_NIVEAUX_BANDE) {
        char entete[64];
        std::snprintf(entete, sizeof entete, "[%d] N%d ", d.cfg.canalCourant + 1, d.lec.niveaux[n].sequenceCourante);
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

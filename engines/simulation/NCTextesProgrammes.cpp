/*
 * Finds the text of an NC block from the machine, channel and call number of its record. The first
 * request scans the record store once for program calls and keeps their names; each file is then
 * read on first demand. Failures are remembered like successes, so Oublie must be called when the
 * store or the files change.
 */
#include "engines/simulation/NCTextesProgrammes.h"

#include <cctype>
#include <cstdio>

#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "machine/values/CValeur.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// A whole line of any length; false at the end of the file.
bool LitLigne(FILE* f, std::string& ligne)
{
    ligne.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') return true;
        ligne.push_back(char(c));
    }
    // A last line without a newline still counts: "ab", newline, "cd" gives two lines, then false.
    return !ligne.empty();
}

} // namespace

void NCTextesProgrammes::Oublie()
{
    m_bAppelsListes = false;
    m_noms.clear();
    m_textes.clear();
    m_lus.clear();
}

void NCTextesProgrammes::ListeAppels()
{
    // Set before the list is tested, so a missing list is not looked for again until Oublie.
    m_bAppelsListes = true;
    NCConsult::ListeRecords* liste = m_pGamme ? m_pGamme->GetListeRecordsCourante() : nullptr;
    if (!liste) return;
    for (UINT i = 0; i < liste->GetNombre(); ++i) {
        const NCConsult::Record* r = liste->GetRecord(i);
        if (r->GetType() != NCConsult::PROG_CALL) continue;
        const auto* appel = static_cast<const NCConsult::RecordProgCall*>(r);
        const CString nom = NomProgrammeAppele(*appel);
        // A later call with the same key replaces the earlier name.
        if (!nom.IsEmpty()) m_noms[Cle(appel->GetMachine(), appel->GetCanal(), appel->m_nAppel)] = nom;
    }
}

CString CheminProgrammeAppele(const NCGamme* gamme, const CString& nom)
{
    if (gamme) {
        for (int i = 0;; ++i) {
            NCGammeElement* e = gamme->GetElement(i, NCGammeElement::TYPE_PROGRAMME_ISO);
            if (!e) break;
            // Names are compared without regard to case, and a match is returned without checking
            // that the file exists.
            if (e->GetNom().CompareNoCase(nom) == 0) return CheminGamme(REPERTOIRE_ISO, nom);
        }
    }
    const CString chemin = CheminGamme(REPERTOIRE_ISO, nom);
    // When no such file is readable, "P10" becomes "P10.iso", while "P10.nc" has a dot and stays
    // as it is.
    if (FichierLisible(chemin) || nom.Find('.') >= 0) return chemin;
    return CheminGamme(REPERTOIRE_ISO, nom + ".iso");
}

CString NCTextesProgrammes::Chemin(const CString& nom) const { return CheminProgrammeAppele(m_pGamme, nom); }

const std::vector<std::string>* NCTextesProgrammes::GetLignes(int machine, int canal, int programme)
{
    const Cle cle(machine, canal, programme);
    auto lu = m_lus.find(cle);
    if (lu != m_lus.end()) return lu->second ? &m_textes[cle] : nullptr;
    if (!m_bAppelsListes) ListeAppels();
    auto nom = m_noms.find(cle);
    FILE* f = nom == m_noms.end() ? nullptr : OuvreFichier(Chemin(nom->second), "rt");
    m_lus[cle] = f != nullptr;
    if (!f) return nullptr;
    std::vector<std::string>& lignes = m_textes[cle];
    for (std::string ligne; LitLigne(f, ligne);) lignes.push_back(ligne);
    std::fclose(f);
    // Later insertions in the map do not move this vector, so the pointer holds until Oublie.
    return &lignes;
}

int NCTextesProgrammes::GetDernierProgramme(int machine, int canal)
{
    if (!m_bAppelsListes) ListeAppels();
    int dernier = 0;
    for (const auto& [cle, nom] : m_noms)
        if (std::get<0>(cle) == machine && std::get<1>(cle) == canal && std::get<2>(cle) > dernier)
            dernier = std::get<2>(cle);
    return dernier;
}

CString NCTextesProgrammes::GetTexteBloc(const NCConsult::Indice& position)
{
    const NCConsult::Record* r = position.GetRecord();
    if (!r || !r->IsCanal()) return CString();
    const auto* c = static_cast<const NCConsult::RecordCanal*>(r);
    const std::vector<std::string>* lignes = GetLignes(c->GetMachine(), c->GetCanal(), c->GetProgramme());
    // The text may be shorter than the line number in the record suggests; such a block reads as
    // empty.
    if (!lignes || c->GetLigne() < 0 || size_t(c->GetLigne()) >= lignes->size()) return CString();
    return CString((*lignes)[size_t(c->GetLigne())]);
}

CString LibelleBloc(const CString& bloc)
{
    const char* p = bloc.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    if (*p != 'N' && *p != 'n') return CString();
    ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return CString();
    // Leading zeros are lost: "N0120 X5" gives 120, hence "N120".
    int numero = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) numero = numero * 10 + (*p++ - '0');
    CString libelle;
    libelle.Format("N%d", numero);
    return libelle;
}

#pragma once
// The camera script of the kit rendering context: a text of kit view commands grouped in
// step sections ("#StartStep S" ... "#EndStep E"), turned into kit pinhole views that share
// out the frames of their section. Only the animation facility loads and analyses one,
// which nothing in this program starts; the object is kept, parsed on demand.
#include <string>
#include <vector>

#include "platform/kit/LiTypes.h"

struct MWPlageVue {
    LtView vue = nullptr;
    int premiere = 0;
    int derniere = 0;
};

class MWScriptVues {
public:
    MWScriptVues() = default;
    // The whole file becomes the text; a file that cannot be opened leaves it empty.
    void Charge(const char* nom);
    void SetTexte(const std::string& texte) { m_texte = texte; }
    // Builds the views and shares out the frames up to the last frame; -1 for step numbers
    // out of order, 0 when a section ends at or after the last frame, else the view count.
    int Analyse(int fin);
    int GetNbVues() const { return m_nVues; }
    int GetPremiere() const { return m_nPremiere; }
    int GetDerniere() const { return m_nDerniere; }
    int GetCouvertes() const { return m_nCouvertes; }
    // The entries of the view list; an entry without a record has no view command form.
    const std::vector<std::pair<bool, MWPlageVue>>& GetEntrees() const { return m_entrees; }

private:
    // Makes the entry of the view command at the position; true when a view was made.
    bool FaitVue(size_t position);
    void Partage(int f1, int f2, size_t premiere, int k, double r);

    int m_nVues = 0;
    int m_nPremiere = 0;
    int m_nDerniere = 0;
    int m_nCouvertes = 0;
    std::vector<std::pair<bool, MWPlageVue>> m_entrees;
    std::string m_texte;
};

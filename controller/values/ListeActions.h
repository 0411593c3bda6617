#pragma once
// A comma-separated action list split once into its actions, as the token reader splits it
// (never inside quotes or brackets, quotes kept, blanks around each action removed). Each
// action is handed out in a working copy put back to its original text first, so that the
// text of an action keeps one address for as long as the list lives: readers that keep
// what they learnt of a text by its address (compiled statements) find it again.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ListeActions {
public:
    // The list of texte; serie names this list among those of one controller.
    ListeActions(const char* texte, uint64_t serie);
    ListeActions(const ListeActions&) = delete;
    ListeActions& operator=(const ListeActions&) = delete;

    // The whole text the list was made from.
    std::string_view GetTexte() const { return m_source; }
    size_t GetNombre() const { return m_debuts.size(); }
    // Action i, its original text restored.
    char* Action(size_t i)
    {
        char* t = m_travail.data() + m_debuts[i];
        std::memcpy(t, m_propre.data() + m_debuts[i], m_longueurs[i]);
        m_rendue = i;
        return t;
    }
    // What a reader keeps for one action (its compiled statement) and the reader it is for,
    // held as long as the list: no search finds it again.
    struct Retenu {
        const void* proprietaire = nullptr;
        std::shared_ptr<void> objet;
    };
    // The entry of the action handed out last when texte is where it begins, else null.
    Retenu* RetenuDe(const char* texte)
    {
        if (m_rendue >= m_debuts.size() || texte != m_travail.data() + m_debuts[m_rendue]) return nullptr;
        if (m_retenus.empty()) m_retenus.resize(m_debuts.size());
        return &m_retenus[m_rendue];
    }
    // The list holds the text at that address among its actions.
    bool Contient(const char* texte) const
    {
        return !m_travail.empty() && texte >= m_travail.data() && texte < m_travail.data() + m_travail.size();
    }
    uint64_t GetSerie() const { return m_serie; }

    // Readers of the action stack going through the list now.
    int m_lecteurs = 0;

private:
    std::string m_source;
    std::string m_propre;  // the actions, each ended by a zero
    std::string m_travail; // the copy handed out
    std::vector<size_t> m_debuts;
    std::vector<size_t> m_longueurs; // of each action with its ending zero
    size_t m_rendue = SIZE_MAX;      // the action handed out last
    std::vector<Retenu> m_retenus;   // made at the first use, one an action
    uint64_t m_serie;
};

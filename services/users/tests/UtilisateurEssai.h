#pragma once
// Test helper: a logged-in user whose folder slots are sub-folders of a temporary folder,
// the previous current user put back when the helper goes.
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/win32/tests/DossierTemporaire.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

class UtilisateurEssai {
public:
    // Each (slot, "name/") pair makes the folder and gives it to the slot.
    UtilisateurEssai(const DossierTemporaire& dossier, std::initializer_list<std::pair<int, const char*>> repertoires)
        : m_precedent(UtilisateurCourant), m_utilisateur(std::make_unique<CUser>())
    {
        m_utilisateur->SetNom("essai");
        for (const auto& [n, nom] : repertoires) {
            dossier.CreeDossier(nom);
            m_utilisateur->SetRepertoire(n, 0, dossier.Win(nom).c_str());
        }
        UtilisateurCourant = m_utilisateur.get();
    }
    ~UtilisateurEssai() { UtilisateurCourant = m_precedent; }
    UtilisateurEssai(const UtilisateurEssai&) = delete;
    UtilisateurEssai& operator=(const UtilisateurEssai&) = delete;

    CUser& GetUtilisateur() { return *m_utilisateur; }

private:
    CUser* m_precedent;
    std::unique_ptr<CUser> m_utilisateur;
};

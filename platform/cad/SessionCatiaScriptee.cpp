#include "platform/cad/SessionCatiaScriptee.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <charconv>

namespace {

std::unique_ptr<SessionCatiaScriptee>& Installee()
{
    static std::unique_ptr<SessionCatiaScriptee> session;
    return session;
}

// The words of a line: quoted texts whole, brackets as words of their own.
std::vector<std::string> Mots(const std::string& ligne, bool& guillemets)
{
    std::vector<std::string> mots;
    guillemets = false;
    size_t i = 0;
    while (i < ligne.size()) {
        const char c = ligne[i];
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '"') {
            const size_t fin = ligne.find('"', i + 1);
            if (fin == std::string::npos) {
                guillemets = true;
                return mots;
            }
            mots.push_back("\"" + ligne.substr(i + 1, fin - i - 1));
            i = fin + 1;
        } else if (c == '[' || c == ']') {
            mots.push_back(std::string(1, c));
            ++i;
        } else {
            size_t fin = i;
            while (fin < ligne.size() && ligne[fin] != ' ' && ligne[fin] != '\t' && ligne[fin] != '[' &&
                   ligne[fin] != ']' && ligne[fin] != '\r')
                ++fin;
            mots.push_back(ligne.substr(i, fin - i));
            i = fin;
        }
    }
    return mots;
}

// Numbers in the "C" form whatever the locale.
bool Nombre(const std::string& mot, double& v)
{
    const char* fin = mot.data() + mot.size();
    const char* debut = mot.data() + (!mot.empty() && mot[0] == '+' ? 1 : 0);
    const auto r = std::from_chars(debut, fin, v);
    return r.ec == std::errc() && r.ptr == fin;
}

bool Entier(const std::string& mot, int& v)
{
    const char* fin = mot.data() + mot.size();
    const auto r = std::from_chars(mot.data(), fin, v);
    return r.ec == std::errc() && r.ptr == fin;
}

bool Texte(const std::string& mot, std::string& t)
{
    if (mot.empty() || mot[0] != '"') return false;
    t = mot.substr(1);
    return true;
}

} // namespace

SessionCatiaScriptee* GetSessionCatia() { return Installee().get(); }

void InstalleSessionCatia(std::unique_ptr<SessionCatiaScriptee> session) { Installee() = std::move(session); }

bool SessionCatiaScriptee::Charge(const std::string& texte, std::string& erreur)
{
    std::istringstream flux(texte);
    std::string ligne;
    int numero = 0;
    ElementCatiaScripte* element = nullptr;
    auto faute = [&](const std::string& pourquoi) {
        erreur = "line " + std::to_string(numero) + ": " + pourquoi;
        return false;
    };
    auto modeleCourant = [&]() -> ModeleCatiaScripte* {
        return fichiers.empty() || fichiers.back().modeles.empty() ? nullptr : &fichiers.back().modeles.back();
    };
    // Slot values from position i of the words.
    auto emplacements = [&](const std::vector<std::string>& m, size_t i, std::vector<EmplacementCatia>& bloc) {
        while (i < m.size()) {
            EmplacementCatia e{};
            if (m[i] == "[") {
                int k = 0;
                ++i;
                while (i < m.size() && m[i] != "]") {
                    int v = 0;
                    if (k >= 4 || !Entier(m[i], v) || v < -32768 || v > 32767) return false;
                    e.i[k++] = int16_t(v);
                    ++i;
                }
                if (i >= m.size()) return false;
                ++i;
            } else if (!Nombre(m[i++], e.d)) {
                return false;
            }
            bloc.push_back(e);
        }
        return true;
    };
    while (std::getline(flux, ligne)) {
        ++numero;
        bool ouvert = false;
        const std::vector<std::string> m = Mots(ligne, ouvert);
        if (ouvert) return faute("a quote is not closed");
        if (m.empty()) continue;
        const std::string& mot = m[0];
        ModeleCatiaScripte* md = modeleCourant();
        if (mot == "file") {
            FichierCatiaScripte f;
            if (m.size() != 3 || !Texte(m[1], f.nom) || m[2].size() > 8) return faute("file \"NAME\" DDNAME");
            f.ddn = m[2];
            fichiers.push_back(f);
        } else if (mot == "model") {
            ModeleCatiaScripte nouveau;
            if (fichiers.empty() || m.size() != 2 || !Texte(m[1], nouveau.nom))
                return faute("model \"NAME\" after a file");
            fichiers.back().modeles.push_back(nouveau);
            element = nullptr;
        } else if (mot == "current") {
            if (m.size() != 3 || !Texte(m[2], courantModele)) return faute("current DDNAME \"MODEL\"");
            courantDdn = m[1];
        } else if (mot == "fail") {
            int code = 0, fois = -1;
            if (m.size() < 3 || !Entier(m[2], code) || (m.size() > 3 && !Entier(m[3], fois)))
                return faute("fail ROUTINE CODE [TIMES]");
            echecs[m[1]] = {code, fois};
        } else if (mot == "message") {
            int code = 0;
            std::vector<std::string> textes;
            if (m.size() < 3 || !Entier(m[1], code)) return faute("message CODE \"SHORT\" [\"LINE\" ...]");
            for (size_t i = 2; i < m.size(); ++i) {
                std::string t;
                if (!Texte(m[i], t)) return faute("texts in quotes");
                textes.push_back(t);
            }
            messages[code] = textes;
        } else if (!md) {
            return faute("'" + mot + "' needs a model");
        } else if (mot == "tolerances") {
            if (m.size() != 6) return faute("five tolerances");
            for (int k = 0; k < 5; ++k)
                if (!Nombre(m[size_t(k + 1)], md->tolerances[k])) return faute("a tolerance is no number");
        } else if (mot == "set") {
            int id = 0;
            std::string nom;
            if (m.size() != 3 || !Entier(m[1], id) || !Texte(m[2], nom)) return faute("set ID \"NAME\"");
            md->ensembles.emplace_back(id, nom);
        } else if (mot == "filter") {
            FiltreCatiaScripte f;
            if (m.size() < 4 || !Entier(m[1], f.id) || !Texte(m[2], f.nom) || m[3] != "layers" || f.id == 0)
                return faute("filter ID \"NAME\" layers L ...");
            for (size_t i = 4; i < m.size(); ++i) {
                int c = 0;
                if (!Entier(m[i], c) || c < 0 || c > 254) return faute("a layer from 0 to 254");
                f.couches.insert(c);
            }
            md->filtres.push_back(f);
        } else if (mot == "shown") {
            if (m.size() < 2) return faute("shown ALL | CURRENT | NONE | FILTER ID | LAYERS L ...");
            md->couchesAffichees.clear();
            if (m[1] == "ALL") {
                md->genreAffiche = 1;
            } else if (m[1] == "CURRENT") {
                md->genreAffiche = 2;
            } else if (m[1] == "NONE") {
                md->genreAffiche = 3;
            } else if (m[1] == "FILTER" || m[1] == "LAYERS") {
                md->genreAffiche = 0;
                for (size_t i = 2; i < m.size(); ++i) {
                    int v = 0;
                    if (!Entier(m[i], v)) return faute("a number");
                    if (m[1] == "LAYERS") {
                        md->couchesAffichees.insert(v);
                        continue;
                    }
                    for (const FiltreCatiaScripte& f : md->filtres)
                        if (f.id == v) md->couchesAffichees = f.couches;
                }
            } else {
                return faute("shown ALL | CURRENT | NONE | FILTER ID | LAYERS L ...");
            }
        } else if (mot == "element") {
            ElementCatiaScripte e;
            if (m.size() < 3 || !Entier(m[1], e.id) || !Entier(m[2], e.type) || e.id <= 0)
                return faute("element ID TYPE ...");
            if (md->elements.count(e.id)) return faute("element " + m[1] + " given twice");
            size_t i = 3;
            while (i < m.size()) {
                const std::string& c = m[i++];
                auto entier = [&](int& v) { return i < m.size() && Entier(m[i++], v); };
                auto liste = [&](std::vector<int>& l) {
                    while (i < m.size()) {
                        int v = 0;
                        if (!Entier(m[i], v)) break;
                        l.push_back(v);
                        ++i;
                    }
                };
                if (c == "subtype") {
                    if (!entier(e.soustype)) return faute("subtype S");
                } else if (c == "layer") {
                    if (!entier(e.couche)) return faute("layer L");
                } else if (c == "name") {
                    if (i >= m.size() || !Texte(m[i++], e.nom)) return faute("name \"N\"");
                } else if (c == "hidden") {
                    e.cache = true;
                } else if (c == "dit") {
                    e.dit = true;
                } else if (c == "support") {
                    if (!entier(e.support)) return faute("support ID");
                } else if (c == "limits") {
                    liste(e.limites);
                } else if (c == "components") {
                    liste(e.composants);
                } else if (c == "slots") {
                    if (!emplacements(m, i, e.bloc)) return faute("slots: reals or [integers]");
                    i = m.size();
                } else {
                    return faute("unknown field '" + c + "'");
                }
            }
            element = &(md->elements[e.id] = e);
        } else if (mot == "+") {
            if (!element || !emplacements(m, 1, element->bloc)) return faute("+ slots after an element");
        } else {
            return faute("unknown statement '" + mot + "'");
        }
    }
    return true;
}

int SessionCatiaScriptee::Echec(const char* routine)
{
    appels.push_back(routine);
    auto it = echecs.find(routine);
    if (it == echecs.end() || it->second.second == 0) return 0;
    if (it->second.second > 0) --it->second.second;
    return it->second.first;
}

ElementCatiaScripte* SessionCatiaScriptee::Element(int id)
{
    if (!lu) return nullptr;
    auto it = modele.elements.find(id);
    return it == modele.elements.end() || it->second.efface ? nullptr : &it->second;
}

ElementCatiaScripte& SessionCatiaScriptee::Nouveau(int type)
{
    ElementCatiaScripte e;
    e.id = ++prochainElement;
    e.type = type;
    e.cache = true;
    e.temporaire = modeTemporaire;
    return modele.elements[e.id] = e;
}

bool SessionCatiaScriptee::Visible(const ElementCatiaScripte& e) const
{
    if (e.efface || e.cache) return false;
    if (filtreCourant == 0) return true;
    for (const FiltreCatiaScripte& f : modele.filtres)
        if (f.id == filtreCourant) return f.couches.count(e.couche) > 0;
    return true;
}

AxesCatiaScriptes SessionCatiaScriptee::Repere() const
{
    if (!modeAxes || axesCourants == 0) return AxesCatiaScriptes();
    auto it = axes.find(axesCourants);
    return it == axes.end() ? AxesCatiaScriptes() : it->second;
}

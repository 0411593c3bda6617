/*
 * Reads RTF in a single pass and writes it through a text cursor into a Qt document. Lit walks the
 * bytes, Controle parses what follows a backslash, Mot and Format apply control words, and
 * Caractere takes the characters. Text gathers in m_texte until Vide inserts it with the current
 * format, so Vide has to run before that format changes. Braces save and restore the whole state
 * through m_pile, which is also how skipped groups and the colour table end.
 */
#include "platform/ui/LecteurRtf.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/ui/TexteQt.h"

namespace {

// The state a group inherits and gives back at its closing brace. Sizes are in half-points, as in
// RTF: 24 is 12 points. While couleurs is set, characters go to the colour table and not to the
// text.
struct EtatRtf {
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    int couleur = 0;
    int demiPoints = 24;
    bool ignore = false;
    bool couleurs = false;
};

class Lecteur {
public:
    Lecteur(const CString& rtf, QTextDocument& document) : m_rtf(rtf), m_curseur(&document) {}

    void Lit()
    {
        const int n = m_rtf.GetLength();
        for (m_i = 0; m_i < n;) {
            const char c = m_rtf[m_i];
            if (c == '{') {
                Vide();
                // Saved before ignore is set, so the matching brace ends the skipping; groups
                // nested inside inherit it.
                m_pile.push_back(m_etat);
                ++m_i;
                if (m_i + 1 < n && m_rtf[m_i] == '\\' && m_rtf[m_i + 1] == '*') {
                    m_etat.ignore = true;
                    m_i += 2;
                }
            } else if (c == '}') {
                Vide();
                // A closing brace too many leaves the state as it is.
                if (!m_pile.empty()) {
                    m_etat = m_pile.back();
                    m_pile.pop_back();
                }
                ++m_i;
            } else if (c == '\\') {
                Controle();
            } else {
                ++m_i;
                if (c != '\r' && c != '\n') Caractere(c);
            }
        }
        Vide();
    }

private:
    void Caractere(char c)
    {
        if (m_etat.couleurs) {
            // For ";\red255\green0\blue0;" the first semicolon stores entry 0 and the second
            // stores red as entry 1, the one \cf1 selects.
            if (c == ';') m_couleurs.push_back(QColor(m_rouge, m_vert, m_bleu));
            return;
        }
        if (m_etat.ignore) return;
        if (m_sauter > 0) {
            --m_sauter;
            return;
        }
        m_texte += QtDeTexte(CString(c));
    }

    void Controle()
    {
        const int n = m_rtf.GetLength();
        ++m_i;
        if (m_i >= n) return;
        const char c = m_rtf[m_i];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_i;
            if (c == '\'' && m_i + 1 < n) {
                const char hex[3] = {m_rtf[m_i], m_rtf[m_i + 1], 0};
                m_i += 2;
                Caractere(char(std::strtol(hex, nullptr, 16)));
            } else if (c == '\\' || c == '{' || c == '}') {
                Caractere(c);
            } else if (c == '~') {
                Caractere(char(0xA0));
            } else if (c == '\r' || c == '\n') {
                Mot("par", false, 0);
            }
            return;
        }
        const int debut = m_i;
        while (m_i < n && std::isalpha(static_cast<unsigned char>(m_rtf[m_i]))) ++m_i;
        const CString mot = m_rtf.Mid(debut, m_i - debut);
        bool avecParametre = false;
        int parametre = 0;
        const int debutNombre = m_i;
        if (m_i < n && (m_rtf[m_i] == '-' || std::isdigit(static_cast<unsigned char>(m_rtf[m_i])))) {
            ++m_i;
            while (m_i < n && std::isdigit(static_cast<unsigned char>(m_rtf[m_i]))) ++m_i;
            parametre = std::atoi(m_rtf.Mid(debutNombre, m_i - debutNombre));
            avecParametre = true;
        }
        // One space after a control word is its delimiter and not text; a second space would be
        // kept.
        if (m_i < n && m_rtf[m_i] == ' ') ++m_i;
        Mot(mot, avecParametre, parametre);
    }

    void Mot(const CString& mot, bool avecParametre, int p)
    {
        // A switch without a number is on: \b and \b1 start bold, \b0 ends it.
        const bool actif = !avecParametre || p != 0;
        if (mot == "fonttbl" || mot == "stylesheet" || mot == "info" || mot == "pict" || mot == "header" ||
            mot == "footer") {
            // Lasts until the enclosing group closes, when the saved state comes back.
            m_etat.ignore = true;
        } else if (mot == "colortbl") {
            m_etat.couleurs = true;
            m_rouge = m_vert = m_bleu = 0;
            m_couleurs.clear();
        } else if (mot == "red" || mot == "green" || mot == "blue") {
            (mot == "red" ? m_rouge : mot == "green" ? m_vert : m_bleu) = p;
        } else if (m_etat.ignore || m_etat.couleurs) {
            return;
        } else if (mot == "par" || mot == "row") {
            Vide();
            // The new paragraph takes over the alignment of the previous one, which holds until
            // \pard or another alignment word.
            m_curseur.insertBlock(m_curseur.blockFormat());
        } else if (mot == "line") {
            m_texte += QChar(QChar::LineSeparator);
        } else if (mot == "tab" || mot == "cell") {
            m_texte += QLatin1Char('\t');
        } else if (mot == "u") {
            m_texte += QChar(char16_t(p < 0 ? p + 65536 : p));
            m_sauter = 1;
        } else {
            Format(mot, actif, p);
        }
    }

    void Format(const CString& mot, bool actif, int p)
    {
        // The text gathered so far belongs to the old format and must be inserted before any field
        // changes.
        Vide();
        if (mot == "b") m_etat.gras = actif;
        if (mot == "i") m_etat.italique = actif;
        if (mot == "ul") m_etat.souligne = actif;
        if (mot == "ulnone") m_etat.souligne = false;
        if (mot == "cf") m_etat.couleur = p;
        if (mot == "fs" && p > 0) m_etat.demiPoints = p;
        if (mot == "plain") {
            const bool ignore = m_etat.ignore;
            // Back to the defaults of EtatRtf: 12 points, no style, automatic colour. The states
            // saved in m_pile are untouched.
            m_etat = EtatRtf();
            m_etat.ignore = ignore;
        }
        const struct {
            const char* mot;
            Qt::Alignment alignement;
        } alignements[] = {{"ql", Qt::AlignLeft},
                           {"qr", Qt::AlignRight},
                           {"qc", Qt::AlignHCenter},
                           {"qj", Qt::AlignJustify},
                           {"qd", Qt::AlignJustify}};
        for (const auto& a : alignements)
            if (mot == a.mot) {
                QTextBlockFormat f = m_curseur.blockFormat();
                f.setAlignment(a.alignement);
                m_curseur.setBlockFormat(f);
            }
        if (mot == "pard") m_curseur.setBlockFormat(QTextBlockFormat());
    }

    // The text gathered so far, in the format it was gathered with.
    void Vide()
    {
        if (m_texte.isEmpty()) return;
        QTextCharFormat f;
        f.setFontWeight(m_etat.gras ? QFont::Bold : QFont::Normal);
        f.setFontItalic(m_etat.italique);
        f.setFontUnderline(m_etat.souligne);
        f.setFontPointSize(m_etat.demiPoints / 2.0);
        // Colour 0 and indexes beyond the table set no foreground, so the document's own text
        // colour applies.
        if (m_etat.couleur > 0 && size_t(m_etat.couleur) < m_couleurs.size())
            f.setForeground(m_couleurs[size_t(m_etat.couleur)]);
        m_curseur.insertText(m_texte, f);
        m_texte.clear();
    }

    // A reference: the string has to outlive the reader, as it does in LitRtf, where the reader
    // lasts for one statement.
    const CString& m_rtf;
    QTextCursor m_curseur;
    int m_i = 0;
    EtatRtf m_etat;
    std::vector<EtatRtf> m_pile;
    // The colour table; entry 0 (the automatic colour) is the empty entry before the first ";".
    std::vector<QColor> m_couleurs;
    int m_rouge = 0, m_vert = 0, m_bleu = 0;
    QString m_texte;
    int m_sauter = 0;
};

} // namespace

void LitRtf(const CString& rtf, QTextDocument& document)
{
    document.clear();
    Lecteur(rtf, document).Lit();
}

#!/usr/bin/env python3
"""Draws the machine builder's button, toolbar and tree pictures as 24-bit BMP files (light
grey 192, 192, 192 is the transparent background). Run from this folder to redraw them."""
import math
import struct

FOND = (192, 192, 192)


class Image:
    def __init__(self, largeur, hauteur):
        self.l, self.h = largeur, hauteur
        self.p = [[FOND] * largeur for _ in range(hauteur)]

    def point(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.l and 0 <= y < self.h:
            self.p[y][x] = c

    def ligne(self, x0, y0, x1, y1, c, e=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dx in range(e):
                for dy in range(e):
                    self.point(x + dx - e // 2, y + dy - e // 2, c)

    def rect(self, x0, y0, x1, y1, c, plein=True):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if plein or x in (x0, x1) or y in (y0, y1):
                    self.point(x, y, c)

    def cercle(self, cx, cy, r, c, plein=False):
        for y in range(self.h):
            for x in range(self.l):
                d = math.hypot(x - cx, y - cy)
                if (plein and d <= r) or (not plein and abs(d - r) < 0.6):
                    self.point(x, y, c)

    def colle(self, autre, x0):
        for y in range(autre.h):
            for x in range(autre.l):
                self.p[y][x0 + x] = autre.p[y][x]

    def sauve(self, nom):
        ligne = (self.l * 3 + 3) & ~3
        pixels = b""
        for y in range(self.h - 1, -1, -1):
            r = b"".join(struct.pack("BBB", c[2], c[1], c[0]) for c in self.p[y])
            pixels += r + b"\0" * (ligne - self.l * 3)
        entete = struct.pack("<IiiHHIIiiII", 40, self.l, self.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
        with open(nom, "wb") as f:
            f.write(b"BM" + struct.pack("<IHHI", 14 + len(entete) + len(pixels), 0, 0, 54) + entete + pixels)


VERT, ROUGE, BLEU, NOIR, BLANC = (20, 140, 40), (200, 30, 30), (40, 80, 190), (30, 30, 30), (255, 255, 255)
JAUNE, GRIS, ORANGE, VIOLET = (230, 190, 30), (110, 110, 110), (230, 120, 30), (140, 60, 160)


def icone(dessin, l=16, h=16):
    i = Image(l, h)
    dessin(i)
    return i


def ok(i):
    i.ligne(3, 8, 6, 12, VERT, 2)
    i.ligne(6, 12, 13, 3, VERT, 2)


def annuler(i):
    i.ligne(3, 3, 12, 12, ROUGE, 2)
    i.ligne(12, 3, 3, 12, ROUGE, 2)


def fleche(haut):
    def d(i):
        for k in range(6):
            y = 4 + k if haut else 11 - k
            i.ligne(7 - k, y, 8 + k, y, BLEU)
        i.rect(6, 9 if haut else 2, 9, 13 if haut else 6, BLEU)
    return d


def plus(i):
    i.rect(7, 2, 8, 13, VERT)
    i.rect(2, 7, 13, 8, VERT)


def moins(i):
    i.rect(2, 7, 13, 8, ROUGE)


def point(i):
    i.ligne(2, 8, 13, 8, ROUGE)
    i.ligne(8, 2, 8, 13, ROUGE)
    i.cercle(8, 8, 3, NOIR)


def arete(i):
    i.ligne(2, 13, 13, 2, JAUNE, 2)
    i.rect(1, 12, 3, 14, ROUGE)
    i.rect(12, 1, 14, 3, ROUGE)


def inverse(i):
    i.ligne(2, 5, 13, 5, BLEU)
    i.ligne(10, 2, 13, 5, BLEU)
    i.ligne(2, 10, 13, 10, ORANGE)
    i.ligne(2, 10, 5, 13, ORANGE)


def raz(i):
    i.cercle(8, 8, 5, BLEU)
    i.ligne(11, 2, 13, 4, BLEU)


def parcourir(i):
    i.rect(1, 5, 14, 13, JAUNE)
    i.rect(1, 3, 6, 5, JAUNE)
    i.rect(1, 5, 14, 13, NOIR, False)


def boite(i):
    i.rect(3, 6, 10, 13, BLEU, False)
    i.ligne(3, 6, 6, 3, BLEU)
    i.ligne(10, 6, 13, 3, BLEU)
    i.ligne(10, 13, 13, 10, BLEU)
    i.ligne(6, 3, 13, 3, BLEU)
    i.ligne(13, 3, 13, 10, BLEU)


def cylindre(i):
    i.cercle(8, 4, 4, VERT)
    i.ligne(4, 4, 4, 12, VERT)
    i.ligne(12, 4, 12, 12, VERT)
    i.ligne(4, 12, 12, 12, VERT)


def modele(i):
    i.ligne(2, 12, 8, 2, VIOLET)
    i.ligne(8, 2, 14, 12, VIOLET)
    i.ligne(2, 12, 14, 12, VIOLET)
    i.ligne(8, 2, 8, 12, VIOLET)


def details(ouvert):
    def d(i):
        for k in range(4):
            if ouvert:
                i.ligne(4 + k, 9 - k, 11 - k, 9 - k, NOIR)
            else:
                i.ligne(4 + k, 6 + k, 11 - k, 6 + k, NOIR)
    return d


def texte(lettres, c):
    motifs = {"I": ["010", "010", "010", "010", "010"], "N": ["101", "111", "111", "111", "101"],
              "T": ["111", "010", "010", "010", "010"], "#": ["101", "111", "101", "111", "101"]}
    def d(i):
        x = 1
        for lettre in lettres:
            m = motifs[lettre]
            for yy, rang in enumerate(m):
                for xx, v in enumerate(rang):
                    if v == "1":
                        i.point(x + xx, 5 + yy, c)
            x += 4
    return d


def utilisateur(i):
    i.cercle(8, 5, 3, BLEU, True)
    i.rect(3, 10, 12, 14, BLEU)


def axe(i):
    i.ligne(2, 8, 13, 8, BLEU, 2)
    i.ligne(10, 5, 13, 8, BLEU)
    i.ligne(10, 11, 13, 8, BLEU)


def table(i):
    i.rect(2, 9, 13, 11, GRIS)
    i.rect(4, 12, 5, 14, GRIS)
    i.rect(10, 12, 11, 14, GRIS)


def tete(i):
    i.rect(5, 2, 10, 8, ORANGE)
    i.rect(7, 9, 8, 14, NOIR)


def bati(i):
    i.rect(1, 10, 14, 14, GRIS)
    i.rect(3, 4, 6, 10, GRIS)


def rotation(i):
    i.cercle(8, 8, 5, BLEU)
    i.ligne(13, 6, 13, 9, BLEU)


def rotule(i):
    i.cercle(8, 8, 4, VIOLET, True)


def fixe(i):
    i.rect(3, 3, 12, 12, GRIS, False)
    i.ligne(3, 3, 12, 12, GRIS)


def parallele(i):
    i.ligne(3, 13, 7, 3, ORANGE)
    i.ligne(8, 13, 8, 3, ORANGE)
    i.ligne(13, 13, 9, 3, ORANGE)
    i.rect(5, 1, 11, 3, GRIS)


def machine(i):
    i.rect(1, 11, 14, 14, GRIS)
    i.rect(2, 2, 5, 11, BLEU)
    i.rect(5, 2, 13, 4, BLEU)
    i.rect(10, 4, 12, 8, ORANGE)


def sol(i):
    for k in range(0, 16, 4):
        i.ligne(k, 12, k + 3, 15, GRIS)
    i.ligne(0, 12, 15, 12, NOIR)


def brut(i):
    i.rect(3, 6, 12, 13, ORANGE)


def outil(i):
    i.rect(7, 1, 8, 14, NOIR)
    i.ligne(6, 14, 9, 14, NOIR)


def nouveau(i):
    i.rect(3, 1, 12, 14, BLANC)
    i.rect(3, 1, 12, 14, NOIR, False)


def ouvrir(i):
    parcourir(i)


def sauver(i):
    i.rect(2, 2, 13, 13, BLEU)
    i.rect(4, 2, 11, 6, BLANC)
    i.rect(5, 9, 10, 13, GRIS)


def nouveau_parallele(i):
    nouveau(i)
    i.ligne(5, 12, 7, 4, ORANGE)
    i.ligne(10, 12, 8, 4, ORANGE)


def vue(angle):
    def d(i):
        if angle == "iso":
            boite(i)
        else:
            a, b = {"xy": (ROUGE, VERT), "yz": (VERT, BLEU), "xz": (ROUGE, BLEU)}[angle]
            i.ligne(3, 12, 13, 12, a, 2)
            i.ligne(3, 12, 3, 2, b, 2)
    return d


def zoom(i):
    i.cercle(6, 6, 4, NOIR)
    i.ligne(9, 9, 14, 14, NOIR, 2)


def filaire(i):
    boite(i)


def facettes(i):
    i.ligne(2, 13, 8, 2, BLEU)
    i.ligne(8, 2, 14, 13, BLEU)
    i.ligne(2, 13, 14, 13, BLEU)
    i.ligne(5, 8, 11, 8, BLEU)


def ombre(i):
    i.cercle(8, 8, 5, BLEU, True)
    i.cercle(6, 6, 1.5, BLANC, True)


def milieu(i):
    i.ligne(2, 13, 13, 2, GRIS)
    point(i)


def trois_points(i):
    i.cercle(8, 8, 5, GRIS)
    for x, y in ((3, 8), (13, 8), (8, 3)):
        i.rect(x - 1, y - 1, x + 1, y + 1, ROUGE)


def bande(dessins, l=16, h=16):
    b = Image(l * len(dessins), h)
    for k, d in enumerate(dessins):
        b.colle(icone(d, l, h), k * l)
    return b


def agrandit(petite, l, h):
    g = Image(petite.l * l // 16, h)
    for y in range(h):
        for x in range(g.l):
            g.p[y][x] = petite.p[min(petite.h - 1, y * petite.h // h)][min(petite.l - 1, x * 16 // l)]
    return g


if __name__ == "__main__":
    simples = {"ok": ok, "annuler": annuler, "haut": fleche(True), "bas": fleche(False), "nouveau": plus,
               "supprime": moins, "pique_point": point, "pique_arete": arete, "inverse": inverse, "raz": raz,
               "parcourir": parcourir, "boite": boite, "cylindre": cylindre, "modele": modele,
               "details": details(False), "details_ouvert": details(True), "init": texte("INIT", NOIR),
               "numero": texte("#", NOIR), "utilisateur": utilisateur, "axe": axe, "table": table, "tete": tete,
               "bati": bati, "montage": fixe, "liaison": rotation, "onglet_entite": axe,
               "onglet_selection": point}
    for nom, d in simples.items():
        icone(d).sauve(nom + ".bmp")
    barres = {"barre_principale": [nouveau, nouveau_parallele, ouvrir, sauver],
              "barre_vue": [vue("iso"), vue("xy"), vue("yz"), vue("xz"), zoom, filaire, facettes, ombre],
              "barre_machine": [bati, axe, parallele, table, tete],
              "barre_geometrie": [milieu, trois_points, arete]}
    for nom, dessins in barres.items():
        petite = bande(dessins)
        petite.sauve(nom + ".bmp")
        agrandit(petite, 22, 24).sauve(nom + "_grande.bmp")
    # The tree: 0 root, 1 machine, 2 stock, 3 tool, 4 bedplate, 5 translation, 6 rotation,
    # 7 fixed, 8 table, 9 head, 10 parallel, 11 ball joint.
    bande([bati, machine, brut, outil, bati, axe, rotation, fixe, table, tete, parallele, rotule], 16, 17).sauve(
        "arbre.bmp")
    # Check boxes of the mountings: none, empty, ticked.
    def vide(i):
        pass
    def case(coche):
        def d(i):
            i.rect(3, 3, 12, 12, BLANC)
            i.rect(3, 3, 12, 12, NOIR, False)
            if coche:
                ok(i)
        return d
    bande([vide, case(False), case(True)]).sauve("etats.bmp")
    bande([case(False), case(True)], 11, 11).sauve("coches.bmp")
    # Element kinds: other, box, cylinder, model, result, none, profile.
    bande([vide, boite, cylindre, modele, ombre, vide, rotation]).sauve("elements.bmp")

#!/usr/bin/env python3
"""Erzeugt die Werkstofftabellen guipy/daten/tabellen/*.pdf aus den CSV-Dateien daneben.

Jede CSV-Datei (UTF-8, Komma als Trenner) beginnt mit Kopfzeilen der Form
``# schluessel: text`` (titel, untertitel, quelle, hinweis, ausrichtung; hinweis darf mehrfach
vorkommen). Die erste weitere Zeile enthält die Spaltenköpfe ("|" bricht einen Kopf um), danach
folgen die Datenzeilen. Eine Zeile, die nur in der ersten Spalte Text hat, ist eine
Zwischenüberschrift. Im Text stehen _{...} für Tiefstellung und ^{...} für Hochstellung.

Die Seite wird als SVG im Format A4 gesetzt und mit rsvg-convert (Paket librsvg2-bin) in PDF
umgewandelt. Aufruf: tools/tabellen_erzeugen.py [name.csv ...]
"""
import csv
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

VERZEICHNIS = pathlib.Path(__file__).resolve().parent.parent / "guipy" / "daten" / "tabellen"
AKZENT = "#6d4aff"
SEITE_B, SEITE_H = 595.28, 841.89  # A4 in pt
RAND = 48.0
SCHRIFT = "DejaVu Sans"

# Mittlere Zeichenbreiten von DejaVu Sans in Bruchteilen der Schriftgröße (für die Spaltenbreiten).
_BREITEN = {
    **{c: 0.636 for c in "0123456789"},
    " ": 0.318, ",": 0.318, ".": 0.318, ":": 0.337, ";": 0.337, "(": 0.39, ")": 0.39,
    "/": 0.337, "-": 0.361, "–": 0.5, "—": 1.0, "·": 0.318, "%": 0.95, "²": 0.4, "³": 0.4,
    "i": 0.278, "l": 0.278, "j": 0.278, "I": 0.295, "f": 0.352, "t": 0.392, "r": 0.411,
    "m": 0.974, "w": 0.818, "M": 0.863, "W": 0.989, "≤": 0.838, "≥": 0.838, "×": 0.838,
}


def _zeichenbreite(c):
    if c in _BREITEN:
        return _BREITEN[c]
    if c.isupper():
        return 0.70
    return 0.60


def _teile(text):
    """Zerlegt Text mit _{..}/^{..} in (art, text)-Stücke; art ist '', 'sub' oder 'sup'."""
    stuecke = []
    pos = 0
    for m in re.finditer(r"([_^])\{([^}]*)\}", text):
        if m.start() > pos:
            stuecke.append(("", text[pos:m.start()]))
        stuecke.append(("sub" if m.group(1) == "_" else "sup", m.group(2)))
        pos = m.end()
    if pos < len(text):
        stuecke.append(("", text[pos:]))
    return stuecke


def textbreite(text, groesse, fett=False):
    breite = 0.0
    for art, t in _teile(text):
        g = groesse * (0.72 if art else 1.0)
        breite += sum(_zeichenbreite(c) for c in t) * g
    return breite * (1.08 if fett else 1.0)


def text_svg(x, y, text, groesse, anker="start", fett=False, farbe="#1a1a1a", kursiv=False):
    teile = []
    versatz = 0.0
    for art, t in _teile(text):
        ziel = {"": 0.0, "sub": groesse * 0.28, "sup": -groesse * 0.38}[art]
        dy = ziel - versatz
        versatz = ziel
        attr = f' dy="{dy:.2f}"' if dy else ""
        if art:
            attr += f' font-size="{groesse * 0.72:.2f}"'
        teile.append(f"<tspan{attr}>{escape(t)}</tspan>")
    stil = ' font-weight="bold"' if fett else ""
    stil += ' font-style="italic"' if kursiv else ""
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-size="{groesse:.2f}" text-anchor="{anker}" '
            f'fill="{farbe}"{stil}>{"".join(teile)}</text>')


def umbrechen(text, groesse, breite):
    zeilen, aktuell = [], ""
    for wort in text.split(" "):
        probe = (aktuell + " " + wort).strip()
        # Einheiten wie °C und % bleiben bei ihrer Zahl.
        untrennbar = wort[:1] in ("°", "%")
        if aktuell and not untrennbar and textbreite(probe, groesse) > breite:
            zeilen.append(aktuell)
            aktuell = wort
        else:
            aktuell = probe
    if aktuell:
        zeilen.append(aktuell)
    return zeilen


def lese_csv(pfad):
    meta = {"hinweis": []}
    zeilen = []
    with open(pfad, encoding="utf-8", newline="") as f:
        for roh in csv.reader(f):
            if roh and roh[0].startswith("#"):
                schluessel, _, wert = ",".join(roh).lstrip("#").partition(":")
                schluessel, wert = schluessel.strip(), wert.strip()
                if schluessel == "hinweis":
                    meta["hinweis"].append(wert)
                else:
                    meta[schluessel] = wert
            elif any(z.strip() for z in roh):
                zeilen.append([z.strip() for z in roh])
    kopf, daten = zeilen[0], zeilen[1:]
    for z in daten:
        if len(z) != len(kopf):
            raise SystemExit(f"{pfad.name}: Zeile mit {len(z)} statt {len(kopf)} Spalten: {z}")
    return meta, kopf, daten


def setze_seite(meta, kopf, daten, dateiname):
    n = len(kopf)
    ausrichtung = (meta.get("ausrichtung") or ",".join(["l"] + ["c"] * (n - 1))).split(",")
    ausrichtung = [a.strip() for a in ausrichtung]
    tabellenbreite = SEITE_B - 2 * RAND
    kopfzeilen = [k.split("|") for k in kopf]
    kopfhoehe_zeilen = max(len(k) for k in kopfzeilen)

    ist_gruppe = [bool(z[0]) and not any(z[1:]) for z in daten]
    titel_h = 40 + 15 * len(umbrechen(meta.get("untertitel", ""), 10, tabellenbreite))
    absaetze = ([f"Quelle: {meta['quelle']}"] if meta.get("quelle") else []) + meta["hinweis"]
    fuss_h = 24 + sum(12 * len(umbrechen(a, 8.5, tabellenbreite)) + 4 for a in absaetze)
    verfuegbar = SEITE_H - 2 * RAND - titel_h - fuss_h - 20
    groesse = 9.5
    while True:
        zeilenhoehe = groesse * 1.5
        hoehe = zeilenhoehe * (len(daten) + kopfhoehe_zeilen + 0.6)
        polster = groesse * 0.7
        breiten = []
        for i in range(n):
            b = max(textbreite(t, groesse, fett=True) for t in kopfzeilen[i])
            for z, gruppe in zip(daten, ist_gruppe):
                if not gruppe:
                    b = max(b, textbreite(z[i], groesse))
            breiten.append(b + 2 * polster)
        if (sum(breiten) <= tabellenbreite and hoehe <= verfuegbar) or groesse < 6.5:
            break
        groesse -= 0.25
    rest = tabellenbreite - sum(breiten)
    breiten = [b + rest * b / sum(breiten) for b in breiten]

    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" xml:space="preserve" width="210mm" height="297mm" '
           f'viewBox="0 0 {SEITE_B} {SEITE_H}" font-family="{SCHRIFT}">',
           f'<rect width="{SEITE_B}" height="{SEITE_H}" fill="#ffffff"/>',
           f'<rect x="{RAND}" y="{RAND - 6}" width="{tabellenbreite}" height="3" fill="{AKZENT}"/>']
    y = RAND + 22
    svg.append(text_svg(RAND, y, meta.get("titel", dateiname), 17, fett=True))
    if meta.get("untertitel"):
        for zeile in umbrechen(meta["untertitel"], 10, tabellenbreite):
            y += 15
            svg.append(text_svg(RAND, y, zeile, 10, farbe="#444444"))
    y += 18

    # Kopf
    kopf_h = zeilenhoehe * kopfhoehe_zeilen + groesse * 0.6
    svg.append(f'<rect x="{RAND}" y="{y}" width="{tabellenbreite}" height="{kopf_h:.2f}" fill="#e4dcff"/>')
    x = RAND
    for i in range(n):
        for j, t in enumerate(kopfzeilen[i]):
            ty = y + groesse * 0.3 + zeilenhoehe * (j + 0.5) + groesse * 0.35
            svg.append(_zelle(x, breiten[i], ty, t, groesse, ausrichtung[i], polster, fett=True))
        x += breiten[i]
    y += kopf_h
    svg.append(f'<line x1="{RAND}" y1="{y:.2f}" x2="{RAND + tabellenbreite}" y2="{y:.2f}" '
               f'stroke="{AKZENT}" stroke-width="1.2"/>')
    streifen = 0
    for z, gruppe in zip(daten, ist_gruppe):
        ty = y + zeilenhoehe * 0.5 + groesse * 0.35
        if gruppe:
            svg.append(f'<rect x="{RAND}" y="{y:.2f}" width="{tabellenbreite}" '
                       f'height="{zeilenhoehe:.2f}" fill="#f3f0ff"/>')
            svg.append(text_svg(RAND + polster, ty, z[0], groesse, fett=True, farbe=AKZENT))
            streifen = 0
        else:
            if streifen % 2:
                svg.append(f'<rect x="{RAND}" y="{y:.2f}" width="{tabellenbreite}" '
                           f'height="{zeilenhoehe:.2f}" fill="#f6f6f8"/>')
            x = RAND
            for i in range(n):
                svg.append(_zelle(x, breiten[i], ty, z[i], groesse, ausrichtung[i], polster))
                x += breiten[i]
            streifen += 1
        y += zeilenhoehe
    svg.append(f'<line x1="{RAND}" y1="{y:.2f}" x2="{RAND + tabellenbreite}" y2="{y:.2f}" '
               f'stroke="{AKZENT}" stroke-width="1.2"/>')

    y += 20
    for absatz in [f"Quelle: {meta['quelle']}"] if meta.get("quelle") else []:
        for zeile in umbrechen(absatz, 8.5, tabellenbreite):
            svg.append(text_svg(RAND, y, zeile, 8.5))
            y += 12
    y += 4
    for absatz in meta["hinweis"]:
        for zeile in umbrechen(absatz, 8.5, tabellenbreite):
            svg.append(text_svg(RAND, y, zeile, 8.5, farbe="#444444"))
            y += 12
        y += 3
    fuss = SEITE_H - RAND + 18
    svg.append(f'<line x1="{RAND}" y1="{fuss - 12}" x2="{RAND + tabellenbreite}" y2="{fuss - 12}" '
               f'stroke="#cccccc" stroke-width="0.6"/>')
    svg.append(text_svg(RAND, fuss, "Veltrino Werkstofftechnik – Werkstofftabelle", 8, farbe="#888888"))
    svg.append(text_svg(RAND + tabellenbreite, fuss, dateiname, 8, anker="end", farbe="#888888"))
    svg.append("</svg>")
    return "\n".join(svg)


def _zelle(x, breite, y, text, groesse, ausrichtung, polster, fett=False):
    if ausrichtung == "l":
        return text_svg(x + polster, y, text, groesse, fett=fett)
    if ausrichtung == "r":
        return text_svg(x + breite - polster, y, text, groesse, anker="end", fett=fett)
    return text_svg(x + breite / 2, y, text, groesse, anker="middle", fett=fett)


def main(argumente):
    if not shutil.which("rsvg-convert"):
        raise SystemExit("rsvg-convert fehlt (Paket librsvg2-bin: scripts/install-deps.sh --entwicklung)")
    quellen = [VERZEICHNIS / pathlib.Path(a).name for a in argumente] or sorted(VERZEICHNIS.glob("*.csv"))
    with tempfile.TemporaryDirectory() as tmp:
        for csv_pfad in quellen:
            meta, kopf, daten = lese_csv(csv_pfad)
            pdf = csv_pfad.with_suffix(".pdf")
            svg_pfad = pathlib.Path(tmp) / (csv_pfad.stem + ".svg")
            svg_pfad.write_text(setze_seite(meta, kopf, daten, pdf.name), encoding="utf-8")
            subprocess.run(["rsvg-convert", "-f", "pdf", "-o", str(pdf), str(svg_pfad)], check=True)
            print(pdf.name)


if __name__ == "__main__":
    main(sys.argv[1:])

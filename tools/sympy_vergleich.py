#!/usr/bin/env python3
"""Compares the formula engine with SymPy's solve on the formula corpus.

For every pair of formula and variable of tools/engine_korpus.txt it solves the equation with
SymPy and reads the engine's own results from `bench_engine --werte`. It reports the pairs each
side solves, the pairs whose real values agree, and the solve times.

SymPy is not a dependency of the program; install it for this comparison only
(Debian: apt-get install python3-sympy).

    python3 tools/sympy_vergleich.py build/bench/bench_engine
"""
import argparse
import math
import re
import signal
import statistics
import subprocess
import sys
import time

import sympy
from sympy.core.cache import clear_cache
from sympy.parsing.sympy_parser import parse_expr

FUNKTIONEN = {"Abs", "Max", "Min", "cos", "exp", "log", "sin", "tan", "acos", "asin", "atan", "sqrt", "atan2", "erf"}
KONSTANTEN = {"pi"}
ZEITLIMIT_S = 30


class Zeitueberschreitung(Exception):
    pass


def _alarm(signum, frame):
    raise Zeitueberschreitung()


def unsere_ergebnisse(programm):
    """(line, target) -> dict with status, values, time in µs, inputs."""
    aus = subprocess.run([programm, "--werte"], check=True, capture_output=True, text=True).stdout
    ergebnisse = {}
    for zeile in aus.splitlines():
        nr, formel, ziel, eingaben, status, werte, zeit, texte = zeile.split("\t")
        ergebnisse[(int(nr), ziel)] = {
            "formel": formel,
            "ok": status == "ok",
            "geloest": not status.startswith("fehler"),
            "meldung": status,
            "werte": [float(w) for w in werte.split(",") if w],
            "zeit_us": float(zeit),
            "eingaben": dict((p.split("=")[0], float(p.split("=")[1])) for p in eingaben.split()),
            "texte": texte,
        }
    return ergebnisse


def gleichung(formel):
    links, rechts = formel.split("=", 1)
    namen = set(re.findall(r"[A-Za-z_]\w*", rechts)) - FUNKTIONEN - KONSTANTEN
    namen.add(links.strip())
    tabelle = {n: sympy.Symbol(n) for n in namen}
    return sympy.Symbol(links.strip()), parse_expr(rechts.strip(), local_dict=tabelle), tabelle


def erfuellt(links, rechts, belegung):
    """Numeric check of the original equation, relative to the sides' magnitude."""
    try:
        l = complex(links.subs(belegung).evalf())
        r = complex(rechts.subs(belegung).evalf())
    except (TypeError, ValueError, ZeroDivisionError):
        return False
    return abs(l - r) <= 1e-7 * max(abs(l), abs(r), 1e-300)


def sympy_loesen(formel, ziel, eingaben):
    links, rechts, tabelle = gleichung(formel)
    x = tabelle[ziel]
    clear_cache()
    signal.alarm(ZEITLIMIT_S)
    try:
        start = time.perf_counter()
        loesungen = sympy.solve(sympy.Eq(links, rechts), x)
        dauer = (time.perf_counter() - start) * 1e6
    except Zeitueberschreitung:
        return False, [], ZEITLIMIT_S * 1e6, "Zeitlimit"
    except Exception as e:  # SymPy raises NotImplementedError and others for what it cannot solve
        return False, [], float("nan"), type(e).__name__
    finally:
        signal.alarm(0)
    if not loesungen:
        return False, [], dauer, "keine Lösung"
    belegung = {tabelle[n]: w for n, w in eingaben.items() if n in tabelle}
    werte = []
    for l in loesungen:
        try:
            z = complex(l.subs(belegung).evalf())
        except (TypeError, ValueError, ZeroDivisionError):
            continue
        if not (math.isfinite(z.real) and math.isfinite(z.imag)) or abs(z.imag) > 1e-9:
            continue
        if erfuellt(links, rechts, {**belegung, x: z.real}):
            werte.append(z.real)
    return True, sorted(set(werte), reverse=True), dauer, ""


def gleich(a, b):
    if len(a) != len(b):
        return False
    return all(math.isclose(x, y, rel_tol=1e-6, abs_tol=1e-12) for x, y in zip(sorted(a), sorted(b)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("bench_engine", help="path of the bench_engine program")
    args = parser.parse_args()
    signal.signal(signal.SIGALRM, _alarm)
    unsere = unsere_ergebnisse(args.bench_engine)

    zeilen = []
    for (nr, ziel), u in sorted(unsere.items()):
        geloest, werte, dauer, grund = sympy_loesen(u["formel"], ziel, u["eingaben"])
        zeilen.append((nr, ziel, u, geloest, werte, dauer, grund))
        print(f"{nr:3d} {u['formel']:45.45s} {ziel:8s} sympy={'ja' if geloest else 'nein':4s} "
              f"wir={'ja' if u['geloest'] else 'nein':4s} {u['zeit_us']:8.1f} µs {dauer:10.0f} µs "
              f"{'gleich' if geloest and u['ok'] and gleich(werte, u['werte']) else ''} {grund}",
              file=sys.stderr)

    paare = len(zeilen)
    sympy_geloest = [z for z in zeilen if z[3]]
    wir_geloest = [z for z in zeilen if z[2]["geloest"]]
    beide = [z for z in zeilen if z[3] and z[2]["geloest"]]
    gleiche = [z for z in beide if z[2]["ok"] and gleich(z[4], z[2]["werte"])]
    nur_sympy = [z for z in sympy_geloest if not z[2]["geloest"]]
    nur_wir = [z for z in wir_geloest if not z[3]]
    abweichend = [z for z in beide if z not in gleiche]
    unsere_zeiten = [z[2]["zeit_us"] for z in zeilen]
    sympy_zeiten = [z[5] for z in sympy_geloest]
    print(f"| Paare Formel×Variable | {paare} |")
    print(f"| von SymPy gelöst | {len(sympy_geloest)} |")
    print(f"| von uns gelöst | {len(wir_geloest)} |")
    print(f"| von beiden gelöst | {len(beide)} |")
    print(f"| davon gleiche reelle Werte | {len(gleiche)} |")
    print(f"| nur SymPy | {len(nur_sympy)}: " + ", ".join(f"{z[2]['formel']} nach {z[1]}" for z in nur_sympy) + " |")
    print(f"| nur wir | {len(nur_wir)}: " + ", ".join(f"{z[2]['formel']} nach {z[1]}" for z in nur_wir) + " |")
    print(f"| abweichende Werte | {len(abweichend)}: " +
          ", ".join(f"{z[2]['formel']} nach {z[1]} (wir {z[2]['werte']}, SymPy {z[4]})" for z in abweichend) + " |")
    print(f"| Lösezeit Median wir / SymPy | {statistics.median(unsere_zeiten):.1f} µs / "
          f"{statistics.median(sympy_zeiten):.0f} µs |")
    print(f"| Lösezeit schlechtester Fall wir / SymPy | {max(unsere_zeiten):.1f} µs / {max(sympy_zeiten):.0f} µs |")
    print(f"| Verhältnis der Mediane | {statistics.median(sympy_zeiten) / statistics.median(unsere_zeiten):.0f}× |")


if __name__ == "__main__":
    main()

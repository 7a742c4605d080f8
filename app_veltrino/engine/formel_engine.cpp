/*
 * Solves the equation of a formula's first variable and its expression for a chosen target, and
 * evaluates the solutions for given doubles. GiNaC tells symbols apart by identity, not by name,
 * so the constructor makes one symbol table, every equation gets a copy of it, and values given by
 * name reach an expression only through such a table. Each operation that needs the equation
 * parses it again. A solution handed out shares ownership of the equation it came from, so it can
 * be printed, evaluated and checked later without the engine or another solve. The free functions
 * at the end turn a display text and an expression into the EngineDict that the constructor takes.
 */
#include "engine/formel_engine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

#include "engine/algebra/drucker.h"
#include "engine/algebra/loeser.h"
#include "engine/algebra/numerik.h"
#include "engine/algebra/parser.h"
#include "engine/algebra/schritte.h"
#include "engine/algebra/zeichen.h"
#include "fehler.h"
#include "text/text.h"

namespace veltrino {

using namespace GiNaC;

namespace algebra {

// One solve's equation as set up, with the symbols it was read with and the target.
struct Aufgabe {
  ex links, rechts;
  SymbolTabelle symbole;
  symbol x;
  exmap vertreter;  // stand-in symbols of the steps, with the numbers they stand for
};

// What an Ausdruck points to. The solutions of one solve share a single Aufgabe; the readers
// dereference `aufgabe` unchecked, so it must be set.
struct AusdruckDaten {
  ex wert;
  Weg weg;
  std::shared_ptr<const Aufgabe> aufgabe;
};

// Held as const once the constructor is done. Copies of an engine share it and therefore use the
// same symbols.
struct EngineDaten {
  SymbolTabelle symbole;  // one symbol per name of `variablen`, made once
  std::string result_var;
};

}  // namespace algebra

namespace {

// `symbole` is a copy of the engine's table, so reading an expression with it leaves the shared
// one unchanged.
struct Gleichung {
  ex links, rechts;
  algebra::SymbolTabelle symbole;
};

// Walks the operands recursively; the set drops repeated names and sorts the rest.
void sammle_symbole(const ex& e, std::set<std::string>& namen) {
  if (is_exactly_a<symbol>(e)) namen.insert(ex_to<symbol>(e).get_name());
  for (const ex& t : e) sammle_symbole(t, namen);
}

std::string verbinde(const std::vector<std::string>& namen) {
  std::string s;
  for (const auto& n : namen) s += (s.empty() ? "" : ", ") + n;
  return s;
}

}  // namespace

std::string Ausdruck::text() const { return d_ ? algebra::drucke(d_->wert) : std::string(); }

std::string Ausdruck::ausgangsgleichung() const {
  return d_ ? algebra::gleichung_text(d_->aufgabe->links, d_->aufgabe->rechts) : std::string();
}

std::vector<Umformungsschritt> Ausdruck::schritte() const {
  std::vector<Umformungsschritt> liste;
  if (!d_) return liste;
  // Not named again, but it must live until the loop has printed the last step.
  const algebra::Druckgedaechtnis gedaechtnis(&d_->aufgabe->vertreter);  // the steps share large parts
  for (const auto& s : d_->weg)
    liste.push_back({algebra::operation_text(s), algebra::gleichung_text(s.links, s.rechts)});
  return liste;
}

FormelEngine::FormelEngine(EngineDict engine_dict) : engine_dict_(std::move(engine_dict)) {
  // Has to come before front() below, which is undefined on an empty vector.
  if (engine_dict_.variablen.empty())
    throw SuchFehler("Die Formel hat keine Variablen ('variablen' ist leer).");
  auto daten = std::make_shared<algebra::EngineDaten>();
  // A name listed twice keeps its first symbol.
  for (const auto& v : engine_dict_.variablen) daten->symbole.try_emplace(v.symbol, symbol(v.symbol));
  daten->result_var = engine_dict_.variablen.front().symbol;
  d_ = std::move(daten);
}

namespace {

// The equation result_var = expression, parsed anew for every operation.
Gleichung aufstellen(const algebra::EngineDaten& d, const std::string& formel) {
  Gleichung g{0, 0, d.symbole};
  g.rechts = algebra::lies_ausdruck(formel, g.symbole);
  // at() finds the name because the constructor entered it. If the expression names the result
  // variable too, the same symbol stands on both sides.
  g.links = g.symbole.at(d.result_var);
  return g;
}

// Returns the table's own symbol: a new one of the same name would be a different unknown to
// GiNaC.
symbol ziel_symbol(const Gleichung& g, const std::string& name) {
  auto it = g.symbole.find(name);
  if (it == g.symbole.end()) throw SuchFehler("'" + name + "' ist keine Variable dieser Formel.");
  return it->second;
}

algebra::Belegung belegung(const algebra::SymbolTabelle& symbole,
                           const std::map<std::string, double>& werte) {
  // Values for names outside the table are skipped, and symbols without a value stay unbound.
  algebra::Belegung b;
  for (const auto& [name, wert] : werte) {
    auto it = symbole.find(name);
    if (it != symbole.end()) b[it->second] = wert;
  }
  return b;
}

}  // namespace

namespace {

// One counter per thread, so counting needs no lock.
thread_local std::uint64_t loesevorgaenge_ = 0;

struct Geloest {
  std::shared_ptr<const algebra::Aufgabe> aufgabe;
  std::vector<algebra::Loesung> loesungen;
};

Geloest loese(const algebra::EngineDaten& d, const std::string& formel, const std::string& ziel) {
  Gleichung g = aufstellen(d, formel);
  symbol x = ziel_symbol(g, ziel);
  // Counted once the expression is read and the target found, but before solving, so a solve
  // without a solution counts too.
  ++loesevorgaenge_;
  algebra::Loeser loeser(x);
  std::vector<algebra::Loesung> loesungen = loeser.loese(g.links, g.rechts);
  if (loesungen.empty()) throw WertFehler("Formel kann nicht nach '" + ziel + "' aufgelöst werden.");
  auto aufgabe = std::make_shared<const algebra::Aufgabe>(
      algebra::Aufgabe{g.links, g.rechts, std::move(g.symbole), x, loeser.vertreter()});
  return {std::move(aufgabe), std::move(loesungen)};
}

// The real value of one solution of `aufgabe`, unless it is complex, cannot be evaluated or does not
// satisfy the equation as set up.
std::optional<double> reeller_wert(const algebra::Aufgabe& aufgabe, const ex& loesung,
                                   const algebra::Belegung& bel, double tol) {
  auto w = algebra::werte_aus(loesung, bel);
  // `tol` is an absolute limit: with 1e-9, 2+1e-12i passes as 2, while 2+1e-6i is dropped.
  if (!w || std::abs(w->wert.imag()) > tol) return std::nullopt;
  // A root that squaring or a case split brought in does not satisfy the equation as set up.
  algebra::Belegung probe = bel;
  // Replaces any value the caller gave for the target. The complex value goes in, with its small
  // imaginary part.
  probe[aufgabe.x] = w->wert;
  // Comparing the optional with false is true only for a definite no; an undecided check keeps the
  // solution.
  if (algebra::gleichung_erfuellt(aufgabe.links, aufgabe.rechts, probe) == false) return std::nullopt;
  return w->wert.real();
}

// The values found, distinct and in descending order.
std::vector<double> absteigend(std::vector<double> ergebnis) {
  // Callers therefore never get an empty list.
  if (ergebnis.empty()) throw WertFehler("Keine reelle Lösung mit den gegebenen Werten.");
  std::sort(ergebnis.begin(), ergebnis.end(), [](double a, double b) { return a > b; });
  // Needs the sorted order, since unique only removes equal neighbours: {1, 3, 1} becomes {3, 1}.
  // Values that differ by rounding both stay.
  ergebnis.erase(std::unique(ergebnis.begin(), ergebnis.end()), ergebnis.end());
  return ergebnis;
}

}  // namespace

std::uint64_t loesevorgaenge() { return loesevorgaenge_; }

std::vector<Ausdruck> FormelEngine::symbolisch_loesen_alle(const std::string& gesuchte_variable) const {
  Geloest r = loese(*d_, engine_dict_.formel_sympy, gesuchte_variable);
  std::vector<Ausdruck> ergebnis;
  for (auto& l : r.loesungen) {
    Ausdruck a;
    // The steps are moved out of the solver's result, while the pointer to the Aufgabe is copied
    // for every solution.
    a.d_ =
        std::make_shared<algebra::AusdruckDaten>(algebra::AusdruckDaten{l.wert, std::move(l.weg), r.aufgabe});
    ergebnis.push_back(std::move(a));
  }
  return ergebnis;
}

Ausdruck FormelEngine::symbolisch_loesen(const std::string& gesuchte_variable) const {
  // front() exists because loese throws when there is no solution.
  return symbolisch_loesen_alle(gesuchte_variable).front();
}

std::vector<double> FormelEngine::berechne_alle(const std::string& gesuchte_variable,
                                                const std::map<std::string, double>& werte,
                                                double tol) const {
  Geloest r = loese(*d_, engine_dict_.formel_sympy, gesuchte_variable);
  const algebra::Belegung bel = belegung(r.aufgabe->symbole, werte);
  std::vector<double> ergebnis;
  for (const auto& l : r.loesungen)
    if (auto w = reeller_wert(*r.aufgabe, l.wert, bel, tol)) ergebnis.push_back(*w);
  return absteigend(std::move(ergebnis));
}

std::vector<double> FormelEngine::berechne_alle(const std::vector<Ausdruck>& loesungen,
                                                const std::map<std::string, double>& werte,
                                                double tol) const {
  std::vector<double> ergebnis;
  for (const Ausdruck& l : loesungen) {
    if (!l.d_) continue;
    const algebra::Aufgabe& aufgabe = *l.d_->aufgabe;
    // The binding is built per solution, because each may come from a different solve with its own
    // symbol table.
    if (auto w = reeller_wert(aufgabe, l.d_->wert, belegung(aufgabe.symbole, werte), tol))
      ergebnis.push_back(*w);
  }
  return absteigend(std::move(ergebnis));
}

namespace {

// A double as the exact rational it is.
numeric genau(double x) {
  // frexp leaves a magnitude in [0.5, 1), which 53 bits turn into a whole number. For 6 that is
  // 0.75 with exponent 3, so 0.75*2^53 times 2^-50 gives exactly 6. `x` must be finite.
  int exponent = 0;
  const double mantisse = std::frexp(x, &exponent);
  const auto ganz = static_cast<long long>(std::ldexp(mantisse, 53));
  return numeric(ganz) * numeric(2).power(numeric(exponent - 53));
}

}  // namespace

std::optional<double> FormelEngine::auswerten(const Ausdruck& loesung,
                                              const std::map<std::string, double>& werte) const {
  if (!loesung.d_) return std::nullopt;
  const algebra::Aufgabe& aufgabe = *loesung.d_->aufgabe;
  const std::optional<double> w =
      reeller_wert(aufgabe, loesung.d_->wert, belegung(aufgabe.symbole, werte), 1e-9);
  // Infinity and NaN count as no value here.
  if (!w || !std::isfinite(*w)) return std::nullopt;
  return w;
}

bool FormelEngine::unterlauf(const Ausdruck& loesung, const std::map<std::string, double>& werte) const {
  if (!loesung.d_) return false;
  const algebra::Aufgabe& aufgabe = *loesung.d_->aufgabe;
  exmap einsetzen;
  for (const auto& [name, sym] : aufgabe.symbole) {
    const auto it = werte.find(name);
    // A variable skipped here stays a symbol; if the solution contains it, the result is not
    // numeric and the answer is false.
    if (it == werte.end() || !std::isfinite(it->second)) continue;
    einsetzen[sym] = genau(it->second);
  }
  try {
    // Exact inputs and CLN's floats, whose exponents do not end where a double's do.
    const ex wert = loesung.d_->wert.subs(aufgabe.vertreter).subs(einsetzen).evalf();
    if (!is_a<numeric>(wert)) return false;
    const numeric betrag = abs(ex_to<numeric>(wert));
    // For 1e-200 * 1e-200 a double gives 0, but here the value is about 1e-400: not zero, yet
    // below DBL_MIN, so true. A solution that is exactly 0 is no underflow.
    return !betrag.is_zero() && betrag < numeric(DBL_MIN);
  } catch (const std::exception&) {
    // A solution that cannot be evaluated, for instance at a pole, is not reported as an
    // underflow.
    return false;
  }
}

double FormelEngine::berechne(const std::string& gesuchte_variable,
                              const std::vector<std::pair<std::string, std::optional<double>>>& werte) const {
  Geloest r = loese(*d_, engine_dict_.formel_sympy, gesuchte_variable);
  algebra::Belegung bel;
  std::set<std::string> vorhanden;
  for (const auto& [name, wert] : werte) {
    auto it = d_->symbole.find(name);
    // Comes before the check for a missing value, so a foreign name without a value raises no
    // error.
    if (it == d_->symbole.end()) continue;
    if (!wert) throw WertFehler("Wert für '" + name + "' fehlt!");
    bel[it->second] = *wert;
    vorhanden.insert(name);
  }
  std::vector<std::string> fehlend = fehlende_variablen(gesuchte_variable, vorhanden);
  if (!fehlend.empty()) throw WertFehler("Fehlende Werte für: " + verbinde(fehlend));
  // Takes the solver's first solution only and, unlike reeller_wert, does not put it back into the
  // equation.
  const ex& loesung = r.loesungen.front().wert;
  auto w = algebra::werte_aus(loesung, bel);
  if (!w) {
    // Finds out why there is no number: a symbol left without a value makes it a TypFehler,
    // otherwise the arithmetic failed. The count test before at() keeps at() from throwing.
    std::set<std::string> namen;
    sammle_symbole(loesung, namen);
    for (const auto& n : namen)
      if (d_->symbole.count(n) == 0 || bel.count(d_->symbole.at(n)) == 0)
        throw TypFehler("Das Ergebnis ist keine Zahl: " + algebra::drucke(loesung));
    throw RechenFehler("Das Ergebnis ist nicht definiert (Division durch null oder Überlauf).");
  }
  // Exact test without a tolerance: even a tiny imaginary part is an error here.
  if (w->wert.imag() != 0.0) throw TypFehler("Das Ergebnis ist komplex, keine reelle Zahl.");
  return w->wert.real();
}

std::vector<std::string> FormelEngine::fehlende_variablen(
    const std::string& gesuchte_variable, const std::set<std::string>& vorhandene_werte) const {
  // The set lists a repeated variable once and gives code-point order, not the formula's order.
  std::set<std::string> namen;
  for (const auto& v : engine_dict_.variablen)
    if (v.symbol != gesuchte_variable && vorhandene_werte.count(v.symbol) == 0) namen.insert(v.symbol);
  return {namen.begin(), namen.end()};
}

bool FormelEngine::erfuellt(const std::string& gesuchte_variable, double wert,
                            const std::map<std::string, double>& werte) const {
  Gleichung g = aufstellen(*d_, engine_dict_.formel_sympy);
  symbol x = ziel_symbol(g, gesuchte_variable);
  algebra::Belegung bel = belegung(g.symbole, werte);
  bel[x] = wert;
  // An undecided check counts as not satisfied, the opposite of reeller_wert.
  return algebra::gleichung_erfuellt(g.links, g.rechts, bel).value_or(false);
}

namespace {

// Stricter at the start than ist_namensanfang, which also takes "_": "F_1" passes, "_F" and "σ" do
// not.
bool ist_ergebnisname(std::string_view s) {
  if (s.empty() || !((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'))) return false;
  // The call in the body sets `n`, which the loop header then adds to `pos`.
  for (std::size_t pos = 0, n = 0; pos < s.size(); pos += n)
    if (!algebra::ist_wortzeichen(algebra::code_point(s, pos, n))) return false;
  return true;
}

}  // namespace

std::vector<std::string> freie_variablen(std::string_view expr_str) {
  algebra::SymbolTabelle tabelle;
  ex e = algebra::lies_ausdruck(expr_str, tabelle);
  // Names are taken from the finished expression, not from the table, so one that cancelled during
  // reading is not listed.
  std::set<std::string> namen;
  sammle_symbole(e, namen);
  return {namen.begin(), namen.end()};  // std::string order is code-point order for UTF-8
}

std::string ergebnis_variable(std::string_view display_text) {
  const std::size_t gleich = display_text.find('=');
  if (gleich == std::string_view::npos) return {};
  std::string links(trimmen(display_text.substr(0, gleich)));
  return ist_ergebnisname(links) ? links : std::string();
}

std::vector<std::string> in_formelreihenfolge(std::string_view display_text, std::vector<std::string> namen) {
  // Where each name first stands as a whole word of the display text.
  std::map<std::string, std::size_t, std::less<>> stelle;
  for (std::size_t i = 0; i < display_text.size();) {
    std::size_t n = 0;
    const auto cp = algebra::code_point(display_text, i, n);
    if (!algebra::ist_wortzeichen(cp)) {
      i += n;
      continue;
    }
    // Takes the longest run of word characters, so "F" is not found inside "F_1". It starts at `i`
    // again, whose character is known to match, so `j` ends beyond `i`.
    std::size_t j = i;
    while (j < display_text.size()) {
      std::size_t m = 0;
      if (!algebra::ist_wortzeichen(algebra::code_point(display_text, j, m))) break;
      j += m;
    }
    // Keeps the first position, in bytes: "sigma = F / A" gives sigma 0, F 8, A 12.
    stelle.try_emplace(std::string(display_text.substr(i, j - i)), i);
    i = j;
  }
  // npos is the largest size_t, so names absent from the text sort last; the stable sort keeps
  // their incoming order.
  const auto rang = [&](const std::string& name) {
    const auto it = stelle.find(name);
    return it == stelle.end() ? std::string_view::npos : it->second;
  };
  std::stable_sort(namen.begin(), namen.end(),
                   [&](const std::string& a, const std::string& b) { return rang(a) < rang(b); });
  return namen;
}

std::optional<AdapterErgebnis> berechnung_vorbereiten(std::string_view display_text,
                                                      std::string_view sympy_expression) {
  std::string_view ausdruck = trimmen(sympy_expression);
  if (ausdruck.empty() || display_text.find('=') == std::string_view::npos) return std::nullopt;
  // An unreadable expression therefore throws even when the left side is no name.
  std::vector<std::string> andere = freie_variablen(ausdruck);  // parsing comes before the name check
  std::string ergebnis = ergebnis_variable(display_text);
  if (ergebnis.empty()) return std::nullopt;
  andere = in_formelreihenfolge(display_text, std::move(andere));
  AdapterErgebnis r;
  r.ergebnis_var = ergebnis;
  // Must come first, because the engine's constructor takes the front variable as the result.
  r.alle.push_back(ergebnis);
  for (const auto& n : andere)
    if (n != ergebnis) r.alle.push_back(n);
  for (const auto& n : r.alle) r.engine_dict.variablen.push_back({n});
  r.engine_dict.formel_sympy = std::string(ausdruck);
  return r;
}

}  // namespace veltrino

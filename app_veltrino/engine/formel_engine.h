// The formula engine: sets up the equation of one formula, solves it for any of its variables
// and evaluates the solutions numerically. The algebra system stays hidden behind this header.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrino {

struct EngineVariable {
  std::string symbol;
};

// Typed, so a missing key cannot occur; an empty `variablen` is the remaining lookup failure.
struct EngineDict {
  std::vector<EngineVariable> variablen;  // the result variable first
  std::string formel_sympy;
};

namespace algebra {
struct AusdruckDaten;
struct EngineDaten;
}  // namespace algebra

// One step on the way from the equation to a solution: what was done to both sides
// ("· A", ": sigma", "√", "acos", ...) and the equation it led to, both in the text form.
struct Umformungsschritt {
  std::string operation;
  std::string gleichung;
};

// One solution of an equation for a variable.
class Ausdruck {
 public:
  std::string text() const;  // the text form the quantity parser reads
  // The equation as set up, then every step to "target = solution". The texts are made on request.
  std::string ausgangsgleichung() const;
  std::vector<Umformungsschritt> schritte() const;

 private:
  friend class FormelEngine;
  std::shared_ptr<const algebra::AusdruckDaten> d_;
};

class FormelEngine {
 public:
  explicit FormelEngine(EngineDict engine_dict);  // empty variablen: SuchFehler
  std::vector<Ausdruck> symbolisch_loesen_alle(const std::string& gesuchte_variable) const;
  Ausdruck symbolisch_loesen(const std::string& gesuchte_variable) const;
  std::vector<double> berechne_alle(const std::string& gesuchte_variable,
                                    const std::map<std::string, double>& werte, double tol = 1e-9) const;
  // The same values for solutions that symbolisch_loesen_alle gave, without solving again.
  std::vector<double> berechne_alle(const std::vector<Ausdruck>& loesungen,
                                    const std::map<std::string, double>& werte, double tol = 1e-9) const;
  double berechne(const std::string& gesuchte_variable,
                  const std::vector<std::pair<std::string, std::optional<double>>>& werte) const;
  std::vector<std::string> fehlende_variablen(const std::string& gesuchte_variable,
                                              const std::set<std::string>& vorhandene_werte) const;
  // Does `wert` for the target, with `werte` for the others, satisfy the original equation?
  // The tolerance scales with the magnitudes of the terms, so that cancellation never rejects a
  // true root.
  bool erfuellt(const std::string& gesuchte_variable, double wert,
                const std::map<std::string, double>& werte) const;
  // The real value of one solution that symbolisch_loesen_alle gave, for `werte` (SI base values,
  // or bare numbers), without solving again; nullopt where it has none (complex, undefined, or a
  // root that does not satisfy the equation as set up).
  std::optional<double> auswerten(const Ausdruck& loesung, const std::map<std::string, double>& werte) const;
  // Does the solution, evaluated exactly for `werte`, have a magnitude that is not 0 but below the
  // smallest normal double, so that a double gives 0 or loses its digits?
  bool unterlauf(const Ausdruck& loesung, const std::map<std::string, double>& werte) const;

 private:
  EngineDict engine_dict_;
  std::shared_ptr<const algebra::EngineDaten> d_;
};

// How many times this thread has solved an equation: once per call of an operation that solves.
// For tests and measurements of how often a caller solves.
std::uint64_t loesevorgaenge();

// The names of the free symbols of an expression, parsed as the calculation dialog parses it
// (every identifier but FUNKTIONEN and KONSTANTEN is a plain symbol), in code-point order.
// An expression the algebra system cannot read: WertFehler with the algebra system's message.
std::vector<std::string> freie_variablen(std::string_view expr_str);

// The adapter's core: the calculation dialog wraps it and shows the boxes; tools use it too.
struct AdapterErgebnis {
  EngineDict engine_dict;
  std::string ergebnis_var;
  std::vector<std::string> alle;  // the result variable, then the others in the formula's order
};
// The result variable of a formula: the text left of the first "=" of `display_text`, trimmed,
// when it is a name (an ASCII letter, then word characters); empty otherwise. The one rule for the
// dialog, the entry check and the checker.
std::string ergebnis_variable(std::string_view display_text);

// The variables in the order the formula names them: first appearance in `display_text` (left side
// first), then the others in code-point order.
std::vector<std::string> in_formelreihenfolge(std::string_view display_text, std::vector<std::string> namen);

// nullopt: not computable (no expression, no "=", or the left side is no identifier);
// an unreadable expression: WertFehler with the algebra system's message.
std::optional<AdapterErgebnis> berechnung_vorbereiten(std::string_view display_text,
                                                      std::string_view sympy_expression);

}  // namespace veltrino

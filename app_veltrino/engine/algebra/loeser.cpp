#include "engine/algebra/loeser.h"

#include <new>

#include "engine/algebra/zahlen.h"
#include "fehler.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

// The roots of numbers in e: those other than square roots, and the square roots, which are cheap
// on their own but become costly roots inside another root (sqrt(3)**(2/5) is 3**(1/5)).
void sammle_zahlwurzeln(const ex& e, exset& teuer, exset& quadratwurzeln) {
  if (is_exactly_a<power>(e) && is_exactly_a<numeric>(e.op(0)) && is_exactly_a<numeric>(e.op(1))) {
    if (ist_zahlwurzel(e))
      teuer.insert(e);
    else if (!ex_to<numeric>(e.op(1)).is_integer())
      quadratwurzeln.insert(e);
    return;
  }
  for (const ex& t : e) sammle_zahlwurzeln(t, teuer, quadratwurzeln);
}

}  // namespace

void Loeser::undefiniert(const std::exception& e) const {
  keine_geschlossene_loesung(std::string("beim Umformen entsteht ein undefinierter Wert (") + e.what() + ")");
}

std::vector<Loesung> Loeser::loese(const ex& links, const ex& rechts) {
  pruefe_groesse(links - rechts, false);
  loesungen_.clear();
  try {
    if (links.has(x_) || rechts.has(x_)) gleichung(links, rechts, {});
  } catch (const Fehler&) {
    throw;
  } catch (const std::runtime_error& e) {
    // GiNaC refuses an undefined value on the way, such as a division by zero (std::overflow_error)
    // or log(0) (GiNaC::pole_error, a std::domain_error).
    undefiniert(e);
  } catch (const std::logic_error& e) {
    undefiniert(e);
  } catch (const std::bad_alloc&) {
    // The bounds estimate what expanding builds; should GiNaC still ask for more memory than
    // there is, the solve ends like one past a bound.
    throw WertFehler("Umstellen abgebrochen: der Ausdruck ist zu groß.");
  }
  std::vector<Loesung> ohne_wiederholung;
  for (auto& l : loesungen_) {
    bool neu = true;
    for (const auto& m : ohne_wiederholung) neu = neu && !m.wert.is_equal(l.wert);
    if (neu) ohne_wiederholung.push_back(std::move(l));
  }
  return ohne_wiederholung;
}

void Loeser::gleichung(const ex& links, const ex& rechts, Weg weg) {
  arbeit();
  if (!rechts.has(x_)) return isoliere(links, rechts, std::move(weg));
  if (!links.has(x_)) {
    schritt(weg, {Umformung::Seitentausch, 0, 0, "", 1, rechts, links});
    return isoliere(rechts, links, std::move(weg));
  }
  ex null = links - rechts;
  schritt(weg, {Umformung::AufNull, 0, 0, "", 1, null, 0});
  mehrfach(null, std::move(weg));
}

void Loeser::mehrfach(const ex& null, Weg weg) {
  arbeit();
  pruefe_groesse(null, false);
  if (!null.has(x_)) return;  // the target cancelled out: no solution on this way
  if (zahlwurzeln_vertreten(null, weg)) return;
  if (fallunterscheidung(null, weg)) return;
  if (polynom(null, weg)) return;
  if (radikal(null, weg)) return;
  keine_geschlossene_loesung(
      "die gesuchte Größe steht an mehreren Stellen, die sich nicht zusammenfassen lassen");
}

// GiNaC checks a root of a number such as 3**(2/3) for an exact value, in long-float arithmetic,
// each time an expression holding it is built or taken apart; expanding and squaring would do so
// thousands of times. Worked out with stand-in symbols, each solution holds for every value of them,
// so also for the numbers put back into it (a denominator that only the numbers make zero ends the
// solve as undefined). The steps keep the symbols: the printer writes the numbers (vertreter()).
bool Loeser::zahlwurzeln_vertreten(const ex& null, const Weg& weg) {
  exset wurzeln, quadratwurzeln;
  sammle_zahlwurzeln(null, wurzeln, quadratwurzeln);
  if (wurzeln.empty()) return false;
  wurzeln.insert(quadratwurzeln.begin(), quadratwurzeln.end());
  exmap hin, zurueck;
  for (const ex& w : wurzeln) {
    const symbol s("zahlwurzel");
    hin[w] = s;
    zurueck[s] = w;
    vertreter_[s] = w;
  }
  const std::size_t vorher = loesungen_.size();
  mehrfach(null.subs(hin, subs_options::no_pattern), weg);
  for (std::size_t i = vorher; i < loesungen_.size(); ++i)
    loesungen_[i].wert = loesungen_[i].wert.subs(zurueck, subs_options::no_pattern);
  return true;
}

}  // namespace veltrino::algebra

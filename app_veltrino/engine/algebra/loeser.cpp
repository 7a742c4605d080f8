#include "engine/algebra/loeser.h"

#include "fehler.h"

namespace veltrino::algebra {

using namespace GiNaC;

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
  if (fallunterscheidung(null, weg)) return;
  if (polynom(null, weg)) return;
  if (radikal(null, weg)) return;
  keine_geschlossene_loesung(
      "die gesuchte Größe steht an mehreren Stellen, die sich nicht zusammenfassen lassen");
}

}  // namespace veltrino::algebra

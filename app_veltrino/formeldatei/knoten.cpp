#include "formeldatei/knoten.h"

namespace veltrino {

struct Knoten::Daten {
  Art art = Art::Null;
  std::string text;
  Liste liste;
  Abbildung abbildung;
};

namespace {
const std::string& leerer_text() {
  static const std::string leer;
  return leer;
}
const Knoten::Liste& leere_liste() {
  static const Knoten::Liste leer;
  return leer;
}
const Knoten::Abbildung& leere_abbildung() {
  static const Knoten::Abbildung leer;
  return leer;
}
}  // namespace

Knoten::Knoten() = default;

Knoten Knoten::mit(Daten daten) {
  Knoten k;
  k.d_ = std::make_shared<const Daten>(std::move(daten));
  return k;
}

Knoten Knoten::aus_text(std::string text) { return mit({Art::Text, std::move(text), {}, {}}); }
Knoten Knoten::aus_liste(Liste elemente) { return mit({Art::Liste, {}, std::move(elemente), {}}); }
Knoten Knoten::aus_abbildung(Abbildung eintraege) {
  return mit({Art::Abbildung, {}, {}, std::move(eintraege)});
}

Knoten::Art Knoten::art() const { return d_ ? d_->art : Art::Null; }

const std::string& Knoten::text() const { return ist_text() ? d_->text : leerer_text(); }
const Knoten::Liste& Knoten::elemente() const { return ist_liste() ? d_->liste : leere_liste(); }
const Knoten::Abbildung& Knoten::eintraege() const {
  return ist_abbildung() ? d_->abbildung : leere_abbildung();
}

const Knoten* Knoten::finde(std::string_view schluessel) const {
  for (const auto& [k, v] : eintraege()) {
    if (k == schluessel) return &v;
  }
  return nullptr;
}

bool Knoten::hat(std::string_view schluessel) const {
  const Knoten* k = finde(schluessel);
  return k != nullptr && !k->ist_null();
}

std::string Knoten::text_oder(std::string_view schluessel, std::string_view standard) const {
  const Knoten* k = finde(schluessel);
  if (k == nullptr || !k->ist_text()) return std::string(standard);
  return k->text();
}

const Knoten::Liste& Knoten::liste_oder_leer(std::string_view schluessel) const {
  const Knoten* k = finde(schluessel);
  return k != nullptr ? k->elemente() : leere_liste();
}

}  // namespace veltrino

#include "formeldatei/knoten.h"

#include <variant>

namespace veltrino {

// One of text, list or mapping (a null node has no data at all): a variant rather than a member of
// each kind keeps a node of a big file at half the size.
struct Knoten::Daten {
  std::variant<std::string, Liste, Abbildung> wert;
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

Knoten Knoten::aus_text(std::string text) { return mit({std::move(text)}); }
Knoten Knoten::aus_liste(Liste elemente) { return mit({std::move(elemente)}); }
Knoten Knoten::aus_abbildung(Abbildung eintraege) { return mit({std::move(eintraege)}); }

Knoten::Art Knoten::art() const {
  if (!d_) return Art::Null;
  switch (d_->wert.index()) {
    case 0:
      return Art::Text;
    case 1:
      return Art::Liste;
    default:
      return Art::Abbildung;
  }
}

const std::string& Knoten::text() const {
  const auto* t = d_ ? std::get_if<std::string>(&d_->wert) : nullptr;
  return t ? *t : leerer_text();
}
const Knoten::Liste& Knoten::elemente() const {
  const auto* l = d_ ? std::get_if<Liste>(&d_->wert) : nullptr;
  return l ? *l : leere_liste();
}
const Knoten::Abbildung& Knoten::eintraege() const {
  const auto* a = d_ ? std::get_if<Abbildung>(&d_->wert) : nullptr;
  return a ? *a : leere_abbildung();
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

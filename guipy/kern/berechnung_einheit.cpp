// The symbol record and the unit of a variable, looked up in the symbol list of the category shown.
#include <string>
#include <string_view>

#include "formeldatei/eintrag.h"
#include "kern/berechnung.h"
#include "text/formatting.h"
#include "text/text.h"

namespace veltrino {

const Knoten* symbol_fuer(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name) {
  // The same rule as the window's symbol list and the entry check: the first record of the symbol.
  const std::string gesucht = symbolschluessel(symbol_name);
  for (const Knoten& fz : formelzeichen) {
    if (symbolschluessel(fz.text_oder("symbol")) == gesucht) return &fz;
  }
  return nullptr;
}

std::string einheit_fuer_symbol(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name) {
  const Knoten* fz = symbol_fuer(formelzeichen, symbol_name);
  return fz != nullptr ? fz->text_oder("einheit") : std::string();
}

Symbolangaben symbol_angaben(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name) {
  const Knoten* fz = symbol_fuer(formelzeichen, symbol_name);
  if (fz == nullptr) return {};
  return {fz->text_oder("einheit"), fz->text_oder("bereich"), fz->text_oder("ueblich"), fz->text_oder("wert"),
          fz->text_oder("groesse")};
}

}  // namespace veltrino

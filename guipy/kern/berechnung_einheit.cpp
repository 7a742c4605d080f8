// The unit of a variable, looked up in the symbol list of the category shown, and the trimming of
// text that the dialog needs for it.
#include <string>
#include <string_view>

#include "kern/berechnung.h"
#include "text/formatting.h"
#include "text/text.h"
#include "text/unicode.h"

namespace veltrino {

std::string einheit_fuer_symbol(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name) {
  for (const Knoten& fz : formelzeichen) {
    if (trimmen(fz.text_oder("symbol")) == symbol_name) return fz.text_oder("einheit");
  }
  std::string gesucht = verschoenern_formel(symbol_name);
  for (const Knoten& fz : formelzeichen) {
    if (verschoenern_formel(fz.text_oder("symbol")) == gesucht) return fz.text_oder("einheit");
  }
  return {};
}

}  // namespace veltrino

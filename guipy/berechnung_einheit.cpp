// The unit of a variable, looked up in the symbol list of the category shown, and the trimming of
// text that the dialog needs for it.
#include <string>
#include <string_view>

#include "app_veltrino/formatting.h"
#include "app_veltrino/formatting_unicode.h"
#include "guipy/berechnung.h"

namespace veltrino {

std::string_view getrimmt(std::string_view text) { return unicode::trimmen(text); }

std::string einheit_fuer_symbol(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name) {
  for (const Knoten& fz : formelzeichen) {
    if (getrimmt(fz.text_oder("symbol")) == symbol_name) return fz.text_oder("einheit");
  }
  std::string gesucht = verschoenern_formel(symbol_name);
  for (const Knoten& fz : formelzeichen) {
    if (verschoenern_formel(fz.text_oder("symbol")) == gesucht) return fz.text_oder("einheit");
  }
  return {};
}

}  // namespace veltrino

// The fast reader against libyaml: where it reads a text, it gives the tree, the keys written twice
// and the emptiness that libyaml gives; everything outside its style it leaves to libyaml, also
// every text that libyaml refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fehler.h"
#include "formeldatei/yaml_aufbau.h"
#include "logik/daten/drucken.h"

namespace veltrino {
namespace {

using yaml_intern::mit_libyaml;
using yaml_intern::schnell;

// The fast reader reads `yaml` exactly as libyaml does; false when it leaves the text to libyaml.
bool liest_gleich(const std::string& yaml) {
  std::optional<YamlDokument> libyaml;
  std::string fehler;
  try {
    libyaml = mit_libyaml(yaml, {});
  } catch (const WertFehler& e) {
    fehler = e.what();
  }
  const std::optional<YamlDokument> fast = schnell(yaml, {});
  if (!fast) return false;
  EXPECT_TRUE(libyaml) << "libyaml lehnt ab (" << fehler << "), der schnelle Leser nicht:\n" << yaml;
  if (!libyaml) return true;
  EXPECT_EQ(bild(fast->wurzel), bild(libyaml->wurzel)) << yaml;
  EXPECT_EQ(fast->leer, libyaml->leer) << yaml;
  EXPECT_EQ(fast->doppelte_schluessel, libyaml->doppelte_schluessel) << yaml;
  return true;
}

TEST(YamlSchnell, LiestDenBlockstilWieLibyaml) {
  const std::vector<std::string> faelle = {
      "- a\n",
      "- a\n- b",  // no line feed at the end
      "# Kopf\n\n- kategorie: A/B\n  id: x  # Kommentar\n  formeln:\n  - display_text: F = m*a\n"
      "    bedeutung: 'Kraft: Masse mal Beschleunigung'\n    leer:\n  formelzeichen:\n    - symbol: F\n"
      "      einheit: N\n      bereich: \"> 0\"\n",
      "- k: 'it''s'\n  l: ''\n  m: \"\"\n  n: ~\n  o: null\n  p:\n  q: a:b\n  r: -5\n  s: \"a # b\"\n",
      "-\n- \n-   # nichts\n- x\n",
      "-\n  a: 1\n-\n  - b\n",
      "- a: 1\n  a: 2\n  b: 3\n  a: 4\n",  // a key written three times
      "- k  : v\n  über: größer ≥ ½\n",    // spaces before the colon, text beyond ASCII
      "- a:\n    b:\n      c: d\n    e: f\n  g: h\n",
      "- false\n",
      "- a: x\n\n\n  b: y\n  # eingerückt\n# ganz links\n  c: z\n",
  };
  for (const std::string& yaml : faelle) EXPECT_TRUE(liest_gleich(yaml)) << "gibt auf:\n" << yaml;
}

// What the fast reader leaves to libyaml: other styles, and all that libyaml refuses or reads in a
// way of its own.
TEST(YamlSchnell, GibtAufUndLaesstLibyamlLesen) {
  const std::vector<std::string> faelle = {
      "",
      "# nur ein Kommentar\n",
      "a: b\n",      // a mapping at the top
      "- [a, b]\n",  // flow styles
      "- {a: b}\n",
      "- a: |\n    Block\n",  // block scalars
      "- a: >\n    Block\n",
      "- &x a\n- *x\n",           // anchors and aliases
      "- !!str a\n",              // tags
      "- a: \"\\u00e4\"\n",       // escapes
      "- a: b\n  c: d\r\n",       // carriage return
      "- a:\tb\n",                // tab
      "- a: mehr\n    Zeilen\n",  // a scalar over more lines
      "- 'über\n  Zeilen'\n",
      "- a: b: c\n",  // errors libyaml names
      "- a: b\n c: d\n",
      "- a: b\n   c: d\n",
      "- a\n b\n",
      "- a: 'x' y\n",
      "- - a\n",
      "- ? a\n",
      "- a: @b\n",
      "- a: `b`\n",
      "- a: %b\n",
      "---\n- a\n",
      "- a\n...\n",
      "- a\n- b\n---\n- c\n",
      "- <<: {a: b}\n",
      "- a: -\n",
      "- a\x01\n",      // a control character
      "- a\xC2\x85\n",  // NEL, a line break to libyaml
      "- a\xE2\x80\xA8\n",
      "- \xEF\xBB\xBF"
      "a\n",        // a byte order mark
      "- a\xFF\n",  // no UTF-8
      "- " + std::string(1001, 'k') + ": v\n",
  };
  for (const std::string& yaml : faelle) EXPECT_FALSE(liest_gleich(yaml)) << "liest:\n" << yaml;
}

// The shipped collection is read by the fast reader, into the same tree.
TEST(YamlSchnell, LiestDieFormeldatei) {
  std::ifstream ein(std::filesystem::path(VELTRINO_QUELL_DATEN) / "formeln.yaml", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  ASSERT_GT(text.size(), 10000u);
  EXPECT_TRUE(liest_gleich(text));
}

}  // namespace
}  // namespace veltrino

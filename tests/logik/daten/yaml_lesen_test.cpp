// The YAML reader: how scalars, keys, aliases and merge keys become the generic tree, which top
// levels are an empty collection, and what it refuses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fehler.h"
#include "formeldatei/formel_datenbank.h"
#include "formeldatei/yaml_lesen.h"
#include "logik/daten/drucken.h"

namespace veltrino {
namespace {

std::string meldung(const std::string& yaml) {
  try {
    yaml_lesen(yaml);
  } catch (const WertFehler& e) {
    return e.what();
  }
  return "(kein Fehler)";
}

TEST(YamlLesen, Baum) {
  struct Fall {
    const char* yaml;
    const char* bild;
  };
  const Fall faelle[] = {
      {"- a\n- b\n", "['a', 'b']"},
      // Inside records every plain scalar is its text ...
      {"{einheit: 1, a: true, b: 1.5e3, c: 0x10, d: .inf, e: no}",
       "{einheit: '1', a: 'true', b: '1.5e3', c: '0x10', d: '.inf', e: 'no'}"},
      // ... and only a null is absent; quoted scalars are always text.
      {"{a: , b: ~, c: null, d: NULL, e: Null, f: '', g: 'null', h: \"~\"}",
       "{a: ~, b: ~, c: ~, d: ~, e: ~, f: '', g: 'null', h: '~'}"},
      {"[!!str 1, !!null x, !!int 12, !!bool false, !!float 2.5, ! ~, !!str , !<tag:yaml.org,2002:str> x]",
       "['1', ~, '12', 'false', '2.5', '~', '', 'x']"},
      {"!!seq [!!map {a: b}]", "[{a: 'b'}]"},
      {"a: |\n  Zeile 1\n  Zeile 2\nb: >-\n  ein\n  Satz\n", "{a: 'Zeile 1\nZeile 2\n', b: 'ein Satz'}"},
      {"{1: eins, ~: nichts, '': leer}", "{1: 'eins', ~: 'nichts', : 'leer'}"},
      // A key given twice keeps its first place and takes its last value.
      {"{a: 1, b: 2, a: 3}", "{a: '3', b: '2'}"},
      // Merge keys: own keys win, in a list of mappings the earlier one wins.
      {"- &b {x: 1, y: 2}\n- {<<: *b, y: 3, z: 4}\n", "[{x: '1', y: '2'}, {x: '1', y: '3', z: '4'}]"},
      {"- &a {x: a}\n- &b {x: b, y: b}\n- {<<: [*a, *b]}\n",
       "[{x: 'a'}, {x: 'b', y: 'b'}, {x: 'a', y: 'b'}]"},
      {"{'<<': kein merge}", "{<<: 'kein merge'}"},
      {"- &s Zug\n- *s\n- {kategorie: *s}\n", "['Zug', 'Zug', {kategorie: 'Zug'}]"},
      {"\xEF\xBB\xBF- mit BOM\n", "['mit BOM']"},
      {"# Kommentar\n- a # dahinter\n", "['a']"},
      {"- a\r\n- b: c\r\n  d: e\r\n", "['a', {b: 'c', d: 'e'}]"},
      {"--- \n- a\n...\n", "['a']"},
      {"- Fallhöhe\n- \"\\u03c3\"\n", "['Fallhöhe', 'σ']"},
  };
  for (const Fall& f : faelle) {
    YamlDokument dok;
    ASSERT_NO_THROW(dok = yaml_lesen(f.yaml)) << f.yaml;
    EXPECT_EQ(bild(dok.wurzel), f.bild) << f.yaml;
  }
}

TEST(YamlLesen, AliasTeiltDenKnoten) {
  YamlDokument dok = yaml_lesen("- &zeichen [{symbol: F, einheit: N}]\n- *zeichen\n- *zeichen\n");
  const auto& e = dok.wurzel.elemente();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_TRUE(e[1].teilt_mit(e[0]));
  EXPECT_TRUE(e[2].teilt_mit(e[0]));
  EXPECT_FALSE(yaml_lesen("- [a]\n- [a]\n")
                   .wurzel.elemente()[0]
                   .teilt_mit(yaml_lesen("- [a]\n- [a]\n").wurzel.elemente()[1]));
}

// A document lives in one store that its handles share: a handle on an item keeps the whole document
// alive, a copy or a move of a handle inside it holds its own reference, and a node built by hand
// keeps the nodes it was built from.
TEST(Knoten, GriffHaeltSeinenSpeicher) {
  Knoten zeichen;
  Knoten symbol;
  {
    YamlDokument dok = yaml_lesen("- {symbol: F, einheit: N, werte: [a, ~]}\n");
    zeichen = dok.wurzel.elemente()[0];
    symbol = *zeichen.finde("symbol");
  }
  EXPECT_EQ(bild(zeichen), "{symbol: 'F', einheit: 'N', werte: ['a', ~]}");
  EXPECT_EQ(symbol.text(), "F");
  Knoten gebaut;
  {
    const Knoten a = Knoten::aus_text("a");
    gebaut = Knoten::aus_abbildung({{"x", Knoten::aus_liste({a, zeichen, a, Knoten()})}, {"y", a}});
  }
  zeichen = Knoten();
  symbol = Knoten();
  EXPECT_EQ(bild(gebaut), "{x: ['a', {symbol: 'F', einheit: 'N', werte: ['a', ~]}, 'a', ~], y: 'a'}");
  Knoten eintrag = gebaut.finde("x")->elemente()[1];
  Knoten verschoben = std::move(eintrag);
  EXPECT_TRUE(eintrag.ist_null());
  Knoten kopie = verschoben.liste_oder_leer("werte")[0];
  gebaut = Knoten();
  verschoben = Knoten();
  EXPECT_EQ(kopie.text(), "a");
}

// A key that one mapping writes twice is recorded with every line that writes it and the item of
// the top-level list that holds it; the mapping keeps the last value in the first key's place.
TEST(YamlLesen, DoppelteSchluessel) {
  struct Fall {
    const char* yaml;
    const char* bild;  // the tree
    std::vector<DoppelterSchluessel> doppelt;
  };
  const Fall faelle[] = {
      {"- kategorie: K\n  id: a\n  id: b\n", "[{kategorie: 'K', id: 'b'}]", {{"id", {2, 3}, 0}}},
      {"- kategorie: K\n- kategorie: L\n  formeln:\n    - bedeutung: a\n      typ: x\n      bedeutung: b\n"
       "      bedeutung: c\n",
       "[{kategorie: 'K'}, {kategorie: 'L', formeln: [{bedeutung: 'c', typ: 'x'}]}]",
       {{"bedeutung", {4, 6, 7}, 1}}},
      {"- {a: 1, b: 2, a: 3}\n", "[{a: '3', b: '2'}]", {{"a", {1, 1}, 0}}},
      // Quoting does not make another key; a key through an alias is the anchor's text.
      {"- &k a\n- {a: 1, 'a': 2}\n- {*k : 1,\n   a: 2}\n",
       "['a', {a: '2'}, {a: '2'}]",
       {{"a", {2, 2}, 1}, {"a", {3, 4}, 2}}},
      // A mapping used through an alias is recorded once, where its text is.
      {"- &m {x: 1, x: 2}\n- *m\n", "[{x: '2'}, {x: '2'}]", {{"x", {1, 1}, 0}}},
      // Overriding a merged key is what merging is for; two merged mappings sharing a key, too.
      {"- &a {x: 1}\n- &b {x: 2}\n- {<<: [*a, *b], x: 3}\n", "[{x: '1'}, {x: '2'}, {x: '3'}]", {}},
      {"{a: 1, a: 2}", "{a: '2'}", {{"a", {1, 1}, std::nullopt}}},
      {"- {a: 1, b: 2}\n- {a: 1, b: 2}\n", "[{a: '1', b: '2'}, {a: '1', b: '2'}]", {}},
  };
  for (const Fall& f : faelle) {
    YamlDokument dok;
    ASSERT_NO_THROW(dok = yaml_lesen(f.yaml)) << f.yaml;
    EXPECT_EQ(bild(dok.wurzel), f.bild) << f.yaml;
    EXPECT_EQ(dok.doppelte_schluessel, f.doppelt) << f.yaml;
  }
  // Many keys (beyond the small mappings' quadratic search), one of them twice.
  std::string gross = "- {";
  for (int i = 0; i < 100; ++i) gross += "k" + std::to_string(i) + ": v, ";
  gross += "\n   k7: w}\n";
  const YamlDokument dok = yaml_lesen(gross);
  EXPECT_EQ(dok.doppelte_schluessel, (std::vector<DoppelterSchluessel>{{"k7", {1, 2}, 0}}));
  EXPECT_EQ(dok.wurzel.elemente()[0].eintraege().size(), 100u);
  EXPECT_EQ(dok.wurzel.elemente()[0].text_oder("k7"), "w");
}

TEST(YamlLesen, LeereOderFalscheObersteEbeneIstLeereSammlung) {
  for (const char* yaml : {"",
                           "# nur Kommentar\n",
                           "~",
                           "null",
                           "false",
                           "False",
                           "no",
                           "OFF",
                           "0",
                           "-0",
                           "0.0",
                           ".0",
                           "0x0",
                           "''",
                           "\"\"",
                           "[]",
                           "{}",
                           "--- \n",
                           "!!null x",
                           "!!str",
                           "!!bool false",
                           "!!int 0"}) {
    std::vector<Knoten> eintraege{Knoten()};
    ASSERT_NO_THROW(eintraege = formeldatei_lesen(yaml)) << yaml;
    EXPECT_TRUE(eintraege.empty()) << yaml;
  }
}

TEST(YamlLesen, AndereObersteEbeneIstKeineListe) {
  struct Fall {
    const char* yaml;
    const char* gefunden;
  };
  const Fall faelle[] = {{"kategorie: Zug", "eine Abbildung"}, {"Zug", "ein einzelner Wert"},
                         {"1", "ein einzelner Wert"},          {"true", "ein einzelner Wert"},
                         {"'0'", "ein einzelner Wert"},        {"0.5", "ein einzelner Wert"}};
  for (const Fall& f : faelle) {
    try {
      formeldatei_lesen(f.yaml);
      ADD_FAILURE() << f.yaml << ": kein Fehler";
    } catch (const WertFehler& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("Fehler beim Parsen der YAML-Datei: Die oberste Ebene der Formeldatei muss eine "
                            "Liste von Einträgen sein (jeder Eintrag beginnt mit „- “); gefunden wurde ") +
                    f.gefunden + ".")
          << f.yaml;
    }
  }
}

std::string verschachtelt(int tiefe) { return std::string(tiefe, '[') + std::string(tiefe, ']'); }

// 600 lists, each holding the one before: little text, deep through aliases.
std::string alias_kette(int laenge) {
  std::string s = "- &a0 [x]\n";
  for (int i = 1; i < laenge; ++i) s += "- &a" + std::to_string(i) + " [*a" + std::to_string(i - 1) + "]\n";
  return s;
}

// Merge keys that copy one large mapping again and again.
std::string merge_flut() {
  std::string s = "- &gross {";
  for (int i = 0; i < 2000; ++i) s += "k" + std::to_string(i) + ": v, ";
  s += "}\n";
  for (int i = 0; i < 2000; ++i) s += "- {<<: *gross}\n";
  return s;
}

TEST(YamlLesen, Abgelehnt) {
  struct Fall {
    std::string yaml;
    std::string enthaelt;
  };
  const std::vector<Fall> faelle = {
      {"- !foo x",
       "Nicht erlaubter Tag '!foo' in Zeile 1, Spalte 3: die Formeldatei darf nur einfache Daten "
       "enthalten (Texte, Listen, Abbildungen)."},
      {"- !!python/name:os.system x", "Nicht erlaubter Tag '!!python/name:os.system'"},
      {"- !!binary aGFsbG8=", "Nicht erlaubter Tag '!!binary'"},
      {"!!set {a: ~}", "Nicht erlaubter Tag '!!set'"},
      {"- !!seq a", "Nicht erlaubter Tag '!!seq'"},
      {"- !!str [a]", "Nicht erlaubter Tag '!!str'"},
      {"- !<tag:example.com,2024:x> {}", "Nicht erlaubter Tag 'tag:example.com,2024:x'"},
      {"- a\n---\n- b\n", "Die Datei enthält mehr als ein YAML-Dokument (das zweite beginnt in Zeile 2"},
      {"- a\n...\n---\n", "mehr als ein YAML-Dokument"},
      {"- *x", "Der Alias *x in Zeile 1, Spalte 3 verweist auf keinen Anker."},
      {"- &a [*a]", "verweist auf einen Knoten, der ihn selbst enthält"},
      {"- &a x\n- &a y\n", "Der Anker &a in Zeile 2, Spalte 3 ist doppelt vergeben."},
      {"- {? [a] : b}", "Schlüssel müssen Texte sein"},
      {"- &l [a]\n- {*l : b}\n", "Schlüssel müssen Texte sein"},
      {"- {<<: x}", "Der Wert des Schlüssels '<<'"},
      {"- {<<: [{a: 1}, x]}", "Der Wert des Schlüssels '<<'"},
      {verschachtelt(600), "tiefer als 512 Ebenen"},
      {alias_kette(600), "tiefer als 512 Ebenen"},
      {merge_flut(), "führen zu viele Abbildungen zusammen"},
      {"- a\n b: c\n", "Zeile 2"},
      {"- [a, b\n", "erwartetes ',' oder ']' fehlt"},
      {"kategorie: Zug\n  id: x\n", "Werte mit ':' sind an dieser Stelle nicht erlaubt"},
      {"- \"\\q\"", "unbekannte Escape-Sequenz"},
      {std::string("- a\0b", 5), "Steuerzeichen sind nicht erlaubt"},
  };
  for (const Fall& f : faelle) {
    std::string m = meldung(f.yaml);
    EXPECT_EQ(m.rfind("Fehler beim Parsen der YAML-Datei: ", 0), 0u) << f.yaml << "\n" << m;
    EXPECT_NE(m.find(f.enthaelt), std::string::npos) << f.yaml.substr(0, 60) << "\n" << m;
  }
}

TEST(YamlLesen, KeinUtf8) {
  for (std::string bytes :
       {"- \xff", "- \xc0\x80", "- \xed\xa0\x80", "- \xe2\x82", "- \xf4\x90\x80\x80", "\xff\xfe-\0 \0a\0"}) {
    EXPECT_THROW(formeldatei_lesen(bytes), LeseFehler) << bytes;
  }
  try {
    formeldatei_lesen("- a\n- b\xe2\x82\n");
    ADD_FAILURE();
  } catch (const LeseFehler& e) {
    EXPECT_STREQ(e.what(),
                 "Die Formeldatei ist nicht in UTF-8 kodiert: ungültige Bytefolge bei Byte 7 (Zeile 2).");
  }
}

}  // namespace
}  // namespace veltrino

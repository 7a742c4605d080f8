// Placeholder until the unit table and the parser arrive.
#include "app_veltrino/einheiten.h"

#include "app_veltrino/fehler.h"

namespace veltrino {

Menge::Menge(double w, Dimensionsvektor d, double f) : wert(w), dim(std::move(d)), faktor(f) {}
double Menge::basiswert() const { return wert * faktor; }
Menge menge_aus_string(std::string_view, const VarMengen&) { throw WertFehler("noch nicht verfügbar"); }
Menge einheit_menge(std::string_view) { throw WertFehler("noch nicht verfügbar"); }

}  // namespace veltrino

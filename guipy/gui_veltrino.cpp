#include "guipy/gui_veltrino.h"

#include <QMainWindow>
#include <QScrollArea>

#include "guipy/pfade.h"

namespace veltrino {

VeltrinoApp::VeltrinoApp(QMainWindow* fenster, std::optional<std::filesystem::path> daten_verzeichnis)
    : QObject(fenster), root(fenster), daten_verzeichnis_(std::move(daten_verzeichnis)) {}

VeltrinoApp::~VeltrinoApp() = default;

std::filesystem::path VeltrinoApp::daten() const {
  return daten_verzeichnis_ ? *daten_verzeichnis_ : std::filesystem::path(daten_pfad());
}

void VeltrinoApp::_show_kategorie(const std::string&) {}
void VeltrinoApp::_render_formeln_left(const Sammlung&) {}
void VeltrinoApp::_render_symbols_right(const Sammlung&) {}
void VeltrinoApp::_render_images(const Sammlung&) {}
void VeltrinoApp::_bild_gross_ansicht(const std::filesystem::path&, const std::string&) {}
void VeltrinoApp::_pdf_oeffnen(const std::string&) {}
void VeltrinoApp::_on_about() {}
void VeltrinoApp::_anleitung_zeigen() {}
QScrollArea* VeltrinoApp::formel_canvas() const { return nullptr; }
void VeltrinoApp::_setup_styles() {}
void VeltrinoApp::_build_menu() {}
void VeltrinoApp::_build_header() {}
void VeltrinoApp::_build_two_column_layout() {}
void VeltrinoApp::_build_footer() {}
bool VeltrinoApp::eventFilter(QObject* o, QEvent* e) { return QObject::eventFilter(o, e); }

}  // namespace veltrino

#include "programmsymbol.h"

#include <QGuiApplication>
#include <QSize>
#include <QString>

// The resource of a static library is registered only when something calls its initialiser; the
// call declares that function, so it has to stand outside any namespace.
static void symbol_ressource_registrieren() { Q_INIT_RESOURCE(veltrino); }

namespace veltrino {

QIcon programmsymbol() {
  [[maybe_unused]] static const bool registriert = (symbol_ressource_registrieren(), true);
  QIcon symbol;
  symbol.addFile(QStringLiteral(":/veltrino/symbol-48.png"), QSize(48, 48));
  symbol.addFile(QStringLiteral(":/veltrino/symbol-256.png"), QSize(256, 256));
  return symbol;
}

void programmsymbol_setzen() {
  if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(programmsymbol());
}

}  // namespace veltrino

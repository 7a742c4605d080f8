// The Lanczos-3 resampler against a direct two-dimensional reference computation.
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

#include "lanczos.h"

using namespace veltrino;

namespace {

// The weights of one axis, computed directly in double precision from the kernel definition.
std::vector<std::pair<int, double>> referenz_gewichte(int ein, int aus, int i) {
  // For 120 -> 37 pixels skala is 3.24, and fs widens the kernel by the same factor, so it reaches
  // 3 * 3.24 = 9.73 source pixels to each side. Output pixel 0 has its centre at 1.62 and draws on
  // source pixels 0 to 10. When enlarging, fs stays 1 and the kernel keeps its own width.
  const double skala = static_cast<double>(ein) / aus;
  const double fs = std::max(1.0, skala);
  const double mitte = (i + 0.5) * skala;
  std::vector<std::pair<int, double>> w;
  double summe = 0;
  for (int x = 0; x < ein; ++x) {
    const double g = lanczos3((x + 0.5 - mitte) / fs);
    if (g != 0.0) {
      w.emplace_back(x, g);
      summe += g;
    }
  }
  // Sampling and the cut at the image border leave a sum other than 1; without this division flat
  // areas would change brightness.
  for (auto& [x, g] : w) g /= summe;
  return w;
}

// Every output pixel as the weighted sum over the whole 2-D neighbourhood, premultiplied.
QImage referenz(const QImage& quelle, int breite, int hoehe) {
  // Premultiplied channels weight each colour by its alpha, so the colour of transparent pixels
  // does not bleed into their neighbours.
  const QImage q = quelle.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  QImage aus(breite, hoehe, QImage::Format_RGBA8888_Premultiplied);
  for (int y = 0; y < hoehe; ++y) {
    const auto wy = referenz_gewichte(q.height(), hoehe, y);
    for (int x = 0; x < breite; ++x) {
      const auto wx = referenz_gewichte(q.width(), breite, x);
      double s[4] = {0, 0, 0, 0};
      for (const auto& [sy, gy] : wy)
        for (const auto& [sx, gx] : wx) {
          const uchar* p = q.constScanLine(sy) + sx * 4;
          for (int k = 0; k < 4; ++k) s[k] += gy * gx * p[k];
        }
      uchar* z = aus.scanLine(y) + x * 4;
      // The negative lobes of the kernel can push a sum below 0 or above 255, which the cast to
      // uchar would wrap around.
      for (int k = 0; k < 4; ++k) z[k] = static_cast<uchar>(std::clamp(std::lround(s[k]), 0L, 255L));
      // In a premultiplied format no colour may exceed its alpha, yet overshoot can give red 103
      // at alpha 100; it is cut to 100.
      for (int k = 0; k < 3; ++k) z[k] = std::min(z[k], z[3]);
    }
  }
  return aus;
}

// Compares raw bytes over the dimensions of `a`, so `b` must be at least as large and both need
// the same format with 4 bytes per pixel.
int groesste_abweichung(const QImage& a, const QImage& b) {
  int m = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width() * 4; ++x)
      m = std::max(m, std::abs(a.constScanLine(y)[x] - b.constScanLine(y)[x]));
  return m;
}

QImage zufallsbild(int b, int h, bool transparent, quint32 saat) {
  QRandomGenerator zufall(saat);
  // Not premultiplied, so any random colour is valid together with any alpha.
  QImage bild(b, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x) {
      const int alpha = transparent ? static_cast<int>(zufall.bounded(256)) : 255;
      bild.setPixel(x, y, qRgba(zufall.bounded(256), zufall.bounded(256), zufall.bounded(256), alpha));
    }
  return bild;
}

}  // namespace

class LanczosTest : public QObject {
  Q_OBJECT
 private slots:
  void kern() {
    QCOMPARE(lanczos3(0.0), 1.0);
    // sin(pi * x) is not exactly 0 in floating point at whole numbers, hence the tolerance; from 3
    // outwards the kernel has ended.
    for (double x : {1.0, 2.0, -1.0, -2.0, 3.0, 3.5, -4.0})
      QVERIFY2(std::abs(lanczos3(x)) < 1e-12, qPrintable(QString::number(x)));
    // The exact values are about 0.608 and -0.135, the latter from the first negative lobe.
    QVERIFY(lanczos3(0.5) > 0.6 && lanczos3(1.5) < 0.0);
  }

  void gleich_der_referenz() {
    struct Fall {
      int qb, qh, b, h;
      bool transparent;
    };
    const Fall faelle[] = {
        {120, 90, 37, 28, false},  // reduction, ratio 3.24
        {64, 48, 64, 48, false},   // same size
        {20, 10, 56, 28, false},   // enlargement
        {300, 7, 30, 1, false},    // down to one row
        {50, 40, 17, 40, true},    // one axis only, with alpha
        {33, 77, 10, 23, true},
    };
    quint32 saat = 1;
    for (const Fall& f : faelle) {
      const QImage quelle = zufallsbild(f.qb, f.qh, f.transparent, saat++);
      const QImage ergebnis =
          lanczos_skalieren(quelle, f.b, f.h).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
      const QString fall = QStringLiteral("%1x%2 -> %3x%4").arg(f.qb).arg(f.qh).arg(f.b).arg(f.h);
      // Has to come before the pixel comparison, which reads both images by the size of the first.
      QVERIFY2(ergebnis.size() == QSize(f.b, f.h), qPrintable(fall));
      // Float against double and rounding at the end: at most one step apart.
      const int abweichung = groesste_abweichung(ergebnis, referenz(quelle, f.b, f.h));
      QVERIFY2(abweichung <= 1, qPrintable(fall + QStringLiteral(": %1").arg(abweichung)));
    }
  }

  // A single colour must survive exactly, which holds only if the weights of every output pixel
  // sum to 1: a sum of 0.95 would turn 200 into 190.
  void flaeche_bleibt_flaeche() {
    QImage bild(400, 300, QImage::Format_RGB32);
    bild.fill(QColor(12, 200, 99));
    const QImage klein = lanczos_skalieren(bild, 31, 17);
    for (int y = 0; y < klein.height(); ++y)
      for (int x = 0; x < klein.width(); ++x) QCOMPARE(QColor(klein.pixel(x, y)), QColor(12, 200, 99));
    QVERIFY(lanczos_skalieren(QImage(), 3, 3).isNull());
  }
};

int lauf_lanczos_test(int argc, char** argv) {
  LanczosTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "lanczos_test.moc"

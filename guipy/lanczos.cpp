#include "guipy/lanczos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace veltrino {

namespace {

constexpr double kStuetze = 3.0;

double sinc(double x) {
  if (x == 0.0) return 1.0;
  const double px = std::numbers::pi * x;
  return std::sin(px) / px;
}

// The weights of one output position along one axis: the first source index and its weights.
struct Gewichte {
  int start = 0;
  std::vector<float> w;
};

std::vector<Gewichte> gewichte(int ein, int aus) {
  const double skala = static_cast<double>(ein) / aus;
  const double filterskala = std::max(skala, 1.0);
  const double stuetze = kStuetze * filterskala;
  std::vector<Gewichte> ergebnis(static_cast<std::size_t>(aus));
  std::vector<double> roh;
  for (int i = 0; i < aus; ++i) {
    const double mitte = (i + 0.5) * skala;
    const int von = std::max(0, static_cast<int>(mitte - stuetze + 0.5));
    const int bis = std::min(ein, static_cast<int>(mitte + stuetze + 0.5));
    roh.clear();
    double summe = 0.0;
    for (int x = von; x < bis; ++x) {
      const double g = lanczos3((x + 0.5 - mitte) / filterskala);
      roh.push_back(g);
      summe += g;
    }
    Gewichte& gw = ergebnis[static_cast<std::size_t>(i)];
    gw.start = von;
    gw.w.reserve(roh.size());
    for (double g : roh) gw.w.push_back(static_cast<float>(summe != 0.0 ? g / summe : 0.0));
  }
  return ergebnis;
}

uchar kanal(float v) { return static_cast<uchar>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

double lanczos3(double x) {
  if (x <= -kStuetze || x >= kStuetze) return 0.0;
  return sinc(x) * sinc(x / kStuetze);
}

QImage lanczos_skalieren(const QImage& bild, int breite, int hoehe) {
  if (bild.isNull() || breite < 1 || hoehe < 1) return {};
  const QImage quelle = bild.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const int qb = quelle.width();
  const int qh = quelle.height();
  const auto gx = gewichte(qb, breite);
  const auto gy = gewichte(qh, hoehe);

  // Horizontal pass: every source row to `breite` pixels of four float channels (R, G, B, A).
  std::vector<float> zwischen(static_cast<std::size_t>(breite) * static_cast<std::size_t>(qh) * 4);
  for (int y = 0; y < qh; ++y) {
    const uchar* zeile = quelle.constScanLine(y);
    float* ziel = zwischen.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) * 4;
    for (int x = 0; x < breite; ++x) {
      const Gewichte& g = gx[static_cast<std::size_t>(x)];
      const uchar* p = zeile + static_cast<std::ptrdiff_t>(g.start) * 4;
      float a0 = 0, a1 = 0, a2 = 0, a3 = 0;
      const std::size_t n = g.w.size();
      for (std::size_t k = 0; k < n; ++k, p += 4) {
        const float w = g.w[k];
        a0 += w * p[0];
        a1 += w * p[1];
        a2 += w * p[2];
        a3 += w * p[3];
      }
      ziel[x * 4 + 0] = a0;
      ziel[x * 4 + 1] = a1;
      ziel[x * 4 + 2] = a2;
      ziel[x * 4 + 3] = a3;
    }
  }

  // Vertical pass: whole rows at once, so the inner loop runs over contiguous memory.
  QImage ergebnis(breite, hoehe, QImage::Format_RGBA8888_Premultiplied);
  std::vector<float> summe(static_cast<std::size_t>(breite) * 4);
  const std::size_t zeilenlaenge = summe.size();
  for (int y = 0; y < hoehe; ++y) {
    std::fill(summe.begin(), summe.end(), 0.0f);
    const Gewichte& g = gy[static_cast<std::size_t>(y)];
    for (std::size_t k = 0; k < g.w.size(); ++k) {
      const float w = g.w[k];
      const float* q =
          zwischen.data() + static_cast<std::size_t>(g.start + static_cast<int>(k)) * zeilenlaenge;
      for (std::size_t i = 0; i < zeilenlaenge; ++i) summe[i] += w * q[i];
    }
    uchar* ziel = ergebnis.scanLine(y);
    for (std::size_t i = 0; i < zeilenlaenge; i += 4) {
      // Premultiplied: no colour channel may exceed alpha.
      const uchar alpha = kanal(summe[i + 3]);
      ziel[i + 0] = std::min(kanal(summe[i + 0]), alpha);
      ziel[i + 1] = std::min(kanal(summe[i + 1]), alpha);
      ziel[i + 2] = std::min(kanal(summe[i + 2]), alpha);
      ziel[i + 3] = alpha;
    }
  }
  return ergebnis;
}

}  // namespace veltrino

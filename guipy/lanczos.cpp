#include "lanczos.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// One output pixel of the horizontal pass: the weighted sum of n source pixels of four channels
// each, written to aus[0..3]. Four independent sums, so that the additions do not wait on each
// other. With GCC and Clang the four channels are one explicit vector: left to the optimiser, -O3
// vectorises across the taps instead and is three times slower.
void pixel_summe(const float* p, const float* w, std::size_t n, float* aus) {
#if defined(__GNUC__)
  typedef float Vier __attribute__((vector_size(16)));
  const auto lade = [](const float* q) {
    Vier v;
    std::memcpy(&v, q, sizeof v);
    return v;
  };
  Vier a{}, b{}, c{}, d{};
  std::size_t k = 0;
  for (; k + 4 <= n; k += 4, p += 16) {
    a += w[k] * lade(p);
    b += w[k + 1] * lade(p + 4);
    c += w[k + 2] * lade(p + 8);
    d += w[k + 3] * lade(p + 12);
  }
  for (; k < n; ++k, p += 4) a += w[k] * lade(p);
  const Vier summe = (a + b) + (c + d);
  std::memcpy(aus, &summe, sizeof summe);
#else
  float a[4] = {0, 0, 0, 0}, b[4] = {0, 0, 0, 0}, c[4] = {0, 0, 0, 0}, d[4] = {0, 0, 0, 0};
  std::size_t k = 0;
  for (; k + 4 <= n; k += 4, p += 16) {
    for (int j = 0; j < 4; ++j) {
      a[j] += w[k] * p[j];
      b[j] += w[k + 1] * p[4 + j];
      c[j] += w[k + 2] * p[8 + j];
      d[j] += w[k + 3] * p[12 + j];
    }
  }
  for (; k < n; ++k, p += 4)
    for (int j = 0; j < 4; ++j) a[j] += w[k] * p[j];
  for (int j = 0; j < 4; ++j) aus[j] = (a[j] + b[j]) + (c[j] + d[j]);
#endif
}

}  // namespace

double lanczos3(double x) {
  if (x <= -kStuetze || x >= kStuetze) return 0.0;
  return sinc(x) * sinc(x / kStuetze);
}

QImage lanczos_skalieren(const QImage& bild, int breite, int hoehe) {
  if (bild.isNull() || breite < 1 || hoehe < 1) return {};
  // Qt's native 32-bit layout; an opaque RGB32 image already is premultiplied ARGB32.
  const QImage quelle =
      bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_ARGB32_Premultiplied
          ? bild
          : bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int qb = quelle.width();
  const int qh = quelle.height();
  const auto gx = gewichte(qb, breite);
  const auto gy = gewichte(qh, hoehe);
  const std::size_t zeile_ein = static_cast<std::size_t>(qb) * 4;

  // Horizontal pass: each source row once into floats, then every output pixel of that row as
  // four channels at once (the channels need no telling apart here).
  const std::size_t zeile_aus = static_cast<std::size_t>(breite) * 4;
  std::vector<float> zwischen(static_cast<std::size_t>(qh) * zeile_aus);
  std::vector<float> zeile(zeile_ein);
  for (int y = 0; y < qh; ++y) {
    const uchar* q = quelle.constScanLine(y);
    for (std::size_t i = 0; i < zeile_ein; ++i) zeile[i] = static_cast<float>(q[i]);
    float* ziel = zwischen.data() + static_cast<std::size_t>(y) * zeile_aus;
    for (int x = 0; x < breite; ++x) {
      const Gewichte& g = gx[static_cast<std::size_t>(x)];
      pixel_summe(zeile.data() + static_cast<std::ptrdiff_t>(g.start) * 4, g.w.data(), g.w.size(),
                  ziel + static_cast<std::size_t>(x) * 4);
    }
  }

  // Vertical pass over whole intermediate rows, contiguous in memory.
  QImage ergebnis(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
  constexpr int kAlpha = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;
  std::vector<float> summe(zeile_aus);
  for (int y = 0; y < hoehe; ++y) {
    std::fill(summe.begin(), summe.end(), 0.0f);
    const Gewichte& g = gy[static_cast<std::size_t>(y)];
    for (std::size_t k = 0; k < g.w.size(); ++k) {
      const float w = g.w[k];
      const float* q = zwischen.data() + static_cast<std::size_t>(g.start + static_cast<int>(k)) * zeile_aus;
      for (std::size_t i = 0; i < zeile_aus; ++i) summe[i] += w * q[i];
    }
    uchar* ziel = ergebnis.scanLine(y);
    for (std::size_t i = 0; i < zeile_aus; i += 4) {
      const uchar alpha = kanal(summe[i + kAlpha]);
      // Premultiplied: no colour channel may exceed alpha.
      for (std::size_t c = 0; c < 4; ++c)
        ziel[i + c] = static_cast<int>(c) == kAlpha ? alpha : std::min(kanal(summe[i + c]), alpha);
    }
  }
  return ergebnis;
}

}  // namespace veltrino

// Separable Lanczos-3 resampling of a QImage, with premultiplied alpha. Qt itself offers only
// bilinear smoothing.
#pragma once

#include <QImage>

namespace veltrino {

// The Lanczos-3 kernel: sinc(x) * sinc(x / 3) for |x| < 3, else 0.
double lanczos3(double x);

// Resamples `bild` to breite x hoehe (both at least 1). When reducing, the kernel is widened by the
// reduction ratio, so every source pixel contributes. The result is ARGB32_Premultiplied;
// a null image gives a null image.
QImage lanczos_skalieren(const QImage& bild, int breite, int hoehe);

}  // namespace veltrino

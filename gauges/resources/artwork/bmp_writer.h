// bmp_writer.h - writes a picture as an uncompressed Windows bitmap file of
// the given depth: 24 bits per pixel, or 8 bits with a palette of at most 256
// colours. Pure black keeps its own palette entry, so a picture's transparent
// parts stay exactly black and its dark parts never turn transparent.
#pragma once

#include <QImage>
#include <QString>

namespace orrin::artwork {

// False (with the reason in error) when the file cannot be written.
bool write_bmp(const QImage& image, int bits_per_pixel, const QString& path, QString& error);

}  // namespace orrin::artwork

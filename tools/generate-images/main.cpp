// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Paints the library's two resource images and writes them as PNG files.
// Usage: generate-images OUTPUT_DIR   (the committed images live in PlivUiFoundation/Resources/Images)
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

#include <cstdio>

namespace {

// 18 x 18, 8-bit RGB: a rainbow swatch inside a dark frame.
QImage selectColorImage()
{
    QImage image(18, 18, QImage::Format_RGB888);
    image.fill(QColor(64, 64, 64));
    QPainter painter(&image);
    QLinearGradient hue(1, 0, 17, 0);
    const int stops = 6;
    for (int i = 0; i <= stops; ++i)
        hue.setColorAt(qreal(i) / stops, QColor::fromHsv((i * 360 / stops) % 360, 255, 255));
    painter.fillRect(QRect(1, 1, 16, 16), hue);
    QLinearGradient shade(0, 1, 0, 17);
    shade.setColorAt(0.0, QColor(255, 255, 255, 0));
    shade.setColorAt(1.0, QColor(255, 255, 255, 140));
    painter.fillRect(QRect(1, 9, 16, 8), shade);
    return image;
}

// 16 x 16, 8-bit RGBA: a magnifying glass on a transparent ground.
QImage zoomAllImage()
{
    QImage image(16, 16, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(180, 215, 245, 200));
    painter.setPen(QPen(QColor(40, 70, 110), 1.6));
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    painter.setPen(QPen(QColor(70, 50, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(14.2, 14.2));
    return image;
}

bool save(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    writer.setCompression(0);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = save(selectColorImage(), dir.filePath(QStringLiteral("SelectColor.png")))
                    && save(zoomAllImage(), dir.filePath(QStringLiteral("ZoomAll.png")));
    return ok ? 0 : 1;
}

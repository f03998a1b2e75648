// Marker images, drawn once: 10 x 10 pixels on a transparent ground, to fit the 14-pixel column.
#include "EditorMarkers.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int kSize = 10;

QImage blank()
{
    // The premultiplied ARGB image is filled fully transparent, so only the painted pixels cover
    // the gutter behind it.
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage errorImage()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8C, 0x1D, 0x14), 1));
    p.setBrush(QColor(0xD3, 0x3A, 0x2C));
    // The rectangle is inset half a pixel so that the 1-pixel outline falls on pixel centres and
    // stays inside the 10 x 10 image.
    p.drawEllipse(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The white cross is drawn with round caps, on the inside of the outlined disc.
    p.drawLine(QPointF(3.2, 3.2), QPointF(6.8, 6.8));
    p.drawLine(QPointF(6.8, 3.2), QPointF(3.2, 6.8));
    return image;
}

QImage warningImage()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    // The half-pixel offsets keep the triangle's outline inside the image, as with the disc.
    triangle.moveTo(5, 0.5);
    triangle.lineTo(9.5, 9.5);
    triangle.lineTo(0.5, 9.5);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(0x8A, 0x6D, 0x00), 1));
    p.setBrush(QColor(0xF2, 0xC2, 0x00));
    p.drawPath(triangle);
    p.setPen(QPen(Qt::black, 1.4));
    p.drawLine(QPointF(5, 3.5), QPointF(5, 6.2));
    p.drawPoint(QPointF(5, 8));
    return image;
}

QImage bookmark(int number)
{
    QImage image = blank();
    QPainter p(&image);
    p.setPen(QColor(0x1B, 0x4A, 0x87));
    p.setBrush(QColor(0x2A, 0x6F, 0xC9));
    // drawRect with a 1-pixel pen covers 0..9, so the border fills the whole 10 x 10 square.
    p.drawRect(0, 0, kSize - 1, kSize - 1);
    QFont font("DejaVu Sans");
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The number is centred in the full square at 9 pixels, bold. Numbers 0..9 each fit in one
    // digit.
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QString::number(number));
    return image;
}

} // namespace

const QImage& markerImage(TMarkerImage which)
{
    // The function-local statics are drawn on the first call only. The returned references stay
    // valid from then on.
    static const QImage error = errorImage();
    static const QImage warning = warningImage();
    // Any value other than ErrorLine gives the warning image.
    return which == TMarkerImage::ErrorLine ? error : warning;
}

const QImage& bookmarkImage(int number)
{
    // All ten bookmark images are built together on the first call.
    static const std::array<QImage, 10> images = [] {
        std::array<QImage, 10> all;
        for (int i = 0; i < 10; ++i)
            all[static_cast<std::size_t>(i)] = bookmark(i);
        return all;
    }();
    // A number outside 0..9 falls back to the image of bookmark 0.
    return images[static_cast<std::size_t>(number < 0 || number > 9 ? 0 : number)];
}

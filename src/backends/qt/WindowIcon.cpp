/*
 * Paints the icon separately at five sizes, with every measure a fraction of the side, so that
 * small icons are not shrunken copies of a large one.
 */
#include "backends/qt/WindowIcon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace qtbackend {

namespace {

// A damped wavelet down the middle of a square of side size.
QImage Drawn(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(QPen(QColor(40, 40, 40), s / 32));
    painter.setBrush(QColor(250, 250, 245));
    painter.drawRoundedRect(QRectF(s / 32, s / 32, s - s / 16, s - s / 16), s / 8, s / 8);

    const qreal middle = s / 2;
    const qreal top = s * 0.12;
    const qreal height = s * 0.76;
    QPainterPath wiggle;
    QPainterPath lobes;
    lobes.moveTo(middle, top);
    // Four steps per pixel of the side keep the curve smooth: 64 steps at size 16, 256 at size 64.
    const int steps = 4 * size;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // Three full sine waves under a bell that peaks at t = 0.45. At t = 5/12 the sine is 1 and
        // the bell about 0.97, so the curve swings about 0.33 s to the right.
        const qreal swing =
            s * 0.34 * std::exp(-3.0 * std::pow(t - 0.45, 2) * 8) * std::sin(t * 6 * M_PI);
        const QPointF at(middle + swing, top + t * height);
        if (i == 0)
            wiggle.moveTo(at);
        else
            wiggle.lineTo(at);
        // Points left of the middle are moved onto it, so the filled shape keeps the right-hand
        // swings alone.
        lobes.lineTo(QPointF(std::max(middle, at.x()), at.y()));
    }
    lobes.lineTo(middle, top + height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(lobes);
    painter.setPen(QPen(Qt::black, std::max(1.0, s / 24)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wiggle);
    painter.end();
    return image;
}

} // namespace

QIcon ModuleWindowIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(Drawn(size)));
    return icon;
}

} // namespace qtbackend

// The chart as a bitmap file: drawn by the painter, written as a 24-bit Windows bitmap.

#include "chart/Chart.h"
#include "chart/ChartPainter.h"
#include "chart/GuiUse.h"
#include "rtl/Exceptions.h"
#include "rtl/FileHandles.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstdio>

namespace chart {

namespace {

QByteArray BitmapBytes(const TChart& chart) {
    GuiUse gui;
    const QImage image = RenderChart(chart);
    if (image.isNull())
        throw rtl::EOutOfMemory();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An RGB32 image goes out as 24 bits a pixel.
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(image))
        throw rtl::Exception("Cannot draw the chart: " + writer.errorString().toStdString());
    return bytes;
}

} // namespace

void TChart::SaveToBitmapFile(const std::string& fileName) const {
    const QByteArray bytes = BitmapBytes(*this);
    const int handle = rtl::FileCreate(fileName);
    if (handle == rtl::InvalidHandle)
        throw rtl::Exception("Cannot create file " + fileName);
    const bool written = rtl::FileWrite(handle, bytes.constData(), bytes.size()) == bytes.size();
    if (!rtl::FileClose(handle) || !written) {
        std::remove(fileName.c_str()); // half a picture is worse than none
        throw rtl::Exception("Cannot write file " + fileName);
    }
}

} // namespace chart

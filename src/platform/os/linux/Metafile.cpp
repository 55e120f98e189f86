#include "platform/os/Metafile.h"

#include <QScopeGuard>

#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace os {
namespace {

/// libwmf's pixels are red, green and blue below seven bits of transparency.
QImage toImage(const int* pixels, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto pixel = static_cast<QRgb>(*pixels++);
            image.setPixel(x, y,
                           qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 255 - (qAlpha(pixel) & 127) * 255 / 127));
        }
    return image;
}

} // namespace

QImage renderMetafile(const QByteArray& content) {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG,
                       &options) != wmf_E_None)
        return {};
    const auto destroyer = qScopeGuard([api] { wmf_api_destroy(api); });

    wmf_gd_t* device = WMF_GD_GetData(api);
    device->type = wmf_gd_image;
    QByteArray bytes = content;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) != wmf_E_None ||
        wmf_scan(api, 0, &device->bbox) != wmf_E_None ||
        wmf_display_size(api, &device->width, &device->height, metafilePixelsPerInch, metafilePixelsPerInch) !=
            wmf_E_None)
        return {};
    if (!isMetafileSize(device->width, device->height))
        return {};
    if (wmf_play(api, 0, &device->bbox) != wmf_E_None || !device->gd_image)
        return {};

    const int* pixels = wmf_gd_image_pixels(device->gd_image);
    return pixels ? toImage(pixels, static_cast<int>(device->width), static_cast<int>(device->height)) : QImage();
}

} // namespace os

#include "platform/os/Metafile.h"

#include <QScopeGuard>

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <cstdio>
#include <cstdlib>

namespace os {

QImage renderMetafile(const QByteArray& content) {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG,
                       &options) != wmf_E_None)
        return {};
    const auto destroyer = qScopeGuard([api] { wmf_api_destroy(api); });

    wmf_gd_t* device = WMF_GD_GetData(api);
    device->type = wmf_gd_png;
    device->flags |= WMF_GD_OUTPUT_FILE;
    QByteArray bytes = content;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) != wmf_E_None ||
        wmf_scan(api, 0, &device->bbox) != wmf_E_None ||
        wmf_display_size(api, &device->width, &device->height, metafilePixelsPerInch, metafilePixelsPerInch) !=
            wmf_E_None)
        return {};
    if (!isMetafileSize(device->width, device->height))
        return {};

    // As a PNG file in memory: libwmf has no call that frees the bare pixels, once it has handed them out.
    char* png = nullptr;
    size_t size = 0;
    device->file = open_memstream(&png, &size);
    if (!device->file)
        return {};
    const bool played = wmf_play(api, 0, &device->bbox) == wmf_E_None;
    std::fclose(device->file);
    const auto freer = qScopeGuard([png] { std::free(png); });
    return played ? QImage::fromData(QByteArrayView(png, static_cast<qsizetype>(size)), "png") : QImage();
}

} // namespace os

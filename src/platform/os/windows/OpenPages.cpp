#include "platform/os/OpenPages.h"

#include "platform/os/windows/Win32.h"

#include <QScopeGuard>

#include <exdisp.h>
#include <mshtml.h>
#include <wrl/client.h>

#include <optional>

namespace os {
namespace {

using Microsoft::WRL::ComPtr;

template <typename Object, typename Getter>
QString textOf(const ComPtr<Object>& object, Getter getter) {
    BSTR value = nullptr;
    if (FAILED((object.Get()->*getter)(&value)) || !value)
        return {};
    const QString text = QString::fromWCharArray(value, SysStringLen(value));
    SysFreeString(value);
    return text;
}

/// Nothing for a window that shows no HTML document, or that does not answer.
std::optional<OpenPage> pageOf(IShellWindows& OpenWindows, long index) {
    VARIANT position{};
    position.vt = VT_I4;
    position.lVal = index;
    ComPtr<IDispatch> window;
    ComPtr<IWebBrowser2> browser;
    ComPtr<IDispatch> PageDocument;
    ComPtr<IHTMLDocument2> html;
    if (FAILED(OpenWindows.Item(position, &window)) || !window || FAILED(window.As(&browser)) ||
        FAILED(browser->get_Document(&PageDocument)) || !PageDocument || FAILED(PageDocument.As(&html)))
        return std::nullopt;
    return OpenPage{textOf(html, &IHTMLDocument2::get_title), textOf(browser, &IWebBrowser2::get_LocationURL)};
}

} // namespace

QList<OpenPage> native::browserPages() {
    const bool initialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const auto closer = qScopeGuard([initialized] {
        if (initialized)
            CoUninitialize();
    });

    ComPtr<IShellWindows> OpenWindows;
    long count = 0;
    if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&OpenWindows))) ||
        FAILED(OpenWindows->get_Count(&count)))
        return {};
    QList<OpenPage> pages;
    for (long index = 0; index < count; ++index)
        if (const auto page = pageOf(*OpenWindows.Get(), index))
            pages << *page;
    return pages;
}

} // namespace os

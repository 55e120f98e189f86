#include "platform/os/linux/BrowserTabs.h"

#include <QtEndian>

#include <map>
#include <utility>

namespace os {
namespace {

/// Reads little-endian fields. Past the end it gives zeros and empty texts, and remembers that it did.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : unread_(bytes) {}

    bool overrun() const { return overrun_; }

    QByteArrayView bytes(qsizetype count) {
        overrun_ = overrun_ || count < 0 || count > unread_.size();
        if (overrun_)
            return {};
        return std::exchange(unread_, unread_.sliced(count)).first(count);
    }

    template <typename Number = qint32>
    Number number() {
        const QByteArrayView field = bytes(sizeof(Number));
        return overrun_ ? 0 : qFromLittleEndian<Number>(field.data());
    }

    QString utf8() {
        const qsizetype size = number();
        const QByteArrayView text = bytes(size);
        bytes(-size & 3);
        return QString::fromUtf8(text);
    }

    QString utf16() {
        QString text;
        for (qint32 left = number(); left > 0 && !overrun_; --left)
            text += QChar(number<quint16>());
        return text;
    }

private:
    QByteArrayView unread_;
    bool overrun_ = false;
};

struct Tab {
    qint32 window = 0;
    qint32 shown = 0;
    std::map<qint32, OpenPage> history;
};

/// The file is a journal: each command changes the tabs as they stood after the one before.
void replay(Reader command, std::map<qint32, Tab>& tabs) {
    enum Command : quint8 { SetWindow = 0, Navigate = 6, SetShown = 7, CloseTab = 16, CloseWindow = 17 };
    const auto kind = command.number<quint8>();
    const qint32 first = command.number();
    switch (kind) {
    case SetWindow:
        tabs[command.number()].window = first;
        break;
    case Navigate: {
        Tab& tab = tabs[command.number()];
        const qint32 index = command.number();
        const QString address = command.utf8();
        const QString title = command.utf16();
        if (!command.overrun())
            tab.history[index] = {title, address};
        break;
    }
    case SetShown:
        tabs[first].shown = command.number();
        break;
    case CloseTab:
        tabs.erase(first);
        break;
    case CloseWindow:
        std::erase_if(tabs, [&](const auto& tab) { return tab.second.window == first; });
        break;
    default:
        break;
    }
}

} // namespace

QList<OpenPage> chromiumTabs(const QByteArray& session) {
    constexpr qint32 plainVersion = 3;
    Reader file(session);
    if (file.bytes(4) != "SNSS" || file.number() != plainVersion)
        return {};

    std::map<qint32, Tab> tabs;
    while (true) {
        const QByteArrayView command = file.bytes(file.number<quint16>());
        if (file.overrun())
            break;
        replay(Reader(command), tabs);
    }

    QList<OpenPage> pages;
    for (const auto& [id, tab] : tabs)
        if (const auto shown = tab.history.find(tab.shown); shown != tab.history.end())
            pages << shown->second;
    return pages;
}

} // namespace os

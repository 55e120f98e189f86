#include "platform/ui/Application.h"

#include "platform/os/WindowSystem.h"

#include <QFontDatabase>
#include <QHash>
#include <QToolTip>
#include <QTranslator>

namespace ui {
namespace {

/// The few words that Qt itself puts into our windows: dialog buttons, a text box's menu, network failures.
class ChineseWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* /*context*/, const char* source, const char* /*note*/, int /*n*/) const override {
        static const QHash<QString, QString> words{
            {"OK", "确定"},
            {"Cancel", "取消"},
            {"Undo", "撤销"},
            {"Redo", "重做"},
            {"Cut", "剪切"},
            {"Copy", "复制"},
            {"Paste", "粘贴"},
            {"Delete", "删除"},
            {"Select All", "全选"},
            {"Connection refused", "连接被拒绝"},
            {"Connection closed", "连接已中断"},
            {"Host %1 not found", "找不到主机 %1"},
            {"Network unreachable", "网络不可达"},
        };
        return words.value(QString(source).remove('&'));
    }
};

int& afterChoosingWindowSystem(int& argc) {
    os::chooseWindowSystem();
    return argc;
}

QFont sized(const QString& family, double points) {
    QFont result(family);
    // In pixels, because the layouts count on 96 of them to the inch whatever the screen says.
    result.setPixelSize(qRound(points * 96 / 72));
    return result;
}

} // namespace

Application::Application(int& argc, char** argv) : application_(afterChoosingWindowSystem(argc), argv) {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::installTranslator(new ChineseWords(&application_));
    QApplication::setFont(sized(os::interfaceFontFamily(), 9));
    QToolTip::setFont(QApplication::font());
}

void endProgram(int exitCode) {
    QCoreApplication::exit(exitCode);
}

QFont font(const QString& family, double points) {
    return sized(QFontDatabase::hasFamily(family) ? family : os::interfaceFontFamily(), points);
}

} // namespace ui

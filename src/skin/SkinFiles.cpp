#include "core/store/OpenIniFile.h"
#include "core/store/SkinColors.h"
#include "skin/PrintFrm.h"

#include <QDir>

namespace skin::PrintFrm {
namespace {

struct Key {
    QString name;
    /// Null for a colour.
    ui::Picture* element = nullptr;
    /// The size, in pixels, of the plain picture that stands in for a bad one.
    QSize standIn = {};
};

/// The keys of skin.ini in the order of their slots in `SkinStr`, from slot 1.
std::vector<Key> keyTable(core::ImageStore& s) {
    std::vector<Key> keys;
    const auto one = [&](const QString& name, ui::Picture& element, QSize size) {
        keys.push_back({name, &element, size});
    };
    const auto numbered = [&](const QString& stem, std::span<ui::Picture> elements, QSize size) {
        for (size_t i = 0; i < elements.size(); ++i)
            one(stem + QString::number(i + 1), elements[i], size);
    };
    constexpr int bar = 48;

    numbered("title", std::span(s.ImgPic).subspan(1, 3), {60, 28});
    one("win_left", s.ImgPic[4], {4, 4});
    one("win_right", s.ImgPic[5], {4, 4});
    numbered("botton", std::span(s.ImgPic).subspan(6, 3), {100, 22});
    numbered("win_close", s.Image9, {20, 18});
    numbered("win_min", s.Image10, {20, 18});
    numbered("win_button", s.ImgCom, {57, 22});
    numbered("win_buttons", s.ImgCom1, {57, 22});
    one("win_cape1", s.ImgCape1, {5, 5});
    one("win_cape2", s.ImgCape2, {5, 5});
    one("win_cape3", s.ImgCape3, {5, 5});
    one("win_cape4", s.ImgCape4, {5, 5});
    one("win_left_line", s.ImgLeftLine, {1, 1});
    one("win_on_line", s.ImgOnLine, {1, 1});
    one("win_text_left", s.ImgTxtL, {3, 20});
    one("win_text_mid", s.ImgTxtM, {3, 20});
    numbered("win_text_right", s.ImgTxtR, {16, 20});
    one("small_win_left", s.ImgSmaPic[0], {12, bar});
    numbered("small_win_mnu", s.ImgSmaMnu, {28, bar});
    one("small_win_text_left", s.ImgSmaPic[1], {3, bar});
    one("small_win_text_mid", s.ImgSmaPic[2], {3, bar});
    numbered("small_win_text_right", s.ImgSmaTxtR, {18, bar});
    one("small_win_min", s.ImgSmaPic[3], {6, bar});
    numbered("small_win_browse", s.ImgSmaBr, {28, bar});
    numbered("small_win_comr", s.ImgSmaL, {28, bar});
    numbered("small_win_coml", s.ImgSmaR, {28, bar});
    one("small_win_right", s.ImgSmaPic[4], {14, bar});
    numbered("small_win_close", s.ImgSmaClose, {8, 8});
    numbered("small_win_min", s.ImgSmaMin, {8, 8});
    for (const char* color : {"win_forecolor", "win_comcolor", "win_backcolor"})
        keys.push_back({color});
    one("botton4", s.ImgBottonLine, {4, 4});
    return keys;
}

/// A shade of the background that depends on the piece, so that a button can be told from what it lies on.
ui::Picture standIn(const core::System& system, QSize size) {
    const QColor shade = skinColor(system, core::win_backcolor).darker(110 + 4 * (size.width() % 11));
    return ui::Picture::plain({size.width() * ui::twipsPerPixel, size.height() * ui::twipsPerPixel}, shade);
}

std::optional<ui::Picture> loadPicture(const os::Path& file) {
    const auto content = os::readFile(file);
    return content ? ui::Picture::decode(*content) : std::nullopt;
}

} // namespace

void ScanSkinFolders(core::System& system) {
    const os::Path skins = system.path("Skin");
    system.SkinName = os::listFolders(skins);
    system.SkinName.removeIf([&](const QString& name) {
        const os::Path ini = os::locate(skins, name + "/skin.ini");
        return !os::isVisibleFile(ini) || core::OpenIniFile::TryReadIniValue(ini, "main", "Edition") != "3.1";
    });
    system.SkinName = system.SkinName.mid(0, core::System::mostSkins);
}

bool ReadSkinIni(core::Program& program) {
    core::System& system = program.system;
    system.SkinIniPath = os::locate(system.SkinFolder, "skin.ini");
    const core::OpenIniFile::Reader ini(system.SkinIniPath);
    const auto read = [&](const char* section, const QString& key, QString& into) {
        const auto value = ini.value(section, key);
        into = value.value_or(into);
        return value.has_value();
    };

    // All or nothing: a user who stays for an unsaved change goes on in the old skin.
    decltype(system.SkinStr) values;
    size_t slot = 0;
    for (const Key& key : keyTable(program.images))
        if (!read(key.element ? "folder" : "color", key.name, values[++slot]))
            return false;
    if (!read("SkinInfo", "SkinIndex", system.SkinIndex))
        return false;
    system.SkinStr = std::move(values);
    return true;
}

os::Outcome LoadSkinImages(core::Program& program) {
    const core::System& system = program.system;
    QStringList faulty;
    size_t slot = 0;
    for (const Key& key : keyTable(program.images)) {
        const QString& value = system.SkinStr[++slot];
        const auto picture = key.element ? loadPicture(os::locate(system.SkinFolder, value)) : std::nullopt;
        if (key.element)
            *key.element = picture ? *picture : standIn(system, key.standIn);
        if (key.element ? !picture : !core::parseColor(value))
            faulty << key.name;
    }
    if (faulty.isEmpty())
        return {};

    constexpr qsizetype mostNamed = 5;
    return os::Outcome::failure("皮肤中有无法使用的图片或颜色", QDir::toNativeSeparators(system.SkinIniPath),
                                faulty.mid(0, mostNamed).join("、") + (faulty.size() > mostNamed ? " 等" : ""));
}

} // namespace skin::PrintFrm

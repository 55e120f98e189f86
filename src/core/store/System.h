#pragma once

#include "core/store/Hosts.h"
#include "platform/os/CodePage.h"
#include "platform/os/Files.h"

#include <QMap>

#include <array>
#include <vector>

namespace core {

enum class DialogMode { Add = 1, Edit, About };

/// A category's name, kept as its line in the data file.
struct Category {
    QByteArray line;

    QString name() const { return os::decodeGbk(line); }
};

/// The state that all of Morvane's windows share. Categories are numbered from 1.
struct System {
    static constexpr int mostCategories = 20;
    static constexpr int mostFiles = 100;
    static constexpr int mostSkins = 20;
    /// The slot of `CategoryCode` that holds the code of the category on show.
    static constexpr int shownCategory = mostCategories + 1;
    /// `CurrentFile` while no data file is open.
    static constexpr QStringView noFile = u"NO";

    explicit System(const os::Path& folder);

    /// A file or folder of the program folder.
    os::Path path(const QString& name) const { return os::locate(programFolder, name); }

    const os::Path programFolder;
    const os::Path OptionsIniPath;
    const Hosts hosts;

    // Data files.
    QString CurrentFile = noFile.toString();
    QStringList FileName;
    int FileCount() const { return static_cast<int>(FileName.size()); }
    bool hasOpenFile() const { return CurrentFile != noFile; }

    // The open file's categories.
    std::vector<Category> CategoryName;
    std::array<char, shownCategory + 1> CategoryCode{};
    int CategoryCount() const { return static_cast<int>(CategoryName.size()); }
    void InitCategoryCodes();
    int currentCategory() const { return CategoryCode[shownCategory] - CategoryCode[1] + 1; }
    /// Empty while there is no category.
    QString currentCategoryName() const;
    QStringList categoryNames() const;

    // Options.
    int OptShowAll = 0;
    int OptChineseNames = 0; ///< 1: lists show site names, not addresses.
    int OptOnTop = 0;
    int OptToolbarAtStart = 0;
    int OptMinAfterBrowse = 0;
    int NewsKind = 0; ///< 1: entertainment; anything else: current affairs.
    QString Edition;
    /// Reads the six options and `Edition`. False when one is missing.
    [[nodiscard]] bool readOptions();
    std::optional<QString> readSetting(const QString& key) const;
    /// A setting that cannot be written now goes along with the next one.
    os::Outcome saveSetting(const QString& key, const QString& value);

    // Skins.
    QStringList SkinName; ///< The usable skins.
    int SkinCount() const { return static_cast<int>(SkinName.size()); }
    os::Path SkinFolder;
    os::Path SkinIniPath;
    std::array<QString, 62> SkinStr; ///< The values of skin.ini, from slot 1.
    QString SkinIndex;               ///< The name of the skin's news page.

    // The maker's site.
    bool NewsOnline = false; ///< The notice page was fetched at the start.
    QString NoticeText;
    int RefreshTicks = 0; ///< Minutes since the news strips were refreshed.

    // The windows.
    bool ButtonDown = false; ///< A skinned button is held down, so none shows its hover picture.
    bool SearchOpen = false;
    bool DropDownFileMode = false; ///< The drop-down panel lists data files, not categories.
    DialogMode OptionMode = DialogMode::Add;

private:
    QMap<QString, QString> unsavedSettings_;
};

} // namespace core

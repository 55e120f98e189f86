/*
 * Keeps the list of data files in step with the folder while files are opened, created and
 * deleted. The store does the loading and sets CurrentFile, which this class reads afterwards to
 * learn what is really open. openAtStart comes first, since it fills the list.
 */
#include "core/store/DataFolder.h"

#include "core/store/OpenIniFile.h"

namespace core {

os::Outcome DataFolder::openAtStart(const QString& wanted) {
    const os::Path folder = system_.path("DataFile");
    os::Outcome outcome = os::makeFolder(folder);
    system_.FileName = os::listFiles(folder, {"*.wf3", "*.wfe"}).mid(0, System::mostFiles);
    if (wanted == System::noFile || system_.FileName.isEmpty())
        return outcome;

    // Spelled as in the list, since the file system finds it in any letter case.
    QString name = wanted;
    if (!system_.FileName.contains(wanted))
        for (const QString& listed : std::as_const(system_.FileName))
            if (listed.compare(wanted, Qt::CaseInsensitive) == 0)
                name = listed;
    // A wanted file that is gone gives way to the first listed one, which is remembered for the
    // next start.
    if (!os::isFile(store_.pathOf(name))) {
        name = system_.FileName.first();
        outcome.include(system_.saveSetting("FilePath", name));
    }
    outcome.include(store_.LoadDataFile(name));
    if (system_.hasOpenFile())
        outcome.include(backUp());
    return outcome;
}

os::Outcome DataFolder::backUp() const {
    if (auto made = os::makeFolder(system_.path("Back")); !made)
        return made;
    // Drops an extension of four characters: "my.wf3" is kept as Back/my.tmp, with the bytes as
    // they were at opening.
    const QString stem = system_.CurrentFile.left(system_.CurrentFile.size() - 4);
    return os::replaceFile(system_.path("Back/" + stem + ".tmp"), store_.bytesAtOpening());
}

os::Outcome DataFolder::choose(const QString& name) {
    os::Outcome outcome = store_.LoadDataFile(name);
    // A failed load leaves CurrentFile as it was. A converted older file is open under a new name,
    // which convert has saved and listed itself.
    if (system_.CurrentFile == name)
        outcome.include(system_.saveSetting("FilePath", name));
    else if (!os::exists(store_.pathOf(name)))
        system_.FileName.removeOne(name);
    return outcome;
}

bool DataFolder::isTaken(const QString& stem) const {
    return os::isPlainFileName(stem + ".wf3") && os::exists(store_.pathOf(stem + ".wf3"));
}

os::Outcome DataFolder::create(const QString& stem) {
    const QString name = stem + ".wf3";
    if (!os::isPlainFileName(name) || !OpenIniFile::canHold(name) || isTaken(stem))
        return os::Outcome::failure("不能使用这个文件名：" + name);
    if (system_.FileCount() >= System::mostFiles)
        return os::Outcome::failure("对不起！文件最多为100个！");
    if (auto made = os::makeFolder(system_.path("DataFile")); !made)
        return made;
    // The file is written before the list changes, so a failed write adds no entry.
    if (auto written = os::replaceFile(store_.pathOf(name), LoadSaveFile::format({}, {})); !written)
        return written;

    // It is listed still when a file of this name was removed behind our back.
    system_.FileName.removeOne(name);
    system_.FileName << name;
    return store_.LoadDataFile(name);
}

os::Outcome DataFolder::deleteCurrent() {
    if (!system_.hasOpenFile())
        return {};
    if (auto removed = os::removeFile(store_.pathOf(system_.CurrentFile)); !removed)
        return removed;
    system_.FileName.removeOne(system_.CurrentFile);
    // Closed before the next load: if that fails, the deleted file's records must not stay open,
    // where a save would write the file again.
    store_.close();
    return system_.FileName.isEmpty() ? os::Outcome() : store_.LoadDataFile(system_.FileName.first());
}

} // namespace core

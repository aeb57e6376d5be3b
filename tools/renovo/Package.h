#pragma once

#include "core/UpdateService.h"
#include "renovo/Journal.h"

namespace renovo {

/// One update on its way from the download host into the program folder. Each step tells the journal how it went.
class Package {
public:
    Package(const updates::Update& update, const Journal& journal);

    /// Whether it is the package of the installed version, and a run stopped while installing it.
    bool isUnfinished() const;
    /// Downloads it unless it is there, checks its signature and extracts it. The installation is not touched.
    bool fetch();
    /// Replaces the programs, libraries and folders that it holds, and runs its batch file.
    bool install();
    /// Removes the extracted folder, unless the package held something that was not installed.
    void tidyUp();

private:
    bool isAcceptable();
    bool DownloadUpdateFile();
    bool checkSignature();
    bool ExtractUpdateZip();
    bool isNewerAsListed(bool downloadedBefore);
    void discardArchive();
    QString signatureFile() const { return ZipName + ".sig"; }

    QString entry(const QString& name) const;
    bool UpdateProgram(const QString& name);
    bool UpdateFile(const QString& name);
    bool UpdateFolder(const QString& name);
    bool RunBatchFile(const QString& name);
    bool replace(const QString& name, const QString& previous, const std::function<void()>& beforeSwap);

    const Journal& journal;
    const QString download_folder;
    const QString old_files;
    const QString exe_name;
    const QString listed_version;
    const QString FullFile_name;
    const QString File_Name;
    const QString ZipName;
    const QString Exteract_folder;
};

} // namespace renovo

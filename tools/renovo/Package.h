#pragma once

#include "core/UpdateService.h"
#include "renovo/Journal.h"

namespace renovo {

/// One update on its way from the download host into the program folder. Each step tells the journal how it went.
class Package {
public:
    Package(const updates::Update& update, const Journal& journal);

    /// The packages in download/ that a run extracted and did not finish installing, by file name.
    static QStringList begunFiles();
    /// The version of the main program that its extracted folder still holds; empty once that is installed.
    QString extractedVersion() const;
    /// Downloads it unless it is there, checks its signature and extracts it. The installation is not touched. An
    /// archive that fails goes, unless the installation of the package was begun and it is the version that it was
    /// taken for.
    bool fetch();
    /// Replaces the programs, libraries and folders that it holds, and runs its batch file.
    bool install();
    /// Removes what the installation leaves: the extracted folder, whatever it still holds, and the program
    /// folder's work folders of a replacement that was cut short.
    void tidyUp() const;

private:
    bool isAcceptable();
    bool unpackBegun();
    bool DownloadUpdateFile(bool withSignature = false);
    QByteArray downloadSignature() const;
    bool checkSignature();
    bool ExtractUpdateZip();
    bool isNewerAsListed();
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
    /// Its installation was begun by a run that stopped, and it is to be finished.
    const bool begun;
};

} // namespace renovo

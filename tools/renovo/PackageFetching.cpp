#include "renovo/Package.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "core/SettingIni.h"
#include "core/Sodium.h"
#include "core/Version.h"
#include "db/admin/Zip.h"

#include <QDir>

namespace renovo {
namespace {

QByteArray publicKey()
{
    const QByteArray key = QByteArray::fromBase64(ini::read(ini::UpdatePublicKey).toLatin1());
    if (key.size() != crypto_sign_PUBLICKEYBYTES)
        throw Failure("کلید عمومی بروزرسانی در فایل Setting.ini وارد نشده یا درست نیست: PublicKey");
    return key;
}

/// The signature is Ed25519's 64 bytes over the whole archive.
bool isSigned(const QByteArray& archive, const QByteArray& signature)
{
    startSodium();
    return signature.size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(bytesOf(signature), bytesOf(archive), archive.size(), bytesOf(publicKey())) == 0;
}

} // namespace

Package::Package(const updates::Update& update, const Journal& journal)
    : journal(journal), download_folder(programPath("download")), old_files(programPath("old")),
      exe_name(update.master_name), listed_version(update.update_vesion), FullFile_name(update.file_name),
      File_Name(FullFile_name.left(qMax(FullFile_name.size() - 4, 0))), ZipName(download_folder + '/' + FullFile_name),
      Exteract_folder(download_folder + '/' + File_Name), begun(begunFiles().contains(FullFile_name))
{
}

/// A package is extracted only once its signature is checked, and its extracted folder goes only once the whole
/// package is installed.
QStringList Package::begunFiles()
{
    const QDir folder(programPath("download"));
    QStringList begun;
    for (const QString& archive : folder.entryList({"*.zip"}, QDir::Files, QDir::Name))
        if (QFile::exists(folder.filePath(archive + ".sig")) && QFileInfo(folder.filePath(archive.chopped(4))).isDir())
            begun << archive;
    return begun;
}

QString Package::extractedVersion() const
{
    const QString program = entry(exe_name);
    return program.isEmpty() ? QString() : TLib::iGetFileVersion(program);
}

bool Package::fetch()
{
    if (!isAcceptable())
        return false;
    if (QFile::exists(ZipName))
        journal.add("فایل بروزرسانی قبلا دانلود شده است");
    else if (!DownloadUpdateFile())
        return false;

    const bool unpacked = begun ? unpackBegun() : checkSignature() && ExtractUpdateZip();
    if (unpacked && isNewerAsListed())
        return true;
    // A begun package goes as well once it is found to be another version than it was taken for.
    if (!begun || unpacked)
        discardArchive();
    return false;
}

/// Its main program may be installed already, and then a service that lists only newer updates no longer offers it:
/// until it is checked and extracted it stays begun, so that no later run says that the update succeeded before it is
/// finished. An archive that has been damaged since it was checked is downloaded again.
bool Package::unpackBegun()
{
    return (checkSignature() || (DownloadUpdateFile(true) && checkSignature())) && ExtractUpdateZip();
}

bool Package::isAcceptable()
{
    return journal.attempt("این بروزرسانی نصب نمی شود", [&] {
        // Without its extension, "...zip" would name the program folder.
        if (!isPlainFileName(FullFile_name) || !isPlainFileName(File_Name) || !isPlainFileName(exe_name))
            throw Failure("نام فایل بروزرسانی معتبر نیست: " + exe_name + '/' + FullFile_name);
        publicKey();
    });
}

/// The list is not signed, and the package is: an older package, rightly signed and listed as new, would undo fixes.
/// The package of the installed version may only finish what a run that stopped after replacing the program began.
bool Package::isNewerAsListed()
{
    return journal.attempt("این بروزرسانی نصب نمی شود", [&] {
        const QString own = TLib::iGetFileVersion(entry(exe_name)), installed = updates::installedVersion();
        if (own.isEmpty())
            throw Failure("بسته بروزرسانی برنامه " + exe_name + " را ندارد و نسخه آن معلوم نیست.");
        if (parseVersion(own) != parseVersion(listed_version))
            throw Failure("نسخه بسته بروزرسانی " + own + " است و نه " + listed_version + " که در فهرست آمده است.");
        if (parseVersion(own) < parseVersion(installed) || (parseVersion(own) == parseVersion(installed) && !begun))
            throw Failure("نسخه بسته بروزرسانی " + own + " از نسخه نصب شده " + installed + " جدیدتر نیست.");
    });
}

/// With its signature, both are received before either is written: what a begun package has stays until new ones have
/// come. Else a signature that is there belonged to another archive, and goes.
bool Package::DownloadUpdateFile(bool withSignature)
{
    const auto DownloadWork = [&](qint64 received, qint64 total) {
        if (total > 0)
            journal.downloaded(int(100 * received / total));
    };
    journal.add("آغاز دانلود فایل بروزرسانی");
    return journal.attempt("خطا در دانلود فایل بروزرسانی", [&] {
        const QByteArray archive = updates::download(exe_name, FullFile_name, DownloadWork);
        const QByteArray signature = withSignature ? downloadSignature() : QByteArray();
        writeFile(ZipName, archive);
        if (withSignature)
            writeFile(signatureFile(), signature);
        else
            QFile::remove(signatureFile());
        journal.add("فایل بروزرسانی با موفقیت دانلود شد");
    });
}

bool Package::checkSignature()
{
    return journal.attempt("امضای فایل بروزرسانی تایید نشد", [&] {
        if (!QFile::exists(signatureFile()))
            writeFile(signatureFile(), downloadSignature());
        if (!isSigned(readFile(ZipName), readFile(signatureFile())))
            throw Failure("فایل دانلود شده آسیب دیده یا با کلید دیگری امضا شده است.");
    });
}

bool Package::ExtractUpdateZip()
{
    journal.add("آغاز اکسترکت فایل بروزرسانی...");
    return journal.attempt("در اکسترکت فایل دانلود شده مشکلی به وجود آمده است", [&] {
        if (!QDir(Exteract_folder).removeRecursively())
            throw Failure("این پوشه خالی نشد: " + Exteract_folder);
        makeFolder(Exteract_folder);
        db::extractZip(ZipName, Exteract_folder, [&](int) { journal.busy(); });
        journal.add("فایل دانلود شده با موفقیت اکسترکت شد");
    });
}

QByteArray Package::downloadSignature() const
{
    return updates::download(exe_name, FullFile_name + ".sig");
}

/// So that the next run downloads it afresh.
void Package::discardArchive()
{
    QFile::remove(ZipName);
    QFile::remove(signatureFile());
    QDir(Exteract_folder).removeRecursively();
}

} // namespace renovo

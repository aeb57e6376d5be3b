#include "db/admin/Zip.h"

#include "core/Failure.h"
#include "core/Files.h"

#include <QFileInfo>
#include <zip.h>

namespace db {
namespace {

// A file's Unix mode, as the upper half of an entry's external attributes holds it.
constexpr zip_uint32_t typeBits = 0170000, plainFile = 0100000, directory = 0040000, executable = 0100;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Failure unreadable(const QString& reason)
{
    return Failure("فایل فشرده خوانده نشد یا آسیب دیده است.\n" + reason);
}

Failure unwritable(const QString& reason)
{
    return Failure("فایل فشرده نوشته نشد.\n" + reason);
}

Archive open(const QString& path, int flags)
{
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path), flags, &code), zip_discard);
    if (!archive)
        throw flags & ZIP_CREATE ? unwritable(path) : unreadable(path);
    return archive;
}

struct StoredEntry {
    zip_uint64_t index;
    QString name;
    qint64 size;
    zip_uint32_t mode;
};

bool isSafe(const StoredEntry& entry)
{
    const zip_uint32_t type = entry.mode & typeBits;
    const bool hasDrive = entry.name.size() > 1 && entry.name[1] == ':';
    return (type == 0 || type == plainFile || type == directory) && !entry.name.isEmpty() && !hasDrive &&
           !entry.name.startsWith('/') && !entry.name.split('/').contains("..");
}

std::vector<StoredEntry> checkedEntries(zip_t* archive)
{
    constexpr zip_uint64_t largestFile = 1ULL << 40;
    std::vector<StoredEntry> entries;
    for (zip_uint64_t index = 0, count = zip_get_num_entries(archive, 0); index < count; ++index) {
        zip_stat_t stat;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_stat_index(archive, index, 0, &stat) != 0 ||
            zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
            throw unreadable(zip_strerror(archive));
        if (stat.size > largestFile)
            throw unreadable(stat.name);
        entries.push_back({index, QString(stat.name).replace('\\', '/'), qint64(stat.size),
                           system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0});
        if (!isSafe(entries.back()))
            throw Failure("فایل فشرده مسیر غیرمجاز دارد: " + entries.back().name);
    }
    return entries;
}

qint64 totalSize(const std::vector<StoredEntry>& entries)
{
    qint64 total = 0;
    for (const StoredEntry& entry : entries)
        total += entry.size;
    return total;
}

void extractFile(zip_t* archive, const StoredEntry& entry, const QString& path,
                 const std::function<void(qint64)>& wrote)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> packed(zip_fopen_index(archive, entry.index, 0),
                                                                    zip_fclose);
    if (!packed)
        throw unreadable(zip_strerror(archive));
    FileWriter file(path, entry.mode & executable ? FileWriter::Program : FileWriter::Data);

    // Reading to the very end is what makes libzip compare the checksum.
    QByteArray piece(1 << 20, Qt::Uninitialized);
    while (const qint64 size = zip_fread(packed.get(), piece.data(), piece.size())) {
        if (size < 0 || file.written() + size > entry.size)
            throw unreadable(entry.name);
        file.write(QByteArrayView(piece.constData(), size));
        wrote(size);
    }
    file.commit();
}

bool add(zip_t* archive, const ZipEntry& entry)
{
    const QByteArray name = entry.name.toUtf8();
    if (entry.source.isEmpty())
        return zip_dir_add(archive, name, ZIP_FL_ENC_UTF_8) >= 0;

    zip_source_t* source = zip_source_file(archive, QFile::encodeName(entry.source), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    constexpr zip_uint32_t usualLevel = 6; // libzip's own choice, the highest, takes several times as long
    const zip_uint32_t mode = plainFile | (QFileInfo(entry.source).isExecutable() ? 0755 : 0644);
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, usualLevel) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16) == 0;
}

} // namespace

QList<ZipEntry> zipEntriesOf(const QString& folder, const QString& prefix)
{
    QList<ZipEntry> entries;
    for (const QString& file : filesUnder(folder))
        entries.append({prefix + file, folder + '/' + file});
    return entries;
}

void writeZip(const QString& archive, const QList<ZipEntry>& entries, const Progress& progress)
{
    const WorkFolder work(folderOf(archive));
    const QString draft = work.path("draft.zip");
    Archive zip = open(draft, ZIP_CREATE | ZIP_EXCL);
    for (const ZipEntry& entry : entries)
        if (!add(zip.get(), entry))
            throw unwritable(entry.source + ": " + zip_strerror(zip.get()));

    const auto tell = [](zip_t*, double done, void* to) {
        report(*static_cast<const Progress*>(to), qint64(done * 100), 100);
    };
    zip_register_progress_callback_with_state(zip.get(), 0.002, tell, nullptr, const_cast<Progress*>(&progress));
    if (zip_close(zip.get()) != 0)
        throw unwritable(zip_strerror(zip.get()));
    zip.release(); // closing has freed it
    replaceFile(draft, archive);
}

qint64 unpackedSize(const QString& archive)
{
    return totalSize(checkedEntries(open(archive, ZIP_RDONLY).get()));
}

void extractZip(const QString& archive, const QString& folder, const Progress& progress)
{
    const Archive zip = open(archive, ZIP_RDONLY);
    const auto entries = checkedEntries(zip.get());
    const qint64 total = totalSize(entries);
    qint64 done = 0;
    makeFolder(folder);
    for (const StoredEntry& entry : entries) {
        const QString path = folder + '/' + entry.name;
        if (entry.name.endsWith('/'))
            makeFolder(path);
        else
            extractFile(zip.get(), entry, path, [&](qint64 bytes) { report(progress, done += bytes, total); });
    }
}

} // namespace db

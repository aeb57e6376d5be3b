#include "reports/Samples.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "report/Exports.h"
#include "report/template/TemplateJson.h"

#include <gtest/gtest.h>

db::Table sampleReceipts(int count, int perAgent)
{
    const QStringList donors = {"محمدرضا کریمی", "فاطمه سادات حسینی نژاد", "علی احمدی", "شرکت پخش دارویی بهارستان"};
    const QStringList agents = {"حسن رضایی", "مهدی نوری", "سعید مرادی"};
    const QStringList streets = {"ولیعصر", "شهید بهشتی", "بلوار امین"};

    db::Table rows({"EshterakGhabzId", "EshterakId", "Radif", "StreetRadif", "DonorStr", "MamorId", "MamorStr",
                    "StreetName", "Date", "Babat", "Amount", "Address", "Tell", "Mobile", "MatnText"});
    for (int number = 1; number <= count; ++number) {
        const int agent = (number - 1) / perAgent;
        const QString street = streets[(number - 1) / 4 % 3];
        rows.append({140510000000000 + number * 10, 1200 + number, number, number % 40, donors[number % 4], agent + 1,
                     agents[agent % 3], street, "1405/10/01", "دی ماه 1405", Rials(number) * 10'000,
                     QString("خیابان %1، کوچه %2 (لاله)، پلاک 12-4").arg(street).arg(number), "025-37741234",
                     QString("0912%1").arg(1'000'000 + number), "هر که نیکی کند، ده برابر آن پاداش خواهد داشت"});
    }
    return rows;
}

QString installSample(const QString& sample)
{
    const QString name = "Samples/" + sample + ".fr3";
    writeFile(programPath("Files/Report/" + name),
              readFile(QCoreApplication::applicationDirPath() + "/samples/" + sample + ".fr3"));
    return name;
}

report::Report reportOf(const QByteArray& json)
{
    return {report::readTemplate(json), "Test"};
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000) && process.exitCode() == 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<QStringList> pdfWords(const report::Document& document)
{
    const QString path = programPath("report.pdf");
    report::exportPdf(document, path);
    static const QRegularExpression between(R"([\s\x{202a}-\x{202e}]+)");
    QList<QStringList> pages;
    for (const QString& page : outputOf("pdftotext", {"-layout", path, "-"}).chopped(1).split('\f'))
        pages << page.split(between, Qt::SkipEmptyParts);
    return pages;
}

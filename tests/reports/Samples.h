#pragma once

#include "report/Document.h"

/// Receipts 1 to `count`, of 10,000 rials times their number. The agent changes after every `perAgent` of them.
db::Table sampleReceipts(int count, int perAgent = 1000);

/// Puts a file of `samples/` into the installation and answers its name there.
QString installSample(const QString& sample);

report::Report reportOf(const QByteArray& json);

/// The standard output of a program, which must succeed.
QString outputOf(const QString& program, const QStringList& arguments);

/// The words of each page of the document's PDF, as poppler reads them.
QList<QStringList> pdfWords(const report::Document& document);

#pragma once

#include "report/Document.h"

class QPageLayout;
class QPagedPaintDevice;

namespace report {

// Each replaces the file whole or throws `Failure`.
void exportPdf(const Document& document, const QString& path, const Progress& progress = {});
/// One sheet, without page breaks and repeated headers. Numbers stay numbers.
void exportExcel(const Document& document, const QString& path, const Progress& progress = {});
/// One picture, with the pages under each other.
void exportSvg(const Document& document, const QString& path, const Progress& progress = {});
/// UTF-8, with tabs between cells and a form feed between pages.
void exportText(const Document& document, const QString& path, const Progress& progress = {});

/// The document's paper, without margins, for a printer or a PDF.
QPageLayout pageLayoutOf(const Paper& paper);
/// Paints the listed pages, scaled down where the device's paper is smaller. False when the device fails.
bool paintPages(const Document& document, QPagedPaintDevice& device, const std::vector<int>& pages,
                const Progress& progress = {});

} // namespace report

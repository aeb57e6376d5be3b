#pragma once

#include "db/Table.h"
#include "report/Progress.h"

#include <QTemporaryDir>

#include <array>
#include <vector>

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace report {

/// Writes an .xlsx file row by row, in constant memory. Throws `Failure`.
class Workbook {
public:
    struct Look {
        bool bold;
        bool separators;
    };

    /// Widths are in characters. Nothing is written to `path` before `save`.
    Workbook(QString path, std::vector<double> columnWidths);
    Workbook(const Workbook&) = delete;
    ~Workbook();

    /// Also before the first row. A full sheet is followed by another.
    void nextRow();
    /// A text always stays text, whatever it looks like; so does a number with more digits than a cell keeps.
    void write(int column, const Value& value, Look look = {});
    void save();

private:
    void addSheet();
    void check(int error) const;
    QString draftPath() const { return folder.filePath("draft.xlsx"); }

    QString path;
    std::vector<double> columnWidths;
    QTemporaryDir folder;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    int row = -1;
    /// Plain and bold, each for anything, for whole numbers and for amounts.
    std::array<std::array<lxw_format*, 3>, 2> formats{};
};

} // namespace report

namespace TLib {

/// Writes the rows to a new workbook, from cell A1 and with no header row. Throws `Failure`.
void exportexcel(const QString& DestName, const db::Table& Data, const report::Progress& progress = {});

} // namespace TLib

#pragma once

#include <QString>

class Form;

/// The places where a program waits for the person at the desk. The tests put a script in that person's place.
class Desktop {
public:
    enum class Choice { FileToOpen, FileToSave, Folder };

    virtual ~Desktop() = default;

    static Desktop& current();
    /// Null brings the real desktop back.
    static void install(Desktop* desktop);

    /// Returns when the open dialog has closed.
    virtual void waitFor(Form& dialog);
    /// Empty when cancelled.
    virtual QString choosePath(Choice choice, const QString& title, const QString& filter, const QString& start);
};

namespace ui {

// Each answers an empty text when it is cancelled. A filter is written "Excel (*.xlsx);;PDF (*.pdf)".

QString chooseFileToOpen(const QString& title, const QString& filter = {}, const QString& start = {});
/// A name typed without an extension gets that of the filter.
QString chooseFileToSave(const QString& title, const QString& filter = {}, const QString& start = {});
QString chooseFolder(const QString& title, const QString& start = {});

} // namespace ui

#include "shared/ToolWindow.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/Version.h"
#include "db/Connection.h"

#include <QtWidgets>

namespace tool {

int run(Form& window)
{
    window.ensurePolished();
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.sizeHint(), window.screen()->availableGeometry()));
    window.onClosed([] { QApplication::exit(); });
    window.open();
    const int code = window.isOpen() ? QApplication::exec() : EXIT_FAILURE;
    db::use(nullptr);
    return code;
}

QString carriedVersion(const QString& version)
{
    VersionNumbers numbers = parseVersion(version);
    for (const int place : {3, 2}) {
        if (numbers[place] > 10) {
            numbers[place - 1] += numbers[place] / 10;
            numbers[place] %= 10;
        }
    }
    return QString("%1.%2.%3.%4").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]);
}

QString captionOf(const QString& program)
{
    return program + " - Ver." + carriedVersion(TLib::getVersion()) + " - " + TLib::getDateBuild();
}

ui::Item aboutPage(const QString& program, const QString& icon, const QString& description)
{
    using namespace ui;
    const Column texts{Text(program, TextRole::Title), Text("نسخه " + TLib::getVersion(), TextRole::Caption),
                       Text(description, TextRole::Hint)};
    return Column{Group("", Row{Icon(icon, 64), Grow(texts)}), Stretch()};
}

void writeLeftToRight(TextField& field)
{
    field.lineEdit()->setLayoutDirection(Qt::LeftToRight);
    field.lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void writeAsCode(MemoField& field)
{
    QPlainTextEdit& edit = *field.textEdit();
    edit.setLayoutDirection(Qt::LeftToRight);
    edit.setStyleSheet("QPlainTextEdit { font-family: monospace; }");
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    edit.document()->setDefaultTextOption(option);
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
}

void appendLine(MemoField& memo, const QString& line)
{
    memo.textEdit()->appendPlainText(line);
    memo.scrollToEnd();
}

GridColumn scriptColumn(const QString& caption)
{
    return col::text("ScriptStart", caption)
        .from([](const db::Row& row) { return row.text("SqlText").left(200).simplified(); })
        .width(45);
}

bool attempt(const QString& heading, const ui::Handler& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        TLib::ErrorRecorder(error, QApplication::applicationName());
        showError(heading.isEmpty() ? error.what() : heading + '\n' + error.what());
        return false;
    }
}

} // namespace tool

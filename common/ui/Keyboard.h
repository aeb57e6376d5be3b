#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QWidget;

namespace ui {

/// Sends every key typed in a form the same way: the field's own keys, the form's actions, Enter as Tab, Esc as
/// going back, and the mapping of yeh and kaf.
void installKeyboard();

/// The keys of a text such as "Ctrl+Enter; F2".
QList<QKeyCombination> parseKeys(const QString& keys);

/// Makes Tab and Enter follow the order in which the layout expression names the widgets.
/// Answers the widgets that take the focus, in that order.
QList<QWidget*> arrangeTabOrder(QWidget* root);

} // namespace ui

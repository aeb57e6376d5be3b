#pragma once

#include "report/template/Template.h"

#include <QImage>

namespace report {

/// Where a template such as "Cash/Report_Cash_List.fr3" lies under `Files/Report`, whatever the case and the slashes
/// of the name. The name may start with that folder.
QString templatePath(const QString& name);

/// Throws `Failure`, naming the file, when it is missing or damaged.
Template loadTemplate(const QString& name);
void saveTemplate(const QString& name, const Template& layout);

/// The picture that a picture object names or holds; null when it cannot be read.
QImage loadPicture(const QString& source);
/// The source under which a template holds a picture itself.
QString embedPicture(const QByteArray& fileContent);

} // namespace report
